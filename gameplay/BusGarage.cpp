/*
 * Releases queued vehicles in step with arrivals at the parking slots. An arrival leads to an
 * overlap test of the exit box, and a clear box makes PushCar take the front entry, have the bus
 * manager build the vehicle, slide it out and swing the door. The type and colour queues run in
 * parallel, so both lose their front together.
 */
#include "gameplay/BusGarage.h"

#include <algorithm>
#include <string>

#include "gameplay/BusManager.h"
#include "gameplay/BusObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"

void BusGarage::Init(const std::vector<int>& vType, const std::vector<int>& cType) {
    VehType = vType;
    ColorType = cType;
    ShowCount();
    SetGarageNextVehicleColor();
}

void BusGarage::SetGarageNextVehicleColor() {
    // After the last push the queue is empty and the label keeps its colour beside a count of 0.
    if (ColorType.empty() || !_text) return;
    if (BusManager* manager = BusManager::Instance())
        _text->SetColor(manager->TryGetColor(ColorType.front()));
}

void BusGarage::ShowCount() {
    // The shorter queue counts: 3 types with 2 colours show 2, as PushCar stops when either runs
    // out.
    if (_text) _text->SetText(std::to_string(std::min(VehType.size(), ColorType.size())));
}

void BusGarage::OnEnable() {
    BusManager::OnBusCome.Add(this,
                              [this](const std::vector<engine::Ref<BusObject>>& buses) { OnBusMove(buses); });
}

void BusGarage::OnDisable() {
    BusManager::OnBusCome.Remove(this);
}

void BusGarage::OnBusMove(const std::vector<engine::Ref<BusObject>>& /*busObjects*/) {
    CheckObjectsInsideBox();
}

void BusGarage::CheckObjectsInsideBox() {
    if (!PlacementHitBox) return;
    const engine::OrientedBox exit = PlacementHitBox->worldBox();
    const auto inside = engine::Physics::OverlapBox(exit.center, exit.halfExtents, exit.rotation,
                                                    engine::LayerMask::GetMask({"BusObject"}));
    if (inside.empty()) PushCar();
}

void BusGarage::PushCar() {
    if (VehType.empty() || ColorType.empty()) return;
    const int type = VehType.front();
    const int color = ColorType.front();
    // The entry is gone before the vehicle is built, so one that cannot be created is skipped and
    // not tried again at the next arrival.
    VehType.erase(VehType.begin());
    ColorType.erase(ColorType.begin());
    ShowCount();

    BusManager* manager = BusManager::Instance();
    BusObject* bus = manager ? manager->CreateBus(type, color) : nullptr;
    if (bus) {
        bus->Init();
        bus->IsClickable = false;
        const engine::Vector3 exit =
            PlacementHitBox ? PlacementHitBox->transform()->position() : transform()->position();
        bus->transform()->SetPositionAndRotation(exit, transform()->rotation());
        if (bus->gameObject()->childCount() > 0) {
            engine::Transform* body = bus->gameObject()->GetChild(0)->transform();
            // The root stands at the exit at once; only its first child starts at the garage and
            // slides back to this rest position in 0.5 s. Taps stay off until the slide ends, and
            // the reference covers a vehicle destroyed on the way.
            const engine::Vector3 rest = body->localPosition();
            engine::DOKill(body);
            body->SetPosition(transform()->position());
            engine::Ref<BusObject> pushed(bus);
            engine::DOLocalMove(body, rest, kSlideSeconds).OnComplete([pushed] {
                if (BusObject* out = pushed.Get()) out->IsClickable = true;
            });
        } else {
            bus->IsClickable = true;
        }
    }

    if (engine::Transform* door = DoorStick.Get()) {
        // A push during a running swing restarts the door from closed. SetTarget below ties the
        // sequence to the door so that this call can find it; a full cycle takes 0.5 + 1 + 0.5 = 2
        // s.
        engine::DOKill(door);
        door->SetLocalEulerAngles({0, 0, 0});
        engine::DOTween::Sequence()
            .Append(engine::DOLocalRotate(door, {0, 0, -90}, kDoorSwingSeconds).SetEase(engine::Ease::Linear))
            .AppendInterval(kDoorOpenSeconds)
            .Append(engine::DOLocalRotate(door, {0, 0, 0}, kDoorSwingSeconds).SetEase(engine::Ease::Linear))
            .SetTarget(door);
    }
    SetGarageNextVehicleColor();
}
