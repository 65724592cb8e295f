/*
 * Holds a base action back by making CanInvoke false until the delay has passed, then defers to
 * the base. The scheduler in FAction requeues an action that cannot run yet, so waiting occupies
 * no pool thread. The void form does the timing, and the typed form adds access to the base's
 * result.
 */
#pragma once
// A chain action that may run only once its delay, counted from its construction, has passed.
// DelayAction<T> also gives the typed base's result.
#include <cstdint>
#include <functional>
#include <memory>

#include "online/sdk/FTime.h"
#include "online/sdk/UnitAction.h"
#include "platform/core/DateTime.h"

template <class T = void>
class DelayAction;

template <>
class DelayAction<void> : public ChainAction {
public:
    DelayAction(std::shared_ptr<IContinuableAction> baseAction, engine::TimeSpan delay)
        : ChainAction(std::move(baseAction)), createTime(FTime::CurrentTimeMillis()), delayTime(delay) {}
    DelayAction(std::function<void()> procedure, engine::TimeSpan delay)
        : DelayAction(std::make_shared<UnitAction<>>(std::move(procedure)), delay) {}

    bool CanInvoke() const override {
        // Created at 10000 with a delay of 2.5 s, the action is due at 12500: 12499 is refused,
        // 12500 passes if the base agrees. The cast drops any fraction of a millisecond.
        auto due = createTime + static_cast<int64_t>(delayTime.TotalMilliseconds());
        return FTime::CurrentTimeMillis() >= due && ChainAction::CanInvoke();
    }

    const int64_t createTime;
    const engine::TimeSpan delayTime;
};

template <class T>
class DelayAction : public DelayAction<>, public virtual IChainAction<T> {
public:
    // The same object is kept under both interfaces, so Result reads from the very action that
    // Invoke ran.
    template <class A>
    requires std::derived_from<A, IContinuableAction> && std::derived_from<A, IFAction<T>> DelayAction(
        std::shared_ptr<A> baseAction, engine::TimeSpan delay)
        : DelayAction<>(baseAction, delay), typedBase(baseAction) {}
    DelayAction(std::function<T()> function, engine::TimeSpan delay)
        : DelayAction(std::make_shared<UnitAction<T>>(std::move(function)), delay) {}

    T Result() const override { return typedBase->Result(); }
    // Never waits: called too early, it sets result to T{} and returns false without invoking the
    // base.
    bool TryInvoke(T& result) override {
        if (!CanInvoke()) {
            result = T{};
            return false;
        }
        Invoke();
        result = Result();
        return true;
    }

private:
    std::shared_ptr<IFAction<T>> typedBase;
};
