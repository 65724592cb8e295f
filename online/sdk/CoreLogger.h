#pragma once
// The SDK core's logger.
#include "online/sdk/OrvexLog.h"

class CoreLogger : public OrvexLog<CoreLogger> {
public:
    std::optional<std::string> GetColor() const override { return "#ecbd77"; }
};
