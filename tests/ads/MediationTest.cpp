// The mediation layer over the scripted network: the start sequence, requests before the start,
// the interstitial's floor and reloads, the rewarded ad's completion rule, the banner, and the
// impression records (warehouse, analytics, attribution).
#include <cmath>
#include <limits>

#include <algorithm>

#include "ads/IronSourceService.h"
#include "ads/VardiAdJustManager.h"
#include "data/CostPlatform.h"
#include "online/backend/CFirebaseManager.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "tests/ads/AdsTestKit.h"

namespace {

using adstest::AdsFixture;
using Outcome = engine::ScriptedMediationSdk::Outcome;
using Timing = engine::ScriptedMediationSdk::RewardTiming;

// Adds no state of its own. The scripted network, the frame kit and the captured records come from
// AdsFixture, and the network hears nothing until a test calls StartMediation, so a test sets its
// script and its settings before that call.
class MediationTest : public AdsFixture {};

TEST_F(MediationTest, TheStartPassesConsentAndStartsEachEnabledUnitInOrderThenLoadsTheBannerHidden) {
    StartMediation(false);
    // The whole call list is compared, so a missing call, an extra one or a changed order fails.
    // Consent and the child-directed flag have to reach the network ahead of the first Init, and
    // the banner's load is followed at once by a hide, so it stays off screen until it is asked
    // for.
    const std::vector<std::string> expected = {
        "SetConsent false",
        "SetMetaData is_child_directed=false",
        "ShouldTrackNetworkState true",
        "SetUserId " + FDeviceInfoRepo::GetDeviceId(),
        "AdQualityInit android-key",
        "Init android-key banner",
        "Init android-key interstitial",
        "Init android-key rewarded_video",
        "ValidateIntegration",
        "LoadBanner bottom",
        "HideBanner",
        "LoadInterstitial",
    };
    EXPECT_EQ(sdk->calls(), expected);
    EXPECT_TRUE(OrvexMediationCore::GetMediation().isInitSuccessful());
}

TEST_F(MediationTest, OnlyTheEnabledUnitsAreStartedAndASecondStartAfterSuccessStartsNothing) {
    // The units are chosen when the start runs, so the override has to be in place before
    // StartMediation. With banner and rewarded switched off, the interstitial is the one unit left
    // to start.
    auto settings = adstest::AllOn();
    settings->_bannerIrs = false;
    settings->_rewardedIrs = false;
    OrvexMediationSettings::Override(settings);
    StartMediation();
    // This second start comes after a successful one. It must be ignored: a second Init for the
    // interstitial would bring the count below to 2.
    OrvexMediation::InitMediation(true);
    kit.Frames(3);
    int inits = 0;
    // rfind with position 0 is a starts-with test. "AdQualityInit android-key" also contains "Init
    // ", but not at its beginning, so it is not counted.
    for (const auto& call : sdk->calls()) inits += call.rfind("Init ", 0) == 0;
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(std::count(sdk->calls().begin(), sdk->calls().end(), "Init android-key interstitial"), 1);
    EXPECT_EQ(std::count(sdk->calls().begin(), sdk->calls().end(), "LoadBanner bottom"), 0);
}

TEST_F(MediationTest, EveryRequestBeforeTheStartIsRefusedWithItsLogLine) {
    bool called = false;
    EXPECT_FALSE(OrvexMediation::IsInterstitialReady());
    EXPECT_FALSE(OrvexMediation::IsRewardedVideoReady());
    // Both actions set the same flag, so a refusal that ran either the closed or the failed action
    // would be noticed.
    OrvexMediation::ShowInterstitial([&] { called = true; }, [&] { called = true; }, "", 0);
    OrvexMediation::ShowRewardedVideo([&] { called = true; }, [&] { called = true; }, "x", 0, true);
    OrvexMediation::ShowBanner();
    // The frames give a callback that was put off to a later frame the chance to run before the
    // flag is checked.
    kit.Frames(5);
    EXPECT_FALSE(called);
    // Two readiness queries, two shows and one banner request make five refused requests, hence at
    // least five log lines.
    EXPECT_GE(kit.log().Count("initialize = false"), 5);
    EXPECT_TRUE(sdk->calls().empty());
}

// The interstitial floor against the ready revenue: a positive floor refuses without a call, a
// load or the closed action; revenue 0.0004 is an eCPM of 0.4.
TEST_F(MediationTest, TheEcpmFloorRefusesAnInterstitialBelowItWithoutCallbackOrLoad) {
    struct Case {
        double floor;
        std::optional<double> readyRevenue;
        bool shown;
    };
    // Revenue is per impression and the floor is per thousand: 0.0004 * 1000 = 0.4, which is under
    // 0.5 and refused, but over 0.3 and shown. An ad that reports no revenue is refused under the
    // 0.5 floor too.
    const Case cases[] = {
        {0.5, 0.0004, false}, {0.5, std::nullopt, false}, {0.3, 0.0004, true}, {0, 0.0004, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // Each case needs a start of its own. The core is reset first, then a new scripted network
        // replaces the old one and sdk is pointed at it, so calls and shows count from zero; the
        // floor is set before the start.
        OrvexMediationCore::ResetForRun();
        sdk = engine::ScriptedMediationSdk::InstallNew();
        sdk->readyRevenue = c.readyRevenue;
        adstest::SetAb({{"f_ecpm_show_inter", c.floor}});
        StartMediation();
        // The ad is ready in the refused cases as well, which shows that the floor turned the
        // request down and not a missing ad.
        ASSERT_TRUE(OrvexMediation::IsInterstitialReady());
        // Taken after the start has made its own calls, so any show or reload caused by a refused
        // request changes the size.
        const std::size_t callsBefore = sdk->calls().size();
        bool closed = false, failed = false;
        OrvexMediation::ShowInterstitial([&] { closed = true; }, [&] { failed = true; }, "", 0);
        kit.Frames(5);
        EXPECT_EQ(sdk->interstitialShows(), c.shown ? 1 : 0);
        EXPECT_EQ(closed, c.shown);
        EXPECT_FALSE(failed);
        if (!c.shown) EXPECT_EQ(sdk->calls().size(), callsBefore);
    }
}

TEST_F(MediationTest, AnInterstitialNotReadyCallsFailAndLoadsAndAClosedOneIsReloaded) {
    // A negative fill time leaves the load unanswered, so the interstitial stays not ready until
    // FillInterstitial supplies it by hand.
    sdk->fillFrames = -1;
    StartMediation();
    bool failed = false;
    OrvexMediation::ShowInterstitial(
        nullptr, [&] { failed = true; }, "", 0);
    // No frame runs between the request and this check: the failure action has to run inside the
    // ShowInterstitial call itself.
    EXPECT_TRUE(failed);
    EXPECT_EQ(sdk->calls().back(), "LoadInterstitial");
    sdk->FillInterstitial();
    int closes = 0;
    OrvexMediation::ShowInterstitial([&] { ++closes; }, nullptr, "", 0);
    // The frames let the scripted ad open and close. The close has to run the action once and ask
    // for the next ad, which is then the latest call.
    kit.Frames(4);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(sdk->calls().back(), "LoadInterstitial");
    // The network closing the same ad twice completes nothing more.
    sdk->events.onInterstitialClosed.Invoke();
    // The close action is used up by the first close, so a repeated close event finds nothing left
    // to run.
    EXPECT_EQ(closes, 1);
}

// The reward and the close in any order: the reward before or in the close's frame, or within the
// grace after it, completes once; an ad closed without its reward completes nothing.
TEST_F(MediationTest, ARewardedAdCompletesOnceWhenItsRewardArrivesAroundItsClose) {
    struct Case {
        Outcome outcome;
        Timing timing;
        int completes;
    };
    const Case cases[] = {{Outcome::Complete, Timing::BeforeClose, 1},
                          {Outcome::Complete, Timing::SameFrame, 1},
                          {Outcome::Complete, Timing::AfterClose, 1},
                          {Outcome::CloseEarly, Timing::BeforeClose, 0},
                          {Outcome::FailToShow, Timing::BeforeClose, 0}};
    // One start serves all the cases, so each later case depends on a new rewarded ad being loaded
    // after the previous one ended. That is why the loop waits for readiness before it shows
    // anything.
    StartMediation();
    for (const Case& c : cases) {
        // Packs both enum values into one number for the failure message, the outcome in the tens
        // and the timing in the units.
        SCOPED_TRACE(static_cast<int>(c.outcome) * 10 + static_cast<int>(c.timing));
        sdk->outcome = c.outcome;
        sdk->rewardTiming = c.timing;
        ASSERT_TRUE(kit.FramesUntil([&] { return OrvexMediation::IsRewardedVideoReady(); }, 10));
        int completes = 0, fails = 0;
        OrvexMediation::ShowRewardedVideo([&] { ++completes; }, [&] { ++fails; }, "Revive", 3, true);
        // Runs well past the close, so that a reward delivered after it still arrives before the
        // counts are read.
        kit.Seconds(2);
        EXPECT_EQ(completes, c.completes);
        // The failure action stays silent even for FailToShow. An ad that was available and then
        // ended without a reward runs neither action; the failure action answers a request for
        // which no ad could be shown.
        EXPECT_EQ(fails, 0);
    }
}

TEST_F(MediationTest, ARewardLaterThanTheGraceOrATwiceReportedRewardGrantsNothingMore) {
    StartMediation();
    ASSERT_TRUE(kit.FramesUntil([&] { return OrvexMediation::IsRewardedVideoReady(); }, 10));
    // With this outcome the script neither rewards nor closes the ad, so the test raises those
    // events itself and controls their timing exactly.
    sdk->outcome = Outcome::Never;
    int completes = 0;
    OrvexMediation::ShowRewardedVideo([&] { ++completes; }, nullptr, "Revive", 3, true);
    kit.Frames(2);
    sdk->events.onRewardedClosed.Invoke();
    // Waits half a second beyond the grace that began at the close. By then the request has been
    // given up, and the reward that follows has nothing to complete.
    kit.Seconds(IronSourceService::kRewardGraceSeconds + 0.5);
    sdk->events.onRewarded.Invoke("late");
    kit.Seconds(1);
    EXPECT_EQ(completes, 0);

    // The second part shows a fresh ad with the same counter. The late reward of the first ad must
    // not be credited to this one, so the total at the end is 0 + 1 = 1.
    sdk->FillRewarded();
    OrvexMediation::ShowRewardedVideo([&] { ++completes; }, nullptr, "Revive", 3, true);
    kit.Frames(2);
    // Two rewards are reported before the close and a second close comes after it. Whichever event
    // is repeated, the completion has to run a single time.
    sdk->events.onRewarded.Invoke("p");
    sdk->events.onRewarded.Invoke("p");
    sdk->events.onRewardedClosed.Invoke();
    kit.Frames(2);
    sdk->events.onRewardedClosed.Invoke();
    kit.Frames(2);
    EXPECT_EQ(completes, 1);
}

TEST_F(MediationTest, ARewardedAdNotAvailableFallsBackToAnInterstitialWhoseCloseCompletes) {
    sdk->rewardedFills = false;
    StartMediation();
    // The fallback needs an interstitial that is already loaded, so this is asserted before the
    // rewarded request.
    ASSERT_TRUE(OrvexMediation::IsInterstitialReady());
    int completes = 0;
    // The last argument allows the fallback. The completion handed to the rewarded request then
    // runs when the interstitial closes, so the player is still granted what was asked for.
    OrvexMediation::ShowRewardedVideo([&] { ++completes; }, nullptr, "Revive", 3, true);
    kit.Frames(4);
    EXPECT_EQ(sdk->interstitialShows(), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kit.log().Count(" Reward not available, show Interstitial instead"), 1);
    // Without the fallback the failure action runs.
    int fails = 0;
    OrvexMediation::ShowRewardedVideo(
        nullptr, [&] { ++fails; }, "Revive", 3, false);
    // Checked without running a frame, because the failure action runs inside the call.
    EXPECT_EQ(fails, 1);
}

TEST_F(MediationTest, AnAdEventReachesTheAnalyticsServiceOnceWhicheverRouteIsUp) {
    CFirebaseManager* backend = CFirebaseManager::Create();
    ASSERT_NE(backend, nullptr);
    // The event can travel through the backend manager or through the mediation module alone. It
    // must arrive with the backend down, and must not arrive twice with the backend up.
    for (const bool backendUp : {false, true}) {
        SCOPED_TRACE(backendUp ? "backend up" : "module only");
        // The service keeps its list between the two rounds, so without this the second round
        // would count the first one's event as well.
        analytics->logged.clear();
        backend->SetFirebaseInitialized(backendUp);
        OrvexMediation::LogFirebase("ads_reward_click", "Revive", std::string());
        const std::vector<std::string> names = EventNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "ads_reward_click"), 1);
    }
}

TEST_F(MediationTest, AnAdAskedWhileAnotherIsOnScreenIsRefused) {
    StartMediation();
    ASSERT_TRUE(kit.FramesUntil([&] { return OrvexMediation::IsRewardedVideoReady(); }, 10));
    // Keeps the first ad on screen for the rest of the test, since the script never closes it.
    sdk->outcome = Outcome::Never;
    OrvexMediation::ShowRewardedVideo(nullptr, nullptr, "First", 1, true);
    kit.Frames(2);
    // Makes another rewarded ad available, so that the refusal below comes from the ad on screen
    // and not from an empty stock.
    sdk->FillRewarded();
    bool answered = false;
    OrvexMediation::ShowRewardedVideo([&] { answered = true; }, [&] { answered = true; }, "Second", 1, true);
    OrvexMediation::ShowInterstitial([&] { answered = true; }, nullptr, "", 0);
    kit.Frames(3);
    // A refused request is dropped whole: none of the actions handed over runs, not even the
    // failure one.
    EXPECT_FALSE(answered);
    EXPECT_EQ(sdk->rewardedShows(), 1);
    EXPECT_EQ(sdk->interstitialShows(), 0);
}

TEST_F(MediationTest, TheBannerIsDisplayedOnceWhileShowingAndEveryHideReachesTheNetwork) {
    StartMediation();
    // The start has already loaded and hidden the banner; clearing leaves just the calls made by
    // this test.
    sdk->ClearCalls();
    OrvexMediation::ShowBanner();
    OrvexMediation::ShowBanner();
    OrvexMediation::HideBanner();
    OrvexMediation::HideBanner();
    // Two shows give one DisplayBanner, as the second finds the banner showing. Hides are not
    // filtered that way: the second goes out although the banner is already hidden.
    EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"DisplayBanner", "HideBanner", "HideBanner"}));
}

TEST_F(MediationTest, ABannerLoadFailureIsRetriedFiveSecondsAfterTheFailedRequest) {
    sdk->bannerFills = false;
    StartMediation();
    auto loads = [&] { return std::count(sdk->calls().begin(), sdk->calls().end(), "LoadBanner bottom"); };
    EXPECT_EQ(loads(), 1);
    // Brackets the retry: after 4.5 seconds there is still one load, after 5.5 the second has gone
    // out. A third would need another five seconds, so the count is exactly 2.
    kit.Seconds(4.5);
    EXPECT_EQ(loads(), 1);
    kit.Seconds(1);
    EXPECT_EQ(loads(), 2);
}

// ---------------------------------------------------------------- impressions

class ImpressionTest : public AdsFixture {
protected:
    // Puts the attribution manager in place and starts the mediation before each test body, so an
    // impression can reach all of its receivers.
    ImpressionTest() {
        auto* holder = engine::GameObject::Create("Attribution");
        holder->AddComponent<VardiAdJustManager>();
        StartMediation();
    }
    // Fixes all fields but the unit and the revenue. The lifetime figure stays at 0.5 even when
    // the revenue is missing, so the cases that expect no record also show that it is not used as
    // a substitute.
    engine::MediationImpression Impression(const std::string& unit, std::optional<double> revenue) {
        engine::MediationImpression data;
        data.adUnit = unit;
        data.adNetwork = "net";
        data.instanceName = "net_inst";
        data.placement = "Place";
        data.precision = "BID";
        data.country = "DE";
        data.revenue = revenue;
        data.lifetimeRevenue = 0.5;
        return data;
    }
    const std::vector<engine::AttributionAdRevenue>& attribution() {
        return engine::AttributionService::Installed().adRevenues();
    }
};

TEST_F(ImpressionTest, AnInterstitialImpressionWritesOneAdLogOneAnalyticsEventAndOneAdRevenueRecord) {
    // The ad facade passes no placement for interstitials.
    OrvexMediation::ShowInterstitial(nullptr, nullptr, "", 0);
    // The scripted network reports the impression of the shown ad by itself while these frames
    // run; the test raises no event here.
    kit.Frames(3);
    ASSERT_EQ(adLogs.size(), 1u);
    EXPECT_EQ(adLogs[0].type, AdType::Interstitial);
    EXPECT_EQ(adLogs[0].adWhere, "");
    EXPECT_EQ(adLogs[0].level, 0);
    EXPECT_EQ(adLogs[0].adMediation, IronSourceService::kMediationShortName);
    std::vector<engine::AnalyticsParameter> impression;
    for (const auto& event : analytics->logged)
        if (event.name == "ad_impression") impression = event.parameters;
    std::vector<std::string> keys;
    for (const auto& p : impression) keys.push_back(p.name);
    // Asserted rather than expected, because the checks below index into the parameters by
    // position. The order of the names is part of what is tested.
    ASSERT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                              "currency", "value"}));
    EXPECT_EQ(impression[0].value, IronSourceService::kPlatformName);
    EXPECT_EQ(impression[3].value, "interstitial");
    EXPECT_EQ(impression[4].value, "USD");
    // The value has to be held as a number: get<double> would throw on a text value.
    EXPECT_DOUBLE_EQ(impression[5].value.get<double>(), 0.001);
    ASSERT_EQ(attribution().size(), 1u);
    EXPECT_EQ(attribution()[0].currency, "USD");
    EXPECT_EQ(attribution()[0].adRevenueUnit, "interstitial");
}

TEST_F(ImpressionTest, EachKindGoesToItsRecordAndUnreportableRevenueGoesNowhere) {
    struct Case {
        std::string unit;
        std::optional<double> revenue;
        int adLogs, bannerLogs, impressions, attributions;
    };
    // No rewarded ad is shown in this test, so the placement and level that a show would leave
    // behind are set by hand. They are read back from the ad record at the end.
    OrvexMediationCore::GetMediation().AdInfos[AdType::Reward] = {"Revive", 7};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Missing, negative, NaN and infinite revenue stop the impression before any of the four
    // receivers. Valid revenue reaches analytics and attribution for any unit name, while the ad
    // record depends on the unit.
    const Case cases[] = {
        {"rewarded_video", 0.002, 1, 0, 1, 1},
        {"banner", 0.0001, 0, 0, 1, 1},  // no banner was asked for since the start: no statistics
        {"native", 0.003, 0, 0, 1, 1},   // not one of the three units: no ad record
        {"rewarded_video", std::nullopt, 0, 0, 0, 0},
        {"rewarded_video", -0.01, 0, 0, 0, 0},
        {"rewarded_video", nan, 0, 0, 0, 0},
        {"interstitial", inf, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit + " " + (c.revenue ? std::to_string(*c.revenue) : "none"));
        adLogs.clear();
        bannerLogs.clear();
        analytics->logged.clear();
        // The attribution service is shared by the whole run, so its list has to be emptied for
        // the counts to belong to one case.
        engine::AttributionService::Installed().Clear();
        sdk->events.onImpressionDataReady.Invoke(Impression(c.unit, c.revenue));
        EXPECT_EQ(static_cast<int>(adLogs.size()), c.adLogs);
        EXPECT_EQ(static_cast<int>(bannerLogs.size()), c.bannerLogs);
        const std::vector<std::string> names = EventNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "ad_impression"), c.impressions);
        EXPECT_EQ(static_cast<int>(attribution().size()), c.attributions);
    }
    adLogs.clear();
    sdk->events.onImpressionDataReady.Invoke(Impression("rewarded_video", 0.002));
    ASSERT_EQ(adLogs.size(), 1u);
    EXPECT_EQ(adLogs[0].adWhere, "Revive");
    EXPECT_EQ(adLogs[0].level, 7);
    OrvexMediation::ShowBanner();
    // The banner impression in the table wrote no record because the banner had not been asked
    // for. Asking for it writes one, under the placement "default".
    EXPECT_EQ(bannerLogs.size(), 1u);
    EXPECT_EQ(bannerLogs.back().adWhere, "default");
}

TEST_F(ImpressionTest, ACompletedPurchaseReachesNoAttributionRecord) {
    IAPPurchaseData data;
    data.keyIAP = "com.kelvora.coins.small";
    CostPlatform::onPurchaseCompleted.Invoke(true, data);
    // Events and ad revenue are separate lists in the attribution service, and a purchase must add
    // to neither, although the attribution manager is alive in this fixture.
    EXPECT_TRUE(engine::AttributionService::Installed().events().empty());
    EXPECT_TRUE(attribution().empty());
}

}  // namespace
