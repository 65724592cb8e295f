#pragma once
// What every SDK sequence offers its callers: its failure, whether it is over, cancelling and
// resuming it, and a routine to wait for its end.
#include <exception>

#include "online/sdk/FRoutine.h"

class ISequence {
public:
    virtual ~ISequence() = default;
    virtual std::exception_ptr Exception() const = 0;
    virtual bool Failed() const = 0;
    virtual bool Done() = 0;
    virtual void Cancel() = 0;
    virtual bool TryContinue() = 0;
    virtual FEnumerator Wait() = 0;
};
