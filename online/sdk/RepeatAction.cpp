/*
 * Runs an action repeatedly with a pause counted from the end of each run, using a due time that
 * Invoke moves and CanInvoke checks.
 */
#include "online/sdk/RepeatAction.h"

#include "online/sdk/FTime.h"

namespace {

int64_t Millis(engine::TimeSpan span) {
    return static_cast<int64_t>(span.TotalMilliseconds());
}

}  // namespace

RepeatAction::RepeatAction(std::shared_ptr<IContinuableAction> baseAction, engine::TimeSpan timeSpan)
    : EndAction(std::move(baseAction)), TimeSpan(timeSpan), invokableTime(FTime::CurrentTimeMillis()) {}

RepeatAction::RepeatAction(std::function<void()> procedure, engine::TimeSpan timeSpan)
    : RepeatAction(std::make_shared<UnitAction<>>(std::move(procedure)), timeSpan) {}

void RepeatAction::Invoke() {
    // CanInvoke ignores this flag, so a cancelled action still gets its turn and ends here, before
    // Schedule.
    if (cancel) return;
    EndAction::Invoke();
    // With a 1000 ms delay, a run from 5000 to 5300 is next due at 6300.
    invokableTime = FTime::CurrentTimeMillis() + Millis(TimeSpan);
    Schedule();
}

bool RepeatAction::CanInvoke() const {
    if (invokableTime.load() > FTime::CurrentTimeMillis()) return false;
    return EndAction::CanInvoke();
}

void RepeatAction::Cancel() {
    cancel = true;
    FAction::Cancel();
}
