// What unlocks a room: the requirement kinds made through the registry, their answers and texts,
// the designer data, and the shipped catalogue's ladder of rooms.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/RoomConfigs.h"
#include "data/UserLevelDatas.h"
#include "data/UserRoomDatas.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using RoomRequireUnlockTest = economytest::EconomyTest;

// The level kind reads the player's level from this shared singleton, so a value set here stays in
// force until the next call. Each check therefore sets the level it needs first.
void SetPlayerLevel(int32_t level) {
    UserLevelDatas::Instance()->rewardDatas->currentStep = level;
}

// RequireInfo makes its object on the first call and returns the same pointer afterwards, which
// the pointer comparisons below rely on.
TEST_F(RoomRequireUnlockTest, EachKindMakesItsClassOnceBoundToItsRecord) {
    RoomRequireUnlock level(RoomRequireUnlockType::LEVEL, 10);
    RoomRequireUnlockInfo* info = level.RequireInfo();
    ASSERT_NE(dynamic_cast<RoomRequireUnlockByLevel*>(info), nullptr);
    // The object points back at the record that owns it, so it must not be used after that record
    // is gone.
    EXPECT_EQ(info->require, &level);
    EXPECT_EQ(level.RequireInfo(), info) << "made once and kept";
    // The temporary record lives until the end of the full expression, long enough for the cast to
    // inspect its object. Only the null comparison follows, so the dangling pointer is never
    // followed.
    EXPECT_NE(dynamic_cast<RoomRequireUnlockByTrophy*>(
                  RoomRequireUnlock(RoomRequireUnlockType::TROPHY, 1).RequireInfo()),
              nullptr);
    EXPECT_NE(dynamic_cast<RoomRequireUnlockByBooster*>(
                  RoomRequireUnlock(RoomRequireUnlockType::BOOSTER, 1).RequireInfo()),
              nullptr);

    // A copy makes its own object, pointing at the copy; the original keeps its own.
    RoomRequireUnlock copy = level;
    // If the copy had taken over the cached pointer, its object would answer for the original's
    // goal and dangle once the original died.
    ASSERT_NE(copy.RequireInfo(), nullptr);
    EXPECT_NE(copy.RequireInfo(), info);
    EXPECT_EQ(copy.RequireInfo()->require, &copy);
    EXPECT_EQ(level.RequireInfo()->require, &level);

    // A kind without a class has no requirement object and is never met.
    RoomRequireUnlock unknown(static_cast<RoomRequireUnlockType>(7), 0);
    EXPECT_EQ(unknown.RequireInfo(), nullptr);
    EXPECT_FALSE(unknown.IsCanUnlock());
}

TEST_F(RoomRequireUnlockTest, OnlyTheLevelKindIsEverMetAndEachDescribesItsGoal) {
    RoomRequireUnlock level(RoomRequireUnlockType::LEVEL, 10);
    SetPlayerLevel(9);
    EXPECT_FALSE(level.IsCanUnlock());
    // The goal itself counts as reached: with a goal of 10, level 9 fails and level 10 passes.
    SetPlayerLevel(10);
    EXPECT_TRUE(level.IsCanUnlock());
    // A high level and a goal of 0 show that these kinds refuse whatever the numbers are, not
    // because a goal is too far away.
    SetPlayerLevel(300);
    for (auto kind : {RoomRequireUnlockType::TROPHY, RoomRequireUnlockType::BOOSTER}) {
        RoomRequireUnlock other(kind, 0);
        EXPECT_FALSE(other.IsCanUnlock()) << engine::EnumName(kind);
    }

    struct Case {
        RoomRequireUnlockType kind;
        double goal;
        const char* text;
    };
    // The goal is a double, yet whole goals print without a fraction (10 gives "10") while 2.5
    // keeps its own.
    for (const Case& c : {Case{RoomRequireUnlockType::LEVEL, 10, "Reach level 10"},
                          Case{RoomRequireUnlockType::TROPHY, 2.5, "Win 2.5 trophies"},
                          Case{RoomRequireUnlockType::BOOSTER, 3, "Collect 3 boosters"}}) {
        RoomRequireUnlock require(c.kind, c.goal);
        RoomRequireUnlockInfo* info = require.RequireInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetDescription(), c.text);
        // What the kinds leave to the base.
        EXPECT_FALSE(info->IsProgress());
        EXPECT_EQ(info->GetProgress(), "");
        EXPECT_EQ(info->GetFill(), 0.0f);
        EXPECT_EQ(info->GetName(), "");
    }
}

TEST_F(RoomRequireUnlockTest, DesignerDataNamesTheKindByNameOrNumber) {
    const auto read = [](const char* text) { return nlohmann::json::parse(text).get<RoomRequireUnlock>(); };
    RoomRequireUnlock named = read(R"({"id": 3, "goalUnlock": 12.5, "unlockType": "TROPHY"})");
    EXPECT_EQ(named.id, 3);
    EXPECT_EQ(named.goalUnlock, 12.5);
    EXPECT_EQ(named.unlockType, RoomRequireUnlockType::TROPHY);
    EXPECT_EQ(read(R"({"unlockType": 2})").unlockType, RoomRequireUnlockType::BOOSTER);
    // Missing keys are no error: the record keeps the LEVEL kind and a goal of 0.
    RoomRequireUnlock empty = read("{}");
    EXPECT_EQ(empty.unlockType, RoomRequireUnlockType::LEVEL);
    EXPECT_EQ(empty.goalUnlock, 0);
    // An unknown kind name must throw, not fall back to LEVEL, or a typing slip in the data would
    // quietly change what opens a room.
    EXPECT_THROW(read(R"({"unlockType": "STARS"})"), std::exception);
    EXPECT_THROW(read(R"({"goalUnlock": "ten"})"), std::exception);
}

TEST_F(RoomRequireUnlockTest, TheShippedRoomsUnlockAlongThePlayerLevel) {
    auto catalogue = RoomConfigs::Instance();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_GE(catalogue->rooms.size(), 3u);
    const double goals[] = {0, 10, 25};
    // Room ids equal their list positions, which lets the checks below compare the result of
    // GetRoomCanUnlock with an index.
    for (int i = 0; i < 3; ++i) {
        const RoomConfig& room = catalogue->rooms[i];
        EXPECT_EQ(room.roomId, i);
        EXPECT_EQ(room.require.unlockType, RoomRequireUnlockType::LEVEL);
        EXPECT_EQ(room.require.goalUnlock, goals[i]);
    }
    // Room 0 is saved from the start with its unlock shown; the next room waits for its level.
    SetPlayerLevel(12);
    EXPECT_TRUE(catalogue->rooms[1].require.IsCanUnlock());
    EXPECT_FALSE(catalogue->rooms[2].require.IsCanUnlock());
    // At level 12 the goal of 10 is met and 25 is not, so room 1 is the answer.
    EXPECT_EQ(catalogue->GetRoomCanUnlock(), 1);
    UserRoomData* unlocked = UserRoomDatas::Instance()->UnlockRoom(catalogue->rooms[1], true);
    EXPECT_EQ(catalogue->rooms[1].RoomData(), unlocked);
    EXPECT_EQ(catalogue->GetRoomCanUnlock(), 1) << "its unlock is still to be shown";
    // Once the unlock has been shown, room 1 drops out; room 2 still needs level 25, so nothing is
    // left and the answer is -1.
    unlocked->ShowFx(false);
    EXPECT_EQ(catalogue->GetRoomCanUnlock(), -1);
    SetPlayerLevel(25);
    EXPECT_EQ(catalogue->GetRoomCanUnlock(), 2);
    // Being unlockable does not create a save record; room 2 has none because UnlockRoom was not
    // called for it.
    EXPECT_EQ(catalogue->rooms[2].RoomData(), nullptr);
}

}  // namespace
