#include "platform/audio/AudioMixer.h"

#include <cmath>

#include "platform/audio/NullAudioMixer.h"
#include "platform/core/Application.h"

namespace engine {
namespace {

struct State;
State& S();

// Lives inside the Application's hook: it goes when the Application drops its hooks.
struct HookToken {
    ~HookToken();
};

struct State {
    std::unique_ptr<AudioMixer> mixer;
    const HookToken* hook = nullptr;
    uint64_t nextVoice = 1;
};

State& S() {
    // Never destroyed: an Application outliving static destruction may still drop its hook.
    static State* state = new State();
    return *state;
}

HookToken::~HookToken() {
    if (S().hook == this) S().hook = nullptr;
}

void EnsureHooked() {
    State& s = S();
    if (s.hook) return;
    Application* app = Application::Current();
    if (!app) return;
    auto token = std::make_shared<HookToken>();
    s.hook = token.get();
    app->AddHook(Phase::TimeStep, [token] {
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
