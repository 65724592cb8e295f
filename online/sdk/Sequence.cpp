/*
 * Advances a stack of routines one step at a time. MoveNext hands the stack to Step, which moves
 * the top routine once, and TakeYielded pushes a yielded routine or wait so that it runs before
 * the one beneath resumes. A failure in a step goes to OnException, whose override decides whether
 * an exception is stored; a stored one makes the sequence done.
 */
#include "online/sdk/Sequence.h"

#include <charconv>
#include <cstdint>

#include "online/sdk/YieldInstructionSequence.h"

// Goes through OnException, so an override that stores no exception lets the sequence run on.
void Sequence<>::Cancel() {
    if (!Done()) OnException(std::make_exception_ptr(SequenceCancelException()));
}

// Rethrowing is how the stored failure's type is tested. Only a cancel is cleared, and the stack
// is left alone, so the next step carries on with it.
bool Sequence<>::TryContinue() {
    if (!exception) return false;
    try {
        std::rethrow_exception(exception);
    } catch (const SequenceCancelException&) {
        exception = nullptr;
        return true;
    } catch (...) {
    }
    return false;
}

FEnumerator Sequence<>::Wait() {
    return WaitUntilDone(shared_from_this());
}

FEnumerator Sequence<>::WaitUntilDone(std::shared_ptr<Sequence> sequence) {
    while (!sequence->Done()) co_yield nullptr;
}

void Sequence<>::OnException(std::exception_ptr) {
    // The failure passed in is not kept; Exception() shows the cancel instead.
    exception = std::make_exception_ptr(SequenceCancelException());
}

std::vector<std::shared_ptr<FRoutine>>& Sequence<>::Enumerators() {
    if (!enumerators) enumerators.emplace(std::vector<std::shared_ptr<FRoutine>>{Enumerator()});
    return *enumerators;
}

bool Sequence<>::MoveNext() {
    // More than a test: Done builds the stack if there is none, which the dereference below relies
    // on.
    if (Done()) return false;
    try {
        Step(*enumerators);
    } catch (...) {
        OnException(std::current_exception());
    }
    // True even if this step emptied the stack. A routine that yields one plain value takes three
    // calls: true for the value, true for its end, then false.
    return true;
}

void Sequence<>::Step(std::vector<std::shared_ptr<FRoutine>>& stack) {
    auto top = stack.back();
    if (!top) {
        stack.pop_back();
        return;
    }
    if (top->MoveNext()) {
        TakeYielded(stack, top->Current());
        return;
    }
    // A nested sequence catches its own failures and merely stops, so its failure has to be
    // fetched here to reach this one.
    if (auto* nested = dynamic_cast<ISequence*>(top.get()); nested && nested->Exception())
        OnException(nested->Exception());
    if (!stack.empty() && stack.back() == top) stack.pop_back();
}

void Sequence<>::TakeYielded(std::vector<std::shared_ptr<FRoutine>>& stack, std::any value) {
    if (stack.size() == 1) current = value;
    if (auto* routine = std::any_cast<std::shared_ptr<FRoutine>>(&value)) {
        stack.push_back(*routine);
    } else if (auto* wait = std::any_cast<YieldInstruction>(&value)) {
        stack.push_back(std::make_shared<YieldInstructionSequence>(*wait));
    }
}

namespace sequence_detail {

// Text counts only if the whole of it parses: "12" gives 12, "12px" gives nothing.
std::optional<double> AsNumber(const std::any& value) {
    if (auto* v = std::any_cast<int>(&value)) return *v;
    if (auto* v = std::any_cast<long>(&value)) return static_cast<double>(*v);
    if (auto* v = std::any_cast<long long>(&value)) return static_cast<double>(*v);
    if (auto* v = std::any_cast<unsigned>(&value)) return *v;
    if (auto* v = std::any_cast<float>(&value)) return *v;
    if (auto* v = std::any_cast<double>(&value)) return *v;
    if (auto* v = std::any_cast<bool>(&value)) return *v ? 1.0 : 0.0;
    auto text = AsText(value);
    if (!text) return std::nullopt;
    double number = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return number;
}

std::optional<std::string> AsText(const std::any& value) {
    if (auto* v = std::any_cast<std::string>(&value)) return *v;
    if (auto* v = std::any_cast<const char*>(&value))
        return *v ? std::optional<std::string>(*v) : std::nullopt;
    if (auto* v = std::any_cast<int>(&value)) return std::to_string(*v);
    if (auto* v = std::any_cast<long long>(&value)) return std::to_string(*v);
    if (auto* v = std::any_cast<double>(&value)) {
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *v);
        if (error == std::errc()) return std::string(buffer, end);
    }
    return std::nullopt;
}

}  // namespace sequence_detail
