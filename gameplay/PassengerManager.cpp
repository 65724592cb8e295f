#include "gameplay/PassengerManager.h"

#include <algorithm>

#include "gameplay/ColorGenerator.h"
#include "gameplay/PassengerSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

PassengerManager::~PassengerManager() = default;

void PassengerManager::Init() {
    if (!PassengerMaterial)
        PassengerMaterial = std::make_shared<engine::Material>(engine::Color::white, "Passenger");
    poolOwner_ = this;
    VisualPool::Hooks hooks;
    hooks.create = [this] { return engine::Ref<::PassengerAnim>(CreateVisual()); };
    hooks.onGet = [](engine::Ref<::PassengerAnim>& visual) {
        if (!visual) return;
        visual->gameObject()->SetActive(true);
        visual->Stand();
    };
    hooks.onRelease = [this](engine::Ref<::PassengerAnim>& visual) {
        if (!visual) return;
        visual->transform()->SetParent(transform(), false);
        visual->gameObject()->SetActive(false);
    };
    hooks.onDestroy = [](engine::Ref<::PassengerAnim>& visual) {
        if (visual) engine::Destroy(visual->gameObject());
    };
    PassengerVisualPool = std::make_unique<VisualPool>(std::move(hooks), POOL_INITIAL, POOL_MAX);
}

::PassengerAnim* PassengerManager::CreateVisual() {
    engine::GameObject* copy = nullptr;
    if (auto prototype = PassengerAnim.Get()) copy = prototype->Instantiate(gameObject());
    if (!copy) {
        engine::Log::Error("No passenger template at \"" + PassengerAnim.path() + "\"");
        copy = engine::GameObject::Create("Passenger", gameObject());
    }
    auto* visual = copy->GetComponent<::PassengerAnim>();
    if (!visual) visual = copy->AddComponent<::PassengerAnim>();
    copy->SetActive(false);
    return visual;
}

void PassengerManager::OnDestroy() {
    if (poolOwner_.Get() == this) poolOwner_ = nullptr;
    PassengerVisualPool.reset();
    MonoSingleton<PassengerManager>::OnDestroy();
}

void PassengerManager::SetupMaterial() {
    CachedMaterial.clear();
    ColorGenerator::GenerateRandomColors(ColorGenerator::COUNT_MAX_COLOR_DEFAULT);
    for (const auto& [id, color] : *ColorGenerator::ColorConfigsPassenger) {
        auto material = std::make_shared<engine::Material>(*PassengerMaterial);
        material->SetColor("_BaseColor", color);
        CachedMaterial[id] = std::move(material);
    }
}

std::shared_ptr<engine::Material> PassengerManager::MaterialFor(int colorType) const {
    const auto it = CachedMaterial.find(colorType);
    return it == CachedMaterial.end() ? nullptr : it->second;
}

void PassengerManager::OnLoadLevel(const GameplayLevelConfigs& levelConfig, ::LevelType type,
                                   bool isSnapshot) {
    SetupMaterial();
    isSorting = false;
    std::vector<int> colors = levelConfig.PassengerTypes;
    (void)type;
    (void)isSnapshot;
    CreatePassengers(colors);
    if (MoveHandler) MoveHandler->InitStategys(type, PassengersOrigin);
}

void PassengerManager::CreatePassengers(const std::vector<int>& colors) {
    PassengersOrigin.clear();
    PassengersOrigin.reserve(colors.size());
    for (int color : colors) PassengersOrigin.push_back(Passenger::Create(color));
}

void PassengerManager::Clear() {
    if (MoveHandler) MoveHandler->Clear();
    for (const auto& passenger : PassengersOrigin) passenger->Release();
    PassengersOrigin.clear();
}

void PassengerManager::CreatePassengerAnim(Passenger& passenger, const engine::Vector3& position,
                                           const engine::Quaternion& rotation) {
    if (!PassengerVisualPool) Init();
    engine::Ref<::PassengerAnim> visual;
    while (!visual) {
        visual = PassengerVisualPool->Get();  // visuals destroyed with a scene part are passed over
    }
    passenger.PassengerAnim = visual;
    visual->ChangeColor(passenger.ColorType);
    visual->transform()->SetPositionAndRotation(position, rotation);
}

void PassengerManager::ReleaseVisual(::PassengerAnim* visual) {
    if (!visual) return;
    PassengerManager* owner = poolOwner_.Get();
    if (!owner || !owner->PassengerVisualPool) {
        engine::Destroy(visual->gameObject());
        return;
    }
    owner->PassengerVisualPool->Release(engine::Ref<::PassengerAnim>(visual));
}

std::vector<PassengerSlot*> PassengerManager::CombineLists() const {
    std::vector<std::vector<PassengerSlot*>> perQueue;
    if (MoveHandler) {
        for (const auto& strategy : MoveHandler->MoveStrategies()) {
            if (!strategy) continue;
            std::vector<PassengerSlot*> slots;
            for (const auto& slot : strategy->PassengerSlots) slots.push_back(slot.get());
            perQueue.push_back(std::move(slots));
        }
    }
    std::vector<const std::vector<PassengerSlot*>*> lists;
    for (const auto& slots : perQueue) lists.push_back(&slots);
    return PassengerMoveHandler::Interleave(lists);
}

std::vector<int> PassengerManager::GetAvailablePassengerVisualIndices() const {
    std::vector<int> indices;
    for (PassengerSlot* slot : CombineLists()) {
        const auto it = slot->Passenger
                            ? std::find(PassengersOrigin.begin(), PassengersOrigin.end(), slot->Passenger)
                            : PassengersOrigin.end();
        indices.push_back(it == PassengersOrigin.end() ? -1
                                                       : static_cast<int>(it - PassengersOrigin.begin()));
    }
    return indices;
}

std::vector<int> PassengerManager::GetAvaiblePassengerID() const {
    std::vector<int> colors;
    for (PassengerSlot* slot : CombineLists()) {
        if (slot->Passenger) colors.push_back(slot->Passenger->ColorType);
    }
    if (MoveHandler) {
        for (const auto& passenger : MoveHandler->GetRestPassenger()) colors.push_back(passenger->ColorType);
    }
    return colors;
}
