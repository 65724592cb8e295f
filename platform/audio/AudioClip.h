#pragma once
// A sound asset: its name (the file's name without extension, the key the game plays it by),
// length in seconds, channels and sample rate, and the file's bytes for the mixer to decode.
// Loaded by path through the asset store or made from metadata alone (plays silently for its
// length). Shared by whoever holds it (configuration assets, audio sources); immutable to game
// code. When an SDL mixer is open, loading decodes at once and the length is the decoded one;
// without one (headless), a WAV's length comes from its header and any other file's from the
// length given in its metadata.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    // A clip without sound data.
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int channels = 1,
                                             int frequency = 44100);
    // A WAV, OGG or MP3 file; none (logged, naming the file) when it cannot be read, is empty, or
    // is a WAV (by name or by content) without a usable header. A WAV cut short in its sound
    // loads what is there, and the cut is logged.
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::optional<float> metadataLength = {});
    static std::shared_ptr<AudioClip> LoadFromMemory(std::string name, std::vector<uint8_t> bytes,
                                                     std::optional<float> metadataLength = {});
    // How the asset store reads a clip by path (Assets::Get<AudioClip>("Sounds/snd_noti")).
    static std::shared_ptr<AudioClip> ReadAssetFile(const std::filesystem::path& file, std::string_view path);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samples() const { return static_cast<int>(static_cast<double>(length_) * frequency_ + 0.5); }
    bool hasData() const { return !data_.empty(); }
    const std::vector<uint8_t>& data() const { return data_; }

    struct WavInfo {
        int channels = 0;
        int frequency = 0;
        int bitsPerSample = 0;
        double lengthSeconds = 0.0;
        bool cutShort = false;  // the data chunk holds less than its size says
    };
    // The facts of a RIFF/WAVE header; none for anything else or a header that does not hold.
    static std::optional<WavInfo> ReadWavHeader(const uint8_t* bytes, std::size_t size);

    // For the mixer backends: the decoded sound, tagged with the mixer that made it (so a newly
    // opened mixer decodes again in its own format), and the length the decoder found.
    struct Decoded {
        uint64_t mixerSerial = 0;
        std::shared_ptr<void> handle;
    };
    Decoded& decoded() const { return decoded_; }
    void SetDecodedLength(float lengthSeconds) const {
        length_ = lengthSeconds > 0.0f ? lengthSeconds : 0.0f;
    }

    AudioClip(std::string name, float lengthSeconds, int channels, int frequency, std::vector<uint8_t> data);

private:
    std::string name_;
    mutable float length_ = 0.0f;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<uint8_t> data_;
    mutable Decoded decoded_;
};

template <>
struct AssetExtensions<AudioClip> {
    static constexpr std::string_view value[] = {"wav", "ogg", "mp3", "flac"};
};

}  // namespace engine
