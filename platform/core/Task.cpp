/*
 * Keeps suspended coroutines in one shared list and resumes them from two application hooks, one
 * of them for the end of the frame. Awaiting a wait registers an entry; Run polls its token and
 * condition, removes the entry, then resumes the coroutine. Cancellation is a flag shared by a
 * source and its tokens, so a waiting task notices it at a later Run and not inside Cancel.
 * Running tasks that no Task object owns are listed too, so that DestroyDetached can free their
 * frames.
 */
#include "platform/core/Task.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

// ---------------------------------------------------------------- cancellation

struct CancellationToken::State {
    bool cancelled = false;
    bool disposed = false;
    std::vector<std::function<void()>> callbacks;
};

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled; }

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<CancellationToken::State>()) {}

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(state_); }

void CancellationTokenSource::Cancel() {
    if (state_->cancelled || state_->disposed) return;
    // The flag goes up before the callbacks run, so a nested Cancel returns at once and a callback
    // registered meanwhile runs immediately. Moving the list out keeps the loop clear of changes
    // to it.
    state_->cancelled = true;
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& cb : callbacks) {
        try {
            cb();
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
    }
}

bool CancellationTokenSource::IsCancellationRequested() const { return state_->cancelled; }

void CancellationTokenSource::Dispose() {
    state_->disposed = true;
    state_->callbacks.clear();
}

void CancellationTokenSource::Register(std::function<void()> callback) {
    // Cancelled is tested before disposed: a source cancelled and then disposed still runs the
    // callback here, while one disposed without cancellation drops it.
    if (state_->cancelled) {
        callback();
        return;
    }
    if (!state_->disposed) state_->callbacks.push_back(std::move(callback));
}

namespace {

// Hidden component that cancels its source when its object goes.
class LifetimeToken : public Component {
public:
    CancellationTokenSource source;
    ~LifetimeToken() override { source.Cancel(); }

protected:
    void OnDestroy() override { source.Cancel(); }
};

}  // namespace

// The token follows the game object, not the single component: callers on the same object share
// one hidden holder, added on first use.
CancellationToken GetCancellationTokenOnDestroy(Component* component) {
    if (!component || !component->gameObject() || component->IsDestroyed()) {
        // The local source ends here, but the token shares its state and goes on reading as
        // cancelled.
        CancellationTokenSource gone;
        gone.Cancel();
        return gone.Token();
    }
    auto* holder = component->gameObject()->GetComponent<LifetimeToken>();
    if (!holder) holder = component->gameObject()->AddComponent<LifetimeToken>();
    return holder->source.Token();
}

// ---------------------------------------------------------------- scheduler

namespace detail {
namespace {

struct Entry {
    uint64_t id;
    std::coroutine_handle<> handle;
    // Not owned: it points into the coroutine's frame, at an awaiter or a promise, whose
    // destructor unregisters the wait.
    TaskWait* wait;
};

struct Scheduler {
    Application* app = nullptr;
    std::vector<Entry> entries;
    std::unordered_set<void*> detached;
    // Starts at 1 because an id of 0 in a TaskWait means not registered.
    uint64_t nextId = 1;
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

void Run(bool endOfFrame);

void DestroyDetached() {
    auto& s = S();
    // Destroying a frame may detach the tasks it was awaiting; go until none is left.
    while (!s.detached.empty()) {
        void* address = *s.detached.begin();
        // Erased before the destroy, which may itself change the set.
        s.detached.erase(s.detached.begin());
        std::coroutine_handle<>::from_address(address).destroy();
    }
    s.entries.clear();
    s.app = nullptr;
}

void EnsureInstalled() {
    auto& s = S();
    if (!Application::Install(HookSlot::Tasks, [] { Run(false); }, [] { DestroyDetached(); })) return;
    Application::Install(HookSlot::TasksEndOfFrame, [] { Run(true); });
    s.entries.clear();
    s.detached.clear();
    s.app = Application::Current();
}

void Run(bool endOfFrame) {
    auto& s = S();
    if (!s.app) return;
    // Resuming a task can add or remove entries, so the loop walks a copy. Waits added during this
    // pass are first polled in the next one.
    auto snapshot = s.entries;
    for (auto& e : snapshot) {
        auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry& x) { return x.id == e.id; });
        if (it == s.entries.end()) continue;  // resumed or destroyed by an earlier one
        TaskWait* w = it->wait;
        bool cancelled = w->token.IsCancellationRequested();
        bool ready = cancelled;
        if (!ready) {
            try {
                ready = s.app->IsWaitReady(w->wait, endOfFrame);
            } catch (const std::exception& ex) {
                Log::Exception(ex.what());
                // A condition that throws is logged and ends the wait as a cancellation, so it is
                // not polled again.
                cancelled = ready = true;
            }
        }
        if (!ready) continue;
        w->cancelled = cancelled;
        // All bookkeeping comes before resume, which may free the frame holding w or grow the list
        // under the iterator.
        w->id = 0;
        s.entries.erase(it);
        e.handle.resume();
    }
}

}  // namespace

uint64_t RegisterTaskWait(std::coroutine_handle<> h, TaskWait* wait) {
    // Must come before the push, since a fresh install clears the entries.
    EnsureInstalled();
    auto& s = S();
    uint64_t id = s.nextId++;
    wait->id = id;
    s.entries.push_back(Entry{id, h, wait});
    return id;
}

void UnregisterTaskWait(uint64_t id) {
    auto& s = S();
    std::erase_if(s.entries, [id](const Entry& e) { return e.id == id; });
}

void NoteDetached(std::coroutine_handle<> h) { S().detached.insert(h.address()); }
void ForgetDetached(std::coroutine_handle<> h) { S().detached.erase(h.address()); }

void LogTaskFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(e.what());
    } catch (...) {
        Log::Exception("unknown exception in a task");
    }
}

}  // namespace detail

// Counts registered waits, not tasks: a task awaiting another task has no entry of its own.
std::size_t PendingTaskWaits() { return detail::S().entries.size(); }

// ---------------------------------------------------------------- waits

detail::TaskWaitAwaiter Delay(double seconds, CancellationToken token, bool ignoreTimeScale) {
    WaitState w = ignoreTimeScale ? WaitForSecondsRealtime(seconds).Make() : WaitForSeconds(seconds).Make();
    return detail::TaskWaitAwaiter(std::move(w), std::move(token));
}

detail::TaskWaitAwaiter DelayFrame(int frames, CancellationToken token) {
    // At frame 100, 3 frames give target 103, and 0 or less gives 101. The target is fixed at this
    // call, not at the co_await.
    int64_t target = Time::frameCount() + std::max(frames, 1);
    WaitState w{.kind = WaitKind::Until, .predicate = [target] { return Time::frameCount() >= target; }};
    return detail::TaskWaitAwaiter(std::move(w), std::move(token));
}

detail::TaskWaitAwaiter NextFrame(CancellationToken token) {
    return detail::TaskWaitAwaiter(WaitState{.kind = WaitKind::NextFrame}, std::move(token));
}

detail::TaskWaitAwaiter Yield(CancellationToken token) { return NextFrame(std::move(token)); }

detail::TaskWaitAwaiter WaitForEndOfFrameAsync(CancellationToken token) {
    return detail::TaskWaitAwaiter(WaitState{.kind = WaitKind::EndOfFrame}, std::move(token));
}

detail::TaskWaitAwaiter WaitUntilAsync(std::function<bool()> predicate, CancellationToken token) {
    // The awaiter checks only the token before suspending, so even a predicate that is already
    // true waits for a Run.
    return detail::TaskWaitAwaiter(WaitState{.kind = WaitKind::Until, .predicate = std::move(predicate)},
                                   std::move(token));
}

}  // namespace engine
