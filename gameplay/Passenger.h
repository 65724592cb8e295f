#pragma once
// One passenger of the level: its colour, the vehicle and seat it is going to, and its walks. A
// plain object shared by the lists that hold it (the level's passengers, a queue, a place, a
// vehicle's riders); it borrows a pooled visual while it is in view and gives it back on Release.
// Every movement is a tween on the visual, so a passenger whose visual is gone simply stays put.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

class BusObject;
class PassengerAnim;
class PassengerLevelMoveStrategy;

class Passenger : public std::enable_shared_from_this<Passenger> {
public:
    int ColorType = 0;
    // World units per second; vehicle fills walk at twice this.
    static inline float PassengerSpeed = 15.0f;
    engine::Ref<::PassengerAnim> PassengerAnim;
    engine::Ref<BusObject> BusTarget;
    // The seat reserved in BusTarget, as its index in the vehicle's seat list (-1: none); an index
    // cannot outlive the vehicle the way a pointer into it could.
    int Seat = -1;
    engine::Tween tweenCache;
    engine::Ref<PassengerLevelMoveStrategy> moveStrategy;
    bool IsMoving = false;

    static std::shared_ptr<Passenger> Create(int colorType);

    // Walks the visual through the points over `duration` seconds, facing its way.
    void Move(std::vector<engine::Vector3> PosMove, float duration,
              std::function<void()> OnComplete = nullptr);
    void KillTween();
    // Walks to the assigned vehicle (round its queue's corner when that lies ahead) and jumps
    // into the reserved seat; onMoveCompleted runs once it sits.
    void PassengerMoveToTargetBus(float speed, std::function<void()> onMoveCompleted = nullptr);
    void JumpOnBus(std::function<void()> OnCompleted);
    // Stops its tweens and gives the visual back to the pool; a second call does nothing.
    void Release();
};
