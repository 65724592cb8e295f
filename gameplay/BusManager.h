#pragma once
// The vehicles of the level being played: built from the level's records as children of this
// object (so its scale scales the whole board of vehicles), the camera fitted to them, touches
// turned into vehicle taps, the parked list, full vehicles sent away, the complete-bus booster,
// the vehicle side of the board snapshot, and the board cleared between levels. A scene
// singleton of the gameplay scene.
#include <map>
#include <memory>
#include <vector>

#include "gameplay/BusFXManager.h"
#include "gameplay/BusGarage.h"
#include "gameplay/BusObject.h"
#include "gameplay/GameSnapshot.h"
#include "gameplay/GameplayLevelConfigs.h"
#include "gameplay/IBusRemapper.h"
#include "gameplay/LevelType.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "shell/MonoSingleton.h"

class BusManager : public MonoSingleton<BusManager> {
public:
    using BusList = std::vector<engine::Ref<BusObject>>;

    static constexpr float kTapRayLength = 500.0f;
    static constexpr float kPhoneCameraSize = 22.0f;
    static constexpr float kTabletCameraSize = 26.0f;
    static constexpr float kOutsideScale = 1.1f;
    static constexpr float kCameraGrowStep = 0.5f;
    // A vehicle behind the camera can never come into view: the growth stops after this many
    // steps (30 world units).
    static constexpr int kCameraGrowLimit = 60;
    static inline const engine::Vector3 kTabletCameraPosition{-31.16f, 95.6f, -39.93f};

    BusList BusObjects;  // every vehicle of the level, in creation order
    std::vector<engine::Ref<BusGarage>> Garages;
    bool BusMoveable = true;
    bool IsGrabbingBus = false;
    engine::Ref<BusObject> BusGrabbed;
    engine::Ref<BusFXManager> FXManager;
    std::shared_ptr<engine::Material> BusMaterial;
    engine::Ref<engine::Renderer> BusField;
    engine::Ref<engine::Renderer> BusFieldWide;
    std::map<int, std::shared_ptr<engine::Material>> CachedMaterial;
    engine::Vector3 camOriginPos;
    float scaleFactor = 1.1f;
    engine::Ref<engine::Camera> cam;
    bool isDoingShuffer = false;
    // The colour limit of the current ranking or daily level; replaced only when one applies.
    std::shared_ptr<IBusRemapper> BusRemapper;
    static inline int BUS_COUNT = 0;

    static engine::Event<const BusList&> OnBusCome;         // the parked list
    static engine::Event<BusObject*, bool> OnBusStartMove;  // the vehicle, whether it drives
    static engine::Event<BusObject*> OnBusFullSeat;
    static engine::Event<engine::Vector3> onBoosterFreeBus;  // where the booster icon flies
    static engine::Event<int> onBusParkedChange;             // the parked count

    // The parked list: vehicles holding a slot and not yet full, most reserved seats first.
    const BusList& BusParked() const { return busParked; }

    void OnLoadLevel(const GameplayLevelConfigs& levelConfig, LevelType type, bool isSnapshot);
    // A new vehicle of that catalogue type and colour, numbered and listed; none (logged) when
    // the catalogue has no such type or its template cannot be read.
    BusObject* CreateBus(int vehID, int colorType);
    void Clear();
    void AddBusParked(BusObject* bus);
    void RemoveBusParked(BusObject* bus);
    BusList GetFreeBus() const;
    std::vector<GameSnapshot::BusParkedData> GetBusParkedData() const;
    std::vector<VD> GetFreeBusToRawConfig() const;
    void ShufferBus(float duration);
    void CollideAt(const engine::Vector3& position);
    void OnFullSeat(BusObject* bus);

    // Colours (per level, one shared material per colour id).
    engine::Color TryGetColor(int colorId) const;
    void SetupMaterial();
    std::shared_ptr<engine::Material> MaterialOf(int colorId) const;

    // Camera fit. The camera: the one taken at start, else the main one.
    engine::Camera* MainCamera();
    float ResizeCameraBound(const engine::Bounds& box);
    float GetBusBoundSize();
    void DoubleCheckBusOutside();

    void Init() override;

    FIELDS(BusManager, MonoSingleton<BusManager>, FXManager, BusMaterial, BusField, BusFieldWide, scaleFactor)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::GameObject* Spawn(const std::string& templatePath);
    void OnFreeBus();
    engine::Task<> FinishFreeBus(BusList picked);
    void SetScale(float scale);
    // The four-colour limit: vehicles first, in creation order, then the garages' queues.
    void ApplyColorLimit();

    BusList busParked;
};
