#include "data/IAPPurchaseData.h"

#include <cstdio>
#include <cstdlib>

#include "data/IAPConfigs.h"

const IAPConfig* IAPPurchaseData::Config() const {
    if (keyIAP.empty()) return nullptr;
    auto catalogue = IAPConfigs::Instance();
    // The catalogue is held until it is reset, so the row outlives this call.
    return catalogue ? catalogue->GetIAPConfigByKey(keyIAP) : nullptr;
}

float IAPPurchaseData::Cost() const {
    const IAPConfig* row = Config();
    return row ? row->cost : 0.0f;
}

double IAPPurchaseData::DecimalCost() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(Cost()));
    return std::strtod(buffer, nullptr);
}
