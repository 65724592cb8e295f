/*
 * Runs an action at a steady rate, using a due time that Invoke moves before the base runs and
 * CanInvoke checks.
 */
#include "online/sdk/ScheduleAction.h"

#include "online/sdk/FTime.h"

namespace {

int64_t Millis(engine::TimeSpan span) {
    return static_cast<int64_t>(span.TotalMilliseconds());
}

}  // namespace

ScheduleAction::ScheduleAction(std::shared_ptr<IContinuableAction> baseAction, engine::TimeSpan timeSpan)
    : EndAction(std::move(baseAction)), TimeSpan(timeSpan), invokableTime(FTime::CurrentTimeMillis()) {}

ScheduleAction::ScheduleAction(std::function<void()> procedure, engine::TimeSpan timeSpan)
    : ScheduleAction(std::make_shared<UnitAction<>>(std::move(procedure)), timeSpan) {}

void ScheduleAction::Invoke() {
    if (cancel) return;
    // With a 1000 ms span, a run that starts at 5000 and takes 300 is next due at 6000.
    invokableTime = FTime::CurrentTimeMillis() + Millis(TimeSpan);
    Schedule();
    // By now the next turn is queued, so a Cancel during this call takes effect when that turn
    // stops at the flag.
    EndAction::Invoke();
}

bool ScheduleAction::CanInvoke() const {
    if (invokableTime.load() > FTime::CurrentTimeMillis()) return false;
    return EndAction::CanInvoke();
}

void ScheduleAction::Cancel() {
    cancel = true;
    FAction::Cancel();
}
