// Remote tuning values: built-in defaults, the stored copy a load leaves for later starts, the
// rule lists by player level, and values the service cannot give as their key's type.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "online/config/CRemoteConfigManager.h"
#include "online/config/RemoteConfigsManager.h"
#include "platform/storage/Settings.h"
#include "tests/online/config/ConfigTestKit.h"

namespace {

using configtest::ConfigTest;
using configtest::NewRun;
using Key = CRemoteConfigKey;
using nlohmann::json;

class RemoteConfigTest : public ConfigTest {
protected:
    // The base SetUp comes first because it ends in NewRun, which resets the manager; the level
    // source and the load counter are attached to the manager after that.
    void SetUp() override {
        ConfigTest::SetUp();
        // Reads the member at each call, so a test that assigns level changes what the manager
        // sees at once.
        CRemoteConfigManager::currentLevelUI = [this] { return level; };
        CRemoteConfigManager::OnLoadRemoteSuccess.Add(engine::EventKey::Tag(this), [this] { ++loads; });
    }
    static void Load(json values) {
        CRemoteConfigManager::LoadRemoteConfig(
            std::make_shared<engine::RemoteConfigValues>(std::move(values)));
    }
    static engine::Settings& Stored() { return engine::Settings::Shared(); }

    int level = 1;
    int loads = 0;
};

TEST_F(RemoteConfigTest, FreshInstallReadsBuiltInDefaults) {
    EXPECT_EQ(CRemoteConfigManager::Level_Not_Back_To_Main(), 5);
    EXPECT_EQ(CRemoteConfigManager::ShowAppReviewAtLevel(), 8);
    EXPECT_EQ(CRemoteConfigManager::ShowButtonPause(), 5);
    EXPECT_EQ(CRemoteConfigManager::InterAdShowAtLevel(), 5);
    EXPECT_EQ(CRemoteConfigManager::BannerShowAtLevel(), 5);
    EXPECT_EQ(CRemoteConfigManager::UserConsumeTrendType(), 1);
    EXPECT_TRUE(CRemoteConfigManager::NoInternetPopupEnable());
    EXPECT_TRUE(CRemoteConfigManager::BannerEnable());
    EXPECT_FALSE(CRemoteConfigManager::JoinGameDailyForNormalMode());
    // Without any rules the rule's time is 2147483647, the largest 32-bit integer, at whatever
    // level. The float accessor does not pass that number on but answers 60.
    for (int shown : {1, 4, 5, 300}) {
        level = shown;
        EXPECT_EQ(CRemoteConfigManager::TimeFloatDelayShowBanner(), 60.0f) << "level " << shown;
        EXPECT_EQ(CRemoteConfigManager::TimeDelayShowInter().CurrentSet_IfHaveConfiged(shown).time,
                  2147483647);
    }
    EXPECT_FALSE(Stored().HasKey(Key::KEY_level_not_back_to_main)) << "a default is not stored";
}

TEST_F(RemoteConfigTest, LoadStoresEveryKeyAndMissingOnesAsTheirEmptyValue) {
    // The values cover the conversions: a plain integer, an integer given as text ("7" becomes 7),
    // a boolean stored as 0, and 4294967297, which is 2^32 + 1 and so keeps only 1 in its low 32
    // bits.
    Load({{"Count_Ads", 3},
          {"level_not_back_to_main", "7"},
          {"no_internet_popup_enable", false},
          {"inter_ad_show_at_level", 4294967297LL},
          {"time_delay_show_inter", R"({"_data":[{"time":30,"levelStart":1,"levelEnd":10}]})"}});
    EXPECT_TRUE(CRemoteConfigManager::isLoadRemoteConfig);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Stored().GetInt(Key::KEY_COUNT_ADS), 3);
    EXPECT_EQ(Stored().GetInt(Key::KEY_level_not_back_to_main), 7);
    EXPECT_EQ(Stored().GetInt(Key::KEY_inter_ad_show_at_level), 1) << "the low 32 bits";
    // The fallback of 9 tells a stored 0 apart from a key that was not written at all.
    EXPECT_EQ(Stored().GetInt(Key::KEY_no_internet_popup_enable, 9), 0);
    // What a missing key is stored as depends on its type: -1 for an integer, 0 for a boolean and
    // an empty rule list for rule text.
    EXPECT_EQ(Stored().GetInt(Key::KEY_banner_show_at_level), -1) << "missing remotely";
    EXPECT_EQ(Stored().GetInt(Key::KEY_banner_enable, 9), 0);
    EXPECT_EQ(Stored().GetString(Key::KEY_time_delay_show_banner, "?"), R"({"_data":[]})");
    EXPECT_FALSE(Stored().HasKey(Key::KEY_UserConsumeTrendType)) << "never fetched";
    // Before any load this key read its built-in 1. Once a load has succeeded the in-memory values
    // answer, and for a key that is not fetched that is 0.
    EXPECT_EQ(CRemoteConfigManager::UserConsumeTrendType(), 0) << "not loaded: the in-memory 0";

    // Resets the manager but not the stored settings, so from here on the answers come from the
    // copies that the load left behind.
    NewRun();
    EXPECT_FALSE(CRemoteConfigManager::isLoadRemoteConfig);
    // The stored -1 wins over the built-in 5, because a default applies only where no key is
    // stored.
    EXPECT_EQ(CRemoteConfigManager::BannerShowAtLevel(), -1);
    EXPECT_FALSE(CRemoteConfigManager::NoInternetPopupEnable());
    EXPECT_EQ(CRemoteConfigManager::Level_Not_Back_To_Main(), 7);
    level = 7;
    // Level 7 lies within the stored rule for levels 1 to 10, so its 30 is used and not the
    // general 60.
    EXPECT_EQ(CRemoteConfigManager::TimeFloatDelayShowInter(), 30.0f);
    EXPECT_EQ(CRemoteConfigManager::TimeDelayShowBanner().CurrentSet_IfHaveConfiged(7).time, 2147483647)
        << "an empty stored list is the no-config rule";
}

TEST_F(RemoteConfigTest, RuleListsTakeTheFirstCoveringRule) {
    // The ranges overlap from 5 to 10, which makes order matter: level 7 fits both rules and takes
    // the first (30), 15 fits only the second (45), and 25 fits neither.
    const auto time = CRemoteTimeDelayShowInter::Create(
        R"({"_data":[{"time":30,"levelStart":1,"levelEnd":10},{"time":45,"levelStart":5,"levelEnd":20}]})");
    EXPECT_EQ(time.CurrentSet_IfHaveConfiged(7).time, 30);
    EXPECT_EQ(time.CurrentSet_IfHaveConfiged(15).time, 45);
    EXPECT_EQ(time.CurrentSet_IfHaveConfiged(25).time, 60) << "the default rule";
    EXPECT_EQ(headless->log().Count("NOT CONFIG THIS YET"), 0);

    const auto space =
        CRemoteSpaceLevelShowInter::Create(R"({"_data":[{"space":3,"levelStart":1,"levelEnd":4}]})");
    // Level 9 lies outside the only rule, so the default of 2 is used and logged once; the time
    // list above falls back without such a line.
    EXPECT_EQ(space.CurrentSet_IfHaveConfiged(9).space, 2);
    EXPECT_EQ(headless->log().Count("NOT CONFIG THIS YET"), 1);

    EXPECT_TRUE(CRemoteTimeDelayShowInter::Create("{}")._data.empty());
    // An empty list is not the same as an uncovered level: it gives 2147483647, while a list that
    // has rules but none for the level gives 2.
    EXPECT_EQ(CRemoteSpaceLevelShowInter::Create("{}").CurrentSet_IfHaveConfiged(3).space, 2147483647);
    // A rule survives incomplete or extra members: the unknown note is skipped and the absent time
    // becomes 0.
    const auto sparse = CRemoteTimeDelayShowInter::Create(R"({"_data":[{"levelEnd":9,"note":"x"}]})");
    ASSERT_EQ(sparse._data.size(), 1u);
    EXPECT_EQ(sparse._data[0].time, 0) << "a missing member reads 0";
}

// Values the service cannot give as their key's type: the stored copy of that key stays as it
// was, the failure is logged once, and the keys after it still load.
TEST_F(RemoteConfigTest, AnUnreadableValueKeepsItsStoredCopyAndTheRestLoad) {
    const std::string huge(10 * 1024 * 1024, '7');
    struct Case {
        const char* name;
        const char* key;
        json value;
        // Asks through the manager's own accessor, in addition to the raw settings compared below,
        // so that the value the game reads is covered too.
        std::function<bool()> keptItsStoredValue;
    };
    const Case cases[] = {
        {"text for an integer", Key::KEY_inter_ad_show_at_level, "abc",
         [] { return CRemoteConfigManager::InterAdShowAtLevel() == 12; }},
        {"object for an integer", Key::KEY_inter_ad_show_at_level, json{{"a", 1}},
         [] { return CRemoteConfigManager::InterAdShowAtLevel() == 12; }},
        {"10 MB integer text", Key::KEY_inter_ad_show_at_level, huge,
         [] { return CRemoteConfigManager::InterAdShowAtLevel() == 12; }},
        {"text for a boolean", Key::KEY_banner_enable, "maybe",
         [] { return CRemoteConfigManager::BannerEnable(); }},
        {"10 MB rule text", Key::KEY_time_delay_show_inter, "[" + huge + "]",
         [] { return CRemoteConfigManager::TimeDelayShowInter().CurrentSet_IfHaveConfiged(3).time == 9; }},
    };
    // One wide rule, for levels 0 to 99, so the level 3 asked for by the last case is covered and
    // gives 9.
    const std::string rules = R"({"_data":[{"time":9,"levelStart":0,"levelEnd":99}]})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        // NewRun has just reset the manager, so the counter is attached again for this round.
        CRemoteConfigManager::OnLoadRemoteSuccess.Add(engine::EventKey::Tag(this), [this] { ++loads; });
        Stored().DeleteAll();
        // 12 is neither the built-in 5 nor the -1 of a missing key, so reading it later can only
        // mean that the stored copy was left alone.
        Stored().SetInt(Key::KEY_inter_ad_show_at_level, 12);
        Stored().SetInt(Key::KEY_banner_enable, 1);
        Stored().SetString(Key::KEY_time_delay_show_inter, rules);
        // Read both as an integer and as text, with fallbacks that stand out, so that the same
        // before-and-after comparison serves every case whichever type its key has.
        const int storedInt = Stored().GetInt(c.key, -7);
        const std::string storedText = Stored().GetString(c.key, "-");
        headless->log().Clear();
        loads = 0;

        // Two good values travel with the bad one. Both must be stored, which shows that a failure
        // ends only its own key and not the whole load.
        Load({{c.key, c.value}, {"Count_Ads", 4}, {"banner_show_at_level", 6}});

        EXPECT_EQ(Stored().GetInt(c.key, -7), storedInt);
        EXPECT_EQ(Stored().GetString(c.key, "-"), storedText);
        EXPECT_TRUE(c.keptItsStoredValue());
        EXPECT_EQ(Stored().GetInt(Key::KEY_COUNT_ADS), 4) << "a key before the bad one";
        EXPECT_EQ(Stored().GetInt(Key::KEY_banner_show_at_level), 6) << "a key after the bad one";
        EXPECT_EQ(headless->log().Count("Load Remote Config Success"), 1);
        int failures = 0;
        std::size_t longest = 0;
        for (const auto& text : headless->log().Texts()) {
            failures += text.find("cannot be read") != std::string::npos;
            // The longest line is measured because some of the bad values are 10 MB long; a log
            // line that quoted one would go far past the limit of 1000.
            longest = std::max(longest, text.size());
        }
        EXPECT_EQ(failures, 1);
        EXPECT_LT(longest, 1000u) << "the value itself is not logged";
        EXPECT_EQ(loads, 1) << "the other values did load";
    }
}

TEST_F(RemoteConfigTest, RuleTextThatIsNotJsonStoresTheDefaultList) {
    // Here the value does arrive as text and only its content is wrong: no JSON, an object in
    // place of the list, or a word in place of a number. Unlike a value that cannot be read, this
    // replaces the stored copy with the default list.
    for (const char* text : {"not json", R"({"_data":{"time":1}})", R"({"_data":[{"space":"soon"}]})"}) {
        SCOPED_TRACE(text);
        NewRun();
        headless->log().Clear();
        Load({{"space_level_show_inter", text}});
        EXPECT_EQ(headless->log().Count("JSON WRONG FORMAT"), 1);
        EXPECT_EQ(Stored().GetString(Key::KEY_space_level_show_inter),
                  CRemoteSpaceLevelShowInter::Default().ToJson());
        EXPECT_EQ(CRemoteConfigManager::SpaceLevelShowInter().CurrentSet_IfHaveConfiged(40).space, 2);
    }
}

TEST_F(RemoteConfigTest, LoadWithoutValuesStillRaisesTheEvent) {
    // Listeners must hear that the attempt is over even when it brought nothing. The loaded flag
    // stays false, so the built-in defaults go on answering.
    CRemoteConfigManager::LoadRemoteConfig(nullptr);
    EXPECT_FALSE(CRemoteConfigManager::isLoadRemoteConfig);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(CRemoteConfigManager::Level_Not_Back_To_Main(), 5);
}

TEST_F(RemoteConfigTest, UserTypeIsZeroUntilStoredAndThenReadBackFromItsOwnKey) {
    EXPECT_EQ(RemoteConfigsManager::UserType(), 0);
    EXPECT_FALSE(Stored().HasKey("Key_User_Type")) << "reading stores nothing";
    RemoteConfigsManager::UserType(3);
    EXPECT_EQ(Stored().GetInt("Key_User_Type", -1), 3);
    NewRun();
    EXPECT_EQ(RemoteConfigsManager::UserType(), 3) << "a later run reads the stored copy";
    // Changes the stored copy behind the manager's back, so that stored (4) and in-memory (3)
    // values differ and the read shows which of them is used.
    Stored().SetInt("Key_User_Type", 4);
    RemoteConfigsManager::isLoadRemoteConfig = true;
    EXPECT_EQ(RemoteConfigsManager::UserType(), 3) << "once loaded, the in-memory value answers";
}

}  // namespace
