#include "gameplay/LevelLoader.h"

#include "gameplay/ColorGenerator.h"
#include "gameplay/GameplayServices.h"

engine::Result<GameplayLevelConfigs> LevelLoader::LoadLevel() const {
    ColorGenerator::GenerateRandomColors(ColorGenerator::COUNT_MAX_COLOR_DEFAULT);
    return GameplayLevelConfigs::FromText(JsonLevel);
}

engine::Result<GameplayLevelConfigs> LevelLoader::NextLevel() const {
    return LoadLevel();
}

void LevelLoader::Init() {
    GameplayServices::ApplyFrameSettings({.vSync = false, .targetFrameRate = 60, .batching = true});
}
