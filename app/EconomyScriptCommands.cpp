#include "app/EconomyScriptCommands.h"

#include <charconv>
#include <memory>

#include "app/ScriptRunner.h"
#include "data/IAPConfigs.h"
#include "platform/core/Log.h"
#include "platform/services/AdsDesktopPanel.h"
#include "platform/services/AdsService.h"
#include "platform/services/StoreDesktopSheet.h"
#include "platform/services/StoreService.h"

namespace {

std::shared_ptr<engine::ScriptedAdsService>& ScriptedAds() {
    static std::shared_ptr<engine::ScriptedAdsService> ads;
    return ads;
}

std::shared_ptr<engine::ScriptedStoreService>& ScriptedStore() {
    static std::shared_ptr<engine::ScriptedStoreService> store;
    return store;
}

bool ParseFrames(const std::vector<std::string>& a, int& frames) {
    frames = 1;
    if (a.size() < 2) return true;
    auto [p, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), frames);
    return ec == std::errc() && p == a[1].data() + a[1].size() && frames >= 1;
}

ScriptResult AdAnswer(const std::vector<std::string>& a, ScriptContext&) {
    using A = engine::ScriptedAdsService::Answer;
    const char* usage = "usage: ad-answer complete|fail|close|never|not-ready [FRAMES]";
    int frames = 1;
    if (a.empty() || a.size() > 2 || !ParseFrames(a, frames)) return ScriptResult::Fail(usage);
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
    if (!ScriptedAds() || engine::AdsService::Current() != ScriptedAds().get())
        ScriptedAds() = engine::ScriptedAdsService::InstallNew();
    ScriptedAds()->SetAnswer(answer, frames);
    return ScriptResult::Ok();
}

ScriptResult StoreAnswer(const std::vector<std::string>& a, ScriptContext&) {
    using A = engine::ScriptedStoreService::Answer;
    const char* usage = "usage: store-answer buy|fail|cancel|pending|never|down|sheet [FRAMES]";
    int frames = 1;
    if (a.empty() || a.size() > 2 || !ParseFrames(a, frames)) return ScriptResult::Fail(usage);
    if (a[0] == "sheet") {
        // The desktop confirmation sheet answers, as in a window run.
        ScriptedStore().reset();
        engine::StoreService::Install(std::make_shared<engine::StoreDesktopSheet>());
        return ScriptResult::Ok();
    }
    if (!ScriptedStore() || engine::StoreService::Current() != ScriptedStore().get())
        ScriptedStore() = engine::ScriptedStoreService::InstallNew();
    auto& store = *ScriptedStore();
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
    const std::size_t shown = ScriptedAds() && engine::AdsService::Current() == ScriptedAds().get()
                                  ? ScriptedAds()->shown().size()
                                  : 0;
    if (std::to_string(shown) == a[0]) return ScriptResult::Ok();
    return ScriptResult::Fail("expected " + a[0] + " rewarded ads shown, " + std::to_string(shown) + " were");
}

ScriptResult ShowAd(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1) return ScriptResult::Fail("usage: show-ad PLACEMENT");
    auto panel = std::make_shared<engine::AdsDesktopPanel>();
    engine::AdsService::Install(panel);
    panel->Show(a[0], [](engine::AdResult r) {
        engine::Log::Info("Ad answered " + std::to_string(static_cast<int>(r)));
    });
    if (!panel->panel()) return ScriptResult::Fail("the ad panel did not open");
    return ScriptResult::Ok();
}

ScriptResult ShowPurchase(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1) return ScriptResult::Fail("usage: show-purchase STORE_KEY");
    auto sheet = std::make_shared<engine::StoreDesktopSheet>();
    std::vector<engine::StoreProduct> products;
    if (auto catalogue = IAPConfigs::Instance())
        for (const IAPConfig& row : catalogue->configs)
            products.push_back(
                {row.keyIAP, engine::ProductKind::Consumable, row.keyIAP, row.GetCostString()});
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
    ScriptRunner::Register("show-ad", ShowAd);
    ScriptRunner::Register("show-purchase", ShowPurchase);
}

void InstallPlatformServices(bool headless) {
    if (!headless) {
        engine::AdsService::Install(std::make_shared<engine::AdsDesktopPanel>());
        engine::StoreService::Install(std::make_shared<engine::StoreDesktopSheet>());
        return;
    }
    ScriptedAds() = engine::ScriptedAdsService::InstallNew();
    ScriptedStore() = engine::ScriptedStoreService::InstallNew();
    ScriptedStore()->SetAnswer(engine::ScriptedStoreService::Answer::Never);
}
