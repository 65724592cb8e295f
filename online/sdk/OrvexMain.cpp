/*
 * Drives the SDK's start-up as one coroutine on the host object. RegisterStartupHooks files the
 * hooks, the engine later calls Init, and Init wraps InitSequence in a sequence that the host
 * runs. InitState records the progress for code that polls it.
 */
#include "online/sdk/OrvexMain.h"

#include <memory>

#include "online/sdk/CoreLogger.h"
#include "online/sdk/FAction.h"
#include "online/sdk/FDataPool.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "online/sdk/FFile.h"
#include "online/sdk/FGameObj.h"
#include "online/sdk/FGenerics.h"
#include "online/sdk/FThreadService.h"
#include "online/sdk/IFInit.h"
#include "online/sdk/SeqWrap.h"
#include "platform/core/FreshGame.h"
#include "platform/core/StartupHooks.h"

void OrvexMain::Init() {
    if (!ExecStates::CanStart(InitState)) return;
    FGameObj* host = FGameObj::Instance();
    // Returns with InitState unchanged, so a later call may try again.
    if (!host) {
        CoreLogger::Error("The SDK cannot start without a running application");
        return;
    }
    // The handler stores no exception in the sequence, so the stack stays in use and InitSequence
    // resumes after a failed module; Failed then lasts until the loop ends and Succeed replaces
    // it.
    auto sequence = std::make_shared<SequenceWrap>(InitSequence(), [](std::exception_ptr failure) {
        InitState = ExecState::Failed;
        CoreLogger::Error(failure);
    });
    host->StartCoroutine(sequence);
}

FEnumerator OrvexMain::InitSequence() {
    InitState = ExecState::Processing;
    auto modules = FGenerics::GetInstances<IFInit>();
    for (const auto& module : modules) co_yield module->Init();
    // Set before the event is raised, so a listener that asks InitComplete gets true.
    InitState = ExecState::Succeed;
    OnInitComplete.Invoke();
}

void OrvexMain::RegisterStartupHooks() {
    static engine::FreshOnce once;
    once([] {
        // The pool is one process-wide instance: the stop list holds it, never a copy.
        FGenerics::Register<FDataPool, ITerminalService>("FDataPool", [] {
            // The empty deleter keeps the shared pointer from destroying a singleton it does not
            // own.
            return std::shared_ptr<FDataPool>(&FDataPool::Instance(), [](FDataPool*) {});
        });
        engine::StartupHooks::AddBeforeSplash(&FFile::Start);
        engine::StartupHooks::AddBeforeSplash(&FDeviceInfoRepo::Init);
        engine::StartupHooks::AddBeforeFirstScene(&OrvexMain::Init);
        engine::StartupHooks::AddAfterFirstScene(&FThreadService::Start);
        engine::StartupHooks::AddAfterFirstScene(&FAction::Start);
    });
}

namespace {
// A fresh game has not started the SDK.
const engine::FreshGame::Entry freshGame{[] { OrvexMain::InitState = ExecState::NotStarted; }};
}  // namespace
