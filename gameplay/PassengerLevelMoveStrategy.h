#pragma once
// One passenger queue: a path of evenly spaced places from the pick point (where the head leaves
// for a vehicle) back through the middle point to the spawn point, the passengers standing on
// them, and the passengers still waiting unseen behind the last place. It also holds the boarding
// primitive that the passenger manager's boarding step and vehicle fill call. One component per
// queue, made from a template by the passenger move handler at each level load.
#include <memory>
#include <vector>

#include "gameplay/PassengerSlot.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

class BusObject;
class Passenger;

class PassengerLevelMoveStrategy : public engine::Behaviour {
    ENGINE_TYPE_NAME("PassengerLevelMoveStrategy")

public:
    float spacing = 1.0f;
    std::vector<std::unique_ptr<PassengerSlot>> PassengerSlots;
    // Not yet given a place, front first.
    std::vector<std::shared_ptr<Passenger>> Passengers;
    // Every passenger taken from Passengers so far, in order.
    std::vector<std::shared_ptr<Passenger>> PassengerMoved;
    engine::Ref<engine::Transform> SpawnPoint;
    engine::Ref<engine::Transform> MidPoint;
    engine::Ref<engine::Transform> PickPoint;
    FIELDS(PassengerLevelMoveStrategy, engine::Behaviour, spacing, SpawnPoint, MidPoint, PickPoint)

    void OnTakePassenger(const std::vector<std::shared_ptr<Passenger>>& originPassenger);
    void CreateSlots();
    std::unique_ptr<PassengerSlot> CreatePassengerSlot(const engine::Vector3& pos,
                                                       const engine::Vector3& dirLookAt) const;
    // The first fill at level start: the passengers appear in a line behind the last place and
    // walk forward into their places.
    void LoadPassenger();
    void LoadPassengerToSlot(PassengerSlot& slot, int index, bool isLoadGame, int currentPassengerLoadIndex);
    // The boarding primitive: the passenger on the place at slotIndex boards the first vehicle of
    // the list (in list order) of its colour that has arrived and has a free seat; the queue moves
    // up and its last place takes the next waiting passenger. With checkNextPassenger the new
    // occupant of that place tries too, and so on. The boarded passengers, in order; their walks
    // are the caller's.
    std::vector<std::shared_ptr<Passenger>> GetListPassengerHasBus(
        const std::vector<engine::Ref<BusObject>>& vehicles, int slotIndex, bool checkNextPassenger);
    std::vector<std::shared_ptr<Passenger>> PassengerMoveQueue(
        const std::vector<engine::Ref<BusObject>>& busObjects, int slotIndex, bool checkNextPassenger);
    // The first vehicle of the list the passenger may board now, or none.
    static BusObject* ChooseVehicle(const std::vector<engine::Ref<BusObject>>& vehicles,
                                    const Passenger& passenger);
    // Moves every assignment behind fromSlot up by one place; the last place becomes empty.
    void PassengerMoveForward(const PassengerSlot& fromSlot);
    bool FirstSlotIsEmpty() const;
    // Walks every assigned passenger to its place.
    void PassengerMoveFW();

    // The place at that index, or none.
    PassengerSlot* SlotAt(int index) const;
    int IndexOf(const PassengerSlot& slot) const;
    static int PlacesOnLeg(float length, float spacing);

private:
    engine::Quaternion FacingOf(const PassengerSlot& slot) const;
};
