#pragma once
// Runs callbacks after a delay, once or repeatedly, driven by the frame loop. Requests may come
// from any thread: they wait in locked pending lists until the main thread merges them at the
// start of the next frame's work. A callback is identified by its handle (InvokerCall).
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "shell/MonoSingleton.h"

using InvokerCall = std::shared_ptr<const std::function<void()>>;

// A handle for a callback; the same handle names the same callback in every request.
inline InvokerCall MakeInvokerCall(std::function<void()> fn) {
    return std::make_shared<const std::function<void()>>(std::move(fn));
}

class Invoker : public MonoSingleton<Invoker> {
    ENGINE_TYPE_NAME("Vardi.Components.Invoker")
public:
    static void Invoke(const InvokerCall& call, float delay);
    static void CancelInvoke(const InvokerCall& call);
    static void InvokeRepeat(const InvokerCall& call, float startDelay, float interval);
    static void CancelInvokeRepeat(const InvokerCall& call);

    void Init() override;

    std::size_t LiveCalls() const { return calls.size(); }
    std::size_t LiveRepeats() const { return callRepeats.size(); }

protected:
    void Update() override;

private:
    static void Run(const InvokerCall& call);

    std::vector<InvokerCall> calls;
    std::map<InvokerCall, float> callTimers;
    std::vector<InvokerCall> callsToAdd, callsToRemove;
    std::vector<InvokerCall> callRepeats;
    std::map<InvokerCall, float> callRepeatTimers;
    std::map<InvokerCall, float> callRepeatTimes;
    std::vector<InvokerCall> callRepeatsToAdd, callRepeatsToRemove;

    static inline std::mutex _lockCallAdd, _lockCallRemove, _lockCallRepeatAdd, _lockCallRepeatRemove;
};
