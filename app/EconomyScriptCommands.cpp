/*
 * Installs the ad, store and consent services for a run and gives scripts commands to steer and
 * check them. InstallPlatformServices chooses desktop panels for a window run and scripted
 * services for a headless one; the commands then change the answers or put another service in
 * place. The scripted ads and store are shared between commands through function-local statics.
 * Since a command can replace the installed service, those that reuse a static one first compare
 * it with the current service.
 */
#include "app/EconomyScriptCommands.h"

#include <charconv>
#include <memory>

#include "app/ScriptRunner.h"
#include "data/IAPConfigs.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/services/AdsDesktopPanel.h"
#include "platform/services/AdsService.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/MediationSdk.h"
#include "platform/services/MobileAdsSdk.h"
#include "platform/services/StoreDesktopSheet.h"
#include "platform/services/StoreService.h"

namespace {

// Null until a scripted service is first installed. The pointer keeps that service alive even
// after another replaces it, so comparing its address with the current one is reliable: no later
// service can get the same address.
std::shared_ptr<engine::ScriptedAdsService>& ScriptedAds() {
    static std::shared_ptr<engine::ScriptedAdsService> ads;
    return ads;
}

// The mediation network the script set up, when it is still the installed one.
engine::ScriptedMediationSdk* ScriptedMediation() {
    return dynamic_cast<engine::ScriptedMediationSdk*>(engine::MediationSdk::Current());
}

// Works as ScriptedAds does, except that store-answer sheet empties it again.
std::shared_ptr<engine::ScriptedStoreService>& ScriptedStore() {
    static std::shared_ptr<engine::ScriptedStoreService> store;
    return store;
}

// Reads the optional second argument and gives 1 when it is absent. The number must use up the
// whole text: "30" gives 30, while "30f", "0", "-2", an empty text and a number too large for int
// are refused.
bool ParseFrames(const std::vector<std::string>& a, int& frames) {
    frames = 1;
    if (a.size() < 2) return true;
    auto [p, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), frames);
    return ec == std::errc() && p == a[1].data() + a[1].size() && frames >= 1;
}

// How the mediation network plays the next full-screen ads; "panel" shows the desktop panel
// that a script clicks through.
void SetMediationAnswer(const std::string& answer, int frames) {
    engine::ScriptedMediationSdk* sdk = ScriptedMediation();
    if (!sdk) return;
    using O = engine::ScriptedMediationSdk::Outcome;
    // Set on each call, so an answer other than "panel" turns the panels off again.
    sdk->panels = answer == "panel";
    sdk->playFrames = frames;
    sdk->rewardedFills = answer != "not-ready";
    sdk->interstitialFills = answer != "not-ready";
    // The stock of rewarded ads is changed only when it disagrees with the answer, so giving the
    // same answer twice does not drain or fill it again. The refill also waits until calls() has
    // an entry.
    if (answer == "not-ready" && sdk->IsRewardedVideoAvailable()) sdk->DrainRewarded();
    if (answer != "not-ready" && !sdk->IsRewardedVideoAvailable() && sdk->calls().size() > 0) sdk->FillRewarded();
    // "not-ready" matches none of these words, so the outcome set earlier stays in place.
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
    // Handled before the ads service is touched, because its Answer has no value for a panel; only
    // the mediation network is told.
    if (a[0] == "panel") {
        SetMediationAnswer(a[0], frames);
        return ScriptResult::Ok();
    }
    // The word is settled before anything is installed, so an unknown one leaves the services as
    // they were.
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
    // A scripted service that is still installed is kept, and with it the shown ads that
    // expect-ads-shown counts. A new one is made only when there is none or another service, such
    // as show-ad's panel, has taken its place.
    if (!ScriptedAds() || engine::AdsService::Current() != ScriptedAds().get())
        ScriptedAds() = engine::ScriptedAdsService::InstallNew();
    ScriptedAds()->SetAnswer(answer, frames);
    // The network gets the same answer, since rewarded ads can be shown through either of the two.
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
        auto [p, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), seconds);
        if (ec != std::errc() || p != a[1].data() + a[1].size() || seconds < 0)
            return ScriptResult::Fail("expect-banner: bad SECONDS");
    }
    // Each second counts as 60 steps, cut to a whole number. With 0.5 that is 30 steps and 31
    // looks at the banner, one before the first step and one after each. Without SECONDS there is
    // a single look and no step.
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i <= frames; ++i) {
        // The first match ends the wait: "hidden 2" succeeds at once when no banner shows, and
        // does not watch it for two seconds.
        if (sdk->bannerShowing() == wanted) return ScriptResult::Ok();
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
        // With the static pointer emptied above, the next answer other than "sheet" installs a new
        // scripted store in place of this one.
        engine::StoreService::Install(std::make_shared<engine::StoreDesktopSheet>());
        return ScriptResult::Ok();
    }
    if (!ScriptedStore() || engine::StoreService::Current() != ScriptedStore().get())
        ScriptedStore() = engine::ScriptedStoreService::InstallNew();
    auto& store = *ScriptedStore();
    // Set on each call, so "buy" after "down" lets the store initialize again. "down" also takes
    // the Never answer below.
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
    // The total adds both sources: two ads from the scripted service and one from the network make
    // 3. A scripted service that is no longer installed counts as 0.
    std::size_t shown = ScriptedAds() && engine::AdsService::Current() == ScriptedAds().get()
                            ? ScriptedAds()->shown().size()
                            : 0;
    if (engine::ScriptedMediationSdk* sdk = ScriptedMediation()) shown += static_cast<std::size_t>(sdk->rewardedShows());
    // Compared as text, so the number must be written plainly: "3" matches three ads and "03" does
    // not.
    if (std::to_string(shown) == a[0]) return ScriptResult::Ok();
    return ScriptResult::Fail("expected " + a[0] + " rewarded ads shown, " + std::to_string(shown) + " were");
}

ScriptResult ShowAd(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1) return ScriptResult::Fail("usage: show-ad PLACEMENT");
    auto panel = std::make_shared<engine::AdsDesktopPanel>();
    // The panel stays the current ads service after the command ends.
    engine::AdsService::Install(panel);
    panel->Show(a[0], [](engine::AdResult r) {
        engine::Log::Info("Ad answered " + std::to_string(static_cast<int>(r)));
    });
    // The command succeeds as soon as the panel is open. The answer goes to the log through the
    // callback, as the number of the enum value.
    if (!panel->panel()) return ScriptResult::Fail("the ad panel did not open");
    return ScriptResult::Ok();
}

ScriptResult ShowPurchase(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1) return ScriptResult::Fail("usage: show-purchase STORE_KEY");
    auto sheet = std::make_shared<engine::StoreDesktopSheet>();
    // Built from the config rows, with the store key as both the first and the third field and
    // each row as a consumable. Without a catalogue the list stays empty.
    std::vector<engine::StoreProduct> products;
    if (auto catalogue = IAPConfigs::Instance())
        for (const IAPConfig& row : catalogue->configs)
            products.push_back(
                {row.keyIAP, engine::ProductKind::Consumable, row.keyIAP, row.GetCostString()});
    // The sheet must have its products before Purchase can look for the key.
    sheet->Initialize(std::move(products));
    engine::StoreService::Install(sheet);
    sheet->Purchase(a[0], [](engine::PurchaseResult r) {
        engine::Log::Info("Purchase answered " + std::to_string(static_cast<int>(r)));
    });
    if (!sheet->sheet()) return ScriptResult::Fail("no purchase sheet for '" + a[0] + "'");
    return ScriptResult::Ok();
}

}  // namespace

void RegisterEconomyScriptCommands() {
    ScriptRunner::Register("ad-answer", AdAnswer);
    ScriptRunner::Register("store-answer", StoreAnswer);
    ScriptRunner::Register("expect-ads-shown", ExpectAdsShown);
    ScriptRunner::Register("ad-banner", AdBanner);
    ScriptRunner::Register("expect-banner", ExpectBanner);
    ScriptRunner::Register("show-ad", ShowAd);
    ScriptRunner::Register("show-purchase", ShowPurchase);
}

void InstallPlatformServices(bool headless) {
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
    // Kept in the static so that a later ad-answer steers this same service.
    ScriptedAds() = engine::ScriptedAdsService::InstallNew();
    // A run told that the store is unreachable gets the desktop store in that state, headless too.
    if (engine::StoreDesktopSheet::UnreachableByEnvironment()) {
        engine::StoreService::Install(std::make_shared<engine::StoreDesktopSheet>());
        // ScriptedStore stays null on this path, so the first store-answer that needs a scripted
        // store installs one over the desktop store.
        return;
    }
    ScriptedStore() = engine::ScriptedStoreService::InstallNew();
    // Purchases get no answer until a script chooses one with store-answer.
    ScriptedStore()->SetAnswer(engine::ScriptedStoreService::Answer::Never);
}
