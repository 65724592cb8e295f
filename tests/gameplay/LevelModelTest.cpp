/*
 * Checks the path from level text to level model: number lists become positions and rotations,
 * JSON becomes raw records, and these become parking configurations with a passenger queue. Two
 * failure styles are kept apart throughout: a wrong number of pieces is logged and replaced by a
 * neutral value, whereas an unreadable piece refuses the whole level. The model has two entry
 * points, FromText and DesearializeLevelFromJson, which treat garages and empty text differently.
 * The last test runs the same path through LevelLoader, which also prepares the static colour
 * tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameplayTestKit.h"
#include "gameplay/ColorGenerator.h"
#include "gameplay/GameplayLevelConfigs.h"
#include "gameplay/LevelLoader.h"
#include "gameplay/TransformConverter.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;
using LevelTextLocale = gameplaytest::DecimalCommaLocale;
using LevelModel = gameplaytest::GameplayTest;

// This message is the beginning of the quaternion one, so the converter tests compare whole log
// texts to tell the two apart.
constexpr const char* kVectorCountError = "Input string is not in the correct format!";
constexpr const char* kQuaternionCountError =
    "Input string is not in the correct format! Expected format: x,y,z,w";

// Exact comparison without tolerance, so a value that is off by one rounding step fails.
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
// Compares components, not rotations: q and -q turn an object the same way but count as different
// here.
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// One vehicle (t [2, 3], c [4, 5]: only the first entries count) and one garage with a queue of
// three types but two colours, so it can release two vehicles.
const char* kTwoRecordLevel = R"({
  "VD": [
    {"t": [2, 3], "p": "1.5,0,-3", "r": "0,0.7071068,0,0.7071068", "c": [4, 5], "g": false, "x": 1},
    {"t": [1, 2, 6], "p": "-2, 0.25 ,4", "r": "0,0,0,1", "c": [3, 5], "g": true}
  ],
  "pc": [4, 4, 3, 5],
  "version": "ignored"
})";

// Blanks around a piece and exponents are accepted, so "1e1" reads as 10. Writing keeps seven
// significant digits: 0.70710678 becomes "0.7071068", and whole numbers get no decimal point.
TEST(TransformConverter, ReadsNumbersWithThePointAndWritesThemBack) {
    const auto p = TransformConverter::StringToVector3("1.5,0,-3");
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(Same(*p, Vector3(1.5f, 0, -3)));
    const auto spaced = TransformConverter::StringToVector3(" 2 , -0.25 ,1e1 ");
    ASSERT_TRUE(spaced.ok());
    EXPECT_TRUE(Same(*spaced, Vector3(2, -0.25f, 10)));
    const auto q = TransformConverter::StringToQuaternion("0,0.7071068,0,0.7071068");
    ASSERT_TRUE(q.ok());
    EXPECT_FLOAT_EQ(q->y, 0.7071068f);

    EXPECT_EQ(TransformConverter::Vector3ToString(1.5f, 0, -3), "1.5,0,-3");
    EXPECT_EQ(TransformConverter::QuaternionToString(0, 0.70710678f, 0, 0.70710678f),
              "0,0.7071068,0,0.7071068");
}

// The result is still ok here, so callers see a wrong count only in the log. "1;2;3" has no comma
// and is one piece, and empty text also fails the count.
TEST(TransformConverter, WrongPieceCountIsLoggedAndGivesTheNeutralValue) {
    for (const char* text : {"1,2", "1,2,3,4", "", "1;2;3"}) {
        LogCapture log;
        const auto v = TransformConverter::StringToVector3(text);
        ASSERT_TRUE(v.ok()) << text;
        EXPECT_TRUE(Same(*v, Vector3::zero)) << text;
        // Comparing with a list of one entry also proves that the error is logged once and not for
        // each piece.
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{kVectorCountError}) << text;
    }
    for (const char* text : {"0,0,1", "0,0,0,1,0", ""}) {
        LogCapture log;
        const auto q = TransformConverter::StringToQuaternion(text);
        ASSERT_TRUE(q.ok()) << text;
        EXPECT_TRUE(Same(*q, Quaternion::identity)) << text;
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{kQuaternionCountError}) << text;
    }
}

// These texts have the right number of commas, so the count passes and the failure is in the
// result, not the log. "1,5 2,3" splits into "1", "5 2" and "3", and the middle piece is no
// number. "inf" and "0x10" are refused too, although C's strtof would read them.
TEST(TransformConverter, APieceThatIsNotANumberFailsWithoutTheCountMessage) {
    for (const char* text : {"1,a,3", "1,,3", "1,2,", "1.5.1,0,0", "1,5 2,3", "inf,0,0", "0x10,0,0"}) {
        LogCapture log;
        EXPECT_FALSE(TransformConverter::StringToVector3(text).ok()) << text;
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << text;
    }
    EXPECT_FALSE(TransformConverter::StringToQuaternion("0,0,x,1").ok());
}

// A snapshot writes positions with the writer; the reader must give them back to 7 significant
// digits, whatever their magnitude.
TEST(TransformConverter, WrittenPositionsReadBackToSevenSignificantDigits) {
    const Vector3 cases[] = {
        {-31.1634567f, 95.6f, -39.93f},
        {0.000123456789f, -1234567.89f, 3.3333333f},
        {1e7f, -1e-7f, 0.1f},
        {34.5f, 1.359f, 2.2f},
    };
    for (const Vector3& v : cases) {
        const std::string text = TransformConverter::Vector3ToString(v.x, v.y, v.z);
        const auto back = TransformConverter::StringToVector3(text);
        ASSERT_TRUE(back.ok()) << text;
        // Rounding to seven significant digits is off by at most half a unit of the last digit,
        // which is 5e-7 of the value when the first digit is 1. The tolerance therefore scales
        // with the number: about 1.7e-5 for 34.5.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR((*back)[i], v[i], std::fabs(v[i]) * 5e-7f) << text;
    }
}

// Under such a locale the C functions would stop reading "1.5" at the point and would write it as
// "1,5", which adds a separator and changes the piece count. Reading, writing and the full level
// path must all be independent of the locale.
TEST_F(LevelTextLocale, LevelTextsKeepThePointUnderADecimalCommaLocale) {
    const auto p = TransformConverter::StringToVector3("1.5,0,-3");
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(Same(*p, Vector3(1.5f, 0, -3)));
    EXPECT_EQ(TransformConverter::Vector3ToString(1.5f, 0, -3), "1.5,0,-3");
    EXPECT_EQ(TransformConverter::QuaternionToString(0.25f, -0.5f, 0.125f, 0.8f), "0.25,-0.5,0.125,0.8");

    const auto level = GameplayLevelConfigs::FromText(kTwoRecordLevel);
    ASSERT_TRUE(level.ok()) << level.error();
    EXPECT_TRUE(Same(level->ParkingConfigs[0].Pos, Vector3(1.5f, 0, -3)));
    EXPECT_TRUE(Same(level->ParkingConfigs[1].Pos, Vector3(-2, 0.25f, 4)));
}

// Both forms keep the full type and colour lists. For the garage, the text form takes the first
// entries, type 1 and colour 3, while the root form puts in ID_VEH_GARAGE and colour 1.
TEST_F(LevelModel, TextAndRootFormsDifferOnlyInTheGarageEntry) {
    const auto fromText = GameplayLevelConfigs::FromText(kTwoRecordLevel);
    ASSERT_TRUE(fromText.ok()) << fromText.error();
    const auto fromRoot = GameplayLevelConfigs::DesearializeLevelFromJson(kTwoRecordLevel);
    ASSERT_TRUE(fromRoot.ok()) << fromRoot.error();
    // The root form wraps the model twice, in a result and in an optional; both have to be checked
    // before the double dereference below.
    ASSERT_TRUE(fromRoot->has_value());

    for (const GameplayLevelConfigs* model : {&*fromText, &**fromRoot}) {
        ASSERT_EQ(model->ParkingConfigs.size(), 2u);
        EXPECT_EQ(model->PassengerTypes, (std::vector<int>{4, 4, 3, 5}));
        EXPECT_EQ(model->RawConfig.VD.size(), 2u);
        const auto& vehicle = model->ParkingConfigs[0];
        EXPECT_FALSE(vehicle.G);
        EXPECT_EQ(vehicle.VehType, 2);
        EXPECT_EQ(vehicle.ColorType, 4);
        EXPECT_EQ(vehicle.ListVehType, (std::vector<int>{2, 3}));
        EXPECT_EQ(vehicle.ListColorType, (std::vector<int>{4, 5}));
        EXPECT_TRUE(Same(vehicle.Pos, Vector3(1.5f, 0, -3)));
        EXPECT_FLOAT_EQ(vehicle.Rotation.w, 0.7071068f);
        const auto& garage = model->ParkingConfigs[1];
        EXPECT_TRUE(garage.G);
        EXPECT_EQ(garage.ListVehType, (std::vector<int>{1, 2, 6}));
        EXPECT_EQ(garage.ListColorType, (std::vector<int>{3, 5}));
        EXPECT_TRUE(Same(garage.Rotation, Quaternion::identity));
    }
    EXPECT_EQ(fromText->ParkingConfigs[1].VehType, 1);
    EXPECT_EQ(fromText->ParkingConfigs[1].ColorType, 3);
    EXPECT_EQ(fromRoot->value().ParkingConfigs[1].VehType, GameplayLevelConfigs::ID_VEH_GARAGE);
    EXPECT_EQ(fromRoot->value().ParkingConfigs[1].ColorType, 1);
}

// Empty text is not a failure in either form. FromText gives a model without vehicles or
// passengers, the root form gives no model at all, and each logs its own message.
TEST_F(LevelModel, EmptyTextGivesAnEmptyModelOrNone) {
    {
        LogCapture log;
        const auto model = GameplayLevelConfigs::FromText("");
        ASSERT_TRUE(model.ok());
        EXPECT_TRUE(model->ParkingConfigs.empty());
        EXPECT_TRUE(model->PassengerTypes.empty());
        EXPECT_TRUE(log.Contains("game json is error!"));
    }
    // The first capture ended with its block, so the message looked for here must come from the
    // root form.
    LogCapture log;
    const auto none = GameplayLevelConfigs::DesearializeLevelFromJson("");
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());
    EXPECT_TRUE(log.Contains("INVALID JSON DATA "));
}

// A missing or null "pc" means an empty queue, and a missing or null "g" means a vehicle. Numbers
// written as 4.0 or 2e0 are accepted because their value is whole.
TEST_F(LevelModel, ReadsTheToleratedForms) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> passengers;
        int colour;
        bool garage;
    };
    const Case cases[] = {
        {"empty queue", R"({"VD":[{"t":[4],"p":"0,0,0","r":"0,0,0,1","c":[2]}],"pc":[]})", {}, 2, false},
        {"no queue, no g", R"({"VD":[{"t":[4],"p":"0,0,0","r":"0,0,0,1","c":[2]}]})", {}, 2, false},
        {"null queue",
         R"({"VD":[{"t":[4],"p":"0,0,0","r":"0,0,0,1","c":[2],"g":null}],"pc":null})",
         {},
         2,
         false},
        {"integral floats",
         R"({"VD":[{"t":[4.0],"p":"0,0,0","r":"0,0,0,1","c":[2e0],"g":true}],"pc":[3.0]})",
         {3},
         2,
         true},
    };
    for (const Case& c : cases) {
        const auto model = GameplayLevelConfigs::FromText(c.text);
        ASSERT_TRUE(model.ok()) << c.name << ": " << model.error();
        ASSERT_EQ(model->ParkingConfigs.size(), 1u) << c.name;
        EXPECT_EQ(model->PassengerTypes, c.passengers) << c.name;
        EXPECT_EQ(model->ParkingConfigs[0].VehType, 4) << c.name;
        EXPECT_EQ(model->ParkingConfigs[0].ColorType, c.colour) << c.name;
        EXPECT_EQ(model->ParkingConfigs[0].G, c.garage) << c.name;
    }
}

// One bad record refuses the level even when the others are fine, as the case with the broken
// second record shows. No shortened model is returned.
TEST_F(LevelModel, AnyUnreadablePartRefusesTheWholeLevel) {
    struct Case {
        const char* name;
        const char* text;
        bool rootFormFails;  // the root form rebuilds garages without reading their first entries
    };
    // 4294967300 is 2^32 + 4, so cutting it to 32 bits would give 4, a type used in these levels;
    // it has to be refused instead. A garage with empty lists fails only in the text form, which
    // needs a first entry.
    const Case cases[] = {
        {"not JSON", R"({"VD": [)", true},
        {"not an object", R"([1, 2])", true},
        {"no VD", R"({"pc": [1]})", true},
        {"null VD", R"({"VD": null})", true},
        {"VD not a list", R"({"VD": {"t": [4]}})", true},
        {"record not an object", R"({"VD": [4]})", true},
        {"no p", R"({"VD": [{"t":[4],"r":"0,0,0,1","c":[1]}]})", true},
        {"no r", R"({"VD": [{"t":[4],"p":"0,0,0","c":[1]}]})", true},
        {"p not a text", R"({"VD": [{"t":[4],"p":[0,0,0],"r":"0,0,0,1","c":[1]}]})", true},
        {"p piece not a number (second record)",
         R"({"VD": [{"t":[4],"p":"0,0,0","r":"0,0,0,1","c":[1]},{"t":[4],"p":"1,x,0","r":"0,0,0,1","c":[1]}]})",
         true},
        {"r piece empty", R"({"VD": [{"t":[4],"p":"0,0,0","r":"0,,0,1","c":[1]}]})", true},
        {"vehicle without t", R"({"VD": [{"p":"0,0,0","r":"0,0,0,1","c":[1]}]})", true},
        {"vehicle with empty c", R"({"VD": [{"t":[4],"p":"0,0,0","r":"0,0,0,1","c":[]}]})", true},
        {"garage with empty queue", R"({"VD": [{"t":[],"p":"0,0,0","r":"0,0,0,1","c":[],"g":true}]})", false},
        {"t entry not a number", R"({"VD": [{"t":["4"],"p":"0,0,0","r":"0,0,0,1","c":[1]}]})", true},
        {"t entry beyond 32 bits", R"({"VD": [{"t":[4294967300],"p":"0,0,0","r":"0,0,0,1","c":[1]}]})", true},
        {"g not a flag", R"({"VD": [{"t":[4],"p":"0,0,0","r":"0,0,0,1","c":[1],"g":"yes"}]})", true},
        {"pc entry not whole", R"({"VD": [], "pc": [1.5]})", true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const auto text = GameplayLevelConfigs::FromText(c.text);
        EXPECT_FALSE(text.ok()) << c.name;
        EXPECT_FALSE(text.error().empty()) << c.name;
        // That message belongs to empty text; broken text reports through the returned error.
        EXPECT_FALSE(log.Contains("game json is error!")) << c.name;
        const auto root = GameplayLevelConfigs::DesearializeLevelFromJson(c.text);
        EXPECT_EQ(!root.ok(), c.rootFormFails) << c.name;
    }
}

// "1,2" has two pieces and gives the zero position, "0,0,1" has three and gives the identity
// rotation. The vehicle stays in the level, in contrast to a piece that is not a number.
TEST_F(LevelModel, WrongPieceCountsOnlyMoveTheCellAndTheLevelLoads) {
    LogCapture log;
    const auto model =
        GameplayLevelConfigs::FromText(R"({"VD":[{"t":[4],"p":"1,2","r":"0,0,1","c":[1]}],"pc":[1]})");
    ASSERT_TRUE(model.ok()) << model.error();
    EXPECT_TRUE(Same(model->ParkingConfigs[0].Pos, Vector3::zero));
    EXPECT_TRUE(Same(model->ParkingConfigs[0].Rotation, Quaternion::identity));
    EXPECT_TRUE(log.Contains(kVectorCountError));
    EXPECT_TRUE(log.Contains(kQuaternionCountError));
}

// Unknown keys are dropped: the written text closes right after "pc", so "version" is gone.
// Positions and rotations are written as texts in the same key order as they were given.
TEST_F(LevelModel, RootIsWrittenBackUnderItsOwnKeysInOrder) {
    const auto raw = LevelRawConfig::Parse(kTwoRecordLevel);
    ASSERT_TRUE(raw.ok()) << raw.error();
    const std::string written = raw->ToJson().dump();
    EXPECT_TRUE(
        written.starts_with(R"({"VD":[{"t":[2,3],"p":"1.5,0,-3","r":"0,0.7071068,0,0.7071068","c":[4,5],)"))
        << written;
    EXPECT_NE(written.find(R"("c":[3,5],"g":true}],"pc":[4,4,3,5]})"), std::string::npos) << written;
    // Reading the written text again must give an equal root, so writing loses nothing that the
    // root holds.
    const auto back = LevelRawConfig::Parse(written);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, *raw);
}

TEST_F(LevelModel, LevelLoaderAsksForFramePacingAndBuildsTheColourTablesFirst) {
    engine::Application app;
    engine::Application::SetTargetFrameRate(0);  // so that the loader's request shows
    // The tables are static and may be filled by an earlier test; emptied here, they can only be
    // present later if the loader builds them.
    ColorGenerator::ColorConfigs.reset();
    ColorGenerator::ColorConfigsPassenger.reset();

    auto* loader = engine::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    // Adding the component is enough to request 60 frames and register the instance; no level has
    // been loaded yet.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(LevelLoader::Instance(), loader);

    loader->JsonLevel = kTwoRecordLevel;
    const auto model = loader->LoadLevel();
    ASSERT_TRUE(model.ok()) << model.error();
    EXPECT_EQ(model->ParkingConfigs.size(), 2u);
    EXPECT_EQ(model->ParkingConfigs[1].VehType, 1);  // the text form
    EXPECT_TRUE(ColorGenerator::ColorConfigs.has_value());
    EXPECT_TRUE(ColorGenerator::ColorConfigsPassenger.has_value());

    // The first piece of "p" is not a number, and both calls must pass the failure on to the
    // caller.
    loader->JsonLevel = R"({"VD": [{"t":[4],"p":"a,0,0","r":"0,0,0,1","c":[1]}]})";
    EXPECT_FALSE(loader->LoadLevel().ok());
    EXPECT_FALSE(loader->NextLevel().ok());
}

}  // namespace
