#pragma once
// LoaderUtility: the game's one door to its packaged assets by path (configuration assets,
// dialog and screen templates, level catalogues, text assets). Every read is kept in `loadeds`
// under a scene tag and the path exactly as the caller gave it, so a path is read from the
// resources folder once per tag; the tag lets a group of assets be dropped together. Every caller
// uses "Application". A MonoSingleton of the first scene; main thread only.
//
// Paths may carry an extension ("Configs/SoundConfigs.asset"): the key keeps it, the read drops
// it. A component type asks for the object template at the path and gives that template's
// component, which stays valid as long as the returned pointer (or the cache entry) holds it.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/AssetKinds.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "shell/MonoSingleton.h"

// One cache entry.
struct AssetData {
    std::string scene;
    std::string path;
    std::shared_ptr<void> asset;          // none when nothing was found at the path
    std::type_index kind = typeid(void);  // what it was asked for as

    // Exact comparison (case-sensitive, ordinal), as the keys were given.
    bool IsMatch(std::string_view otherPath) const { return path == otherPath; }
    bool IsMatch(std::string_view otherScene, std::string_view otherPath) const {
        return scene == otherScene && path == otherPath;
    }
};

// One request of a batch load.
struct AssetPath {
    std::string scene;
    std::string path;
};

class LoaderUtility : public MonoSingleton<LoaderUtility> {
public:
    static constexpr const char* DEFAULT_SCENE = "Application";

    // Appended to, in request order; never replaced.
    std::vector<AssetData> loadeds;

    template <class T>
    static std::shared_ptr<T> GetAsset(std::string_view fileName) {
        return GetAsset<T>(DEFAULT_SCENE, fileName);
    }
    // The cached asset, else a fresh read that is appended to the cache even when it found
    // nothing (so a missing path is read again, and adds an entry, on every request).
    template <class T>
    static std::shared_ptr<T> GetAsset(std::string_view scene, std::string_view fileName) {
        if (auto cached = TryGetAsset<T>(scene, fileName)) return cached;
        std::shared_ptr<T> asset = Load<T>(fileName);
        Append(scene, fileName, asset, typeid(T));
        return asset;
    }

    template <class T>
    static std::shared_ptr<T> GetAssetComponent(std::string_view fileName) {
        return GetAssetComponent<T>(DEFAULT_SCENE, fileName);
    }
    template <class T>
    static std::shared_ptr<T> GetAssetComponent(std::string_view scene, std::string_view fileName) {
        static_assert(std::is_base_of_v<engine::Component, T>, "a template's component");
        return GetAsset<T>(scene, fileName);
    }

    // The asset of the first entry matching both; none when there is none or it found nothing.
    template <class T>
    static std::shared_ptr<T> TryGetAsset(std::string_view scene, std::string_view fileName) {
        const AssetData* entry = FindEntry(scene, fileName);
        if (!entry || !entry->asset) return nullptr;
        if (entry->kind != typeid(T)) {
            ReportKindMismatch(*entry);
            return nullptr;
        }
        return std::static_pointer_cast<T>(entry->asset);
    }

    // One uncached read of the path without its extension.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        const std::string file = WithoutExtension(path);
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            std::shared_ptr<engine::GameObject> root = LoadTemplateRoot(file);
            T* component = root ? root->GetComponent<T>() : nullptr;
            if (!component) return nullptr;
            return std::shared_ptr<T>(root, component);  // keeps the template alive
        } else {
            return engine::Assets::Read<T>(file);
        }
    }

    // The text of the text asset at the path; empty when there is none.
    static std::string GetText(std::string_view path);
    static std::string GetText(std::string_view scene, std::string_view path);

    // Some entry has this path, under any scene tag.
    static bool HasAsset(std::string_view fileName);
    static bool HasAsset(std::string_view scene, std::string_view fileName);

    // Pre-loads, as T, each path not cached under any tag; each read happens at once, its
    // completion 0.1 s later. `onDone` is called once: when the last started load completes, or
    // before this returns when none was started.
    template <class T>
    static void LoadAsync(const std::vector<AssetPath>& datas, std::function<void()> onDone);

    static void UnLoad(const void* asset);
    template <class T>
    static void UnLoad(const std::shared_ptr<T>& asset) {
        UnLoad(static_cast<const void*>(asset.get()));
    }
    static void UnLoad(const AssetData& assetData);
    static void UnLoad(std::string_view scene, std::string_view path);
    // Drops the tag's entries, then the store's assets nobody holds any more.
    static void UnLoadScene(std::string_view scene);

    static std::string WithoutExtension(std::string_view path);

private:
    struct AsyncBatch {
        int started = 0;
        int completed = 0;
        std::function<void()> onDone;
    };

    static const AssetData* FindEntry(std::string_view scene, std::string_view fileName);
    static void Append(std::string_view scene, std::string_view fileName, std::shared_ptr<void> asset,
                       std::type_index kind);
    static void ReportKindMismatch(const AssetData& entry);
    // The root of the object template at the path, kept alive by the pointer; none without one.
    static std::shared_ptr<engine::GameObject> LoadTemplateRoot(const std::string& path);

    template <class T>
    engine::Routine LoadOne(std::string scene, std::string path, std::shared_ptr<AsyncBatch> batch) {
        if (!HasAsset(scene, path)) Append(scene, path, Load<T>(path), typeid(T));
        co_await engine::WaitForSeconds(0.1);
        if (++batch->completed == batch->started && batch->onDone) batch->onDone();
    }
};

template <class T>
void LoaderUtility::LoadAsync(const std::vector<AssetPath>& datas, std::function<void()> onDone) {
    LoaderUtility* self = Instance();
    auto batch = std::make_shared<AsyncBatch>();
    batch->onDone = std::move(onDone);
    if (self) {
        for (const AssetPath& data : datas) {
            if (HasAsset(data.path)) continue;
            ++batch->started;
            self->StartCoroutine(self->LoadOne<T>(data.scene, data.path, batch));
        }
    }
    if (batch->started == 0 && batch->onDone) batch->onDone();
}
