/*
 * Turns sound files into AudioClip objects and reads the facts of WAV headers. A path goes through
 * ReadAssetFile and Load, which reads the whole file and turns away unusable ones, then
 * LoadFromMemory, which settles length and format and hands the clip to the current mixer.
 * ReadWavHeader works on raw bytes alone and serves both steps; Create skips them all and makes a
 * clip without data.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Each byte is widened before its shift, since shifting a byte of 128 or more by 24 would overflow
// an int. The bytes 44 AC 00 00 (hex) give 44100.
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
// Compares exactly four bytes, without a terminator; the caller must make sure that four are
// readable.
bool Tag(const uint8_t* p, const char* tag) {
    return std::equal(p, p + 4, tag);
}

}  // namespace

// Clamps the facts so that a clip never starts with a negative length or with fewer than one
// channel or 1 Hz.
AudioClip::AudioClip(std::string name, float lengthSeconds, int channels, int frequency,
                     std::vector<uint8_t> data)
    : name_(std::move(name)),
      length_(std::max(0.0f, lengthSeconds)),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)),
      data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int channels,
                                             int frequency) {
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds, channels, frequency,
                                       std::vector<uint8_t>{});
}

// Walks the chunks after the 12-byte RIFF header until it meets the sound data, skipping unknown
// ones. The overall size in the RIFF header is not consulted; the bounds come from the size
// argument.
std::optional<AudioClip::WavInfo> AudioClip::ReadWavHeader(const uint8_t* bytes, std::size_t size) {
    if (!bytes || size < 12 || !Tag(bytes, "RIFF") || !Tag(bytes + 8, "WAVE")) return std::nullopt;
    std::optional<WavInfo> info;
    uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = bytes + at;
        // Held in 64 bits because the size field can be as large as 4294967295, and adding it to
        // an offset must not wrap around.
        const uint64_t chunkSize = Le32(chunk + 4);
        const std::size_t body = at + 8;
        const std::size_t available = size - body;
        if (Tag(chunk, "fmt ")) {
            if (chunkSize < 16 || available < 16) return std::nullopt;
            WavInfo w;
            w.channels = Le16(bytes + body + 2);
            w.frequency = static_cast<int>(Le32(bytes + body + 4));
            byteRate = Le32(bytes + body + 8);
            const uint16_t blockAlign = Le16(bytes + body + 12);
            w.bitsPerSample = Le16(bytes + body + 14);
            if (w.channels <= 0 || w.frequency <= 0) return std::nullopt;
            // When the header gives no byte rate it is worked out from the frame size: 4 bytes per
            // frame at 44100 Hz make 176400 bytes per second.
            if (byteRate == 0)
                byteRate = static_cast<uint32_t>(blockAlign) * static_cast<uint32_t>(w.frequency);
            if (byteRate == 0) return std::nullopt;
            info = w;
        } else if (Tag(chunk, "data")) {
            if (!info) return std::nullopt;  // the format must come first
            // A file cut short holds less than its header says: count what is there.
            const uint64_t dataBytes = std::min<uint64_t>(chunkSize, available);
            info->cutShort = chunkSize > available;
            // The length follows from the bytes present: 352800 bytes at 176400 per second last 2
            // seconds. byteRate cannot be 0 here, as the format branch refuses that.
            info->lengthSeconds = static_cast<double>(dataBytes) / byteRate;
            return info;
        }
        // Chunks are padded to an even length, and the pad byte is not in the size: a body at 20
        // with 5 bytes puts the next chunk at 26.
        const uint64_t next = static_cast<uint64_t>(body) + chunkSize + (chunkSize & 1);
        // A chunk other than the sound data that runs past the end leaves nothing to find, so the
        // result is none.
        if (next > size) break;
        at = static_cast<std::size_t>(next);
    }
    return std::nullopt;
}

// A readable WAV header overrides the metadata length. Other data keeps that length, or 0 without
// one, and is noted as mono at 44100 Hz.
std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::string name, std::vector<uint8_t> bytes,
                                                     std::optional<float> metadataLength) {
    float length = metadataLength.value_or(0.0f);
    int channels = 1;
    int frequency = 44100;
    if (auto wav = ReadWavHeader(bytes.data(), bytes.size())) {
        length = static_cast<float>(wav->lengthSeconds);
        channels = wav->channels;
        frequency = wav->frequency;
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), length, channels, frequency, std::move(bytes));
    // The clip is passed as const, yet its length may still change here: a decoding mixer can
    // correct it through SetDecodedLength.
    AudioMixer::Current().Prepare(*clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::optional<float> metadataLength) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Audio clip cannot be read: " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file may open and still fail while being read; without this check the part read so far
    // would pass for the whole.
    if (in.bad()) {
        Log::Error("Audio clip cannot be read: " + path);
        return nullptr;
    }
    // Without a mixer nothing decodes the file, so a broken one would pass for a silent clip.
    if (bytes.empty()) {
        Log::Error("Audio clip cannot be read: " + path + " is empty");
        return nullptr;
    }
    // Content counts as well as the name: RIFF data called .ogg is checked as a WAV, and a .wav
    // without the RIFF tag is refused.
    const bool riff = bytes.size() >= 4 && Tag(bytes.data(), "RIFF");
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (riff || extension == ".wav") {
        const auto wav = ReadWavHeader(bytes.data(), bytes.size());
        if (!wav) {
            Log::Error("Audio clip cannot be read: " + path +
                       (riff ? " is a cut or damaged WAV (no usable format and data)" : " is not a WAV"));
            return nullptr;
        }
        // What is there of a file cut short still plays; the loss is told.
        if (wav->cutShort)
            Log::Error("Audio clip " + path + " is cut short: it holds less sound than its header gives");
    }
    // The name is the bare file name: "Sounds/snd_noti.wav" becomes "snd_noti".
    return LoadFromMemory(std::filesystem::path(path).stem().string(), std::move(bytes), metadataLength);
}

std::shared_ptr<AudioClip> AudioClip::ReadAssetFile(const std::filesystem::path& file,
                                                    std::string_view /*path*/) {
    return Load(file.string());
}

}  // namespace engine
