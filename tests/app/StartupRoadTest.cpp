// The game's real start-up (no --level): in process, frame by frame, on the test kit's headless
// application; and through the real executable with the scripts of tests/scripts (first start,
// second start, a returning player past the direct-entry rule).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameStartup.h"
#include "data/GameStartup.h"
#include "data/MessagePackStartup.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LoadingScenes.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioMixer.h"
#include "platform/core/Assets.h"
#include "platform/services/DeviceLocale.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "shell/ConsentAdsDialogs.h"
#include "shell/GameDefine.h"
#include "shell/GameManager.h"
#include "shell/LoadingManager.h"
#include "shell/TempSceneManager.h"
#include "tests/app/KelvoraRun.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace {

// One run of the executable on `data` with a script of tests/scripts; the log goes to `log`.
int RunKelvora(const testkit::TempDir& data, const std::string& script, const std::string& log) {
    // The clock is fixed, so two runs on the same data folder happen on the same day and differ
    // only in what the first one saved.
    return apptest::KelvoraRun{.dataDir = data.Str(),
                               .log = (data / log).string(),
                               .script = apptest::Script(script),
                               .options = "--clock 2026-03-02T10:00:00Z"}
        .Run();
}

// Holds an in-process start on a headless application. The constructor prepares the global
// services, a test then calls Start() and advances frames by hand, and the destructor takes the
// listener off again.
class Startup : public ::testing::Test {
protected:
    Startup() {
        // These settings are process-wide and must be in place before Start(). The kit is a
        // member, so it is already built here and its data folder can be used.
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        engine::DataFolder::SetPath(kit.dataDir().Path());
        engine::DeviceLocale::SetOverride("en_US");
        engine::AudioMixer::Install(std::make_unique<engine::NullAudioMixer>());
        // The address of the counter serves as the listener's key, and the destructor removes it
        // by the same key. Left registered, the callback would write to a destroyed fixture when a
        // later test finishes loading.
        LoadingScenes::onLoadingFinish.Add(engine::EventKey::Tag(&finished), [this] { ++finished; });
    }
    ~Startup() override { LoadingScenes::onLoadingFinish.Remove(engine::EventKey::Tag(&finished)); }

    // Hooks and serializers are registered before StartGame, which comes last; no frame runs until
    // the test asks for one.
    void Start() {
        RegisterGameStartupHooks();
        MessagePackStartup::Initialize();
        AppOptions options;
        options.headless = true;
        StartGame(options);
    }

    // Gives "none" both when no dialog is open and when the manager does not exist yet, so it can
    // be asked from the first frame on.
    static std::string TopDialog() {
        GameManager* dialogs = GameManager::Instance();
        BaseDialog* top = dialogs ? dialogs->GetActiveDialog() : nullptr;
        return top ? top->GetTypeName() : "none";
    }
    // An empty string means that no screen has been entered, or that the screen manager is not
    // there yet.
    static std::string Screen() {
        TempSceneManager* screens = TempSceneManager::Instance();
        return screens ? screens->CurrentSceneName() : "";
    }

    testkit::HeadlessApp kit;
    int finished = 0;
};

TEST_F(Startup, AFreshInstallIsAskedOnTheFourthFrameAndEntersLevelOneOnceTheAnswerIsStored) {
    Start();
    // One step per frame end: the question opens at the end of the third frame and is first on
    // screen in the fourth.
    kit.Frames(2);
    // Two frames must leave the screen without a dialog and the third must open it, so a step
    // added to or removed from the start-up before the question breaks this pair of checks.
    EXPECT_EQ(TopDialog(), "none");
    kit.Frames(1);
    EXPECT_EQ(TopDialog(), "ConsentAdsDialogs");
    kit.Frames(3);
    TempSceneManager* screens = TempSceneManager::Instance();
    ASSERT_TRUE(screens);
    EXPECT_TRUE(screens->GetScene(TempSceneManager::kGameScene)) << "the first level's screen is pre-built";
    // Only the game screen is built ahead for a fresh install; the home screen must not exist at
    // this point.
    EXPECT_FALSE(screens->GetScene(TempSceneManager::kHomeScene));

    // However long the player waits, nothing goes on behind the question.
    kit.Seconds(20);
    // Waiting must neither finish the loading, nor enter a screen, nor lift the cover: the stored
    // answer is the only way on.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Screen(), "");
    EXPECT_TRUE(LoadingManager::Instance()->imgLoadingScene->gameObject()->activeSelf());

    ConsentAdsDialogs* consent = nullptr;
    ASSERT_TRUE(GameManager::Instance()->TryGetActiveDialog(consent));
    consent->ClickAllow();
    // The fallback of -1 tells a missing answer from a refusal, which is stored as 0; allowing
    // stores 1.
    EXPECT_EQ(engine::Settings::Shared().GetInt(GameDefine::_KEY_ADS_CONSENT, -1), 1);
    // The screen change takes several frames after the click, so the test polls, with 120 frames
    // as the limit rather than an expected duration.
    ASSERT_TRUE(kit.FramesUntil([] { return Screen() == TempSceneManager::kGameScene; }, 120));
    EXPECT_EQ(finished, 1);
    JoinPuzzleGame* joined = JoinGameManager::Instance()->GetJoinGameData<JoinPuzzleGame>();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->level, 1);
    EXPECT_TRUE(kit.FramesUntil(
        [] { return !LoadingManager::Instance()->imgLoadingScene->gameObject()->activeSelf(); }, 600))
        << "the cover lifts once the board is laid out";
    // Two more seconds give a second loading-finished event the chance to show up in the counter.
    kit.Seconds(2);
    EXPECT_EQ(finished, 1) << "raised once per start";
}

// Declining stores 0 instead of 1 but must open the same road into the game screen; the start
// waits for an answer, not for consent.
TEST_F(Startup, TheLaterAnswerAlsoLetsTheStartGoOn) {
    Start();
    kit.Frames(3);
    ConsentAdsDialogs* consent = nullptr;
    ASSERT_TRUE(GameManager::Instance()->TryGetActiveDialog(consent));
    consent->ClickLater();
    EXPECT_EQ(engine::Settings::Shared().GetInt(GameDefine::_KEY_ADS_CONSENT, -1), 0);
    EXPECT_TRUE(kit.FramesUntil([] { return Screen() == TempSceneManager::kGameScene; }, 120));
}

// Both runs share one data folder, so the second finds the answer the first one stored. Each has
// its own log, so a failure prints the right run.
TEST(StartupRun, TheFirstStartAsksTheSecondDoesNot) {
    testkit::TempDir data;
    ASSERT_EQ(RunKelvora(data, "first-start.txt", "first.txt"), 0) << data.ReadFile("first.txt");
    ASSERT_EQ(RunKelvora(data, "second-start.txt", "second.txt"), 0) << data.ReadFile("second.txt");
}

// The first run ends with the question unanswered, and the second, on the same folder, has to ask
// again.
TEST(StartupRun, AQuestionLeftOpenIsAskedAgainAndNoAdLoadsBeforeTheAnswer) {
    testkit::TempDir data;
    ASSERT_EQ(RunKelvora(data, "consent-unanswered.txt", "first.txt"), 0) << data.ReadFile("first.txt");
    ASSERT_EQ(RunKelvora(data, "consent-asked-again.txt", "second.txt"), 0) << data.ReadFile("second.txt");
}

TEST(StartupRun, TheStartUpPicturesAreTakenThroughTheExecutable) {
    testkit::TempDir data;
    const std::filesystem::path shots = std::filesystem::path(KELVORA_BINARY_DIR) / "startup-screens";
    // The working folder lies in the build tree, where the four pictures remain after the
    // temporary save is gone.
    const apptest::KelvoraRun run{.in = shots,
                                  .dataDir = data.Str(),
                                  .log = (data / "log.txt").string(),
                                  .script = apptest::Script("startup-screens.txt"),
                                  .options = "--clock 2026-03-02T10:00:00Z"};
    ASSERT_EQ(run.Run(), 0) << data.ReadFile("log.txt");
    for (const char* shot : {"consent-dialog.png", "message-box.png", "toast.png", "loading-cover.png"})
        EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

TEST(StartupRun, AReturningPlayerPastTheDirectEntryRuleSeesTheHomeScreen) {
    testkit::TempDir data;
    // A fatal assertion inside the helper only returns from the helper; this wrapper ends the test
    // too, so the game never starts on a half-written save.
    ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(data.Path(), 12));
    ASSERT_EQ(RunKelvora(data, "returning-home.txt", "log.txt"), 0) << data.ReadFile("log.txt");
}

// The counterpart of the test above: the same level 12, but with a stored threshold of 20. As 12
// lies below 20, the player goes straight into the level instead of the home screen.
TEST(StartupRun, AStoredDirectEntryValueAboveTheLevelEntersItDirectly) {
    testkit::TempDir data;
    // Written on the run's own day, so that no ended season's pop-up opens over the level.
    ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(
        data.Path(), 12, -1, engine::DateTime(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Utc)));
    {
        // The inner block destroys this Settings object before the executable opens the same file,
        // so two owners never hold it at once.
        engine::Settings stored(data.Path() / engine::Settings::kFileName);
        stored.SetInt("level_not_back_to_main", 20);
    }
    ASSERT_EQ(RunKelvora(data, "second-start.txt", "log.txt"), 0) << data.ReadFile("log.txt");
    // The log line shows that level data was really requested, beyond the script's own checks.
    EXPECT_NE(data.ReadFile("log.txt").find("Get level JSON"), std::string::npos);
}

}  // namespace
