/*
 * Holds at most one implementation in a function static and hands out a plain default object while
 * there is none. The base class methods are themselves the defaults, so an implementation
 * overrides only what it can answer.
 */
#include "gameplay/GameplayUpperLayer.h"

#include "platform/core/Application.h"

namespace {

std::unique_ptr<GameplayUpperLayer>& Installed() {
    static std::unique_ptr<GameplayUpperLayer> layer;
    return layer;
}

}  // namespace

std::string GameplayUpperLayer::AbLevelsValue() const {
    return "None";
}

void GameplayUpperLayer::UseCost(const GameplayCost&, const std::string&, std::function<void(bool)>) {}

std::string GameplayUpperLayer::CostName(const GameplayCost& cost) const {
    return cost.kind == GameplayCost::Kind::ADS ? "Ads" : "Booster_" + std::to_string(cost.id);
}

std::string GameplayUpperLayer::CostSink(const GameplayCost& cost) const {
    return cost.kind == GameplayCost::Kind::ADS ? "Monetize" : "Own";
}

void GameplayUpperLayer::Install(std::unique_ptr<GameplayUpperLayer> layer) {
    // Taken before the move, which leaves the parameter empty.
    const GameplayUpperLayer* installed = layer.get();
    Installed() = std::move(layer);
    engine::Application* app = engine::Application::Current();
    if (!installed || !app) return;
    // Objects of the upper layer die with the application that made them; so does this.
    app->AddShutdownHook([installed] {
        // The pointer is only compared, never followed. If another layer was installed since, this
        // hook leaves it alone.
        if (Installed().get() == installed) Installed().reset();
    });
}

GameplayUpperLayer& GameplayUpperLayer::Current() {
    static GameplayUpperLayer defaults;
    GameplayUpperLayer* installed = Installed().get();
    return installed ? *installed : defaults;
}
