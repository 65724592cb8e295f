#pragma once
// A garage of the board (the root component of the garage template, catalogue id -1): a queue
// of vehicles, front first, that it pushes onto the board one by one, and the label that shows
// how many remain in the colour of the next one. Created and put away by the bus manager.
//
// It pushes only when some vehicle arrives at a parking slot, and only while its exit area holds
// no vehicle's collider; a vehicle that has started driving has its collider off, so the exit
// counts as clear as soon as the vehicle standing in it drives away.
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/TextMesh3D.h"

class BusObject;

class BusGarage : public engine::Behaviour {
public:
    std::vector<int> VehType;    // queued vehicle type ids, front first
    std::vector<int> ColorType;  // queued colour ids, same order
    engine::Ref<engine::BoxCollider> GarageHitBox;
    engine::Ref<engine::BoxCollider> PlacementHitBox;
    engine::Ref<engine::TextMesh3D> _text;
    engine::Ref<engine::Transform> DoorStick;

    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kDoorSwingSeconds = 0.5f;
    static constexpr float kDoorOpenSeconds = 1.0f;

    void Init(const std::vector<int>& vType, const std::vector<int>& cType);
    void SetGarageNextVehicleColor();
    // Handler of the vehicles' arrivals while the garage is enabled.
    void OnBusMove(const std::vector<engine::Ref<BusObject>>& busObjects);
    // Pushes the next vehicle when no vehicle stands in the exit area.
    void CheckObjectsInsideBox();
    void PushCar();

    FIELDS(BusGarage, engine::Behaviour, GarageHitBox, PlacementHitBox, _text, DoorStick)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCount();
};
