#pragma once
// A garage of the board (the root component of the garage template, catalogue id -1): a queue
// of vehicles, front first, that it pushes onto the board one by one, and the label that shows
// how many remain in the colour of the next one. Created and put away by the bus manager.
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/TextMesh3D.h"

class BusGarage : public engine::Behaviour {
public:
    std::vector<int> VehType;    // queued vehicle type ids, front first
    std::vector<int> ColorType;  // queued colour ids, same order
    engine::Ref<engine::BoxCollider> GarageHitBox;
    engine::Ref<engine::BoxCollider> PlacementHitBox;
    engine::Ref<engine::TextMesh3D> _text;
    engine::Ref<engine::Transform> DoorStick;

    void Init(const std::vector<int>& vType, const std::vector<int>& cType);
    void SetGarageNextVehicleColor();

    FIELDS(BusGarage, engine::Behaviour, GarageHitBox, PlacementHitBox, _text, DoorStick)

private:
    void ShowCount();
};
