/*
 * Builds a parent and a child lifetime scope on game objects and checks what each can resolve,
 * then tests the message broker alone. The parent scope registers a broker and an entry point, the
 * child registers a board component, and the board pulls its dependencies in Inject.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/inject/LifetimeScope.h"

namespace engine {
namespace {

struct Ping {
    int n;
};

struct Loader : IStartable {
    int started = 0;
    void Start() override { ++started; }
};

struct Board : Behaviour, IInjectable {
    Loader* loader = nullptr;
    MessageBroker<Ping>* broker = nullptr;
    // No scope registers this type, so resolving it must give null and not fail.
    struct Missing {};
    Missing* missing = nullptr;
    void Inject(const Resolver& r) override {
        loader = r.Resolve<Loader>();
        broker = r.Resolve<MessageBroker<Ping>>();
        missing = r.Resolve<Missing>();
    }
};

struct WorldScope : LifetimeScope {
    // The child scope finds its parent by this string, which differs from the struct's name.
    ENGINE_TYPE_NAME("WorldLoaderScope")
protected:
    void Configure(ContainerBuilder& b) override {
        b.RegisterMessageBroker<Ping>();
        b.RegisterEntryPoint<Loader>();
    }
};

struct GameplayScope : LifetimeScope {
    Board* board = nullptr;

protected:
    void Configure(ContainerBuilder& b) override { b.RegisterComponent(board); }
};

TEST(LifetimeScopes, ChildScopeResolvesThroughItsParentAndEntryPointsStartOnce) {
    Application app;
    auto* world = GameObject::Create("World")->AddComponent<WorldScope>();
    ASSERT_EQ(world->Resolve<Loader>()->started, 1);
    auto* go = GameObject::Create("Gameplay");
    // The object stays inactive while its scope is filled in: Configure reads board, and the
    // parent lookup needs parentTypeName, so both must be set before activation.
    go->SetActive(false);
    auto* board = go->AddComponent<Board>();
    auto* scope = go->AddComponent<GameplayScope>();
    scope->board = board;
    scope->parentTypeName = "WorldLoaderScope";
    go->SetActive(true);
    EXPECT_EQ(scope->Parent(), world);
    EXPECT_EQ(board->loader, world->Resolve<Loader>());
    EXPECT_NE(board->broker, nullptr);
    EXPECT_EQ(board->missing, nullptr);
    EXPECT_EQ(scope->Resolve<Board>(), board);
    // Lookup goes from child to parent only; the parent can't see what the child registers.
    EXPECT_EQ(world->Resolve<Board>(), nullptr);
    EXPECT_EQ(world->Resolve<Loader>()->started, 1);
}

TEST(MessageBroker, SubscriptionsEndWithTheirHandle) {
    MessageBroker<Ping> broker;
    std::vector<int> got;
    Disposable a = broker.Subscribe([&](const Ping& p) { got.push_back(p.n); });
    {
        Disposable b = broker.Subscribe([&](const Ping& p) { got.push_back(p.n * 10); });
        // Both handlers run in subscription order, giving 1 then 10. The second handle dies at the
        // closing brace, so the next message adds only 2, and after Dispose the third adds
        // nothing.
        broker.Publish({1});
    }
    broker.Publish({2});
    a.Dispose();
    broker.Publish({3});
    EXPECT_EQ(got, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(broker.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace engine
