// The byte layout of saved classes: worked examples, integer and float forms by member type, the
// any-value widths, and what the reader accepts, skips and refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "tests/data/SaveTestUtil.h"

namespace {

using engine::AnyValue;
using savetest::Bytes;
using savetest::DecodeFails;
using savetest::DecodeOk;
using savetest::EncodeHex;
using savetest::Hex;

TEST(SaveFormat, WorkedExamples) {
    BoosterCommodity coins(BoosterType::Coin, 1000.0);
    EXPECT_EQ(EncodeHex(coins), "92 00 cb 40 8f 40 00 00 00 00 00");

    UserBoosters wallet;
    wallet.boosters->push_back(std::make_unique<BoosterCommodity>(BoosterType::Coin, 1000.0));
    wallet.boosters->push_back(std::make_unique<BoosterCommodity>(BoosterType::WheelTicket, 1.0));
    EXPECT_EQ(EncodeHex(wallet), "91 92 92 00 cb 40 8f 40 00 00 00 00 00 92 14 cb 3f f0 00 00 00 00 00 00");

    UserWheelDatas wheels;
    wheels.userWheelDatas.emplace();
    EXPECT_EQ(EncodeHex(wheels), "94 c0 90 00 c2");

    EventValueData entry("a", AnyValue(int32_t{5}));
    EXPECT_EQ(EncodeHex(entry), "92 a1 61 d2 00 00 00 05");
}

TEST(SaveFormat, RetiredKeysAreNilAndCountInTheArrayLength) {
    EXPECT_EQ(EncodeHex(UserLevelDatas()), "96 c0 c0 c0 c0 93 90 00 00 90");
    UserPackageData package;
    EXPECT_EQ(EncodeHex(package), "9b 00 c0 00 c2 c0 c0 c0 c0 c0 c0 00");
    UserInfiniteRotaryPackageData rotary;
    rotary.premiumStepsSkipped.emplace({7});
    rotary.packageType = PackageType::InfiniteRotary;
    EXPECT_EQ(EncodeHex(rotary), "9b 00 c0 00 c2 00 91 07 c2 c0 c0 c0 04");
}

TEST(SaveFormat, NumbersTakeTheFormOfTheirMemberType) {
    UserIdleIncomeDatas idle;
    idle.lastClaimTimeStamp = 638000000000000000LL;
    EXPECT_EQ(EncodeHex(idle), "92 cf 08 da a1 9e a6 b3 00 00 c2");
    idle.lastClaimTimeStamp = -1;
    EXPECT_EQ(EncodeHex(idle), "92 ff c2");
    idle.lastClaimTimeStamp = -638000000000000000LL;
    EXPECT_EQ(EncodeHex(idle), "92 d3 f7 25 5e 61 59 4d 00 00 c2");

    // An enumeration takes the smallest form of its value, a 64-bit float stays float64 when
    // whole, a 32-bit float is float32.
    EXPECT_EQ(EncodeHex(BoosterCommodity(BoosterType::NONE, 2.0)), "92 ff cb 40 00 00 00 00 00 00 00");
    EXPECT_EQ(EncodeHex(BoosterValueData(BoosterType::IAP, 300)), "92 63 cd 01 2c");
    UserLiveDatas lives;
    lives.totalTimeUnlimited = 1.0f;
    EXPECT_EQ(EncodeHex(lives), "94 00 00 ca 3f 80 00 00 00");
}

TEST(SaveFormat, NullAndEmptyStringsAndListsDiffer) {
    UserInfoDatas info;
    info.nickname = "";
    info.avatarUrl = std::string(40, 'x');
    const std::string hex = EncodeHex(info);
    EXPECT_EQ(hex.substr(0, 17), "95 c0 a0 d9 28 78");
    UserPackageData package;
    package.claimedSteps.emplace();
    EXPECT_EQ(EncodeHex(package).substr(0, 8), "9b 00 90");
}

// The any value keeps its kind on the wire by fixed widths, whatever the value.
TEST(SaveFormat, AnyValueIsWrittenInFixedWidths) {
    struct Case {
        AnyValue value;
        const char* hex;
    };
    const Case cases[] = {
        {AnyValue(), "c0"},
        {AnyValue(false), "c2"},
        {AnyValue(int8_t{1}), "d0 01"},
        {AnyValue(uint8_t{1}), "cc 01"},
        {AnyValue(int16_t{1}), "d1 00 01"},
        {AnyValue(uint16_t{1}), "cd 00 01"},
        {AnyValue(int32_t{0}), "d2 00 00 00 00"},
        {AnyValue(uint32_t{1}), "ce 00 00 00 01"},
        {AnyValue(int64_t{-1}), "d3 ff ff ff ff ff ff ff ff"},
        {AnyValue(uint64_t{1}), "cf 00 00 00 00 00 00 00 01"},
        {AnyValue(0.5f), "ca 3f 00 00 00"},
        {AnyValue(1.0), "cb 3f f0 00 00 00 00 00 00"},
        {AnyValue("hi"), "a2 68 69"},
        {AnyValue(AnyValue::Bytes{0xab}), "c4 01 ab"},
        {AnyValue(AnyValue::DateTime{1, 0}), "d6 ff 00 00 00 01"},
        {AnyValue(AnyValue::Array{AnyValue(int32_t{2})}), "91 d2 00 00 00 02"},
        {AnyValue(AnyValue::Map{{AnyValue("k"), AnyValue(true)}}), "81 a1 6b c3"},
        {AnyValue(BagState::OPEN), "d2 00 00 00 02"},  // an enumeration as its underlying kind
    };
    for (const auto& c : cases) {
        EventValueData entry("a", c.value);
        EXPECT_EQ(EncodeHex(entry), std::string("92 a1 61 ") + c.hex);
        auto back = DecodeOk<EventValueData>(*engine::save::Encode(entry));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->value.kind(), c.value.kind()) << c.hex;
        EXPECT_EQ(back->value, c.value) << c.hex;
    }
}

// Other writers may use small forms; the reader takes the kind the form names.
TEST(SaveFormat, AnyValueIsReadBackByTheFormFound) {
    struct Case {
        const char* hex;
        AnyValue expected;
    };
    const Case cases[] = {
        {"05", AnyValue(uint8_t{5})},
        {"cc c8", AnyValue(uint8_t{200})},
        {"ff", AnyValue(int8_t{-1})},
        {"d0 80", AnyValue(int8_t{-128})},
        {"cd 01 00", AnyValue(uint16_t{256})},
        {"d1 ff 00", AnyValue(int16_t{-256})},
        {"ce 00 01 00 00", AnyValue(uint32_t{65536})},
        {"d3 00 00 00 00 00 00 00 07", AnyValue(int64_t{7})},
        {"c4 00", AnyValue(AnyValue::Bytes{})},
        {"d7 ff 00 00 00 04 00 00 00 01", AnyValue(AnyValue::DateTime{1, 1})},
        {"92 05 c0", AnyValue(AnyValue::Array{AnyValue(uint8_t{5}), AnyValue()})},
    };
    for (const auto& c : cases) {
        auto back = DecodeOk<EventValueData>(Hex(std::string("92 a1 61 ") + c.hex));
        ASSERT_NE(back, nullptr) << c.hex;
        EXPECT_EQ(back->value.kind(), c.expected.kind()) << c.hex;
        EXPECT_EQ(back->value, c.expected) << c.hex;
    }
    // Any extension but the timestamp is refused.
    const auto error = DecodeFails<EventValueData>(Hex("92 a1 61 d4 05 00"));
    EXPECT_EQ(error.offset, 3u);
    EXPECT_NE(error.message.find("extension type 5"), std::string::npos) << error.message;
}

TEST(SaveFormat, TheGrantedTransactionsAreATrailingKeyThatAnOlderSaveDoesNotHave) {
    UserStoreDatas store;
    store.stores.reset();
    store.grantedTransactions = std::vector<std::string>{"t-1"};
    const std::string hex = EncodeHex(store);
    EXPECT_EQ(hex.substr(0, 2), "98");  // one element more than before, at the end
    EXPECT_EQ(hex.substr(hex.size() - 14), "91 a3 74 2d 31");
    // A save of a build before it: seven elements, no list, nothing granted.
    auto older = DecodeOk<UserStoreDatas>(Hex("97 c0 00 c2 c2 c2 ca 3f 80 00 00 c2"));
    EXPECT_FALSE(older->grantedTransactions.has_value());
    EXPECT_FALSE(older->IsTransactionGranted("t-1"));
}

TEST(SaveFormat, ShorterArraysKeepConstructorValues) {
    auto store = DecodeOk<UserStoreDatas>(Hex("91 c0"));
    EXPECT_FALSE(store->stores.has_value());
    EXPECT_EQ(store->_adsLossRate, 1.0f);
    EXPECT_FALSE(store->isRemoveAds);

    auto idle = DecodeOk<UserIdleIncomeDatas>(Hex("90"));
    EXPECT_EQ(idle->lastClaimTimeStamp, -1);

    auto rank = DecodeOk<UserRankingData>(Hex("92 a1 6b 05"));
    EXPECT_EQ(rank->key, "k");
    EXPECT_EQ(rank->value, 5);
    EXPECT_EQ(rank->rank, 300);

    // Built by constructor: absent leading members reach it as 0, false or null, and the
    // constructor's own values stand for absent trailing ones.
    auto avatar = DecodeOk<UserAvatarFrameData>(Hex("91 cd 01 2c"));
    EXPECT_EQ(avatar->_id, 300);
    EXPECT_TRUE(avatar->isNew);
    auto day = DecodeOk<UserDailyModeData>(Hex("91 05"));
    EXPECT_EQ(day->timeStamp, 5);
    EXPECT_EQ(day->clearCount, 1);
    auto reward = DecodeOk<RewardConfig>(Hex("92 01 05"));
    EXPECT_EQ(reward->type, RewardType::Bag);
    EXPECT_EQ(reward->id, 5);
    EXPECT_EQ(reward->value, 0);
    EXPECT_EQ(reward->bonusRate, 0);
    auto entry = DecodeOk<EventValueData>(Hex("90"));
    EXPECT_FALSE(entry->key.has_value());
    EXPECT_TRUE(entry->value.IsNull());
    auto item = DecodeOk<BattlePassStepItem>(Hex("92 04 03"));
    EXPECT_EQ(item->step, 4);
    EXPECT_EQ(item->status, RewardStepStatus::LOCK);
    EXPECT_FALSE(item->isPro);
}

// A part its holder's constructor makes with values of its own: a record that holds every member
// sets them all, and a shorter one takes the part's own constructor values for the rest, never
// the holder's, whether the part is held by pointer or by value.
struct Leaf {
    int32_t a = 1;
    int32_t b = 2;
    SAVE_KEYS(Leaf, KEY(0, a), KEY(1, b))
    Leaf() = default;
    Leaf(int32_t first, int32_t second) : a(first), b(second) {}
};

struct LeafHolder {
    std::unique_ptr<Leaf> byPointer = std::make_unique<Leaf>(7, 8);
    Leaf byValue{7, 8};
    SAVE_KEYS(LeafHolder, KEY(0, byPointer), KEY(1, byValue))
};

TEST(SaveFormat, APartIsReadWholeOrTakesItsOwnConstructorValues) {
    auto full = DecodeOk<LeafHolder>(Hex("92 92 05 06 92 05 06"));
    ASSERT_NE(full->byPointer, nullptr);
    EXPECT_EQ(full->byPointer->a, 5);
    EXPECT_EQ(full->byPointer->b, 6);
    EXPECT_EQ(full->byValue.a, 5);
    EXPECT_EQ(full->byValue.b, 6);
    auto shorter = DecodeOk<LeafHolder>(Hex("92 91 05 91 05"));
    ASSERT_NE(shorter->byPointer, nullptr);
    EXPECT_EQ(shorter->byPointer->a, 5);
    EXPECT_EQ(shorter->byPointer->b, 2);
    EXPECT_EQ(shorter->byValue.a, 5);
    EXPECT_EQ(shorter->byValue.b, 2);
    auto none = DecodeOk<LeafHolder>(Hex("92 c0 92 05 06"));
    EXPECT_EQ(none->byPointer, nullptr);
    // An absent part keeps what the holder's constructor made.
    auto absent = DecodeOk<LeafHolder>(Hex("90"));
    ASSERT_NE(absent->byPointer, nullptr);
    EXPECT_EQ(absent->byPointer->b, 8);
    EXPECT_EQ(absent->byValue.b, 8);
}

TEST(SaveFormat, LongerArraysSkipUnknownTrailingElements) {
    // The first entry carries three unknown elements (nested array, map, string); the second
    // entry must still be read from the right place.
    auto wallet =
        DecodeOk<UserBoosters>(Hex("91 92"
                                   "95 01 cb 3f f0 00 00 00 00 00 00 92 91 c0 93 01 02 03 81 a1 61 90 a1 7a"
                                   "92 14 cb 40 00 00 00 00 00 00 00"));
    ASSERT_NE(wallet, nullptr);
    ASSERT_EQ(wallet->boosters->size(), 2u);
    EXPECT_EQ((*wallet->boosters)[0]->type, BoosterType::Gem);
    EXPECT_EQ((*wallet->boosters)[0]->value, 1.0);
    EXPECT_EQ((*wallet->boosters)[1]->type, BoosterType::WheelTicket);
    EXPECT_EQ((*wallet->boosters)[1]->value, 2.0);
}

TEST(SaveFormat, RetiredKeysHoldingValuesAreDropped) {
    auto wheels = DecodeOk<UserWheelDatas>(Hex("94 92 01 81 a1 61 c3 90 05 c3"));
    EXPECT_EQ(wheels->timeBeginWheelSection, 5);
    EXPECT_TRUE(wheels->isUnlock);
    EXPECT_EQ(EncodeHex(*wheels), "94 c0 90 05 c3");

    auto level = DecodeOk<UserLevelDatas>(Hex("96 c0 07 a1 61 c3 93 90 02 03 91 09"));
    EXPECT_EQ(level->rewardDatas->currentStep, 2);
    EXPECT_EQ(*level->lvsNotShowUnlockFeature, std::vector<int32_t>{9});
}

TEST(SaveFormat, UnknownEnumerationValuesAreKept) {
    auto entry = DecodeOk<BoosterCommodity>(Hex("92 07 cb 3f f0 00 00 00 00 00 00"));
    EXPECT_EQ(static_cast<int32_t>(entry->type), 7);
    EXPECT_EQ(EncodeHex(*entry), "92 07 cb 3f f0 00 00 00 00 00 00");
    auto odd = DecodeOk<BoosterValueData>(Hex("92 d1 fc 18 01"));
    EXPECT_EQ(static_cast<int32_t>(odd->type), -1000);
}

TEST(SaveFormat, ReaderAcceptsEveryFittingForm) {
    // Float members take float32, float64 and integers; integer members take any integer form.
    EXPECT_EQ(DecodeOk<BoosterCommodity>(Hex("92 00 05"))->value, 5.0);
    EXPECT_EQ(DecodeOk<BoosterCommodity>(Hex("92 00 ca 3f 00 00 00"))->value, 0.5);
    EXPECT_EQ(DecodeOk<UserLiveDatas>(Hex("94 00 00 cb 40 00 00 00 00 00 00 00 00"))->totalTimeUnlimited,
              2.0f);
    EXPECT_EQ(DecodeOk<UserCardData>(Hex("92 d3 00 00 00 00 00 00 00 2a 00"))->_cardID, 42);
    EXPECT_EQ(DecodeOk<UserCardData>(Hex("92 d0 d6 00"))->_cardID, -42);
}

// Each malformed record fails whole, at the offset of the offending value, naming the member.
struct Fault {
    const char* hex;
    size_t offset;
    const char* fragment;
};

template <class T>
void ExpectFaults(std::initializer_list<Fault> cases) {
    for (const auto& c : cases) {
        const auto error = DecodeFails<T>(Hex(c.hex));
        EXPECT_EQ(error.offset, c.offset) << c.hex;
        EXPECT_NE(error.message.find(c.fragment), std::string::npos) << c.hex << ": " << error.message;
    }
}

TEST(SaveFormat, ReaderRefusesValuesThatDoNotFitTheirMember) {
    ExpectFaults<UserCardData>({
        {"92 01 c3", 2, "UserCardData._amountOwned: expected an integer, found a bool"},
        {"92 ce 80 00 00 00 00", 1, "UserCardData._cardID: integer out of range"},
        {"92 00 c0", 2, "expected an integer, found nil"},
        {"92 00 ca 3f 00 00 00", 2, "expected an integer, found a float"},
        {"a1 61", 0, "UserCardData: expected an array, found a string"},
    });
    // Bools only as c2/c3; strings not from bin; the path runs through lists.
    auto boolError = DecodeFails<UserRoomData>(Hex("92 00 01"));
    EXPECT_EQ(boolError.offset, 2u);
    auto stringError = DecodeFails<UserInfoDatas>(Hex("95 c4 01 61 c0 c0 00 00"));
    EXPECT_NE(stringError.message.find("UserInfoDatas.userId: expected a string"), std::string::npos);
    auto listError = DecodeFails<UserBoosters>(Hex("91 92 92 00 00 92 00 a1 61"));
    EXPECT_EQ(listError.offset, 7u);
    EXPECT_NE(listError.message.find("UserBoosters.boosters[1].value: expected a number"), std::string::npos)
        << listError.message;
}

// Integer lists are read in runs straight into place; the wide list comes last so that its final
// values stand in the file's last bytes, and it holds more values than its first reservation.
struct Counts {
    std::vector<int8_t> narrow;
    std::vector<int64_t> wide;
    SAVE_KEYS(Counts, KEY(0, narrow), KEY(1, wide))
};

TEST(SaveFormat, IntegerListsReadEveryFormAnywhereInTheFile) {
    Counts counts;
    counts.narrow = {1, -1, 127, -128};
    counts.wide = {0,         127,      128, 255,  256,  65535,  65536,  4294967295LL,  4294967296LL,
                   -1,        -32,      -33, -128, -129, -32768, -32769, -2147483648LL, -2147483649LL,
                   INT64_MIN, INT64_MAX};
    auto back = DecodeOk<Counts>(*engine::save::Encode(counts));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->narrow, counts.narrow);
    EXPECT_EQ(back->wide, counts.wide);

    Counts many;
    for (int i = 0; i < 1000; ++i) many.wide.push_back(i % 100);
    back = DecodeOk<Counts>(*engine::save::Encode(many));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->wide, many.wide);

    // Writing starts with room for the last size of the class; what comes out is trimmed to
    // what was written.
    EXPECT_EQ(EncodeHex(Counts()), "92 90 90");
}

TEST(SaveFormat, IntegerListFaultsNameTheElement) {
    ExpectFaults<Counts>({
        {"92 93 01 cc 80 02 90", 3, "Counts.narrow[1]: integer out of range"},
        {"92 90 93 01 02 c3", 5, "Counts.wide[2]: expected an integer, found a bool"},
        {"92 90 92 01 cd 01", 4, "Counts.wide[1]: input ends inside a value"},
        {"92 90 dc 00 05 01 02", 2, "Counts.wide: declared count beyond the input"},
    });
}

TEST(SaveFormat, EmptyTruncatedAndOverDeepInputFailCleanly) {
    const auto empty = DecodeFails<UserBoosters>({});
    EXPECT_EQ(empty.offset, 0u);
    const auto cut = DecodeFails<BoosterCommodity>(Hex("92 00 cb 40 8f"));
    EXPECT_EQ(cut.offset, 2u);
    EXPECT_NE(cut.message.find("BoosterCommodity.value: input ends inside a value"), std::string::npos)
        << cut.message;

    // A hostile nesting inside the any value is refused, not followed down the stack.
    Bytes deep = Hex("92 a1 61");
    deep.insert(deep.end(), 100000, 0x91);
    deep.push_back(0xc0);
    const auto error = DecodeFails<EventValueData>(deep);
    EXPECT_NE(error.message.find("deeper"), std::string::npos) << error.message;
}

TEST(SaveFormat, NilGivesNullAndTrailingBytesAreIgnored) {
    std::unique_ptr<UserBoosters> out = std::make_unique<UserBoosters>();
    EXPECT_TRUE(engine::save::Decode<UserBoosters>(Hex("c0"), out));
    EXPECT_EQ(out, nullptr);
    auto entry = DecodeOk<BoosterValueData>(Hex("92 02 03 ff ff 93"));
    EXPECT_EQ(entry->type, BoosterType::SortCar);
    EXPECT_EQ(entry->value, 3);
}

TEST(SaveFormat, ListElementsMayBeNull) {
    auto wallet = DecodeOk<UserBoosters>(Hex("91 92 c0 92 01 00"));
    ASSERT_EQ(wallet->boosters->size(), 2u);
    EXPECT_EQ((*wallet->boosters)[0], nullptr);
    EXPECT_EQ(EncodeHex(*wallet), "91 92 c0 92 01 cb 00 00 00 00 00 00 00 00");
}

TEST(SaveFormat, AnyValueThatCannotBeReadBackIsNotWritten) {
    EventValueData entry("t", AnyValue(AnyValue::DateTime{0, 1000000000u}));
    std::string error;
    EXPECT_FALSE(engine::save::Encode(entry, &error).has_value());
    EXPECT_NE(error.find("nanoseconds"), std::string::npos);
}

// The generic mechanism beyond what the schema uses today: maps, optional scalars, shared
// objects, other integer widths, other containers.
struct Probe {
    std::map<std::string, int32_t> counts;
    std::optional<int16_t> maybe;
    std::shared_ptr<UserCardData> card;
    uint64_t big = 0;
    int8_t small = 0;
    std::list<std::string> names;
    SAVE_KEYS(Probe, KEY(0, counts), KEY(1, maybe), KEY(2, card), RETIRED(3), KEY(4, big), KEY(5, small),
              KEY(6, names))
};

TEST(SaveFormat, GenericMemberForms) {
    Probe probe;
    probe.counts = {{"a", 1}, {"b", 300}};
    probe.card = std::make_shared<UserCardData>();
    probe.card->_cardID = 7;
    probe.big = 18446744073709551615ULL;
    probe.small = -3;
    probe.names = {"x"};
    const char* hex = "97 82 a1 61 01 a1 62 cd 01 2c c0 92 07 00 c0 cf ff ff ff ff ff ff ff ff fd 91 a1 78";
    EXPECT_EQ(EncodeHex(probe), hex);
    auto back = DecodeOk<Probe>(Hex(hex));
    EXPECT_EQ(back->counts, probe.counts);
    EXPECT_FALSE(back->maybe.has_value());
    EXPECT_EQ(back->card->_cardID, 7);
    EXPECT_EQ(back->big, probe.big);
    EXPECT_EQ(back->small, -3);
    EXPECT_EQ(back->names, probe.names);
    EXPECT_EQ(DecodeOk<Probe>(Hex("92 80 05"))->maybe, int16_t{5});
    DecodeFails<Probe>(Hex("96 80 c0 c0 c0 00 cc 80"));  // 128 does not fit an int8 member
}

}  // namespace
