#pragma once
// The SDK's clock readings, all through the engine clock so that tests can fix and step them.
#include <cstdint>

#include "platform/core/Clock.h"

class FTime {
public:
    // Unix epoch milliseconds, UTC.
    static int64_t CurrentTimeMillis() { return engine::Clock::UtcNowUnixMilliseconds(); }
};
