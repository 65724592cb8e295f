/*
 * Checks the game's fixed colour tables, its vehicle catalogue and its built-in levels against
 * each other. The colour maps are static and are filled on first request, so the test that uses
 * them resets them before and after its checks. The catalogue tests cover lookup by id, and then a
 * resource root that fails twice before it holds a readable file. The last test joins the two: it
 * walks through the levels, looks up their vehicle types in the catalogue and weighs seats against
 * passengers colour by colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "GameplayTestKit.h"
#include "gameplay/ColorGenerator.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/GameplayLevelConfigs.h"
#include "gameplay/VehConfigs.h"
#include "platform/core/Log.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Color;
using VehicleCatalogue = gameplaytest::GameplayTest;

// Compares the four channels exactly, with no tolerance, so an asset value that differs from the
// table in the last float digit already counts as a mismatch.
bool Same(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(VehicleCatalogue, ColourMapsAreBuiltOnceFromTheFixedTables) {
    // The maps are static and a filled map is left as it is by the generator, so maps left over
    // from another test would hide what this call builds.
    ColorGenerator::ColorConfigs.reset();
    ColorGenerator::ColorConfigsPassenger.reset();
    ColorGenerator::GenerateRandomColors(3);  // the count does not change the tables
    ASSERT_TRUE(ColorGenerator::ColorConfigs && ColorGenerator::ColorConfigsPassenger);
    EXPECT_EQ(ColorGenerator::ColorConfigs->size(), 10u);
    // Ten entries with 1 as the first key and 10 as the last: in a map ordered by key this leaves
    // no room for a gap.
    EXPECT_EQ(ColorGenerator::ColorConfigs->begin()->first, 1);
    EXPECT_EQ(ColorGenerator::ColorConfigs->rbegin()->first, 10);
    EXPECT_TRUE(Same(ColorGenerator::ColorConfigs->at(1), Color(1.0f, 0.3f, 0.3f, 1)));
    EXPECT_TRUE(Same(ColorGenerator::ColorConfigs->at(5), Color(0.157f, 0.48f, 1.0f, 1)));
    EXPECT_TRUE(Same(ColorGenerator::ColorConfigsPassenger->at(10), Color(0.25f, 0.25f, 0.25f, 1)));
    EXPECT_TRUE(Same(ColorGenerator::ColorConfigsPassenger->at(2), Color(0.9f, 0.7f, 0.012f, 1)));

    ColorGenerator::ColorConfigs->at(1) = Color::black;  // a second call must leave the maps alone
    ColorGenerator::GenerateRandomColors(10);
    EXPECT_TRUE(Same(ColorGenerator::ColorConfigs->at(1), Color::black));
    // Drops the maps again, so that the black written over colour 1 does not reach a later test.
    ColorGenerator::ColorConfigs.reset();
    ColorGenerator::ColorConfigsPassenger.reset();
}

// The designers' copy of the colour tables must say what the game paints.
TEST_F(VehicleCatalogue, ShippedColourAssetMatchesTheTables) {
    const auto asset = GameplayAssets::LoadJson("Games/GameColorConfigs");
    ASSERT_TRUE(asset.ok()) << asset.error();
    const std::pair<const char*, const std::array<Color, 10>*> tables[] = {
        {"COLOR_CONFIGS", &ColorGenerator::COLOR_CONFIGS},
        {"COLOR_CONFIGS_PASSENGER", &ColorGenerator::COLOR_CONFIGS_PASSENGER},
    };
    for (const auto& [key, table] : tables) {
        const auto& rows = (*asset)[key];
        // Stops the test on a wrong row count, because the loop uses the row index to read a table
        // of exactly ten colours.
        ASSERT_EQ(rows.size(), 10u) << key;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Ids count from 1 while the table counts from 0: row 0 must carry id 1 and row 9 id
            // 10.
            EXPECT_EQ(rows[i]["id"].get<int>(), static_cast<int>(i) + 1) << key;
            const Color shipped(rows[i]["r"].get<float>(), rows[i]["g"].get<float>(),
                                rows[i]["b"].get<float>(), rows[i]["a"].get<float>());
            EXPECT_TRUE(Same(shipped, (*table)[i])) << key << " id " << i + 1;
        }
    }
}

TEST_F(VehicleCatalogue, VehicleCatalogueFindsTypesAndTheGarage) {
    const auto catalogue = VehConfigs::Instance();
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(VehConfigs::Instance(), catalogue);  // kept by the loader
    ASSERT_TRUE(catalogue->GetVehById(GameplayLevelConfigs::ID_VEH_GARAGE));
    EXPECT_EQ(catalogue->GetVehById(-1)->Template, "Prefabs/Vehicles/Garage");
    for (int id : {4, 6, 10}) EXPECT_TRUE(catalogue->GetVehById(id)) << id;
    // Type 5 lies between the known types 4 and 6, yet the lookup gives null and not a neighbour.
    // Callers have to check the result before they use it.
    EXPECT_EQ(catalogue->GetVehById(5), nullptr);
    EXPECT_EQ(catalogue->GetVehById(0), nullptr);

    VehConfigs twice;
    // Two entries share id 4. The lookup returns the first in list order, so a later duplicate has
    // no effect.
    twice.VehicleConfigs = {{4, "first"}, {4, "second"}};
    EXPECT_EQ(twice.GetVehById(4)->Template, "first");
}

TEST_F(VehicleCatalogue, AMissingCatalogueIsLoggedAndTriedAgainLater) {
    testkit::TempDir resources;
    // The root now points at an empty folder. The three Instance calls below share it, and the
    // third can succeed only if the two failures before it were not kept.
    GameplayAssets::SetRoot(resources.Path());
    {
        engine::LogCapture log;
        EXPECT_EQ(VehConfigs::Instance(), nullptr);
        EXPECT_TRUE(log.ContainsSubstring("Asset VehConfigs/VehConfigs could not be loaded"));
    }
    // The text is valid JSON and its first entry is good, but the second has a word as its id. One
    // bad entry refuses the whole catalogue.
    resources.WriteFile("VehConfigs/VehConfigs.json", R"({"VehicleConfigs": [{"ID": -1}, {"ID": "four"}]})");
    {
        engine::LogCapture log;
        EXPECT_EQ(VehConfigs::Instance(), nullptr);
        EXPECT_TRUE(log.ContainsSubstring("Asset VehConfigs/VehConfigs could not be read"));
    }
    resources.WriteFile("VehConfigs/VehConfigs.json", R"({"VehicleConfigs": [{"ID": -1}]})");
    const auto catalogue = VehConfigs::Instance();
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(catalogue->GetVehById(-1));
    EXPECT_EQ(GameplayAssets::LoadText("../resources/VehConfigs/VehConfigs").ok(), false);
}

// Hand checks of the built-in boards: every type and colour exists, and per colour the seats
// (designers name vehicle types by their seat count) equal the passengers, so no parked vehicle
// waits for ever and nobody is left standing.
TEST_F(VehicleCatalogue, ShippedLevelsAreConsistentBoards) {
    const auto catalogue = GameLevelConfigs::Instance();
    const auto vehicles = VehConfigs::Instance();
    ASSERT_TRUE(catalogue && vehicles);
    ASSERT_GE(catalogue->levels.size(), 3u);
    ASSERT_TRUE(vehicles->GetVehById(GameplayLevelConfigs::ID_VEH_GARAGE));

    for (const GameLevelConfig& entry : catalogue->levels) {
        SCOPED_TRACE("level " + std::to_string(entry.level));
        const auto model = GameplayLevelConfigs::FromText(catalogue->LoadLevelJsonContentLocal(&entry));
        ASSERT_TRUE(model.ok()) << model.error();
        ASSERT_FALSE(model->ParkingConfigs.empty());
        std::map<int, int> seats, passengers;
        for (const auto& cell : model->ParkingConfigs) {
            if (cell.G) EXPECT_EQ(cell.ListVehType.size(), cell.ListColorType.size()) << "garage queue pairs";
            // The size check above does not stop the test, so the shorter list sets the count and
            // neither list is read past its end. A cell that is no garage holds one vehicle, at
            // index 0.
            const std::size_t count =
                cell.G ? std::min(cell.ListVehType.size(), cell.ListColorType.size()) : 1;
            for (std::size_t i = 0; i < count; ++i) {
                EXPECT_TRUE(vehicles->GetVehById(cell.ListVehType[i])) << "type " << cell.ListVehType[i];
                // The type id doubles as the seat count: types 4 and 6 in colour 1 make ten seats,
                // so colour 1 must appear ten times among the passengers.
                seats[cell.ListColorType[i]] += cell.ListVehType[i];
            }
        }
        for (int colour : model->PassengerTypes) ++passengers[colour];
        // Comparing the maps also compares their keys, so a colour that has vehicles but no
        // passengers fails too.
        EXPECT_EQ(seats, passengers);
        for (const auto& [colour, n] : passengers) EXPECT_TRUE(colour >= 1 && colour <= 10) << colour;
    }

    // The first level teaches the tap: one car, one colour.
    const auto tutorial = GameplayLevelConfigs::FromText(catalogue->GetLevelJsonLocal(1));
    ASSERT_TRUE(tutorial.ok());
    EXPECT_EQ(tutorial->ParkingConfigs.size(), 1u);
    EXPECT_LE(std::set<int>(tutorial->PassengerTypes.begin(), tutorial->PassengerTypes.end()).size(), 2u);
    int garages = 0;
    for (const GameLevelConfig& entry : catalogue->levels) {
        // The result is used unchecked here because the loop above has already stopped the test if
        // one of these levels could not be read.
        const auto model = GameplayLevelConfigs::FromText(catalogue->LoadLevelJsonContentLocal(&entry));
        for (const auto& cell : model->ParkingConfigs) garages += cell.G ? 1 : 0;
    }
    EXPECT_GE(garages, 1);
}

}  // namespace
