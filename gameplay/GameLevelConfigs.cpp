/*
 * Finds the catalogue for a level set and the text for a level number. A text is sought in the A/B
 * file, then in the server file, then in the built-in asset, and it travels with the name of its
 * source. The string-returning methods are thin wrappers around the lookups that also give the
 * file. Lookups on a loaded catalogue change nothing in it; the only shared state here is a weak
 * reference to the normal catalogue.
 */
#include "gameplay/GameLevelConfigs.h"

#include "gameplay/GameDailyChallengeLevelConfigs.h"
#include "gameplay/GameplayAssets.h"
#include "online/config/ConfigRecords.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/storage/FileStorage.h"
#include "shell/BinaryUtility.h"

namespace {
// Being weak, it does not keep the catalogue alive; that is up to the callers and the asset
// loader.
std::weak_ptr<const GameLevelConfigs> heldInstance;
}  // namespace

std::shared_ptr<const GameLevelConfigs> GameLevelConfigs::Instance() {
    if (auto held = heldInstance.lock()) return held;
    auto loaded = GameplayAssets::Get<GameLevelConfigs>(PATH);
    // When the load gives null, the reference stays empty and the next call tries again.
    heldInstance = loaded;
    return loaded;
}

std::shared_ptr<const GameLevelConfigs> GameLevelConfigs::GetInstanceByGameType(LevelType type) {
    switch (type) {
        case LevelType::NORMAL:
            return Instance();
        case LevelType::RANKING:
            return GetInstanceByFileName("DailyRankLevelConfigs");
        case LevelType::DAILY:
            // Callers get this as the base type, so GetConfigByLevel and GetLevelDifficulty search
            // its inherited list and not the days. A level absent from that list is EASY.
            return GameplayAssets::Get<GameDailyChallengeLevelConfigs>(GameDailyChallengeLevelConfigs::PATH);
        default:
            return nullptr;
    }
}

std::shared_ptr<const GameLevelConfigs> GameLevelConfigs::GetInstanceByFileName(std::string_view name) {
    return GameplayAssets::Get<GameLevelConfigs>("Games/" + std::string(name));
}

const GameLevelConfig* GameLevelConfigs::GetConfigByLevel(int lv) const {
    for (const GameLevelConfig& config : levels) {
        if (config.level == lv) return &config;
    }
    return nullptr;
}

LevelDifficulty GameLevelConfigs::GetLevelDifficulty(int lv) const {
    const GameLevelConfig* config = GetConfigByLevel(lv);
    return config ? config->difficulty : LevelDifficulty::EASY;
}

bool GameLevelConfigs::TryGetConfigByLevel(int lv, const GameLevelConfig*& config) const {
    config = GetConfigByLevel(lv);
    return config != nullptr;
}

std::string GameLevelConfigs::GetLevelJson(int lvID) const {
    return FindLevelText(lvID).text;
}

std::string GameLevelConfigs::GetLevelJsonLocal(int lvID) const {
    return FindLevelTextLocal(lvID).text;
}

std::string GameLevelConfigs::LoadLevelJsonContentLocal(const GameLevelConfig* config) const {
    return LoadLevelTextLocal(config).text;
}

LevelText GameLevelConfigs::FindLevelText(int lvID) const {
    engine::Log::Info("Get level JSON");
    // For level 7 and the value "B" this tries "ab_levels/B/Level 7.txt" and then
    // "server_levels/Level 7.txt". The value is read anew on each call, so a changed value takes
    // effect at the next lookup.
    for (const std::string& path :
         {AbLevelFilePath(OrvexConfig::Instance<FLevelConfig>().AB_LEVELS_VALUE, lvID),
          ServerLevelFilePath(lvID)})
        if (auto text = ReadLevelFile(path)) return {std::move(*text), path};
    return FindLevelTextLocal(lvID);
}

LevelText GameLevelConfigs::FindLevelTextLocal(int lvID) const {
    const GameLevelConfig* config = GetConfigByLevel(lvID);
    if (config) return LoadLevelTextLocal(config);
    engine::Log::Error("Incoming " + std::to_string(lvID));
    return {};
}

// A missing entry or an empty path gives an empty result without a log line, while an asset that
// cannot be loaded is logged with its level number.
LevelText GameLevelConfigs::LoadLevelTextLocal(const GameLevelConfig* config) const {
    if (!config || config->lvJson.empty()) return {};
    auto text = GameplayAssets::LoadText(config->lvJson);
    if (!text) {
        engine::Log::Error("Level " + std::to_string(config->level) + " has no text: " + text.error());
        return {};
    }
    // An empty asset is logged but not turned away: the result still carries the file name, so the
    // caller can report which file is at fault.
    if (text->empty())
        engine::Log::Error("Level " + std::to_string(config->level) + " has no text: " + config->lvJson +
                           " is empty");
    const auto file =
        engine::Assets::Locate(config->lvJson, engine::AssetExtensions<engine::TextAsset>::value);
    // The file is given relative to the resources root with forward slashes on all platforms; if
    // it cannot be located, the asset path stands in for it.
    return {std::move(text).value(),
            file ? file->lexically_relative(engine::Assets::Root()).generic_string() : config->lvJson};
}

// JSON of the wrong shape makes the library throw; the exception is turned into a failed result
// here and does not reach the caller.
engine::Result<GameLevelConfigs> GameLevelConfigs::FromJson(const nlohmann::json& json) {
    try {
        GameLevelConfigs configs;
        ReadLevels(json, configs);
        return engine::Result<GameLevelConfigs>::Ok(std::move(configs));
    } catch (const nlohmann::json::exception& e) {
        return engine::Result<GameLevelConfigs>::Fail(e.what());
    }
}

void GameLevelConfigs::ReadLevels(const nlohmann::json& json, GameLevelConfigs& into) {
    // An absent "levels" key gives an empty list, while one of the wrong type throws, so callers
    // need the try block that both FromJson methods have.
    into.levels = json.value("levels", nlohmann::json::array()).get<std::vector<GameLevelConfig>>();
}

std::string GameLevelConfigs::AbLevelFilePath(const std::string& abValue, int lvID) {
    // The file name contains a space before the number, and the number is not padded; whatever
    // writes these files has to use the same form.
    return "ab_levels/" + abValue + "/Level " + std::to_string(lvID) + ".txt";
}

std::string GameLevelConfigs::ServerLevelFilePath(int lvID) {
    return "server_levels/Level " + std::to_string(lvID) + ".txt";
}

std::optional<std::string> GameLevelConfigs::ReadLevelFile(const std::string& path) {
    // The A/B value comes from outside; the storage refuses any path that would leave the folder.
    auto file = engine::FileStorage().ReadText(path);
    if (!file) {
        engine::Log::Error("Level file " + path + " cannot be read: " + file.error());
        return std::nullopt;
    }
    // An absent or empty file is an ordinary case and is passed over without a log line, unlike a
    // failed read or damaged content.
    if (!file->has_value() || (*file)->empty()) return std::nullopt;
    // Level files hold compressed text in Base64, whereas built-in texts are used just as they are
    // loaded.
    auto text = BinaryUtility::DecompressBase64ToText(**file);
    if (!text) {
        engine::Log::Error("Level file " + path + " is damaged and is passed over: " + text.error());
        return std::nullopt;
    }
    return std::move(text).value();
}
