#pragma once
// The mixer service behind every audio source: it plays clips on voices and says which still
// sound. Two backends: SdlAudioMixer (SDL2_mixer, for the desktop) and NullAudioMixer (headless:
// a voice sounds for its clip's length in frame-loop time and is written down for tests). One
// is installed for the process; until one is, a null mixer serves. The running Application
// advances it once a frame (its unscaled delta, as sound ignores the time scale); it hooks
// itself into each new Application the first time it is used there.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

struct PlayRequest {
    float volume = 1.0f;  // 0 to 1, mute already applied
    bool loop = false;
    bool oneShot = false;  // a fire-and-forget play (for the record; it plays the same)
};

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    virtual const char* backendName() const = 0;

    // A new voice for the clip; 0 when nothing can play (no clip, no sound data the backend
    // can use, no channel left).
    virtual uint64_t Play(const std::shared_ptr<AudioClip>& clip, const PlayRequest& request) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual void Pause(uint64_t voice) = 0;
    virtual void Resume(uint64_t voice) = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
    // Takes effect on the voice that is playing: it goes on past its end, or stops there.
    virtual void SetLoop(uint64_t voice, bool loop) = 0;
    // A paused voice is not playing; a voice of another mixer is unknown here and not playing.
    virtual bool IsPlaying(uint64_t voice) const = 0;
    virtual bool IsPaused(uint64_t voice) const = 0;
    virtual void StopAll() = 0;
    // Once a frame, with the frame's unscaled seconds.
    virtual void Advance(double seconds) = 0;
    // Decodes a clip's data for this backend, when the backend needs that.
    virtual void Prepare(const AudioClip& /*clip*/) {}

    static AudioMixer& Current();
    // Replaces the installed mixer (the old one closes); none goes back to a null mixer.
    static void Install(std::unique_ptr<AudioMixer> mixer);

protected:
    // Voice ids are unique across mixers, so an old mixer's voice is never mistaken for a new one.
    static uint64_t NextVoiceId();
};

}  // namespace engine
