// A pooled sound start on the effects channel (the free source is found, given its clip and
// started), the cost every button click's loop-free cousin pays, on the shipped clips and the
// headless mixer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioMixer.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "shell/LoaderUtility.h"
#include "shell/SoundBase.h"
#include "shell/SoundKey.h"
#include "tests/support/HeadlessApp.h"

namespace {

void BM_SoundPoolStart(benchmark::State& state) {
    engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
    engine::AudioMixer::Install(std::make_unique<engine::NullAudioMixer>());
    {
        testkit::HeadlessApp app;
        auto* root = engine::GameObject::Create("SoundManager");
        root->AddComponent<LoaderUtility>();
        auto* channel = engine::GameObject::Create("Effects", root)->AddComponent<SoundBase>();
        // A pool of busy sources in front of the free one, as during play.
        for (int i = 0; i < 8; ++i) channel->PlayLoop(SoundKey::BusEngine);
        for (auto _ : state) {
            engine::AudioSource* source = channel->Play(SoundKey::GetIn);
            benchmark::DoNotOptimize(source);
            source->Stop();
        }
    }
    engine::AudioMixer::Install(nullptr);
}
BENCHMARK(BM_SoundPoolStart);

}  // namespace
