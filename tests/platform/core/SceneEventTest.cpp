/*
 * Checks scene loading and object lookup, then the event type: keyed handlers, changes made during
 * a call, and handlers whose owner is destroyed. Scene tests create an Application before anything
 * that lives in a scene; the event tests have one only where an object owns a handler.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

struct Marker : Behaviour {
    int value = 0;
};
struct Other : Behaviour {};

TEST(Scenes, SingleLoadReplacesScenesButKeepsObjectsMarkedToStay) {
    Application app;
    SceneManager::RegisterSceneBuilder("World", [](Scene& s) {
        GameObject::CreateInScene(s, "Map")->AddComponent<Marker>()->value = 2;
    });
    GameObject* kept = GameObject::Create("Managers");
    // The child is not marked itself; it must follow its parent into the kept scene.
    GameObject::Create("Child", kept)->AddComponent<Marker>()->value = 1;
    DontDestroyOnLoad(kept);
    // A Ref can still be asked after its object is destroyed, when it tests false; a raw pointer
    // could not.
    Ref<GameObject> loose(GameObject::Create("Loose"));
    Scene* world = SceneManager::LoadScene("World");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), world);
    EXPECT_FALSE(loose);
    EXPECT_EQ(kept->scene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(kept->Find("Child")->scene(), SceneManager::DontDestroyOnLoadScene());
    // Lookups cover every loaded scene, kept objects included, in scene order.
    EXPECT_EQ(SceneManager::FindFirstObjectOfType<Marker>()->value, 2);
    // Value 2 comes first although the kept marker was created earlier, since World comes before
    // the kept scene.
    EXPECT_EQ(SceneManager::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(SceneManager::FindFirstObjectOfType<Other>(), nullptr);
}

TEST(Scenes, RootObjectsKeepTheirOrderAndInactiveOnesAreNotFound) {
    Application app;
    Scene* s = SceneManager::GetActiveScene();
    GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject::Create("c");
    b->AddComponent<Marker>();
    b->SetActive(false);
    auto roots = s->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0]->name() + roots[1]->name() + roots[2]->name(), "abc");
    EXPECT_EQ(SceneManager::FindFirstObjectOfType<Marker>(), nullptr);
    EXPECT_NE(SceneManager::FindFirstObjectOfType<Marker>(true), nullptr);
}

TEST(Scenes, UnknownSceneIsAClearError) {
    Application app;
    LogCapture capture;
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // One entry from each of the two calls: the synchronous and the asynchronous load fail with
    // the same text.
    EXPECT_EQ(capture.Count("Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings "
                            "or the AssetBundle has not been loaded."),
              2);
}

TEST(Events, KeyedAddRemoveAndReplace) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Both hold 0, so one key can be told from the other only by address; static storage keeps
    // each address valid for good.
    static const int tagA = 0, tagB = 0;
    ev.Add(EventKey::Tag(&tagA), [&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.Add(EventKey::Tag(&tagA), [&](int v) { calls.push_back("dup" + std::to_string(v)); });  // adds nothing
    ev.Add(EventKey::Tag(&tagB), [&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.Invoke(1);
    ev.Remove(EventKey::Tag(&tagA));
    ev.Invoke(2);
    // Adding again after a removal puts the handler at the end, so the third call gives b3 before
    // a3.
    ev.Add(EventKey::Tag(&tagA), [&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2", "b3", "a3"}));
}

TEST(Events, ChangesDuringAnInvokeApplyFromTheNextOne) {
    Event<> ev;
    std::vector<std::string> calls;
    static const int a = 0, b = 0, c = 0;
    ev.Add(EventKey::Tag(&a), [&] {
        calls.push_back("a");
        ev.Remove(EventKey::Tag(&b));
        ev.Add(EventKey::Tag(&c), [&] { calls.push_back("c"); });
    });
    ev.Add(EventKey::Tag(&b), [&] { calls.push_back("b"); });
    ev.Invoke();
    // The second call runs a again, which removes a key that is gone and adds one that is present;
    // neither has an effect.
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "c"}));
}

TEST(Events, DestroyedOwnersHandlerIsNeverCalledAndThrowingHandlersAreContained) {
    Application app;
    LogCapture capture;
    Event<> ev;
    int calls = 0;
    auto* owner = GameObject::Create("Listener")->AddComponent<Marker>();
    ev.Add(owner, [&] { ++calls; });
    static const int thrower = 0;
    ev.Add(EventKey::Tag(&thrower), [] { throw std::runtime_error("listener failed"); });
    ev.Invoke();
    // No Remove is called: the event drops the handler by itself, leaving Count at 1 for the
    // thrower, which logs once per Invoke.
    DestroyImmediate(owner->gameObject());
    ev.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ev.Count(), 1u);
    EXPECT_EQ(capture.Count("listener failed"), 2);
}

}  // namespace
}  // namespace engine
