#pragma once
// Whole-file text storage for the SDK (the data pool's file): the file "<name>.txt" in the folder
// "data" of the persistent data folder (".txt" is added unless the name has it). Every write goes
// through the engine's file storage, atomically: the file is always the old text or the new one,
// never part of either. A name that would climb out of the data folder is refused. Nothing
// throws: a failed write is logged, a failed read gives none or the default. Cheap to construct;
// the one user serialises its writes.
#include <concepts>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "online/sdk/CoreLogger.h"
#include "online/sdk/JsonUtil.h"
#include "platform/storage/FileStorage.h"

class FFile {
public:
    explicit FFile(std::string fileName) : fileName(std::move(fileName)) {}

    const std::string fileName;

    // The persistent data folder, cached from the engine's data folder on first use.
    static std::string PersistentDataPath();
    // The before-splash hook: (re)reads the data folder into the cache.
    static void Start();

    // The file's full path; its folder is created when missing. None for a refused name.
    std::optional<std::filesystem::path> Path() const;

    void Save(std::string_view text) const;
    void Append(std::string_view text) const;
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) void Save(const T& object) const {
        if (auto json = ToJsonOrLog(object)) Save(*json);
    }
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) void Append(const T& object) const {
        if (auto json = ToJsonOrLog(object)) Append(*json);
    }

    // The whole file; none when it is missing or cannot be read.
    std::optional<std::string> Load() const;
    // The file read as T; T's default when it is missing, unreadable or not a T.
    template <class T>
    T Load() const {
        auto text = Load();
        if (!text) return T{};
        try {
            return JsonUtil::FromJson<T>(*text);
        } catch (...) {
            return T{};
        }
    }
    void Delete() const;

private:
    // "data/<name>.txt", relative to the persistent data folder.
    std::string RelativePath() const;
    engine::FileStorage Storage() const;
    bool MakeFolder(const engine::FileStorage& storage) const;
    template <class T>
    std::optional<std::string> ToJsonOrLog(const T& object) const {
        try {
            return JsonUtil::ToJson(object);
        } catch (const std::exception& e) {
            CoreLogger::Error("Cannot write " + RelativePath() + ": " + e.what());
            return std::nullopt;
        }
    }
};
