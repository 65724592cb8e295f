#include "app/scripting/EconomyScriptCommands.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "data/IAPConfigs.h"
#include "platform/core/Application.h"
#include "platform/core/KillPoint.h"
#include "platform/core/Log.h"
#include "platform/services/AdsDesktopPanel.h"
#include "platform/services/AdsService.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/MediationSdk.h"
#include "platform/services/MobileAdsSdk.h"
#include "platform/services/StoreDesktopSheet.h"
#include "platform/services/StoreService.h"
#include "shop/IAPManager.h"

namespace {

// The handle can outlast the service's time as the installed one. It is therefore compared with
// AdsService::Current before its answers or counts are used.
std::shared_ptr<engine::ScriptedAdsService>& ScriptedAds() {
    static std::shared_ptr<engine::ScriptedAdsService> ads;
    return ads;
}

// The mediation network the script set up, when it is still the installed one.
engine::ScriptedMediationSdk* ScriptedMediation() {
    // The cast gives null when no network or one of another kind is installed, so the callers test
    // the result.
    return dynamic_cast<engine::ScriptedMediationSdk*>(engine::MediationSdk::Current());
}

// Empty until a scripted store is installed, and emptied again when the desktop sheet takes over.
std::shared_ptr<engine::ScriptedStoreService>& ScriptedStore() {
    static std::shared_ptr<engine::ScriptedStoreService> store;
    return store;
}

// The count is the optional second word. It defaults to 1 when left out, and zero or a negative
// number is refused.
bool ParseFrames(const std::vector<std::string>& a, int& frames) {
    frames = 1;
    if (a.size() < 2) return true;
    return ParseWhole(a[1], frames) && frames >= 1;
}

// How the mediation network plays the next full-screen ads; "panel" shows the desktop panel
// that a script clicks through.
void SetMediationAnswer(const std::string& answer, int frames) {
    engine::ScriptedMediationSdk* sdk = ScriptedMediation();
    // Without a scripted network this does nothing and reports nothing, so ad-answer can still set
    // the ads service alone.
    if (!sdk) return;
    using O = engine::ScriptedMediationSdk::Outcome;
    // Set on each call, so any answer other than panel turns the panels off again.
    sdk->panels = answer == "panel";
    sdk->playFrames = frames;
    sdk->rewardedFills = answer != "not-ready";
    sdk->interstitialFills = answer != "not-ready";
    // The fill flags are joined here by a change to the ad on hand: not-ready drains one that is
    // already available.
    if (answer == "not-ready" && sdk->IsRewardedVideoAvailable()) sdk->DrainRewarded();
    // The refill happens only when no ad is available and the network has recorded at least one
    // call. A network that nothing has used yet is left unfilled.
    if (answer != "not-ready" && !sdk->IsRewardedVideoAvailable() && sdk->calls().size() > 0) sdk->FillRewarded();
    // A panel run also uses Complete as its outcome. The word not-ready matches no branch, so the
    // outcome set before it stays.
    if (answer == "complete" || answer == "panel")
        sdk->outcome = O::Complete;
    else if (answer == "fail")
        sdk->outcome = O::FailToShow;
    else if (answer == "close")
        sdk->outcome = O::CloseEarly;
    else if (answer == "never")
        sdk->outcome = O::Never;
}

ScriptResult AdAnswer(const std::vector<std::string>& a, ScriptContext&) {
    using A = engine::ScriptedAdsService::Answer;
    const char* usage = "usage: ad-answer complete|fail|close|never|not-ready|panel [FRAMES]";
    int frames = 1;
    if (a.empty() || a.size() > 2 || !ParseFrames(a, frames)) return ScriptResult::Fail(usage);
    // Panel is a matter for the mediation network only, so the installed ads service is left as it
    // is.
    if (a[0] == "panel") {
        SetMediationAnswer(a[0], frames);
        return ScriptResult::Ok();
    }
    // The word is turned into an answer before anything is installed, so an unknown word changes
    // neither service.
    A answer;
    if (a[0] == "complete")
        answer = A::Complete;
    else if (a[0] == "fail")
        answer = A::Fail;
    else if (a[0] == "close")
        answer = A::Close;
    else if (a[0] == "never")
        answer = A::Never;
    else if (a[0] == "not-ready")
        answer = A::NotReady;
    else
        return ScriptResult::Fail(usage);
    // A new scripted service is needed on first use or when another one, such as the panel from
    // show-ad, has taken its place. From then on expect-ads-shown reads the new service's count.
    if (!ScriptedAds() || engine::AdsService::Current() != ScriptedAds().get())
        ScriptedAds() = engine::ScriptedAdsService::InstallNew();
    ScriptedAds()->SetAnswer(answer, frames);
    // The same answer goes to the mediation network, so the result does not depend on which of the
    // two shows the ad.
    SetMediationAnswer(a[0], frames);
    return ScriptResult::Ok();
}

ScriptResult AdBanner(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1 || (a[0] != "strip" && a[0] != "none")) return ScriptResult::Fail("usage: ad-banner strip|none");
    engine::ScriptedMediationSdk* sdk = ScriptedMediation();
    if (!sdk) return ScriptResult::Fail("no scripted mediation network is installed");
    sdk->strip = a[0] == "strip";
    return ScriptResult::Ok();
}

ScriptResult ExpectBanner(const std::vector<std::string>& a, ScriptContext& ctx) {
    if (a.empty() || a.size() > 2 || (a[0] != "shown" && a[0] != "hidden"))
        return ScriptResult::Fail("usage: expect-banner shown|hidden [SECONDS]");
    engine::ScriptedMediationSdk* sdk = ScriptedMediation();
    if (!sdk) return ScriptResult::Fail("no scripted mediation network is installed");
    const bool wanted = a[0] == "shown";
    double seconds = 0;
    if (a.size() == 2) {
        if (!ParseWhole(a[1], seconds) || seconds < 0)
            return ScriptResult::Fail("expect-banner: bad SECONDS");
    }
    const int frames = static_cast<int>(seconds * 60);
    // The state is tested before the first step and again after each one: 2 seconds give 120 steps
    // and 121 tests, and without SECONDS there is one test and no step.
    for (int i = 0; i <= frames; ++i) {
        if (sdk->bannerShowing() == wanted) return ScriptResult::Ok();
        // No step follows the last test, so a failure leaves the game on the frame that was
        // tested.
        if (i < frames) ctx.app.Step();
    }
    return ScriptResult::Fail(std::string("expected the banner ") + a[0]);
}

ScriptResult StoreAnswer(const std::vector<std::string>& a, ScriptContext&) {
    using A = engine::ScriptedStoreService::Answer;
    const char* usage = "usage: store-answer buy|fail|cancel|pending|never|down|sheet [FRAMES]";
    int frames = 1;
    if (a.empty() || a.size() > 2 || !ParseFrames(a, frames)) return ScriptResult::Fail(usage);
    if (a[0] == "sheet") {
        // The desktop confirmation sheet answers, as in a window run.
        ScriptedStore().reset();
        // The handle was emptied just above, so the next scripted answer installs a new scripted
        // store in place of this sheet.
        engine::StoreService::Install(std::make_shared<engine::StoreDesktopSheet>());
        return ScriptResult::Ok();
    }
    // Reuses the scripted store while it is still the installed one; after show-purchase or the
    // sheet answer a new one replaces the desktop sheet.
    if (!ScriptedStore() || engine::StoreService::Current() != ScriptedStore().get())
        ScriptedStore() = engine::ScriptedStoreService::InstallNew();
    auto& store = *ScriptedStore();
    // Any word but down lets the store initialize again. Down also sets the answer to Never
    // further on, so a purchase gets no answer either.
    store.SetInitializes(a[0] != "down");
    if (a[0] == "buy")
        store.SetAnswer(A::Buy, frames);
    else if (a[0] == "fail")
        store.SetAnswer(A::Fail, frames);
    else if (a[0] == "cancel")
        store.SetAnswer(A::Cancel, frames);
    else if (a[0] == "pending")
        store.SetAnswer(A::PendingThenBuy, frames);
    else if (a[0] == "never" || a[0] == "down")
        store.SetAnswer(A::Never, frames);
    else
        return ScriptResult::Fail(usage);
    return ScriptResult::Ok();
}

ScriptResult ExpectAdsShown(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1) return ScriptResult::Fail("usage: expect-ads-shown N");
    // The ads service counts only while the scripted one is installed; otherwise this part is 0.
    std::size_t shown = ScriptedAds() && engine::AdsService::Current() == ScriptedAds().get()
                            ? ScriptedAds()->shown().size()
                            : 0;
    // Adds the mediation network's rewarded shows: 2 from the ads service and 1 from here make 3.
    if (engine::ScriptedMediationSdk* sdk = ScriptedMediation()) shown += static_cast<std::size_t>(sdk->rewardedShows());
    // The numbers are compared as text, so N has to be written plainly: 3 matches a count of
    // three, 03 does not.
    if (std::to_string(shown) == a[0]) return ScriptResult::Ok();
    return ScriptResult::Fail("expected " + a[0] + " rewarded ads shown, " + std::to_string(shown) + " were");
}

ScriptResult ShowAd(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1) return ScriptResult::Fail("usage: show-ad PLACEMENT");
    auto panel = std::make_shared<engine::AdsDesktopPanel>();
    // This takes the place of a scripted ads service, so its count drops out of expect-ads-shown
    // until ad-answer installs a new one.
    engine::AdsService::Install(panel);
    // The answer is only logged, as the number of its enum value; no reward is given from here.
    panel->Show(a[0], [](engine::AdResult r) {
        engine::Log::Info("Ad answered " + std::to_string(static_cast<int>(r)));
    });
    // The command succeeds once the panel is open and does not wait for the player's answer.
    if (!panel->panel()) return ScriptResult::Fail("the ad panel did not open");
    return ScriptResult::Ok();
}

ScriptResult ShowPurchase(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1) return ScriptResult::Fail("usage: show-purchase STORE_KEY");
    auto sheet = std::make_shared<engine::StoreDesktopSheet>();
    std::vector<engine::StoreProduct> products;
    // The products come from the game's own catalogue, with each row offered as a consumable.
    // Without a catalogue the list is empty.
    if (auto catalogue = IAPConfigs::Instance())
        for (const IAPConfig& row : catalogue->configs)
            products.push_back(
                {row.keyIAP, engine::ProductKind::Consumable, row.keyIAP, row.GetCostString()});
    // The product list has to be handed over before Purchase, which names a product by its store
    // key.
    sheet->Initialize(std::move(products));
    engine::StoreService::Install(sheet);
    sheet->Purchase(a[0], [](engine::PurchaseResult r) {
        engine::Log::Info("Purchase answered " + std::to_string(static_cast<int>(r)));
    });
    // A missing sheet after the call means that the purchase opened nothing, which is reported
    // with the key that was asked for.
    if (!sheet->sheet()) return ScriptResult::Fail("no purchase sheet for '" + a[0] + "'");
    return ScriptResult::Ok();
}

ScriptResult ExpectAdRequests(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1 || (a[0] != "none" && a[0] != "some"))
        return ScriptResult::Fail("usage: expect-ad-requests none|some");
    std::vector<std::string> requests;
    // Matching is by the start of the recorded call. The space in "Init " keeps out longer words
    // that begin with Init, while "Load" accepts any ending. Other recorded calls do not count as
    // requests.
    if (engine::MediationSdk* sdk = engine::MediationSdk::Current())
        for (const std::string& call : sdk->calls())
            if (call.rfind("Init ", 0) == 0 || call.rfind("Load", 0) == 0) requests.push_back(call);
    // App-open loads are kept by a separate service, so they are added with a prefix that tells
    // them apart in the failure message.
    if (auto* ads = dynamic_cast<engine::ScriptedMobileAdsSdk*>(engine::MobileAdsSdk::Current()))
        for (const std::string& unit : ads->loads()) requests.push_back("app-open " + unit);
    // Both sides are true for none with an empty list, and both are false for some with a filled
    // one; either way the expectation holds.
    if ((a[0] == "none") == requests.empty()) return ScriptResult::Ok();
    return ScriptResult::Fail(requests.empty() ? std::string("no ad was requested")
                                               : "an ad was requested: " + requests.front());
}

ScriptResult RestorePurchases(const std::vector<std::string>& a, ScriptContext& ctx) {
    if (!a.empty()) return ScriptResult::Fail("usage: restore-purchases");
    IAPManager* manager = IAPManager::Instance();
    // Both the manager and an initialized store are needed, so a script has to let the store start
    // before it asks for a restore.
    if (!manager || !IAPManager::IsInitialized()) return ScriptResult::Fail("the store is not up");
    // The result is only written to the log, and the command returns success whether or not
    // anything was restored.
    manager->RestorePurchase([](bool any) { engine::Log::Info(any ? "Restored purchases" : "Nothing to restore"); });
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

ScriptResult ExpectStoreUnfinished(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1) return ScriptResult::Fail("usage: expect-store-unfinished N");
    engine::StoreService* store = engine::StoreService::Current();
    if (!store || !store->IsInitialized()) return ScriptResult::Fail("the store is not up");
    std::size_t unfinished = 0;
    // The list that Restore returns can include finished purchases, which add 0: three entries
    // with one finished give 2.
    for (const engine::UnfinishedPurchase& t : store->Restore()) unfinished += t.finished ? 0 : 1;
    if (std::to_string(unfinished) == a[0]) return ScriptResult::Ok();
    return ScriptResult::Fail("the store holds " + std::to_string(unfinished) + " unfinished transactions, expected " +
                              a[0]);
}

// A line on standard error, for a test that waits for a script to reach a point.
ScriptResult Say(const std::vector<std::string>& a, ScriptContext&) {
    std::string line;
    // Words are joined by single spaces, with none before the first. With no words an empty line
    // is printed.
    for (const std::string& word : a) line += (line.empty() ? "" : " ") + word;
    std::fprintf(stderr, "%s\n", line.c_str());
    // Flushed at once so that a test reading the stream does not wait on a buffer.
    std::fflush(stderr);
    return ScriptResult::Ok();
}

ScriptResult KillAt(const std::vector<std::string>& a, ScriptContext&) {
    // The accepted names are repeated in the usage text below, so a change to one list belongs in
    // the other too. An unknown name is refused, so a misspelt point fails the command and is not
    // armed.
    static const std::vector<std::string> points = {"purchase-asked",   "purchase-pending", "purchase-answered",
                                                    "purchase-granted", "purchase-saved",   "restore-asked"};
    if (a.size() != 1 || std::find(points.begin(), points.end(), a[0]) == points.end())
        return ScriptResult::Fail(
            "usage: kill-at purchase-asked|purchase-pending|purchase-answered|purchase-granted|purchase-saved|"
            "restore-asked");
    // This only arms the point; the script carries on until a purchase or restore gets there.
    engine::KillPoint::Arm(a[0]);
    return ScriptResult::Ok();
}

}  // namespace

void RegisterEconomyScriptCommands() {
    ScriptRunner::Register("expect-ad-requests", ExpectAdRequests);
    ScriptRunner::Register("restore-purchases", RestorePurchases);
    ScriptRunner::Register("expect-store-unfinished", ExpectStoreUnfinished);
    ScriptRunner::Register("kill-at", KillAt);
    ScriptRunner::Register("say", Say);
    ScriptRunner::Register("ad-answer", AdAnswer);
    ScriptRunner::Register("store-answer", StoreAnswer);
    ScriptRunner::Register("expect-ads-shown", ExpectAdsShown);
    ScriptRunner::Register("ad-banner", AdBanner);
    ScriptRunner::Register("expect-banner", ExpectBanner);
    ScriptRunner::Register("show-ad", ShowAd);
    ScriptRunner::Register("show-purchase", ShowPurchase);
}

void InstallPlatformServices(bool headless) {
    // In a window the two static handles stay empty, so the first ad-answer or scripted
    // store-answer replaces the desktop service with a scripted one.
    if (!headless) {
        engine::AdsService::Install(std::make_shared<engine::AdsDesktopPanel>());
        engine::StoreService::Install(std::make_shared<engine::StoreDesktopSheet>());
        engine::MediationSdk::Install(engine::ScriptedMediationSdk::Desktop());
        engine::MobileAdsSdk::Install(std::make_shared<engine::MobileAdsDesktop>());
        engine::ConsentForm::Install(std::make_shared<engine::ConsentFormDesktop>());
        return;
    }
    engine::ScriptedMediationSdk::InstallNew();
    engine::ScriptedMobileAdsSdk::InstallNew();
    engine::ScriptedConsentForm::InstallNew();
    // The handle is kept so that a later ad-answer adjusts this service and its count of shown ads
    // carries on.
    ScriptedAds() = engine::ScriptedAdsService::InstallNew();
    // A run told that the store is unreachable gets the desktop store in that state, headless too.
    if (engine::StoreDesktopSheet::UnreachableByEnvironment()) {
        // The scripted handle stays empty on this path, so a scripted store-answer would install
        // its own store over this one.
        engine::StoreService::Install(std::make_shared<engine::StoreDesktopSheet>());
        return;
    }
    ScriptedStore() = engine::ScriptedStoreService::InstallNew();
    // This answer holds until a store-answer command sets another.
    ScriptedStore()->SetAnswer(engine::ScriptedStoreService::Answer::Never);
}
