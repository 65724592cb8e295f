// The rooms part: made on first use with room 0, and unlocks that are only ever added.
#include <gtest/gtest.h>

#include "data/GameDatas.h"
#include "data/RoomConfigs.h"
#include "data/UserRoomDatas.h"
#include "tests/data/EconomyResources.h"
#include "tests/data/SaveRun.h"

namespace {

// Checks that UserRoomDatas makes its part on the first Instance() call, that a repeated unlock
// changes nothing, and that the catalogue answers lookups by id.
class UserRoomDatasTest : public savetest::SaveFolderTest {
    economytest::ShippedResources resources;
};

TEST_F(UserRoomDatasTest, FirstUseMakesThePartWithRoomZeroShown) {
    savetest::SaveRun run;
    run.UntilFirstWrite();
    EXPECT_EQ(GameDatas::Instance()->roomDatas, nullptr);
    // The address of this static is the key for adding and removing the callback. The callback
    // holds a reference to the local counter, so it is removed before the test returns.
    static int tag;
    int announced = 0;
    UserRoomDatas::roomCallback.Add(engine::EventKey::Tag(&tag), [&](UserRoomData&) { ++announced; });
    UserRoomDatas* rooms = UserRoomDatas::Instance();
    ASSERT_NE(rooms, nullptr);
    ASSERT_EQ(rooms->rooms->size(), 1u);
    EXPECT_EQ((*rooms->rooms)[0]->roomId, 0);
    EXPECT_FALSE((*rooms->rooms)[0]->isShowUnlock);
    EXPECT_EQ(announced, 1);
    ASSERT_NE((*rooms->rooms)[0]->RoomConfig(), nullptr);

    RoomConfig fifth;
    fifth.roomId = 5;
    EXPECT_FALSE(rooms->IsRoomUnlocked(5));
    UserRoomData* added = rooms->UnlockRoom(fifth, true);
    EXPECT_TRUE(rooms->IsRoomUnlocked(5));
    EXPECT_TRUE(added->isShowUnlock);
    EXPECT_EQ(added->RoomConfig(), nullptr);  // not in the catalogue
    EXPECT_EQ(announced, 2);

    int saves = 0;
    BaseUserData::SetSaveHook([&] { ++saves; });
    // The second unlock of room 5 hands back the existing record without an announcement or a
    // save, and the false passed here does not turn isShowUnlock back off.
    EXPECT_EQ(rooms->UnlockRoom(fifth, false), added);
    BaseUserData::SetSaveHook(nullptr);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(added->isShowUnlock);
    UserRoomDatas::roomCallback.Remove(engine::EventKey::Tag(&tag));
}

TEST(RoomConfigs, TheCatalogueHasTheFirstRooms) {
    testkit::HeadlessApp kit;
    economytest::ShippedResources resources;
    auto catalogue = RoomConfigs::Instance();
    ASSERT_NE(catalogue, nullptr);
    const RoomConfig* room = nullptr;
    EXPECT_TRUE(catalogue->TryGetRoomById(0, room));
    EXPECT_TRUE(catalogue->TryGetRoomById(2, room));
    // A failed lookup also clears the out pointer, which until now held room 2.
    EXPECT_FALSE(catalogue->TryGetRoomById(9, room));
    EXPECT_EQ(room, nullptr);
}

}  // namespace
