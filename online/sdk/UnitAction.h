#pragma once
// The action that runs one procedure (UnitAction<>) or one function and keeps its result
// (UnitAction<T>). A procedure that throws leaves its failure in Exception, and the action never
// becomes done. The run's thread writes the state and any thread may read it.
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>

#include "online/sdk/FAction.h"

template <class T = void>
class UnitAction;

template <>
class UnitAction<void> : public StartAction {
public:
    explicit UnitAction(std::function<void()> action) : action(std::move(action)) {}

    std::exception_ptr Exception() const override {
        std::lock_guard lock(mutex);
        return exception;
    }
    bool Done() const override { return isDone.load(); }
    void Invoke() override {
        try {
            action();
            isDone = true;
        } catch (...) {
            std::lock_guard lock(mutex);
            exception = std::current_exception();
        }
    }

protected:
    std::function<void()> action;
    mutable std::mutex mutex;

private:
    std::exception_ptr exception;
    std::atomic<bool> isDone{false};
};

template <class T>
class UnitAction : public UnitAction<>, public virtual IStartAction<T> {
public:
    explicit UnitAction(std::function<T()> function)
        : UnitAction<>([this, function = std::move(function)] { Store(function()); }) {}

    T Result() const override {
        std::lock_guard lock(mutex);
        return result;
    }
    T InvokeAndGet() override {
        Invoke();
        return Result();
    }

private:
    void Store(T value) {
        std::lock_guard lock(mutex);
        result = std::move(value);
    }

    T result{};
};
