#pragma once
// Base of every SDK action, the global action queue and its scheduler; with the simplest kinds:
// StartAction (no base, may always run), ChainAction and EndAction (forward to a base action).
// Each frame the scheduler (joined to the SDK host's per-frame event by Start, the after-first-
// scene hook) takes one action from the head of the queue: one that may run now goes to the
// engine's thread pool, any other goes back to the end of the queue, behind every other queued
// action. Actions are shared (std::make_shared): the queue and the pool hold them.
#include <memory>

#include "online/sdk/FQueue.h"
#include "online/sdk/IFAction.h"

class FAction : public virtual IFAction<>, public std::enable_shared_from_this<FAction> {
public:
    static inline FQueue<std::shared_ptr<FAction>> ActionQueue;

    void Schedule() override;
    void Cancel() override;

    // The after-first-scene hook: joins the SDK host's per-frame event with the scheduler.
    static void Start();
    // One scheduler step (what the per-frame event runs).
    static void RunScheduler();
};

class StartAction : public FAction, public virtual IStartAction<> {
public:
    bool CanInvoke() const override { return true; }
};

class ChainAction : public FAction, public virtual IChainAction<> {
public:
    explicit ChainAction(std::shared_ptr<IContinuableAction> baseAction)
        : BaseAction(std::move(baseAction)) {}

    std::exception_ptr Exception() const override { return BaseAction->Exception(); }
    bool Done() const override { return BaseAction->Done(); }
    void Invoke() override { BaseAction->Invoke(); }
    bool CanInvoke() const override { return BaseAction->CanInvoke(); }
    // Takes this action out of the queue as well as its base: the queued one is this one, and
    // forwarding alone would leave a cancelled chain action to run.
    void Cancel() override {
        FAction::Cancel();
        BaseAction->Cancel();
    }

    std::shared_ptr<IContinuableAction> BaseAction;
};

class EndAction : public FAction, public virtual IEndAction {
public:
    explicit EndAction(std::shared_ptr<IContinuableAction> baseAction) : BaseAction(std::move(baseAction)) {}

    std::exception_ptr Exception() const override { return BaseAction->Exception(); }
    bool Done() const override { return BaseAction->Done(); }
    void Invoke() override { BaseAction->Invoke(); }
    bool CanInvoke() const override { return BaseAction->CanInvoke(); }

    std::shared_ptr<IContinuableAction> BaseAction;
};
