#pragma once
// The SDK's resumable routines. FRoutine is a routine stepped one value at a time (move-next,
// current value, reset); FEnumerator is the coroutine that SDK code writes one as:
//
//   FEnumerator Init() {
//       co_yield nullptr;                        // wait for the next frame
//       co_yield OtherRoutine();                 // run a nested routine to its end first
//       co_yield engine::WaitForSeconds(1.0);    // a platform wait, run on the SDK host
//   }
//
// Yielded values are kept as they are: a routine (an FEnumerator, or a shared FRoutine such as a
// sequence), a platform wait (YieldInstruction), nothing (nullptr) or any other value. Stepping
// one routine does not run what it yields; a sequence (Sequence.h) does that. A failure inside
// the coroutine comes out of the MoveNext that ran into it, once; the routine has ended then.
// Whoever steps a routine owns it; routines are stepped on the main thread.
#include <any>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/core/Routine.h"

class FRoutine {
public:
    virtual ~FRoutine() = default;
    // Runs to the next value; false once the routine has ended.
    virtual bool MoveNext() = 0;
    // The last value yielded; empty for nothing.
    virtual std::any Current() const = 0;
    virtual void Reset() = 0;
};

// One platform wait (seconds, real-time seconds, end of frame, a predicate...), to be awaited by
// the engine's routine runner on the SDK host. The wait is set up only when it is awaited, so a
// wait in seconds counts from then.
class YieldInstruction {
public:
    template <class W>
    requires std::derived_from<W, engine::WaitAwaiter<W>> YieldInstruction(
        W wait)  // NOLINT(google-explicit-constructor): yielded as is
        : make_([wait] { return wait.Make(); }) {}

    // A routine that awaits the wait once and then sets the flag.
    engine::Routine Await(std::shared_ptr<bool> flag) const;

private:
    std::function<engine::WaitState()> make_;
};

class FEnumerator;

template <class V>
std::any ToYieldedValue(V&& value);

class FEnumerator final : public FRoutine {
public:
    struct promise_type {
        std::any current;
        std::exception_ptr exception;

        FEnumerator get_return_object() { return FEnumerator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        template <class V>
        std::suspend_always yield_value(V&& value) {
            current = ToYieldedValue(std::forward<V>(value));
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    FEnumerator(FEnumerator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    FEnumerator& operator=(FEnumerator&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    FEnumerator(const FEnumerator&) = delete;
    FEnumerator& operator=(const FEnumerator&) = delete;
    ~FEnumerator() override {
        if (handle_) handle_.destroy();
    }

    bool MoveNext() override {
        if (!handle_ || handle_.done()) return false;
        handle_.promise().current.reset();
        handle_.resume();
        if (auto failure = std::exchange(handle_.promise().exception, nullptr))
            std::rethrow_exception(failure);
        return !handle_.done();
    }
    std::any Current() const override { return handle_ ? handle_.promise().current : std::any(); }
    // A coroutine cannot be started over; a sequence makes a fresh one instead.
    void Reset() override { throw std::logic_error("A coroutine routine cannot be reset"); }

    // Shares the routine so that it can be yielded or stacked.
    std::shared_ptr<FRoutine> Share() && { return std::make_shared<FEnumerator>(std::move(*this)); }

private:
    explicit FEnumerator(Handle handle) : handle_(handle) {}
    Handle handle_;
};

template <class T>
struct IsSharedRoutine : std::false_type {};
template <class T>
requires std::derived_from<T, FRoutine>
struct IsSharedRoutine<std::shared_ptr<T>> : std::true_type {
};

template <class V>
std::any ToYieldedValue(V&& value) {
    using D = std::decay_t<V>;
    if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_same_v<D, std::any>) {
        return std::forward<V>(value);
    } else if constexpr (std::is_same_v<D, FEnumerator>) {
        return std::move(value).Share();
    } else if constexpr (IsSharedRoutine<D>::value) {
        return std::shared_ptr<FRoutine>(value);
    } else if constexpr (std::derived_from<D, engine::WaitAwaiter<D>>) {
        return YieldInstruction(value);
    } else {
        return D(std::forward<V>(value));
    }
}
