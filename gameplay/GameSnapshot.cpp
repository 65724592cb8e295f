/*
 * Collects the state of the board from the bus, passenger and parking managers into one record,
 * and converts that record to JSON text and back. Writing keeps a fixed key order. Reading checks
 * each key's presence, type and range as it goes and stops at the first mismatch with a message,
 * so a caller receives either a complete record or a failure.
 */
#include "gameplay/GameSnapshot.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "gameplay/BusManager.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerManager.h"

// A manager that is absent leaves its part of the record empty instead of failing the snapshot.
// Bus and passenger managers come from Inject, while the parking manager is looked up at the time
// of the call.
GameSnapshot::StateSnapShot GameSnapshot::GetLevelRawConfig() const {
    StateSnapShot state;
    if (::BusManager* buses = BusManager.Get()) {
        state.RawConfig.VD = buses->GetFreeBusToRawConfig();
        state.BusParkedDatas = buses->GetBusParkedData();
    }
    if (::PassengerManager* passengers = PassengerManager.Get())
        state.RawConfig.pc = passengers->GetAvaiblePassengerID();
    if (ParkingLotManager* slots = ParkingLotManager::Instance()) {
        // Only slots flagged available are listed, by ID; null entries in the list are skipped.
        for (const auto& slot : slots->ParkingLots)
            if (slot && slot->IsAvaible) state.ParkingSlotOpened.push_back(slot->ID);
    }
    return state;
}

std::string GameSnapshot::StateSnapShot::ToJson() const {
    // The ordered JSON type keeps keys in insertion order; the plain one would sort them by name.
    nlohmann::ordered_json parked = nlohmann::ordered_json::array();
    for (const BusParkedData& bus : BusParkedDatas) {
        parked.push_back({{"SlotID", bus.SlotID},
                          {"VehID", bus.VehID},
                          {"passengerInBus", bus.passengerInBus},
                          {"ColorType", bus.ColorType}});
    }
    const nlohmann::ordered_json root = {{"LevelType", static_cast<int>(LevelType)},
                                         {"RawConfig", RawConfig.ToJson()},
                                         {"BusParkedDatas", std::move(parked)},
                                         {"ParkingSlotOpened", ParkingSlotOpened}};
    return root.dump();
}

namespace {

using Json = nlohmann::json;

// Null counts as an empty list, but any element that is not an integer rejects the whole list. On
// failure out may hold the elements read so far, so callers must discard it.
bool ReadIntList(const Json& value, std::vector<int>& out) {
    out.clear();
    if (value.is_null()) return true;
    if (!value.is_array()) return false;
    for (const Json& item : value) {
        if (!item.is_number_integer()) return false;
        const auto number = item.get<int64_t>();
        // Checked before the narrowing cast: 3000000000 fits in 64 bits but not in an int, so it
        // is refused instead of wrapping to a negative id.
        if (number < INT32_MIN || number > INT32_MAX) return false;
        out.push_back(static_cast<int>(number));
    }
    return true;
}

// Leaves out untouched on failure. A fractional number such as 2.0 is refused too, since it is not
// stored as an integer.
bool ReadInt(const Json& object, const char* key, int& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto number = it->get<int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) return false;
    out = static_cast<int>(number);
    return true;
}

}  // namespace

engine::Result<GameSnapshot::StateSnapShot> GameSnapshot::StateSnapShot::FromJson(std::string_view text) {
    using R = engine::Result<StateSnapShot>;
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // turns into an ordinary failure.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return R::Fail("the snapshot is not a JSON object");
    StateSnapShot state;
    int levelType = 0;
    // The range is tested before the cast below, so only 0, 1 or 2 ever becomes a LevelType.
    if (!ReadInt(root, "LevelType", levelType) || levelType < 0 || levelType > 2)
        return R::Fail("the snapshot has no level type of NORMAL, RANKING or DAILY");
    state.LevelType = static_cast<::LevelType>(levelType);
    const auto raw = root.find("RawConfig");
    if (raw == root.end() || !raw->is_object()) return R::Fail("the snapshot has no level root");
    auto config = LevelRawConfig::FromJson(*raw);
    if (!config) return R::Fail("the snapshot's level root: " + config.error());
    state.RawConfig = std::move(config).value();
    const auto parked = root.find("BusParkedDatas");
    if (parked == root.end()) return R::Fail("the snapshot has no parked vehicles list");
    // The key must exist, but a null value is accepted and leaves the list empty.
    if (!parked->is_null()) {
        if (!parked->is_array()) return R::Fail("the parked vehicles are not a list");
        for (const Json& item : *parked) {
            BusParkedData bus;
            // Looked up ahead of the combined test below, which tells a missing passenger list
            // (rejected) from a null one (a vehicle with nobody aboard). One bad vehicle fails the
            // whole snapshot.
            const auto aboard = item.is_object() ? item.find("passengerInBus") : item.end();
            if (!item.is_object() || !ReadInt(item, "SlotID", bus.SlotID) ||
                !ReadInt(item, "VehID", bus.VehID) || !ReadInt(item, "ColorType", bus.ColorType) ||
                aboard == item.end() || !ReadIntList(*aboard, bus.passengerInBus) || bus.SlotID < 0)
                return R::Fail("a parked vehicle is not a record of slot, type, passengers and colour");
            state.BusParkedDatas.push_back(std::move(bus));
        }
    }
    const auto opened = root.find("ParkingSlotOpened");
    if (opened == root.end() || !ReadIntList(*opened, state.ParkingSlotOpened))
        return R::Fail("the snapshot's open slots are not a list of slot ids");
    // ReadIntList accepts negative integers, so slot ids need this extra pass.
    for (int id : state.ParkingSlotOpened)
        if (id < 0) return R::Fail("the snapshot opens a negative slot id");
    return R::Ok(std::move(state));
}

void GameSnapshot::Inject(const engine::Resolver& resolver) {
    BusManager = resolver.Resolve<::BusManager>();
    PassengerManager = resolver.Resolve<::PassengerManager>();
}
