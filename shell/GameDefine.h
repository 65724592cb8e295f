#pragma once
// Game-wide constants: starting amounts, seconds of a day and an hour, the store-page link and
// the mission description texts.
#include <array>
#include <cstdint>
#include <string>

class GameDefine {
public:
    static constexpr int64_t COIN_DEFAULT = 1000;
    static constexpr int LIVE_DEFAULT = 5;
    static constexpr int64_t CASH_DEFAULT = 10;
    static constexpr int64_t WHEEL_TICKET_DEFAULT = 1;
    static constexpr int64_t COIN_DEFAULT_EVENT = 50;
    static constexpr double TIME_TOTAL_A_DAY = 86400.0;
    static constexpr double TIME_TOTAL_AN_HOUR = 3600.0;
    static constexpr const char* _KEY_ADS_CONSENT = "_KEY_ADS_CONSENT";

    // The application's package identifier and the players' chat link are settings, not code.
    static void SetPackageIdentifier(std::string id);
    static const std::string& PackageIdentifier();
    static void SetDiscordLink(std::string link);
    static const std::string& DISCORD_LINK();
    // "market://details?id=" + the package identifier, built on first use.
    static const std::string& rateUrl();

    // Indexed by MissionType value; "{0}" is the goal.
    static const std::array<const char*, 28> missionDescribe;
};
