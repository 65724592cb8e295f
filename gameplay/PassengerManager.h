#pragma once
// The passengers of the level being played. It turns the level's colour list into passengers and
// hands them to the queues, keeps the pooled passenger visuals and one material per passenger
// colour, and answers the board snapshot and the logs with the passengers still to board. A scene
// singleton of the gameplay scene; the core game flow drives its loading and clearing.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "gameplay/GameplayLevelConfigs.h"
#include "gameplay/LevelType.h"
#include "gameplay/Passenger.h"
#include "gameplay/PassengerAnim.h"
#include "gameplay/PassengerMoveHandler.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/core/Template.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "shell/MonoSingleton.h"

class BusObject;
class PassengerSlot;

class PassengerManager : public MonoSingleton<PassengerManager> {
    ENGINE_TYPE_NAME("PassengerManager")

public:
    static constexpr std::size_t POOL_INITIAL = 30;
    static constexpr std::size_t POOL_MAX = 150;

    // The template of one passenger visual.
    engine::AssetRef<engine::Template> PassengerAnim = "Prefabs/Passengers/Passenger";
    engine::Ref<engine::ParticleSystem> FX_Sort;
    // Every passenger of the level in the level's order, front first.
    std::vector<std::shared_ptr<Passenger>> PassengersOrigin;
    // The base every colour material copies; its "_BaseColor" is set per colour.
    std::shared_ptr<engine::Material> PassengerMaterial;
    engine::Ref<PassengerMoveHandler> MoveHandler;
    bool isSorting = false;
    std::map<int, std::shared_ptr<engine::Material>> CachedMaterial;
    FIELDS(PassengerManager, MonoSingleton<PassengerManager>, PassengerAnim, FX_Sort, MoveHandler)

    using VisualPool = engine::ObjectPool<engine::Ref<::PassengerAnim>>;
    std::unique_ptr<VisualPool> PassengerVisualPool;

    using BusList = std::vector<engine::Ref<BusObject>>;

    ~PassengerManager() override;

    void Init() override;
    void OnLoadLevel(const GameplayLevelConfigs& levelConfig, ::LevelType type, bool isSnapshot);
    void Clear();

    // One boarding step over the parked list, bound to this manager's lifetime.
    void OnBusCome(const BusList& busObjects);
    // The boarding step: heads board, everyone walks, then the end test decides WIN or
    // FULL_PARKINGLOT. Steps may overlap; a step whose level has been cleared meanwhile ends
    // without a word, and the loss is only declared when the board is still lost after its wait.
    engine::Task<> PassengerMoveQueue(BusList busObjects, int slotIndex);

    // Fills every free seat of the vehicle at once (helicopter, complete-bus booster).
    void PassengerMoveByVip(BusObject* busObject);

    // The re-colouring booster: vehicles stop answering taps and the queues flash for `duration`
    // seconds, then the colours of everyone still to board are re-dealt so that the heads ask for
    // what the parked vehicles (and, with few parked colours, a few vehicles free to drive out)
    // can take, and a boarding step follows. A call while one runs does nothing.
    void SortPassenger(float duration);
    std::unique_ptr<engine::CancellationTokenSource> _ctsSort;

    void CreatePassengerAnim(Passenger& passenger, const engine::Vector3& position,
                             const engine::Quaternion& rotation);
    // The material of a passenger colour id, or none.
    std::shared_ptr<engine::Material> MaterialFor(int colorType) const;
    // Back to the pool of the manager that lent it; destroyed when that manager is gone.
    static void ReleaseVisual(::PassengerAnim* visual);

    // For each queue place in interleaved order: the position in PassengersOrigin of the passenger
    // standing there, -1 for an empty place.
    std::vector<int> GetAvailablePassengerVisualIndices() const;
    // The colours of every passenger still to board: those on places, then the waiting ones.
    std::vector<int> GetAvaiblePassengerID() const;
    // Every queue place, interleaved over the queues.
    std::vector<PassengerSlot*> CombineLists() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetupMaterial();
    engine::Task<> SortPassengerAfter(float duration, engine::CancellationToken token);
    void RedealColors();
    void StopSorting();
    void CreatePassengers(const std::vector<int>& colors);
    ::PassengerAnim* CreateVisual();
    // Every queue still has someone to board, every open slot is blocked, and no head can board
    // any parked vehicle.
    bool StillLost() const;
    void TakeFromSlots(BusObject& vehicle, std::vector<std::shared_ptr<Passenger>>& taken);
    void TakeFromWaiting(BusObject& vehicle, std::vector<std::shared_ptr<Passenger>>& taken);
    static void ReserveSeat(BusObject& vehicle, Passenger& passenger);

    // Passengers the vehicle fill made: in no list of the level, so they are kept here until the
    // level is cleared.
    std::vector<std::shared_ptr<Passenger>> madePassengers_;
    // Counts level loads and clears, so a step knows whether its level is still on the board.
    uint64_t levelGeneration_ = 0;

    static inline engine::Ref<PassengerManager> poolOwner_;
};
