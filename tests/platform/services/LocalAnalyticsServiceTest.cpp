// The desktop analytics service's events file: one JSON line per call whatever the texts hold,
// parameters in the order given, and rotation by size so the file never grows without bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsService.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LocalAnalyticsService;
using nlohmann::ordered_json;

class LocalAnalyticsServiceTest : public ::testing::Test {
protected:
    // The member dir is built before this body runs, so its path is ready, and the data folder is
    // set before a test creates its service.
    LocalAnalyticsServiceTest() { engine::DataFolder::SetPath(dir.Path()); }

    // Splits on the newline character alone, so a raw line break written inside an event would
    // show up as an extra line. The newline that ends the last event adds no empty entry.
    std::vector<std::string> Lines(const std::string& file) const {
        std::vector<std::string> lines;
        std::istringstream in(dir.ReadFile(file));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    testkit::TempDir dir;
};

TEST_F(LocalAnalyticsServiceTest, EveryTextStaysOneJsonLineWithItsParametersInOrder) {
    struct Case {
        const char* label;
        std::string value;
        std::string readBack;
    };
    // Valid text must read back unchanged, while each byte that is not valid UTF-8 turns into four
    // visible characters: the byte FF becomes a backslash, x, F, F. The control-byte literal is
    // split because a hex escape takes in every hex digit after it, so the "b" would otherwise
    // join \x01. Its explicit length of 4 counts a, 01, b and 1F.
    const std::vector<Case> cases = {
        {"quotes and backslash", R"(say "hi" \ bye)", R"(say "hi" \ bye)"},
        {"line breaks", "one\ntwo\r\nthree", "one\ntwo\r\nthree"},
        {"control bytes",
         std::string("a\x01"
                     "b\x1f",
                     4),
         std::string("a\x01"
                     "b\x1f",
                     4)},
        {"UTF-8 kept", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"stray byte", "bad\xFFtail", "bad\\xFFtail"},
        {"cut sequence at the end", "cut\xE2\x82", "cut\\xE2\\x82"},
        {"overlong form", "\xC0\xAF", "\\xC0\\xAF"},
        {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
    };
    LocalAnalyticsService service;
    for (const auto& c : cases)
        service.LogEvent(std::string("evt_") + c.label, {{"z_first", c.value}, {"a_second", 7}});
    service.SetUserProperty("bad\xFF", "v\"\n");

    const auto lines = Lines(LocalAnalyticsService::FileName);
    // One line for each event plus one for the user property. The "line breaks" case would push
    // the count up if its newlines were not escaped.
    ASSERT_EQ(lines.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        // With exceptions turned off, a malformed line gives a discarded value, so the is_object
        // check fails and prints the raw line. The ordered type matters: the default json type
        // sorts its keys, which would put "a_second" first whatever the file held.
        const auto line = ordered_json::parse(lines[i], nullptr, false);
        ASSERT_TRUE(line.is_object()) << lines[i];
        EXPECT_EQ(line["kind"], "event");
        EXPECT_EQ(line["name"], std::string("evt_") + cases[i].label);
        EXPECT_EQ(line["value"]["z_first"], cases[i].readBack);
        // the order the caller gave, not the alphabet's
        EXPECT_EQ(line["value"].begin().key(), "z_first");
        EXPECT_FALSE(line["time"].get<std::string>().empty());
    }
    // Names are repaired like values, and a property's value is a plain string where an event's is
    // an object.
    const auto property = ordered_json::parse(lines.back(), nullptr, false);
    EXPECT_EQ(property["name"], "bad\\xFF");
    EXPECT_EQ(property["value"], "v\"\n");
}

TEST_F(LocalAnalyticsServiceTest, TheFileRotatesByItsSizeAndKeepsOnlyTheNewestParts) {
    LocalAnalyticsService service;
    // The limits are set before the first event. With 150 bytes of padding each, at most six
    // events fit in 1000 bytes (seven need 1050 for padding alone), so three files hold at most 18
    // of the 40 and the oldest must be dropped.
    service.maxFileBytes = 1000;
    service.maxFiles = 3;
    const std::string padding(150, 'x');
    for (int i = 0; i < 40; ++i) service.LogEvent("evt", {{"n", i}, {"pad", padding}});

    namespace fs = std::filesystem;
    EXPECT_TRUE(fs::exists(dir / LocalAnalyticsService::FileName));
    EXPECT_TRUE(fs::exists(dir / LocalAnalyticsService::RotatedName(1)));
    EXPECT_TRUE(fs::exists(dir / LocalAnalyticsService::RotatedName(2)));
    // maxFiles counts the live file too: 3 means the live one plus rotated parts 1 and 2.
    EXPECT_FALSE(fs::exists(dir / LocalAnalyticsService::RotatedName(3)));
    // Newest last: the parts, oldest first, hold consecutive events ending with the last one.
    std::vector<int> kept;
    // A higher number is an older part, so reading 2, 1 and then the live file gives the events in
    // the order they were logged.
    const std::vector<std::string> parts = {LocalAnalyticsService::RotatedName(2),
                                            LocalAnalyticsService::RotatedName(1),
                                            LocalAnalyticsService::FileName};
    for (const std::string& file : parts) {
        // The limit holds for each finished file, so rotation has to happen before the line that
        // would cross it, not after.
        EXPECT_LE(fs::file_size(dir / file), service.maxFileBytes) << file;
        for (const auto& line : Lines(file)) kept.push_back(ordered_json::parse(line)["value"]["n"]);
    }
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), 39);
    // A gap or a repeat here would mean that a rotation lost or doubled an event.
    for (std::size_t i = 1; i < kept.size(); ++i) EXPECT_EQ(kept[i], kept[i - 1] + 1);
    EXPECT_GT(kept.front(), 0) << "the oldest part went";

    // A service started over a full file rotates before it writes.
    LocalAnalyticsService again;
    // Setting the limit to the file's present size leaves no room for another line. The new
    // instance has written nothing itself, so it must take the size already on disk into account;
    // otherwise it would append and the file would hold more than one line.
    again.maxFileBytes = fs::file_size(dir / LocalAnalyticsService::FileName);
    again.maxFiles = 3;
    again.LogEvent("next", {});
    EXPECT_EQ(Lines(LocalAnalyticsService::FileName).size(), 1u);
}

TEST_F(LocalAnalyticsServiceTest, TheInMemoryListKeepsTheLatestCalls) {
    LocalAnalyticsService service;
    service.maxCalls = 3;
    for (int i = 0; i < 5; ++i) service.SetUserProperty("p" + std::to_string(i), "v");
    // Five calls against a limit of 3 drop p0 and p1; the rest stay oldest first, p2 to p4.
    const auto calls = service.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls.front().name, "p2");
    EXPECT_EQ(calls.back().name, "p4");
}

}  // namespace
