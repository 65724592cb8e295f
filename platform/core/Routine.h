#pragma once
// Routines: resumable per-frame procedures written as C++20 coroutines returning Routine.
//
//   Routine Blink(Image* img) {
//       co_await WaitForSeconds(0.2f);
//       co_await OtherRoutine();          // runs the nested routine to its end
//       co_await WaitForEndOfFrame();
//   }
//   behaviour->StartCoroutine(Blink(img));
//
// Only the application's scheduler resumes routines, once a frame, in the order they were
// started. Every wait set in a frame is first tested in the next frame (end of frame excepted).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until, While, Routine, Async };

struct WaitState {
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;             // frame the wait was set in
    bool setAtEndOfFrame = false;  // set during the end-of-frame phase
    int64_t targetNs = 0;          // for the time waits
    std::function<bool()> predicate;
    uint64_t routineId = 0;  // for waits on another routine
    std::shared_ptr<AsyncOperation> operation;
};

// Fills in the frame bookkeeping of a wait from the running application.
void StampWait(WaitState& wait);

struct RoutineRoot;

// A handle to a started routine; default-constructed is none.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        WaitState wait;
        std::coroutine_handle<> parent;
        RoutineRoot* root = nullptr;
        bool failed = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        void Suspend(WaitState w) { wait = std::move(w); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle GetHandle() const { return handle_; }
    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return handle_ && handle_.done(); }

    // co_await NestedRoutine(): runs the nested routine now, resumes this one when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

private:
    Handle handle_;
};

// The waits. Each is an awaitable usable from a Routine and from a Task.
template <class Derived>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> h) {
        WaitState w = static_cast<Derived*>(this)->Make();
        StampWait(w);
        h.promise().Suspend(std::move(w));
    }
    void await_resume() const {}
};

struct WaitForNextFrame : WaitAwaiter<WaitForNextFrame> {
    WaitState Make() const { return WaitState{.kind = WaitKind::NextFrame}; }
};
struct WaitForEndOfFrame : WaitAwaiter<WaitForEndOfFrame> {
    WaitState Make() const { return WaitState{.kind = WaitKind::EndOfFrame}; }
};
struct WaitForSeconds : WaitAwaiter<WaitForSeconds> {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    WaitState Make() const;
};
struct WaitForSecondsRealtime : WaitAwaiter<WaitForSecondsRealtime> {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    WaitState Make() const;
};
struct WaitUntil : WaitAwaiter<WaitUntil> {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    WaitState Make() const { return WaitState{.kind = WaitKind::Until, .predicate = predicate}; }
};
struct WaitWhile : WaitAwaiter<WaitWhile> {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    WaitState Make() const { return WaitState{.kind = WaitKind::While, .predicate = predicate}; }
};
// Waits until another started routine has ended (or was stopped).
struct WaitForRoutine : WaitAwaiter<WaitForRoutine> {
    explicit WaitForRoutine(Coroutine c) : handle(c) {}
    Coroutine handle;
    WaitState Make() const { return WaitState{.kind = WaitKind::Routine, .routineId = handle.id}; }
};
// Waits until an asynchronous operation (a scene load) is done.
struct WaitForOperation : WaitAwaiter<WaitForOperation> {
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
    std::shared_ptr<AsyncOperation> operation;
    WaitState Make() const { return WaitState{.kind = WaitKind::Async, .operation = operation}; }
};

}  // namespace engine
