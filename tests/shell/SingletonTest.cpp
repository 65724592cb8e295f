/*
 * Checks how scene components become reachable through static accessors, and how root objects are
 * looked up. Each test starts its own Application, since objects, scenes and the shutdown state
 * hang on it. The accessor tests cover an instance already in the scene, a missing one, a
 * duplicate, and the time after quitting. The singleton bases differ in what a duplicate loses:
 * MonoSingleton and SingletonDontDestroy give up the whole object, Singleton just the component.
 * Where no batch is open, creation hooks run inside AddComponent, so a duplicate is already gone
 * when that call returns.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "shell/MonoSingleton.h"
#include "shell/RootSceneHelper.h"
#include "shell/Singleton.h"
#include "shell/TempValueHolder.h"

namespace {

// Counts its Init calls, so a test can tell one initialisation from two.
class DemoManager : public MonoSingleton<DemoManager> {
    // This name appears in the log lines and in the name of the temporary object checked below.
    ENGINE_TYPE_NAME("Vardi.Demo.DemoManager")
public:
    int inits = 0;
    void Init() override { ++inits; }
};

// Reaches the manager from its own creation hook, as managers placed before it in a scene do.
class EarlyCaller : public engine::Behaviour {
public:
    DemoManager* seen = nullptr;

protected:
    void Awake() override { seen = DemoManager::Instance(); }
};

// Empty types are enough here: each template argument gets its own static instance, separate from
// the other singletons.
class LightOne : public Singleton<LightOne> {};
class Kept : public SingletonDontDestroy<Kept> {};

TEST(MonoSingleton, AccessorDuringAnotherCreationHookRegistersTheScenesInstanceAndInitRunsOnce) {
    engine::Application app;
    engine::LogCapture log;
    EarlyCaller* caller = nullptr;
    DemoManager* manager = nullptr;
    {
        // The caller's hook runs first, when the manager exists but has not registered itself. The
        // accessor must find it in the scene and initialise it, and the manager's own hook must
        // then not call Init again.
        engine::CreationBatch batch;  // a scene build: hooks run after everything exists
        caller = engine::GameObject::Create("Caller")->AddComponent<EarlyCaller>();
        manager = engine::GameObject::Create("Managers")->AddComponent<DemoManager>();
    }
    EXPECT_EQ(caller->seen, manager);
    EXPECT_EQ(DemoManager::Instance(), manager);
    EXPECT_EQ(manager->inits, 1);
    // An empty log rules out both the temporary-instance warning and the duplicate message.
    EXPECT_TRUE(log.Texts().empty());
}

TEST(MonoSingleton, DuplicateDestroysItsWholeObjectAndTheFirstStays) {
    engine::Application app;
    engine::LogCapture log;
    auto* first = engine::GameObject::Create("First")->AddComponent<DemoManager>();
    auto* dupObject = engine::GameObject::Create("Second");
    // The object is destroyed inside the last AddComponent below, so dupObject dangles from then
    // on. The Ref is what can still be asked.
    engine::Ref<engine::GameObject> dupRef(dupObject);
    dupObject->AddComponent<TempValueHolder>();
    dupObject->AddComponent<DemoManager>();
    EXPECT_FALSE(dupRef);
    EXPECT_EQ(DemoManager::Instance(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_TRUE(log.Contains("Another instance of Vardi.Demo.DemoManager is already exist! Destroying self..."));
}

TEST(MonoSingleton, MissingInstanceIsCreatedWithAWarningAndNothingAfterQuit) {
    engine::Application app;
    engine::LogCapture log;
    DemoManager* made = DemoManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->inits, 1);
    EXPECT_EQ(made->gameObject()->name(), "Temp Instance of Vardi.Demo.DemoManager");
    EXPECT_TRUE(log.Contains("No instance of Vardi.Demo.DemoManager, a temporary one is created."));
    app.Quit();
    // The accessor gives null after quitting although the earlier instance still exists; the count
    // of 1 shows that no replacement was created.
    EXPECT_EQ(DemoManager::Instance(), nullptr);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<DemoManager>().size(), 1u);
}

// The inner scope ends the first application before the second begins, so a shutdown mark that
// outlived it would show up as a null instance.
TEST(MonoSingleton, ANewApplicationStartsWithoutTheOldShutdown) {
    {
        engine::Application app;
        DemoManager::Instance();
        app.Quit();
    }
    engine::Application app;
    EXPECT_NE(DemoManager::Instance(), nullptr);
}

TEST(Singleton, IsNullBeforeFirstAccessAndAfterDestroyAndDuplicatesGoQuietly) {
    engine::Application app;
    engine::LogCapture log;
    // IsNull merely asks, while Instance creates the object when there is none. That is why the
    // state is checked with IsNull before the first access and again after the destruction.
    EXPECT_TRUE(LightOne::IsNull());
    LightOne* one = LightOne::Instance();
    EXPECT_FALSE(LightOne::IsNull());
    auto* host = engine::GameObject::Create("Host");
    host->AddComponent<TempValueHolder>();
    host->AddComponent<LightOne>();  // only this component goes
    EXPECT_NE(host->GetComponent<TempValueHolder>(), nullptr);
    EXPECT_EQ(host->GetComponent<LightOne>(), nullptr);
    engine::DestroyImmediate(one->gameObject());
    EXPECT_TRUE(LightOne::IsNull());
    EXPECT_TRUE(log.Texts().empty());
}

TEST(SingletonDontDestroy, KeepsItsObjectAcrossLoadsAndADuplicateLosesItsObject) {
    engine::Application app;
    // An empty scene, registered before it is loaded: whatever is still there after the load has
    // survived by itself.
    engine::SceneManager::RegisterSceneBuilder("World", [](engine::Scene&) {});
    Kept* kept = Kept::Instance();
    auto* dup = engine::GameObject::Create("Dup");
    engine::Ref<engine::GameObject> dupRef(dup);
    dup->AddComponent<Kept>();
    EXPECT_FALSE(dupRef);
    engine::SceneManager::LoadScene("World");
    EXPECT_EQ(Kept::Instance(), kept);
    auto* marked = engine::GameObject::Create("Managers");
    // The marker component gives any object the same protection, seen here by the scene the object
    // belongs to after the load.
    marked->AddComponent<DontDestroyObject>();
    engine::SceneManager::LoadScene("World");
    EXPECT_EQ(marked->scene(), engine::SceneManager::DontDestroyOnLoadScene());
}

TEST(RootSceneHelper, FindsRootsByNameAndTypeInRootOrder) {
    engine::Application app;
    auto* a = engine::GameObject::Create("A");
    engine::GameObject::Create("B");
    auto* c = engine::GameObject::Create("A");
    // A child carrying the same component. It must not be found, so two holders are expected and
    // not three.
    engine::GameObject::Create("Deep", a)->AddComponent<TempValueHolder>();
    a->AddComponent<TempValueHolder>()->heldValue = 1;
    c->AddComponent<TempValueHolder>()->heldValue = 3;
    EXPECT_EQ(RootSceneHelper::FindRootObject("A"), a);
    EXPECT_EQ(RootSceneHelper::FindRootObject("Nope"), nullptr);
    auto holders = RootSceneHelper::FindRootObjectsOfType<TempValueHolder>();
    ASSERT_EQ(holders.size(), 2u);
    // Weighs the second value by ten so that one number checks the order too: 1 + 3 * 10 = 31,
    // while the reverse order would give 13.
    EXPECT_EQ(holders[0]->heldValue + holders[1]->heldValue * 10, 31);
    EXPECT_TRUE(RootSceneHelper::FindRootObjectsOfType<LightOne>().empty());
}

}  // namespace
