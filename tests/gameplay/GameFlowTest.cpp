// The core game flow on the shipped gameplay world: the frames and seconds of a level's start
// and end, the end latch, levels that cannot be played, and the environment around the board.
#include <gtest/gtest.h>

#include "gameplay/PassengerManager.h"
#include "gameplay/PassengerSlot.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BoardTestKit.h"
#include "data/GameStartup.h"
#include "data/SaveManager.h"
#include "data/UserLevelDatas.h"
#include "gameplay/EnviromentManager.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/LevelLoader.h"
#include "gameplay/VehConfigs.h"
#include "platform/storage/DataFolder.h"
#include "shell/DeveloperBuild.h"
#include "tests/support/TempDir.h"

namespace {

using boardtest::At;
using boardtest::Car;
using boardtest::Facing;
using boardtest::LevelText;
using boardtest::WorldTest;

// Tells when its object is switched on or off: the blocker's panel, the loading cover.
class ActivationProbe : public engine::Behaviour {
public:
    // May be empty: the probe is added before its callback is set, and TearDown clears the
    // callback before the world goes.
    std::function<void(bool on)> changed;

protected:
    void OnEnable() override {
        if (changed) changed(true);
    }
    void OnDisable() override {
        if (changed) changed(false);
    }
};

// One noted event with the frame, the phase and the game time in seconds at which it came.
struct Mark {
    std::string what;
    int64_t frame;
    engine::Phase phase;
    double time;
};

// Turns the game's events and the probes' switches into one ordered list of marks. Tests clear the
// list, act, and then compare the names in order, or the frame and phase of a single mark.
class GameFlow : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The same key is used to remove the handlers in TearDown. The events are static and the
        // handlers hold this fixture, so one left behind would write into a destroyed object.
        const auto tag = engine::EventKey::Tag(this);
        CoreGameManager::onBeforeInitGameCallback.Add(tag, [this] { Note("before"); });
        CoreGameManager::OnLoadLevel.Add(tag, [this] { Note("load"); });
        CoreGameManager::onInitGameCallback.Add(tag, [this] { Note("init"); });
        CoreGameManager::OnStartGame.Add(tag, [this] { Note("start"); });
        CoreGameManager::OnCaptureGameSnapshot.Add(tag, [this](const std::string& json) {
            // The text is kept as well as the mark, so that a test can parse the board that was
            // captured.
            snapshot = json;
            Note("snapshot");
        });
        CoreGameManager::OnInitLoseGame.Add(tag, [this] { Note("lose"); });
        CoreGameManager::OnEndGame.Add(tag, [this](EndGameStatus status) {
            Note(std::string("end ") + std::string(engine::EnumName(status)));
        });
        blockerProbe = blockerPanel->AddComponent<ActivationProbe>();
        blockerProbe->changed = [this](bool on) { Note(on ? "block" : "unblock"); };
        // Nothing in these tests shows the cover, so it only ever comes on to fade out.
        coverProbe = cover->gameObject()->AddComponent<ActivationProbe>();
        coverProbe->changed = [this](bool on) {
            // The vehicle count goes into the name, so "cover out 2" shows that both vehicles
            // already stood on the board when the cover began to fade.
            if (on) Note("cover out " + std::to_string(buses ? buses->BusObjects.size() : 0));
        };
    }
    void TearDown() override {
        // The probes are silenced before the world is taken down, since switching their objects
        // off then would add marks.
        blockerProbe->changed = nullptr;
        coverProbe->changed = nullptr;
        const auto tag = engine::EventKey::Tag(this);
        CoreGameManager::onBeforeInitGameCallback.Remove(tag);
        CoreGameManager::OnLoadLevel.Remove(tag);
        CoreGameManager::onInitGameCallback.Remove(tag);
        CoreGameManager::OnStartGame.Remove(tag);
        CoreGameManager::OnCaptureGameSnapshot.Remove(tag);
        CoreGameManager::OnInitLoseGame.Remove(tag);
        CoreGameManager::OnEndGame.Remove(tag);
        WorldTest::TearDown();
    }

    void Note(const std::string& what) {
        marks.push_back({what, app.frameCount(), app.currentPhase(), app.timeNs() / 1e9});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Mark& m : marks) names.push_back(m.what);
        return names;
    }
    // Gives the first mark of that name, or one with frame -1, so a wait can test for frame >= 0.
    // The reference points into marks: a later Note or a clear may invalidate it, so copy what
    // must outlast a step.
    const Mark& Of(const std::string& what) const {
        for (const Mark& m : marks)
            if (m.what == what) return m;
        static const Mark none{"", -1, engine::Phase::TimeStep, -1};
        return none;
    }

    // Calls the action from inside the next frame's updates, as a game screen would.
    void InFrame(std::function<void()> action) {
        // The hook refers to these locals, so it is removed before they go out of scope. The flag
        // keeps the action to a single run should the phase call the hook again.
        bool done = false;
        const int hook = app.AddHook(engine::Phase::Update, [&] {
            if (done) return;
            done = true;
            action();
        });
        app.Step();
        app.RemoveHook(hook);
    }

    // Two vehicles, types 4 and 6 in colours 1 and 2, with four passengers of colour 1 and six of
    // colour 2 in the queue.
    const std::string two =
        LevelText({{4, 1, At(-2, 0), Facing(0)}, {6, 2, At(2, 0), Facing(0)}}, "[1,1,1,1,2,2,2,2,2,2]");
    std::vector<Mark> marks;
    std::string snapshot;
    ActivationProbe* blockerProbe = nullptr;
    ActivationProbe* coverProbe = nullptr;
};

TEST_F(GameFlow, ALevelStartsOverThreeFrameEndsAndOneSecond) {
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    // Starting from inside an update gives a known frame F and leaves that frame's end still to
    // come, which the frame counts below rely on.
    InFrame([&] {
        core->SetLevel(3, two, LevelType::NORMAL, LevelType::NORMAL);
        core->InitGame();
    });
    StepUntil([&] { return Of("start").frame >= 0; });
    EXPECT_EQ(Names(), (std::vector<std::string>{"before", "cover out 2", "load", "init", "start"}));
    EXPECT_FALSE(cover->gameObject()->activeSelf()) << "faded out and switched off";
    EXPECT_FALSE(LoadingManager::Instance()->IsLoading());
    const int64_t f = Of("before").frame;
    EXPECT_EQ(Of("before").phase, engine::Phase::Update);
    EXPECT_EQ(Of("load").frame, f);
    EXPECT_EQ(Of("load").phase, engine::Phase::EndOfFrame);
    EXPECT_EQ(Of("init").frame, f + 1);
    EXPECT_EQ(Of("init").phase, engine::Phase::EndOfFrame);
    // One second of game time after the end of frame F + 2: 60 frames of 1/60 s.
    EXPECT_EQ(Of("start").frame, f + 2 + 60);
    // The init mark falls at the end of frame F + 1 and the start at F + 62. That is 61 frames:
    // one more frame end, then the full second.
    EXPECT_NEAR(Of("start").time - Of("init").time, 1.0 + 1.0 / 60, 1e-6);
    EXPECT_EQ(LevelLoader::Instance()->LevelID, 3);
    ASSERT_TRUE(core->CurrentLevelConfig);
    EXPECT_EQ(core->CurrentLevelConfig->ParkingConfigs.size(), 2u);
}

TEST_F(GameFlow, AWinEndsAtOnceAndALossAfterAFrameEndAndTwoAndAHalfSeconds) {
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    ASSERT_NO_FATAL_FAILURE(Play(two));
    // Drops the marks of the level's own start, so that the list holds just what the end causes.
    marks.clear();
    InFrame([&] { core->OnEndGameAction(EndGameStatus::WIN); });
    EXPECT_EQ(Names(), (std::vector<std::string>{"snapshot", "end WIN"}));
    EXPECT_EQ(Of("snapshot").frame, Of("end WIN").frame);
    // An ordered_json keeps the keys as they were written. The plain json type would sort them by
    // name, and the order check below would fail.
    const nlohmann::ordered_json board = nlohmann::ordered_json::parse(snapshot);
    std::vector<std::string> keys;
    for (auto it = board.begin(); it != board.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"LevelType", "RawConfig", "BusParkedDatas", "ParkingSlotOpened"}));
    EXPECT_EQ(board["LevelType"], 0);
    EXPECT_EQ(board["ParkingSlotOpened"], nlohmann::ordered_json::parse("[0,1,2,3]"));
    EXPECT_EQ(board["RawConfig"]["VD"].size(), 2u) << "vehicles never tapped are written back";

    ASSERT_NO_FATAL_FAILURE(Play(two));
    marks.clear();
    // A loss captures the board, blocks input and announces itself at once; the end event itself
    // comes later.
    InFrame([&] { core->OnEndGameAction(EndGameStatus::FULL_PARKINGLOT); });
    EXPECT_EQ(Names(), (std::vector<std::string>{"snapshot", "block", "lose"}));
    // This comes while the loss is still waiting for its end event. The win must neither replace
    // the loss nor add marks, which the full list below confirms.
    InFrame([&] { core->OnEndGameAction(EndGameStatus::WIN); });  // a second end of the same level
    EXPECT_TRUE(log.ContainsSubstring("a second end (WIN) is ignored"));
    StepUntil([&] { return Of("end FULL_PARKINGLOT").frame >= 0; });
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"snapshot", "block", "lose", "unblock", "end FULL_PARKINGLOT"}));
    // Two and a half seconds at 60 frames a second are 150 frames, counted from the end of the
    // frame in which the loss was reported.
    EXPECT_EQ(Of("end FULL_PARKINGLOT").frame, Of("lose").frame + 150);
    EXPECT_EQ(Of("unblock").frame, Of("end FULL_PARKINGLOT").frame);

    // A revive keeps the level in play, so it can end again.
    core->OnRevive();
    marks.clear();
    // Called between frames this time: both marks are there without a step, so a win waits for
    // nothing.
    core->OnEndGameAction(EndGameStatus::WIN);
    EXPECT_EQ(Names(), (std::vector<std::string>{"snapshot", "end WIN"}));
}

// Covers unreadable text, bad numbers, an unknown vehicle type and colours out of range. Each case
// must stop the start after the first event and clear the board, and a good level must still play
// afterwards.
TEST_F(GameFlow, ALevelThatCannotBePlayedLeavesNoBoardAndTheGameGoesOn) {
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    // A level text and a part of the message that its refusal must log.
    struct Case {
        std::string text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"this is not a level", "Level 1 cannot be played: "},
        {LevelText({{4, 1, At(0, 0)}, {4, 1, "1,x,3"}}), "VD[1]: \"p\": not a number in \"1,x,3\""},
        {LevelText({{4, 1, At(0, 0), "0,0,0,w"}}), "VD[0]: \"r\": not a number"},
        {LevelText({{4, 1, At(0, 0)}, {7, 1, At(3, 0)}}),
         "names the vehicle type 7, which the vehicle catalogue lacks"},
        {LevelText({{4, 11, At(0, 0)}}), "VD[0] names the colour 11"},
        {LevelText({{4, 1, At(0, 0)}}, "[1,1,1,0]"), "the passenger queue names the colour 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A good level goes first in each round, so there is a real board for the bad one to clear
        // away.
        ASSERT_NO_FATAL_FAILURE(Play(two));
        marks.clear();
        // Without this, a message logged in an earlier round could satisfy the check.
        log.Clear();
        core->SetLevel(1, c.text, LevelType::NORMAL, LevelType::NORMAL);
        core->InitGame();
        // Longer than the one second and three frame ends a good level takes, so a missing start
        // mark means that none is coming.
        app.StepSeconds(2);
        EXPECT_EQ(Names(), (std::vector<std::string>{"before"}));
        EXPECT_TRUE(log.ContainsSubstring(c.message));
        EXPECT_FALSE(core->CurrentLevelConfig);
        app.Step();  // the previous board goes at the end of the frame it was cleared in
        EXPECT_TRUE(buses->BusObjects.empty());
        EXPECT_TRUE(Find("Board/Buses")->childCount() == 1) << "only the effects' holder is left";
    }
    ASSERT_NO_FATAL_FAILURE(Play(two)) << "the next level starts as usual";
    EXPECT_EQ(buses->BusObjects.size(), 2u);

    // No text at all: an empty board, and play still starts.
    marks.clear();
    // Empty text is treated differently from unreadable text: it logs an error, but Play still has
    // to reach the start of the level.
    ASSERT_NO_FATAL_FAILURE(Play(""));
    EXPECT_TRUE(log.Contains("game json is error!"));
    EXPECT_TRUE(buses->BusObjects.empty());
    // The next level with no text changes nothing.
    marks.clear();
    // Unlike the calls above, this must not even raise the first event, so the marks stay empty
    // for two seconds.
    core->NextLevel(2, "");
    app.StepSeconds(2);
    EXPECT_TRUE(marks.empty());
}

PassengerManager* passengers() {
    return engine::SceneManager::FindFirstObjectOfType<PassengerManager>();
}

TEST_F(GameFlow, BoosterUsesReportTheFirstStandingPassengerOrMinusOne) {
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    ASSERT_NO_FATAL_FAILURE(Play(two));
    std::vector<int> indices;
    // The key is the address of a local that the handler also writes to, so the handler has to be
    // removed before the test returns.
    CoreGameManager::OnBoostingUsed.Add(engine::EventKey::Tag(&indices),
                                        [&](int level, LevelType type, const std::string& booster, int index,
                                            const std::string& reason, const std::string& sink) {
                                            EXPECT_EQ(level, 1);
                                            EXPECT_EQ(type, LevelType::NORMAL);
                                            // Joins the three texts in the order booster, reason,
                                            // sink, so one comparison covers them all.
                                            EXPECT_EQ(booster + reason + sink, "SortCarBoostGameOwn");
                                            indices.push_back(index);
                                        });
    core->InformUseBoosting("SortCar", "BoostGame", "Own");
    // The level's first passenger stands at the head of the queue.
    EXPECT_EQ(indices, (std::vector<int>{0}));
    // Emptying the slot at the head of the queue is enough to turn the reported index from 0 to
    // -1.
    passengers()->MoveHandler->MoveStrategy()->SlotAt(0)->Passenger = nullptr;
    core->InformUseBoosting("SortCar", "BoostGame", "Own");
    CoreGameManager::OnBoostingUsed.Remove(engine::EventKey::Tag(&indices));
    EXPECT_EQ(indices, (std::vector<int>{0, -1}));
}

TEST_F(GameFlow, TheDebugKeyWinsOnlyInDeveloperBuilds) {
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    ASSERT_NO_FATAL_FAILURE(Play(two));
    marks.clear();
    engine::Input::InjectKey(engine::KeyCode::A, true);
    app.StepFrames(2);
    // The expected result depends on the build the test runs in: exactly one win in a developer
    // build, although two frames are stepped, and no mark at all otherwise.
    if (IsDeveloperBuild())
        EXPECT_EQ(Names(), (std::vector<std::string>{"snapshot", "end WIN"}));
    else
        EXPECT_TRUE(marks.empty());
}

TEST_F(GameFlow, TheEnvironmentFollowsThePlayersLevelAndIsBuiltOnce) {
    // The player's level as the save has it: a fresh profile in a folder of this test's own.
    testkit::TempDir data;
    // Has to come before the managers are created, so that they find no earlier save and the
    // player starts at level 1. The folder is a local and lasts until the test ends.
    engine::DataFolder::SetPath(data.Path());
    GameStartup::CreateManagers()->pathSaveGameDatas = "save/player.dat";
    StepUntil([] { return UserLevelDatas::Instance() != nullptr; });
    ASSERT_EQ(UserLevelDatas::Instance()->CurrentLevelUI(), 1);
    // The saved step counts from zero: level 15 is stored as 14, and level 0 as -1.
    auto setLevel = [](int level) { UserLevelDatas::Instance()->rewardDatas->currentStep = level - 1; };
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    int environmentLoads = 0;
    // Counts the loads of the environment scene alone, so that the world's own scene does not add
    // to the total.
    engine::SceneManager::sceneLoaded.Add(engine::EventKey::Tag(&environmentLoads),
                                          [&](engine::Scene* scene, engine::LoadSceneMode) {
                                              if (scene->name() == WorldLoader::kEnvironmentScene)
                                                  ++environmentLoads;
                                          });
    // Gives null while there is no manager or nothing is shown, so the first check can fail
    // cleanly instead of crashing.
    auto shown = [&] {
        auto* environments = engine::SceneManager::FindFirstObjectOfType<EnviromentManager>();
        return environments && environments->CurrentEnv ? environments->CurrentEnv.Get() : nullptr;
    };
    ASSERT_NO_FATAL_FAILURE(Play(two));
    ASSERT_TRUE(shown());
    // The pointer is kept so that a later level can be checked for the very same object, not just
    // one with the same name.
    engine::GameObject* meadow = shown();
    EXPECT_EQ(meadow->name(), "Meadow(Clone)");
    setLevel(15);
    ASSERT_NO_FATAL_FAILURE(Play(two));
    EXPECT_EQ(shown()->name(), "Autumn(Clone)");
    // The earlier environment is switched off and not destroyed, which is what lets level 3 bring
    // it back below.
    EXPECT_FALSE(meadow->activeSelf());
    setLevel(3);
    ASSERT_NO_FATAL_FAILURE(Play(two));
    EXPECT_EQ(shown(), meadow) << "built once, then switched on and off";
    // The player's level is still 3, so the change to the city comes from the level type alone.
    ASSERT_NO_FATAL_FAILURE(Play(two, LevelType::DAILY));
    EXPECT_EQ(shown()->name(), "City(Clone)");
    setLevel(0);  // every entry starts above it: what is shown stays
    ASSERT_NO_FATAL_FAILURE(Play(two, LevelType::DAILY));
    EXPECT_EQ(shown()->name(), "City(Clone)");
    // Six plays went by, two of them daily, and the scene was loaded once.
    EXPECT_EQ(environmentLoads, 1);
    engine::SceneManager::sceneLoaded.Remove(engine::EventKey::Tag(&environmentLoads));

    engine::LogCapture errors;
    // This level type has no environment to offer, and the call must log an error and return.
    engine::SceneManager::FindFirstObjectOfType<EnviromentManager>()->OnLoadLevel(LevelType::NONE);
    EXPECT_TRUE(errors.Contains("Enviroment is null"));
}

// Asks the configuration directly, without a world. The chosen entry has the highest start level
// that is not above the player's.
TEST(EnviromentConfigsTest, TheLatestEntryNotAboveTheLevelFirstAmongEquals) {
    EnviromentConfigs configs;
    // The entries are out of order on purpose, so list position cannot stand in for level. For 15
    // the candidates are 1 and both tens, and the first ten wins; 20 still counts for level 20; 9
    // falls back to 1.
    configs.NormalConfigs = {{20, "Twenty"}, {1, "One"}, {10, "Ten"}, {10, "Ten again"}};
    EXPECT_EQ(configs.GetConfigNormalLevel(15)->EnvObj.path(), "Ten");
    EXPECT_EQ(configs.GetConfigNormalLevel(20)->EnvObj.path(), "Twenty");
    EXPECT_EQ(configs.GetConfigNormalLevel(9)->EnvObj.path(), "One");
    EXPECT_EQ(configs.GetConfigNormalLevel(0), nullptr);
    // The daily list is left empty here, which gives null just as a level below all entries does.
    EXPECT_EQ(configs.GetConfigDailyLevel(5), nullptr);
}

}  // namespace
