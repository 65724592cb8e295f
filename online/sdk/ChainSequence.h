#pragma once
// Runs sequences one after another, each nested in the chain while it runs. A member that ends
// with a failure ends the chain, so the rest never run; the chain itself stores no failure, so it
// ends done but never failed, also when cancelled (a cancel stops the running member).
#include <memory>
#include <vector>

#include "online/sdk/Sequence.h"

class ChainSequence : public Sequence<> {
public:
    explicit ChainSequence(std::vector<std::shared_ptr<Sequence<>>> sequences)
        : sequences(std::move(sequences)) {}

    std::shared_ptr<FRoutine> Enumerator() override { return Run().Share(); }
    void OnException(std::exception_ptr failure) override;

private:
    // The routine lives in this sequence's own stack, so it never outlives `this`.
    FEnumerator Run();

    std::vector<std::shared_ptr<Sequence<>>> sequences;
    std::shared_ptr<Sequence<>> running;
};
