#pragma once
// Asynchronous tasks: eager coroutines whose waits resume in the frame loop (after the
// routines), with cancellation tokens. Gameplay's awaited steps use them.
//
//   Task<> Board::Step(CancellationToken ct) {
//       co_await Delay(1.0, ct);            // throws OperationCanceled when ct is cancelled
//       int n = co_await Count(ct);          // awaiting another task
//   }
//   Step(GetCancellationTokenOnDestroy(this)).Forget();
//
// A task runs at once up to its first wait. Dropping a Task object does not stop the work: it
// goes on detached. Forget() swallows cancellation and logs any other failure.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"

namespace engine {

class Component;

struct OperationCanceled : std::runtime_error {
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

class CancellationToken {
public:
    CancellationToken() = default;  // none: never cancelled
    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }
    static CancellationToken None() { return {}; }

    struct State;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationToken Token() const;
    void Cancel();
    bool IsCancellationRequested() const;
    // After Dispose the source cannot be cancelled any more; its tokens keep their state.
    void Dispose();
    // Runs when the source is cancelled (at once if it already was).
    void Register(std::function<void()> callback);

private:
    std::shared_ptr<CancellationToken::State> state_;
};

// A token cancelled when the component's object is destroyed.
CancellationToken GetCancellationTokenOnDestroy(Component* component);

namespace detail {

// Waits of tasks, kept by the scheduler of the running application.
struct TaskWait {
    WaitState wait;
    CancellationToken token;
    bool cancelled = false;
    uint64_t id = 0;
};
uint64_t RegisterTaskWait(std::coroutine_handle<> h, TaskWait* wait);
void UnregisterTaskWait(uint64_t id);
void NoteDetached(std::coroutine_handle<> h);
void ForgetDetached(std::coroutine_handle<> h);
void LogTaskFailure(std::exception_ptr error);

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;
    bool forgotten = false;
    TaskWait plainWait;  // for the routine waits used inside a task
    uint64_t plainWaitId = 0;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    void SuspendOn(std::coroutine_handle<> h, WaitState w) {
        plainWait = TaskWait{std::move(w)};
        plainWaitId = RegisterTaskWait(h, &plainWait);
    }
    ~TaskPromiseBase() {
        if (plainWaitId) UnregisterTaskWait(plainWaitId);
    }

    template <class Promise>
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
            auto& p = h.promise();
            if (p.continuation) return p.continuation;
            if (p.detached) {
                if (p.error && !p.forgotten) LogTaskFailure(p.error);
                if (p.error && p.forgotten) {
                    try {
                        std::rethrow_exception(p.error);
                    } catch (const OperationCanceled&) {
                    } catch (...) {
                        LogTaskFailure(p.error);
                    }
                }
                ForgetDetached(h);
                h.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
};

}  // namespace detail

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    void Suspend(WaitState w) {
        SuspendOn(std::coroutine_handle<TaskPromise>::from_promise(*this), std::move(w));
    }
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T Take() {
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    void Suspend(WaitState w) {
        SuspendOn(std::coroutine_handle<TaskPromise>::from_promise(*this), std::move(w));
    }
    void return_void() {}
    void Take() {
        if (error) std::rethrow_exception(error);
    }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsCompleted() const { return !handle_ || handle_.done(); }
    bool IsFaulted() const { return handle_ && handle_.done() && handle_.promise().error; }

    // Lets the task run on by itself: cancellation ends it quietly, any other failure is logged.
    void Forget() {
        if (!handle_) return;
        if (handle_.done()) {
            try {
                handle_.promise().Take();
            } catch (const OperationCanceled&) {
            } catch (...) {
                detail::LogTaskFailure(std::current_exception());
            }
            handle_.destroy();
            handle_ = {};
            return;
        }
        handle_.promise().forgotten = true;
        Detach();
    }

    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept { h.promise().continuation = awaiting; }
        T await_resume() {
            if constexpr (std::is_void_v<T>) {
                if (h) h.promise().Take();
            } else {
                return h.promise().Take();
            }
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() const&& noexcept { return Awaiter{handle_}; }

    // The result of a completed task (rethrows its failure).
    decltype(auto) Result() { return handle_.promise().Take(); }

private:
    void Detach() {
        handle_.promise().detached = true;
        handle_.promise().continuation = {};
        detail::NoteDetached(handle_);
        handle_ = {};
    }
    void Release() {
        if (!handle_) return;
        if (handle_.done()) {
            handle_.destroy();
            handle_ = {};
        } else {
            Detach();
        }
    }
    Handle handle_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// The awaitable behind every task wait.
struct TaskWaitAwaiter {
    TaskWait state;
    bool await_ready() const { return state.token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> h) {
        StampWait(state.wait);
        state.id = RegisterTaskWait(h, &state);
    }
    void await_resume() {
        state.id = 0;
        if (state.cancelled || state.token.IsCancellationRequested()) throw OperationCanceled();
    }
    ~TaskWaitAwaiter() {
        if (state.id) UnregisterTaskWait(state.id);
    }
    TaskWaitAwaiter(WaitState w, CancellationToken t) : state{std::move(w), std::move(t)} {}
    TaskWaitAwaiter(TaskWaitAwaiter&& o) noexcept : state(std::move(o.state)) { o.state.id = 0; }
};

}  // namespace detail

// Task waits: each throws OperationCanceled once its token is cancelled.
detail::TaskWaitAwaiter Delay(double seconds, CancellationToken token = {}, bool ignoreTimeScale = false);
detail::TaskWaitAwaiter DelayFrame(int frames, CancellationToken token = {});
detail::TaskWaitAwaiter NextFrame(CancellationToken token = {});
detail::TaskWaitAwaiter Yield(CancellationToken token = {});
detail::TaskWaitAwaiter WaitForEndOfFrameAsync(CancellationToken token = {});
detail::TaskWaitAwaiter WaitUntilAsync(std::function<bool()> predicate, CancellationToken token = {});

inline Task<> CompletedTask() { co_return; }

// Tasks still waiting (for tests and diagnostics).
std::size_t PendingTaskWaits();

}  // namespace engine
