#pragma once
// The interfaces of SDK actions: small units of work that are scheduled into the global action
// queue and run on a pool thread (FAction.h). IFAction<> is every action; IFAction<T> adds a
// result. The role interfaces say how actions combine: a start action begins a chain (it has no
// base), a chain action wraps a continuable base and may itself be wrapped, an end action wraps
// one and may not be wrapped.
#include <exception>

template <class T = void>
class IFAction;

template <>
class IFAction<void> {
public:
    virtual ~IFAction() = default;
    // The failure of the last run, or none.
    virtual std::exception_ptr Exception() const = 0;
    virtual bool Done() const = 0;
    // Puts the action at the end of the global action queue.
    virtual void Schedule() = 0;
    // Takes the action out of the global action queue.
    virtual void Cancel() = 0;
    // Runs the action now, on the calling thread.
    virtual void Invoke() = 0;
    // Whether the action may run now.
    virtual bool CanInvoke() const = 0;
};

template <class T>
class IFAction : public virtual IFAction<> {
public:
    // Read it once Done is true.
    virtual T Result() const = 0;
};

// May be the base of another action (start and chain actions).
class IContinuableAction : public virtual IFAction<> {};
// Has a base action (chain and end actions).
class IFollowAction : public virtual IFAction<> {};

template <class T = void>
class IStartAction;
template <>
class IStartAction<void> : public virtual IContinuableAction {};
template <class T>
class IStartAction : public virtual IStartAction<>, public virtual IFAction<T> {
public:
    // Runs now and gives the result.
    virtual T InvokeAndGet() = 0;
};

template <class T = void>
class IChainAction;
template <>
class IChainAction<void> : public virtual IContinuableAction, public virtual IFollowAction {};
template <class T>
class IChainAction : public virtual IChainAction<>, public virtual IFAction<T> {
public:
    // Runs now if it may, and gives the result; false (and T's default) when it may not.
    virtual bool TryInvoke(T& result) = 0;
};

class IEndAction : public virtual IFollowAction {};
