#pragma once
// The SDK's main thread: its id, and the queue of main-thread actions that the SDK host's
// per-frame event drains one action a frame. Start (the after-first-scene hook) records the id
// and joins the per-frame event; the continue hook records the id again. Static state; the
// instances that the registration table makes for the host's continue list share it.
#include <memory>
#include <optional>
#include <thread>

#include "online/sdk/FQueue.h"
#include "online/sdk/IPioneerService.h"

template <class T = void>
class MainThreadAction;

class FThreadService : public IPioneerService {
public:
    static inline FQueue<std::shared_ptr<MainThreadAction<>>> MainThreadActions;

    // Empty until the start hook has run. Read from any thread.
    static std::optional<std::thread::id> MainThreadId();
    static void SetMainThreadId(std::optional<std::thread::id> id);

    static void Start();
    // One main-thread handler step (what the per-frame event runs).
    static void RunMainThreadAction();

    void OnPreContinue() override;
};
