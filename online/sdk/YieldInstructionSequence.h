#pragma once
// The sequence a platform wait becomes when a sequence's routine yields one: its first step
// starts a routine on the SDK host that awaits the wait, and it then yields once a frame until
// that routine has come past it.
#include <memory>

#include "online/sdk/Sequence.h"

class YieldInstructionSequence : public Sequence<> {
public:
    explicit YieldInstructionSequence(YieldInstruction instruction) : instruction(std::move(instruction)) {}

    std::shared_ptr<FRoutine> Enumerator() override { return Run(instruction).Share(); }

private:
    static FEnumerator Run(YieldInstruction instruction);

    YieldInstruction instruction;
};
