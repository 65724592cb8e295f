#pragma once
// The game's sound clips, a configuration asset ("Configs/SoundConfigs"): a list of clip paths
// ("Sounds/snd_wheel"), each clip named by its file, the name it is played by. Loaded through
// the asset loader on first use; held while the loader keeps it.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/core/AssetRef.h"

class SoundConfigs {
public:
    static constexpr const char* PATH = "Configs/SoundConfigs";

    std::vector<engine::AssetRef<engine::AudioClip>> sounds;

    static std::shared_ptr<SoundConfigs> Instance();

    // The first clip of that exact name; none when no entry has it or its file is missing.
    std::shared_ptr<engine::AudioClip> GetAudioByName(std::string_view key);
    // The names of every clip whose name contains the text, in list order.
    std::vector<std::string> GetSoundsContainsName(std::string_view nameSound) const;

private:
    // Clips found so far, by name; misses are looked up again.
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> temps;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SoundConfigs, sounds)
