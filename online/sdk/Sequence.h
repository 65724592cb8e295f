#pragma once
// Sequences: routines that run what they yield. A sequence keeps a stack of routines, its own at
// the bottom; each step advances the routine on top by one value, so a yielded routine runs
// nested, depth first, one step per frame, and a yielded platform wait runs on the SDK host
// (YieldInstructionSequence). A step never throws: a failure goes to OnException, which in the
// base stops the sequence with a SequenceCancelException that TryContinue can clear again.
// Sequences are shared (std::make_shared): Wait and the host's runner hold them.
// Sequence<> is the untyped base; Sequence<T> gives its current value as T.
#include <any>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "online/sdk/FRoutine.h"
#include "online/sdk/FSdkException.h"
#include "online/sdk/ISequence.h"
#include "platform/codec/Guid.h"

template <class T = void>
class Sequence;

template <>
class Sequence<void>
    : public FRoutine, public ISequence, public std::enable_shared_from_this<Sequence<void>> {
public:
    Sequence() : guid(engine::Guid::NewRandom()) {}

    std::exception_ptr Exception() const override { return exception; }
    bool Failed() const override { return exception != nullptr; }
    // Before the first step this builds the stack, so an unstarted sequence is not done.
    bool Done() override { return Failed() || Enumerators().empty(); }
    void Cancel() override;
    bool TryContinue() override;
    FEnumerator Wait() override;

    bool MoveNext() override;
    // The last value yielded while only the sequence's own routine was on the stack.
    std::any Current() const override { return current; }
    // Drops the stack; the next step starts over with a fresh own routine.
    void Reset() override { enumerators.reset(); }

    // The sequence's own routine, asked for whenever the stack is built.
    virtual std::shared_ptr<FRoutine> Enumerator() = 0;
    virtual void OnException(std::exception_ptr failure);

    const engine::Guid& Guid() const { return guid; }
    friend bool operator==(const Sequence& a, const Sequence& b) { return a.guid == b.guid; }

protected:
    std::exception_ptr exception;
    std::any current;

private:
    std::vector<std::shared_ptr<FRoutine>>& Enumerators();
    void Step(std::vector<std::shared_ptr<FRoutine>>& stack);
    void TakeYielded(std::vector<std::shared_ptr<FRoutine>>& stack, std::any value);
    static FEnumerator WaitUntilDone(std::shared_ptr<Sequence> sequence);

    engine::Guid guid;
    std::optional<std::vector<std::shared_ptr<FRoutine>>> enumerators;
};

// Reads a yielded value as T: the value itself, a number or text of another kind converted,
// nothing for nothing. Fails with std::bad_any_cast for values that do not convert.
template <class T>
std::optional<T> ConvertYielded(const std::any& value);

template <class T>
class Sequence : public Sequence<> {
public:
    virtual std::shared_ptr<FRoutine> EnumeratorT() = 0;
    std::shared_ptr<FRoutine> Enumerator() override { return EnumeratorT(); }

    // The current value as T; fails with the sequence's failure when it has one.
    std::optional<T> CurrentValue() const {
        if (exception) std::rethrow_exception(exception);
        return ConvertYielded<T>(current);
    }
    void Dispose() { Reset(); }
};

namespace sequence_detail {

std::optional<double> AsNumber(const std::any& value);
std::optional<std::string> AsText(const std::any& value);

}  // namespace sequence_detail

template <class T>
std::optional<T> ConvertYielded(const std::any& value) {
    if (!value.has_value()) return std::nullopt;
    if constexpr (std::is_same_v<T, std::any>) {
        return value;
    } else {
        if (const T* same = std::any_cast<T>(&value)) return *same;
        if constexpr (std::is_same_v<T, std::string>) {
            if (auto text = sequence_detail::AsText(value)) return text;
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (auto number = sequence_detail::AsNumber(value)) return static_cast<T>(*number);
        }
        throw std::bad_any_cast();
    }
}

// std::hash over the sequence's GUID, so equal sequences hash alike.
template <>
struct std::hash<Sequence<>> {
    std::size_t operator()(const Sequence<>& sequence) const noexcept {
        std::size_t h = 0;
        for (auto byte : sequence.Guid().Bytes()) h = h * 131 + byte;
        return h;
    }
};
