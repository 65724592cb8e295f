// The ad facade over the mediation: the start on the first change to online through the consent
// flow, the interstitial cool-down and its show event, the rewarded bridge with its not-ready
// wait, and the price kinds paying through it.
#include "ads/IronSourceService.h"
#include "data/CostConfig.h"
#include "data/CostPlatform.h"
#include "platform/net/Reachability.h"
#include "shell/GameDefine.h"
#include "shell/InternetManager.h"
#include "shell/LoadingManager.h"
#include "tests/ads/AdsTestKit.h"

namespace {

using Outcome = engine::ScriptedMediationSdk::Outcome;

// Drives the ad facade from a scripted network state, a stored consent answer and a scripted
// mediation. Each test prepares settings and fills first, goes online, then steps frames or
// seconds and reads what the scripted network and the log recorded. Show events of both ad kinds
// land in one list, in the order they were raised, each with its placement. Preparation has to
// come before going online, since that change is what sets the start in motion.
class AdsManagerTest : public adstest::AdsFixture {
protected:
    AdsManagerTest() {
        // Offline is set before the managers exist, so the first change to online happens only
        // when a test asks for it.
        engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
        auto* holder = engine::GameObject::Create("Managers");
        holder->AddComponent<InternetManager>();
        loading = holder->AddComponent<LoadingManager>();
        ads = holder->AddComponent<AdsManager>();
        // The fixture's address serves as the key for both events, and the destructor removes the
        // listeners under the same key.
        AdsManager::onInterstitialShowCallback.Add(
            engine::EventKey::Tag(this), [this](const std::string& w) { heard.push_back("inter " + w); });
        AdsManager::onRewardAdsShowCallback.Add(
            engine::EventKey::Tag(this), [this](const std::string& w) { heard.push_back("reward " + w); });
        // Not a first start: the consent flow decides at once.
        engine::Settings::Shared().SetInt(OrvexUMP::IS_FIRST_OPEN, 0);
    }
    // The events are static and their listeners capture this fixture, so a listener left behind
    // would write into a destroyed object during a later test.
    ~AdsManagerTest() override {
        AdsManager::onInterstitialShowCallback.Remove(engine::EventKey::Tag(this));
        AdsManager::onRewardAdsShowCallback.Remove(engine::EventKey::Tag(this));
        engine::Reachability::SetOverride(std::nullopt);
    }
    void Online(bool on) {
        engine::Reachability::SetOverride(on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
        kit.Frames(2);
    }
    // Stores the answer before going online, so the start has no question to wait for. A failed
    // ASSERT here leaves only this helper; the calling test carries on.
    void Started() {
        engine::Settings::Shared().SetInt(GameDefine::_KEY_ADS_CONSENT, 1);  // the player answered
        Online(true);
        ASSERT_TRUE(
            kit.FramesUntil([&] { return OrvexMediationCore::GetMediation().isInitSuccessful(); }, 20));
        kit.Frames(3);
    }

    LoadingManager* loading = nullptr;
    AdsManager* ads = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AdsManagerTest, TheFirstOnlineStartsConsentOnceAndTheMediationOnlyAfterThePlayersAnswer) {
    kit.Frames(3);
    EXPECT_FALSE(OrvexMediationCore::initialized());
    Online(true);
    kit.Frames(30);
    // This flag turns true while the mediation is still waiting for the answer, so it must not be
    // read as a sign that ads can be shown.
    EXPECT_TRUE(ads->isInited);
    EXPECT_FALSE(OrvexMediationCore::initialized()) << "nothing answers the question for the player";
    EXPECT_TRUE(sdk->calls().empty());
    EXPECT_FALSE(engine::Settings::Shared().HasKey(GameDefine::_KEY_ADS_CONSENT));
    engine::Settings::Shared().SetInt(GameDefine::_KEY_ADS_CONSENT, 1);  // the player's Allow
    kit.Frames(3);
    EXPECT_TRUE(OrvexMediationCore::initialized());
    // Consent has to be the first call the network receives, ahead of its start.
    EXPECT_EQ(sdk->calls().front(), "SetConsent true");
    Online(false);
    Online(true);
    // The second change to online finds the flow already through, so the count stays at 1.
    EXPECT_EQ(kit.log().Count("Start CoWaitRemoteConfig"), 1);
}

TEST_F(AdsManagerTest, ANetworkDropBeforeTheConsentAnswerStartsTheFlowAgain) {
    // Undoes the fixture's setting, so the flow is still waiting when the network drops and the
    // next change to online may start it again.
    engine::Settings::Shared().DeleteKey(OrvexUMP::IS_FIRST_OPEN);  // a first start: the flow waits
    Online(true);
    Online(false);
    Online(true);
    EXPECT_EQ(kit.log().Count("Start CoWaitRemoteConfig"), 2);
    kit.Seconds(6);
    EXPECT_TRUE(ads->isInited);
}

TEST_F(AdsManagerTest, TheMobileAdsNetworkStartsOnlyAfterThePlayersAnswer) {
    adstest::SetAb({{"f_ump_consent", 0}});
    Online(true);
    kit.Frames(30);
    EXPECT_FALSE(kit.log().ContainsSubstring("Admod init"));
    // A stored 0 is an answer too: the missing key is what holds the start back, not a refusal.
    engine::Settings::Shared().SetInt(GameDefine::_KEY_ADS_CONSENT, 0);  // the player's Later
    EXPECT_TRUE(kit.FramesUntil([&] { return kit.log().ContainsSubstring("Admod init"); }, 30));
}

TEST_F(AdsManagerTest, ThePlayersLaterIsKeptAndReachesTheMediationAsNoConsent) {
    engine::Settings::Shared().SetInt(GameDefine::_KEY_ADS_CONSENT, 0);
    Online(true);
    kit.Frames(3);
    EXPECT_EQ(sdk->calls().front(), "SetConsent false");
    // The default of -1 tells a kept refusal, 0, from a key that was lost.
    EXPECT_EQ(engine::Settings::Shared().GetInt(GameDefine::_KEY_ADS_CONSENT, -1), 0);
}

TEST_F(AdsManagerTest, AnInterstitialWithinThirtySecondsOfACloseOrARewardShowsNothingAndRaisesNoEvent) {
    Started();
    int closes = 0;
    ads->ShowInterstitial("Win_NORMAL", [&] { ++closes; });
    kit.Frames(4);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"inter Win_NORMAL"}));
    // About 29 seconds after the close the cool-down still holds, so neither the show count nor
    // the event list grows; the further 1.2 seconds carry it past 30.
    kit.Seconds(29);
    ads->ShowInterstitial("Win_NORMAL", [&] { ++closes; });
    kit.Frames(4);
    EXPECT_EQ(sdk->interstitialShows(), 1);
    EXPECT_EQ(heard.size(), 1u);
    kit.Seconds(1.2);
    ads->ShowInterstitial("Lose_NORMAL", nullptr);
    kit.Frames(4);
    EXPECT_EQ(sdk->interstitialShows(), 2);

    // A completed rewarded ad restarts the cool-down as well.
    kit.Seconds(31);
    // The 31 seconds have already used up the last interstitial's cool-down, so the refusal below
    // can come only from the rewarded ad.
    ASSERT_TRUE(kit.FramesUntil([&] { return OrvexMediation::IsRewardedVideoReady(); }, 20));
    ads->ShowVideoReward("Revive", [](bool) {});
    kit.Frames(5);
    // Drops the rewarded ad's own event, leaving the list to show only what the next call raises.
    heard.clear();
    ads->ShowInterstitial("Win_NORMAL", nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(sdk->interstitialShows(), 2);
}

TEST_F(AdsManagerTest, AnInterstitialRefusedByTheFloorAfterItsShowEventLeavesTheCoolDown) {
    adstest::SetAb({{"f_ecpm_show_inter", 0.5}});
    // As revenue for one impression, 0.0004 makes 0.4 per thousand, under the floor of 0.5.
    sdk->readyRevenue = 0.0004;
    Started();
    ads->ShowInterstitial("Win_NORMAL", nullptr);
    kit.Frames(3);
    // The event is raised before the floor is checked, so a listener cannot take it as proof that
    // an ad was shown.
    EXPECT_EQ(heard, (std::vector<std::string>{"inter Win_NORMAL"}));
    EXPECT_EQ(sdk->interstitialShows(), 0);
    EXPECT_LE(ads->timeInterstitial, 0);
}

TEST_F(AdsManagerTest, ARewardedAdAnswersOnceTrueAndAClosedEarlyOneNever) {
    Started();
    std::vector<bool> answers;
    ads->ShowVideoReward("Revive", [&](bool ok) { answers.push_back(ok); });
    kit.Frames(5);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(OrvexMediationCore::GetMediation().AdInfos[AdType::Reward].AdWhere, "Revive");

    // The first show used up the loaded ad, so the next one has to be ready before the early close
    // can be tried.
    ASSERT_TRUE(kit.FramesUntil([&] { return OrvexMediation::IsRewardedVideoReady(); }, 20));
    sdk->outcome = Outcome::CloseEarly;
    ads->ShowVideoReward("Revive", [&](bool ok) { answers.push_back(ok); });
    kit.Seconds(3);
    // Closing early gives no answer at all, not even false, so a caller must not count on the
    // callback to undo its own waiting state.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdsManagerTest, NoRewardedAdReadyShowsTheLoadingPanelForTwoSecondsAndNeverCallsBack) {
    // Fills are switched off before the start, so no ad is already loaded when the reward is asked
    // for.
    sdk->rewardedFills = false;
    sdk->interstitialFills = false;
    Started();
    bool called = false;
    ads->ShowVideoReward("UnLock_Cell", [&](bool) { called = true; });
    // The show event comes at the request, even though no ad is ready.
    EXPECT_EQ(heard, (std::vector<std::string>{"reward UnLock_Cell"}));
    kit.Frames(1);
    EXPECT_TRUE(loading->IsLoading());
    // The wait is bracketed: about 1.8 seconds in, the panel is still up, and 0.3 more passes the
    // two-second mark and takes it down.
    kit.Seconds(1.8);
    EXPECT_TRUE(loading->IsLoading());
    kit.Seconds(0.3);
    EXPECT_FALSE(loading->IsLoading());
    kit.Seconds(3);
    EXPECT_FALSE(called);
}

TEST_F(AdsManagerTest, ARewardedAdThatBecomesReadyDuringTheWaitIsShown) {
    sdk->rewardedFills = false;
    Started();
    bool answer = false;
    ads->ShowVideoReward("Revive", [&](bool ok) { answer = ok; });
    kit.Seconds(1);
    sdk->rewardedFills = true;
    // The fill arrives about one second into the two-second wait; the 1.5 seconds after it run
    // past the end, so the panel must be gone by then.
    sdk->FillRewarded();
    kit.Seconds(1.5);
    EXPECT_FALSE(loading->IsLoading());
    kit.Frames(5);
    EXPECT_TRUE(answer);
}

TEST_F(AdsManagerTest, TheAdPriceKindPaysThroughTheFacade) {
    Started();
    CostConfig price(CostType::ADS, 0, 1);
    std::vector<bool> paid;
    price.Use("Script_AdPrice", [&](bool ok) { paid.push_back(ok); });
    kit.Frames(5);
    EXPECT_EQ(paid, (std::vector<bool>{true}));
    // The placement given to the price reaches the rewarded event unchanged.
    EXPECT_EQ(heard, (std::vector<std::string>{"reward Script_AdPrice"}));
}

}  // namespace
