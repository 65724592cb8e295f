// The developer panel over a running data layer and the shipped templates: the hidden-section
// list and its switches, the level jump, the map's level count, the section markers, the test
// levels and the pointer's projection onto a plane.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>

#include "data/UserLevelDatas.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "settings/DevPanelDialogs.h"
#include "settings/LevelMapLayoutSeam.h"
#include "settings/MouseRaycaster.h"
#include "settings/SettingsStartup.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/TestLevelsConfigs.h"
#include "tests/data/SaveRun.h"
#include "widgets/WidgetsStartup.h"

namespace {

// DevPanelDialogs keeps its hidden list and the chosen level set in static members, which outlive
// a panel, so ResetRunState runs both before and after each test.
class DevPanelTest : public savetest::SaveFolderTest {
protected:
    DevPanelTest() {
        DevPanelDialogs::ResetRunState();
        DevPanelDialogs::InitPanel();
        // Components are registered before the DialogCanvas template is instantiated below, since
        // a template names its components by type and building it has to find them.
        WidgetsStartup::RegisterComponents();
        SettingsStartup::RegisterComponents();
        run.UntilFirstWrite();
        auto canvas = engine::Assets::Get<engine::Template>("Prefabs/DialogCanvas");
        engine::GameObject* root = canvas ? canvas->Instantiate() : nullptr;
        if (root) root->SetName("DialogCanvas");
        engine::GameObject::Create("JoinGameManager")->AddComponent<JoinGameManager>();
        // The tag made from this is the handler's key. The lambda writes to a member of the
        // fixture, so the destructor has to remove it with the same key before the fixture goes.
        JoinGameManager::onStartGame.Add(engine::EventKey::Tag(this),
                                         [this](int level, LevelType, int) { started = level; });
    }
    ~DevPanelTest() override {
        JoinGameManager::onStartGame.Remove(engine::EventKey::Tag(this));
        LevelMapLayoutSeam::Install(nullptr);
        DevPanelDialogs::ResetRunState();
    }

    // Returns whatever ShowDialog gave, null included, once 15 frames have run, so a test asserts
    // the pointer before it uses it.
    DevPanelDialogs* Open() {
        DevPanelDialogs* panel = DevPanelDialogs::ShowDialog();
        run.kit.Frames(15);
        return panel;
    }

    savetest::SaveRun run;
    // Empty until onStartGame is raised, which lets a refused jump be told apart from a start at
    // any level number.
    std::optional<int> started;
};

TEST_F(DevPanelTest, StartUpHidesEverySectionInOrderAndTheSwitchesMoveOneType) {
    const std::vector<DevPanelType> all = GameUtils::ParseEnumToList<DevPanelType>();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(DevPanelDialogs::panelHidden, all);
    // A second InitPanel must not append: the list still equals the 12 enum values in order,
    // rather than growing to 24 entries.
    DevPanelDialogs::InitPanel();
    EXPECT_EQ(DevPanelDialogs::panelHidden, all);

    DevPanelDialogs* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->toggleWheel);
    EXPECT_TRUE(panel->toggleWheel->isOn());  // the switches show the list as it stands
    std::vector<DevPanelType> raised;
    DevPanelDialogs::onHiddenPanelCallback.Add(engine::EventKey::Tag(this),
                                               [&](DevPanelType type) { raised.push_back(type); });
    // Setting the switch goes through the panel's own handler: Wheel leaves the list, 12 entries
    // become 11, and the callback is raised with Wheel.
    panel->toggleWheel->SetIsOn(false);
    EXPECT_FALSE(DevPanelDialogs::CheckHiddenPanel(DevPanelType::Wheel));
    EXPECT_EQ(DevPanelDialogs::panelHidden.size(), 11u);
    // Calling the handler directly puts Wheel back at the end, not at its enum position, so from
    // here on the list's order reflects the order of hiding.
    panel->OnChangeShowWheel(true);
    EXPECT_EQ(DevPanelDialogs::panelHidden.back(), DevPanelType::Wheel);
    EXPECT_EQ(DevPanelDialogs::panelHidden.size(), 12u);
    DevPanelDialogs::onHiddenPanelCallback.Remove(engine::EventKey::Tag(this));
    // The callback carries only the type, the same for hiding and for showing; a listener has to
    // ask CheckHiddenPanel for the new state.
    EXPECT_EQ(raised, (std::vector<DevPanelType>{DevPanelType::Wheel, DevPanelType::Wheel}));
}

TEST_F(DevPanelTest, OnlyALevelFromOneToAHundredIsPlayedAndItBecomesTheCurrentLevel) {
    DevPanelDialogs* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->_inputLevelWantToPlay);
    UserLevelDatas* track = UserLevelDatas::Instance();
    ASSERT_NE(track, nullptr);
    const int before = track->CurrentLevelUI();
    // 0 and 101 lie just outside the range, and 5x shows that a leading number is not enough: the
    // whole text must parse. A refusal raises no start and leaves the current level alone.
    for (const char* refused : {"0", "101", "abc", "", "-3", "5x"}) {
        panel->_inputLevelWantToPlay->SetText(refused);
        panel->OnCheatPlayLevel();
        EXPECT_FALSE(started) << refused;
        EXPECT_EQ(track->CurrentLevelUI(), before) << refused;
    }
    EXPECT_TRUE(run.kit.app().isPlaying());
    GameManager* manager = GameManager::Instance();
    EXPECT_TRUE(manager->IsDialog<DevPanelDialogs>());

    panel->_inputLevelWantToPlay->SetText("100");
    panel->OnCheatPlayLevel();
    EXPECT_EQ(started, 100);
    // The stored level counts from zero while the UI level counts from one, so playing 100 stores
    // 99.
    EXPECT_EQ(track->CurrentLevel(), 99);
    EXPECT_EQ(track->CurrentLevelUI(), 100);
    run.kit.Frames(15);
    EXPECT_FALSE(manager->IsDialog<DevPanelDialogs>());
}

TEST_F(DevPanelTest, TheFullLevelSwitchLaysOutFiftyOrTenLevels) {
    std::vector<int> amounts;
    // The installed function stands in for the map's layout and records only the amount it is
    // asked for; the fixture's destructor installs null again.
    LevelMapLayoutSeam::Install([&](int amount) { amounts.push_back(amount); });
    DevPanelDialogs* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->toggleFullLevel);
    panel->toggleFullLevel->SetIsOn(true);
    panel->toggleFullLevel->SetIsOn(false);
    EXPECT_EQ(amounts, (std::vector<int>{50, 10}));
}

TEST_F(DevPanelTest, ChoosingATestLevelSetRecordsItsCaptionAndSaysSo) {
    DevPanelDialogs* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->_dropdownGameLevel);
    EXPECT_EQ(DevPanelDialogs::GameChossing, "Production");
    // Index 1 is the second option. What gets recorded is the option's caption, not its index, so
    // the expectation reads the text from the dropdown itself.
    panel->_dropdownGameLevel->SetValue(1);
    EXPECT_EQ(DevPanelDialogs::GameChossing, panel->_dropdownGameLevel->options()[1].text);
    EXPECT_TRUE(run.kit.log().Contains("Chose Level of Game: " + DevPanelDialogs::GameChossing));
}

TEST_F(DevPanelTest, ASectionMarkerLeavesItsObjectATenthOfASecondAfterItIsEnabled) {
    engine::GameObject* section = engine::GameObject::Create("Section");
    auto* group = section->AddComponent<engine::CanvasGroup>();
    auto* marker = section->AddComponent<DevPanelItem>();
    marker->panelType = DevPanelType::Wheel;
    marker->canvasGroup = group;
    // Wheel is still in the list that the fixture's InitPanel filled, so the marker sets its
    // group's alpha to 0.
    marker->UpdateHiddenPanel();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);  // a hidden section is transparent
    DevPanelDialogs::panelHidden.clear();
    // The marker looks its type up in the list again instead of toggling: with the list now empty,
    // the same type gives alpha 1.
    marker->OnHiddenPanel(DevPanelType::Wheel);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    run.kit.Frames(3);
    EXPECT_NE(section->GetComponent<DevPanelItem>(), nullptr);
    // Three frames were too short for the marker's delay; another 0.15 s takes it past the tenth
    // of a second. Only the component goes, and the section object can still be queried.
    run.kit.Seconds(0.15);
    EXPECT_EQ(section->GetComponent<DevPanelItem>(), nullptr);
}

TEST_F(DevPanelTest, TestLevelsDecodeLevelsTwoToTwentyAndLogTheRest) {
    auto configs = TestLevelsConfigs::Instance();
    ASSERT_NE(configs, nullptr);
    std::ifstream in(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources/Levels/Level 5.json");
    const std::string level5((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(level5.empty());
    EXPECT_EQ(configs->GetJsonLevelContentUnzipped("Production", 5), level5);
    // The log is emptied first so that the count at the end covers just the three refused
    // requests.
    run.kit.log().Clear();
    // 21 and 1 are the neighbours of the range 2 to 20, while QA with level 5 has a valid number
    // under a key that gives nothing. Each returns an empty string and logs one line.
    for (const auto& [key, level] :
         {std::pair<const char*, int>{"Production", 21}, {"Production", 1}, {"QA", 5}}) {
        EXPECT_EQ(configs->GetJsonLevelContentUnzipped(key, level), "") << key << " " << level;
    }
    EXPECT_EQ(run.kit.log().Count(TestLevelsConfigs::kMissingLevel), 3);
}

TEST(MouseRaycaster, APerspectiveCameraAboveThePlaneMapsTheScreenCentreStraightDown) {
    testkit::HeadlessApp kit;
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject* holder = engine::GameObject::Create("Camera");
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->SetOrthographic(false);
    holder->transform()->SetPosition({3, 10, -2});
    // A pitch of 90 degrees points the camera straight down, so the ray through the centre pixel
    // (540, 960) of the 1080 by 1920 screen keeps the camera's x and z.
    holder->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    const engine::Vector3 centre{540, 960, 0};
    const engine::Vector3 below = MouseRaycaster::ConvertScreenToPlanePos(centre, {0, 0, 0}, *camera);
    EXPECT_NEAR(below.x, 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(below.y, 0.0f);
    EXPECT_NEAR(below.z, -2.0f, 1e-3f);

    camera->SetOrthographic(true);
    // The plane's height comes from the given point: with y at 1.5 the answer is (3, 1.5, -2).
    const engine::Vector3 flat = MouseRaycaster::ConvertScreenToPlanePos(centre, {0, 1.5f, 0}, *camera);
    EXPECT_NEAR(flat.x, 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(flat.y, 1.5f);
    EXPECT_NEAR(flat.z, -2.0f, 1e-3f);

    // Looking level, the ray never comes down to the plane.
    camera->SetOrthographic(false);
    holder->transform()->SetRotation(engine::Quaternion::identity);
    // The camera sits at y 10 and looks horizontally, parallel to the plane at y 0. The miss comes
    // back as infinity on all three axes, which a caller must test for before using the point.
    const engine::Vector3 none = MouseRaycaster::ConvertScreenToPlanePos(centre, {0, 0, 0}, *camera);
    EXPECT_TRUE(std::isinf(none.x) && std::isinf(none.y) && std::isinf(none.z));
    EXPECT_TRUE(kit.log().Contains("Can not cast the position onto the plane!"));

    // Without a camera the manager answers the origin and says so when it starts.
    engine::GameObject* managerHolder = engine::GameObject::Create("MouseRaycaster");
    auto* raycaster = managerHolder->AddComponent<MouseRaycaster>();
    kit.Frames(1);
    EXPECT_TRUE(kit.log().Contains("! MouseRaycaster _camera NULL !"));
    // The fallback is the world origin, not a point on the plane: y is 0 although the plane lies
    // at 4.
    const engine::Vector3 origin = raycaster->GetMousePositionOnPlane({0, 4, 0});
    EXPECT_FLOAT_EQ(origin.x, 0.0f);
    EXPECT_FLOAT_EQ(origin.y, 0.0f);
    EXPECT_FLOAT_EQ(origin.z, 0.0f);
}

}  // namespace
