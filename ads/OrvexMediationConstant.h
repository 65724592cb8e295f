/*
 * Keeps the event names as compile-time strings, so code that logs through these constants cannot
 * misspell them; changing a string makes later events arrive under a new name.
 */
#pragma once
// The analytics event names of the mediation layer.
class OrvexMediationConstant {
public:
    static constexpr const char* AD_INTER_LOAD_FAIL = "ad_inter_load_fail";
    static constexpr const char* AD_INTER_LOAD_SUCCESS = "ad_inter_load_success";
    static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
    static constexpr const char* AD_INTER_CLICK = "ad_inter_click";
    static constexpr const char* AD_IMPRESSION = "ad_impression";
    // Names for rewarded ads begin with "ads_", those for interstitials with "ad_", so one cannot
    // be derived from the other by swapping the middle word.
    static constexpr const char* ADS_REWARD_LOAD = "ads_reward_load";
    static constexpr const char* ADS_REWARD_CLICK = "ads_reward_click";
    static constexpr const char* ADS_REWARD_SHOW_SUCCESS = "ads_reward_show_success";
    static constexpr const char* ADS_REWARD_SHOW_FAIL = "ads_reward_show_fail";
    static constexpr const char* ADS_REWARD_COMPLETE = "ads_reward_complete";
    static constexpr const char* AF_INTERS_SHOW = "af_inters_show";
    static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
    static constexpr const char* AF_REWARDED_SHOW = "af_rewarded_show";
    static constexpr const char* AF_REWARDED_DISPLAYED = "af_rewarded_displayed";
};
