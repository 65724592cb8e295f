/*
 * Works out when time waits end, and passes control between a routine and the nested one it
 * awaits. A child's parent link leads back up when it finishes; the root shared along the chain
 * keeps the innermost frame in leaf and is marked done when the chain ends.
 */
#include "platform/core/Routine.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace engine {

void StampWait(WaitState& wait) {
    auto* app = Application::Current();
    if (!app) return;
    wait.frame = app->frameCount();
    wait.setAtEndOfFrame = app->currentPhase() == Phase::EndOfFrame;
}

WaitState WaitForSeconds::Make() const {
    WaitState w{.kind = WaitKind::Seconds};
    // At timeNs 5,000,000,000 a wait of 0.2 seconds gives targetNs 5,200,000,000. With no
    // application running it stays 0.
    if (auto* app = Application::Current()) w.targetNs = app->timeNs() + std::llround(seconds * 1e9);
    return w;
}

WaitState WaitForSecondsRealtime::Make() const {
    WaitState w{.kind = WaitKind::SecondsRealtime};
    if (auto* app = Application::Current()) w.targetNs = app->realtimeNs() + std::llround(seconds * 1e9);
    return w;
}

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e.what());
    } catch (...) {
        Log::Exception("unknown exception in a routine");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // A parent is not resumed after its child failed, so one exception ends the whole chain.
    if (p.parent && !p.failed) {
        auto parent = Handle::from_address(p.parent.address());
        if (p.root) p.root->leaf = parent;
        return parent;
    }
    // The outermost routine ended, or a nested one failed: the whole routine is over.
    if (p.root) p.root->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.promise();
    cp.parent = parent;
    cp.root = parent.promise().root;
    // leaf must name the child before it runs, since the child may suspend at once.
    if (cp.root) cp.root->leaf = child;
    return child;
}

}  // namespace engine
