// Designer data that is not valid JSON: every economy config is reported by its name, and the
// game opens a fresh profile on the features' defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/CardsConfigs.h"
#include "data/EventConfigs.h"
#include "data/FeatureConfigs.h"
#include "data/GameDatas.h"
#include "data/IAPConfigs.h"
#include "data/LevelConfigs.h"
#include "data/MissionConfigs.h"
#include "data/RewardStepDatas.h"
#include "data/RoomConfigs.h"
#include "data/StoreConfigs.h"
#include "data/UserBoosters.h"
#include "data/UserGameDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserMissionDatas.h"
#include "data/UserRoomDatas.h"
#include "platform/core/Assets.h"
#include "tests/data/SaveRun.h"

namespace {

// Puts unusable designer files in front of the real readers. One fixture copies the shipped
// resources, cuts the files listed here off in mid-record, starts the game on them and then looks
// for each path in the error log. The other skips the start: it writes one well-formed file of the
// wrong shape at a time, reads it directly and compares the message. Paths are kept without their
// extension, so one string serves both to write a file and to find it in the log.
const char* const kBroken[] = {
    "Configs/StoreConfigs", "Configs/RoomConfigs",       "Configs/CardsConfigs",       "Configs/LevelConfigs",
    "Configs/IAPConfigs",   "Configs/PointChestConfigs", "Games/WinGameStreakConfigs",
};

class BrokenConfigs : public savetest::SaveFolderTest {
protected:
    // The whole tree is copied first so that the listed files are the only broken ones and the
    // start finds the others as shipped. The root is switched once the damage is done, and all of
    // this comes before the test body starts the game.
    BrokenConfigs() {
        const std::filesystem::path shipped = std::filesystem::path(KELVORA_SOURCE_DIR) / "resources";
        std::filesystem::copy(shipped, resources.Path(), std::filesystem::copy_options::recursive);
        // The text ends inside an object, so it fails as JSON whatever shape a config expects, and
        // one text serves for all the files.
        for (const char* path : kBroken)
            resources.WriteFile(std::string(path) + ".json", "{\"rooms\": [ {\"roomId\": 0,");
        engine::Assets::SetRoot(resources.Path());
    }

    // A folder of its own, apart from the base's save folder, so the shipped resources are never
    // written to.
    testkit::TempDir resources;
};

TEST_F(BrokenConfigs, EachIsNamedInAnErrorAndTheProfileOpensOnDefaults) {
    savetest::SaveRun run;
    run.UntilFirstWrite();
    ASSERT_TRUE(SaveManager::isLoadDataDone) << "a broken config never stops the start";

    EXPECT_EQ(StoreConfigs::Instance(), nullptr);
    EXPECT_EQ(RoomConfigs::Instance(), nullptr);
    EXPECT_EQ(LevelConfigs::Instance(), nullptr);
    // Either none or an empty catalogue, as each feature keeps it.
    auto cards = CardsConfigs::Instance();
    // The null test must come first, since the right side dereferences the pointer.
    EXPECT_TRUE(!cards || cards->cards.empty());
    auto products = IAPConfigs::Instance();
    EXPECT_TRUE(!products || products->configs.empty());
    for (const char* ladder : {"Configs/PointChestConfigs", UserWinStreakData::CONFIG_PATH}) {
        auto steps = RewardStepConfigs::GetInstance(ladder);
        EXPECT_TRUE(!steps || steps->configs.empty()) << ladder;
    }
    // This follows the calls above that ask for the configs, so a config that is read only on
    // demand has had its chance to report.
    for (const char* path : kBroken) {
        bool named = false;
        // The path is searched for within each line, because the message holds more than the path.
        for (const std::string& line : run.kit.log().Texts(engine::LogLevel::Error))
            named = named || line.find(path) != std::string::npos;
        EXPECT_TRUE(named) << path << " is not named in an error";
    }

    // The features on their defaults.
    UserBoosters* wallet = UserBoosters::Instance();
    EXPECT_EQ(wallet->GetBoosterCommodity(BoosterType::Coin).value, 1000);
    EXPECT_EQ(wallet->GetBoosterCommodity(BoosterType::Gem).value, 10);
    EXPECT_EQ(UserLiveDatas::Instance()->currentLive, UserLiveDatas::MAX_LIVE);
    // The pointer is used without a null check: a level with no config still gets a config object,
    // with a goal of 1.
    EXPECT_EQ(UserLevelDatas::GetLevelConfigByLevel(0)->goalValue, 1) << "a level without a config";
    EXPECT_FALSE(UserRoomDatas::Instance()->IsRoomUnlocked(0)) << "no catalogue, no room 0";
}

}  // namespace

namespace {

// A designer file of the right syntax but the wrong shape: each reader names the file and what it
// expected, and gives none, so the feature keeps its defaults instead of an empty list.
class WrongShapeConfigs : public ::testing::Test {
protected:
    WrongShapeConfigs() { engine::Assets::SetRoot(resources.Path()); }

    // Writes the file, replacing what an earlier call left at that path, then reads it as T. The
    // log capture is new for each call, so a message from a former call can't satisfy this one.
    // The message is the part after the file name.
    template <class T>
    void Expect(const std::string& path, const std::string& text, const std::string& message) {
        resources.WriteFile(path + ".json", text);
        engine::LogCapture log;
        EXPECT_FALSE(engine::Assets::Read<T>(path)) << text;
        EXPECT_TRUE(log.Contains("Cannot read the configuration asset '" + path + ".json': " + message))
            << text;
    }

    testkit::TempDir resources;
};

TEST_F(WrongShapeConfigs, TheFileIsNamedWithWhatWasExpected) {
    // Keys in these texts must be spelled just as the readers look them up; under another spelling
    // the wrong kind of value would never be reached.
    Expect<AchievementConfigs>(AchievementConfigs::PATH, R"({"achievemets": 7})",
                               "achievemets: expected a list, found a number");
    Expect<BattlePassConfigs>(BattlePassConfigs::PATH, R"({"batllePass": {}})",
                              "batllePass: expected a list, found an object");
    Expect<BattlePassConfigs>(BattlePassConfigs::PATH, R"({"_price": "free"})",
                              "_price: expected an object, found a text");
    Expect<MissionConfigs>(UserDailyMissionDatas::CONFIG_PATH, R"({"missions": "all"})",
                           "missions: expected a list, found a text");
    Expect<EventConfigs>(EventConfigs::PATH, R"({"eventConfigs": 7})",
                         "eventConfigs: expected a list, found a number");
    Expect<PiggyBankConfig>(PiggyBankConfig::PATH, R"({"levelEarnes": true})",
                            "levelEarnes: expected a list, found true or false");
    Expect<VIPConfigs>(VIPConfigs::PATH, R"({"configs": 7})", "configs: expected a list, found a number");
    // The faulty value sits inside a panel, and the message names the inner key alone, without the
    // list around it.
    Expect<WheelConfigs>(WheelConfigs::PATH, R"({"wheelTypePanels": [{"sections": 3}]})",
                         "sections: expected a list, found a number");
    // An entry that is not a record, and a record in place of the whole file.
    Expect<StoreConfigs>(StoreConfigs::PATH, R"({"coins": [5]})",
                         "coins[0]: expected an object, found a number");
    // The index in the message is that of the entry in the outer list; what the entry itself holds
    // doesn't matter once it is found to be a list.
    Expect<StoreConfigs>(StoreConfigs::PATH, R"({"coins": [[[]]]})",
                         "coins[0]: expected an object, found a list");
    // This reader describes the record it wanted and gives no index, unlike the store's coins[0].
    Expect<AchievementConfigs>(AchievementConfigs::PATH, R"({"achievemets": [7]})",
                               "expected an object holding 'type', found a number");
}

}  // namespace
