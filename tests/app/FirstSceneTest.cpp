// The executable's own start-up, in process on the test kit's headless application: the first
// scene carries the shell's managers that the puzzle calls, so level 1 started as by --level
// plays its sounds through the sound manager, speaks English on the board and lifts its loading
// cover, with nothing of the test's own standing in for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/scripting/ScriptRunner.h"
#include "data/FeatureConfigs.h"
#include "data/MessagePackStartup.h"
#include "gameplay/CanvasFXGameplay.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/ParkingLotManager.h"
#include "online/backend/Debugger.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioMixer.h"
#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "platform/services/DeviceLocale.h"
#include "platform/storage/DataFolder.h"
#include "shell/LoadingManager.h"
#include "tests/app/KelvoraRun.h"
#include "tests/support/HeadlessApp.h"

namespace {

class FirstScene : public ::testing::Test {
protected:
    FirstScene() {
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        engine::DataFolder::SetPath(kit.dataDir().Path());
        engine::DeviceLocale::SetOverride("en_US");
        auto null = std::make_unique<engine::NullAudioMixer>();
        mixer = null.get();
        engine::AudioMixer::Install(std::move(null));
    }

    testkit::HeadlessApp kit;
    engine::NullAudioMixer* mixer = nullptr;
};

TEST_F(FirstScene, LevelOnesTapPlaysClickBusThroughTheSoundManagerAndTheBoardSpeaksEnglish) {
    ASSERT_TRUE(apptest::StartLevelInProcess(kit, 1));

    LoadingManager* loading = LoadingManager::Instance();
    ASSERT_TRUE(loading && loading->imgLoadingScene);
    EXPECT_FALSE(loading->imgLoadingScene->gameObject()->activeSelf()) << "the cover has gone";

    ScriptContext ctx{kit.app(), nullptr};
    ASSERT_EQ(ScriptRunner::RunText("tap.txt", "tap-vehicle 0\n", ctx), 0);
    EXPECT_EQ(mixer->OneShotCount("ClickBus"), 1);
    EXPECT_EQ(mixer->OneShotCount("BusEngine"), 1);

    auto* fx = engine::SceneManager::FindFirstObjectOfType<CanvasFXGameplay>();
    ASSERT_TRUE(fx && fx->_tmpWarning);
    ParkingLotManager::OnParkinglotAvaibleChange.Invoke(1);
    EXPECT_EQ(fx->_tmpWarning->text(), "Parking is almost full!");
    CoreGameManager::OnInitLoseGame.Invoke();
    EXPECT_EQ(fx->_tmpWarning->text(), "No parking space left!");

    // Every manager the puzzle reached was the first scene's own.
    EXPECT_FALSE(kit.log().ContainsSubstring("a temporary one is created"));

    // The feature controllers and the data-sync panel are components of the first scene too.
    EXPECT_TRUE(engine::SceneManager::FindFirstObjectOfType<BagHandler>());
    EXPECT_TRUE(engine::SceneManager::FindFirstObjectOfType<DailyRewardHandler>());
    EXPECT_TRUE(engine::SceneManager::FindFirstObjectOfType<MissionHandler>());
    EXPECT_TRUE(engine::SceneManager::FindFirstObjectOfType<PrivilegeBoostHandler>());
    EXPECT_TRUE(engine::SceneManager::FindFirstObjectOfType<WheelHandler>());
    EXPECT_EQ(BagHandler::Instance(), engine::SceneManager::FindFirstObjectOfType<BagHandler>());
    ASSERT_TRUE(Debugger::Instance());
    EXPECT_FALSE(Debugger::Instance()->gameObject()->activeSelf()) << "the panel starts hidden";
}

}  // namespace
