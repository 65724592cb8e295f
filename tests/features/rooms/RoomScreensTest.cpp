// The room screens over a running data layer and the game's own assets: the first room's join
// button carries the home tutorial's step while the player is new, the claim-now offer of a full
// bag row turns to the shop when the gems are short, and a room game's join and end reach the
// profile statistics.
#include <gtest/gtest.h>

#include <memory>

#include "data/RoomConfigs.h"
#include "data/UserBoosters.h"
#include "data/UserLevelDatas.h"
#include "data/UserProfileDatas.h"
#include "data/UserStatsDatas.h"
#include "data/UserStoreDatas.h"
#include "features/rooms/RoomResult.h"
#include "features/rooms/RoomScreens.h"
#include "home/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "shell/BlockerEveryThing.h"
#include "shell/MessageBox.h"
#include "tests/data/EconomyTestKit.h"

namespace {

class RoomScreensTest : public economytest::EconomyTest {
protected:
    std::shared_ptr<const RoomConfig> Room(int32_t id) {
        auto catalogue = RoomConfigs::Instance();
        const RoomConfig* room = catalogue ? catalogue->GetRoomById(id) : nullptr;
        return room ? std::shared_ptr<const RoomConfig>(catalogue, room) : nullptr;
    }
    RoomItem* MakeItem() {
        auto* object = engine::GameObject::Create("Room");
        auto* join = engine::GameObject::Create("BtnJoin", object);
        auto* item = object->AddComponent<RoomItem>();
        item->btJoin = join->AddComponent<engine::Button>();
        return item;
    }
    static double Stat(StatsMode mode, StatsFieldActionType field) {
        UserStatsModeData* block = nullptr;
        StatsFieldAction* value = nullptr;
        UserStatsDatas* stats = UserProfileDatas::Instance()->StatsDatas();
        if (!stats->TryGetStatsModeData(mode, block) || !block->TryGetStatsFieldAction(field, value))
            return -1;
        return value->value;
    }
};

TEST_F(RoomScreensTest, OnlyTheFirstRoomOfANewPlayerCarriesTheTutorialsJoinStep) {
    struct Case {
        int32_t room;
        int levelsCleared;
        bool highlighted;
    };
    const Case cases[] = {{0, 0, true}, {1, 0, false}, {0, 5, false}};
    for (const Case& c : cases) {
        UserLevelDatas::Instance()->SetCurrentLevelUi(c.levelsCleared + 1);
        RoomItem* item = MakeItem();
        item->ParseData(Room(c.room));
        item->ParseData(Room(c.room));  // a refill adds no second highlight
        auto highLights = item->btJoin->gameObject()->GetComponents<TutorialHighLight>();
        ASSERT_EQ(highLights.size(), c.highlighted ? 1u : 0u) << c.room << " " << c.levelsCleared;
        if (!c.highlighted) continue;
        EXPECT_EQ(highLights[0]->step, RoomItem::kTutorialJoinStep);
        const auto& registered = TutorialManager::Instance()->dicHightLights[RoomItem::kTutorialJoinStep];
        EXPECT_FALSE(registered.empty());
        EXPECT_EQ(registered.back().Get(), highLights[0]);
    }
}

TEST_F(RoomScreensTest, ClaimingNowShortOfGemsOffersTheShopOnlyOnceTheShopIsOpenToThePlayer) {
    struct Case {
        const char* what;
        CostConfig price;
        bool storeUnlocked;
        std::string title;  // empty: no box
    };
    const Case cases[] = {
        {"gems short, shop open", CostConfig(CostType::BOOSTER, 1, 1e6), true, "Not enough "},
        {"gems short, shop closed", CostConfig(CostType::BOOSTER, 1, 1e6), false, ""},
        {"gems at hand", CostConfig(CostType::BOOSTER, 1, 5), true, "Get this item"},
    };
    UserBoosters::Instance()->AddBooster(BoosterType::Gem, 10);
    for (const Case& c : cases) {
        UserStoreDatas::Instance()->isUnlock = c.storeUnlocked;
        MessageBox* box = MessageBox::Instance();
        box->title.clear();
        box->callbackYes = nullptr;
        auto* object = engine::GameObject::Create("ClaimNow");
        auto* dialog = object->AddComponent<BagClaimNowDialogs>();
        dialog->ParseData(nullptr, BoosterCommodity(BoosterType::Gem, 100), c.price, nullptr);
        dialog->ClickClaim();
        if (c.title.empty()) {
            EXPECT_TRUE(box->title.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(box->title.rfind(c.title, 0), 0u) << c.what << ": " << box->title;
        EXPECT_TRUE(box->callbackYes != nullptr) << c.what;
        if (c.title == "Not enough ")
            EXPECT_NE(box->content.find("go to shop?"), std::string::npos) << box->content;
    }
}

TEST_F(RoomScreensTest, ARoomGamesEndCountsTheStageResultInTheProfile) {
    const auto wins = [] {
        return Stat(StatsMode::USER_PROFILE_STAGE, StatsFieldActionType::USER_PROFILE_TOTAL_WIN_GAMES);
    };
    const double before = wins();
    ASSERT_GE(before, 0);
    JoinGameDataNormal record(nullptr, nullptr);
    RoomGameEnd::EndGameNormal(record, true);
    EXPECT_EQ(wins(), before + 1);
    RoomGameEnd::EndGameNormal(record, false);
    EXPECT_EQ(wins(), before + 1);
    // The stage result also reaches the all-modes record.
    EXPECT_GE(Stat(StatsMode::USER_PROFILE_ALL_MODES, StatsFieldActionType::USER_PROFILE_TOTAL_WIN_GAMES), 1);
}

// The room unlock's home action blocks input and waits for the room list to release it: a list
// that does not show the unlockable room must release it too, or the home screen stays frozen.
TEST_F(RoomScreensTest, AnUnlockCheckOnAListWithoutTheRoomReleasesTheInput) {
    UserLevelDatas::Instance()->SetCurrentLevelUi(12);  // past the second room's level
    auto catalogue = RoomConfigs::Instance();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(catalogue->GetRoomCanUnlock(), -1);
    auto* layout = engine::GameObject::Create("Rooms")->AddComponent<RoomLayout>();
    BlockerEveryThing::Block(true);
    EXPECT_FALSE(layout->CheckCanUnlockRoom());
    EXPECT_FALSE(BlockerEveryThing::IsBlocking());
}

}  // namespace
