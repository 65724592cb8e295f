// kelvora-save on real files: the JSON it prints and the errors it reports.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "data/GameDatas.h"
#include "tests/support/TempDir.h"
#include "tools/SaveInspector.h"

namespace {

// Runs the save inspector in-process and compares its exit code, printed JSON and error text. The
// file tests encode a GameDatas, write the bytes whole or damaged into a temporary folder of their
// own, and pass the path to the tool. Exit code 0 stands for success, 1 for a file that is missing
// or does not decode, and 2 for a wrong command line.
struct Result {
    int code;
    std::string out;
    std::string err;
};

Result Inspect(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = SaveInspector::Run(args, out, err);
    return {code, out.str(), err.str()};
}

std::string Encoded(const GameDatas& root) {
    const auto bytes = *engine::save::Encode(root);
    // Building from the iterator pair keeps zero bytes; a C string would end at the first one.
    return std::string(bytes.begin(), bytes.end());
}

TEST(SaveInspector, DumpShowsMemberNamesEnumNamesAndNulls) {
    testkit::TempDir dir;
    GameDatas root;
    root.userBooster->boosters->push_back(std::make_unique<BoosterCommodity>(BoosterType::Gem, 10.0));
    // 7 is a value without a name, so the dump must give a null name and still keep the number.
    root.userBooster->boosters->push_back(
        std::make_unique<BoosterCommodity>(static_cast<BoosterType>(7), 1.0));
    root.eventDatas->events->push_back(std::make_unique<UserEventData>());
    root.eventDatas->events->back()->values->push_back(
        std::make_unique<EventValueData>("score", engine::AnyValue(int64_t{12})));
    dir.WriteFile("save.dat", Encoded(root));

    const auto result = Inspect({"dump", dir.Str() + "/save.dat"});
    ASSERT_EQ(result.code, 0) << result.err;
    // ordered_json keeps the keys in printed order; plain json would sort them, and the check on
    // the first key of wheels would prove nothing.
    const auto json = nlohmann::ordered_json::parse(result.out);
    EXPECT_EQ(json["userBooster"]["boosters"][0],
              nlohmann::ordered_json::parse(R"({"type": {"name": "Gem", "value": 1}, "value": 10.0})"));
    EXPECT_EQ(json["userBooster"]["boosters"][1]["type"],
              nlohmann::ordered_json::parse(R"({"name": null, "value": 7})"));
    EXPECT_TRUE(json["roomDatas"].is_null());
    EXPECT_TRUE(json["userInfo"]["userId"].is_null());
    EXPECT_EQ(json["eventDatas"]["events"][0]["values"][0]["value"],
              nlohmann::ordered_json::parse(R"({"kind": "int64", "value": 12})"));
    // Retired keys are not shown; the members keep their key order.
    EXPECT_FALSE(json["wheels"].contains("0"));
    EXPECT_EQ(json["wheels"].begin().key(), "userWheelDatas");
}

TEST(SaveInspector, CheckReportsTheByteOffset) {
    testkit::TempDir dir;
    std::string bytes = Encoded(GameDatas());
    dir.WriteFile("good.dat", bytes);
    // These 40 bytes have the offsets 0 to 39, so the search for ": byte 3" below accepts 30 to
    // 39.
    dir.WriteFile("cut.dat", bytes.substr(0, 40));
    dir.WriteFile("empty.dat", "");
    // Changed only after good.dat and cut.dat are written, so the damage reaches wrong.dat alone.
    bytes[4] = '\xc3';  // the wallet's list becomes a bool
    dir.WriteFile("wrong.dat", bytes);

    EXPECT_EQ(Inspect({"check", dir.Str() + "/good.dat"}).code, 0);
    const auto cut = Inspect({"check", dir.Str() + "/cut.dat"});
    EXPECT_EQ(cut.code, 1);
    // Where the codec notices the end depends on the form; it is never past the end.
    EXPECT_NE(cut.err.find(": byte 3"), std::string::npos) << cut.err;
    const auto empty = Inspect({"check", dir.Str() + "/empty.dat"});
    EXPECT_EQ(empty.code, 1);
    EXPECT_NE(empty.err.find("byte 0"), std::string::npos) << empty.err;
    const auto wrong = Inspect({"dump", dir.Str() + "/wrong.dat"});
    EXPECT_EQ(wrong.code, 1);
    EXPECT_NE(wrong.err.find("byte 4: GameDatas.userBooster.boosters: expected an array"), std::string::npos)
        << wrong.err;
    EXPECT_EQ(Inspect({"check", dir.Str() + "/missing.dat"}).code, 1);
}

TEST(SaveInspector, BadArgumentsExitWithTwo) {
    EXPECT_EQ(Inspect({}).code, 2);
    EXPECT_EQ(Inspect({"show", "x"}).code, 2);
    EXPECT_EQ(Inspect({"check"}).code, 2);
}

}  // namespace
