/*
 * Checks how a level's colours are folded down to at most four, so that vehicles, garages and
 * passengers still match each other. BusRemap goes first and builds the map from the vehicles'
 * colours, rewriting the list in place. The garage and passenger functions are static and take
 * that map, so each test runs BusRemap before them, even with an empty list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/D_R_LimitColorRemap.h"

namespace {

// The colours as the level lists them, and the colours expected after the remap at the same
// positions.
struct VehicleCase {
    std::vector<int> records;
    std::vector<int> played;
};

class VehicleColours : public testing::TestWithParam<VehicleCase> {};

TEST_P(VehicleColours, FirstFourKeepTheirColourAndLaterOnesFoldInTurn) {
    D_R_LimitColorRemap remap;
    std::vector<int> colors = GetParam().records;
    std::vector<int>& result = remap.BusRemap(colors);
    EXPECT_EQ(&result, &colors);  // changed in place
    EXPECT_EQ(colors, GetParam().played);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // The lookup uses the untouched parameter, because colors already holds the remapped
        // values.
        EXPECT_EQ(remap.GetMap().Find(GetParam().records[i]), colors[i]) << "record " << i;
    }
}

// In the first row 1, 2, 3 and 4 are kept, 5 folds onto the first kept colour and 6 onto the
// second. The last 5 finds its entry in the map and becomes 1 again without moving the rotation
// on.
INSTANTIATE_TEST_SUITE_P(ColorLimit, VehicleColours,
                         testing::Values(VehicleCase{{1, 2, 1, 3, 4, 5, 6, 5}, {1, 2, 1, 3, 4, 1, 2, 1}},
                                         VehicleCase{{5, 6, 7, 8, 9, 10, 9}, {5, 6, 7, 8, 5, 6, 5}},
                                         VehicleCase{{3, 3, 2}, {3, 3, 2}},
                                         // the fold wraps round after the fourth kept colour
                                         VehicleCase{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                                     {1, 2, 3, 4, 1, 2, 3, 4, 1, 2}},
                                         VehicleCase{{}, {}}));

TEST(ColorLimit, EachLevelStartsAFreshMap) {
    D_R_LimitColorRemap remap;
    std::vector<int> first = {1, 2, 3, 4, 5};
    remap.BusRemap(first);
    // With the first level's five entries still in the map, 9 would count as a late colour and be
    // folded instead of kept.
    std::vector<int> second = {9};
    remap.BusRemap(second);
    EXPECT_EQ(second, std::vector<int>{9});
    EXPECT_EQ(remap.GetMap().size(), 1u);
}

TEST(ColorLimit, GarageColoursFoldOntoColoursInPlayEvenBelowFour) {
    D_R_LimitColorRemap remap;
    std::vector<int> vehicles = {1, 2};
    remap.BusRemap(vehicles);
    // Only two colours are in play, yet 3 is not kept as a third one: it takes 1, its repeat
    // follows, and 4 takes 2.
    std::vector<int> garage = {3, 3, 4};
    D_R_LimitColorRemap::RemapGarageColors(remap.GetMap(), {&garage});
    EXPECT_EQ(garage, (std::vector<int>{1, 1, 2}));

    // The next garage keeps the same rotating position: 5 lands on the entry added for 3.
    D_R_LimitColorRemap remap2;
    std::vector<int> vehicles2 = {1, 2};
    remap2.BusRemap(vehicles2);
    std::vector<int> g1 = {3, 4}, g2 = {2, 5, 6};
    D_R_LimitColorRemap::RemapGarageColors(remap2.GetMap(), {&g1, &g2});
    EXPECT_EQ(g1, (std::vector<int>{1, 2}));
    EXPECT_EQ(g2, (std::vector<int>{2, 1, 2}));  // 5 -> entry 2 (3 -> 1), 6 -> entry 3 (4 -> 2)
}

TEST(ColorLimit, PassengersFollowTheMapAndUnknownColoursStillFold) {
    D_R_LimitColorRemap remap;
    std::vector<int> vehicles = {1, 2, 3, 4, 5};
    remap.BusRemap(vehicles);
    // 5 follows its vehicle to 1. The second 7 must land where the first did; if it moved the
    // rotation on, it would become 2.
    std::vector<int> passengers = {5, 1, 7, 7, 8};
    D_R_LimitColorRemap::RemapPassengerColors(remap.GetMap(), passengers);
    // 7 and 8 carry no vehicle: folded onto the first and second map entries, never left unplayable
    EXPECT_EQ(passengers, (std::vector<int>{1, 1, 1, 1, 2}));
}

TEST(ColorLimit, AllGarageBoardKeepsUpToFourColours) {
    D_R_LimitColorRemap remap;
    std::vector<int> none;
    remap.BusRemap(none);
    // With no vehicles the map starts empty, so the garage's first four distinct colours, 6, 7, 8
    // and 9, are kept and 10 wraps round to 6.
    std::vector<int> garage = {6, 7, 6, 8, 9, 10};
    D_R_LimitColorRemap::RemapGarageColors(remap.GetMap(), {&garage});
    EXPECT_EQ(garage, (std::vector<int>{6, 7, 6, 8, 9, 6}));
}

}  // namespace
