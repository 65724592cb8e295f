#pragma once
// The player's country code: a code stored from an IP-geolocation lookup, else the device's own
// region while a lookup runs. The game server's own code for the account comes first where the
// online layer asks.
#include <memory>
#include <string>

#include "shell/MonoSingleton.h"

namespace engine {
class HttpClient;
}

struct VardiRegionResponse {
    std::string country = "None";
    std::string countryCode;
    std::string city;
    std::string lat;
    std::string lon;
};

class VardiLocaleUltil : public MonoSingleton<VardiLocaleUltil> {
public:
    static constexpr const char* KEY_REGION = "KEY_REGION";
    static constexpr const char* KEY_ORVEX_REGION = "KEY_ORVEX_REGION";

    // The IP-geolocation service: a GET answers one JSON object with "countryCode".
    static void SetUrl(std::string url);
    static const std::string& url();

    static std::string CurrentRegion();
    static std::string OrvexCurrentRegion();
    static void OpenGame();
    void UpdateRegion();

    VardiLocaleUltil();
    ~VardiLocaleUltil() override;
    void Init() override;

private:
    engine::Routine Lookup();
    std::unique_ptr<engine::HttpClient> http_;
};
