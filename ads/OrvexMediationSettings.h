#pragma once
// The mediation's designer settings: which ad kinds go through the mediation network, whether
// app-open ads are used, the banner's edge, the networks' keys and ad unit ids, and the debug
// switch. Loaded once by the name "OrvexMediationSettings" from the packaged resources; the
// values are the designers' (resources/OrvexMediationSettings.json). Of the keys and ids the
// services read only the Android mediation key and the Android app-open unit id.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Event.h"

enum class BannerPositionAds { TOP = 0, BOTTOM = 1 };

class OrvexMediationSettings {
public:
    static constexpr const char* kAssetName = "OrvexMediationSettings";

    BannerPositionAds _bannerPosition = BannerPositionAds::BOTTOM;
    std::string _appKeyAndroid, _appKeyIOS;
    std::string _admobAppIdAndroid, _admobAppIdIOS;
    std::string _appOpenIdAndroid, _appOpenIdIOS;
    bool _bannerIrs = false, _interstitialIrs = false, _rewardedIrs = false;
    bool _appOpenIrs = false;
    bool _debugLog = false;

    // Raised when the asset is edited in a designer's tool; the game never raises it.
    static inline engine::Event<const OrvexMediationSettings&> validateEvent;

    BannerPositionAds BannerPosition() const { return _bannerPosition; }
    const std::string& IronSourceAppKeyAndroid() const { return _appKeyAndroid; }
    const std::string& IronSourceAppKeyIOS() const { return _appKeyIOS; }
    const std::string& AdmobAppIdAndroid() const { return _admobAppIdAndroid; }
    const std::string& AdmobAppIdIOS() const { return _admobAppIdIOS; }
    const std::string& AppOpenIdAndroid() const { return _appOpenIdAndroid; }
    const std::string& AppOpenIdIOS() const { return _appOpenIdIOS; }
    bool UseBannerIrs() const { return _bannerIrs; }
    bool UseInterstitialIrs() const { return _interstitialIrs; }
    bool UseRewardedIrs() const { return _rewardedIrs; }
    bool UseAppOpen() const { return _appOpenIrs; }
    bool DebugLog() const { return _debugLog; }

    // The packaged asset, read on the first ask; none when it is missing or unreadable.
    static std::shared_ptr<const OrvexMediationSettings> Load();
    // Puts other settings in place of the packaged ones (tests); none forgets them.
    static void Override(std::shared_ptr<const OrvexMediationSettings> settings);
};

NLOHMANN_JSON_SERIALIZE_ENUM(BannerPositionAds,
                             {{BannerPositionAds::TOP, "TOP"}, {BannerPositionAds::BOTTOM, "BOTTOM"}})
void from_json(const nlohmann::json& json, OrvexMediationSettings& settings);
