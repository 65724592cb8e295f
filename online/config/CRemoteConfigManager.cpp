/*
 * Answers a tuning value from memory once isLoadRemoteConfig is set, before that from the stored
 * settings, and failing those from a default. Setters write the in-memory field and the stored
 * setting together. LoadRemoteConfig first fills the fields through the getters, then publishes
 * the fetched values, raises the flag, runs the setters key by key and finally fires
 * OnLoadRemoteSuccess. Rule lists travel as JSON text through Create and ToJson, and are searched
 * with the level that currentLevelUI reports.
 */
#include "online/config/CRemoteConfigManager.h"

#include <stdexcept>

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace {

using Key = CRemoteConfigKey;

// In-memory copies behind the getters. The zeros here are not the built-in defaults, which the
// getters supply. An empty optional means no rule list was read or set yet; an empty list cannot
// say that, being a valid answer itself.
struct Fields {
    int countAds = 0, _userConsumeTrendType = 0, level_not_back_to_main = 0, show_button_pause = 0,
        inter_ad_show_at_level = 0, show_app_review_at_level = 0, banner_show_at_level = 0;
    bool no_internet_popup_enable = false, adaptive_banner_enable = false, join_game_type = false,
         banner_enable = false;
    std::optional<CRemoteTimeDelayShowInter> time_delay_show_inter, time_delay_show_banner;
    std::optional<CRemoteSpaceLevelShowInter> space_level_show_inter;
};

Fields& F() {
    static Fields fields;
    return fields;
}

engine::Settings& Stored() {
    return engine::Settings::Shared();
}

// Gives level 0 until a reader has been filed, so a rule starting at level 1 cannot match before
// then.
int PlayerLevel() {
    return CRemoteConfigManager::currentLevelUI ? CRemoteConfigManager::currentLevelUI() : 0;
}

// Storage is consulted only while the flag is down. A stored value is also copied into the field,
// which is how LoadRemoteConfig fills fields just by calling getters; the built-in value is
// returned without touching the field.
int GetInt(const char* key, int& field, int builtIn) {
    if (CRemoteConfigManager::isLoadRemoteConfig) return field;
    if (Stored().HasKey(key)) return field = Stored().GetInt(key, builtIn);
    return builtIn;
}

// Booleans are stored as integers and only 1 counts as true, so a stored 2 reads as false.
bool GetBool(const char* key, bool& field, bool builtIn) {
    if (CRemoteConfigManager::isLoadRemoteConfig) return field;
    if (Stored().HasKey(key)) return field = Stored().GetInt(key, 0) == 1;
    return builtIn;
}

// The field must change along with the setting: after a load the getter no longer looks at storage
// and would go on returning the old value.
void SetInt(const char* key, int& field, int value) {
    field = value;
    Stored().SetInt(key, value);
    Stored().Save();
}

void SetBool(const char* key, bool& field, bool value) {
    field = value;
    Stored().SetInt(key, value ? 1 : 0);
    Stored().Save();
}

// Returns whether the whole text was usable. Rules read before a bad item stay in the vector, so a
// caller must drop the list on false, as both Create methods do. A missing or null "_data" is
// valid and means no rules.
template <class Rule>
bool ReadRules(const std::string& text, std::vector<Rule>& rules, const char* amountName) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    auto data = j.find("_data");
    if (data == j.end() || data->is_null()) return true;
    if (!data->is_array()) return false;
    for (const auto& item : *data) {
        if (!item.is_object()) return false;
        // A missing or null member counts as 0, while a text or a fraction such as 2.5 throws and
        // rejects the whole list. An item with levelStart 5 and no levelEnd covers 5 to 0, which
        // matches no level.
        auto number = [&](const char* name) {
            auto it = item.find(name);
            if (it == item.end() || it->is_null()) return 0;
            if (!it->is_number_integer()) throw std::invalid_argument(name);
            return it->template get<int>();
        };
        try {
            Rule rule;
            int amount = number(amountName);
            // The rule types name their amount member differently, so the branch is picked at
            // compile time; an ordinary if would not compile for either type.
            if constexpr (requires { rule.time; })
                rule.time = amount;
            else
                rule.space = amount;
            rule.levelStart = number("levelStart");
            rule.levelEnd = number("levelEnd");
            rules.push_back(rule);
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

// The inverse of ReadRules. A time rule of 60 from level 5 to 9 becomes
// {"_data":[{"levelEnd":9,"levelStart":5,"time":60}]}, as this JSON type sorts its keys. An empty
// list writes an empty array, which reads back as no rules.
template <class Rule>
std::string WriteRules(const std::vector<Rule>& rules, const char* amountName) {
    nlohmann::json data = nlohmann::json::array();
    for (const auto& r : rules) {
        int amount;
        if constexpr (requires { r.time; })
            amount = r.time;
        else
            amount = r.space;
        data.push_back({{amountName, amount}, {"levelStart", r.levelStart}, {"levelEnd", r.levelEnd}});
    }
    return nlohmann::json{{"_data", data}}.dump();
}

}  // namespace

// ---- rule lists

CRemoteTimeDelayShowInter CRemoteTimeDelayShowInter::Create(const std::string& text) {
    if (text.empty()) return NoConfig();
    CRemoteTimeDelayShowInter list;
    // The size test comes first, so an oversized text is never parsed.
    if (text.size() > CRemoteConfigManager::MaxRuleTextBytes || !ReadRules(text, list._data, "time")) {
        engine::Log::Error("JSON WRONG FORMAT");
        return Default();
    }
    return list;
}

// The first matching rule wins, both ends included, so list order decides between overlapping
// ranges. With one rule of 30 for levels 5 to 10, level 10 gives 30 and level 11 falls through to
// the default 60. That default is returned even for a level below its own levelStart of 5.
CRemoteTimeDelayShowInter_Detail CRemoteTimeDelayShowInter::CurrentSet_IfHaveConfiged(int level) const {
    if (_data.empty()) return CRemoteTimeDelayShowInter_Detail::NoConfig();
    for (const auto& rule : _data)
        if (rule.levelStart <= level && level <= rule.levelEnd) return rule;
    return CRemoteTimeDelayShowInter_Detail::Default();
}

// With no rules the time is 2147483647, which becomes 2147483648 as a float: a very long interval,
// not zero.
float CRemoteTimeDelayShowInter::CurrentTimeInterval_IfHaveConfiged() const {
    return static_cast<float>(CurrentSet_IfHaveConfiged(PlayerLevel()).time);
}

std::string CRemoteTimeDelayShowInter::ToJson() const {
    return WriteRules(_data, "time");
}

CRemoteSpaceLevelShowInter CRemoteSpaceLevelShowInter::Create(const std::string& text) {
    if (text.empty()) return NoConfig();
    CRemoteSpaceLevelShowInter list;
    if (text.size() > CRemoteConfigManager::MaxRuleTextBytes || !ReadRules(text, list._data, "space")) {
        engine::Log::Error("JSON WRONG FORMAT");
        return Default();
    }
    return list;
}

// Searches as the time list does, but a level outside every range is also logged and gets a space
// of 2. An empty list returns earlier, without logging.
CRemoteSpaceLevelShowInter_Detail CRemoteSpaceLevelShowInter::CurrentSet_IfHaveConfiged(int level) const {
    if (_data.empty()) return CRemoteSpaceLevelShowInter_Detail::NoConfig();
    for (const auto& rule : _data)
        if (rule.levelStart <= level && level <= rule.levelEnd) return rule;
    engine::Log::Error("NOT CONFIG THIS YET");
    return CRemoteSpaceLevelShowInter_Detail::Default();
}

float CRemoteSpaceLevelShowInter::CurrentSpace_IfHaveConfiged() const {
    return static_cast<float>(CurrentSet_IfHaveConfiged(PlayerLevel()).space);
}

std::string CRemoteSpaceLevelShowInter::ToJson() const {
    return WriteRules(_data, "space");
}

// ---- loading

void CRemoteConfigManager::LoadRemoteConfig(std::shared_ptr<const engine::RemoteConfigValues> value) {
    engine::Log::Error("Load Remote Config Success");
    // A null value changes nothing, yet the event below still fires, so a listener cannot take it
    // as proof that new values arrived.
    if (value) {
        // Every value as it stands now, so a key the load cannot read keeps it rather than 0.
        CountAds(), UserConsumeTrendType(), Level_Not_Back_To_Main(), ShowButtonPause(), InterAdShowAtLevel();
        NoInternetPopupEnable(), ShowAppReviewAtLevel(), AdaptiveBannerEnable(), JoinGameDailyForNormalMode();
        BannerShowAtLevel(), BannerEnable(), TimeDelayShowInter(), SpaceLevelShowInter(),
            TimeDelayShowBanner();
        // With nothing stored, TimeDelayShowBanner returns its default without filling the field,
        // so the result is assigned here.
        F().time_delay_show_banner = TimeDelayShowBanner();
        // Both assignments must precede the load, whose readers look in remoteConfig. On a first
        // load the flag must also stay down until the getters above have run, or they would not
        // reach storage.
        remoteConfig = std::move(value);
        isLoadRemoteConfig = true;
        LoadAllRemoteConfigs();
    }
    OnLoadRemoteSuccess.Invoke();
}

// Each key is loaded on its own, so one that throws is logged and the others still load. The
// reader runs before the setter, so when the reader throws, the field and the stored setting stay
// as they were.
void CRemoteConfigManager::LoadAllRemoteConfigs() {
    auto each = [](const char* key, const std::function<void()>& load) {
        try {
            load();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Load Remote Config: the value of ") + key +
                               " cannot be read: " + e.what());
        }
    };
    each(Key::KEY_COUNT_ADS, [] { SetCountAds(GetIntValueValue(Key::KEY_COUNT_ADS)); });
    each(Key::KEY_level_not_back_to_main,
         [] { SetLevel_Not_Back_To_Main(GetIntValueValue(Key::KEY_level_not_back_to_main)); });
    each(Key::KEY_show_button_pause,
         [] { SetShowButtonPause(GetIntValueValue(Key::KEY_show_button_pause)); });
    each(Key::KEY_inter_ad_show_at_level,
         [] { SetInterAdShowAtLevel(GetIntValueValue(Key::KEY_inter_ad_show_at_level)); });
    each(Key::KEY_no_internet_popup_enable,
         [] { SetNoInternetPopupEnable(GetBooleanValueValue(Key::KEY_no_internet_popup_enable)); });
    each(Key::KEY_show_app_review_at_level,
         [] { SetShowAppReviewAtLevel(GetIntValueValue(Key::KEY_show_app_review_at_level)); });
    each(Key::KEY_adaptive_banner_enable,
         [] { SetAdaptiveBannerEnable(GetBooleanValueValue(Key::KEY_adaptive_banner_enable)); });
    // Malformed rule text does not throw: Create turns it into the default list, which then
    // replaces the stored one.
    each(Key::KEY_time_delay_show_inter, [] {
        SetTimeDelayShowInter(
            CRemoteTimeDelayShowInter::Create(GetStringValue(Key::KEY_time_delay_show_inter)));
    });
    each(Key::KEY_space_level_show_inter, [] {
        SetSpaceLevelShowInter(
            CRemoteSpaceLevelShowInter::Create(GetStringValue(Key::KEY_space_level_show_inter)));
    });
    each(Key::KEY_join_game_type,
         [] { SetJoinGameDailyForNormalMode(GetBooleanValueValue(Key::KEY_join_game_type)); });
    each(Key::KEY_banner_show_at_level,
         [] { SetBannerShowAtLevel(GetIntValueValue(Key::KEY_banner_show_at_level)); });
    each(Key::KEY_banner_enable, [] { SetBannerEnable(GetBooleanValueValue(Key::KEY_banner_enable)); });
    each(Key::KEY_time_delay_show_banner, [] {
        SetTimeDelayShowBanner(
            CRemoteTimeDelayShowInter::Create(GetStringValue(Key::KEY_time_delay_show_banner)));
    });
}

// Gives -1 for an absent key, otherwise the low 32 bits of the number: 4294967297 becomes 1 and
// 4294967295 becomes -1.
int CRemoteConfigManager::GetIntValueValue(const std::string& key) {
    if (!remoteConfig || !remoteConfig->Keys().contains(key)) return -1;
    const int64_t value = remoteConfig->GetLong(key);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value) & 0xffffffffu));
}

bool CRemoteConfigManager::GetBooleanValueValue(const std::string& key) {
    if (!remoteConfig || !remoteConfig->Keys().contains(key)) return false;
    return remoteConfig->GetBool(key);
}

// An absent key gives an empty text, which Create turns into a list without rules. Oversized text
// throws here, before Create could swap in the default list, so the load keeps the earlier rules.
// Exactly 65536 bytes still passes.
std::string CRemoteConfigManager::GetStringValue(const std::string& key) {
    if (!remoteConfig || !remoteConfig->Keys().contains(key)) return "";
    std::string text = remoteConfig->GetString(key);
    if (text.size() > MaxRuleTextBytes) throw std::length_error(std::to_string(text.size()) + " bytes");
    return text;
}

// ---- plain values

int CRemoteConfigManager::CountAds() {
    return GetInt(Key::KEY_COUNT_ADS, F().countAds, CountAdsDefault);
}
void CRemoteConfigManager::SetCountAds(int v) {
    SetInt(Key::KEY_COUNT_ADS, F().countAds, v);
}
int CRemoteConfigManager::UserConsumeTrendType() {
    return GetInt(Key::KEY_UserConsumeTrendType, F()._userConsumeTrendType, UserConsumeTrendTypeDefault);
}
void CRemoteConfigManager::SetUserConsumeTrendType(int v) {
    SetInt(Key::KEY_UserConsumeTrendType, F()._userConsumeTrendType, v);
}
int CRemoteConfigManager::Level_Not_Back_To_Main() {
    return GetInt(Key::KEY_level_not_back_to_main, F().level_not_back_to_main, level_not_back_to_mainDefault);
}
// With the threshold at its default of 5, level 3 starts directly and offers no way home, level 8
// does the reverse, and level 5 passes all three tests.
bool CRemoteConfigManager::StartsLevelDirectly(int shownLevel) {
    return shownLevel <= Level_Not_Back_To_Main();
}

bool CRemoteConfigManager::OffersWayHome(int shownLevel) {
    return shownLevel >= Level_Not_Back_To_Main();
}

bool CRemoteConfigManager::SendsHomeAfterWin(int levelId) {
    return levelId == Level_Not_Back_To_Main();
}

void CRemoteConfigManager::SetLevel_Not_Back_To_Main(int v) {
    SetInt(Key::KEY_level_not_back_to_main, F().level_not_back_to_main, v);
}
int CRemoteConfigManager::ShowButtonPause() {
    return GetInt(Key::KEY_show_button_pause, F().show_button_pause, show_button_pauseDefault);
}
void CRemoteConfigManager::SetShowButtonPause(int v) {
    SetInt(Key::KEY_show_button_pause, F().show_button_pause, v);
}
int CRemoteConfigManager::InterAdShowAtLevel() {
    return GetInt(Key::KEY_inter_ad_show_at_level, F().inter_ad_show_at_level, inter_ad_show_at_levelDefault);
}
void CRemoteConfigManager::SetInterAdShowAtLevel(int v) {
    SetInt(Key::KEY_inter_ad_show_at_level, F().inter_ad_show_at_level, v);
}
bool CRemoteConfigManager::NoInternetPopupEnable() {
    return GetBool(Key::KEY_no_internet_popup_enable, F().no_internet_popup_enable,
                   no_internet_popup_enableDefault);
}
void CRemoteConfigManager::SetNoInternetPopupEnable(bool v) {
    SetBool(Key::KEY_no_internet_popup_enable, F().no_internet_popup_enable, v);
}
int CRemoteConfigManager::ShowAppReviewAtLevel() {
    return GetInt(Key::KEY_show_app_review_at_level, F().show_app_review_at_level,
                  show_app_review_at_levelDefault);
}
void CRemoteConfigManager::SetShowAppReviewAtLevel(int v) {
    SetInt(Key::KEY_show_app_review_at_level, F().show_app_review_at_level, v);
}
bool CRemoteConfigManager::AdaptiveBannerEnable() {
    return GetBool(Key::KEY_adaptive_banner_enable, F().adaptive_banner_enable,
                   adaptive_banner_enableDefault);
}
void CRemoteConfigManager::SetAdaptiveBannerEnable(bool v) {
    SetBool(Key::KEY_adaptive_banner_enable, F().adaptive_banner_enable, v);
}
bool CRemoteConfigManager::JoinGameDailyForNormalMode() {
    return GetBool(Key::KEY_join_game_type, F().join_game_type, join_game_typeDefault);
}
void CRemoteConfigManager::SetJoinGameDailyForNormalMode(bool v) {
    SetBool(Key::KEY_join_game_type, F().join_game_type, v);
}
int CRemoteConfigManager::BannerShowAtLevel() {
    return GetInt(Key::KEY_banner_show_at_level, F().banner_show_at_level, banner_show_at_levelDefault);
}
void CRemoteConfigManager::SetBannerShowAtLevel(int v) {
    SetInt(Key::KEY_banner_show_at_level, F().banner_show_at_level, v);
}
bool CRemoteConfigManager::BannerEnable() {
    return GetBool(Key::KEY_banner_enable, F().banner_enable, banner_enableDefault);
}
void CRemoteConfigManager::SetBannerEnable(bool v) {
    SetBool(Key::KEY_banner_enable, F().banner_enable, v);
}

// ---- rule lists

CRemoteTimeDelayShowInter CRemoteConfigManager::TimeDelayShowInter() {
    // Before a load the stored text is parsed anew on each call; afterwards the field is returned
    // as it is.
    auto& field = F().time_delay_show_inter;
    if (isLoadRemoteConfig && field) return *field;
    if (!isLoadRemoteConfig && Stored().HasKey(Key::KEY_time_delay_show_inter))
        return *(field =
                     CRemoteTimeDelayShowInter::Create(Stored().GetString(Key::KEY_time_delay_show_inter)));
    // Filling the field gives later calls a list to return once the flag is up. The empty list
    // means an interval of 2147483647, not the default rule's 60.
    if (!field) field = CRemoteTimeDelayShowInter::NoConfig();
    return *field;
}
void CRemoteConfigManager::SetTimeDelayShowInter(const CRemoteTimeDelayShowInter& v) {
    F().time_delay_show_inter = v;
    Stored().SetString(Key::KEY_time_delay_show_inter, v.ToJson());
    Stored().Save();
}

CRemoteSpaceLevelShowInter CRemoteConfigManager::SpaceLevelShowInter() {
    auto& field = F().space_level_show_inter;
    if (isLoadRemoteConfig && field) return *field;
    if (!isLoadRemoteConfig && Stored().HasKey(Key::KEY_space_level_show_inter))
        return *(field =
                     CRemoteSpaceLevelShowInter::Create(Stored().GetString(Key::KEY_space_level_show_inter)));
    if (!field) field = CRemoteSpaceLevelShowInter::NoConfig();
    return *field;
}
void CRemoteConfigManager::SetSpaceLevelShowInter(const CRemoteSpaceLevelShowInter& v) {
    F().space_level_show_inter = v;
    Stored().SetString(Key::KEY_space_level_show_inter, v.ToJson());
    Stored().Save();
}

CRemoteTimeDelayShowInter CRemoteConfigManager::TimeDelayShowBanner() {
    auto& field = F().time_delay_show_banner;
    if (isLoadRemoteConfig && field) return *field;
    // Unlike the two lists above, this one answers with the default rule of 60 when nothing is
    // stored, and leaves the field empty.
    if (!Stored().HasKey(Key::KEY_time_delay_show_banner)) return CRemoteTimeDelayShowInter::Default();
    return *(field = CRemoteTimeDelayShowInter::Create(Stored().GetString(Key::KEY_time_delay_show_banner)));
}
void CRemoteConfigManager::SetTimeDelayShowBanner(const CRemoteTimeDelayShowInter& v) {
    F().time_delay_show_banner = v;
    Stored().SetString(Key::KEY_time_delay_show_banner, v.ToJson());
    Stored().Save();
}

float CRemoteConfigManager::TimeFloatDelayShowInter() {
    return TimeDelayShowInter().CurrentTimeInterval_IfHaveConfiged();
}
float CRemoteConfigManager::TimeFloatDelayShowBanner() {
    return TimeDelayShowBanner().CurrentTimeInterval_IfHaveConfiged();
}

// Clears memory and drops the listeners but leaves the stored settings alone, so the getters read
// earlier saved values again.
void CRemoteConfigManager::ResetForRun() {
    F() = Fields{};
    isLoadRemoteConfig = false;
    remoteConfig.reset();
    OnLoadRemoteSuccess.Clear();
}

namespace {
// A fresh game has fetched no remote values.
const engine::FreshGame::Entry freshGame{&CRemoteConfigManager::ResetForRun};
}  // namespace
