// The screens: the manager's build, show and unload rules on small screen templates, and the game
// screen's start-of-level offer rule over the shipped level catalogue (hard levels 10, 15, 25).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsBannerAnchor.h"
#include "data/GameStartup.h"
#include "data/MessagePackStartup.h"
#include "data/SaveManager.h"
#include "data/UserBoosters.h"
#include "data/UserLevelDatas.h"
#include "data/UserStoreDatas.h"
#include "features/progression/ProfileScreens.h"
#include "features/progression/SavingsScreens.h"
#include "features/wheel/WheelIcon.h"
#include "gameplay/GameScene.h"
#include "gameplay/HomeScene.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/MissingResourcesDialog.h"
#include "home/HomeScreenStartup.h"
#include "home/HomeStartup.h"
#include "home/TutorialManager.h"
#include "platform/core/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Template.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "settings/SettingsStartup.h"
#include "shell/CLanguageLocalizeItem.h"
#include "shell/CloseDialogButton.h"
#include "shell/GameManager.h"
#include "shell/TempSceneManager.h"
#include "tests/support/HeadlessApp.h"
#include "widgets/WidgetsStartup.h"

namespace {

// Gives each test a headless application, the real resource folder and a screen manager. Component
// types are registered in the constructor, before any test builds a screen, because templates
// refer to their components by name.
class Screens : public ::testing::Test {
protected:
    Screens() {
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        engine::ComponentRegistry::Register<HomeScene>();
        engine::ComponentRegistry::Register<GameScene>();
        engine::ComponentRegistry::Register<CLanguageLocalizeItem>();
        // The home screen's template names the home layer's pages, icons and widgets.
        WidgetsStartup::RegisterComponents();
        SettingsStartup::RegisterComponents();
        HomeStartup::RegisterComponents();
        HomeScreenStartup::RegisterComponents();
        engine::ComponentRegistry::Register<WheelIcon>();
        engine::ComponentRegistry::Register<IdleIncomeIcon>();
        engine::ComponentRegistry::Register<AvatarIcon>();
        engine::ComponentRegistry::Register<AdsBannerAnchor>();
        engine::ComponentRegistry::Register<AdsBannerAnchorTopBG>();
        manager = engine::GameObject::Create("Screens")->AddComponent<TempSceneManager>();
    }

    // Starts the build as a coroutine and runs three frames for it to finish. A name without a
    // screen is accepted too, so callers that need the screen must check GetScene for null.
    void Preload(const std::string& name) {
        manager->StartCoroutine(manager->PreLoadScene(name));
        kit.Frames(3);
    }

    // Declared before the manager and built before the constructor body runs, so the application
    // is already there when the body creates the screen manager's object.
    testkit::HeadlessApp kit;
    TempSceneManager* manager = nullptr;
};

TEST_F(Screens, APreloadedScreenIsActiveButHiddenAndAShowOfAnUnbuiltNameDoesNothing) {
    manager->ShowScene(TempSceneManager::kHomeScene);
    // Showing a screen that has not been built leaves the current name empty.
    EXPECT_EQ(manager->CurrentSceneName(), "");
    Preload(TempSceneManager::kHomeScene);
    BaseScene* home = manager->GetScene(TempSceneManager::kHomeScene);
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->gameObject()->activeSelf());
    // A pre-loaded screen is hidden through its canvas group alone: fully transparent, and closed
    // to both raycasts and interaction, while its object stays active.
    EXPECT_EQ(home->canvasGroup()->alpha(), 0.0f);
    EXPECT_FALSE(home->canvasGroup()->blocksRaycasts());
    EXPECT_FALSE(home->canvasGroup()->interactable());

    int inits = 0;
    // The event is static and the handler captures a local counter, so it is keyed by the
    // counter's address and removed below. Left in place, it would write to a dead variable on the
    // next show.
    HomeScene::onSceneInitCallback.Add(engine::EventKey::Tag(&inits), [&] { ++inits; });
    manager->ShowScene(TempSceneManager::kHomeScene);
    manager->ShowScene(TempSceneManager::kHomeScene);
    EXPECT_EQ(inits, 2) << "every show raises the init event";
    HomeScene::onSceneInitCallback.Remove(engine::EventKey::Tag(&inits));
    EXPECT_EQ(manager->CurrentSceneName(), TempSceneManager::kHomeScene);
    EXPECT_EQ(home->canvasGroup()->alpha(), 1.0f);
    EXPECT_TRUE(home->canvasGroup()->interactable());

    Preload(TempSceneManager::kHomeScene);
    EXPECT_EQ(manager->GetScene(TempSceneManager::kHomeScene), home) << "built once";
    EXPECT_EQ(home->canvasGroup()->alpha(), 0.0f) << "pre-loading a shown screen hides it";

    manager->UnLoadScene(TempSceneManager::kHomeScene);
    // Unloading switches the object off, unlike pre-loading, which only hides it. The same pointer
    // is still readable here.
    EXPECT_FALSE(home->gameObject()->activeSelf());
    Preload("NoSuchScreen");
    EXPECT_FALSE(manager->GetScene("NoSuchScreen"));
    manager->UnLoadScene("NoSuchScreen");
}

// The home template's wheel and idle-income buttons carry the markers their walk-throughs point
// at, and the idle-income icon waits hidden for its unlock.
TEST_F(Screens, TheHomeTemplateMarksTheWheelAndIdleIncomeButtonsForTheirWalkThroughs) {
    Preload(TempSceneManager::kHomeScene);
    BaseScene* home = manager->GetScene(TempSceneManager::kHomeScene);
    ASSERT_TRUE(home);
    auto* wheel = home->gameObject()->GetComponentInChildren<WheelIcon>(true);
    auto* idle = home->gameObject()->GetComponentInChildren<IdleIncomeIcon>(true);
    ASSERT_TRUE(wheel && idle);
    for (auto [button, step] : {std::pair{wheel->gameObject(), 400}, std::pair{idle->gameObject(), 700}}) {
        // The marker has to sit on the same object as the button, since both are looked up there
        // and not among the children.
        auto* marker = button->GetComponent<TutorialHighLight>();
        ASSERT_TRUE(marker) << step;
        EXPECT_EQ(marker->step, step);
        EXPECT_TRUE(button->GetComponent<engine::Button>()) << step;
    }
    EXPECT_TRUE(wheel->tmpUnlockLv && wheel->unlockAnimation && wheel->progressUI && wheel->adsNoti);
    ASSERT_TRUE(idle->Icon);
    // Only the icon object is switched off; the component that owns it is still found in the
    // template.
    EXPECT_FALSE(idle->Icon->activeSelf());
}

// A join record whose mode is a ranking game.
class RankingRecord : public JoinPuzzleGame {
public:
    using JoinPuzzleGame::JoinPuzzleGame;
    // Returns the ranking type whatever type the constructor was given.
    LevelType TrueLevelType() const override { return LevelType::RANKING; }
};

// Adds loaded user data and a game screen to the screen fixture, and replaces the screen's dialogs
// with hooks that record which offer was asked for.
class OfferRule : public Screens {
protected:
    OfferRule() {
        // The data folder is pointed at the kit's own directory before the managers are created,
        // so what they load and save goes there.
        engine::DataFolder::SetPath(kit.dataDir().Path());
        MessagePackStartup::Initialize();
        bool loaded = false;
        // Registered before the managers are created so that the end of loading cannot be missed.
        // The wait below is capped at 60 frames, so a load that never ends cannot hang the run.
        SaveManager::RegisterCallbackOnDataLoaded(engine::EventKey::Tag(&loaded), [&] { loaded = true; });
        GameStartup::CreateManagers();
        kit.FramesUntil([&] { return loaded; }, 60);
        // The callback captures a local variable, so it must be gone before the constructor
        // returns.
        SaveManager::UnRegisterCallbackOnDataLoaded(engine::EventKey::Tag(&loaded));
        Preload(TempSceneManager::kGameScene);
        // The cast gives null when the screen was not built or has another type, which is why the
        // tests assert screen before using it.
        screen = dynamic_cast<GameScene*>(manager->GetScene(TempSceneManager::kGameScene));
        GameScene::SetHooks(
            {.showSalePackageInGame = [this](bool noAds) { opened.push_back(noAds ? "noads" : "sale"); },
             .showAdsBonus = [this] { opened.push_back("adsbonus"); },
             .onBeginGameMatch = nullptr});
    }

    // Returns the offers raised for one level as text. Both the level and the removed-ads flag are
    // set on every call because they live in shared managers and would otherwise carry over from
    // the previous case.
    std::string OfferAt(int level, bool removedAds) {
        opened.clear();
        UserLevelDatas::Instance()->SetCurrentLevelUi(level);
        UserStoreDatas::Instance()->isRemoveAds = removedAds;
        screen->ShowPackageAction();
        std::string all;
        // Several offers at once are joined, for example as "noads+sale", so an extra offer fails
        // the comparison instead of going unnoticed.
        for (const auto& o : opened) all += (all.empty() ? "" : "+") + o;
        return all.empty() ? "nothing" : all;
    }

    GameScene* screen = nullptr;
    std::vector<std::string> opened;
};

TEST_F(OfferRule, TheStartOfLevelOfferFollowsLevelDifficultyAndTheRemovedAds) {
    ASSERT_TRUE(screen && UserLevelDatas::Instance());
    struct Case {
        int level;
        bool removedAds;
        const char* expected;
    };
    // Levels 10 and 15 appear with both flags. While ads are on, these hard levels offer their
    // removal; once ads are removed that offer makes no sense, and level 10 falls back to the
    // bonus and level 15 to the sale.
    const Case cases[] = {
        {1, false, "nothing"}, {4, false, "nothing"}, {5, false, "adsbonus"}, {6, false, "sale"},
        {7, false, "nothing"}, {12, false, "sale"},   {10, false, "noads"},   {10, true, "adsbonus"},
        {15, false, "noads"},  {15, true, "sale"},    {25, true, "adsbonus"}, {8, true, "nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfferAt(c.level, c.removedAds), c.expected)
            << "level " << c.level << " ads removed " << c.removedAds;
}

TEST_F(OfferRule, ARankingGameOpensTheSaleAtEveryLevel) {
    ASSERT_TRUE(screen);
    JoinGameManager* launcher = JoinGameManager::Instance();
    ASSERT_TRUE(launcher);
    // The record outranks the ordinary rule: level 10 with ads on gives "noads" without it and
    // "sale" with it.
    launcher->gameData = std::make_unique<RankingRecord>(3, LevelType::RANKING);
    EXPECT_EQ(OfferAt(2, false), "sale");
    EXPECT_EQ(OfferAt(10, false), "sale");
    // The level comes from the record, which holds 3, and not from the user's level, which OfferAt
    // has just set to 10.
    EXPECT_EQ(screen->Level(), 3);
    // Clears the record to check the empty case, which also keeps it from staying behind in the
    // shared launcher.
    launcher->gameData.reset();
    EXPECT_EQ(screen->Level(), 0) << "no record: 0";
    EXPECT_EQ(screen->JsonLevel(), "");
}

TEST_F(OfferRule, MissingResourcesAreSoldForOnePriceAndAnUnpayablePriceDoesNothing) {
    engine::ComponentRegistry::Register<MissingResourcesDialog>();
    engine::ComponentRegistry::Register<ResourceItem>();
    engine::ComponentRegistry::Register<CloseDialogButton>();
    auto canvas = engine::Assets::Get<engine::Template>("Prefabs/DialogCanvas");
    ASSERT_TRUE(canvas && canvas->Instantiate());
    kit.Frames(1);
    UserBoosters* wallet = UserBoosters::Instance();
    ASSERT_TRUE(wallet);
    // The balance is read first and compared by difference, so the test does not fix the starting
    // amount. It does need at least 300 coins for the purchase to go through.
    const int64_t coins = wallet->GetBoosterCommodity(BoosterType::Coin).GetValue();
    const RewardList missing = {
        RewardConfig(RewardType::Booster, static_cast<int32_t>(BoosterType::SortCar), 2, 0),
        RewardConfig(RewardType::Booster, static_cast<int32_t>(BoosterType::Helicopter), 1, 0)};
    int bought = 0;
    MissingResourcesDialog* dialog = MissingResourcesDialog::ShowDialog(
        CostConfig(CostType::BOOSTER, static_cast<int32_t>(BoosterType::Coin), 300), missing, "Test",
        [&] { ++bought; });
    ASSERT_TRUE(dialog);
    // There is one row per missing reward, in the order of the list, so row 0 matches missing[0].
    ASSERT_EQ(dialog->resourceItems.size(), 2u);
    EXPECT_TRUE(dialog->resourceItems[1]->gameObject()->activeSelf());
    // Compared with the reward's own text, so the test does not tie down how amounts are written.
    EXPECT_EQ(dialog->resourceItems[0]->tmpAmount->text(), missing[0].GetRewardValue());
    // One press takes the single price of 300, grants the missing rewards and runs the callback
    // once.
    dialog->Button_BuyResource();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(wallet->GetBoosterCommodity(BoosterType::Coin).GetValue(), coins - 300);
    EXPECT_EQ(wallet->GetBoosterCommodity(BoosterType::SortCar).GetValue(), 2);
    EXPECT_TRUE(dialog->gameObject()->activeSelf()) << "the dialog does not close itself";

    // Rows are reused; one beyond a shorter list is switched off. A price beyond the wallet
    // does nothing at all.
    dialog->ParseData(CostConfig(CostType::BOOSTER, static_cast<int32_t>(BoosterType::Coin), 1e9),
                      {missing[0]}, "Test", [&] { ++bought; });
    // The list now has one reward, yet both rows are kept, which is what makes index 1 valid on
    // the next line.
    EXPECT_EQ(dialog->resourceItems.size(), 2u);
    EXPECT_FALSE(dialog->resourceItems[1]->gameObject()->activeSelf());
    dialog->Button_BuyResource();
    // The callback count and the booster count are still those of the first purchase, so the
    // refused press neither granted anything nor reported success.
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(wallet->GetBoosterCommodity(BoosterType::SortCar).GetValue(), 2);
}

}  // namespace
