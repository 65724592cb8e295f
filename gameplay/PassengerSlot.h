#pragma once
// One place of a passenger queue: where it stands, which way it faces (toward the head), the
// passenger assigned to it and how many passengers were put on it since the queue last walked.
// Owned by its queue, made once when the queue lays out its places.
#include <memory>

#include "platform/core/Task.h"
#include "platform/math/Vector.h"

class Passenger;

class PassengerSlot {
public:
    // The path leg the place lies on: 0 from the pick point to the middle point, 1 beyond.
    int SlotID = 0;
    // Places a newly loaded passenger further back, so several arrivals do not stand on each other.
    int PassengerStackCount = 0;
    std::shared_ptr<::Passenger> Passenger;
    engine::Vector3 Position;
    engine::Vector3 DirectionLookAt;
    engine::Vector3 spawnPos;
    engine::Vector3 middlePos;
    engine::Vector3 pickPos;

    // The re-colouring booster's flashing of this place; cancelled by the next one and when the
    // place goes.
    std::unique_ptr<engine::CancellationTokenSource> _cancellationToken;
    // How often the flashing passenger changes colour.
    static constexpr float kSortFxStep = 0.2f;

    PassengerSlot() = default;
    PassengerSlot(const PassengerSlot&) = delete;
    PassengerSlot& operator=(const PassengerSlot&) = delete;
    ~PassengerSlot();

    bool HasPassenger() const { return Passenger != nullptr; }
    // Flashes random colours on whoever stands here for `duration` seconds; the colour is not
    // put back (the re-deal or the next walk does that).
    void DoSortFx(float duration);
    void InitPosition(const engine::Vector3& spawn, const engine::Vector3& mid, const engine::Vector3& pick);
    // Walks the assigned passenger (when it is not boarding and has a visual) to this place,
    // round the queue's corner when the corner lies ahead of it.
    void UpdatePassengerPosition(float speed);

private:
    engine::Task<> SortFx(float duration, engine::CancellationToken token);
};
