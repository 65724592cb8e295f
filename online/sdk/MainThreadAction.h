#pragma once
// A chain action whose base runs on the main thread. Invoked there (once the main thread is
// known), it runs its base at once; invoked anywhere else, typically by the pool thread the
// scheduler gave it to, it goes to the end of the main-thread queue and runs on a later frame.
// MainThreadAction<T> can also be waited for from a pool thread (TryInvoke).
#include <functional>
#include <memory>
#include <thread>

#include "online/sdk/FThreadService.h"
#include "online/sdk/UnitAction.h"

template <>
class MainThreadAction<void> : public ChainAction {
public:
    explicit MainThreadAction(std::shared_ptr<IContinuableAction> baseAction)
        : ChainAction(std::move(baseAction)) {}
    explicit MainThreadAction(std::function<void()> procedure)
        : MainThreadAction(std::make_shared<UnitAction<>>(std::move(procedure))) {}

    void Invoke() override {
        auto mainThread = FThreadService::MainThreadId();
        if (mainThread && *mainThread == std::this_thread::get_id()) {
            ChainAction::Invoke();
            return;
        }
        FThreadService::MainThreadActions.Enqueue(
            std::static_pointer_cast<MainThreadAction>(shared_from_this()));
    }
};

template <class T>
class MainThreadAction : public MainThreadAction<>, public virtual IChainAction<T> {
public:
    template <class A>
    requires std::derived_from<A, IContinuableAction> && std::derived_from<A, IFAction<T>>
    explicit MainThreadAction(std::shared_ptr<A> baseAction)
        : MainThreadAction<>(baseAction), typedBase(baseAction) {}
    explicit MainThreadAction(std::function<T()> function)
        : MainThreadAction(std::make_shared<UnitAction<T>>(std::move(function))) {}

    T Result() const override { return typedBase->Result(); }

    // Without a known main thread: T's default and false. Otherwise runs it (on a pool thread:
    // hands it to the main thread and yields until it is done or failed), rethrows its failure,
    // and gives its result.
    bool TryInvoke(T& result) override {
        if (!FThreadService::MainThreadId()) {
            result = T{};
            return false;
        }
        Invoke();
        while (!Done() && !Exception()) std::this_thread::yield();
        if (auto failure = Exception()) std::rethrow_exception(failure);
        result = Result();
        return true;
    }

private:
    std::shared_ptr<IFAction<T>> typedBase;
};
