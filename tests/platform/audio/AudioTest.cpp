/*
 * Checks sound playback and clip loading against two mixers. The null mixer counts time in
 * application frames, so play lengths can be stepped exactly, while the SDL mixer on its dummy
 * driver decodes and plays in real time. An AudioSource plays through the mixer last given to
 * AudioMixer::Install, which stays installed after the test that set it. Clips are read from WAV
 * bytes that Wav builds in memory, some of them cut or altered to reach the error paths.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioMixer.h"
#include "platform/audio/SdlAudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Low byte first, as RIFF files store numbers: 22050 is 0x5622 and is written as 22 56.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first, so that the four bytes together are little-endian too.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, static_cast<uint16_t>(v));
    Put16(b, static_cast<uint16_t>(v >> 16));
}
// Writes exactly four characters without a terminator, so the tag must have at least four; "fmt "
// is filled up with a space.
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// A 16-bit PCM tone, with an odd-sized chunk before the data to walk past.
std::vector<uint8_t> Wav(int rate, int channels, double seconds) {
    // Rounded, since a product such as 22050 * 0.2 may fall just under 4410 in floating point and
    // lose a frame if cut off.
    const uint32_t frames = static_cast<uint32_t>(std::lround(rate * seconds));
    const uint32_t dataBytes = frames * channels * 2;
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // Everything after this field: 4 for WAVE, 24 for the format chunk, 12 for the LIST chunk with
    // its padding, 8 for the data header, then the samples. For 17640 sample bytes that gives
    // 17688. The samples begin at byte 56.
    Put32(b, 4 + 24 + 12 + 8 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    // 1 is plain PCM. The fields after it are channels, frames per second, bytes per second, bytes
    // per frame and bits per sample, and they have to agree with each other.
    Put16(b, 1);
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate * channels * 2));
    Put16(b, static_cast<uint16_t>(channels * 2));
    Put16(b, 16);
    PutTag(b, "LIST");
    // The size says 3 although 4 bytes follow, because a chunk's padding byte is not counted. A
    // reader that skips just 3 lands one byte early and misses the data chunk.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // padded to even
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        // A 440 Hz sine at about a quarter of full scale; the loop below writes the same sample to
        // each channel.
        const auto s = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        for (int c = 0; c < channels; ++c) Put16(b, static_cast<uint16_t>(s));
    }
    return b;
}

// With frames of 0.1 s, the 0.5 s clip lasts exactly five steps. The members are built before the
// constructor's body runs, so the source exists before the mixer is installed, and no test plays
// anything until both are there.
class NullAudioTest : public ::testing::Test {
protected:
    NullAudioTest() {
        auto mixer = std::make_unique<NullAudioMixer>();
        // Taken before the move below gives up ownership; it stays good for as long as this mixer
        // is the installed one.
        null = mixer.get();
        AudioMixer::Install(std::move(mixer));
        app.SetFrameDelta(0.1);
    }

    NullAudioMixer* null = nullptr;
    Application app;
    // Declared after app, so that the object is created once the application exists and goes
    // unused after it is gone.
    AudioSource* source = GameObject::Create("snd_wheel")->AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> clip = AudioClip::Create("snd_wheel", 0.5f);
};

TEST_F(NullAudioTest, PlaysForTheClipLengthAndLoopsUntilStopped) {
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    app.StepFrames(4);
    EXPECT_TRUE(source->isPlaying());
    app.StepFrames(1);  // 0.5 s of frames
    EXPECT_FALSE(source->isPlaying());

    // Looping set after the start (as the sound pool does) keeps it going.
    source->Play();
    source->SetLoop(true);
    // Three seconds, or six passes of the clip.
    app.StepFrames(30);
    EXPECT_TRUE(source->isPlaying());
    // Turning the loop off lets the current pass end.
    source->SetLoop(false);
    // The 30 frames ended on a whole pass, so the last one takes the full five frames.
    app.StepFrames(5);
    EXPECT_FALSE(source->isPlaying());
    source->SetLoop(true);
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->loop());  // the flag stays with the source

    // Paused time does not count; a paused source is not playing.
    source->SetLoop(false);
    source->Play();
    app.StepFrames(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    app.StepFrames(10);
    source->UnPause();
    // Two frames before the pause and two after it make 0.4 s, so the clip still plays; the next
    // frame reaches 0.5 s and ends it.
    app.StepFrames(2);
    EXPECT_TRUE(source->isPlaying());
    app.StepFrames(1);
    EXPECT_FALSE(source->isPlaying());

    // No clip: nothing plays. Disabled: a warning, nothing plays.
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    LogCapture capture;
    // The clip is put back first, so that the warning can only come from the disabled source and
    // not from the missing clip.
    source->SetClip(clip);
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(capture.Contains("Can not play a disabled audio source"));
}

TEST_F(NullAudioTest, VolumeAndMuteAreKeptAcrossPlays) {
    source->SetClip(clip);
    source->SetVolume(0.4f);
    source->SetMute(true);
    source->Play();
    // A copy, as the list it comes from grows with the next play. It holds the volume after
    // muting, which is 0, while the source keeps its own 0.4.
    const auto first = null->plays().back();
    EXPECT_FLOAT_EQ(first.volume, 0.0f);
    EXPECT_TRUE(source->isPlaying());  // muted, still playing
    source->SetMute(false);
    source->Stop();
    source->Play();
    EXPECT_FLOAT_EQ(null->plays().back().volume, 0.4f);
    source->SetVolume(3.0f);
    // Volumes above 1 are cut to 1.
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FALSE(source->mute());

    // Deactivating the object stops it.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Asks the mixer as well, since a voice left running there would still be heard.
    EXPECT_EQ(null->PlayingCount(), 0);
}

TEST_F(NullAudioTest, OneShotsAreCountedAndTheDetachedOneRemovesItself) {
    auto click = AudioClip::Create("snd_button_click", 0.2f);
    source->SetClip(clip);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(click);
    EXPECT_EQ(null->plays().back().volume, 0.5f);
    // The one-shot's scale is multiplied with the source's volume: 0.5 * 0.5 is 0.25. Entry 0 is
    // the wheel clip, and the last entry was played without a scale and so has the source's 0.5.
    EXPECT_FLOAT_EQ(null->plays()[1].volume, 0.25f);
    source->Stop();  // stops the one-shots as well
    EXPECT_EQ(null->PlayingCount(), 0);

    // A one-shot alone makes the source play until it ends.
    source->PlayOneShot(click);
    EXPECT_TRUE(source->isPlaying());
    app.StepFrames(2);
    EXPECT_FALSE(source->isPlaying());

    AudioSource* detached = AudioSource::PlayClipAtPoint(click, Vector3(1, 2, 3), 0.8f);
    ASSERT_NE(detached, nullptr);
    // Turns false once the object is destroyed, so its end can be checked without touching the
    // detached pointer again.
    Ref<GameObject> emitter(detached->gameObject());
    EXPECT_EQ(emitter->name(), "One shot audio");
    // Two over the playing clip, one alone and the detached one. Clips started with Play are
    // counted separately.
    EXPECT_EQ(null->OneShotCount("snd_button_click"), 4);
    EXPECT_EQ(null->PlayCount("snd_wheel"), 1);
    // The detached sound has its own source, so the 0.5 set on the other one does not scale it.
    EXPECT_FLOAT_EQ(null->plays().back().volume, 0.8f);
    app.StepFrames(1);
    EXPECT_TRUE(emitter);
    app.StepFrames(1);  // its 0.2 s have passed: gone at the end of this frame
    EXPECT_FALSE(emitter);
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, Vector3(), 1.0f), nullptr);
}

TEST(AudioClip, LengthFromTheWavHeaderOrFromMetadata) {
    testkit::TempDir dir;
    const auto wav = Wav(22050, 2, 0.2);
    {
        std::ofstream out(dir / "BusEngine.wav", std::ios::binary);
        out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    dir.WriteFile("snd_noti.ogg", "OggS not really");
    Application app;
    auto clip = AudioClip::Load((dir / "BusEngine.wav").string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "BusEngine");
    EXPECT_NEAR(clip->length(), 0.2f, 1e-6f);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    // Counted per channel: 22050 * 0.2 is 4410, not the 8820 values the two channels hold
    // together.
    EXPECT_EQ(clip->samples(), 4410);
    // Other formats take their length from metadata when there is no mixer to decode them.
    auto ogg = AudioClip::Load((dir / "snd_noti.ogg").string(), 1.5f);
    ASSERT_TRUE(ogg);
    EXPECT_FLOAT_EQ(ogg->length(), 1.5f);
    // A file cut short counts only the sound that is there.
    std::vector<uint8_t> cut(wav.begin(), wav.begin() + static_cast<std::ptrdiff_t>(wav.size() / 2));
    // Half of the 17696 bytes is 8848. Less the 56 before the samples, that leaves 8792 bytes or
    // 2198 frames, just under 0.1 s, whatever the header promises.
    auto info = AudioClip::ReadWavHeader(cut.data(), cut.size());
    ASSERT_TRUE(info);
    EXPECT_LT(info->lengthSeconds, 0.11);
    // Headers that do not hold give nothing.
    EXPECT_FALSE(AudioClip::ReadWavHeader(wav.data(), 20));
    std::vector<uint8_t> noFormat(wav);
    // Byte 12 is the first letter of the format chunk's tag. Renamed, the chunk is passed over as
    // unknown and no format is found.
    noFormat[12] = 'x';
    EXPECT_FALSE(AudioClip::ReadWavHeader(noFormat.data(), noFormat.size()));
    EXPECT_FALSE(AudioClip::ReadWavHeader(nullptr, 0));
    LogCapture capture;
    EXPECT_FALSE(AudioClip::Load((dir / "missing.wav").string()));
    EXPECT_TRUE(capture.ContainsSubstring("missing.wav"));
}

// Without a mixer nothing decodes a file, so a broken one must say so when it is loaded.
TEST(AudioClip, UnreadableFilesAreLoggedByName) {
    testkit::TempDir dir;
    const auto wav = Wav(8000, 1, 0.5);
    // Returns the full path, so the table below creates its files while it is being filled.
    auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return (dir / name).string();
    };
    // Of 8000 sample bytes 4000 remain, which is 0.25 s at 8000 frames per second with two bytes
    // each.
    const std::vector<uint8_t> halfData(wav.begin(), wav.end() - static_cast<std::ptrdiff_t>(4000));
    // Ends inside the format chunk, whose body runs from byte 20 to 36.
    const std::vector<uint8_t> cutHeader(wav.begin(), wav.begin() + 30);
    const std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'};
    struct Case {
        std::string file;
        bool loads;
        std::string logged;  // empty: nothing at all
    };
    // The content decides and not the extension: the cut RIFF bytes are reported as a WAV even
    // under the name riff.ogg. The half file is the one that both loads and logs.
    const Case cases[] = {
        {write("empty.wav", {}), false, "empty.wav is empty"},
        {write("empty.ogg", {}), false, "empty.ogg is empty"},
        {write("text.wav", text), false, "text.wav is not a WAV"},
        {write("header.wav", cutHeader), false, "header.wav is a cut or damaged WAV"},
        {write("riff.ogg", cutHeader), false, "riff.ogg is a cut or damaged WAV"},
        {write("half.wav", halfData), true, "half.wav is cut short"},
        {write("whole.wav", wav), true, ""},
    };
    Application app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // New for each file, so that a line logged for one cannot satisfy the check for the next.
        LogCapture capture;
        auto clip = AudioClip::Load(c.file);
        EXPECT_EQ(static_cast<bool>(clip), c.loads);
        if (c.logged.empty()) {
            EXPECT_TRUE(capture.Texts(LogLevel::Error).empty());
        } else {
            EXPECT_TRUE(capture.ContainsSubstring(c.logged));
        }
    }
    auto half = AudioClip::Load((dir / "half.wav").string());
    ASSERT_TRUE(half);
    EXPECT_NEAR(half->length(), 0.25f, 0.01f) << "what is there of a cut file still plays";
}

TEST(AudioClip, ReadByPathThroughTheAssetStore) {
    testkit::TempDir dir;
    // Has to come before the first Get, whose paths are relative to this root and carry no
    // extension.
    Assets::SetRoot(dir.Path());
    const auto wav = Wav(8000, 1, 1.5);
    std::filesystem::create_directories(dir / "Sounds");
    {
        std::ofstream out(dir / "Sounds/click.wav", std::ios::binary);
        out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    dir.WriteFile("Sounds/bgm.ogg", "OggS");
    Application app;
    auto click = Assets::Get<AudioClip>("Sounds/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "click");
    EXPECT_FLOAT_EQ(click->length(), 1.5f);
    EXPECT_EQ(click->frequency(), 8000);
    EXPECT_EQ(Assets::Get<AudioClip>("Sounds/click"), click);  // shared, read once
    // Checked before the second clip is asked for, which would add a read of its own.
    EXPECT_EQ(Assets::fileReads(), 1);
    auto bgm = AssetRef<AudioClip>("Sounds/bgm").Get();
    ASSERT_TRUE(bgm);
    EXPECT_EQ(bgm->name(), "bgm");
    EXPECT_EQ(bgm->length(), 0.0f);  // no header to read and no mixer to decode it
    EXPECT_FALSE(Assets::Get<AudioClip>("Sounds/missing"));
}

TEST(AudioMixerHook, EachNewApplicationAdvancesTheMixer) {
    auto clip = AudioClip::Create("Levelup", 0.1f);
    // The mixer outlives the first application, so the second has to be hooked up to it as well;
    // otherwise the sound of the second run would not end.
    for (int run = 0; run < 2; ++run) {
        Application app;
        auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
        s->SetClip(clip);
        s->Play();
        app.StepFrames(7);
        EXPECT_FALSE(s->isPlaying()) << run;
    }
}

// The real backend on SDL's dummy driver (this machine has no sound card): a WAV built in
// memory decodes, plays in real time and ends; stopping is immediate.
TEST(SdlAudio, PlaysAWavOnTheDummyDriver) {
    auto opened = SdlAudioMixer::Open(SdlAudioOptions{.driver = "dummy"});
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->driverName(), "dummy");
    // Refused while the first one is still open, even though it is not installed yet.
    EXPECT_FALSE(SdlAudioMixer::Open(SdlAudioOptions{.driver = "dummy"}));  // one at a time
    AudioMixer::Install(std::move(opened));
    {
        Application app;
        auto clip = AudioClip::LoadFromMemory("tone", Wav(22050, 1, 0.1));
        // Resampling to the mixer's rate may add or drop a few frames, hence the 2 ms of
        // tolerance.
        EXPECT_NEAR(clip->length(), 0.1f, 0.002f);  // the decoded length, resampled
        auto* s = GameObject::Create("tone")->AddComponent<AudioSource>();
        s->SetClip(clip);
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        // A limit, so that a sound that does not end fails the check below and does not hang the
        // test. Sleeping is needed because this mixer runs in real time, not by frames.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (s->isPlaying() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            app.Step();
        }
        EXPECT_FALSE(s->isPlaying());
        // Looping set after the start carries it past its end; Stop ends it at once.
        s->Play();
        s->SetLoop(true);
        // More than two passes of the 0.1 s clip, so the sound would have ended without the loop.
        const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        while (std::chrono::steady_clock::now() < later) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            app.Step();
        }
        EXPECT_TRUE(s->isPlaying());
        s->Stop();
        EXPECT_FALSE(s->isPlaying());
        // Undecodable data plays nothing and says so.
        LogCapture capture;
        // 64 equal bytes carry no header that could be recognised. The clip can still be set on
        // the source, and Play has to leave it silent.
        auto junk = AudioClip::LoadFromMemory("junk", std::vector<uint8_t>(64, 7));
        s->SetClip(junk);
        s->Play();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_TRUE(capture.ContainsSubstring("junk could not be decoded"));
    }
}

}  // namespace
}  // namespace engine
