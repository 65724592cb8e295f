/*
 * Yields each sequence in turn and remembers it in running, so that OnException can pass a cancel
 * on to it.
 */
#include "online/sdk/ChainSequence.h"

FEnumerator ChainSequence::Run() {
    for (const auto& sequence : sequences) {
        running = sequence;
        co_yield std::shared_ptr<FRoutine>(sequence);
        if (auto failure = sequence->Exception()) std::rethrow_exception(failure);
    }
}

void ChainSequence::OnException(std::exception_ptr) {
    // Before the first member starts, or once the current one is done, this does nothing.
    if (running && !running->Done()) running->OnException(std::make_exception_ptr(SequenceCancelException()));
}
