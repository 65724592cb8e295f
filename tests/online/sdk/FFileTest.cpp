// SDK files under the data folder and the SDK's JSON setting: where a name lands, atomic saves,
// refused names, reads that fail to a default, and dates that read back to the same instant.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "online/sdk/FFile.h"
#include "online/sdk/JsonUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "tests/online/sdk/SdkTestKit.h"

namespace {

struct Record {
    std::string name;
    int count = 0;
    engine::DateTime when;
    bool operator==(const Record&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, name, count, when)

class FFileTest : public sdktest::SdkTest {
protected:
    std::filesystem::path Data() const { return headless->dataDir().Path() / "data"; }
    std::vector<std::string> Names(const std::filesystem::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(FFileTest, ANameWithOrWithoutTheEndingIsTheSameFileUnderData) {
    FFile plain("Sdk/Data");
    FFile withEnding("Sdk/Data.txt");
    EXPECT_EQ(plain.Path(), Data() / "Sdk" / "Data.txt");
    EXPECT_EQ(withEnding.Path(), plain.Path());
    EXPECT_TRUE(std::filesystem::is_directory(Data() / "Sdk"));  // a path lookup makes the folder

    plain.Save("first");
    EXPECT_EQ(withEnding.Load(), "first");
    withEnding.Append(" second");
    EXPECT_EQ(plain.Load(), "first second");
    EXPECT_EQ(Names(Data() / "Sdk"), std::vector<std::string>{"Data.txt"});  // no temporary left behind

    plain.Delete();
    EXPECT_EQ(withEnding.Load(), std::nullopt);
}

TEST_F(FFileTest, ANameThatClimbsOutOfTheDataFolderIsRefusedAndLogged) {
    FFile outside("../../escaped");
    EXPECT_EQ(outside.Path(), std::nullopt);
    headless->log().Clear();
    outside.Save("x");
    EXPECT_TRUE(headless->log().ContainsSubstring("Cannot write data/../../escaped.txt"));
    EXPECT_FALSE(std::filesystem::exists(headless->dataDir().Path().parent_path() / "escaped.txt"));
    EXPECT_EQ(outside.Load(), std::nullopt);
}

TEST_F(FFileTest, AFailedWriteIsLoggedAndLeavesNothingBehind) {
    FFile file("pool");
    std::filesystem::create_directories(Data() / "pool.txt" / "in the way");
    headless->log().Clear();
    file.Save("new");
    EXPECT_TRUE(headless->log().ContainsSubstring("Cannot write data/pool.txt"));
    EXPECT_EQ(Names(Data()), std::vector<std::string>{"pool.txt"});
}

TEST_F(FFileTest, TypedLoadsGiveTheDefaultForAMissingOrMalformedFile) {
    FFile file("record");
    EXPECT_EQ(file.Load<Record>(), Record{});
    file.Save("{not json");
    EXPECT_EQ(file.Load<Record>(), Record{});
    file.Save("[1,2]");  // well-formed, but not a record
    EXPECT_EQ(file.Load<Record>(), Record{});

    Record record{"pool", 3, engine::DateTime(2026, 3, 29, 1, 30, 0, engine::DateTimeKind::Utc)};
    file.Save(record);
    EXPECT_EQ(file.Load<Record>(), record);
    using Counts = std::map<std::string, int>;
    EXPECT_EQ(file.Load<Counts>(), Counts{});
}

struct DateCase {
    const char* label;
    int zoneMinutes;
    engine::DateTime date;
    const char* text;
};

class JsonUtilDates : public testing::TestWithParam<DateCase> {
protected:
    void SetUp() override { saved = engine::Clock::Save(); }
    void TearDown() override { engine::Clock::Restore(saved); }
    engine::Clock::Settings saved;
};

TEST_P(JsonUtilDates, WritesLocalTimeWithItsOffsetAndReadsBackTheSameInstant) {
    const auto& c = GetParam();
    engine::Clock::SetTimeZoneOffset(c.zoneMinutes);
    std::string json = JsonUtil::ToJson(c.date);
    EXPECT_EQ(json, std::string("\"") + c.text + "\"");
    auto back = JsonUtil::FromJson<engine::DateTime>(json);
    EXPECT_EQ(back.ToUniversalTime(),
              c.date.Kind() == engine::DateTimeKind::Utc ? c.date : c.date.ToUniversalTime());
}

INSTANTIATE_TEST_SUITE_P(
    Zones, JsonUtilDates,
    testing::Values(
        DateCase{"UtcValueEastOfUtc", 420, engine::DateTime(2026, 1, 1, 20, 0, 0, engine::DateTimeKind::Utc),
                 "2026-01-02 03:00:00+07:00"},
        DateCase{"UtcValueWestOfUtc", -300, engine::DateTime(2026, 1, 1, 2, 0, 0, engine::DateTimeKind::Utc),
                 "2025-12-31 21:00:00-05:00"},
        DateCase{"LocalValue", 420, engine::DateTime(2026, 6, 1, 9, 15, 30, engine::DateTimeKind::Local),
                 "2026-06-01 09:15:30+07:00"},
        DateCase{"UnspecifiedIsLocal", 0, engine::DateTime(2026, 6, 1, 9, 15, 30),
                 "2026-06-01 09:15:30+00:00"}),
    [](const testing::TestParamInfo<DateCase>& info) { return info.param.label; });

TEST(JsonUtil, WritesMembersByNameWithoutIndentationUnlessTheCallerSaysSo) {
    std::map<std::string, int> values{{"a", 1}, {"b", 2}};
    EXPECT_EQ(JsonUtil::ToJson(values), "{\"a\":1,\"b\":2}");
    EXPECT_EQ(JsonUtil::ToJson(values, {.indent = 1}), "{\n \"a\": 1,\n \"b\": 2\n}");
    EXPECT_THROW(JsonUtil::FromJson<engine::DateTime>("\"yesterday\""), std::invalid_argument);
}

}  // namespace
