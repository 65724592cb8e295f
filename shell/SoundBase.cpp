/*
 * Plays clips through a pool of reusable sources or, for a sound at a point, through the engine's
 * one-shot call. A pooled start takes an idle source or makes a child object with a new one, gives
 * it the clip, and records it under its name. Stopping by name walks those records, while volume,
 * mute and Clear walk the whole pool, so a sound played at a point is reached by none of them.
 */
#include "shell/SoundBase.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Vector.h"
#include "shell/SoundConfigs.h"

namespace {

// Beyond this many playing under one name no new source is made (so a sixth still is).
constexpr int kMaxPlayingPerName = 5;

// Null when the configuration does not load or has no such clip. The positional Play then skips
// the sound, while the pooled Play still starts and returns a source.
std::shared_ptr<engine::AudioClip> ClipNamed(std::string_view key) {
    auto configs = SoundConfigs::Instance();
    return configs ? configs->GetAudioByName(key) : nullptr;
}

}  // namespace

void SoundBase::Play(std::string_view key, float x, float y, float z) {
    if (currentVolume <= 0) return;
    if (auto clip = ClipNamed(key))
        engine::AudioSource::PlayClipAtPoint(clip, engine::Vector3(x, y, z), currentVolume);
}

engine::AudioSource* SoundBase::Play(std::string_view key) {
    if (currentVolume <= 0) return nullptr;
    if (key.empty()) {
        engine::Log::Error("KEY NULL: " + std::string(key));
        return nullptr;
    }
    engine::AudioSource* source = TakeSource(key);
    if (!source) {
        engine::Log::Error("FULL POOL: " + std::string(key));
        return nullptr;
    }
    source->SetClip(ClipNamed(key));  // a missing clip leaves a silent source
    source->SetLoop(false);
    source->Play();
    // StopSound and CanCreate both work from this record, so a start left out of it could be
    // neither stopped by name nor counted.
    sounds[std::string(key)].emplace_back(source);
    return source;
}

engine::AudioSource* SoundBase::PlayLoop(std::string_view key, bool /*loop*/) {
    if (currentVolume <= 0) return nullptr;
    engine::AudioSource* source = Play(key);
    if (!source) return nullptr;
    // Has to follow Play, which clears the loop flag. The volume is set here too, because Play
    // leaves the source at whatever volume it had.
    source->SetLoop(true);
    source->SetVolume(currentVolume);
    return source;
}

engine::AudioSource* SoundBase::PlayLoop(std::string_view /*key*/, float /*loopTime*/) {
    return nullptr;
}

void SoundBase::StopSound(std::string_view key) {
    auto started = sounds.find(key);
    if (started == sounds.end()) return;
    for (auto& source : started->second)
        if (source) source->Stop();
}

void SoundBase::StopSoundLoop(std::string_view key) {
    StopSound(key);
}

// Kept for later starts and applied at once to the pooled sources, including those playing now.
void SoundBase::ChangeVolume(float vol) {
    currentVolume = vol;
    for (auto& source : soundEffects)
        if (source) source->SetVolume(vol);
}

// Only stops playback: the pool and the records by name stay, so idle one-shot sources can be
// taken again.
void SoundBase::Clear() {
    engine::Log::Warning("Cleared sound!");
    for (auto& source : soundEffects)
        if (source) source->Stop();
}

void SoundBase::OnChangeMusic(bool isOn) {
    SetMuteAll(!isOn);
}

void SoundBase::OnChangeSound(bool isOn) {
    SetMuteAll(!isOn);
}

void SoundBase::SetMuteAll(bool mute) {
    for (auto& source : soundEffects)
        if (source) source->SetMute(mute);
}

// Takes the first source that is neither playing nor looping, whichever clip it was made for; its
// object keeps the old name. The limit per name is checked only when no such source exists, so a
// full name can still play on an idle one.
engine::AudioSource* SoundBase::TakeSource(std::string_view key) {
    for (auto& source : soundEffects)
        if (source && !source->isPlaying() && !source->loop()) return source.Get();
    if (!CanCreate(key)) return nullptr;
    auto* holder = engine::GameObject::Create(std::string(key), gameObject());
    auto* source = holder->AddComponent<engine::AudioSource>();
    soundEffects.emplace_back(source);
    return source;
}

// Counts only the records that are playing now: with 5 playing, 5 <= 5 allows another source, and
// with 6 the answer is no. A name never started has no record and passes.
bool SoundBase::CanCreate(std::string_view key) const {
    auto started = sounds.find(key);
    if (started == sounds.end()) return true;
    const auto playing =
        std::count_if(started->second.begin(), started->second.end(),
                      [](const engine::Ref<engine::AudioSource>& s) { return s && s->isPlaying(); });
    return playing <= kMaxPlayingPerName;
}
