/*
 * Checks the switches and passes each request to the effects or the music channel. Start registers
 * both channels as listeners of the switch events and then gives them their stored volumes. Later
 * switch changes reach the channels through those events, while volume changes go to the channel
 * directly and into the settings.
 */
#include "shell/SoundManager.h"

#include "platform/math/Vector.h"
#include "platform/storage/Settings.h"

void SoundManager::Init() {
    isMusic = true;
    isSound = true;
}

void SoundManager::Start() {
    // The channel's pointer serves as the listener's key. Registering also calls the listener at
    // once, so the channel takes on the current switch value here. The lambda tests its reference
    // on each call and does nothing when it is empty.
    if (SoundBase* music = soundBg.Get())
        AddCallbackMusic(music, [channel = soundBg](bool isOn) {
            if (channel) channel->OnChangeMusic(isOn);
        });
    if (SoundBase* effects = soundEffect.Get())
        AddCallbackSounds(effects, [channel = soundEffect](bool isOn) {
            if (channel) channel->OnChangeSound(isOn);
        });
    // A volume never stored reads as 1. These calls replace the value the channel had from the
    // scene.
    if (soundBg) soundBg->ChangeVolume(GetVolume(KEY_MUSIC));
    if (soundEffect) soundEffect->ChangeVolume(GetVolume(KEY_SOUND));
}

void SoundManager::Play(std::string_view key) {
    Play(key, 0, 0, 0, 1);
}

void SoundManager::Play(std::string_view key, float volume) {
    Play(key, 0, 0, 0, volume);
}

void SoundManager::Play(std::string_view key, float x, float y, float z, float /*volume*/) {
    // The switch has to be tested here: one-shots play outside the pool, where the channel's mute
    // does not reach them.
    if (!isSound || !soundEffect) return;
    soundEffect->Play(key, x, y, z);
}

void SoundManager::PlayLoop(std::string_view key, bool loop) {
    if (!isSound || !soundEffect) return;
    if (engine::AudioSource* source = soundEffect->PlayLoop(key, loop)) source->SetMute(false);
}

void SoundManager::PlayLoop(std::string_view /*key*/, float /*loopTime*/) {}

void SoundManager::StopSound(std::string_view key) {
    if (soundEffect) soundEffect->StopSound(key);
}

void SoundManager::StopSoundLoop(std::string_view key) {
    if (soundEffect) soundEffect->StopSoundLoop(key);
}

void SoundManager::PlayButtonClick() {
    Play(BUTTON_CLICK);
}

void SoundManager::PlayMusic(std::string_view key) {
    if (!isMusic || !soundBg) return;
    engine::AudioSource* source = soundBg->PlayLoop(key);
    if (!source) return;
    // Has to follow PlayLoop, which sets the channel's volume. The 0.5 lasts until the next
    // ChangeVolume on the music channel.
    source->SetVolume(VOLUME_MUSIC);
    source->SetMute(false);
}

void SoundManager::StopMusic(std::string_view key) {
    if (soundBg) soundBg->StopSound(key);
}

// The field is set before the event goes out, so a listener that reads it sees the new value.
// Switching off mutes the music sources without stopping them. PlayMusic starts nothing while off,
// so switching on again only unmutes what was started earlier.
void SoundManager::OnChangeMusic(bool isOn) {
    isMusic = isOn;
    callbackMusics.Invoke(isOn);
}

void SoundManager::OnChangeSounds(bool isOn) {
    isSound = isOn;
    callbackSounds.Invoke(isOn);
}

// The volume is stored even without a channel, and the next Start reads it. Calling SetVolume
// alone changes the setting but not what is playing.
void SoundManager::ChangeVolumne(bool isMusicBackgound, float volumn) {
    const engine::Ref<SoundBase>& channel = isMusicBackgound ? soundBg : soundEffect;
    if (channel) channel->ChangeVolume(volumn);
    SetVolume(isMusicBackgound ? KEY_MUSIC : KEY_SOUND, volumn);
}

void SoundManager::SetVolume(std::string_view key, float volumn) {
    engine::Settings::Shared().SetFloat(key, volumn);
}

float SoundManager::GetVolume(std::string_view key) {
    return engine::Settings::Shared().GetFloat(key, 1.0f);
}

// Reads the channel's live volume, not the stored one, and gives 0 without a channel.
float SoundManager::GetVolume(bool isMusicBackgound) const {
    const engine::Ref<SoundBase>& channel = isMusicBackgound ? soundBg : soundEffect;
    return channel ? channel->currentVolume : 0.0f;
}

void SoundManager::AddCallbackMusic(const engine::EventKey& key, std::function<void(bool)> callback) {
    // Calling an empty std::function throws, so one is turned away before it can reach the event.
    if (!callback) return;
    callbackMusics.Add(key, callback);
    callback(isMusic);
}

void SoundManager::AddCallbackSounds(const engine::EventKey& key, std::function<void(bool)> callback) {
    if (!callback) return;
    callbackSounds.Add(key, callback);
    callback(isSound);
}

void SoundManager::BallHitRail(float /*velocity*/) {}

void SoundManager::BallhitBall(float /*velocity*/, const engine::Vector3& /*position*/) {
    Play("game_ball_collision_strong", 0, 0, 0, 1);
}
