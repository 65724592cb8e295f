#pragma once
// The headless mixer: no sound, but every voice keeps playing for its clip's length in
// frame-loop time (forever when looping), with its volume and pause state, and every play is
// written down so tests can ask what was played. Installed by default.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace engine {

class NullAudioMixer : public AudioMixer {
public:
    struct PlayRecord {
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        bool oneShot = false;
    };

    const char* backendName() const override { return "null"; }
    uint64_t Play(const std::shared_ptr<AudioClip>& clip, const PlayRequest& request) override;
    void Stop(uint64_t voice) override { voices_.erase(voice); }
    void Pause(uint64_t voice) override;
    void Resume(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetLoop(uint64_t voice, bool loop) override;
    bool IsPlaying(uint64_t voice) const override;
    bool IsPaused(uint64_t voice) const override;
    void StopAll() override { voices_.clear(); }
    void Advance(double seconds) override;

    // What was played, oldest first.
    const std::vector<PlayRecord>& plays() const { return plays_; }
    int PlayCount(std::string_view clipName) const;
    int OneShotCount(std::string_view clipName) const;
    int PlayingCount() const;
    // The volume a voice plays at; -1 for a voice that is not there.
    float VoiceVolume(uint64_t voice) const;

private:
    struct Voice {
        std::string clip;
        double length = 0.0;
        double remaining = 0.0;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
    };
    std::map<uint64_t, Voice> voices_;
    std::vector<PlayRecord> plays_;
};

}  // namespace engine
