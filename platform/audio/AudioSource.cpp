/*
 * Plays clips for a game object by holding voice ids of the current mixer: voice_ for the source's
 * own clip, 0 when there is none, and oneShots_ for overlapping sounds, each with its volume
 * scale. Whether something still sounds is asked of the mixer, not stored here. PlayClipAtPoint
 * builds a separate object that OneShotAudio destroys once its source is silent.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

// Removes the detached one-shot's object once its sound has ended.
class OneShotAudio : public Behaviour {
protected:
    // A paused sound does not count as playing, so pausing such a source also gets its object
    // removed.
    void Update() override {
        auto* source = GetComponent<AudioSource>();
        if (!source || !source->isPlaying()) Destroy(gameObject());
    }
};

}  // namespace

// Setting the same clip again leaves it playing. A different one stops the main voice, while
// one-shots play on.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (voice_) {
        AudioMixer::Current().Stop(voice_);
        voice_ = 0;
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!voice_ && oneShots_.empty()) return;
    AudioMixer& mixer = AudioMixer::Current();
    if (voice_) mixer.SetVolume(voice_, Audible(1.0f));
    // Each one-shot keeps its own scale, so a change of the source's volume preserves their
    // relative loudness.
    for (auto& [voice, scale] : oneShots_) mixer.SetVolume(voice, Audible(scale));
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the volumes again under the new mute state. volume_ itself is unchanged, so unmuting
    // brings the old loudness back.
    SetVolume(volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_) AudioMixer::Current().SetLoop(voice_, loop);
}

bool AudioSource::isPlaying() const {
    if (!voice_ && oneShots_.empty()) return false;
    const AudioMixer& mixer = AudioMixer::Current();
    if (voice_ && mixer.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const auto& s) { return mixer.IsPlaying(s.first); });
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("Can not play a disabled audio source");
    return false;
}

// Restarts the clip if it is already playing. Without a clip the old voice is still stopped and
// voice_ becomes 0; one-shots are not touched.
void AudioSource::Play() {
    if (!CanPlay()) return;
    AudioMixer& mixer = AudioMixer::Current();
    if (voice_) mixer.Stop(voice_);
    voice_ = clip_ ? mixer.Play(clip_, PlayRequest{Audible(1.0f), loop_, false}) : 0;
}

void AudioSource::Stop() {
    if (!voice_ && oneShots_.empty()) return;
    AudioMixer& mixer = AudioMixer::Current();
    if (voice_) mixer.Stop(voice_);
    voice_ = 0;
    for (auto& shot : oneShots_) mixer.Stop(shot.first);
    oneShots_.clear();
}

// The ids are kept so that UnPause can resume the same voices.
void AudioSource::Pause() {
    if (!voice_ && oneShots_.empty()) return;
    AudioMixer& mixer = AudioMixer::Current();
    if (voice_) mixer.Pause(voice_);
    for (auto& shot : oneShots_) mixer.Pause(shot.first);
}

void AudioSource::UnPause() {
    if (!voice_ && oneShots_.empty()) return;
    AudioMixer& mixer = AudioMixer::Current();
    if (voice_) mixer.Resume(voice_);
    for (auto& shot : oneShots_) mixer.Resume(shot.first);
}

void AudioSource::PruneOneShots() {
    const AudioMixer& mixer = AudioMixer::Current();
    // A paused voice is not playing either; dropping it here would leave UnPause and Stop unable
    // to reach it.
    std::erase_if(oneShots_,
                  [&](const auto& s) { return !mixer.IsPlaying(s.first) && !mixer.IsPaused(s.first); });
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    // Finished shots are cleared before each new one, so the list does not grow with every sound
    // played.
    PruneOneShots();
    const float scale = std::max(0.0f, volumeScale);
    const uint64_t voice = AudioMixer::Current().Play(clip, PlayRequest{Audible(scale), false, true});
    // The mixer returns 0 when it cannot play; such a shot is not recorded.
    if (voice) oneShots_.emplace_back(voice, scale);
}

// The clip sounds as a one-shot, not through Play. If nothing sounds, OneShotAudio removes the
// object at its next update, so the returned pointer must not be kept beyond the sound.
AudioSource* AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                          float volume) {
    if (!clip) return nullptr;
    GameObject* object = GameObject::Create("One shot audio");
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(volume);
    if (source->isActiveAndEnabled()) {
        source->PlayOneShot(clip, 1.0f);
    }
    object->AddComponent<OneShotAudio>();
    return source;
}

}  // namespace engine
