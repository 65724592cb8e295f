#include "gameplay/LevelLoader.h"

#include "gameplay/ColorGenerator.h"
#include "platform/core/Application.h"

engine::Result<GameplayLevelConfigs> LevelLoader::LoadLevel() const {
    ColorGenerator::GenerateRandomColors(ColorGenerator::COUNT_MAX_COLOR_DEFAULT);
    return GameplayLevelConfigs::FromText(JsonLevel);
}

engine::Result<GameplayLevelConfigs> LevelLoader::NextLevel() const {
    return LoadLevel();
}

void LevelLoader::Init() {
    // The loader also wants vertical sync off and batching on: the renderer never waits for the
    // display and always batches, so only the rate is left to ask for.
    engine::Application::SetTargetFrameRate(60);
}
