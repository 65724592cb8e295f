#pragma once
// The desktop mixer: SDL2_mixer chunks on mixer channels. Open it once (a driver can be forced,
// as machines without a sound card need "dummy" or "disk") and install it as the process's
// mixer; closing it (destroying, or installing another) halts every voice and closes the
// device. Voices whose loop changes while they play are handled once a frame.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace engine {

struct SdlAudioOptions {
    std::string driver;  // empty: SDL's own choice; else forced over the environment
    int frequency = 44100;
    int channels = 2;
    int chunkSize = 1024;
    int mixChannels = 32;  // grows when every one is busy
};

class SdlAudioMixer : public AudioMixer {
public:
    // None (with the reason logged) when the device cannot open or a mixer is already open.
    static std::unique_ptr<SdlAudioMixer> Open(const SdlAudioOptions& options = {});
    ~SdlAudioMixer() override;

    const char* backendName() const override { return "sdl"; }
    const std::string& driverName() const { return driver_; }
    int frequency() const { return frequency_; }
    int outputChannels() const { return outputChannels_; }

    uint64_t Play(const std::shared_ptr<AudioClip>& clip, const PlayRequest& request) override;
    void Stop(uint64_t voice) override;
    void Pause(uint64_t voice) override;
    void Resume(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetLoop(uint64_t voice, bool loop) override;
    bool IsPlaying(uint64_t voice) const override;
    bool IsPaused(uint64_t voice) const override;
    void StopAll() override;
    void Advance(double seconds) override;
    void Prepare(const AudioClip& clip) override;

private:
    SdlAudioMixer() = default;
    struct Voice {
        int channel = -1;
        std::shared_ptr<void> chunk;  // kept while it plays
        double lengthMs = 0.0;
        bool loop = false;
        bool loopingOnDevice = false;  // started (or restarted) to loop for ever
        bool paused = false;
        uint64_t startedMs = 0;
        uint64_t pausedMs = 0;  // total time spent paused
        uint64_t pauseStartMs = 0;
    };
    const Voice* Find(uint64_t voice) const;
    Voice* Find(uint64_t voice);
    int FreeChannel();

    uint64_t serial_ = 0;
    std::string driver_;
    int frequency_ = 0;
    int outputChannels_ = 0;
    int bytesPerFrame_ = 4;
    std::unordered_map<uint64_t, Voice> voices_;
    std::vector<uint64_t> channelOwner_;
};

}  // namespace engine
