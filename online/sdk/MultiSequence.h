#pragma once
// Runs sequences side by side: each step advances every member not yet done by one step, in
// order, then waits a frame, until none is left to advance. A member failing ends the routine;
// the multi sequence stores no failure of its own and cancels every member on one.
#include <memory>
#include <vector>

#include "online/sdk/Sequence.h"

class MultiSequence : public Sequence<> {
public:
    explicit MultiSequence(std::vector<std::shared_ptr<Sequence<>>> sequences)
        : sequences(std::move(sequences)) {}

    std::shared_ptr<FRoutine> Enumerator() override { return Run().Share(); }
    void OnException(std::exception_ptr failure) override;

    // Ends as soon as one member is done, cancelling the others; until then it advances this
    // multi sequence one step a frame. It also ends when the multi sequence itself is done, so
    // an empty one does not wait for ever.
    FEnumerator WaitOne();

private:
    FEnumerator Run();
    static FEnumerator WaitOneOf(std::shared_ptr<MultiSequence> multi);

    std::vector<std::shared_ptr<Sequence<>>> sequences;
};
