/*
 * Converts the pool's cache to one JSON object of strings and back, and moves that text to and
 * from its file. Reload starts from an empty cache and fills it through Deserialize, while
 * OnPostStop writes it out through SaveData. File access in both directions is serialised by
 * fileMutex.
 */
#include "online/sdk/FDataPool.h"

#include <nlohmann/json.hpp>

#include "online/sdk/CoreLogger.h"
#include "platform/storage/FileStorage.h"

std::string FDataPool::Serialize() const {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : cache.ToArray()) object[key] = value;
    return object.dump();
}

bool FDataPool::Deserialize(std::string_view text) {
    // Collected first so that a bad entry changes nothing: {"a":"1","b":2} returns false and "a"
    // is not stored either. A null entry is merely skipped.
    std::vector<std::pair<std::string, std::string>> items;
    try {
        auto object = nlohmann::json::parse(text);
        if (!object.is_object()) return false;
        for (auto& [key, value] : object.items()) {
            if (value.is_null()) continue;
            if (!value.is_string()) return false;
            items.emplace_back(key, value.get<std::string>());
        }
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    cache.ReplaceAll(items);
    return true;
}

void FDataPool::Reload() {
    std::lock_guard lock(fileMutex);
    // Cleared before loading, so a missing or unreadable file leaves an empty pool, not earlier
    // values.
    cache.Clear();
    auto text = file.Load();
    if (!text) return;  // no file yet: a first run
    if (Deserialize(*text)) return;
    // A damaged pool costs its values, never the start: keep the file for a look, start afresh.
    engine::FileStorage storage;
    auto moved = storage.Rename("data/Sdk/Data.txt", DamagedFile);
    CoreLogger::Error(std::string("The SDK data file cannot be read; kept aside as ") + DamagedFile +
                      (moved ? "" : " failed: " + moved.error()) + " and a fresh pool started");
}

void FDataPool::SaveData() {
    std::string text = Serialize();
    std::lock_guard lock(fileMutex);
    file.Save(text);
}

void FDataPool::OnPostStop() {
    Instance().SaveData();
}
