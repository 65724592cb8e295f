// The parking slots on a small board built in code: the free-slot search, the two end tests,
// the layouts of the modes, the paid slots and the warning overlay that follows them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "GameplayTestKit.h"
#include "data/CostPlatform.h"
#include "data/GameStartup.h"
#include "data/SaveManager.h"
#include "data/UserBoosters.h"
#include "gameplay/BusObject.h"
#include "gameplay/CanvasFXGameplay.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/ParkingLotManager.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/services/DeviceLocale.h"
#include "platform/tween/DOTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LoaderUtility.h"
#include "tests/data/EconomyResources.h"
#include "tests/support/TempDir.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using State = BusObject::BusState;

// Each test builds its own row of slots in the manager's public list and parks vehicles by hand,
// so a state such as still driving in can be set without any movement. The two static events are
// recorded as the free counts announced and the IDs of the slots opened.
class ParkingSlots : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        manager = GameObject::Create("ParkingLots")->AddComponent<ParkingLotManager>();
        ParkingLotManager::OnParkinglotAvaibleChange.Add(engine::EventKey::Tag(this),
                                                         [this](int rest) { rests.push_back(rest); });
        ParkingLotManager::OnParkingLotOpen.Add(engine::EventKey::Tag(this),
                                                [this](int i) { opened.push_back(i); });
    }
    // The last two events are joined by the ad and ticket test alone, with handlers that refer to
    // its locals. Removing them here covers an early exit through an ASSERT; for the other tests
    // the removal finds nothing.
    void TearDown() override {
        ParkingLotManager::OnParkinglotAvaibleChange.Remove(engine::EventKey::Tag(this));
        ParkingLotManager::OnParkingLotOpen.Remove(engine::EventKey::Tag(this));
        CoreGameManager::OnBoostingUsed.Remove(engine::EventKey::Tag(this));
        GameManager::OnButtonClicked.Remove(engine::EventKey::Tag(this));
        GameplayTest::TearDown();
    }

    // Appends a slot to the board. The layer and the collider let a tap find it, and the two
    // outlines start opposite to each other, as an open or a closed slot shows them.
    ParkingLot* Slot(ParkingLotType type, bool open) {
        GameObject* go = GameObject::Create("Slot " + std::to_string(manager->ParkingLots.size()));
        go->SetLayer(engine::LayerMask::NameToLayer("ParkingLot"));
        // Slots stand 4 units apart along x and are 3 wide, so a tap on the centre of one cannot
        // touch its neighbour: slot 0 is at x 0, slot 1 at x 4.
        go->transform()->SetPosition({4.0f * manager->ParkingLots.size(), 0, 10});
        go->AddComponent<engine::BoxCollider>()->SetSize({3, 0.2f, 4});
        auto* slot = go->AddComponent<ParkingLot>();
        // The ID is read before the slot is appended, so it equals the slot's index in the list.
        // The expected opening lists depend on this.
        slot->ID = static_cast<int>(manager->ParkingLots.size());
        slot->ParkingLotType = type;
        slot->IsAvaible = open;
        slot->outlineAds = GameObject::Create("OutlineAds", go);
        slot->outlineNormal = GameObject::Create("OutlineNormal", go);
        slot->outlineAds->SetActive(!open);
        slot->outlineNormal->SetActive(open);
        manager->ParkingLots.emplace_back(slot);
        return slot;
    }

    // Here bus->Slot is the number of seats, not the parking slot. Park ties the vehicle to its
    // slot at once whatever its state, which is how a slot is reserved during the drive in.
    BusObject* Vehicle(ParkingLot* slot, State state, int seat = 0, int capacity = 4) {
        auto* bus = GameObject::Create("Bus")->AddComponent<BusObject>();
        bus->BusStates = state;
        bus->Seat = seat;
        bus->Slot = capacity;
        slot->Park(bus);
        return bus;
    }

    testkit::TempDir saveFolder;  // outlives the application, whose save manager writes into it
    engine::Application app;
    ParkingLotManager* manager = nullptr;
    std::vector<int> rests, opened;
};

TEST_F(ParkingSlots, TheFreeSlotIsTheFirstOpenEmptyShownNonVipSlotInListOrder) {
    // The VIP slot is open, empty and first in the list, so it would be the answer if the search
    // did not skip its type.
    ParkingLot* vip = Slot(ParkingLotType::HELICOPTER_VIP, true);
    ParkingLot* a = Slot(ParkingLotType::NOMAL, true);
    ParkingLot* b = Slot(ParkingLotType::NOMAL, true);
    Slot(ParkingLotType::ADS, false);
    Vehicle(b, State::Moving);  // driving in: the slot is reserved
    ParkingLot* found = nullptr;
    ASSERT_TRUE(manager->TryGetFreeSlot(found));
    EXPECT_EQ(found, a);
    EXPECT_EQ(manager->RestAvaibleParkinglot(), 1);
    Vehicle(a, State::Moving);
    // The variable still holds slot a from the first search, so this also shows that a failed
    // search clears it. A caller that ignored the result would not get an old slot.
    EXPECT_FALSE(manager->TryGetFreeSlot(found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(manager->RestAvaibleParkinglot(), 0);
    EXPECT_EQ(manager->VipSlot(), vip);
    // A hidden slot is never given, open or not.
    a->ReleaseParklot();
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(manager->TryGetFreeSlot(found));
}

// Full is the losing state, so it must not be reported while any vehicle can still leave or
// arrive. The test changes one condition at a time on the fourth slot and checks the answer after
// each.
TEST_F(ParkingSlots, FullMeansEveryUsableOpenSlotHoldsAnArrivedVehicleWithAFreeSeat) {
    ParkingLot* s[4] = {Slot(ParkingLotType::NOMAL, true), Slot(ParkingLotType::NOMAL, true),
                        Slot(ParkingLotType::NOMAL, true), Slot(ParkingLotType::NOMAL, true)};
    ParkingLot* vip = Slot(ParkingLotType::HELICOPTER_VIP, false);
    ParkingLot* hiddenAds = Slot(ParkingLotType::ADS, true);  // opened by a pass, hidden in a daily level
    hiddenAds->gameObject()->SetActive(false);
    EXPECT_TRUE(manager->IsAllFree());
    for (int i = 0; i < 3; ++i) Vehicle(s[i], State::Arrived, 1);
    // With 4 of 4 seats reserved this vehicle is about to go and free its slot, so only three
    // slots are truly blocked.
    BusObject* last = Vehicle(s[3], State::Arrived, 4);  // every seat reserved: it will leave
    EXPECT_FALSE(manager->IsFull()) << "3 of 4";
    // A free seat alone is not enough: the state is set to Moving in the same step, and the slot
    // blocks only once the vehicle has arrived.
    last->Seat = 3;
    last->BusStates = State::Moving;
    EXPECT_FALSE(manager->IsFull()) << "still driving in";
    last->BusStates = State::Arrived;
    EXPECT_TRUE(manager->IsFull());
    EXPECT_EQ(manager->TotalParkinglotAvaible(), 4) << "the hidden ads slot and the VIP slot never count";
    // A vehicle in the VIP slot has free seats and has arrived, yet it changes neither the count
    // nor the answer.
    Vehicle(vip, State::Arrived, 0);
    EXPECT_TRUE(manager->IsFull());
    last->Seat = 4;
    EXPECT_FALSE(manager->IsAllFree()) << "a full vehicle holds its slot until it leaves";
}

TEST_F(ParkingSlots, ModesLayOutTheAdsSlotsAndThePaidOpenings) {
    GameObject* parent = GameObject::Create("Slots");
    GameObject* normalPivot = GameObject::Create("NormalPivot");
    GameObject* dailyPivot = GameObject::Create("DailyPivot");
    // The two pivots differ in x only, 0 against 4.8, so the parent's position tells which layout
    // was applied.
    normalPivot->transform()->SetPosition({0, 0, 16});
    dailyPivot->transform()->SetPosition({4.8f, 0, 16});
    manager->Parent = parent->transform();
    manager->NormalPivot = normalPivot->transform();
    manager->DailyPivot = dailyPivot->transform();
    // The normal slot takes ID 0, so the ads slots are 1, 2 and 3 and the VIP slot is 4.
    Slot(ParkingLotType::NOMAL, true);
    ParkingLot* ads[3] = {Slot(ParkingLotType::ADS, false), Slot(ParkingLotType::ADS, false),
                          Slot(ParkingLotType::ADS, false)};
    ParkingLot* vip = Slot(ParkingLotType::HELICOPTER_VIP, false);

    manager->OnLoadLevel(nullptr, LevelType::DAILY);
    EXPECT_EQ(parent->transform()->position(), Vector3(4.8f, 0, 16));
    EXPECT_FALSE(vip->gameObject()->activeSelf());
    for (ParkingLot* slot : ads) EXPECT_FALSE(slot->gameObject()->activeSelf() || slot->IsAvaible);
    // Both paid openings are tried while the ads slots are hidden. An opening here would give a
    // daily level more slots than its layout has.
    manager->UnlockAllParkingSlotIfCan();
    manager->UnlockFirstParkingSlotIfCan();
    EXPECT_TRUE(opened.empty()) << "hidden ads slots are not opened in the daily modes";

    // Going back to a normal level must undo the daily layout, or the ads slots would stay hidden
    // and the openings below would find none.
    manager->OnLoadLevel(nullptr, LevelType::NORMAL);
    EXPECT_EQ(parent->transform()->position(), Vector3(0, 0, 16));
    manager->UnlockFirstParkingSlotIfCan();
    EXPECT_EQ(opened, (std::vector<int>{1}));
    EXPECT_TRUE(ads[0]->IsAvaible && ads[0]->outlineNormal->activeSelf() &&
                !ads[0]->outlineAds->activeSelf());
    manager->UnlockAllParkingSlotIfCan();
    // Slot 1 is open already and is not announced a second time; opening all adds just 2 and 3.
    EXPECT_EQ(opened, (std::vector<int>{1, 2, 3}));

    rests.clear();
    manager->Clear();
    // The five are one normal, three ads and one VIP slot. Clearing also takes back the paid
    // openings, so the ads slots are closed again for the next level.
    EXPECT_EQ(rests.size(), 5u) << "one announcement per slot";
    for (ParkingLot* slot : ads) EXPECT_TRUE(!slot->IsAvaible && slot->outlineAds->activeSelf());
}

TEST_F(ParkingSlots, AnAdOrATicketOpensTheTappedClosedSlotAndReportsTheUse) {
    GameObject* eye = GameObject::Create("Camera");
    // The camera hangs 60 units above z 10 and looks straight down. Its half height of 20 covers z
    // from -10 to 30, so the slots at z 10 lie in the middle of the view.
    eye->transform()->SetPosition({0, 60, 10});
    eye->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(20);
    Slot(ParkingLotType::NOMAL, true);
    ParkingLot* ads = Slot(ParkingLotType::ADS, false);
    std::vector<std::string> clicks, placements;
    // Holds the callback of the ad being shown, so the test decides when the ad ends and whether
    // it was watched.
    std::function<void(bool)> pay;
    GameManager::OnButtonClicked.Add(engine::EventKey::Tag(this),
                                     [&](const std::string& where) { clicks.push_back(where); });
    // The economy's own price: a fresh profile's wallet, the shipped booster names, and the ad
    // layer answering when the test says.
    economytest::ShippedResources shipped;
    // The folder is set before the managers are created, so the profile is loaded from and saved
    // to the temporary folder.
    engine::DataFolder::SetPath(saveFolder.Path());
    GameStartup::CreateManagers();
    GameObject::Create("Loader")->AddComponent<LoaderUtility>();
    // Loading takes some frames. The loop stops as soon as the data is ready and gives up after
    // ten frames, so a failed load ends the test instead of hanging it.
    for (int i = 0; i < 10 && !SaveManager::isLoadDataDone; ++i) app.Step();
    ASSERT_TRUE(SaveManager::isLoadDataDone);
    UserBoosters* wallet = UserBoosters::Instance();
    ASSERT_NE(wallet, nullptr);
    CostPlatform::Facades scripted;
    scripted.showVideoReward = [&](const std::string& where, CostPlatform::Done done) {
        placements.push_back(where);
        pay = std::move(done);
    };
    scripted.playSound = [](const std::string&) {};
    CostPlatform::Install(scripted);
    std::vector<std::tuple<std::string, std::string, std::string, int>> uses;
    // The level and its type are dropped, and the tuple puts the index last: name, reason, sink,
    // index.
    CoreGameManager::OnBoostingUsed.Add(
        engine::EventKey::Tag(this),
        [&](int, LevelType, const std::string& type, int index, const std::string& reason,
            const std::string& sink) { uses.emplace_back(type, reason, sink, index); });
    GameObject::Create("Core")->AddComponent<CoreGameManager>();

    // The slot's world position is projected through the camera, so the tap takes the same road as
    // a finger on the screen. Two frames let the input be read and acted on.
    auto tap = [&](const ParkingLot* slot) {
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(slot->transform()->position());
        engine::Input::InjectTap({screen.x, screen.y});
        app.StepFrames(2);
    };
    tap(manager->ParkingLots[0].Get());  // an open slot: no offer
    EXPECT_TRUE(clicks.empty());
    tap(ads);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Booster_ParkSlot"}));
    EXPECT_EQ(placements, (std::vector<std::string>{"Booster_ParkSlot"}));
    // The ad was not completed: the slot stays closed and no use is reported, although the click
    // and the placement were already recorded.
    pay(false);
    EXPECT_FALSE(ads->IsAvaible);
    EXPECT_TRUE(uses.empty());

    // The last skip-ads ticket pays with no ad; the use is named from the wallet as it stood
    // before paying.
    wallet->AddValueBooster(BoosterType::SkipadsTicket, 1);
    tap(ads);
    EXPECT_EQ(placements.size(), 1u) << "a ticket shows no ad";
    EXPECT_TRUE(ads->IsAvaible);
    EXPECT_EQ(wallet->GetBoosterCommodity(BoosterType::SkipadsTicket).value, 0);
    // The wallet holds 0 tickets by now, so the expected name is built from an amount of 1, which
    // is what it held before the payment.
    const std::string ticketName = BoosterCommodity(BoosterType::SkipadsTicket, 1).GetBoosterName();
    EXPECT_FALSE(ticketName.empty());
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0], std::make_tuple(ticketName, std::string("BoostGame"), std::string("Own"), -1));

    // Without a ticket the watched ad pays, and the use is monetised.
    ads->Close();
    tap(ads);
    // The count has to be 2 before paying. Had no second ad been asked for, pay would still hold
    // the callback of the first one.
    ASSERT_EQ(placements.size(), 2u);
    pay(true);
    EXPECT_TRUE(ads->IsAvaible);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[1],
              std::make_tuple(std::string("Ads"), std::string("BoostGame"), std::string("Monetize"), -1));
    EXPECT_TRUE(opened.empty()) << "an ad's slot is not announced as a paid opening";
}

// The overlay follows the free counts the slots announce, so the test changes the board and calls
// Open to make a slot announce. Alpha and the running tween then tell whether it is hidden,
// pulsing or held.
TEST_F(ParkingSlots, TheWarningPulsesAtOneUsableSlotOrNoneAndShowsTheLosingText) {
    engine::DeviceLocale::SetOverride("en_US");  // the texts are the shipped English terms
    GameObject* panel = GameObject::Create("FX");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* fx = panel->AddComponent<CanvasFXGameplay>();
    fx->fxGroup = group;
    fx->_tmpWarning = GameObject::Create("Text", panel)->AddComponent<engine::Text>();
    fx->fadeFrom = 0.2f;
    fx->fadfeTo = 0.9f;
    app.Step();  // its start joins the events
    ParkingLot* a = Slot(ParkingLotType::NOMAL, true);
    ParkingLot* b = Slot(ParkingLotType::NOMAL, true);
    Slot(ParkingLotType::NOMAL, true);
    Vehicle(b, State::Moving);
    // Slot a is open already; the call is made for its announcement. Of three open slots b is
    // taken, which leaves two, one above the limit for a warning.
    a->Open();  // two usable left: no warning
    EXPECT_FALSE(engine::DOTween::IsTweening(group));
    EXPECT_EQ(group->alpha(), 0.0f);
    Vehicle(a, State::Moving);
    a->Open();  // one left
    EXPECT_TRUE(engine::DOTween::IsTweening(group));
    EXPECT_EQ(fx->_tmpWarning->text(), "Parking is almost full!");
    app.StepSeconds(0.3);
    EXPECT_NEAR(group->alpha(), 0.55f, 0.05f);  // halfway through 0.6 s from 0.2 to 0.9
    app.StepSeconds(0.6);
    // 0.9 s have passed: 0.6 s up to 0.9 and 0.3 s back down, which is 0.9 - 0.35 = 0.55 again. A
    // pulse that stopped at the top would read 0.9 here.
    EXPECT_NEAR(group->alpha(), 0.55f, 0.05f);  // on its way back
    CoreGameManager::OnInitLoseGame.Invoke();
    EXPECT_EQ(fx->_tmpWarning->text(), "No parking space left!");
    // Losing ends the pulse: 0.7 s is longer than one fade of 0.6 s, so the alpha has settled at
    // the upper value and no tween is left running.
    app.StepSeconds(0.7);
    EXPECT_NEAR(group->alpha(), 0.9f, 1e-3f);
    EXPECT_FALSE(engine::DOTween::IsTweening(group));
    CoreGameManager::OnLoadLevel.Invoke();
    // No frame is stepped after the load signal, so the overlay has to vanish at once and not fade
    // out over the new level.
    EXPECT_EQ(group->alpha(), 0.0f);
}

}  // namespace
