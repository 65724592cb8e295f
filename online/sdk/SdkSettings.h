#pragma once
// Where the SDK's two HTTP peers live: the publisher's configuration gateway (A/B answers) and its
// log warehouse. Both are deployment settings read from the environment on first use
// (KELVORA_AB_GATEWAY, KELVORA_LOG_HOST, each a base address such as "https://host"), and both are
// empty in the shipped game: an empty address sends nothing. Tests set them directly.
#include <mutex>
#include <string>

class SdkSettings {
public:
    static constexpr const char* GatewayVariable = "KELVORA_AB_GATEWAY";
    static constexpr const char* LogHostVariable = "KELVORA_LOG_HOST";

    static std::string GatewayHost();
    static std::string LogHost();
    static void SetGatewayHost(std::string host);
    static void SetLogHost(std::string host);
    // Back to the environment's values (read again on next use).
    static void Reset();
};
