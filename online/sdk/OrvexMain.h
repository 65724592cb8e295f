#pragma once
// The SDK's initialisation: Init runs every registered initialisation module (FGenerics, table
// order) one after another on the SDK host, then sets InitState to Succeed and raises
// OnInitComplete once, on the main thread. A module whose routine fails sets Failed and the run
// goes on with the next; a failure outside the modules' routines ends the run Failed. Init starts
// nothing while a run is under way or after one succeeded. Static state; the class is also a
// component type with no behaviour of its own.
#include <atomic>

#include "online/sdk/ExecState.h"
#include "online/sdk/FEvent.h"
#include "online/sdk/FRoutine.h"
#include "platform/core/Component.h"

class OrvexMain : public engine::Behaviour {
public:
    // Read from any thread (actions held back until the SDK is up poll it).
    static inline std::atomic<ExecState> InitState{ExecState::NotStarted};
    static bool InitComplete() { return InitState == ExecState::Succeed; }
    static inline FEvent<> OnInitComplete;

    // The before-first-scene hook, and the game server's start. Needs the running application.
    static void Init();

    // Files the SDK core's start-up hooks with the engine, once per process: the data folder's
    // cache before the splash screen, Init before the first scene, the main-thread queue and the
    // action scheduler after the first scene.
    static void RegisterStartupHooks();

private:
    static FEnumerator InitSequence();
};
