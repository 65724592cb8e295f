// The save manager over real files: the start, one step per frame; the writes it makes (end of
// the frame of a request, every 60 s of game time, on focus loss, on direct request); and what
// a broken file or a broken part does to the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/GameDatas.h"
#include "data/GameStartup.h"
#include "data/MessagePackStartup.h"
#include "data/SaveManager.h"
#include "platform/core/StartupHooks.h"
#include "tests/data/SampleProfile.h"
#include "tests/data/SaveRun.h"
#include "tests/data/SaveTestUtil.h"

namespace {

using engine::LogLevel;
using savetest::kSavePath;
using savetest::SaveRun;

// The fixture supplies only the folder. Each test creates its own SaveRun, so it can put a file in
// place before the start or run the game twice over the same folder.
class SaveManagerTest : public savetest::SaveFolderTest {};

TEST(GameStartup, TheSaveOptionsAreInstalledBeforeTheFirstScene) {
    GameStartup::RegisterStartupHooks();
    engine::StartupHooks::RunBeforeFirstScene();
    EXPECT_TRUE(MessagePackStartup::serializerRegistered);
}

TEST_F(SaveManagerTest, StartsOneStepPerFrameAndWritesTheOpeningsRequestInTheFirstLoopFrame) {
    SaveRun run;
    SaveManager* manager = run.manager;
    // Only the addresses matter: each one identifies a listener. Being static, they stay distinct
    // and valid after the test body ends.
    static int listener, late;
    int loaded = 0;
    SaveManager::RegisterCallbackOnDataLoaded(engine::EventKey::Tag(&listener), [&] { ++loaded; });
    // Same key as the registration above. Both callbacks count, so a total of 1 shows that one key
    // gets one call.
    SaveManager::RegisterCallbackOnDataLoaded(engine::EventKey::Tag(&listener), [&] {
        ++loaded;
        EXPECT_TRUE(SaveManager::isLoadDataDone);
        EXPECT_EQ(GameDatas::Instance()->userBehaviorData->_sessionSinceInstall, 1)
            << "opened before the event";
    });
    EXPECT_EQ(manager->timeToSave, 1.0f);
    EXPECT_EQ(GameDatas::Instance(), nullptr);

    run.kit.Frames(1);  // start (step 0), then the load step at the frame's end
    ASSERT_NE(GameDatas::Instance(), nullptr) << "no file: a fresh profile";
    EXPECT_EQ(UserBehaviorDatas::Instance()->_sessionSinceInstall, 0) << "not opened yet";
    // The fresh wallet's gems and wheel ticket ask for a write; nothing is written before the loop.
    EXPECT_EQ(manager->timeToSave, -0.001f);
    EXPECT_FALSE(SaveManager::isLoadDataDone);

    run.kit.Frames(1);  // the opening, which ends with a save request
    EXPECT_EQ(UserBehaviorDatas::Instance()->_sessionSinceInstall, 1);
    // A pending request shows as a countdown just below zero. It stays pending here because the
    // autosave loop that would write it is not running yet.
    EXPECT_EQ(manager->timeToSave, -0.001f);
    EXPECT_FALSE(SaveManager::isLoadDataDone);
    run.kit.app().SetFocus(false);  // before the loop runs, losing focus writes nothing
    run.kit.app().SetFocus(true);

    run.kit.Frames(1);  // the data counts as loaded
    EXPECT_TRUE(SaveManager::isLoadDataDone);
    EXPECT_EQ(loaded, 1) << "registered twice, called once";
    SaveManager::RegisterCallbackOnDataLoaded(engine::EventKey::Tag(&late), [&] { ++loaded; });
    EXPECT_EQ(manager->saveState, SaveManager::SaveState::None);

    run.kit.Frames(1);  // the autosave loop starts
    EXPECT_EQ(manager->saveState, SaveManager::SaveState::Saving);
    // This also covers the focus loss above: a write at that point would have left a file.
    EXPECT_FALSE(SaveExists());

    run.kit.Frames(1);  // its first frame writes the opening's request
    ASSERT_TRUE(SaveExists());
    EXPECT_EQ(manager->timeToSave, SaveManager::INTERVAL_SAVE_GAME);
    EXPECT_EQ(ReadSave()->userBehaviorData->_sessionSinceInstall, 1);
    run.kit.Frames(30);
    EXPECT_EQ(loaded, 1) << "raised once; a late listener is not called";
    EXPECT_TRUE(run.kit.log().Texts(LogLevel::Exception).empty());
    EXPECT_TRUE(run.kit.log().Texts(LogLevel::Error).empty());
}

TEST_F(SaveManagerTest, ChangesSurviveTheNextStart) {
    {
        // The inner scope ends the first run before the second starts, so what the second one sees
        // must come from the file. The folder belongs to the fixture and outlives both.
        SaveRun first;
        first.UntilFirstWrite();
        UserBehaviorDatas::Instance()->_totalAdsWatch = 7;
        UserBoosters::Instance()->boosters->push_back(
            std::make_unique<BoosterCommodity>(BoosterType::Gem, 42.5));
        UserRoomDatas::Instance()->rooms.emplace();  // the rooms part is made by its first use
        // Only the boosters part asks for a write, yet the ad counter and the rooms are expected
        // back too: a write covers the whole GameDatas, not just the part that asked.
        UserBoosters::Instance()->Save();
        first.kit.Frames(1);
    }
    SaveRun second;
    second.UntilFirstWrite();
    // The first run opened a fresh profile and saved 1; the second loads that 1 and its own
    // opening makes it 2.
    EXPECT_EQ(UserBehaviorDatas::Instance()->_sessionSinceInstall, 2);
    EXPECT_EQ(UserBehaviorDatas::Instance()->_totalAdsWatch, 7);
    ASSERT_EQ(UserBoosters::Instance()->boosters->size(), 4u) << "the fresh profile's three, then the added one";
    EXPECT_EQ(UserBoosters::Instance()->boosters->back()->value, 42.5);
    EXPECT_NE(GameDatas::Instance()->roomDatas, nullptr);
    EXPECT_TRUE(second.kit.log().Texts(LogLevel::Exception).empty());
}

TEST_F(SaveManagerTest, RequestsAreWrittenAtTheEndOfTheirFrameEvenWithTimeStopped) {
    SaveRun run;
    run.UntilFirstWrite();
    auto& app = run.kit.app();
    // With the old file gone, finding one later proves a new write.
    RemoveSave();

    // The next frame to be run. The hooks stay installed for the rest of the test, so each
    // compares the frame number and does nothing in the later frames.
    const int64_t requestFrame = app.frameCount() + 1;
    // Each flag starts at the opposite of what is expected, so a hook that never runs fails the
    // test instead of passing it.
    bool writtenByUpdate = true, writtenByEndOfFrame = false;
    app.AddHook(engine::Phase::Update, [&] {
        if (app.frameCount() != requestFrame) return;
        UserBoosters::Instance()->Save();
        UserLevelDatas::Instance()->Save();
        UserBehaviorDatas::Instance()->Save();
    });
    // Runs after the Update hook of the same frame, so it would catch a Save() that writes at once
    // instead of leaving the work to the end of the frame.
    app.AddHook(engine::Phase::LateUpdate, [&] {
        if (app.frameCount() == requestFrame) writtenByUpdate = SaveExists();
    });
    app.AddHook(engine::Phase::EndOfFrame, [&] {
        if (app.frameCount() == requestFrame) writtenByEndOfFrame = SaveExists();
    });
    run.kit.Frames(1);
    EXPECT_FALSE(writtenByUpdate);
    EXPECT_TRUE(writtenByEndOfFrame);
    EXPECT_EQ(run.manager->timeToSave, SaveManager::INTERVAL_SAVE_GAME);

    app.SetTimeScale(0);
    RemoveSave();
    // 5000 frames at 60 per second are about 83 s, well past the 60 s interval, so a countdown
    // that ignored the time scale would have written by now.
    run.kit.Frames(5000);
    EXPECT_FALSE(SaveExists()) << "the countdown stands still";
    UserBoosters::Instance()->Save();
    run.kit.Frames(1);
    EXPECT_TRUE(SaveExists());
}

TEST_F(SaveManagerTest, WritesEverySixtySecondsOfGameTimeAndOnFocusLoss) {
    SaveRun run;
    run.UntilFirstWrite();
    for (int round = 0; round < 2; ++round) {
        RemoveSave();
        // 60 frames make one second: 3590 frames are 59.8 s, just short of the interval, and the
        // 20 below bring the total to 60.2 s.
        run.kit.Frames(60 * 60 - 10);
        EXPECT_FALSE(SaveExists()) << round;
        run.kit.Frames(20);
        EXPECT_TRUE(SaveExists()) << round;
    }
    RemoveSave();
    run.kit.app().SetTimeScale(2);  // scaled time: 30 s of frames
    // 1810 frames last about 30.2 s, which at double speed is about 60.3 s of game time.
    run.kit.Frames(30 * 60 + 10);
    EXPECT_TRUE(SaveExists());

    RemoveSave();
    run.kit.app().SetFocus(false);
    // No frame is stepped between the focus change and this check, so the write cannot have waited
    // for the end of a frame.
    EXPECT_TRUE(SaveExists()) << "at once, inside the focus change";
    RemoveSave();
    run.kit.app().SetFocus(true);
    run.kit.app().SetPause(true);
    run.kit.app().SetPause(false);
    // Regaining focus, pausing and resuming are not reasons to write.
    EXPECT_FALSE(SaveExists());
}

TEST_F(SaveManagerTest, BlankPathAndMissingDataAreLoggedAndNothingIsWritten) {
    {
        SaveRun early;
        // No frame has run, so no profile has been loaded and the direct request has nothing to
        // encode.
        EXPECT_FALSE(early.manager->SaveDataInstantly());
        EXPECT_TRUE(early.kit.log().Contains("! SaveManager_SaveDataInstantly : _gameDatas NULL!"));
    }
    // A path made only of white space counts as not set.
    SaveRun run(" \t ");
    run.kit.Frames(6);
    auto& log = run.kit.log();
    EXPECT_TRUE(log.Contains("! SaveManager_StartLoadDatas : need to set -pathSaveGameDatas"));
    EXPECT_TRUE(log.Contains("! SaveManager_StartSavingGame : need to set -pathSaveGameDatas"));
    EXPECT_TRUE(SaveManager::isLoadDataDone) << "the game runs on a fresh profile";
    EXPECT_NE(GameDatas::Instance(), nullptr);
    // Without a path the autosave loop is never entered, although the data still counts as loaded.
    EXPECT_EQ(run.manager->saveState, SaveManager::SaveState::None);
    EXPECT_FALSE(run.manager->SaveDataInstantly());
    EXPECT_TRUE(log.Contains("! SaveManager_SaveDataInstantly : need to set -pathSaveGameDatas"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// A file this build cannot read is moved aside (replacing an older one) before the fresh profile
// is written over its name, so a decoding fault never destroys the player's progress.
TEST_F(SaveManagerTest, UnreadableFileIsKeptAsideAndAFreshProfileTakesItsName) {
    const auto real = *engine::save::Encode(*sample::Profile(2));
    struct Case {
        const char* name;
        std::string bytes;
    };
    // An empty file counts as unreadable, not as missing. The last case is well-formed but holds
    // the wrong type, so it fails when its content is matched to GameDatas.
    const Case cases[] = {
        {"empty", ""},
        {"cut short", std::string(real.begin(), real.begin() + static_cast<long>(real.size() / 2))},
        {"one byte short", std::string(real.begin(), real.end() - 1)},
        {"not MessagePack", "\xc1"},
        {"wrong element type", "\x91\xa3yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.WriteFile(kSavePath, c.bytes);
        // The older copy has different content, so the comparison below can tell a replaced file
        // from one left alone.
        dir.WriteFile(std::string(kSavePath) + ".bad", "an older unreadable file");
        SaveRun run;
        int loaded = 0;
        static int listener;
        SaveManager::RegisterCallbackOnDataLoaded(engine::EventKey::Tag(&listener), [&] { ++loaded; });
        run.UntilFirstWrite();

        const auto exceptions = run.kit.log().Texts(LogLevel::Exception);
        ASSERT_EQ(exceptions.size(), 1u);
        // rfind with position 0 is a prefix test; the rest of the message is the decoder's own
        // text and may differ between cases.
        EXPECT_EQ(exceptions[0].rfind("cannot decode save/player.dat: ", 0), 0u) << exceptions[0];
        EXPECT_TRUE(
            run.kit.log().Contains("SaveManager: the unreadable save file is kept as save/player.dat.bad"));
        EXPECT_EQ(dir.ReadFile(std::string(kSavePath) + ".bad"), c.bytes);
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(ReadSave()->userBehaviorData->_sessionSinceInstall, 1) << "a fresh profile";
    }
}

TEST_F(SaveManagerTest, NilFileIsAFreshProfileWithoutComplaint) {
    // A nil root decodes without an error but yields no profile, so nothing is moved aside, unlike
    // with the empty file above.
    dir.WriteFile(kSavePath, "\xc0");
    SaveRun run;
    run.UntilFirstWrite();
    EXPECT_TRUE(run.kit.log().Texts(LogLevel::Exception).empty());
    EXPECT_TRUE(run.kit.log().Texts(LogLevel::Warning).empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "save/player.dat.bad"));
    EXPECT_EQ(ReadSave()->userBehaviorData->_sessionSinceInstall, 1);
}

TEST_F(SaveManagerTest, FailedWritesAreLoggedAndTriedAgain) {
    // The inner folder keeps the outer one from being empty, so a plain remove cannot clear it out
    // of the way.
    std::filesystem::create_directories(SaveFile() / "in-the-way");  // a folder holds the file's name
    SaveRun run;
    run.UntilFirstWrite();
    EXPECT_TRUE(SaveManager::isLoadDataDone);
    const auto failures = run.kit.log().Texts(LogLevel::Exception).size();
    EXPECT_GE(failures, 2u) << "the load and the first write";
    // With the countdown full again, a failing write is not repeated every frame; the next try
    // waits for a request, a focus loss or the interval.
    EXPECT_EQ(run.manager->timeToSave, SaveManager::INTERVAL_SAVE_GAME) << "the countdown restarts anyway";
    UserBoosters::Instance()->Save();
    run.kit.Frames(1);
    // One request makes one attempt, and so exactly one more logged exception.
    EXPECT_EQ(run.kit.log().Texts(LogLevel::Exception).size(), failures + 1);
    EXPECT_FALSE(run.manager->SaveDataInstantly());

    std::filesystem::remove_all(SaveFile());
    // The profile in memory is unharmed by the failed writes, so the first write after the
    // obstacle is gone saves it whole.
    EXPECT_TRUE(run.manager->SaveDataInstantly());
    EXPECT_EQ(ReadSave()->userBehaviorData->_sessionSinceInstall, 1);
}

// A part whose opening always throws, put in place of the loaded one to make a single step of the
// start fail.
class BrokenBehaviourCounters : public UserBehaviorDatas {
public:
    void OpenGame() override { throw std::runtime_error("behaviour counters broke"); }
};

TEST_F(SaveManagerTest, PartThatFailsToOpenIsReplacedAndTheStartGoesOn) {
    SaveRun run;
    // Exactly one frame: the profile exists after it, and the opening comes in the next, so the
    // parts can be swapped in between.
    run.kit.Frames(1);  // the load step
    GameDatas::Instance()->userBehaviorData = std::make_unique<BrokenBehaviourCounters>();
    GameDatas::Instance()->userDailyModeData = nullptr;  // opened after it, made by its accessor
    run.UntilFirstWrite();

    EXPECT_TRUE(SaveManager::isLoadDataDone);
    EXPECT_TRUE(run.kit.log().Contains("behaviour counters broke"));
    EXPECT_TRUE(run.kit.log().Contains(
        "GameDatas: OpenGame of the part at key 22 failed; it is replaced by a fresh part"));
    auto* counters = UserBehaviorDatas::Instance();
    // The cast gives null only if the object itself was exchanged, not merely reset.
    EXPECT_EQ(dynamic_cast<BrokenBehaviourCounters*>(counters), nullptr);
    EXPECT_EQ(counters->_sessionSinceInstall, 1) << "the fresh part was opened";
    EXPECT_NE(GameDatas::Instance()->userDailyModeData, nullptr) << "the parts after it were opened";
    // The replacement belongs to the saved profile too: the first write stores its counter.
    EXPECT_EQ(ReadSave()->userBehaviorData->_sessionSinceInstall, 1);
}

}  // namespace
