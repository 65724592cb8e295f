#pragma once
// A sequence over a routine given to it, with an optional failure handler in place of the base's
// stop-on-failure. A handler that stores nothing lets the sequence go on: the failed nested
// routine has ended and is dropped at the next step, and the routine under it resumes.
// SequenceWrap is the untyped form (the SDK's initialisation runs as one).
#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "online/sdk/Sequence.h"

template <class T>
class SeqWrap : public Sequence<T> {
public:
    using FailureHandler = std::function<void(std::exception_ptr)>;

    explicit SeqWrap(std::shared_ptr<FRoutine> routine, FailureHandler onException = {})
        : routine(std::move(routine)), onException(std::move(onException)) {}
    explicit SeqWrap(FEnumerator routine, FailureHandler onException = {})
        : SeqWrap(std::move(routine).Share(), std::move(onException)) {}

    std::shared_ptr<FRoutine> EnumeratorT() override { return routine; }

    void OnException(std::exception_ptr failure) override {
        if (onException)
            onException(failure);
        else
            Sequence<>::OnException(failure);
    }

private:
    std::shared_ptr<FRoutine> routine;
    FailureHandler onException;
};

class SequenceWrap : public SeqWrap<std::any> {
public:
    using SeqWrap<std::any>::SeqWrap;
};
