#pragma once
// The home action queue: one application-wide first-in, first-out queue of things to show the
// player (unlock walk-throughs, season changes, rewards, offers), run one at a time by a single
// runner so that they never pile up on screen. Producers append; starting the runner is a
// separate call, made by the home screen each time it is shown and by the few producers whose
// action must run at once. The manager lives on a first-scene object kept across scene loads;
// nothing of it is saved. Main thread only.
#include <deque>
#include <functional>
#include <memory>

#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "shell/HomeActionQueueSeam.h"
#include "shell/MonoSingleton.h"

class BaseDialog;

// One entry of the queue. Tutorial actions carry their home tutorial step in `id`; every other
// action leaves it 0. An action is used once.
class IDoAction {
public:
    IDoAction() = default;
    explicit IDoAction(int actionId) : id(actionId) {}
    virtual ~IDoAction() = default;

    // A fresh routine on each call; the base waits one frame and ends.
    virtual engine::Routine DoAction();
    // Home actions show on the home screen only. The few that belong to where the player is
    // (a first-use booster tutorial in a level) answer false.
    virtual bool WaitsForHomeScreen() const { return true; }

    // The waits the actions share, each tested once a frame.
    static bool IsInputFree();
    static bool IsNoTutorial();
    static bool IsNoDialog();
    static bool IsTutorialEnded();
    // The home screen is what the player sees: a home pop-up queued while the game screen
    // shows waits for the player to come back home instead of opening over the level.
    static bool IsHomeScreen();
    // The prelude of a typical dialog action: frame end, home screen, input free, no tutorial,
    // no dialog.
    static engine::Routine WaitFreeScreen();
    // Until the dialog raises its OnClosed; ends at once without a dialog.
    static engine::Routine WaitClosed(BaseDialog* dialog);

    int id = 0;
};

// The queue entry of an action appended from a library below the home screen (walk-throughs,
// season pop-ups, booster tutorials, the live events' notices): it runs that action's routine,
// after the home screen has come back when the action is one for the home screen.
class DoHomeQueueAction : public IDoAction {
public:
    explicit DoHomeQueueAction(std::shared_ptr<HomeQueueAction> queued) : action(std::move(queued)) {}
    engine::Routine DoAction() override;
    bool WaitsForHomeScreen() const override { return !action || action->WaitsForHomeScreen(); }

    std::shared_ptr<HomeQueueAction> action;
};

class DoActionManager : public MonoSingleton<DoActionManager> {
public:
    FIELDS(DoActionManager, engine::Behaviour)

    // The static entry points reach the single instance; without one (quitting) they do nothing.
    // Appends at the tail; starts nothing, checks nothing and merges nothing.
    static void AddAction(std::shared_ptr<IDoAction> action);
    // Starts the runner unless one runs.
    static void RunningAction();
    static void RunningInstanceAction() { RunningAction(); }
    // Actions not yet taken by the runner.
    static int AmountActionPending();
    static bool IsRunning();
    // Makes this queue the one HomeActionQueueSeam appends to.
    static void InstallHomeQueueSeam();

    std::deque<std::shared_ptr<IDoAction>> doSomething;
    engine::Coroutine coRunining;
    // Actions of the level appended away from the home screen: they run there, in their own
    // order, and never wait behind a home action that is waiting for the player to come home.
    std::deque<std::shared_ptr<IDoAction>> inPlace;

private:
    engine::Routine RunAction();
    engine::Routine RunInPlace();
    engine::Routine RunQueue(std::deque<std::shared_ptr<IDoAction>>& queue);
    bool RunnerAlive() const;
    bool InPlaceRunnerAlive() const;
    static engine::Routine RunOne(std::shared_ptr<IDoAction> action, DoActionManager* owner);

    bool runnerActive_ = false;
    bool inPlaceActive_ = false;
    engine::Coroutine inPlaceRunner_;
};
