/*
 * Plays the shipped clips through a mixer that makes no sound but records what it is asked to
 * play. The manager passes calls to two channels, one for effects and one for music. One-shots go
 * to the mixer without taking a source, whereas loops and music take an AudioSource from the
 * channel's growing list, which is why the tests look at both places. On/off switches and stored
 * volumes decide whether a call gets that far. Most tests first call Build, as the channels must
 * be assigned before the manager starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioMixer.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "shell/LoaderUtility.h"
#include "shell/SoundConfigs.h"
#include "shell/SoundKey.h"
#include "shell/SoundManager.h"
#include "tests/support/HeadlessApp.h"

namespace {

// The first scene's sound set-up, on the shipped clips: the loader, the manager and its two
// channels.
class SoundManagerTest : public ::testing::Test {
protected:
    // Runs after the app member is constructed, which it needs for the data directory. Volumes and
    // switches are stored settings, so the data folder is set before any manager reads them.
    SoundManagerTest() {
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        engine::DataFolder::SetPath(app.dataDir().Path());
        auto null = std::make_unique<engine::NullAudioMixer>();
        // The raw pointer is taken before the move, as the unique_ptr is empty afterwards.
        // Ownership goes to AudioMixer, and the pointer is good for as long as this mixer stays
        // installed.
        mixer = null.get();
        engine::AudioMixer::Install(std::move(null));
    }

    // Builds the manager and lets it start (one frame).
    void Build() {
        {
            // Holds the creation hooks back until the scope ends. Without it the manager's hook
            // would run inside AddComponent, before its two channels are assigned.
            engine::CreationBatch batch;
            auto* root = engine::GameObject::Create("SoundManager");
            root->AddComponent<LoaderUtility>();
            effects = engine::GameObject::Create("Effects", root)->AddComponent<SoundBase>();
            music = engine::GameObject::Create("Music", root)->AddComponent<SoundBase>();
            manager = root->AddComponent<SoundManager>();
            manager->soundEffect = effects;
            manager->soundBg = music;
        }
        app.Frames(1);
    }

    // Plain pointers in the order the sources were added, so back() is the newest. The list is a
    // snapshot and has to be taken again after further plays.
    static std::vector<engine::AudioSource*> Sources(SoundBase* channel) {
        std::vector<engine::AudioSource*> out;
        for (auto& s : channel->soundEffects) out.push_back(s.Get());
        return out;
    }
    // Counts the sources that are sounding now; stopped ones stay in the channel's list.
    static int Playing(SoundBase* channel) {
        int n = 0;
        for (auto* s : Sources(channel)) n += s->isPlaying() ? 1 : 0;
        return n;
    }

    testkit::HeadlessApp app;
    engine::NullAudioMixer* mixer = nullptr;
    SoundManager* manager = nullptr;
    SoundBase* effects = nullptr;
    SoundBase* music = nullptr;
};

// A list of names the game asks for, so a renamed or missing clip fails here and not as silence in
// play.
TEST_F(SoundManagerTest, EveryShippedClipNameHasAClip) {
    auto configs = SoundConfigs::Instance();
    ASSERT_TRUE(configs);
    const std::vector<std::string> names = {SoundKey::UseCost,
                                            SoundKey::CollectBoosterFx,
                                            SoundKey::WatchAdsSuccess,
                                            SoundKey::PurchaseSuccess,
                                            SoundKey::OfferShow,
                                            SoundKey::UnlockFeature,
                                            SoundKey::LevelUp,
                                            SoundKey::VIPLevelUp,
                                            SoundKey::WinGame,
                                            SoundKey::LoseGame,
                                            SoundKey::RewardItem,
                                            SoundKey::MatchFinding,
                                            SoundKey::MatchFound,
                                            SoundKey::BracketFinding,
                                            SoundKey::WheelSpining,
                                            SoundKey::WheelDoneSpin,
                                            SoundKey::OpenBox,
                                            SoundKey::ClickLockedOrEmptyItem,
                                            SoundKey::PlaceNewPot,
                                            SoundKey::RemoveBus,
                                            SoundKey::PickBusFail,
                                            SoundKey::BusDisappear,
                                            SoundKey::GetIn,
                                            SoundKey::BusFullSeat,
                                            SoundKey::ClickBusSuccess,
                                            SoundKey::BusEngine,
                                            "snd_button_click",
                                            "snd_noti",
                                            "bgm_main"};
    for (const auto& name : names) {
        auto clip = configs->GetAudioByName(name);
        // Stops at the first missing name, since the lines below dereference the clip.
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.0f) << name;
    }
    // Asking twice gives the same clip, and names are case-sensitive. The search by part of a name
    // also finds the longer snd_wheel_stop.
    EXPECT_EQ(configs->GetAudioByName("snd_wheel"), configs->GetAudioByName("snd_wheel"));
    EXPECT_FALSE(configs->GetAudioByName("SND_WHEEL"));
    EXPECT_EQ(configs->GetSoundsContainsName("snd_wheel"),
              (std::vector<std::string>{"snd_wheel", "snd_wheel_stop"}));
}

TEST_F(SoundManagerTest, TheEffectsSwitchGatesEffectsAndTheMusicSwitchMutesAtOnce) {
    Build();
    std::vector<bool> heard;
    // Adding a callback reports the current state at once. The second add uses the same tag and
    // replaces the first: with both in place, each later change would be heard twice and the list
    // would hold six entries instead of four.
    manager->AddCallbackMusic(engine::EventKey::Tag(&heard), [&](bool on) { heard.push_back(on); });
    manager->AddCallbackMusic(engine::EventKey::Tag(&heard), [&](bool on) { heard.push_back(on); });

    // With effects off nothing reaches the mixer and no source is created, so a loop started now
    // will not begin when the switch goes back on.
    manager->OnChangeSounds(false);
    manager->Play(SoundKey::RewardItem);
    manager->PlayLoop(SoundKey::WheelSpining);
    manager->PlayButtonClick();
    EXPECT_TRUE(mixer->plays().empty());
    EXPECT_TRUE(effects->soundEffects.empty());

    manager->PlayMusic("bgm_main");
    ASSERT_EQ(Sources(music).size(), 1u);
    engine::AudioSource* track = Sources(music)[0];
    EXPECT_TRUE(track->isPlaying());
    EXPECT_TRUE(track->loop());
    // Music is muted and not stopped: the track runs on silently and is simply audible again when
    // the switch returns.
    manager->OnChangeMusic(false);
    EXPECT_TRUE(track->mute());
    EXPECT_TRUE(track->isPlaying());
    manager->OnChangeMusic(true);
    EXPECT_FALSE(track->mute());
    EXPECT_EQ(heard, (std::vector<bool>{true, true, false, true}));  // once at each add, then each change

    manager->OnChangeSounds(true);
    manager->PlayButtonClick();
    EXPECT_EQ(mixer->OneShotCount("snd_button_click"), 1);
}

TEST_F(SoundManagerTest, EachLoopStartAddsASourceThatIsNeverTakenAgain) {
    Build();
    // Each round stops the loop through a different call, and both must leave the source silent.
    for (int round = 0; round < 2; ++round) {
        manager->PlayLoop(SoundKey::WheelSpining);
        if (round == 0)
            manager->StopSound(SoundKey::WheelSpining);
        else
            manager->StopSoundLoop(SoundKey::WheelSpining);
    }
    auto sources = Sources(effects);
    // Two starts, two sources: the second start did not take the stopped one from the first.
    ASSERT_EQ(sources.size(), 2u);
    for (auto* source : sources) {
        EXPECT_FALSE(source->isPlaying());
        EXPECT_TRUE(source->loop());
        EXPECT_EQ(source->gameObject()->name(), "snd_wheel");
        EXPECT_EQ(source->gameObject()->parent(), effects->gameObject());
    }
    // An int loop argument plays; only the float loop time does nothing.
    manager->PlayLoop(SoundKey::WheelSpining, -1);
    // The total of 3 is the two stopped sources from the rounds plus the one from the int call
    // above, which is also the only one playing.
    manager->PlayLoop(SoundKey::WheelSpining, 2.5f);
    EXPECT_EQ(Sources(effects).size(), 3u);
    EXPECT_EQ(Playing(effects), 1);
}

TEST_F(SoundManagerTest, SixLoopsOfOneNamePlayAndTheSeventhFindsThePoolFull) {
    Build();
    // Opened after Build, so messages from the start-up are not counted among the errors.
    engine::LogCapture log;
    for (int i = 0; i < 6; ++i) manager->PlayLoop(SoundKey::WheelSpining);
    EXPECT_EQ(Playing(effects), 6);
    EXPECT_TRUE(log.Texts().empty());
    // Refused with one error; the six loops that are running are left alone.
    manager->PlayLoop(SoundKey::WheelSpining);
    EXPECT_EQ(Playing(effects), 6);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"FULL POOL: snd_wheel"}));
    // Another name has its own limit, and one-shots never use the pool.
    manager->PlayLoop(SoundKey::BusEngine);
    manager->Play(SoundKey::WheelSpining);
    // Six wheel loops and one engine loop. The one-shot of the wheel clip is allowed although its
    // loops are at the limit, and it shows up at the mixer.
    EXPECT_EQ(Playing(effects), 7);
    EXPECT_EQ(mixer->OneShotCount("snd_wheel"), 1);
}

TEST_F(SoundManagerTest, MusicPlaysAtHalfVolumeUnlessItsChannelIsSilent) {
    Build();
    // A volume to store for the music channel, and whether a track is expected to start at it.
    struct Case {
        float stored;
        bool plays;
    };
    for (const Case& c : {Case{1.0f, true}, Case{0.2f, true}, Case{0.0f, false}, Case{-1.0f, false}}) {
        // The first argument picks the music channel. The value is stored as given, even -1, and
        // is not clamped.
        manager->ChangeVolumne(true, c.stored);
        EXPECT_FLOAT_EQ(SoundManager::VolumeMusic(), c.stored);
        // Sources of earlier rounds stay in the list, so each round compares against its own
        // starting count.
        const auto before = Sources(music).size();
        manager->PlayMusic("bgm_main");
        const auto sources = Sources(music);
        ASSERT_EQ(sources.size(), before + (c.plays ? 1 : 0)) << c.stored;
        // The stored volume works as a gate here, not as a level: 0.2 and 1.0 both give a track at
        // VOLUME_MUSIC, while 0 and -1 start none.
        if (c.plays) EXPECT_FLOAT_EQ(sources.back()->volume(), SoundManager::VOLUME_MUSIC) << c.stored;
        manager->StopMusic("bgm_main");
    }
}

TEST_F(SoundManagerTest, StoredVolumesSetTheChannelsAtStart) {
    // Stored before Build because the manager hands the volumes to its channels when it starts.
    SoundManager::SetVolume(SoundManager::KEY_MUSIC, 0.0f);
    SoundManager::SetVolume("KEY_SOUND", 0.25f);
    Build();
    EXPECT_FLOAT_EQ(manager->GetVolume(true), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetVolume(false), 0.25f);
    EXPECT_FLOAT_EQ(SoundManager::GetVolume("KEY_SOUND"), 0.25f);
    // A key that was never stored reads as full volume, so a new player hears sound.
    EXPECT_FLOAT_EQ(SoundManager::GetVolume("never set"), 1.0f);
    manager->PlayMusic("bgm_main");
    EXPECT_TRUE(music->soundEffects.empty());
    // One-shots play at the channel's volume; the volume argument is not used.
    manager->Play(SoundKey::LevelUp, 0.9f);
    ASSERT_EQ(mixer->plays().size(), 1u);
    EXPECT_FLOAT_EQ(mixer->plays()[0].volume, 0.25f);
    EXPECT_TRUE(mixer->plays()[0].oneShot);
}

TEST_F(SoundManagerTest, BadKeysMissingClipsAndClearing) {
    Build();
    engine::LogCapture log;
    // Calls the channel directly to see its return value: an empty key is refused with false and
    // one log line.
    EXPECT_FALSE(effects->Play(""));
    EXPECT_TRUE(log.Contains("KEY NULL: "));
    manager->Play("no_such_clip");  // a one-shot of nothing: silent, and nothing logged
    manager->PlayLoop("no_such_clip");
    ASSERT_EQ(Sources(effects).size(), 1u);  // a pooled start of nothing still takes a source
    EXPECT_FALSE(Sources(effects)[0]->isPlaying());
    // Still just the line for the empty key; neither call with a missing clip has logged anything.
    EXPECT_EQ(log.Texts().size(), 1u);

    manager->PlayLoop(SoundKey::BusEngine);
    effects->ChangeVolume(0.4f);
    // Both sources get the new volume, the idle one from the missing clip as well as the running
    // engine loop.
    for (auto* source : Sources(effects)) EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    effects->Clear();
    EXPECT_TRUE(log.Contains("Cleared sound!"));
    EXPECT_EQ(Playing(effects), 0);
}

// Skips Build, so the accessor makes a manager with no channels assigned. Each call must cope with
// that, and the volume of an absent channel reads as 0.
TEST_F(SoundManagerTest, ATemporaryManagerWithoutChannelsIsSilent) {
    engine::LogCapture log;
    SoundManager* temp = SoundManager::Instance();
    ASSERT_TRUE(temp);
    temp->PlayMusic("bgm_main");
    temp->PlayLoop(SoundKey::WheelSpining);
    temp->PlayButtonClick();
    temp->OnChangeMusic(false);
    app.Frames(1);
    EXPECT_TRUE(mixer->plays().empty());
    EXPECT_FLOAT_EQ(temp->GetVolume(true), 0.0f);
}

}  // namespace
