#pragma once
// An SDK initialisation module. The initialisation sequence (OrvexMain) makes one of each
// registered module in table order and runs the routine its Init gives to its end before it
// starts the next.
#include "online/sdk/FRoutine.h"

class IFInit {
public:
    virtual ~IFInit() = default;
    virtual FEnumerator Init() = 0;
};
