#pragma once
// The first SDK initialisation module: reads the advertising id (the stored one first, then the
// platform's), keeps it for the server sync and the warehouse records, stores it and adds it to
// the game-defined properties. A failing platform call leaves the stored id.
#include <mutex>
#include <string>

#include "online/sdk/IFInit.h"

class OrvexAdvertisingId : public IFInit {
public:
    static constexpr const char* ORVEX_ADVERTISING_ID = "orvex_analytics_advertising_id";

    FEnumerator Init() override;

    static std::string orvexAdvertisingId();
    static void SetOrvexAdvertisingId(std::string id);

private:
    static inline std::mutex mutex;
    static inline std::string id;
};
