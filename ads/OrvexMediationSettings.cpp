/*
 * Reads the designer settings from JSON and keeps one shared copy, which Load hands out and
 * Override can replace.
 */
#include "ads/OrvexMediationSettings.h"

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "shell/LoaderUtility.h"

namespace {

struct Held {
    bool overridden = false;
    std::shared_ptr<const OrvexMediationSettings> settings;
};

Held& TheHeld() {
    static engine::Fresh<Held> held;
    return held;
}

}  // namespace

std::shared_ptr<const OrvexMediationSettings> OrvexMediationSettings::Load() {
    Held& held = TheHeld();
    // A failed load leaves the pointer null, so the next call tries the asset again; only a
    // successful load is kept.
    if (held.overridden || held.settings) return held.settings;
    held.settings = LoaderUtility::GetAsset<OrvexMediationSettings>(kAssetName);
    return held.settings;
}

void OrvexMediationSettings::Override(std::shared_ptr<const OrvexMediationSettings> settings) {
    // The flag is taken before the pointer is moved away, since a moved-from pointer is null.
    // Passing null clears both, and the next Load reads the packaged asset.
    TheHeld().overridden = settings != nullptr;
    TheHeld().settings = std::move(settings);
}

void from_json(const nlohmann::json& json, OrvexMediationSettings& s) {
    // Supplies the value for a missing key: without "_bannerIrs" the result is false. The position
    // differs: a missing key leaves it unchanged, 0 reads as TOP, and another number, such as 7,
    // as BOTTOM.
    const OrvexMediationSettings defaults;
    // A position written as its number reads as well as its name.
    if (auto it = json.find("_bannerPosition"); it != json.end())
        s._bannerPosition = it->is_number() ? static_cast<BannerPositionAds>(it->get<int>() == 0 ? 0 : 1)
                                            : it->get<BannerPositionAds>();
    s._appKeyAndroid = json.value("_appKeyAndroid", defaults._appKeyAndroid);
    s._appKeyIOS = json.value("_appKeyIOS", defaults._appKeyIOS);
    s._admobAppIdAndroid = json.value("_admobAppIdAndroid", defaults._admobAppIdAndroid);
    s._admobAppIdIOS = json.value("_admobAppIdIOS", defaults._admobAppIdIOS);
    s._appOpenIdAndroid = json.value("_appOpenIdAndroid", defaults._appOpenIdAndroid);
    s._appOpenIdIOS = json.value("_appOpenIdIOS", defaults._appOpenIdIOS);
    s._bannerIrs = json.value("_bannerIrs", defaults._bannerIrs);
    s._interstitialIrs = json.value("_interstitialIrs", defaults._interstitialIrs);
    s._rewardedIrs = json.value("_rewardedIrs", defaults._rewardedIrs);
    s._appOpenIrs = json.value("_appOpenIrs", defaults._appOpenIrs);
    s._debugLog = json.value("_debugLog", defaults._debugLog);
}
