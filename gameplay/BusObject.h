#pragma once
// One vehicle of the board (the root component of a vehicle template): its seats and their
// reservations, its answer to a tap (a look-ahead sweep, then a drive to a free parking slot
// along the board's exit path, or a bump into the vehicle in its way), its arrival, and its
// departure once every seat is taken. Created, listed and put away by the bus manager, under
// whose object it lives; the parking slots hold it, the passengers fill it.
#include <memory>
#include <vector>

#include "gameplay/Passenger.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/math/Vector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

class ParkingLot;

class BusObject : public engine::Behaviour {
public:
    enum class BusState { Free = 0, Moving = 1, Arrived = 2 };

    // One seat: its anchor, whether it is still free to reserve, whether someone sits in it.
    struct BusSeat {
        engine::Ref<engine::Transform> Trans;
        bool IsEmpty = true;
        bool Seated = false;
    };

    static float BusSpeed;                   // world units a second, on every drive
    static const engine::Vector3 OutMapPos;  // off the board, where full vehicles drive to

    int _busID = 0;
    engine::Ref<engine::BoxCollider> boxCollider;  // on the layer "BusObject"
    int Slot = 4;                                  // capacity
    int Seat = 0;                                  // seats reserved so far
    int ColorType = 0;
    engine::Ref<ParkingLot> CurrentParkinglot;
    BusState BusStates = BusState::Free;
    std::vector<engine::Ref<engine::Renderer>> MeshColors;
    std::vector<engine::Ref<engine::GameObject>> RemoveableObject;
    std::vector<engine::Ref<engine::Transform>> SeatConfigs;
    engine::Ref<engine::Transform> PassengerContainer;
    engine::Ref<engine::Transform> Hood;
    engine::Ref<engine::GameObject> NormalSmoke;
    engine::Ref<engine::GameObject> RGBSmoke;
    std::vector<std::shared_ptr<Passenger>> PassengersInBus;  // in boarding order
    int VehID = 0;
    engine::Vector3 BusBoxSize;  // the collider's size times the world scale at preparation
    bool IsClickable = true;
    std::vector<std::unique_ptr<BusSeat>> Seats;  // one per anchor, fixed after preparation
    engine::Vector3 OriginScale;
    bool isFullSlot = false;
    bool isInited = false;
    std::vector<engine::Ref<engine::GameObject>> goSeats;

    int BusID() const { return _busID; }
    void SetBusID(int id) { _busID = id; }

    // Prepares the vehicle once: when it first becomes active, or when a restore asks.
    void Init();

    // A tap on this vehicle (the bus manager's touch poll).
    void PerformBoxRaycast();
    void MovePath(const std::vector<engine::Vector3>& path);
    void SetParkingLot(ParkingLot* slot);
    void OnParked();
    void MoveToColliderBus(const engine::Vector3& pos, const engine::Vector3& posCollide,
                           BusObject* busCollide);
    void OnGetHit();
    // No vehicle ahead (board edges do not count).
    bool IsMoveable() const;

    // Seats, for the passengers: reserve the first free seat (the caller then adds to Seat).
    BusSeat* GetEmptySeat();
    void IncreaseSeat() { ++Seat; }
    bool IsFull() const { return Seat >= Slot; }
    void AddPassenger(std::shared_ptr<Passenger> passenger);
    // A passenger has sat down; the last one sends the vehicle off the board.
    void OnTakeSeatVisual(BusSeat* seat);

    engine::Vector3 GetHoodPosition() const;
    engine::Vector3 GetTopPosition() const;
    void ShowSeats();
    void RemoveDecorator();
    void ChangeColor(int colorType);

    // Puts the vehicle away after the delay; nothing happens when it is destroyed first.
    engine::Task<> DelayDisable(float delayTime);
    void ReleaseBus();
    void DestroySelf();

    // The wobble's tween id.
    const void* WobbleId() const { return &wobbleTag_; }

    FIELDS(BusObject, engine::Behaviour, boxCollider, Slot, MeshColors, RemoveableObject, SeatConfigs,
           PassengerContainer, Hood, NormalSmoke, RGBSmoke)

protected:
    void Awake() override { Init(); }

private:
    // The look-ahead: a box of the vehicle's size swept forward up to 100 units.
    bool SweepAhead(engine::RaycastHit& hit, engine::LayerMask mask) const;
    void Drive(const std::vector<engine::Vector3>& path, float lookAhead, std::function<void()> arrived);
    void OnArrived();

    char wobbleTag_ = 0;
};
