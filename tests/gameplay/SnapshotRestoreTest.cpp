// A board rebuilt from its snapshot on the shipped gameplay world: the rebuilt board writes the
// same snapshot back (but for the places, fitted to the camera again), and texts that do not read or do not
// fit this board leave nothing half restored: the level starts again from its own text.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "BoardTestKit.h"
#include "gameplay/BusObject.h"

namespace {

using boardtest::At;
using boardtest::Facing;
using boardtest::LevelText;

class SnapshotRestore : public boardtest::WorldTest {
protected:
    // Vehicle 0 (colour 1) parks and takes the two colour-1 passengers at the head of the queue;
    // vehicle 1 (colour 2) parks with nobody of its colour in reach; vehicle 2 stays unplayed.
    const std::string level =
        LevelText({{4, 1, At(-3, 0), Facing(0)}, {6, 2, At(0, 0), Facing(0)}, {4, 3, At(3, 0), Facing(0)}},
                  "[1,1,3,2,2]");

    std::string Played() {
        Play(level);
        Tap(Bus(0));
        StepUntil([&] { return Bus(0) && Bus(0)->BusStates == BusObject::BusState::Arrived; });
        app.StepSeconds(3);
        return core->GetSnapshoot();
    }
};

TEST_F(SnapshotRestore, ARebuiltBoardWritesTheSameSnapshotBack) {
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    const std::string before = Played();
    const auto parsed = nlohmann::json::parse(before);
    ASSERT_FALSE(parsed["BusParkedDatas"].empty()) << before;
    core->LoadSnapshot(before);
    app.StepFrames(3);
    // Places are laid out again with the board's fit to the camera (and rotations round in their
    // seventh digit), so they are left out.
    auto withoutPlaces = [](const std::string& text) {
        auto board = nlohmann::json::parse(text);
        for (auto& record : board["RawConfig"]["VD"]) {
            record.erase("p");
            record.erase("r");
        }
        return board;
    };
    EXPECT_EQ(withoutPlaces(core->GetSnapshoot()), withoutPlaces(before));
    EXPECT_EQ(buses->BusParked().size(), 1u);
    ASSERT_TRUE(slots->ParkingLots[0]->HasBus());
    EXPECT_FALSE(log.ContainsSubstring("String is not correct format"));
}

TEST_F(SnapshotRestore, TextsThatDoNotFitThisBoardRestartTheLevelAndRestoreNothing) {
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    const std::string good = Played();
    auto with = [&](const std::function<void(nlohmann::ordered_json&)>& change) {
        nlohmann::ordered_json board = nlohmann::ordered_json::parse(good);
        change(board);
        return board.dump();
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not JSON", "{\"LevelType\":0,"},
        {"a level type of 7", with([](auto& b) { b["LevelType"] = 7; })},
        {"no level root", with([](auto& b) { b.erase("RawConfig"); })},
        {"an unknown vehicle type", with([](auto& b) { b["BusParkedDatas"][0]["VehID"] = 77; })},
        {"a slot the board lacks", with([](auto& b) { b["BusParkedDatas"][0]["SlotID"] = 40; })},
        {"a passenger of colour 11", with([](auto& b) { b["BusParkedDatas"][0]["passengerInBus"] = {11}; })},
        {"a slot id as text", with([](auto& b) { b["ParkingSlotOpened"][0] = "0"; })},
    };
    for (const auto& [what, text] : cases) {
        log.Clear();
        core->LoadSnapshot(text);
        StepUntil([&] { return buses->BusObjects.size() == 3u && buses->BusParked().empty(); }, 120);
        EXPECT_TRUE(log.ContainsSubstring("String is not correct format")) << what;
        // The level's own start: three vehicles on the board, none parked.
        EXPECT_EQ(buses->BusObjects.size(), 3u) << what;
        EXPECT_TRUE(buses->BusParked().empty()) << what;
    }
}

}  // namespace
