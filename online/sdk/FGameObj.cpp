/*
 * Finds or makes the single SDK host and turns the application's notices into paired stop and
 * continue steps. Focus, pause and quit all lead through Guarded to StopCheck or ContinueCheck,
 * where the gameStop flag lets only a change of state through. The service lists are built once
 * per host, so the same service objects get both halves of a pair.
 */
#include "online/sdk/FGameObj.h"

#include <exception>

#include "online/sdk/CoreLogger.h"
#include "online/sdk/FGenerics.h"
#include "platform/core/Application.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace {

// The sequence is taken by value so that the coroutine's frame shares ownership of it across
// frames; a reference could dangle after the first wait.
engine::Routine RunSequence(std::shared_ptr<Sequence<>> sequence) {
    while (sequence->MoveNext()) co_await engine::WaitForNextFrame();
}

}  // namespace

FGameObj* FGameObj::Instance() {
    if (FGameObj* host = instance.Get()) return host;
    engine::Application* app = engine::Application::Current();
    // A host already cached is still returned during a quit, but no new one is made then.
    if (!app || app->isQuitting()) return nullptr;
    engine::GameObject* object = engine::SceneManager::FindRootObject(HostObjectName);
    if (!object) object = engine::GameObject::Create(HostObjectName);
    FGameObj* host = object->GetComponent<FGameObj>();
    if (!host) host = object->AddComponent<FGameObj>();
    instance = host;
    host->SetEnabled(true);
    if (app->isPlaying()) engine::DontDestroyOnLoad(object);
    return host;
}

const std::vector<std::shared_ptr<IPioneerService>>& FGameObj::PioneerServices() {
    // Kept even when the list is empty. A service registered after this first call does not reach
    // this host.
    if (!pioneerServices) pioneerServices = FGenerics::GetInstances<IPioneerService>();
    return *pioneerServices;
}

const std::vector<std::shared_ptr<ITerminalService>>& FGameObj::TerminalServices() {
    if (!terminalServices) terminalServices = FGenerics::GetInstances<ITerminalService>();
    return *terminalServices;
}

engine::Coroutine FGameObj::StartCoroutine(std::shared_ptr<Sequence<>> sequence) {
    return engine::Behaviour::StartCoroutine(RunSequence(std::move(sequence)));
}

void FGameObj::Awake() {
    ApplicationRunning = true;
}

void FGameObj::Update() {
    if (IsHost() && OnUpdate.HasHandlers()) OnUpdate.Invoke();
}

void FGameObj::OnApplicationFocus(bool hasFocus) {
    if (!IsHost() || !Playing()) return;
    // Loss of focus stops and sets gameStop, so a pause after it does nothing. On return,
    // whichever notice comes first continues and the other finds the flag already cleared.
    Guarded(hasFocus ? &FGameObj::ContinueCheck : &FGameObj::StopCheck);
}

void FGameObj::OnApplicationPause(bool paused) {
    if (!IsHost() || !Playing()) return;
    Guarded(paused ? &FGameObj::StopCheck : &FGameObj::ContinueCheck);
}

void FGameObj::OnApplicationQuit() {
    if (!IsHost()) return;
    // Cleared before the stop runs, so stop handlers and services already see false.
    ApplicationRunning = false;
    Guarded(&FGameObj::StopCheck);
}

bool FGameObj::IsHost() const {
    return instance.Get() == this;
}

bool FGameObj::Playing() const {
    engine::Application* app = engine::Application::Current();
    return app && app->isPlaying();
}

void FGameObj::StopCheck() {
    if (gameStop) return;
    // Set before anything is called, so a service that throws does not cause a second stop at the
    // next pause or quit.
    gameStop = true;
    OnGameStop.Invoke();
    // Services run after the event, so one that stores state also sees what the handlers changed.
    // Continue mirrors this: services first, then handlers.
    for (const auto& service : TerminalServices()) service->OnPostStop();
}

void FGameObj::ContinueCheck() {
    if (!gameStop) return;
    gameStop = false;
    for (const auto& service : PioneerServices()) service->OnPreContinue();
    OnGameContinue.Invoke();
}

// A service that throws ends its check (the services after it do not run), but not the
// platform's notice to every other component.
void FGameObj::Guarded(void (FGameObj::*check)()) {
    try {
        (this->*check)();
    } catch (const std::exception& e) {
        CoreLogger::Error(e);
    }
}
