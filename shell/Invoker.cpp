/*
 * Runs callbacks after a delay, once or repeatedly, from the component's Update. Requests and
 * cancellations only enter pending lists under a lock; the next Update merges them into the live
 * lists, counts the timers down and runs what is due. Timers are kept apart from the lists and
 * looked up by the call itself.
 */
#include "shell/Invoker.h"

#include <algorithm>
#include <exception>

#include "platform/core/Application.h"

namespace {

bool Contains(const std::vector<InvokerCall>& list, const InvokerCall& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Additions first (newest request first), then removals of the first occurrence.
void Merge(std::vector<InvokerCall>& live, std::vector<InvokerCall>& toAdd, std::mutex& addLock,
           std::vector<InvokerCall>& toRemove, std::mutex& removeLock) {
    {
        std::lock_guard lock(addLock);
        // A call that is already live is not added twice, but its timer was already overwritten by
        // the new request, so asking again restarts the delay.
        for (auto it = toAdd.rbegin(); it != toAdd.rend(); ++it)
            if (!Contains(live, *it)) live.push_back(*it);
        toAdd.clear();
    }
    std::lock_guard lock(removeLock);
    // Removals follow additions, so a call both requested and cancelled between two updates does
    // not run, whichever came first.
    for (auto it = toRemove.rbegin(); it != toRemove.rend(); ++it) {
        auto found = std::find(live.begin(), live.end(), *it);
        if (found != live.end()) live.erase(found);
    }
    toRemove.clear();
}

}  // namespace

void Invoker::Init() {
    calls.clear();
    callTimers.clear();
    callsToAdd.clear();
    callsToRemove.clear();
    callRepeats.clear();
    callRepeatTimers.clear();
    callRepeatTimes.clear();
    callRepeatsToAdd.clear();
    callRepeatsToRemove.clear();
}

void Invoker::Invoke(const InvokerCall& call, float delay) {
    Invoker* self = Instance();
    // Without an instance or a callable the request is dropped silently.
    if (!self || !call) return;
    std::lock_guard lock(_lockCallAdd);
    self->callsToAdd.push_back(call);
    self->callTimers[call] = delay;
}

void Invoker::CancelInvoke(const InvokerCall& call) {
    Invoker* self = Instance();
    if (!self || !call) return;
    std::lock_guard lock(_lockCallRemove);
    self->callsToRemove.push_back(call);
}

void Invoker::InvokeRepeat(const InvokerCall& call, float startDelay, float interval) {
    Invoker* self = Instance();
    if (!self || !call) return;
    std::lock_guard lock(_lockCallRepeatAdd);
    self->callRepeatsToAdd.push_back(call);
    self->callRepeatTimers[call] = startDelay;
    self->callRepeatTimes[call] = interval;
}

void Invoker::CancelInvokeRepeat(const InvokerCall& call) {
    Invoker* self = Instance();
    if (!self || !call) return;
    std::lock_guard lock(_lockCallRepeatRemove);
    self->callRepeatsToRemove.push_back(call);
}

void Invoker::Run(const InvokerCall& call) {
    // An exception ends here, so one failing call does not keep the others from running, and the
    // code after Run still removes or rearms it.
    try {
        (*call)();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Invoker catch an error: ") + e.what());
    } catch (...) {
        engine::Log::Error("Invoker catch an error");
    }
}

void Invoker::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());

    Merge(calls, callsToAdd, _lockCallAdd, callsToRemove, _lockCallRemove);
    for (std::size_t i = calls.size(); i-- > 0;) {
        if (i >= calls.size()) continue;  // a callback may have shrunk the list
        // A copy, so the call stays valid if the callback changes the list.
        InvokerCall call = calls[i];
        float& timer = [&]() -> float& {
            std::lock_guard lock(_lockCallAdd);
            return callTimers[call];
        }();
        timer -= dt;
        // A delay of zero or less is due in the first Update that sees it.
        if (timer > 0) continue;
        // No lock is held here, because a callback may call Invoke or CancelInvoke, which take
        // these same mutexes.
        Run(call);
        std::lock_guard lock(_lockCallRemove);
        // The finished call is only marked; the next Merge takes it out of the list.
        callsToRemove.push_back(call);
    }

    Merge(callRepeats, callRepeatsToAdd, _lockCallRepeatAdd, callRepeatsToRemove, _lockCallRepeatRemove);
    for (std::size_t i = callRepeats.size(); i-- > 0;) {
        if (i >= callRepeats.size()) continue;
        InvokerCall call = callRepeats[i];
        float interval;
        float* timer;
        {
            std::lock_guard lock(_lockCallRepeatAdd);
            timer = &callRepeatTimers[call];
            interval = callRepeatTimes[call];
        }
        *timer -= dt;
        if (*timer > 0) continue;
        Run(call);
        std::lock_guard lock(_lockCallRepeatAdd);
        // The full interval starts again after the run and any overshoot is dropped: with interval
        // 1 and a timer at -0.25, the next wait is 1, not 0.75. A long frame therefore causes one
        // run, not several.
        callRepeatTimers[call] = interval;
    }
}
