/*
 * Simulates voices as countdowns in seconds, with no sound device behind them. Play appends to a
 * log and adds a voice to a map keyed by id; the pause, volume and loop calls edit that entry, and
 * Advance counts it down and erases it at its end. Calls with an id that is no longer in the map
 * change nothing. The log is separate from the map, so it still holds plays whose voices have
 * ended.
 */
#include "platform/audio/NullAudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Clip lengths are floats (0.2f is a hair above 0.2 s): within a microsecond counts as the end.
constexpr double kEndTolerance = 1e-6;
}  // namespace

uint64_t NullAudioMixer::Play(const std::shared_ptr<AudioClip>& clip, const PlayRequest& request) {
    if (!clip) return 0;
    // The log keeps the volume as requested while the voice gets it clamped: a request of 1.5 is
    // recorded as 1.5 and plays at 1.
    plays_.push_back(PlayRecord{clip->name(), request.volume, request.loop, request.oneShot});
    const uint64_t id = NextVoiceId();
    voices_[id] = Voice{clip->name(), clip->length(), clip->length(), std::clamp(request.volume, 0.0f, 1.0f),
                        request.loop, false};
    return id;
}

void NullAudioMixer::Pause(uint64_t voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}
void NullAudioMixer::Resume(uint64_t voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}
void NullAudioMixer::SetVolume(uint64_t voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}
void NullAudioMixer::SetLoop(uint64_t voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

bool NullAudioMixer::IsPlaying(uint64_t voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.paused;
}
bool NullAudioMixer::IsPaused(uint64_t voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

void NullAudioMixer::Advance(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) v.remaining -= seconds;
        // A looping voice wraps round its clip, so turning the loop off ends it with its pass.
        if (v.loop) {
            if (v.remaining <= kEndTolerance) {
                // The overshoot carries into the next pass: a 2 s clip at -0.5 goes on from 1.5,
                // and fmod drops whole passes skipped by a long step, so -4.5 gives 1.5 too. A
                // clip without length stays at 0, as fmod by zero gives NaN.
                v.remaining = v.length > 0.0 ? v.length + std::fmod(v.remaining, v.length) : 0.0;
            }
            ++it;
            continue;
        }
        it = v.remaining <= kEndTolerance ? voices_.erase(it) : std::next(it);
    }
}

// Counts one-shots as well as main plays.
int NullAudioMixer::PlayCount(std::string_view clipName) const {
    return static_cast<int>(
        std::count_if(plays_.begin(), plays_.end(), [&](const PlayRecord& p) { return p.clip == clipName; }));
}
int NullAudioMixer::OneShotCount(std::string_view clipName) const {
    return static_cast<int>(std::count_if(
        plays_.begin(), plays_.end(), [&](const PlayRecord& p) { return p.oneShot && p.clip == clipName; }));
}
int NullAudioMixer::PlayingCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return !v.second.paused; }));
}
float NullAudioMixer::VoiceVolume(uint64_t voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

}  // namespace engine
