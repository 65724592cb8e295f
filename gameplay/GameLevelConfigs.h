#pragma once
// A level catalogue: per level number, the built-in level text and the level's difficulty.
// Four catalogues exist, one per level set (normal levels, the daily ranking, the monthly daily
// challenge, normal levels on the multi-queue board); configuration assets under "Games/" that
// the designers fill, read through the asset loader, which keeps them.
//
//   {"levels": [{"level": 1, "difficulty": 0, "lvJson": "Levels/Level 1"}]}
//
// "lvJson" names the text asset with the level JSON. Normal levels may also arrive as files the
// game server pushed into the persistent data folder; those come before the built-in text.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/LevelDifficulty.h"
#include "gameplay/LevelType.h"
#include "platform/codec/Result.h"

struct GameLevelConfig {
    int level = 0;
    LevelDifficulty difficulty = LevelDifficulty::EASY;
    std::string lvJson;  // text asset path
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameLevelConfig, level, difficulty, lvJson)

// A level's text and the file it came from (a level file under the data folder, or the
// built-in text asset's file under the resources folder), so that a text that cannot be played
// is reported with the file to mend. Both empty when no source has the level.
struct LevelText {
    std::string text;
    std::string file;
};

class GameLevelConfigs {
public:
    static constexpr const char* PATH = "Games/GameLevelConfigs";

    std::vector<GameLevelConfig> levels;

    virtual ~GameLevelConfigs() = default;

    // The normal catalogue, held once loaded; loaded again when the held one has gone.
    static std::shared_ptr<const GameLevelConfigs> Instance();
    // NORMAL, RANKING and DAILY name their catalogue; any other value none.
    static std::shared_ptr<const GameLevelConfigs> GetInstanceByGameType(LevelType type);
    // The catalogue "Games/" + name.
    static std::shared_ptr<const GameLevelConfigs> GetInstanceByFileName(std::string_view name);

    // The first entry for the level, in list order.
    virtual const GameLevelConfig* GetConfigByLevel(int lv) const;
    // EASY for a level without an entry.
    virtual LevelDifficulty GetLevelDifficulty(int lv) const;
    virtual bool TryGetConfigByLevel(int lv, const GameLevelConfig*& config) const;
    // The A/B level file, else the server level file, else the built-in text; empty (logged)
    // when none has the level. Files are found by level number alone, whichever catalogue asks.
    virtual std::string GetLevelJson(int lvID) const;
    // The built-in text only.
    virtual std::string GetLevelJsonLocal(int lvID) const;
    // The entry's text; empty for no entry or a missing text asset.
    virtual std::string LoadLevelJsonContentLocal(const GameLevelConfig* config) const;

    // The same three lookups, with the file each text came from.
    LevelText FindLevelText(int lvID) const;
    LevelText FindLevelTextLocal(int lvID) const;
    LevelText LoadLevelTextLocal(const GameLevelConfig* config) const;

    static engine::Result<GameLevelConfigs> FromJson(const nlohmann::json& json);

    // The level files of a level number, relative to the persistent data folder.
    static std::string AbLevelFilePath(const std::string& abValue, int lvID);
    static std::string ServerLevelFilePath(int lvID);

protected:
    static void ReadLevels(const nlohmann::json& json, GameLevelConfigs& into);
    // A level file's JSON: none when it is absent, empty or unreadable (a damaged file is
    // logged and passed over, so that the next source can still give the level).
    static std::optional<std::string> ReadLevelFile(const std::string& path);
};
