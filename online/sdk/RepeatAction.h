#pragma once
// Runs its base again and again, each run a fixed delay after the previous one ended: after a
// run it becomes due TimeSpan later and schedules itself again. The first run may come as soon as
// it is scheduled. Cancel stops it: a run already under way finishes and queues it once more, and
// that last turn does nothing and leaves the queue for good.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "online/sdk/UnitAction.h"
#include "platform/core/DateTime.h"

class RepeatAction : public EndAction {
public:
    RepeatAction(std::shared_ptr<IContinuableAction> baseAction, engine::TimeSpan timeSpan);
    RepeatAction(std::function<void()> procedure, engine::TimeSpan timeSpan);

    void Invoke() override;
    bool CanInvoke() const override;
    void Cancel() override;

    const engine::TimeSpan TimeSpan;

protected:
    std::atomic<int64_t> invokableTime;  // Unix ms
    std::atomic<bool> cancel{false};
};
