/*
 * Passes home actions on to functions that the home layer installs, so callers need no link to the
 * real queue. The three functions are the only state; named actions are built first and then take
 * the same AddAction path as ready-made ones. Each call looks at what is installed at that moment,
 * so an action refused earlier is not kept for later.
 */
#include "shell/HomeActionQueueSeam.h"

#include <utility>

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"

namespace {
HomeActionQueueSeam::Add& InstalledAdd() {
    static engine::Fresh<HomeActionQueueSeam::Add> add;
    return add;
}
HomeActionQueueSeam::Run& InstalledRun() {
    static engine::Fresh<HomeActionQueueSeam::Run> run;
    return run;
}
HomeActionQueueSeam::Make& InstalledMake() {
    static engine::Fresh<HomeActionQueueSeam::Make> make;
    return make;
}
}  // namespace

engine::Routine HomeRoutineAction::DoAction() {
    // An entry made without a function gives an empty routine instead of calling an empty
    // std::function, which would throw.
    if (!make_) return {};
    return make_();
}

void HomeActionQueueSeam::Install(Add add, Run run) {
    InstalledAdd() = std::move(add);
    InstalledRun() = std::move(run);
}

bool HomeActionQueueSeam::IsInstalled() {
    // Only the add function decides this; run may be empty, and RunningAction then does nothing.
    return static_cast<bool>(InstalledAdd());
}

bool HomeActionQueueSeam::AddAction(std::shared_ptr<HomeQueueAction> action) {
    if (!action) return false;
    if (!InstalledAdd()) {
        engine::Log::Warning(std::string("home action ") + action->Name() +
                             " dropped: the home action queue is not installed");
        return false;
    }
    InstalledAdd()(std::move(action));
    return true;
}

bool HomeActionQueueSeam::AddAction(const std::string& name, HomeRoutineAction::Make make,
                                    bool waitsForHome) {
    return AddAction(std::make_shared<HomeRoutineAction>(name, std::move(make), waitsForHome));
}

void HomeActionQueueSeam::InstallNamed(Make make) {
    InstalledMake() = std::move(make);
}

bool HomeActionQueueSeam::IsNamedInstalled() {
    return static_cast<bool>(InstalledMake());
}

bool HomeActionQueueSeam::AddNamedAction(const std::string& className) {
    // A missing builder and a name the builder does not know both end as null and share the
    // warning below.
    std::shared_ptr<HomeQueueAction> action = InstalledMake() ? InstalledMake()(className) : nullptr;
    if (!action) {
        engine::Log::Warning("home action " + className + " dropped: nothing builds it");
        return false;
    }
    return AddAction(std::move(action));
}

void HomeActionQueueSeam::RunningAction() {
    if (InstalledRun()) InstalledRun()();
}
