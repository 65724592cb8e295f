#pragma once
// One sound channel (effects or music) on the sound manager's object: a pool of audio sources,
// each on a child object named after the clip it was made for, and the channel's volume. A
// source that was set to loop keeps that flag when stopped and is never taken again, so every
// loop start adds a source (up to six playing per clip name). One-shots bypass the pool.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

class SoundBase : public engine::Behaviour {
public:
    // Every source this channel made, in creation order; never shrunk.
    std::vector<engine::Ref<engine::AudioSource>> soundEffects;
    // The sources started under each clip name, one entry per start.
    std::map<std::string, std::vector<engine::Ref<engine::AudioSource>>, std::less<>> sounds;
    // 0 or less silences the channel: nothing starts on it.
    float currentVolume = 1.0f;

    // Once at the point, at the channel's volume, on a detached emitter.
    void Play(std::string_view key, float x, float y, float z);
    // On a pooled source, not looping; none when the channel is silent, the key empty or the
    // pool for the name full.
    engine::AudioSource* Play(std::string_view key);
    engine::AudioSource* PlayLoop(std::string_view key, bool loop = true);
    engine::AudioSource* PlayLoop(std::string_view key, int loop) { return PlayLoop(key, loop != 0); }
    // Starts nothing.
    engine::AudioSource* PlayLoop(std::string_view key, float loopTime);
    // Stops every source started under the name, whatever it plays now.
    void StopSound(std::string_view key);
    void StopSoundLoop(std::string_view key);
    void ChangeVolume(float vol);
    void Clear();
    void OnChangeMusic(bool isOn);
    void OnChangeSound(bool isOn);

    FIELDS(SoundBase, engine::Behaviour, currentVolume)

private:
    engine::AudioSource* TakeSource(std::string_view key);
    bool CanCreate(std::string_view key) const;
    void SetMuteAll(bool mute);
};
