/*
 * Registers the ad components and the mediation's start-up module, then builds the managers on one
 * object that survives scene loads. Register is guarded against repeated calls; CreateManagers is
 * not, and each call makes another holder.
 */
#include "ads/AdsStartup.h"

#include <mutex>

#include "ads/AdBannerScheduler.h"
#include "ads/AdsBannerAnchor.h"
#include "ads/AdsBannerSample.h"
#include "ads/AdsManager.h"
#include "ads/OrvexInitMediationEvent.h"
#include "ads/OrvexLifecycleEvents.h"
#include "ads/OrvexUMP.h"
#include "ads/VardiAdJustManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"

void AdsStartup::Register() {
    // Callers may repeat Register freely: the guard runs the block once for a fresh game.
    static engine::FreshOnce once;
    once([] {
        engine::ComponentRegistry::Register<AdsBannerAnchor>();
        engine::ComponentRegistry::Register<AdsBannerAnchorTopBG>();
        engine::ComponentRegistry::Register<AdsBannerSample>();
        engine::ComponentRegistry::Register<ButtonClaimAds>();
        engine::ComponentRegistry::Register<PopupConsent>();
        OrvexInitMediationEvent::Register();
    });
}

void AdsStartup::CreateManagers() {
    engine::GameObject* holder = engine::GameObject::Create("AdsManager");
    engine::DontDestroyOnLoad(holder);
    // All four share one holder, so destroying it ends them together.
    holder->AddComponent<AdsManager>();
    holder->AddComponent<AdBannerScheduler>();
    holder->AddComponent<VardiAdJustManager>();
    holder->AddComponent<OrvexAppsFlyerAndAdjust>();
}
