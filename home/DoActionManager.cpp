#include "home/DoActionManager.h"

#include <exception>
#include <string>
#include <utility>

#include "home/TutorialManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "shell/BaseDialog.h"
#include "shell/BlockerEveryThing.h"
#include "shell/TempDialogManager.h"
#include "shell/TempSceneManager.h"

engine::Routine IDoAction::DoAction() {
    co_await engine::WaitForNextFrame();
}

bool IDoAction::IsInputFree() {
    return !BlockerEveryThing::IsBlocking();
}

bool IDoAction::IsNoTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    return !tutorial || !tutorial->IsShow();
}

bool IDoAction::IsNoDialog() {
    return !TempDialogManager::AnyDialogOnline();
}

bool IDoAction::IsTutorialEnded() {
    TutorialManager* tutorial = TutorialManager::Instance();
    return !tutorial || tutorial->NextStepTutorial() == -1;
}

bool IDoAction::IsHomeScreen() {
    // Looked up without creating a stand-in; with no screen manager nothing is in the way.
    const TempSceneManager* screens = engine::SceneManager::FindFirstObjectOfType<TempSceneManager>();
    return !screens || screens->CurrentSceneName() != TempSceneManager::kGameScene;
}

engine::Routine IDoAction::WaitFreeScreen() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitUntil(
        [] { return IsHomeScreen() && IsInputFree() && IsNoTutorial() && IsNoDialog(); });
}

engine::Routine IDoAction::WaitClosed(BaseDialog* dialog) {
    if (!dialog) co_return;
    auto closed = std::make_shared<bool>(false);
    engine::Ref<BaseDialog> watched(dialog);
    dialog->OnClosed.Add(engine::EventKey::Tag(closed.get()), [closed] { *closed = true; });
    // A dialog destroyed before it closes would hold the queue for ever.
    co_await engine::WaitUntil([closed, watched] { return *closed || !watched; });
}

engine::Routine DoHomeQueueAction::DoAction() {
    if (!action) co_return;
    if (action->WaitsForHomeScreen()) co_await engine::WaitUntil(&IDoAction::IsHomeScreen);
    engine::Routine routine = action->DoAction();
    if (routine.Valid()) co_await std::move(routine);
}

void DoActionManager::InstallHomeQueueSeam() {
    HomeActionQueueSeam::Install(
        [](std::shared_ptr<HomeQueueAction> action) {
            AddAction(std::make_shared<DoHomeQueueAction>(std::move(action)));
        },
        [] { RunningAction(); });
}

void DoActionManager::AddAction(std::shared_ptr<IDoAction> action) {
    DoActionManager* manager = Instance();
    if (!manager || !action) return;
    if (!action->WaitsForHomeScreen() && !IDoAction::IsHomeScreen())
        manager->inPlace.push_back(std::move(action));
    else
        manager->doSomething.push_back(std::move(action));
}

void DoActionManager::RunningAction() {
    DoActionManager* manager = Instance();
    if (!manager) return;
    if (!manager->inPlace.empty() && !manager->InPlaceRunnerAlive()) {
        manager->inPlaceActive_ = true;
        manager->inPlaceRunner_ = {};
        engine::Coroutine started = manager->StartCoroutine(manager->RunInPlace());
        if (!started) manager->inPlaceActive_ = false;
        if (manager->inPlaceActive_) manager->inPlaceRunner_ = started;
    }
    if (manager->RunnerAlive()) return;
    // The runner starts synchronously and may already run an action (which may call here again)
    // before StartCoroutine hands back its handle; the flag covers that stretch.
    manager->runnerActive_ = true;
    manager->coRunining = {};
    engine::Coroutine started = manager->StartCoroutine(manager->RunAction());
    if (!started) manager->runnerActive_ = false;
    if (manager->runnerActive_) manager->coRunining = started;
}

int DoActionManager::AmountActionPending() {
    DoActionManager* manager = Instance();
    return manager ? static_cast<int>(manager->doSomething.size() + manager->inPlace.size()) : 0;
}

bool DoActionManager::IsRunning() {
    DoActionManager* manager = Instance();
    return manager && manager->RunnerAlive();
}

bool DoActionManager::RunnerAlive() const {
    if (!runnerActive_) return false;
    if (!coRunining) return true;  // still inside its first synchronous stretch
    // A runner stopped from outside (its object disabled) no longer holds the queue.
    engine::Application* app = engine::Application::Current();
    return app && app->IsRoutineRunning(coRunining);
}

bool DoActionManager::InPlaceRunnerAlive() const {
    if (!inPlaceActive_) return false;
    if (!inPlaceRunner_) return true;
    engine::Application* app = engine::Application::Current();
    return app && app->IsRoutineRunning(inPlaceRunner_);
}

engine::Routine DoActionManager::RunOne(std::shared_ptr<IDoAction> action, DoActionManager* owner) {
    // Each action runs as a routine of its own: one that fails ends alone (the engine logs it)
    // and the queue goes on with the next one.
    engine::Routine routine;
    try {
        routine = action->DoAction();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DoActionManager: an action failed: ") + e.what());
        co_return;
    }
    if (!routine.Valid()) co_return;
    engine::Coroutine running = owner->StartCoroutine(std::move(routine));
    co_await engine::WaitForRoutine(running);
}

engine::Routine DoActionManager::RunQueue(std::deque<std::shared_ptr<IDoAction>>& queue) {
    // The emptiness test is made again after every action: what is appended meanwhile runs in
    // this pass.
    while (!queue.empty()) {
        std::shared_ptr<IDoAction> action = std::move(queue.front());
        queue.pop_front();
        co_await RunOne(std::move(action), this);
    }
}

engine::Routine DoActionManager::RunAction() {
    co_await RunQueue(doSomething);
    coRunining = {};
    runnerActive_ = false;
}

engine::Routine DoActionManager::RunInPlace() {
    co_await RunQueue(inPlace);
    inPlaceRunner_ = {};
    inPlaceActive_ = false;
}
