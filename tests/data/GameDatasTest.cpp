// The root of the saved data: its fresh encoding, how a loaded file fills its parts, the opening,
// and whole-profile round trips and truncations.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "data/GameDatas.h"
#include "platform/core/Log.h"
#include "tests/data/SampleProfile.h"
#include "tests/data/SaveTestUtil.h"

namespace {

using savetest::Bytes;
using savetest::DecodeFails;
using savetest::DecodeOk;
using savetest::EncodeHex;
using savetest::Hex;

// Every part as its constructor leaves it, in key order; the rooms (key 9) are not built.
const char* const kFreshRoot =
    "dc 00 18"
    " 91 90"                                                                                   // 0 wallet
    " 9f 00 00 00 90 c0 c2 93 90 00 00 93 90 01 00 c2 00 c0 c2 93 90 02 00 ca 00 00 00 00 00"  // 1 pass
    " 92 c0 00"                             // 2 daily missions
    " 94 c0 c0 00 c2"                       // 3 wheels
    " 92 c0 c0"                             // 4 bags (slots, queue)
    " 96 c0 c0 c0 c0 93 90 00 00 90"        // 5 level track
    " 95 c0 c0 c0 00 00"                    // 6 user info
    " 91 c0"                                // 7 achievements
    " 93 c0 00 00"                          // 8 daily rewards
    " c0"                                   // 9 rooms
    " 98 90 00 c2 c2 c2 ca 3f 80 00 00 c2 c0"  // 10 store (the granted transactions: none)
    " 95 c0 c0 c0 c0 c0"                    // 11 profile
    " 92 00 00"                             // 12 ads bonus
    " 93 90 c2 c2"                          // 13 events
    " 92 c0 c0"                             // 14 packages
    " 93 c0 00 00"                          // 15 point chest
    " 96 c2 91 95 00 c0 c0 c0 c0 94 00 00 ca 00 00 00 00 00 93 93 90 00 00 00 00 c2 91 c0"  // 16 in-game
    " 91 90"                                                                                // 17 rankings
    " 93 00 00 00"                                                                          // 18 piggy bank
    " 92 ff c2"                                                                             // 19 idle income
    " 91 93 90 00 00"                                                                       // 20 VIP
    " 91 c0"                                                                                // 21 cards
    " 9b 00 00 00 ca 00 00 00 00 ca 00 00 00 00 00 00 00 00 00 00"                          // 22 behaviour
    " 96 c2 00 00 c2 00 c0";                                                                // 23 daily mode

TEST(GameDatas, FreshRootEncoding) {
    GameDatas root;
    EXPECT_EQ(root.roomDatas, nullptr);
    EXPECT_EQ(EncodeHex(root), kFreshRoot);
}

TEST(GameDatas, DecodedRootReplacesPresentPartsAndKeepsTheRest) {
    // 23 elements: the daily-challenge part is the constructor's. Key 16 is nil, key 0 holds a
    // wallet with one entry, key 9 holds rooms.
    Bytes bytes = Hex("dc 00 17 91 91 92 01 05");
    for (int key = 1; key < 23; ++key) {
        if (key == 9) {
            bytes.insert(bytes.end(), {0x91, 0x91, 0x92, 0x03, 0xc2});
        } else {
            bytes.push_back(0xc0);
        }
    }
    auto root = DecodeOk<GameDatas>(bytes);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->userBooster->boosters->size(), 1u);
    EXPECT_EQ((*root->userBooster->boosters)[0]->value, 5.0);
    EXPECT_EQ(root->userGameDatas, nullptr);
    EXPECT_EQ(root->battelPass, nullptr);
    ASSERT_NE(root->roomDatas, nullptr);
    EXPECT_EQ((*root->roomDatas->rooms)[0]->roomId, 3);
    EXPECT_FALSE((*root->roomDatas->rooms)[0]->isShowUnlock);
    ASSERT_NE(root->userDailyModeData, nullptr);
}

TEST(GameDatas, OpeningMakesMissingPartsAndAsksForOneWrite) {
    Bytes bytes = Hex("dc 00 18");
    bytes.insert(bytes.end(), 24, 0xc0);
    auto root = DecodeOk<GameDatas>(bytes);
    ASSERT_NE(root, nullptr);

    int saves = 0;
    BaseUserData::SetSaveHook([&saves] { ++saves; });
    root->OpenGame();
    BaseUserData::SetSaveHook(nullptr);

    // The root asks once; the fresh parts made for the missing keys ask as their setup does. All
    // of it is one write, at the end of the frame (the save manager's tests show that).
    EXPECT_GE(saves, 1);
    EXPECT_NE(root->userGameDatas, nullptr);
    EXPECT_NE(root->userDailyModeData, nullptr);
    EXPECT_EQ(root->roomDatas, nullptr);  // made only by its first use
    EXPECT_EQ(root->userBehaviorData->_sessionSinceInstall, 1);
    EXPECT_NE(root->RoomDatas(), nullptr);
}

TEST(GameDatas, FreshProfileOpensEveryRun) {
    auto root = GameDatas::Create();
    root->OpenGame();
    root->OpenGame();
    EXPECT_EQ(root->userBehaviorData->_sessionSinceInstall, 2);
    EXPECT_EQ(root->roomDatas, nullptr);
}

class CardsThatFailToInit : public UserCardsDatas {
public:
    void Init() override { throw std::runtime_error("card catalogue missing"); }
};

TEST(GameDatas, PartThatFailsItsInitIsReplacedByAFreshOne) {
    engine::LogCapture log;
    GameDatas root;
    root.userCardsData = std::make_unique<CardsThatFailToInit>();
    root.Init();
    EXPECT_TRUE(log.Contains("card catalogue missing"));
    EXPECT_TRUE(log.Contains("GameDatas: Init of the part at key 21 failed; it is replaced by a fresh part"));
    ASSERT_NE(root.userCardsData, nullptr);
    EXPECT_EQ(dynamic_cast<CardsThatFailToInit*>(root.userCardsData.get()), nullptr);
}

TEST(GameDatas, FilledProfileRoundTripsByteForByte) {
    auto profile = sample::Profile(6);
    const auto bytes = *engine::save::Encode(*profile);
    auto back = DecodeOk<GameDatas>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*engine::save::Encode(*back), bytes);

    // A few values that the writer and reader could each get wrong in the same way.
    EXPECT_EQ((*back->userBooster->boosters)[3], nullptr);
    EXPECT_EQ((*back->eventDatas->events)[0]->values->at(6)->value.kind(), engine::AnyValue::Kind::Int32);
    EXPECT_EQ(back->userInfo->nickname->size(), 300u);
    EXPECT_EQ(back->battelPass->totalTimeX2PassPoint, 1800.5f);
    EXPECT_EQ((*back->profileDatas->frameDatas)[0]->isNew, false);
}

TEST(GameDatas, EveryProperPrefixFailsAndTrailingBytesAreIgnored) {
    const auto bytes = *engine::save::Encode(*sample::Profile(2));
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::unique_ptr<GameDatas> out;
        engine::msgpack::DecodeError error;
        ASSERT_FALSE(engine::save::Decode<GameDatas>(std::span(bytes.data(), n), out, &error)) << n;
        ASSERT_EQ(out, nullptr);
        ASSERT_LE(error.offset, n);
    }
    std::mt19937 random(7);
    Bytes padded = bytes;
    for (int i = 0; i < 16; ++i) padded.push_back(static_cast<uint8_t>(random()));
    auto back = DecodeOk<GameDatas>(padded);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*engine::save::Encode(*back), bytes);
}

TEST(GameDatas, ListsNoPartHolds) {
    UserWheelMissionsData wheelMissions;
    wheelMissions.wheelType = EventWheelType::SUPER_SPIN;
    EXPECT_EQ(EncodeHex(wheelMissions), "92 c0 64");
    UserMissionDatas plain;
    plain.missions.emplace().push_back(sample::Mission(1));
    const auto bytes = *engine::save::Encode(plain);
    EXPECT_EQ(*engine::save::Encode(*DecodeOk<UserMissionDatas>(bytes)), bytes);
}

}  // namespace
