#pragma once
// The helicopter booster's effect: shows the helicopter's parking slot, stops vehicles driving on
// a tap, and carries the next tapped vehicle to that slot, where it is filled with passengers of
// its colour; then flies home. A scene singleton of the gameplay scene; the bus manager holds the
// grab state the vehicles' taps read.
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Task.h"
#include "platform/math/Vector.h"
#include "shell/MonoSingleton.h"

class BusObject;

// The helicopter model's own behaviour: none; it marks the model in the scene.
class HelicopterObject : public engine::Behaviour {
public:
    FIELDS(HelicopterObject, engine::Behaviour)
};

// Spins the rotor of the helicopter model, only to make it read as one.
class HelicopterRotor : public engine::Behaviour {
public:
    float degreesPerSecond = 900.0f;
    FIELDS(HelicopterRotor, engine::Behaviour, degreesPerSecond)

protected:
    void Update() override;
};

class HelicopterController : public MonoSingleton<HelicopterController> {
    ENGINE_TYPE_NAME("HelicopterController")

public:
    static engine::Event<BusObject*> OnSelectedBus;
    static engine::Event<> OnStartHelicopter;
    static engine::Event<> OnEndHelicopter;

    engine::Ref<engine::Transform> HelicopterObj;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    engine::Vector3 originPos;

    FIELDS(HelicopterController, MonoSingleton<HelicopterController>, HelicopterObj)

    // Starts a run; ignored while a vehicle is grabbed, and (our choice) while a run still waits
    // for its tap, so two runs never carry one vehicle.
    void DoHelicopter();
    // Whether a run is waiting for its tap or carrying a vehicle.
    bool IsRunning() const;
    engine::Task<> StartHelicopterBooster(engine::CancellationToken token);
    engine::Task<> HelicopterGrabBus();
    void onStartHelicopter();
    void onStopHelicopter();
    void OnFinishedHelicopter();

    // The flight's tween id, so a later run can drop it.
    const void* FlightId() const { return &flightTag_; }

    // A new board: a run still waiting or flying belongs to the board that went.
    void ResetForNewLevel();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<BusObject> carried_;
    char flightTag_ = 0;
};
