#pragma once
// The puzzle's reads of assets by path ("Games/GameLevelConfigs", "VehConfigs/VehConfigs",
// "Levels/Level 1") through the engine asset store (platform/core/Assets.h), which decides the
// resources folder, the file kinds and which paths stay inside it. A text asset is the file's
// text; a configuration asset is that text read as JSON into its record by the record's own
// reader (T::FromJson), which reports every key of the wrong kind.
//
// Records are kept per path and record type once read, as the shell's asset loader keeps them;
// a read that fails is not kept, so the next request tries again. Text is read afresh each time
// (the records that need it keep what they read). Main thread.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/codec/Result.h"
#include "platform/core/Log.h"

class GameplayAssets {
public:
    // The engine store's resources folder; setting it drops what both hold.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    static engine::Result<std::string> LoadText(std::string_view path);
    static engine::Result<nlohmann::json> LoadJson(std::string_view path);

    // The configuration asset at path read as T (T::FromJson(json) -> engine::Result<T>), kept
    // for later calls; none when the file is missing or does not fit T (logged).
    template <class T>
    static std::shared_ptr<const T> Get(std::string_view path);

    // Forgets every kept asset (the next Get loads again).
    static void Clear();

private:
    static std::shared_ptr<const void> Find(std::type_index type, std::string_view path);
    static void Keep(std::type_index type, std::string_view path, std::shared_ptr<const void> asset);
};

template <class T>
std::shared_ptr<const T> GameplayAssets::Get(std::string_view path) {
    const std::type_index type(typeid(T));
    if (auto kept = Find(type, path)) return std::static_pointer_cast<const T>(kept);
    auto json = LoadJson(path);
    if (!json) {
        engine::Log::Error("Asset " + std::string(path) + " could not be loaded: " + json.error());
        return nullptr;
    }
    auto record = T::FromJson(*json);
    if (!record) {
        engine::Log::Error("Asset " + std::string(path) + " could not be read: " + record.error());
        return nullptr;
    }
    auto asset = std::make_shared<const T>(std::move(record).value());
    Keep(type, path, asset);
    return asset;
}
