#pragma once
// The level about to be played, on one object of the gameplay scene: its number, its text, the
// board rules and the mode the player is in. The game screen and the core flow set it; the board
// reads the model it builds.
#include <string>

#include "gameplay/GameplayLevelConfigs.h"
#include "gameplay/LevelType.h"
#include "platform/codec/Result.h"
#include "shell/MonoSingleton.h"

class LevelLoader : public MonoSingleton<LevelLoader> {
    ENGINE_TYPE_NAME("LevelLoader")

public:
    // Normal levels: the player level (1-based); the daily modes: the day of the month.
    int LevelID = 0;
    std::string JsonLevel;
    // Board rules: one queue (NORMAL) or several with the four-colour limit (RANKING, DAILY).
    ::LevelType LevelType = ::LevelType::NORMAL;
    // The mode: parking layout, end dialogs, menus and logs. A normal level on the multi-queue
    // board is RANKING here and NORMAL there.
    ::LevelType TrueLevelType = ::LevelType::NORMAL;

    // A new model of JsonLevel, with the colour tables made first. A text that cannot be read
    // comes back as the failure, never as part of a level.
    engine::Result<GameplayLevelConfigs> LoadLevel() const;
    engine::Result<GameplayLevelConfigs> NextLevel() const;

    // Vertical sync off, 60 frames a second, batching on.
    void Init() override;
};
