/*
 * Plays clips through SDL_mixer and ties each voice id to one mixer channel. Play decodes the clip
 * if needed, picks a channel and records the voice; later calls reach the channel through Find,
 * which accepts an id only while channelOwner_ still names it. Advance has to run regularly: it
 * clears ended voices, restarts those told to loop late and lets those told to stop looping finish
 * their pass. Timing comes from SDL's millisecond clock, not from the seconds passed in.
 */
#include "platform/audio/SdlAudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {
namespace {

bool g_open = false;
// Goes up with each mixer opened, so a chunk converted for an earlier device is told apart and
// decoded again for the new one.
uint64_t g_serial = 0;

// Maps 0..1 to SDL_mixer's 0..128, rounding to the nearest step: 0.5 gives 64, and 1.7 is clamped
// first and gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
Mix_Chunk* Chunk(const std::shared_ptr<void>& p) {
    return static_cast<Mix_Chunk*>(p.get());
}

}  // namespace

std::unique_ptr<SdlAudioMixer> SdlAudioMixer::Open(const SdlAudioOptions& options) {
    if (g_open) {
        Log::Error("Audio: a mixer is already open");
        return nullptr;
    }
    // A plain hint loses to the SDL_AUDIODRIVER variable; a forced driver must win.
    if (!options.driver.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Audio: SDL audio did not start: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.channels, options.chunkSize) != 0) {
        // Each failure path undoes just what had been started by then, in reverse order, and
        // leaves g_open false so that Open can be tried again.
        Log::Error(std::string("Audio: the mixer did not open: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioMixer> mixer(new SdlAudioMixer());
    g_open = true;
    mixer->serial_ = ++g_serial;
    const char* driver = SDL_GetCurrentAudioDriver();
    mixer->driver_ = driver ? driver : "";
    Uint16 format = 0;
    // The device may settle on other values than those asked for, so the real ones are read back;
    // the length of a decoded clip is worked out from them. Stereo at 16 bits gives 2 * 2 = 4
    // bytes per frame.
    Mix_QuerySpec(&mixer->frequency_, &format, &mixer->outputChannels_);
    mixer->bytesPerFrame_ =
        std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * mixer->outputChannels_);
    const int channels = Mix_AllocateChannels(std::max(1, options.mixChannels));
    mixer->channelOwner_.assign(static_cast<std::size_t>(channels), 0);
    Log::Info("Audio: mixer open on driver " + mixer->driver_ + " at " + std::to_string(mixer->frequency_) +
              " Hz");
    return mixer;
}

SdlAudioMixer::~SdlAudioMixer() {
    // Halting comes first because clearing the voices may drop the last reference to a chunk that
    // a channel is still reading.
    Mix_HaltChannel(-1);
    voices_.clear();
    // Chunks still held by clips may be freed after the device closes.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

void SdlAudioMixer::Prepare(const AudioClip& clip) {
    AudioClip::Decoded& decoded = clip.decoded();
    if (decoded.mixerSerial == serial_ || !clip.hasData()) return;
    // Stamped before decoding, so a clip that fails is warned about once and then left with a null
    // handle, which makes Play return 0.
    decoded.mixerSerial = serial_;  // tried once per mixer, found or not
    decoded.handle.reset();
    const auto& data = clip.data();
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    // The 1 hands rw over to SDL_mixer, which closes it whether or not the load works.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Warning("Audio clip " + clip.name() + " could not be decoded: " + Mix_GetError());
        return;
    }
    decoded.handle = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    // The chunk is already in the device's format, so its byte count gives the time: 176400 bytes
    // at 4 per frame and 44100 Hz is 1 second.
    clip.SetDecodedLength(static_cast<float>(static_cast<double>(chunk->alen) / bytesPerFrame_ / frequency_));
}

// Returns an idle channel, or doubles the pool and returns the first new one: with 32 busy
// channels it grows to 64 and returns 32. Gives -1 when the pool cannot grow. The owner list is
// resized along with the pool, since it is indexed by channel.
int SdlAudioMixer::FreeChannel() {
    for (std::size_t i = 0; i < channelOwner_.size(); ++i) {
        const int channel = static_cast<int>(i);
        if (Mix_Playing(channel)) continue;  // paused channels count as playing
        // A voice that turned to looping waits on its channel for the restart.
        if (const Voice* v = Find(channelOwner_[i]); v && v->loop) continue;
        return channel;
    }
    const int before = static_cast<int>(channelOwner_.size());
    const int grown = Mix_AllocateChannels(before * 2);
    channelOwner_.resize(static_cast<std::size_t>(std::max(grown, before)), 0);
    return grown > before ? before : -1;
}

uint64_t SdlAudioMixer::Play(const std::shared_ptr<AudioClip>& clip, const PlayRequest& request) {
    if (!clip) return 0;
    Prepare(*clip);
    std::shared_ptr<void> chunk = clip->decoded().handle;
    if (!chunk) return 0;
    const int channel = FreeChannel();
    if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) {
        Log::Warning("Audio: no mixer channel left for " + clip->name());
        return 0;
    }
    Mix_Volume(channel, MixVolume(request.volume));
    if (Mix_PlayChannel(channel, Chunk(chunk), request.loop ? -1 : 0) < 0) {
        Log::Warning("Audio: " + clip->name() + " did not play: " + Mix_GetError());
        return 0;
    }
    // The channel's last voice may have ended without Advance having cleared it yet; its entry
    // goes now, as the channel passes to the new voice.
    if (uint64_t previous = channelOwner_[channel]) voices_.erase(previous);
    const uint64_t id = NextVoiceId();
    channelOwner_[channel] = id;
    Voice v;
    v.channel = channel;
    v.chunk = std::move(chunk);
    v.lengthMs = static_cast<double>(clip->length()) * 1000.0;
    v.loop = request.loop;
    v.loopingOnDevice = request.loop;
    v.startedMs = SDL_GetTicks64();
    voices_[id] = std::move(v);
    return id;
}

// Null for an unknown id and for a voice whose channel has another owner, so an old id cannot
// pause or halt the sound that took its place.
const SdlAudioMixer::Voice* SdlAudioMixer::Find(uint64_t voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || channelOwner_[it->second.channel] != voice) return nullptr;
    return &it->second;
}
SdlAudioMixer::Voice* SdlAudioMixer::Find(uint64_t voice) {
    return const_cast<Voice*>(static_cast<const SdlAudioMixer*>(this)->Find(voice));
}

void SdlAudioMixer::Stop(uint64_t voice) {
    if (Voice* v = Find(voice)) {
        Mix_HaltChannel(v->channel);
        channelOwner_[v->channel] = 0;
    }
    voices_.erase(voice);
}

void SdlAudioMixer::Pause(uint64_t voice) {
    Voice* v = Find(voice);
    if (!v || v->paused) return;
    Mix_Pause(v->channel);
    v->paused = true;
    v->pauseStartMs = SDL_GetTicks64();
}

void SdlAudioMixer::Resume(uint64_t voice) {
    Voice* v = Find(voice);
    if (!v || !v->paused) return;
    Mix_Resume(v->channel);
    v->paused = false;
    // Pauses add up over the voice's life; Advance subtracts the total from the elapsed time to
    // find the position in the clip.
    v->pausedMs += SDL_GetTicks64() - v->pauseStartMs;
}

void SdlAudioMixer::SetVolume(uint64_t voice, float volume) {
    if (Voice* v = Find(voice)) Mix_Volume(v->channel, MixVolume(volume));
}

void SdlAudioMixer::SetLoop(uint64_t voice, bool loop) {
    // Only the wish is stored here; the device keeps its present loop setting until Advance
    // compares the two.
    if (Voice* v = Find(voice)) v->loop = loop;
}

bool SdlAudioMixer::IsPlaying(uint64_t voice) const {
    const Voice* v = Find(voice);
    if (!v || v->paused) return false;
    // A voice told to loop after it started is restarted by the next Advance.
    return Mix_Playing(v->channel) != 0 || v->loop;
}

bool SdlAudioMixer::IsPaused(uint64_t voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

void SdlAudioMixer::StopAll() {
    Mix_HaltChannel(-1);
    voices_.clear();
    std::fill(channelOwner_.begin(), channelOwner_.end(), 0);
}

void SdlAudioMixer::Advance(double /*seconds*/) {
    const uint64_t now = SDL_GetTicks64();
    for (auto it = voices_.begin(); it != voices_.end();) {
        const uint64_t id = it->first;
        Voice& v = it->second;
        if (channelOwner_[v.channel] != id) {
            it = voices_.erase(it);
            continue;
        }
        // Skipping paused voices also keeps the timing below right, because the current pause is
        // not in pausedMs until Resume.
        if (v.paused) {
            ++it;
            continue;
        }
        if (!Mix_Playing(v.channel)) {
            // A voice that should loop but has run out starts again, looping on the device, with
            // its clock reset. If the restart fails it is dropped like an ended one.
            if (v.loop && Mix_PlayChannel(v.channel, Chunk(v.chunk), -1) >= 0) {
                v.loopingOnDevice = true;
                v.startedMs = now;
                v.pausedMs = 0;
                ++it;
                continue;
            }
            channelOwner_[v.channel] = 0;
            it = voices_.erase(it);
            continue;
        }
        if (!v.loop && v.loopingOnDevice && v.lengthMs > 0.0) {
            // Loop turned off while looping: let the current pass finish, then stop.
            const double played = static_cast<double>(now - v.startedMs - v.pausedMs);
            // With a 2000 ms clip and 5300 ms played, the pass is 1300 ms in and 700 ms are left.
            // Rounding up keeps a fraction of a millisecond from becoming 0.
            const double left = v.lengthMs - std::fmod(played, v.lengthMs);
            Mix_ExpireChannel(v.channel, static_cast<int>(std::ceil(left)));
            v.loopingOnDevice = false;
        }
        ++it;
    }
}

}  // namespace engine
