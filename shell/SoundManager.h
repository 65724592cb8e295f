#pragma once
// SoundManager: the game's one entry to sound: effects by clip name (one-shots and loops), the
// background music, the button click, the music and effect switches and the two stored volumes.
// It drives two SoundBase channels set on it in the scene (soundEffect, soundBg); without them
// (a temporary instance) every call is silent. The switches start on at every launch and are not
// stored. A MonoSingleton of the first scene; main thread only.
#include <functional>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "shell/MonoSingleton.h"
#include "shell/SoundBase.h"

class SoundManager : public MonoSingleton<SoundManager> {
public:
    static constexpr float VOLUME_MUSIC = 0.5f;
    static constexpr const char* KEY_MUSIC = "KEY_MUSIC";
    static constexpr const char* KEY_SOUND = "KEY_SOUND";
    static constexpr const char* BUTTON_CLICK = "snd_button_click";

    bool isMusic = true;
    bool isSound = true;
    bool isVibrate = true;  // set in the scene and by the settings; read by the haptics callers
    engine::Ref<SoundBase> soundEffect;
    engine::Ref<SoundBase> soundBg;

    // Called with the new switch value on every change.
    engine::Event<bool> callbackMusics;
    engine::Event<bool> callbackSounds;

    // One-shots at the effects volume (the volume argument is not used).
    void Play(std::string_view key);
    void Play(std::string_view key, float volume);
    void Play(std::string_view key, float x, float y, float z, float volume);
    // A loop on a new source of the effects channel, unmuted. An int (PlayLoop(key, -1)) plays
    // too; only the float loop time does nothing.
    void PlayLoop(std::string_view key, bool loop = true);
    void PlayLoop(std::string_view key, int loop) { PlayLoop(key, loop != 0); }
    void PlayLoop(std::string_view key, float loopTime);
    void StopSound(std::string_view key);
    void StopSoundLoop(std::string_view key);
    void PlayButtonClick();
    // A loop on the music channel at VOLUME_MUSIC, unmuted; nothing when the channel's volume
    // is 0 or less.
    void PlayMusic(std::string_view key);
    void StopMusic(std::string_view key);

    void OnChangeMusic(bool isOn);
    void OnChangeSounds(bool isOn);

    // Sets a channel's volume and stores it under KEY_MUSIC or KEY_SOUND.
    void ChangeVolumne(bool isMusicBackgound, float volumn);
    static void SetVolume(std::string_view key, float volumn);
    static float GetVolume(std::string_view key);
    // Keeps a literal key from choosing the channel overload.
    static float GetVolume(const char* key) { return GetVolume(std::string_view(key)); }
    float GetVolume(bool isMusicBackgound) const;
    static float VolumeMusic() { return GetVolume(KEY_MUSIC); }
    static float VolumeSound() { return GetVolume(KEY_SOUND); }

    // Adds a listener once (per key) and calls it at once with the switch's value.
    void AddCallbackMusic(const engine::EventKey& key, std::function<void(bool)> callback);
    void AddCallbackSounds(const engine::EventKey& key, std::function<void(bool)> callback);

    // Collision sounds of a ball game; nothing calls them.
    void BallHitRail(float velocity);
    void BallhitBall(float velocity, const engine::Vector3& position);

    void Init() override;

    FIELDS(SoundManager, MonoSingleton<SoundManager>, isVibrate, soundEffect, soundBg)

protected:
    void Start() override;
};
