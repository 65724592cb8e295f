// The in-game boosters on a real board with the game's HUD: how each button pays (an owned
// booster, a skip-ads ticket, an ad) and which sink the use reports, taps that must pay nothing,
// the helicopter's flight times, and the HUD's counter and lives texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "BoardLayoutKit.h"
#include "BoardTestKit.h"
#include "ads/AdsBannerAnchor.h"
#include "data/CostPlatform.h"
#include "data/GameStartup.h"
#include "data/MessagePackStartup.h"
#include "data/SaveManager.h"
#include "data/UserBoosters.h"
#include "data/UserLevelDatas.h"
#include "gameplay/BoosterButtonIcon.h"
#include "gameplay/GameTutorialManager.h"
#include "gameplay/GameplayStartup.h"
#include "gameplay/HelicopterController.h"
#include "gameplay/InGameMenuManager.h"
#include "gameplay/ParkingLot.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerManager.h"
#include "gameplay/T_Ultis.h"
#include "gameplay/TutorialManagerSeam.h"
#include "platform/core/Application.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/storage/DataFolder.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "tests/support/TempDir.h"

namespace {

using boardlayout::Join;
using boardlayout::Level;
using boardlayout::Piece;
using boardlayout::Repeat;

constexpr int R = 1, Y = 2, G = 3, W = 4, B = 5;
// Five small cars side by side facing the parking row; a sixth behind the red one, blocked by it.
const std::vector<Piece> kCars = {{4, R, -4.4f, 0, 0}, {4, Y, -2.2f, 0, 0}, {4, G, 0, 0, 0},
                                  {4, W, 2.2f, 0, 0},  {4, B, 4.4f, 0, 0},  {4, Y, -4.4f, -5.0f, 0}};
const std::vector<int> kQueue =
    Join({Repeat(R, 4), Repeat(Y, 4), Repeat(G, 4), Repeat(W, 4), Repeat(B, 4), Repeat(Y, 4)});

struct Use {
    std::string type, reason, sink;
    bool operator==(const Use&) const = default;
};

class InLevelBoosters : public boardtest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::DataFolder::SetPath(data.Path());
        MessagePackStartup::Initialize();
        GameStartup::CreateManagers();
        for (int i = 0; i < 30 && !SaveManager::isLoadDataDone; ++i) app.Step();
        ASSERT_TRUE(SaveManager::isLoadDataDone);
        wallet = UserBoosters::Instance();
        UserLevelDatas::Instance()->SetCurrentLevelUi(PlayerLevel());
        TutorialManagerSeam::onCompleteTutorial.Add(engine::EventKey::Tag(this),
                                                    [this](int step) { steps.push_back(step); });
        CostPlatform::Facades scripted;
        scripted.showVideoReward = [this](const std::string& where, CostPlatform::Done done) {
            ads.push_back(where);
            done(true);
        };
        scripted.playSound = [](const std::string&) {};
        CostPlatform::Install(scripted);
        CoreGameManager::OnBoostingUsed.Add(engine::EventKey::Tag(this),
                                            [this](int, LevelType, const std::string& type, int,
                                                   const std::string& reason, const std::string& sink) {
                                                uses.push_back({type, reason, sink});
                                            });
        // The HUD keeps a strip behind the banner, from the ads layer.
        engine::ComponentRegistry::Register<AdsBannerAnchorTopBG>();
        GameplayStartup::hudTemplate = GameplayStartup::kGameplayHud;
        ASSERT_NO_FATAL_FAILURE(LoadWorld());
        ASSERT_NO_FATAL_FAILURE(Play(Level(kCars, kQueue)));
        sort = engine::SceneManager::FindFirstObjectOfType<SortBoosterIcon>();
        heliButton = engine::SceneManager::FindFirstObjectOfType<VipHeliBoosterIcon>();
        if (PlayerLevel() > 1) ASSERT_TRUE(sort && heliButton);
    }
    virtual int PlayerLevel() const { return 20; }
    void TearDown() override {
        TutorialManagerSeam::onCompleteTutorial.Remove(engine::EventKey::Tag(this));
        GameplayStartup::hudTemplate.clear();
        CoreGameManager::OnBoostingUsed.Remove(engine::EventKey::Tag(this));
        WorldTest::TearDown();
    }
    int64_t Owned(BoosterType type) { return wallet->GetBoosterCommodity(type).GetValue(); }
    void SetOwned(BoosterType type, int64_t n) {
        wallet->AddValueBooster(type, n - Owned(type));
        app.Step();
    }
    std::string CountText(const BoosterButtonIcon& button) const { return button.txtBoosterCount->text(); }

    testkit::TempDir data;
    UserBoosters* wallet = nullptr;
    std::vector<std::string> ads;
    std::vector<Use> uses;
    std::vector<int> steps;
    SortBoosterIcon* sort = nullptr;
    VipHeliBoosterIcon* heliButton = nullptr;
};

TEST_F(InLevelBoosters, EachButtonPaysWithWhatTheWalletHoldsAndReportsHowItWasPaid) {
    auto* passengers = PassengerManager::Instance();
    SetOwned(BoosterType::SortPassenger, 1);
    SetOwned(BoosterType::SkipadsTicket, 0);
    EXPECT_EQ(CountText(*sort), "1");
    sort->ClickButton();
    app.Step();  // the effect starts with the booster's sequence
    EXPECT_TRUE(passengers->isSorting);
    EXPECT_EQ(Owned(BoosterType::SortPassenger), 0);
    EXPECT_EQ(CountText(*sort), "<sprite name=ads>") << "none owned and no ticket: the ad icon";
    app.StepSeconds(3.5);

    SetOwned(BoosterType::SkipadsTicket, 1);
    EXPECT_EQ(CountText(*sort), "<sprite name=skipadsticket>");
    sort->ClickButton();
    EXPECT_EQ(Owned(BoosterType::SkipadsTicket), 0) << "the ad price spends the ticket first";
    EXPECT_TRUE(ads.empty());
    app.StepSeconds(3.5);

    sort->ClickButton();
    EXPECT_EQ(ads, (std::vector<std::string>{"Booster_SortPassenger"}));
    EXPECT_EQ(uses, (std::vector<Use>{{"SortPassenger", "BoostGame", "Own"},
                                      {"SortPassenger", "BoostGame", "Own"},
                                      {"SortPassenger", "BoostGame", "Monetize"}}));
}

TEST_F(InLevelBoosters, ATapWhileAnEffectRunsOrWhileTheBoardIsBlockedPaysNothing) {
    SetOwned(BoosterType::SortPassenger, 3);
    sort->ClickButton();
    app.Step();
    ASSERT_EQ(Owned(BoosterType::SortPassenger), 2);
    sort->ClickButton();  // the first use's 3 s block and flash are still on
    EXPECT_EQ(Owned(BoosterType::SortPassenger), 2);
    app.StepSeconds(3.5);
    // The complete-bus button without a parked vehicle only shows its notice.
    auto* fill = engine::SceneManager::FindFirstObjectOfType<ShuffleBoosterIcon>();
    SetOwned(BoosterType::SortCar, 1);
    fill->ClickButton();
    EXPECT_EQ(Owned(BoosterType::SortCar), 1);
    EXPECT_EQ(uses.size(), 1u);
}

TEST_F(InLevelBoosters, TheHelicopterCarriesTheNextTappedVehicleAndSetsItDownAfterFourPointEightSeconds) {
    auto* heli = HelicopterController::Instance();
    ASSERT_TRUE(heli && heli->HelicopterObj);
    const engine::Vector3 home = heli->HelicopterObj->position();
    SetOwned(BoosterType::Helicopter, 2);
    heliButton->ClickButton();
    EXPECT_EQ(Owned(BoosterType::Helicopter), 1);
    EXPECT_TRUE(buses->IsGrabbingBus);
    EXPECT_FALSE(buses->BusMoveable);
    heliButton->ClickButton();  // a second run while the first waits for its tap: refused, unpaid
    EXPECT_EQ(Owned(BoosterType::Helicopter), 1);

    BusObject* blocked = Bus(5);
    Tap(blocked);
    app.Step();
    ASSERT_EQ(buses->BusGrabbed.Get(), blocked);
    EXPECT_EQ(blocked->BusStates, BusObject::BusState::Free) << "a tap during the wait never drives";
    const auto& parked = buses->BusParked();
    EXPECT_NE(std::find(parked.begin(), parked.end(), blocked), parked.end())
        << "listed as the flight starts";

    app.StepSeconds(4.7);
    EXPECT_EQ(blocked->BusStates, BusObject::BusState::Free);
    app.StepSeconds(0.15);
    EXPECT_EQ(blocked->BusStates, BusObject::BusState::Arrived);
    EXPECT_FALSE(buses->BusGrabbed);
    EXPECT_TRUE(buses->BusMoveable);
    EXPECT_GT(blocked->Seat, 0) << "filled with passengers of its colour";
    app.StepSeconds(3.5);
    EXPECT_LT((heli->HelicopterObj->position() - home).magnitude(), 1e-3f) << "home after 8.3 s";
    EXPECT_EQ(uses, (std::vector<Use>{{"Helicopter", "BoostGame", "Own"}}));
}

TEST_F(InLevelBoosters, ANewLevelEndsAHelicopterRunStillWaitingForItsVehicle) {
    auto* heli = HelicopterController::Instance();
    SetOwned(BoosterType::Helicopter, 1);
    heliButton->ClickButton();
    ASSERT_TRUE(buses->IsGrabbingBus);
    ASSERT_NO_FATAL_FAILURE(Play(Level(kCars, kQueue)));
    EXPECT_FALSE(buses->IsGrabbingBus);
    EXPECT_TRUE(buses->BusMoveable);
    EXPECT_FALSE(heli->IsRunning());
    Tap(Bus(0));
    app.StepSeconds(0.5);
    EXPECT_NE(Bus(0)->BusStates, BusObject::BusState::Free) << "taps drive vehicles again";
}

TEST_F(InLevelBoosters, TheTopMenuCountsPassengersDownByEachFullVehiclesSeats) {
    auto* menus = InGameMenuManager::Instance();
    ASSERT_TRUE(menus && menus->CurrentMenu());
    TopGameMenuNormal* menu = menus->CurrentMenu();
    EXPECT_EQ(menu->tmpTicket->text(), "24");
    BusObject four;  // a stand-in of a full vehicle
    four.Seat = 4;
    menu->OnBusFullSeatDo(&four);
    app.StepSeconds(0.1);
    menu->OnBusFullSeatDo(&four);  // the second kills the first tween and runs on from its value
    app.StepSeconds(0.3);
    EXPECT_EQ(menu->tmpTicket->text(), "16");
    EXPECT_EQ(menu->ticketLeft, 16);
}

// (The shop dialog itself belongs to a library above gameplay; the tap's placement shows it asked.)
TEST_F(InLevelBoosters, TheTopMenusWalletCounterFollowsTheWalletAndItsTapReportsTheCoinPlacement) {
    TopGameMenuNormal* menu = InGameMenuManager::Instance()->CurrentMenu();
    ASSERT_TRUE(menu && menu->currencyBoosterUI);
    CurrencyBoosterUI* coins = menu->currencyBoosterUI.Get();
    SetOwned(BoosterType::Coin, 1250);
    EXPECT_EQ(coins->txtValue->text(), GameUtils::ToIddleUnitString(1250));
    SetOwned(BoosterType::SortCar, 3);  // another kind leaves the counter as it is
    EXPECT_EQ(coins->txtValue->text(), GameUtils::ToIddleUnitString(1250));

    std::vector<std::string> placements;
    GameManager::OnButtonClicked.Add(engine::EventKey::Tag(this),
                                     [&](const std::string& where) { placements.push_back(where); });
    coins->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    GameManager::OnButtonClicked.Remove(engine::EventKey::Tag(this));
    EXPECT_EQ(placements, std::vector<std::string>{"Booster_Coin"});
}

class LevelOneTutorial : public InLevelBoosters {
protected:
    int PlayerLevel() const override { return 1; }
};

TEST_F(LevelOneTutorial, TheHandPointsAtAVehicleAndOnlyTapsThatDriveAdvanceIt) {
    auto* overlay = GameTutorialHighLight::Instance();
    ASSERT_TRUE(overlay);
    app.Step();
    EXPECT_EQ(steps, (std::vector<int>{0}));
    EXPECT_TRUE(overlay->IsHandShown());
    EXPECT_EQ(overlay->tutMessage->_tmpText->text(), "Tap the bus to send it to the parking lot");
    EXPECT_FALSE(engine::SceneManager::FindFirstObjectOfType<ShuffleBoosterIcon>())
        << "no booster bar on level 1";
    Tap(Bus(5));  // blocked by the red car: it bumps and stays
    app.StepSeconds(1.0);
    EXPECT_EQ(steps, (std::vector<int>{0}));
    EXPECT_TRUE(overlay->IsHandShown());
    for (int id : {0, 1, 2, 3}) {
        Tap(Bus(id));
        app.StepSeconds(0.5);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3})) << "the fourth successful tap reports nothing more";
    EXPECT_FALSE(overlay->IsHandShown());
}

// Each tip panel is the size its step gives it; a translation longer than the panel shrinks
// rather than losing a line.
TEST_F(LevelOneTutorial, EveryLanguagesTipsAreLaidOutWholeInTheirPanels) {
    auto* overlay = GameTutorialHighLight::Instance();
    ASSERT_TRUE(overlay && overlay->tutMessage && overlay->tutMessage->_tmpText);
    engine::Text* text = overlay->tutMessage->_tmpText.Get();
    auto noSpaces = [](std::string s) {
        std::erase(s, ' ');
        return s;
    };
    auto laidWhole = [&](const std::string& tip) {
        const engine::TextLayout& laid = text->layout();
        std::string shown;
        for (const engine::TextRunLayout& run : laid.runs) shown += run.text;
        const engine::Rect box = static_cast<engine::RectTransform*>(text->transform())->rect();
        return !laid.truncated && !laid.brokeWord && laid.height <= box.height + 0.01f &&
               laid.width <= box.width + 0.01f && noSpaces(shown) == noSpaces(tip);
    };
    int languages = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources/Texts")) {
        std::ifstream in(file.path());
        const nlohmann::json terms = nlohmann::json::parse(in, nullptr, false);
        if (!terms.is_object() || !terms.contains("Games/GAMES_TUT_0")) continue;
        ++languages;
        for (int step = 0; step <= 3; ++step) {
            const std::string tip = terms.value("Games/GAMES_TUT_" + std::to_string(step), "");
            overlay->ShowTutMessage(tip, {0, -325, 0},
                                    step == 0 ? engine::Vector2{500, 100} : engine::Vector2{450, 100});
            EXPECT_TRUE(laidWhole(tip)) << file.path().filename() << " step " << step << ": " << tip;
        }
    }
    EXPECT_GT(languages, 1);

    // Without the shrink the English second tip loses its last line: the check above sees it.
    const std::string tip = "Passengers board the vehicle of their colour";
    text->SetResizeTextForBestFit(false);
    overlay->ShowTutMessage(tip, {0, -325, 0}, {450, 100});
    EXPECT_FALSE(laidWhole(tip));
}

// The top row reads lives, coins, level caption, difficulty badge, star counter from left to
// right; none may touch the next, and the row keeps off the parking row and the board, on a
// 9:16 phone and on taller, narrower ones.
TEST_F(InLevelBoosters, TheTopRowsWidgetsStandApartInTheirOrderOnTallAndNarrowPhones) {
    TopGameMenuNormal* menu = InGameMenuManager::Instance()->CurrentMenu();
    auto* caption = engine::SceneManager::FindFirstObjectOfType<TextLevel>();
    auto* lives = engine::SceneManager::FindFirstObjectOfType<LiveTopBarUI>();
    ASSERT_TRUE(menu && menu->currencyBoosterUI && menu->desIconDiffculty && menu->tmpTicket && caption &&
                caption->_tmp && lives);
    struct Span {
        float left, right;
    };
    auto span = [](const engine::Transform* t) {
        const auto corners = static_cast<const engine::RectTransform*>(t)->GetWorldCorners();
        return Span{corners[0].x, corners[2].x};
    };
    // The caption's glyphs, centred in its box, rather than the box itself.
    auto glyphs = [&](const engine::Text& text) {
        const Span box = span(text.transform());
        const float scale =
            (box.right - box.left) / static_cast<engine::RectTransform*>(text.transform())->rect().width;
        const float centre = (box.left + box.right) / 2, half = text.layout().width * scale / 2;
        return Span{centre - half, centre + half};
    };
    // The screen heights (y up) of what a tree draws, vertex by vertex: the world is turned under
    // the camera, so world-aligned boxes would reach far past the drawn shapes.
    std::function<void(const engine::GameObject*, std::pair<float, float>&)> drawn =
        [&drawn](const engine::GameObject* object, std::pair<float, float>& span) {
            if (!object->activeInHierarchy()) return;
            for (const engine::Renderer* renderer : object->GetComponents<engine::Renderer>())
                if (const engine::Mesh* mesh = renderer->enabled() ? renderer->drawMesh() : nullptr)
                    for (const engine::Vector3& v : mesh->vertices) {
                        const engine::Vector3 world = object->transform()->TransformPoint(v);
                        const float y = engine::Camera::main()->WorldToScreenPoint(world).y;
                        span = {std::min(span.first, y), std::max(span.second, y)};
                    }
            for (const auto& child : object->children()) drawn(child.get(), span);
        };
    for (auto [width, height] : {std::pair{1080, 1920}, {1080, 2400}, {720, 1600}}) {
        engine::Screen::SetResolution(width, height);
        // A phone's camera is framed when a level starts.
        ASSERT_NO_FATAL_FAILURE(Play(Level(kCars, kQueue)));
        // The row stands above the parking row, on the screen, and so clear of the road the
        // vehicles take from the board to their slots.
        std::pair<float, float> lots{1e9f, -1e9f};
        for (const auto& lot : slots->ParkingLots)
            if (lot) drawn(lot->gameObject(), lots);
        const float lotTop = lots.second;
        // The heart is the row's tallest widget.
        const auto rowCorners =
            static_cast<const engine::RectTransform*>(lives->transform())->GetWorldCorners();
        EXPECT_GT(rowCorners[0].y, lotTop) << width << "x" << height;
        EXPECT_LE(rowCorners[1].y, static_cast<float>(height)) << width << "x" << height;
        for (const char* level : {"Level 06", "Level 106", "المستوى 106"}) {
            caption->_tmp->SetText(level);
            app.Step();
            const std::vector<Span> row = {
                span(lives->transform()), span(menu->currencyBoosterUI->transform()), glyphs(*caption->_tmp),
                span(menu->desIconDiffculty.Get()), span(menu->tmpTicket->transform()->parent())};
            EXPECT_GE(row.front().left, 0.0f) << width << "x" << height;
            EXPECT_LE(row.back().right, static_cast<float>(width)) << width << "x" << height;
            for (std::size_t i = 1; i < row.size(); ++i)
                EXPECT_GT(row[i].left, row[i - 1].right + 4.0f)
                    << width << "x" << height << " " << level << ": widget " << i
                    << " touches the one before";
        }
    }
}

TEST(LiveTopBar, TheCountdownTextIsWholeMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(LiveTopBarUI::StrLimitTime(75), "01:15");
    EXPECT_EQ(LiveTopBarUI::StrLimitTime(3725), "62:05");
    EXPECT_EQ(LiveTopBarUI::StrLimitTime(0), "");
    EXPECT_EQ(LiveTopBarUI::StrLimitTime(-3), "");
    EXPECT_EQ(LiveTopBarUI::StrLimitTime(59.9), "00:59");
}

}  // namespace
