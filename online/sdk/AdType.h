#pragma once
// The ad kinds the SDK counts and logs; their member names are the texts of the data-pool keys
// and of the warehouse records.
#include <nlohmann/json.hpp>
#include <string>

enum class AdType { Banner = 0, Interstitial = 1, Reward = 2, AppOpen = 3 };

inline const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::Banner:
            return "Banner";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Reward:
            return "Reward";
        case AdType::AppOpen:
            return "AppOpen";
    }
    return "Banner";
}

NLOHMANN_JSON_SERIALIZE_ENUM(AdType, {{AdType::Banner, "Banner"},
                                      {AdType::Interstitial, "Interstitial"},
                                      {AdType::Reward, "Reward"},
                                      {AdType::AppOpen, "AppOpen"}})
