#pragma once
// The home action queue as the libraries below the home screen reach it: the walk-throughs and
// season pop-ups, the in-level booster tutorials and the live events' notices all append their
// actions here, and the home layer, which owns the real queue (DoActionManager), installs it at
// start-up. Until it does, an action is not queued: AddAction logs it and answers false, so no
// dialog of it opens and nobody is told it ran. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Routine.h"

// One entry of the queue: a routine run once, after every action appended before it.
class HomeQueueAction {
public:
    virtual ~HomeQueueAction() = default;
    virtual engine::Routine DoAction() = 0;
    virtual const char* Name() const = 0;
    // Home pop-ups and walk-throughs are for the home screen: queued while the game screen
    // shows, they wait until the player is back home. The few that must show wherever the
    // player is (a first-use booster tutorial in its level) answer false.
    virtual bool WaitsForHomeScreen() const { return true; }
};

// A named routine as a queue entry, for producers that need no class of their own.
class HomeRoutineAction : public HomeQueueAction {
public:
    using Make = std::function<engine::Routine()>;
    HomeRoutineAction(std::string name, Make make, bool waitsForHome = true)
        : name_(std::move(name)), make_(std::move(make)), waitsForHome_(waitsForHome) {}
    engine::Routine DoAction() override;
    const char* Name() const override { return name_.c_str(); }
    bool WaitsForHomeScreen() const override { return waitsForHome_; }

private:
    std::string name_;
    Make make_;
    bool waitsForHome_;
};

class HomeActionQueueSeam {
public:
    using Add = std::function<void(std::shared_ptr<HomeQueueAction>)>;
    using Run = std::function<void()>;
    // Builds a walk-through of the home screen by its class name ("DoOpenBag"), none for a name
    // it does not know: the walk-throughs live above the libraries that queue some of them.
    using Make = std::function<std::shared_ptr<HomeQueueAction>(const std::string& className)>;

    // Empty functions take the seam back to refusing actions.
    static void Install(Add add, Run run);
    static bool IsInstalled();
    // Appends at the tail and starts nothing; false when no queue is installed.
    static bool AddAction(std::shared_ptr<HomeQueueAction> action);
    static bool AddAction(const std::string& name, HomeRoutineAction::Make make, bool waitsForHome = true);
    // The home layer's builder of walk-throughs by name; empty takes it back to building none.
    static void InstallNamed(Make make);
    static bool IsNamedInstalled();
    // Appends the walk-through of that class name; false (logged) when it cannot be built or
    // no queue is installed.
    static bool AddNamedAction(const std::string& className);
    // Starts the runner unless one runs; nothing without a queue.
    static void RunningAction();
};
