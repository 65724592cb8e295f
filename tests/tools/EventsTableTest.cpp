// kelvora-events: the events file as a table, its filter, and what it does with lines it cannot
// read.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/EventsTable.h"

namespace {

struct Result {
    int code;
    std::string out, err;
};

// Runs the tool inside the test process, with string streams in place of the console; args holds
// no program name.
Result Table(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = EventsTable::Run(args, out, err);
    return {code, out.str(), err.str()};
}

// getline gives no extra row for the final newline, so the size is the number of printed lines.
std::vector<std::string> Rows(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    return rows;
}

// Five lines, the third of them unreadable. The level_end record holds a JSON text as a string,
// long enough to be cut, and a note whose escape decodes to a real line break.
const char* kFile =
    R"({"time":"2026-03-10T09:00:00Z","kind":"event","name":"First_Session","value":{}})"
    "\n"
    R"({"time":"2026-03-10T09:00:00Z","kind":"event","name":"Start_Session","value":{"SESSION":"1"}})"
    "\n"
    "not json at all\n"
    R"({"time":"2026-03-10T09:01:05Z","kind":"event","name":"level_end_NORMAL","value":{"GAME_RESULT":"Win","GameDetail":"{\"_level\":1,\"_finalResult\":\"Win\",\"_detailedResult\":[],\"_attemp\":0}","Note":"two\nlines"}})"
    "\n"
    R"({"time":"2026-03-10T09:01:06Z","kind":"user_property","name":"matches_won","value":"1"})"
    "\n";

TEST(EventsTable, PrintsOneRowPerCallInColumns) {
    testkit::TempDir dir;
    dir.WriteFile("analytics.jsonl", kFile);
    const Result r = Table({(dir / "analytics.jsonl").string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "line 3: not an analytics call\n");
    const auto rows = Rows(r.out);
    // The heading and the four readable lines; the bad line goes to err and takes no row, so
    // rows[3] is the level_end record.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].rfind("TIME", 0), 0u);
    // the event column starts at the same place in every row
    const std::size_t eventColumn = rows[0].find("EVENT");
    EXPECT_EQ(rows[2].find("Start_Session"), eventColumn);
    EXPECT_EQ(rows[4].find("property:matches_won"), eventColumn);
    EXPECT_NE(rows[2].find("SESSION=1"), std::string::npos);
    EXPECT_NE(rows[3].find("GAME_RESULT=Win, GameDetail="), std::string::npos);
    EXPECT_NE(rows[3].find("...,"), std::string::npos) << "the long record is cut";
    // The line break has to be printed as a backslash and an n, or the record would spread over
    // two rows.
    EXPECT_NE(rows[3].find("Note=two\\nlines"), std::string::npos);
    EXPECT_NE(rows[4].find("1"), std::string::npos);

    const Result full = Table({(dir / "analytics.jsonl").string(), "--full"});
    // This is the tail of GameDetail, so it is found only when the record is not cut.
    EXPECT_NE(full.out.find(R"("_attemp":0})"), std::string::npos);
}

TEST(EventsTable, FiltersByEventName) {
    testkit::TempDir dir;
    dir.WriteFile("analytics.jsonl", kFile);
    const std::string file = (dir / "analytics.jsonl").string();
    struct Case {
        std::vector<std::string> filter;
        std::size_t rows;
    };
    // A trailing * matches any ending and several filters add up, while a bare name must match
    // whole: "Start" finds nothing although Start_Session is there.
    for (const Case& c : {Case{{"Start_Session"}, 1}, Case{{"level_end_*"}, 1},
                          Case{{"Start_*", "matches_won"}, 2}, Case{{"Start"}, 0}}) {
        std::vector<std::string> args = {file};
        for (const auto& f : c.filter) args.insert(args.end(), {"--event", f});
        const Result r = Table(args);
        // The extra row is the heading, printed even when nothing matches.
        EXPECT_EQ(Rows(r.out).size(), c.rows + 1) << c.filter.front();
    }
}

TEST(EventsTable, BadUsageAndMissingFilesExitWithTwo) {
    // In turn: no file, an option without its value, an unknown option, and a file that does not
    // exist.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--event"}, {"a.jsonl", "--bogus"}, {"/no/such/file.jsonl"}}) {
        const Result r = Table(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
