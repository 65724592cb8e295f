#pragma once
// The SDK analytics' logger (warehouse log records and their sending).
#include "online/sdk/OrvexLog.h"

class AnalyticLogger : public OrvexLog<AnalyticLogger> {
public:
    std::optional<std::string> GetColor() const override { return "#35adcf"; }
};
