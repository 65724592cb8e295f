#pragma once
// The parking slots of the gameplay scene: their layout per game mode, the free-slot search (in
// list order), the two end tests (all empty; every open slot blocked by a vehicle that cannot
// take its next passenger yet), the paid slots (a rewarded ad, the revive, the battle pass), and
// taps on closed slots. A scene singleton of the gameplay scene.
#include <vector>

#include "gameplay/GameSnapshot.h"
#include "gameplay/LevelType.h"
#include "gameplay/ParkingLot.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "shell/MonoSingleton.h"

class GameplayLevelConfigs;

class ParkingLotManager : public MonoSingleton<ParkingLotManager> {
public:
    static constexpr float kTapRayLength = 500.0f;

    std::vector<engine::Ref<ParkingLot>> ParkingLots;  // search order; ID = position
    engine::Ref<engine::Transform> Parent;
    engine::Ref<engine::Transform> NormalPivot;
    engine::Ref<engine::Transform> DailyPivot;

    // A paid slot opened by a revive or the battle pass (not by an ad), with its list position.
    static engine::Event<int> OnParkingLotOpen;
    // The number of usable free slots may have changed: RestAvaibleParkinglot().
    static engine::Event<int> OnParkinglotAvaibleChange;

    // The first slot in list order that holds no vehicle, is not the VIP slot, is open and is
    // active; false (and none) when no slot is.
    bool TryGetFreeSlot(ParkingLot*& result) const;
    int RestAvaibleParkinglot() const;
    // The open slots a vehicle can use: active, and not the VIP slot. Hidden ads slots of the
    // daily modes and the helicopter's slot never count, so a board can always fill up.
    int TotalParkinglotAvaible() const;
    bool IsAllFree() const;
    bool IsFull() const;
    ParkingLot* VipSlot() const;
    void SetActiveAdsSlot(bool isActive);

    // The slot layout of the mode (the true level type); the level model is not consulted.
    void OnLoadLevel(const GameplayLevelConfigs* levelConfig, LevelType type);
    void Clear();
    // The revive's extra slot: the first closed ads slot that is shown.
    void UnlockFirstParkingSlotIfCan();
    // A restored board: reopens the recorded slots and parks the recorded vehicles in them with
    // their passengers seated. The caller has checked the slots and types against this board.
    void LoadSnapshot(const GameSnapshot::StateSnapShot& state);
    // The battle-pass owner's slots: every closed ads slot that is shown.
    void UnlockAllParkingSlotIfCan();
    // The ad offer of a closed slot.
    void RequestAdsParkingSlot(ParkingLot* slot);

    FIELDS(ParkingLotManager, MonoSingleton<ParkingLotManager>, ParkingLots, Parent, NormalPivot, DailyPivot)

protected:
    void Update() override;

private:
    static bool IsUsable(const ParkingLot& slot);
};
