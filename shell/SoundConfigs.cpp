/*
 * Finds clips by file name in the configured list. A lookup tries the clips already found, then
 * scans the list in order and loads the match.
 */
#include "shell/SoundConfigs.h"

#include "shell/LoaderUtility.h"

namespace {

// A clip's name is its file's name: the last segment of its asset path.
std::string_view ClipName(const engine::AssetRef<engine::AudioClip>& ref) {
    std::string_view path = ref.path();
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<SoundConfigs> SoundConfigs::Instance() {
    // A weak reference finds the asset again without keeping it alive. Once its last owner lets
    // go, lock() gives null and the next call asks the loader again.
    static std::weak_ptr<SoundConfigs> held;
    if (auto configs = held.lock()) return configs;
    auto configs = LoaderUtility::GetAsset<SoundConfigs>(PATH);
    held = configs;
    return configs;
}

std::shared_ptr<engine::AudioClip> SoundConfigs::GetAudioByName(std::string_view key) {
    const std::string name(key);
    if (auto cached = temps.find(name); cached != temps.end()) return cached->second;
    for (const auto& ref : sounds) {
        // The whole name must match, case included: "Sounds/snd_wheel" answers to "snd_wheel", not
        // to "wheel". The first match ends the search even when its clip does not load.
        if (ClipName(ref) != key) continue;
        auto clip = ref.Get();
        if (clip) temps.emplace(name, clip);
        return clip;
    }
    return nullptr;
}

std::vector<std::string> SoundConfigs::GetSoundsContainsName(std::string_view nameSound) const {
    std::vector<std::string> names;
    for (const auto& ref : sounds) {
        std::string_view name = ClipName(ref);
        // A plain substring test, so an empty text matches every clip.
        if (name.find(nameSound) != std::string_view::npos) names.emplace_back(name);
    }
    return names;
}
