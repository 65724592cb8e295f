/*
 * Bridges a platform wait to a sequence through a flag, shared because the host's routine and this
 * one may end at different times.
 */
#include "online/sdk/YieldInstructionSequence.h"

#include "online/sdk/FGameObj.h"

FEnumerator YieldInstructionSequence::Run(YieldInstruction instruction) {
    FGameObj* host = FGameObj::Instance();
    if (!host) throw FSdkException("No SDK host to run a platform wait on");
    auto passed = std::make_shared<bool>(false);
    host->StartCoroutine(instruction.Await(passed));
    while (!*passed) co_yield nullptr;
}
