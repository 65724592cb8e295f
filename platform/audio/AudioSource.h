#pragma once
// A sound emitter on a scene object: a clip, loop, volume and mute, played through the
// installed mixer. Play starts the clip over; PlayOneShot layers a clip on top without touching
// the main one; isPlaying covers both. Stops when disabled, deactivated or destroyed; keeps its
// clip, loop, volume and mute across plays. PlayClipAtPoint is a detached one-shot: an object
// "One shot audio" that removes itself when its clip has ended (positions are not mixed).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);  // also on the clip that plays now

    bool isPlaying() const;
    // Nothing without a clip; a disabled source warns and plays nothing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    // None without a clip.
    static AudioSource* PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                        float volume = 1.0f);

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    float Audible(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    bool CanPlay() const;
    void PruneOneShots();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    uint64_t voice_ = 0;
    std::vector<std::pair<uint64_t, float>> oneShots_;  // voice, volume scale
};

}  // namespace engine
