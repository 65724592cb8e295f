// Records to dictionaries and back: what is stored for each kind of field, what is left out,
// the conversions on the way back, and a stored value of the wrong shape.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DictionaryUtils.h"
#include "data/LevelType.h"

namespace {

struct Inner {
    int32_t x = 0;
    std::string name;
    // The order of the names is the order of the stored keys, and a record's fields are also read
    // back in it. A field missing from this list would not be stored.
    DICTIONARY_FIELDS(Inner, x, name)
};

// The list l stands after a and s, so a failure in it can show that the fields before it were
// already set. The owning pointer n makes the record movable but not copyable.
struct Sample {
    int32_t a = 0;
    std::optional<std::string> s;
    std::vector<int32_t> l;
    std::unique_ptr<Inner> n;
    DICTIONARY_FIELDS(Sample, a, s, l, n)
};

struct Everything {
    bool flag = false;
    uint8_t small = 0;
    int64_t big = 0;
    float ratio = 0;
    double amount = 0;
    std::string text;
    LevelType kind = LevelType::NORMAL;
    std::array<std::string, 3> words{};
    std::optional<std::array<int32_t, 2>> pair;
    Inner inner;
    std::optional<Inner> maybe;
    std::vector<Inner> members;
    std::optional<std::vector<std::shared_ptr<Inner>>> shared;
    Dictionary extra;
    // One counter is shared by all records of this type, so decoding into any one of them changes
    // it for the others.
    static inline int32_t counter = 0;
    DICTIONARY_FIELDS(Everything, flag, small, big, ratio, amount, text, kind, words, pair, inner, maybe,
                      members, shared, extra, counter)
};

// Three kinds of nothing: an empty optional text keeps its key with null, an empty record pointer
// loses its key, and a null record as a whole becomes a bare null. The texts are compared exactly,
// so key order counts too.
TEST(DictionaryUtils, NoneTextIsStoredAsNoneWhileOtherNoneFieldsAreLeftOut) {
    Sample sample;
    sample.a = 3;
    sample.l = {1, 2};
    EXPECT_EQ(DictionaryUtils::encode(sample).dump(), R"({"a":3,"s":null,"l":[1,2]})");
    sample.s = "hi";
    sample.n = std::make_unique<Inner>(Inner{7, "seven"});
    EXPECT_EQ(DictionaryUtils::encode(&sample).dump(),
              R"({"a":3,"s":"hi","l":[1,2],"n":{"x":7,"name":"seven"}})");
    // The cast gives the template a record type to work with, which a bare nullptr does not carry.
    EXPECT_TRUE(DictionaryUtils::encode(static_cast<const Sample*>(nullptr)).is_null());
}

// The values sit where a narrower type would lose them: 200 does not fit a signed byte, and minus
// nine billion does not fit 32 bits.
TEST(DictionaryUtils, EveryKindOfFieldRoundTrips) {
    Everything original;
    original.flag = true;
    original.small = 200;
    original.big = -9000000000;
    original.ratio = 0.5f;
    original.amount = 4.99;
    original.text = "coins";
    original.kind = LevelType::DAILY;
    original.words = {"a", "", "c"};
    original.pair = std::array<int32_t, 2>{4, 5};
    original.inner = {1, "one"};
    original.maybe = Inner{2, "two"};
    original.members = {{3, "three"}, {4, "four"}};
    original.shared.emplace();
    original.shared->push_back(std::make_shared<Inner>(Inner{5, "five"}));
    // A null inside a list keeps its place as a stored null, unlike an empty record field, so the
    // positions of the other elements do not shift.
    original.shared->push_back(nullptr);
    original.extra = Dictionary{{"nested", {{"deep", 1}}}, {"list", {1, "two"}}};
    Everything::counter = 11;

    const Dictionary stored = DictionaryUtils::encode(original);
    EXPECT_EQ(stored["kind"], 2) << "an enumeration is stored as its number";
    EXPECT_EQ(stored["words"], (Dictionary{"a", "", "c"}));
    EXPECT_EQ(stored["extra"], original.extra) << "a dictionary is stored as it stands";
    EXPECT_EQ(stored["counter"], 11) << "static fields belong to the record's fields";
    EXPECT_TRUE(stored["shared"][1].is_null());

    // The counter is static and still holds 11 from the original; zeroing it makes the later check
    // prove that Decode wrote it.
    Everything::counter = 0;
    Everything copy;
    std::string error;
    ASSERT_EQ(DictionaryUtils::Decode(&copy, stored, &error), &copy) << error;
    EXPECT_TRUE(copy.flag);
    EXPECT_EQ(copy.small, 200);
    EXPECT_EQ(copy.big, -9000000000);
    EXPECT_EQ(copy.ratio, 0.5f);
    EXPECT_EQ(copy.amount, 4.99);
    EXPECT_EQ(copy.text, "coins");
    EXPECT_EQ(copy.kind, LevelType::DAILY);
    EXPECT_EQ(copy.words, original.words);
    EXPECT_EQ(copy.pair, original.pair);
    EXPECT_EQ(copy.inner.name, "one");
    ASSERT_TRUE(copy.maybe);
    EXPECT_EQ(copy.maybe->x, 2);
    ASSERT_EQ(copy.members.size(), 2u);
    EXPECT_EQ(copy.members[1].x, 4);
    EXPECT_EQ(copy.members[1].name, "four");
    ASSERT_TRUE(copy.shared && copy.shared->size() == 2);
    ASSERT_NE((*copy.shared)[0], nullptr);
    EXPECT_NE((*copy.shared)[0], (*original.shared)[0]) << "new records, not the originals";
    EXPECT_EQ((*copy.shared)[0]->name, "five");
    EXPECT_EQ((*copy.shared)[1], nullptr);
    EXPECT_EQ(copy.extra, original.extra);
    EXPECT_EQ(Everything::counter, 11);
    // Encoding the copy again also covers the parts not compared one by one above, such as the x
    // of most nested records.
    EXPECT_EQ(DictionaryUtils::encode(copy), stored);
}

TEST(DictionaryUtils, DecodingConvertsNumbersAndTextsAndIgnoresUnknownKeys) {
    struct Case {
        Dictionary stored;
        int32_t a;
    };
    // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4; cutting off would give
    // 3 for the second, and rounding halves up would give 3 for the first. Spaces around a number
    // in a text are accepted.
    for (const Case& c : {Case{3.0, 3}, Case{2.5, 2}, Case{3.5, 4}, Case{-2.6, -3}, Case{"12", 12},
                          Case{" 7 ", 7}, Case{true, 1}}) {
        Sample sample;
        ASSERT_NE(DictionaryUtils::Decode(&sample, Dictionary{{"a", c.stored}, {"nothing", 1}}), nullptr)
            << c.stored.dump();
        EXPECT_EQ(sample.a, c.a) << c.stored.dump();
    }
    Sample sample;
    sample.s = "kept";
    sample.l = {9};
    ASSERT_NE(DictionaryUtils::Decode(&sample, Dictionary{{"a", 1}}), nullptr);
    EXPECT_EQ(sample.s, "kept") << "fields without a key keep their value";
    EXPECT_EQ(sample.l, (std::vector<int32_t>{9}));

    Everything texts;
    // Conversion works in both directions between numbers and texts, and an enumeration can be
    // read from its name although encoding writes its number.
    ASSERT_NE(
        DictionaryUtils::Decode(
            &texts,
            Dictionary{
                {"text", 2.5}, {"amount", "0.25"}, {"kind", "RANKING"}, {"flag", "True"}, {"ratio", 1}}),
        nullptr);
    EXPECT_EQ(texts.text, "2.5");
    EXPECT_EQ(texts.amount, 0.25);
    EXPECT_EQ(texts.kind, LevelType::RANKING);
    EXPECT_TRUE(texts.flag);
    EXPECT_EQ(texts.ratio, 1.0f);
    EXPECT_EQ(DictionaryUtils::Decode(static_cast<Sample*>(nullptr), Dictionary::object()), nullptr);
}

// A failed Decode returns null but does not roll back: fields read before the bad one keep their
// new values. A caller that needs all or nothing has to decode into a spare record.
TEST(DictionaryUtils, AValueOfTheWrongShapeFailsTheCallAfterTheFieldsBeforeIt) {
    struct Case {
        const char* name;
        Dictionary stored;
        const char* field;
    };
    const Case cases[] = {
        {"text that is no number", {{"a", 5}, {"s", "x"}, {"l", {1, "two"}}}, "l"},
        {"number out of range", {{"a", 1e20}}, "a"},
        {"none for a number", {{"a", nullptr}}, "a"},
        {"array where a dictionary belongs", {{"a", 5}, {"n", {1, 2}}}, "n"},
        {"dictionary where a list belongs", {{"a", 5}, {"l", {{"x", 1}}}}, "l"},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh record, because a failed call leaves its target partly filled.
        Sample sample;
        std::string error;
        EXPECT_EQ(DictionaryUtils::Decode(&sample, c.stored, &error), nullptr) << c.name;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the field's name and a colon.
        EXPECT_EQ(error.rfind(std::string(c.field) + ":", 0), 0u) << c.name << ": " << error;
        if (c.stored.contains("s")) EXPECT_EQ(sample.s, "x") << c.name;
        // The rows that fail at a itself have no earlier field to look at.
        if (std::string(c.field) != "a") EXPECT_EQ(sample.a, 5) << c.name << ": set before the failure";
    }
    Everything fixed;
    std::string error;
    EXPECT_EQ(DictionaryUtils::Decode(&fixed, Dictionary{{"words", {"a", "b"}}}, &error), nullptr);
    EXPECT_NE(error.find("3 elements"), std::string::npos) << error;
    // 256 is one more than an unsigned byte holds, and 1e300 is far beyond the largest float,
    // about 3.4e38; both are refused rather than wrapped or turned into infinity.
    EXPECT_EQ(DictionaryUtils::Decode(&fixed, Dictionary{{"small", 256}}, &error), nullptr);
    EXPECT_EQ(DictionaryUtils::Decode(&fixed, Dictionary{{"ratio", 1e300}}, &error), nullptr);
}

TEST(DictionaryUtils, OnlyVectorsAreGenericLists) {
    EXPECT_TRUE(Extension::IsGenericList<std::vector<int>>());
    EXPECT_TRUE(Extension::IsGenericList<std::vector<Inner>>());
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((Extension::IsGenericList<std::array<int, 2>>()));
    EXPECT_FALSE(Extension::IsGenericList<std::string>());
    EXPECT_FALSE(Extension::IsGenericList<Inner>());
}

}  // namespace
