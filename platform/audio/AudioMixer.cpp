#include "platform/audio/AudioMixer.h"

#include <cmath>

#include "platform/audio/NullAudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/FreshGame.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<AudioMixer> mixer;
    uint64_t nextVoice = 1;
};

State& S() {
    // Never destroyed: an Application outliving static destruction may still run its hooks.
    static State* state = new State();
    return *state;
}

void EnsureHooked() {
    Application::Install(HookSlot::AudioClock, [] {
        if (Application* current = Application::Current())
            AudioMixer::Current().Advance(current->unscaledDeltaTime());
    });
}

}  // namespace

AudioMixer& AudioMixer::Current() {
    State& s = S();
    if (!s.mixer) s.mixer = std::make_unique<NullAudioMixer>();
    EnsureHooked();
    return *s.mixer;
}

void AudioMixer::Install(std::unique_ptr<AudioMixer> mixer) {
    State& s = S();
    s.mixer.reset();  // the old one closes before a new one may open the device
    s.mixer = std::move(mixer);
}

uint64_t AudioMixer::NextVoiceId() {
    return S().nextVoice++;
}

}  // namespace engine

namespace {
// A fresh game has the null mixer until one is installed.
const engine::FreshGame::Entry freshGame{[] { engine::AudioMixer::Install(nullptr); }};
}  // namespace
