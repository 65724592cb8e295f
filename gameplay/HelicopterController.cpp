/*
 * Carries one chosen vehicle to the VIP slot by helicopter. DoHelicopter starts a task that locks
 * normal vehicle movement and waits until BusManager::BusGrabbed is set; HelicopterGrabBus then
 * reserves the slot and builds one tween sequence for the whole flight. A callback in that
 * sequence sets the vehicle down and unlocks the board while the helicopter is still flying home.
 * The run's state is shared with BusManager through IsGrabbingBus, BusMoveable and BusGrabbed, so
 * each way out has to restore them. Loading a level cancels both the wait and the flight.
 */
#include "gameplay/HelicopterController.h"

#include "gameplay/BusManager.h"
#include "gameplay/BusObject.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/ParkingLot.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"

engine::Event<BusObject*> HelicopterController::OnSelectedBus;
engine::Event<> HelicopterController::OnStartHelicopter;
engine::Event<> HelicopterController::OnEndHelicopter;

namespace {
constexpr float kFlightHeight = 5.0f;
constexpr float kTurnSeconds = 0.3f;

// The facing of the direction from `from` to `to` on the level (heights ignored).
engine::Quaternion LevelFacing(const engine::Vector3& from, const engine::Vector3& to,
                               const engine::Quaternion& fallback) {
    engine::Vector3 d = to - from;
    d.y = 0;
    // The squared length is tested, so points closer than 0.0001 units on the level count as the
    // same; they give no direction to face.
    if (d.sqrMagnitude() < 1e-8f) return fallback;
    return engine::Quaternion::LookRotation(d.normalized());
}

engine::Vector3 Above(const engine::Vector3& p) {
    return {p.x, p.y + kFlightHeight, p.z};
}
}  // namespace

void HelicopterRotor::Update() {
    // Scaled by the frame time, so the speed is independent of the frame rate: 360 degrees per
    // second over a 0.02 second frame turns 7.2 degrees.
    transform()->Rotate({0, degreesPerSecond * static_cast<float>(engine::Time::deltaTime()), 0});
}

void HelicopterController::Start() {
    // The place in the scene is the home that each flight returns to, so it is read before any
    // flight moves the helicopter.
    if (HelicopterObj) originPos = HelicopterObj->position();
}

void HelicopterController::OnEnable() {
    engine::Ref<HelicopterController> self(this);
    // Removing first keeps a single subscription however often the component is enabled.
    CoreGameManager::OnLoadLevel.Remove(this);
    CoreGameManager::OnLoadLevel.Add(this, [self] {
        if (self) self->ResetForNewLevel();
    });
}

void HelicopterController::OnDisable() {
    CoreGameManager::OnLoadLevel.Remove(this);
}

void HelicopterController::ResetForNewLevel() {
    // Read before the lines below clear the very state it depends on. An idle helicopter must not
    // announce an end that had no start.
    const bool wasRunning = IsRunning() || static_cast<bool>(carried_);
    if (_cts) _cts->Cancel();
    // The token only reaches the wait for a vehicle; the flight is a tween and has to be stopped
    // by its id.
    engine::DOTween::Kill(FlightId());
    carried_ = nullptr;
    if (HelicopterObj && wasRunning) HelicopterObj->SetPosition(originPos);
    if (BusManager* buses = BusManager::Instance()) buses->BusGrabbed = nullptr;
    if (wasRunning) onStopHelicopter();
}

void HelicopterController::OnDestroy() {
    if (_cts) _cts->Cancel();
    engine::DOTween::Kill(FlightId());
    MonoSingleton<HelicopterController>::OnDestroy();
}

bool HelicopterController::IsRunning() const {
    const BusManager* buses = BusManager::Instance();
    // Two signs are needed: IsGrabbingBus covers the wait before a vehicle is chosen, and
    // BusGrabbed still holds while OnFinishedHelicopter does its work.
    return buses && (buses->IsGrabbingBus || buses->BusGrabbed);
}

void HelicopterController::DoHelicopter() {
    if (IsRunning()) return;
    if (_cts) _cts->Cancel();
    // A cancelled source cannot be used again, so each run gets its own.
    _cts = std::make_unique<engine::CancellationTokenSource>();
    StartHelicopterBooster(_cts->Token()).Forget();
}

engine::Task<> HelicopterController::StartHelicopterBooster(engine::CancellationToken token) {
    ParkingLotManager* slots = ParkingLotManager::Instance();
    if (ParkingLot* vip = slots ? slots->VipSlot() : nullptr) vip->gameObject()->SetActive(true);
    // The helicopter may still be on its way home from the last run, since IsRunning turns false
    // at set-down. It stops where it is and the new flight starts from there.
    engine::DOTween::Kill(FlightId());
    onStartHelicopter();
    co_await engine::WaitUntilAsync(
        [] {
            const BusManager* buses = BusManager::Instance();
            // A vanished manager also ends the wait, which could otherwise never finish;
            // HelicopterGrabBus then takes its early exit.
            return !buses || static_cast<bool>(buses->BusGrabbed);
        },
        token);
    co_await HelicopterGrabBus();
}

engine::Task<> HelicopterController::HelicopterGrabBus() {
    BusManager* buses = BusManager::Instance();
    ParkingLotManager* slots = ParkingLotManager::Instance();
    BusObject* bus = buses ? buses->BusGrabbed.Get() : nullptr;
    ParkingLot* vip = slots ? slots->VipSlot() : nullptr;
    if (!bus || !vip || !HelicopterObj) {
        // Nothing to carry or nowhere to carry it: the run ends as if set down.
        if (buses) buses->BusGrabbed = nullptr;
        onStopHelicopter();
        co_return;
    }
    // The vehicle takes the slot and is added to the parked ones before take-off, so the board's
    // state is ahead of what is seen by the length of the carry.
    carried_ = bus;
    bus->CurrentParkinglot = vip;
    bus->ShowSeats();
    buses->AddBusParked(bus);
    vip->gameObject()->SetActive(true);

    const engine::Vector3 S = vip->stopPoint ? vip->stopPoint->position() : vip->transform()->position();
    const engine::Vector3 P = bus->transform()->position();
    engine::Transform* heli = HelicopterObj.Get();
    const engine::Vector3 H = heli->position();
    OnSelectedBus.Invoke(bus);

    // The callbacks run seconds later, when any of these objects may be gone, so they hold
    // references that are tested and not raw pointers.
    engine::Ref<HelicopterController> self(this);
    engine::Ref<BusObject> carried(bus);
    engine::Ref<ParkingLot> slot(vip);
    const engine::Quaternion now = heli->rotation();
    const engine::Quaternion towardBus = LevelFacing(H, P, now);
    const engine::Quaternion towardSlot = LevelFacing(P, S, bus->transform()->rotation());
    const engine::Quaternion towardHome = LevelFacing(Above(S), originPos, vip->transform()->rotation());
    // The helicopter is what moves, with the vehicle hanging below it, so its goal lies one
    // vehicle height over the stop point: with a height of 1.5 and the stop at height 0, it halts
    // at 1.5.
    const engine::Vector3 setDown = S + bus->transform()->up() * bus->BusBoxSize.y;

    // Joined turns run beside the move before them and add no time. The vehicle is picked up after
    // 1 + 0.3 + 1 = 2.3 seconds, set down after another 0.5 + 1 + 1, at 4.8, and the helicopter is
    // home at 8.3. The positions are worked out now, which holds because the vehicle stands still
    // until it is picked up.
    engine::DOTween::Sequence()
        .Append(engine::DOMove(heli, Above(P), 1.0f).SetEase(engine::Ease::Linear))
        .Join(engine::DORotateQuaternion(heli, towardBus, kTurnSeconds))
        .Append(engine::DORotateQuaternion(heli, bus->transform()->rotation(), kTurnSeconds)
                    .SetEase(engine::Ease::Linear))
        .Append(engine::DOMove(heli, bus->GetTopPosition(), 1.0f).SetEase(engine::Ease::Linear))
        .AppendCallback([self, carried] {
            // From here the vehicle follows the helicopter as its child, keeping its place in the
            // world.
            if (self && carried && self->HelicopterObj)
                carried->transform()->SetParent(self->HelicopterObj.Get(), true);
        })
        .Append(engine::DOMove(heli, Above(P), 0.5f))
        .Append(engine::DOMove(heli, Above(S), 1.0f).SetEase(engine::Ease::Linear))
        .Join(engine::DORotateQuaternion(heli, towardSlot, kTurnSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::DOMove(heli, setDown, 1.0f).SetEase(engine::Ease::Linear))
        .Join(engine::DORotateQuaternion(heli, vip->transform()->rotation(), kTurnSeconds)
                  .SetEase(engine::Ease::Linear))
        .AppendCallback([self, slot] {
            if (self) self->OnFinishedHelicopter();
            if (slot) slot->gameObject()->SetActive(false);
        })
        .Append(engine::DOMove(heli, Above(S), 0.5f))
        .Append(engine::DOMove(heli, originPos, 3.0f).SetEase(engine::Ease::Linear))
        .Join(engine::DORotateQuaternion(heli, towardHome, kTurnSeconds))
        .SetId(FlightId())
        .SetLink(gameObject());
    // The task ends once the flight is set up, not when it lands; what follows the landing belongs
    // in the sequence's callbacks.
    co_return;
}

void HelicopterController::onStartHelicopter() {
    if (BusManager* buses = BusManager::Instance()) {
        buses->BusMoveable = false;
        buses->IsGrabbingBus = true;
    }
    OnStartHelicopter.Invoke();
}

void HelicopterController::onStopHelicopter() {
    if (BusManager* buses = BusManager::Instance()) {
        buses->BusMoveable = true;
        buses->IsGrabbingBus = false;
    }
    OnEndHelicopter.Invoke();
}

void HelicopterController::OnFinishedHelicopter() {
    // BusGrabbed is still set at this point, so a listener of OnEndHelicopter that calls
    // DoHelicopter is turned away until the vehicle has been handed over.
    onStopHelicopter();
    BusManager* buses = BusManager::Instance();
    BusObject* bus = carried_.Get();
    // Cleared before the hand-over, so a level loaded from now on no longer sees a vehicle in the
    // air.
    carried_ = nullptr;
    if (bus) {
        // Back under the bus manager, where every vehicle of the board lives, placed where it is.
        bus->transform()->SetParent(buses ? buses->transform() : nullptr, true);
        bus->OnParked();
        if (PassengerManager* passengers = PassengerManager::Instance()) passengers->PassengerMoveByVip(bus);
    }
    if (buses) {
        buses->BusGrabbed = nullptr;
        // Raised last, when the vehicle is parked and the grab is released, so listeners work on
        // the finished state.
        BusManager::OnBusCome.Invoke(buses->BusParked());
    }
}
