#pragma once
// The engine asset store: the game's packaged assets, addressed by path without extension under
// one resources folder ("Configs/SoundConfigs", "Dialogs/InfoDialogs", "Sprites/coin"). Process-
// wide, main thread only. The kind asked for decides which files answer a path:
//   Template          .json           an object tree (Template.h); parsed once, kept parsed
//   TextAsset         .txt .json .bytes .csv .xml .html .htm .yaml .yml   the file's text
//   Sprite            .png .svg       size from the header; pixels decoded on demand
//   Font              .ttf .otf       the file only
//   a kind that reads its own file    (ReadAssetFile below): the audio facility's AudioClip
//   any other T       .json           a configuration record, read with nlohmann-json (declare
//                                     NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT beside the
//                                     record, so keys the file leaves out keep their defaults)
// A path with nothing behind it gives none and logs nothing (the caller decides what that
// means); a file that is there but broken gives none and logs an error naming it. Paths stay
// inside the resources folder: absolute paths, ".." and the like are refused (logged).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/AssetKinds.h"

namespace engine {

class Template;

using Extensions = std::span<const std::string_view>;

template <class T>
struct AssetExtensions {
    static constexpr std::string_view value[] = {"json"};
};
template <>
struct AssetExtensions<TextAsset> {
    static constexpr std::string_view value[] = {"txt",  "json", "bytes", "csv", "xml",
                                                 "html", "htm",  "yaml",  "yml"};
};
template <>
struct AssetExtensions<Sprite> {
    static constexpr std::string_view value[] = {"png", "svg"};
};
template <>
struct AssetExtensions<Font> {
    static constexpr std::string_view value[] = {"ttf", "otf"};
};

// A kind declared by a facility above the core (audio clips): it names its extensions with an
// AssetExtensions specialisation and builds itself from the file the store found.
template <class T>
concept FileAsset = requires(const std::filesystem::path& file, std::string_view path) {
    { T::ReadAssetFile(file, path) } -> std::same_as<std::shared_ptr<T>>;
};

class Assets {
public:
    // The resources folder. Until set: $KELVORA_RESOURCES when given; else <exe dir>/../resources
    // when it exists; else the source tree's resources/.
    static std::filesystem::path Root();
    // Points the store at another folder (tests use a temporary one) and drops every cached asset.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path DefaultRoot();

    // The shared asset, read on first request and kept until the cache is cleared.
    template <class T>
    static std::shared_ptr<T> Get(std::string_view path) {
        const std::type_index kind = typeid(T);
        if (auto cached = FindCached(kind, path)) return std::static_pointer_cast<T>(cached);
        std::shared_ptr<T> asset = Read<T>(path);
        if (asset) Cache(kind, path, asset);
        return asset;
    }

    // A fresh read of the file, bypassing the cache (callers with a cache of their own).
    template <class T>
    static std::shared_ptr<T> Read(std::string_view path) {
        if constexpr (std::is_same_v<T, Template>) {
            return ReadTemplate(path);
        } else if constexpr (std::is_same_v<T, TextAsset>) {
            return ReadTextAsset(path);
        } else if constexpr (std::is_same_v<T, Sprite>) {
            return ReadSprite(path);
        } else if constexpr (FileAsset<T>) {
            auto file = LocateForRead(path, AssetExtensions<T>::value);
            return file ? T::ReadAssetFile(*file, path) : nullptr;
        } else if constexpr (std::is_same_v<T, Font>) {
            return ReadFont(path);
        } else {
            return ReadConfig<T>(path);
        }
    }

    // The asset paths of a folder's files ("GUI/Dialogs/Preloads/A", ...), in name order, each
    // once; the second form keeps only files that can be read as T. Subfolders are not entered.
    static std::vector<std::string> List(std::string_view folder);
    template <class T>
    static std::vector<std::string> List(std::string_view folder) {
        return ListFiles(folder, AssetExtensions<T>::value);
    }

    // The file that answers a path for these extensions (in their order); none when there is
    // none or the path is refused.
    static std::optional<std::filesystem::path> Locate(std::string_view path, Extensions extensions);
    // A relative path of plain names: no "..", ".", empty or absolute parts, no backslashes.
    static bool IsValidPath(std::string_view path);

    static void ClearCache();
    // Drops the cached assets nobody else holds.
    static void UnloadUnused();
    // Files read since the root was last set (for tests of the caches built on this one).
    static int fileReads();

    // Makes scenes load from "Worlds/<scene name>" (a template file listing the root objects).
    static void InstallSceneFileLoader();

private:
    static std::shared_ptr<void> FindCached(std::type_index kind, std::string_view path);
    static void Cache(std::type_index kind, std::string_view path, std::shared_ptr<void> asset);
    static std::vector<std::string> ListFiles(std::string_view folder, Extensions extensions);

    struct FileText {
        std::filesystem::path file;
        std::string relative;  // the file under the root, for messages ("Configs/X.json")
        std::string text;
    };
    static std::optional<FileText> ReadFile(std::string_view path, Extensions extensions);
    // Locate, counted as a file read (the kind reads the file itself).
    static std::optional<std::filesystem::path> LocateForRead(std::string_view path, Extensions extensions);
    static void ReportBrokenConfig(const std::string& file, const std::string& what);
    // Why a configuration file's JSON cannot be a record at all: a top level that is not an
    // object, or nesting deeper than any designer file needs; empty when neither.
    static std::string ConfigShapeProblem(const nlohmann::json& json);

    static std::shared_ptr<Template> ReadTemplate(std::string_view path);
    static std::shared_ptr<TextAsset> ReadTextAsset(std::string_view path);
    static std::shared_ptr<Sprite> ReadSprite(std::string_view path);
    static std::shared_ptr<Font> ReadFont(std::string_view path);

    template <class T>
    static std::shared_ptr<T> ReadConfig(std::string_view path) {
        auto file = ReadFile(path, AssetExtensions<T>::value);
        if (!file) return nullptr;
        nlohmann::json json = nlohmann::json::parse(file->text, nullptr, false, true);
        if (json.is_discarded()) {
            ReportBrokenConfig(file->relative, "not valid JSON");
            return nullptr;
        }
        if (std::string shape = ConfigShapeProblem(json); !shape.empty()) {
            ReportBrokenConfig(file->relative, shape);
            return nullptr;
        }
        try {
            auto record = std::make_shared<T>();
            json.get_to(*record);
            return record;
        } catch (const std::exception& e) {
            ReportBrokenConfig(file->relative, e.what());
            return nullptr;
        }
    }
};

}  // namespace engine
