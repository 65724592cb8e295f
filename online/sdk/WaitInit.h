#pragma once
// A chain action held back until the SDK's initialisation has succeeded: it may run only when
// OrvexMain::InitState is Succeed and its base may run. WaitInit<T> also gives the base's result,
// and its TryInvoke yields the calling thread until it may run.
#include <functional>
#include <memory>
#include <thread>

#include "online/sdk/OrvexMain.h"
#include "online/sdk/UnitAction.h"

template <class T = void>
class WaitInit;

template <>
class WaitInit<void> : public ChainAction {
public:
    explicit WaitInit(std::shared_ptr<IContinuableAction> baseAction) : ChainAction(std::move(baseAction)) {}
    explicit WaitInit(std::function<void()> procedure)
        : WaitInit(std::make_shared<UnitAction<>>(std::move(procedure))) {}

    bool CanInvoke() const override {
        return OrvexMain::InitState == ExecState::Succeed && ChainAction::CanInvoke();
    }
};

template <class T>
class WaitInit : public WaitInit<>, public virtual IChainAction<T> {
public:
    template <class A>
    requires std::derived_from<A, IContinuableAction> && std::derived_from<A, IFAction<T>>
    explicit WaitInit(std::shared_ptr<A> baseAction) : WaitInit<>(baseAction), typedBase(baseAction) {}
    explicit WaitInit(std::function<T()> function)
        : WaitInit(std::make_shared<UnitAction<T>>(std::move(function))) {}

    T Result() const override { return typedBase->Result(); }
    bool TryInvoke(T& result) override {
        while (!CanInvoke()) std::this_thread::yield();
        Invoke();
        result = Result();
        return true;
    }

private:
    std::shared_ptr<IFAction<T>> typedBase;
};
