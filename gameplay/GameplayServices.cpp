#include "gameplay/GameplayServices.h"

#include <optional>

namespace {
std::optional<FrameSettings> lastFrameSettings;
}  // namespace

std::function<std::string()> GameplayServices::abLevelsValue;
std::function<void(const FrameSettings&)> GameplayServices::applyFrameSettings;

std::string GameplayServices::AbLevelsValue() {
    return abLevelsValue ? abLevelsValue() : std::string("None");
}

void GameplayServices::ApplyFrameSettings(const FrameSettings& settings) {
    lastFrameSettings = settings;
    if (applyFrameSettings) applyFrameSettings(settings);
}

const FrameSettings* GameplayServices::LastFrameSettings() {
    return lastFrameSettings ? &*lastFrameSettings : nullptr;
}

void GameplayServices::Reset() {
    abLevelsValue = nullptr;
    applyFrameSettings = nullptr;
    lastFrameSettings.reset();
}
