#pragma once
// engine::AssetRef<T>: a reference to an asset by its path in the store ("Sprites/coin",
// "Prefabs/RewardItemUI"), as component fields and configuration records hold sprites, clips,
// fonts, text assets and templates. It holds only the path; Get() asks the store, which reads the
// asset once and shares it.
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Assets.h"

namespace engine {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string path) : path_(std::move(path)) {}  // NOLINT(google-explicit-constructor)
    AssetRef(const char* path) : path_(path) {}             // NOLINT(google-explicit-constructor)

    const std::string& path() const { return path_; }
    bool empty() const { return path_.empty(); }
    // None when the path is empty or nothing is there.
    std::shared_ptr<T> Get() const { return path_.empty() ? nullptr : Assets::Get<T>(path_); }

    friend bool operator==(const AssetRef&, const AssetRef&) = default;

private:
    std::string path_;
};

// Configuration records hold asset references as the path text, or null for none.
template <class BasicJson, class T>
void to_json(BasicJson& json, const AssetRef<T>& ref) {
    if (ref.empty())
        json = nullptr;
    else
        json = ref.path();
}

template <class BasicJson, class T>
void from_json(const BasicJson& json, AssetRef<T>& ref) {
    if (json.is_null())
        ref = AssetRef<T>();
    else
        ref = AssetRef<T>(json.template get<std::string>());
}

}  // namespace engine
