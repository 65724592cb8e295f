#pragma once
// Runs its base at a fixed rate: each run makes it due TimeSpan after that run's start and
// schedules it again before the base runs, so a slow run does not push the next one back.
// Cancel as for RepeatAction.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "online/sdk/UnitAction.h"
#include "platform/core/DateTime.h"

class ScheduleAction : public EndAction {
public:
    ScheduleAction(std::shared_ptr<IContinuableAction> baseAction, engine::TimeSpan timeSpan);
    ScheduleAction(std::function<void()> procedure, engine::TimeSpan timeSpan);

    void Invoke() override;
    bool CanInvoke() const override;
    void Cancel() override;

    const engine::TimeSpan TimeSpan;

protected:
    std::atomic<int64_t> invokableTime;  // Unix ms
    std::atomic<bool> cancel{false};
};
