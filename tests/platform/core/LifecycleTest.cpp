/*
 * Pins down the order in which behaviours receive their hooks through creation, frames,
 * activation, batches and destruction, and the moment at which routines stop. Recorder writes each
 * hook as "tag.Hook" to the fixture's trace through g_trace, and Take empties that trace, so an
 * expectation covers what happened since the previous Take. Adding a component to an active object
 * runs Awake and OnEnable at once, while Start and the updates wait for app.Step. The routine
 * tests build their own application instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

// Null outside a fixture test; Recorder then drops its notes.
std::vector<std::string>* g_trace = nullptr;

class Recorder : public Behaviour {
public:
    std::string tag = "R";
    // Optional callbacks that run after their hook is noted, so whatever they cause appears behind
    // it in the trace.
    std::function<void(Recorder*)> onAwake, onUpdate;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (g_trace) g_trace->push_back(tag + "." + hook);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    // Must happen before the members go. trace is declared after app and is therefore destroyed
    // first, so a hook fired while app shuts down would write to a dead vector.
    void TearDown() override { g_trace = nullptr; }
    // Hands out the events so far and leaves an empty trace for the next expectation.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }
    Application app;
    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderThroughALifetime) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Trace{"R.Awake", "R.OnEnable"}));
    app.Step();
    EXPECT_EQ(Take(), (Trace{"R.Start", "R.Update", "R.LateUpdate"}));
    app.Step();
    EXPECT_EQ(Take(), (Trace{"R.Update", "R.LateUpdate"}));
    r->SetEnabled(false);
    // Repeats the call to show that an unchanged flag fires nothing: one OnDisable is expected,
    // not two.
    r->SetEnabled(false);
    app.Step();
    EXPECT_EQ(Take(), (Trace{"R.OnDisable"}));
    r->SetEnabled(true);
    // The enabled flag stays set while the object is inactive, so activation alone brings OnEnable
    // back, with no second Awake or Start.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"R.OnEnable", "R.OnDisable", "R.OnEnable"}));
    Destroy(go);
    EXPECT_TRUE(Take().empty());  // deferred to the end of the frame
    app.Step();
    // The object remains fully alive for its last frame: it is updated as usual, and the closing
    // hooks follow LateUpdate.
    EXPECT_EQ(Take(), (Trace{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilFirstActivation) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    app.Step();
    // An inactive object holds back Awake as well, not just the frame hooks.
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    app.Step();
    EXPECT_EQ(Take(), (Trace{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
    // Destroying an object that never woke runs no hooks.
    GameObject* sleeper = GameObject::Create("B");
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>()->tag = "S";
    DestroyImmediate(sleeper);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ComponentAddedDuringAnotherCreationHookWakesAtOnce) {
    GameObject* go = GameObject::Create("A");
    auto* first = go->AddComponent<Recorder>();
    (void)first;
    Take();
    GameObject* other = GameObject::Create("B");
    auto* outer = other->AddComponent<Recorder>();
    (void)outer;
    Take();
    GameObject* third = GameObject::Create("C");
    // Deactivated first so that onAwake can be set in time. On an active object AddComponent would
    // run Awake before returning, with the callback still empty.
    third->SetActive(false);
    auto* host = third->AddComponent<Recorder>();
    host->tag = "H";
    host->onAwake = [](Recorder* self) { self->gameObject()->AddComponent<Recorder>(); };
    third->SetActive(true);
    // The added component (default tag "R") wakes and enables inside the host's creation hook.
    EXPECT_EQ(Take(), (Trace{"H.Awake", "R.Awake", "R.OnEnable", "H.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsSafeBothWays) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* ra = a->AddComponent<Recorder>();
    ra->tag = "A";
    auto* rb = b->AddComponent<Recorder>();
    rb->tag = "B";
    Ref<GameObject> refB(b);
    Take();
    // B is destroyed while the application is going through its updates, so that pass must cope
    // with a behaviour vanishing ahead of it.
    ra->onUpdate = [&](Recorder*) {
        if (refB) DestroyImmediate(refB.Get());  // B is destroyed before its own update
    };
    app.Step();
    // Both Starts precede the first Update. B's closing hooks run on the spot, inside A's update,
    // and B gets neither Update nor LateUpdate.
    EXPECT_EQ(Take(), (Trace{"A.Start", "B.Start", "A.Update", "B.OnDisable", "B.OnDestroy", "A.LateUpdate"}));
    EXPECT_FALSE(refB);

    // Destroy, unlike DestroyImmediate, waits for the end of the frame, so the behaviour survives
    // its own callback and still gets LateUpdate.
    ra->onUpdate = [](Recorder* self) { Destroy(self->gameObject()); };
    Ref<Recorder> refA(ra);
    app.Step();
    EXPECT_EQ(Take(), (Trace{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(refA);
}

TEST_F(LifecycleTest, RefsReadAsNoneAfterDestroyAndSlotsAreNotConfused) {
    GameObject* go = GameObject::Create("A");
    auto* child = GameObject::Create("Child", go);
    Ref<GameObject> parentRef(go), childRef(child);
    Ref<Transform> t(child->transform());
    EXPECT_TRUE(parentRef && childRef && t);
    // Takes the child and its transform along, so all three references must turn empty although
    // only the parent was named.
    DestroyImmediate(go);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(t);
    // A new object may reuse the registry slot; the old handle must still read as none.
    GameObject* fresh = GameObject::Create("Fresh");
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(LifecycleTest, ChildrenFollowTheirParentsActivation) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>()->tag = "C";
    Take();
    parent->SetActive(false);
    // activeSelf is the object's own switch; activeInHierarchy also depends on its ancestors.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // Its own switch goes off while the parent is already inactive. There is nothing left to
    // disable, and the parent's return must not enable it, so the trace shows a single OnDisable.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"C.OnDisable"}));
    child->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"C.OnEnable"}));
    EXPECT_EQ(parent->Find("C"), child);
    EXPECT_EQ(parent->Find("C/missing"), nullptr);
    EXPECT_EQ(child->HierarchyPath(), "P/C");
}

TEST_F(LifecycleTest, SiblingOrderCanBeChanged) {
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("a", p);
    GameObject* b = GameObject::Create("b", p);
    GameObject* c = GameObject::Create("c", p);
    // The order goes from a, b, c to b, c, a here, then to c, b, a once c moves to index 0.
    // Removing b leaves c and a.
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(p->GetChild(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    b->SetParent(nullptr);
    EXPECT_EQ(p->childCount(), 2u);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(LifecycleTest, CreationBatchRunsHooksInTreeOrderAfterEverythingExists) {
    std::string seen;
    {
        // Hooks wait until the batch is destroyed at the end of this scope. That is why onAwake
        // can be assigned after AddComponent although Root is active.
        CreationBatch batch;
        GameObject* root = GameObject::Create("Root");
        auto* r = root->AddComponent<Recorder>();
        r->tag = "Root";
        GameObject* kid = GameObject::Create("Kid", root);
        kid->AddComponent<Recorder>()->tag = "Kid";
        r->onAwake = [&](Recorder* self) {
            // The child's component exists although its own creation hook has not run yet.
            auto* k = self->gameObject()->Find("Kid")->GetComponent<Recorder>();
            seen = k && !k->IsAwake() ? "found asleep" : "missing";
        };
        EXPECT_TRUE(Take().empty());
    }
    EXPECT_EQ(seen, "found asleep");
    // Each object finishes Awake and OnEnable before its child begins; the batch does not run all
    // Awakes first.
    EXPECT_EQ(Take(), (Trace{"Root.Awake", "Root.OnEnable", "Kid.Awake", "Kid.OnEnable"}));
}

TEST_F(LifecycleTest, FixedUpdatesFollowScaledTime) {
    struct Fixed : Behaviour {
        int count = 0;
        void FixedUpdate() override { ++count; }
    };
    auto* f = GameObject::Create("F")->AddComponent<Fixed>();
    app.Step();  // Start runs first; fixed steps need a started behaviour
    f->count = 0;
    app.StepFrames(60);  // one second at 60 fps is 50 steps of 0.02 s
    // One step either way is allowed: 1/60 s is no multiple of 0.02 s, so the measured second may
    // begin between two fixed steps.
    EXPECT_NEAR(f->count, 50, 1);
    // With the scale at 0 frames still pass but scaled time stands still, so no fixed step falls
    // due.
    Time::SetTimeScale(0);
    f->count = 0;
    app.StepFrames(30);
    EXPECT_EQ(f->count, 0);
    EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.0);
}

// Routines stop when their object is deactivated or when they or their object are destroyed, at
// that moment and before the disable hook; clearing the enabled flag alone leaves them running.
struct Ticker : Behaviour {
    // Borrowed counter that must be set before the first disable, because OnDisable writes through
    // it without a check.
    int* disables = nullptr;
    void OnDisable() override { ++*disables; }
};

// Loops until it is stopped from outside, adding one tick per resumption. The coroutine keeps the
// reference, not a copy, so the counter must outlive the routine.
Routine CountFrames(int& ticks) {
    for (;;) {
        ++ticks;
        co_await WaitForNextFrame();
    }
}

// Members are initialised in the order written, and each line needs those above it: the
// application first, then the scene, the parent in it, the child and its ticker.
struct RoutineWorld {
    Application app;
    Scene* level = SceneManager::CreateScene("Level");
    GameObject* parent = GameObject::CreateInScene(*level, "Parent");
    GameObject* child = GameObject::Create("Child", parent);
    Ticker* ticker = child->AddComponent<Ticker>();
    int disables = 0, ticks = 0;
    Coroutine routine;
};

// act does one thing to a world with a running routine, and stops says whether the routine should
// end because of it.
struct StopCase {
    const char* what;
    std::function<void(RoutineWorld&)> act;
    bool stops;
    bool deferred = false;  // later: at the end of the frame
};

TEST(RoutineStops, ByTheOneRuleOnEveryPath) {
    const StopCase cases[] = {
        {"the object deactivated", [](RoutineWorld& w) { w.child->SetActive(false); }, true},
        {"its parent deactivated", [](RoutineWorld& w) { w.parent->SetActive(false); }, true},
        {"deactivated and active again in one frame",
         [](RoutineWorld& w) {
             w.parent->SetActive(false);
             // Activating the parent again within the frame does not revive the routine.
             w.parent->SetActive(true);
         },
         true},
        {"moved under an inactive object",
         [](RoutineWorld& w) {
             GameObject* shelf = GameObject::Create("Shelf");
             shelf->SetActive(false);
             w.child->SetParent(shelf);
         },
         true},
        {"deactivated while a creation batch is open",
         [](RoutineWorld& w) {
             CreationBatch batch;
             w.parent->SetActive(false);
         },
         true},
        {"its enabled flag cleared", [](RoutineWorld& w) { w.ticker->SetEnabled(false); }, false},
        {"the behaviour destroyed at once", [](RoutineWorld& w) { DestroyImmediate(w.ticker); }, true},
        {"the object destroyed at once", [](RoutineWorld& w) { DestroyImmediate(w.child); }, true},
        {"its parent destroyed at once", [](RoutineWorld& w) { DestroyImmediate(w.parent); }, true},
        {"the behaviour destroyed later", [](RoutineWorld& w) { Destroy(w.ticker); }, true, true},
        {"its parent destroyed later", [](RoutineWorld& w) { Destroy(w.parent); }, true, true},
        {"its scene unloaded", [](RoutineWorld&) { SceneManager::UnloadScene("Level"); }, true},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per case, so that nothing done by one act reaches the next.
        RoutineWorld w;
        w.ticker->disables = &w.disables;
        w.routine = w.ticker->StartCoroutine(CountFrames(w.ticks));
        w.app.Step();
        // Guards the case itself: a routine that never ran would pass as stopped.
        ASSERT_TRUE(w.app.IsRoutineRunning(w.routine));
        c.act(w);
        // Skipped for deferred cases, where the target still lives until the frame ends.
        if (!c.deferred) EXPECT_EQ(w.app.IsRoutineRunning(w.routine), !c.stops) << "at once";
        // Clearing the flag also fires the disable hook once, even though the routine goes on.
        EXPECT_EQ(w.disables, c.deferred ? 0 : 1);
        // Carries out any deferred destruction. The tick count is read after it, so the next two
        // frames are measured from a settled state: a stopped routine adds 0, a running one 2.
        w.app.Step();
        const int ticksAfter = w.ticks;
        w.app.StepFrames(2);
        EXPECT_EQ(w.disables, 1);
        EXPECT_EQ(w.app.IsRoutineRunning(w.routine), !c.stops);
        EXPECT_EQ(w.ticks, c.stops ? ticksAfter : ticksAfter + 2);
    }
}

TEST(RoutineStops, BeforeTheDisableHookRuns) {
    struct Watcher : Behaviour {
        Application* app = nullptr;
        Coroutine routine;
        std::vector<bool> runningAtDisable;
        // Samples the state inside the hook, since a check made afterwards could not tell whether
        // the stop or the hook came first.
        void OnDisable() override { runningAtDisable.push_back(app->IsRoutineRunning(routine)); }
    };
    Application app;
    GameObject* go = GameObject::Create("W");
    auto* w = go->AddComponent<Watcher>();
    int ticks = 0;
    w->app = &app;
    w->routine = w->StartCoroutine(CountFrames(ticks));
    w->SetEnabled(false);  // the flag alone: still running when the hook runs
    // Needed so that deactivation has an enabled behaviour to disable; otherwise the hook would
    // not run a second time.
    w->SetEnabled(true);
    go->SetActive(false);
    // The first entry comes from clearing the flag, the second from deactivating the object, whose
    // routine has already stopped by then.
    EXPECT_EQ(w->runningAtDisable, (std::vector<bool>{true, false}));
}

TEST_F(LifecycleTest, ABatchWakesWhatItActivatesWhenItClosesAndUndoesEnablesAtOnce) {
    GameObject* awake = GameObject::Create("Awake");
    awake->AddComponent<Recorder>()->tag = "A";
    GameObject* sleeper = GameObject::Create("Sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>()->tag = "S";
    Take();
    {
        CreationBatch batch;
        // Inside a batch the two directions differ: disabling takes effect immediately, while
        // waking is put off until the batch closes.
        awake->SetActive(false);
        EXPECT_EQ(Take(), (Trace{"A.OnDisable"})) << "it must not stay enabled while inactive";
        sleeper->SetActive(true);
        EXPECT_TRUE(Take().empty());
    }
    EXPECT_EQ(Take(), (Trace{"S.Awake", "S.OnEnable"}));
    app.Step();
    EXPECT_EQ(Take(), (Trace{"S.Start", "S.Update", "S.LateUpdate"})) << "the inactive one gets no update";
}

}  // namespace
}  // namespace engine
