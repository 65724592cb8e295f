/*
 * Checks small boards, built as level text, for three things: why a text is refused, whether a
 * valid board can be won and by which taps, and what the command line prints and returns. The
 * fixture's tests hand text straight to one shared checker. The command-line tests write levels
 * and catalogues into a temporary folder and read the exit code and the report.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/gameplay/BoardLayoutKit.h"
#include "tests/support/TempDir.h"
#include "tools/LevelCheck.h"

namespace {

using boardlayout::Join;
using boardlayout::Level;
using boardlayout::Piece;
using boardlayout::Repeat;
using levelcheck::LevelChecker;
using levelcheck::LevelReport;

constexpr int R = 1, Y = 2, G = 3, W = 4, B = 5;

// A report can hold several problems, so it is enough that one of them contains the text.
bool Mentions(const LevelReport& report, const std::string& text) {
    for (const auto& p : report.problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

class LevelCheck : public testing::Test {
protected:
    // Made once and shared by the fixture's tests, so no test may rely on a checker that has not
    // been used before.
    static void SetUpTestSuite() { checker = new LevelChecker(); }
    static void TearDownTestSuite() {
        delete checker;
        checker = nullptr;
    }
    static LevelChecker* checker;
};
LevelChecker* LevelCheck::checker = nullptr;

TEST_F(LevelCheck, InvalidLevelsSayWhy) {
    struct Case {
        std::string text;
        std::string problem;
    };
    // A piece starts with its vehicle type and colour. Two type 4 cars of colour 1 have 4 seats
    // each, so 8 seats face 4 passengers. Vehicles waiting in a garage count too: the blue one
    // brings 6 seats for nobody.
    const std::vector<Case> cases = {
        {"", "empty"},
        {"not a level", "does not parse"},
        {Level({{7, R, 0, 0, 0}}, Repeat(R, 4)), "vehicle type 7 is not in the vehicle catalogue"},
        {Level({{4, 11, 0, 0, 0}}, Repeat(11, 4)), "colour 11 is not 1 to 10"},
        {Level({{4, R, 0, 0, 0}, {4, R, 2.2f, 0, 0}}, Repeat(R, 4)), "colour 1 has 8 seats and 4 passengers"},
        {Level({{4, R, 0, 0, 0}, {0, 0, -4, -8, 0, {6}, {B}}}, Repeat(R, 4)),
         "colour 5 has 6 seats and 0 passengers"},
        {Level({{4, R, 0, 0, 0}}, {}), "no passengers"},
    };
    for (const Case& c : cases) {
        const LevelReport report = checker->Check("case", c.text);
        EXPECT_FALSE(report.valid) << c.text;
        EXPECT_TRUE(Mentions(report, c.problem)) << c.text << " should mention: " << c.problem;
    }
}

TEST_F(LevelCheck, AColumnServedBackToFrontOnlyLoses) {
    // Five cars one behind the other; the queue wants the last one first, so four cars of the
    // wrong colour must fill the four slots before it can leave.
    std::vector<Piece> column;
    const int colours[] = {R, Y, G, W, B};
    // Places the cars 3.4 apart on one line, at 2.0, -1.4, -4.8, -8.2 and -11.6, red first and
    // blue last.
    for (int i = 0; i < 5; ++i) column.push_back({4, colours[i], 0, 2.0f - 3.4f * i, 0});
    const std::string text =
        Level(column, Join({Repeat(B, 4), Repeat(W, 4), Repeat(G, 4), Repeat(Y, 4), Repeat(R, 4)}));
    const LevelReport report = checker->Check("column", text);
    // Seats and passengers match for each colour, so the level is valid; it is only the order of
    // the queue that defeats it.
    ASSERT_TRUE(report.valid);
    EXPECT_FALSE(report.winnable);
    EXPECT_NE(report.reason.find("FULL_PARKINGLOT"), std::string::npos) << report.reason;

    // Served front to back it is won in column order.
    const LevelReport fine = checker->Check(
        "column",
        Level(column, Join({Repeat(R, 4), Repeat(Y, 4), Repeat(G, 4), Repeat(W, 4), Repeat(B, 4)})));
    ASSERT_TRUE(fine.winnable) << fine.reason;
    EXPECT_TRUE(fine.verified) << fine.reason;
    // Taps are vehicle numbers, counted from 0 in the order the cars were listed.
    EXPECT_EQ(fine.taps, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(LevelCheck, CarsFacingEachOtherNeverLeave) {
    const std::string text =
        Level({{4, R, 0, 0, 90}, {4, B, 3.2f, 0, 270}}, Join({Repeat(R, 4), Repeat(B, 4)}));
    const LevelReport report = checker->Check("face to face", text);
    ASSERT_TRUE(report.valid);
    EXPECT_FALSE(report.winnable);
    // Each car blocks the other's way, so the reason names the start and not a full parking lot.
    EXPECT_EQ(report.reason, "no vehicle can drive out at the start");
}

TEST_F(LevelCheck, GarageVehiclesAreTappedByTheNumbersTheGameGivesThem) {
    // Yellow stands in the garage's exit; the garage's blue car comes out as vehicle 2.
    const std::string text = Level({{0, 0, -4, -8, 0, {6}, {B}}, {4, Y, -4, -3.7f, 0}, {4, R, 2.2f, 0, 0}},
                                   Join({Repeat(R, 4), Repeat(Y, 4), Repeat(B, 6)}));
    const LevelReport report = checker->Check("garage", text);
    ASSERT_TRUE(report.winnable) << report.reason;
    EXPECT_TRUE(report.verified) << report.reason;
    // The garage takes no number itself: yellow is 0 and red is 1. Red serves the head of the
    // queue, yellow then leaves and clears the exit, and the blue car comes out as 2.
    EXPECT_EQ(report.taps, (std::vector<int>{1, 0, 2}));
}

TEST_F(LevelCheck, RankingBoardsAreCheckedOnTheirPlayedColours) {
    // Six colours fold onto four; the seats match the passengers only once folded.
    const std::vector<Piece> cars = {{4, 1, -4.4f, 0, 0}, {4, 2, -2.2f, 0, 0}, {4, 3, 0, 0, 0},
                                     {4, 4, 2.2f, 0, 0},  {4, 5, 4.4f, 0, 0},  {4, 6, 6.6f, 0, 0}};
    // Each of the six colours has 4 seats, so unfolded, colour 1 has 4 seats for 8 passengers.
    // Folded, colours 1 and 2 each gain another car, and the seats become 8, 8, 4 and 4, as in the
    // queue.
    const std::string text = Level(cars, Join({Repeat(1, 8), Repeat(2, 8), Repeat(3, 4), Repeat(4, 4)}));
    EXPECT_FALSE(checker->Check("normal", text).valid);
    const LevelReport ranking = checker->Check("ranking", text, LevelType::RANKING);
    EXPECT_TRUE(ranking.valid);
    EXPECT_TRUE(ranking.winnable) << ranking.reason;
    EXPECT_TRUE(ranking.verified) << ranking.reason;
}

TEST(LevelCheckCommandLine, FoldersAreReadInLevelOrderAndBadArgumentsRefused) {
    testkit::TempDir dir;
    dir.WriteFile("Level 10.json", Level({{4, R, 0, 0, 0}}, Repeat(R, 4)));
    // Three passengers for four seats make this level invalid, which is why the run returns 1.
    dir.WriteFile("Level 2.json", Level({{4, R, 0, 0, 0}}, Repeat(R, 3)));
    std::ostringstream out, err;
    EXPECT_EQ(LevelChecker::Run({dir.Str()}, out, err), 1);
    const std::string text = out.str();
    // Sorted as plain text, "Level 10" would come before "Level 2"; the report has to go by the
    // number.
    EXPECT_LT(text.find("Level 2.json: INVALID"), text.find("Level 10.json: valid; winnable in 1 taps: 0"))
        << text;
    EXPECT_NE(text.find("2 levels: 1 valid, 1 can be won"), std::string::npos) << text;

    std::ostringstream out2, err2;
    // 2 means the run could not be done as asked (missing file, unknown type, no arguments), while
    // 1 means that a level failed.
    EXPECT_EQ(LevelChecker::Run({(dir / "missing.json").string()}, out2, err2), 2);
    EXPECT_EQ(LevelChecker::Run({"--type", "SOMETIMES", dir.Str()}, out2, err2), 2);
    EXPECT_EQ(LevelChecker::Run({}, out2, err2), 2);
}

TEST(LevelCheckCommandLine, ACatalogueMarkThatContradictsTheRatingFails) {
    testkit::TempDir dir;
    dir.WriteFile("Levels/Level 1.json", Level({{4, R, 0, 0, 0}}, Repeat(R, 4)));  // every order wins
    // lvJson leaves out ".json" and is resolved from the folder above Games, not from the
    // catalogue's own folder.
    dir.WriteFile("Games/Right.json",
                  R"({"levels": [{"level": 1, "difficulty": 0, "lvJson": "Levels/Level 1"}]})");
    dir.WriteFile("Games/Wrong.json",
                  R"({"levels": [{"level": 1, "difficulty": 2, "lvJson": "Levels/Level 1"}]})");
    std::ostringstream out, err;
    EXPECT_EQ(LevelChecker::Run({"--catalogue", (dir / "Games/Right.json").string()}, out, err), 0)
        << out.str();
    EXPECT_NE(out.str().find("| Level 1 | 1 | 100.0 % | 1 of 1 | - | EASY | EASY |"), std::string::npos)
        << out.str();
    std::ostringstream out2;
    // Only the difficulty differs from Right.json, 2 in place of 0. The single car wins in every
    // order and is rated EASY, so the mark contradicts the rating and the run returns 1.
    EXPECT_EQ(LevelChecker::Run({"--catalogue", (dir / "Games/Wrong.json").string()}, out2, err), 1);
    EXPECT_NE(out2.str().find("BUT THE CATALOGUE MARKS IT HARD"), std::string::npos) << out2.str();
}

}  // namespace
