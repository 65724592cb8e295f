#pragma once
// The game's remote tuning values. Each has a built-in default, is copied into the stored
// settings under its own key whenever it is loaded, and is read back from there on later starts
// until the service answers again. Two values are rule lists from player-level ranges to seconds
// or levels between ads. Main thread only. The shown player level comes from the player data,
// which files its reader here (it sits above this layer).
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "online/sdk/FEvent.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/core/FreshGame.h"

class CRemoteConfigKey {
public:
    static constexpr const char* KEY_COUNT_ADS = "Count_Ads";
    static constexpr const char* KEY_UserConsumeTrendType = "UserConsumeTrendType";
    static constexpr const char* KEY_level_not_back_to_main = "level_not_back_to_main";
    static constexpr const char* KEY_show_button_pause = "show_button_pause";
    static constexpr const char* KEY_inter_ad_show_at_level = "inter_ad_show_at_level";
    static constexpr const char* KEY_no_internet_popup_enable = "no_internet_popup_enable";
    static constexpr const char* KEY_show_app_review_at_level = "show_app_review_at_level";
    static constexpr const char* KEY_adaptive_banner_enable = "adaptive_banner_enable";
    static constexpr const char* KEY_time_delay_show_inter = "time_delay_show_inter";
    static constexpr const char* KEY_space_level_show_inter = "space_level_show_inter";
    static constexpr const char* KEY_join_game_type = "join_daily_for_normal_mode";
    static constexpr const char* KEY_banner_enable = "banner_enable";
    static constexpr const char* KEY_banner_show_at_level = "banner_show_at_level";
    static constexpr const char* KEY_time_delay_show_banner = "time_delay_show_banner";
};

struct CRemoteTimeDelayShowInter_Detail {
    int time = 0, levelStart = 0, levelEnd = 0;
    static CRemoteTimeDelayShowInter_Detail Default() { return {60, 5, 2147483647}; }
    static CRemoteTimeDelayShowInter_Detail NoConfig() { return {2147483647, 0, 0}; }
    int LevelStart() const { return levelStart; }
    int LevelEnd() const { return levelEnd; }
};

struct CRemoteSpaceLevelShowInter_Detail {
    int space = 0, levelStart = 0, levelEnd = 0;
    static CRemoteSpaceLevelShowInter_Detail Default() { return {2, 0, 2147483647}; }
    static CRemoteSpaceLevelShowInter_Detail NoConfig() { return {2147483647, 0, 0}; }
    int LevelStart() const { return levelStart; }
    int LevelEnd() const { return levelEnd; }
};

class CRemoteTimeDelayShowInter {
public:
    std::vector<CRemoteTimeDelayShowInter_Detail> _data;
    static CRemoteTimeDelayShowInter Default() { return {{CRemoteTimeDelayShowInter_Detail::Default()}}; }
    static CRemoteTimeDelayShowInter NoConfig() { return {}; }
    // Empty text: no rules; unreadable: "JSON WRONG FORMAT" and the default list.
    static CRemoteTimeDelayShowInter Create(const std::string& text);
    CRemoteTimeDelayShowInter_Detail CurrentSet_IfHaveConfiged(int currentLevelUI) const;
    float CurrentTimeInterval_IfHaveConfiged() const;
    std::string ToJson() const;
};

class CRemoteSpaceLevelShowInter {
public:
    std::vector<CRemoteSpaceLevelShowInter_Detail> _data;
    static CRemoteSpaceLevelShowInter Default() { return {{CRemoteSpaceLevelShowInter_Detail::Default()}}; }
    static CRemoteSpaceLevelShowInter NoConfig() { return {}; }
    static CRemoteSpaceLevelShowInter Create(const std::string& text);
    CRemoteSpaceLevelShowInter_Detail CurrentSet_IfHaveConfiged(int currentLevelUI) const;
    float CurrentSpace_IfHaveConfiged() const;
    std::string ToJson() const;
};

class CRemoteConfigManager {
public:
    static constexpr int CountAdsDefault = 1, UserConsumeTrendTypeDefault = 1,
                         level_not_back_to_mainDefault = 5, show_button_pauseDefault = 5,
                         inter_ad_show_at_levelDefault = 5, show_app_review_at_levelDefault = 8,
                         banner_show_at_levelDefault = 5;
    static constexpr bool no_internet_popup_enableDefault = true, adaptive_banner_enableDefault = true,
                          join_game_typeDefault = false, banner_enableDefault = true;
    // Rule texts longer than this are refused as unreadable values.
    static constexpr std::size_t MaxRuleTextBytes = 64 * 1024;

    static inline bool isLoadRemoteConfig = false;
    static bool IsLoadRemoteConfig() { return isLoadRemoteConfig; }
    static void IsLoadRemoteConfig(bool loaded) { isLoadRemoteConfig = loaded; }
    static inline FEvent<> OnLoadRemoteSuccess;
    static inline std::shared_ptr<const engine::RemoteConfigValues> remoteConfig;
    // The player level as shown; filed by the player data.
    static inline engine::Fresh<std::function<int()>> currentLevelUI;

    static void LoadRemoteConfig(std::shared_ptr<const engine::RemoteConfigValues> value);
    static void LoadAllRemoteConfigs();

    static int GetIntValueValue(const std::string& key);
    static bool GetBooleanValueValue(const std::string& key);
    static std::string GetStringValue(const std::string& key);

    static int CountAds();
    static void SetCountAds(int v);
    static int UserConsumeTrendType();
    static void SetUserConsumeTrendType(int v);
    static int Level_Not_Back_To_Main();
    static void SetLevel_Not_Back_To_Main(int v);
    // The three readings of "level_not_back_to_main", each kept in one place. At most: start-up
    // enters the level directly instead of the home screen. At least: the game screen's options
    // and the win and lose dialogs offer the way home. Equal: the win sends the player home itself.
    static bool StartsLevelDirectly(int shownLevel);
    static bool OffersWayHome(int shownLevel);
    static bool SendsHomeAfterWin(int levelId);
    static int ShowButtonPause();
    static void SetShowButtonPause(int v);
    static int InterAdShowAtLevel();
    static void SetInterAdShowAtLevel(int v);
    static bool NoInternetPopupEnable();
    static void SetNoInternetPopupEnable(bool v);
    static int ShowAppReviewAtLevel();
    static void SetShowAppReviewAtLevel(int v);
    static bool AdaptiveBannerEnable();
    static void SetAdaptiveBannerEnable(bool v);
    static bool JoinGameDailyForNormalMode();
    static void SetJoinGameDailyForNormalMode(bool v);
    static int BannerShowAtLevel();
    static void SetBannerShowAtLevel(int v);
    static bool BannerEnable();
    static void SetBannerEnable(bool v);
    static CRemoteTimeDelayShowInter TimeDelayShowInter();
    static void SetTimeDelayShowInter(const CRemoteTimeDelayShowInter& v);
    static CRemoteSpaceLevelShowInter SpaceLevelShowInter();
    static void SetSpaceLevelShowInter(const CRemoteSpaceLevelShowInter& v);
    static CRemoteTimeDelayShowInter TimeDelayShowBanner();
    static void SetTimeDelayShowBanner(const CRemoteTimeDelayShowInter& v);
    static float TimeFloatDelayShowInter();
    static float TimeFloatDelayShowBanner();

    static CRemoteTimeDelayShowInter time_delay_show_interDefault() {
        return CRemoteTimeDelayShowInter::Default();
    }
    static CRemoteSpaceLevelShowInter space_level_show_interDefault() {
        return CRemoteSpaceLevelShowInter::Default();
    }
    static CRemoteTimeDelayShowInter time_delay_show_bannerDefault() {
        return CRemoteTimeDelayShowInter::Default();
    }

    // Back to a fresh run's in-memory state (tests).
    static void ResetForRun();
};
