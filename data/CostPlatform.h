#pragma once
// What the price kinds ask of the ad layer and the purchase manager, which sit above the player
// data in the build: AdsManager::ShowVideoReward (ads/) and IAPManager's BuyProduct,
// IsInitialized and FormatMoneyLocal (shop/). When those facades start they install themselves
// here; until then the least they promise is done directly on the platform's stand-in services
// (platform/services: AdsService, StoreService), so the price kinds never change when the real
// facades arrive. No service installed means no ad is ever ready and the store never
// initialises: nothing is paid and no callback reports a success. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "data/IAPPurchaseData.h"
#include "platform/core/Event.h"

class CostPlatform {
public:
    using Done = std::function<void(bool)>;
    struct Facades {
        std::function<void(const std::string& where, Done done)> showVideoReward;
        std::function<bool()> isInitialized;
        std::function<void(const std::string& key, const std::string& where, Done done)> buyProduct;
        std::function<std::string(const std::string& key)> formatMoneyLocal;
        // The price kinds' one-shot sounds; empty plays them on the sound manager. Tests listen here.
        std::function<void(const std::string& clip)> playSound;
        std::function<void(const std::string& where)> showInterstitial;
    };

    // The purchase manager's completion event: (true, record) for each purchase the store
    // completes, (false, none) for each it fails or cancels; raised before the buyer's callback.
    // The stand-in raises it; an installed buyProduct facade raises it itself.
    static inline engine::Event<bool, const std::optional<IAPPurchaseData>&> onPurchaseCompleted;

    // How long a rewarded ad is waited for when none is ready at the first ask.
    static constexpr double kAdWaitSeconds = 2.0;

    // The ad facade's ShowVideoReward: done(true) when the ad was watched to the end, done(false)
    // when it failed or was closed early; when no ad becomes ready (after one frame and
    // kAdWaitSeconds), done is never called.
    static void ShowVideoReward(const std::string& where, Done done);
    // The purchase manager's: whether the store has initialised (the stand-in store is started
    // with one product per catalogue row on the first ask).
    static bool IsInitialized();
    // Buys the product of the store key; done hears once when the store answers. A store not
    // initialised or a product it does not sell is only logged, and done is never called.
    static void BuyProduct(const std::string& key, const std::string& where, Done done);
    // The store's localised price, else the catalogue's "$4.99", else the empty text.
    static std::string FormatMoneyLocal(const std::string& key);

    // The ad facade's ShowInterstitial: one full-screen ad at the placement when one is ready now;
    // nothing waits for it and nothing is granted. Cool-downs belong to the ad layer.
    static void ShowInterstitial(const std::string& where);

    // A one-shot effect through the sound manager (or the installed listener).
    static void PlaySound(const std::string& clip);

    // What a real-money purchase grants, kept with the store's transaction so that the purchase
    // manager can grant it when the store hands the transaction back in a later run (the game
    // was killed between the store's answer and the saved grant) or on a restore. `kind` names
    // a grant registered below; `arg` is its argument (a store item's id, say).
    struct PurchaseGrant {
        std::string kind;
        std::string arg;
    };
    // Grants the goods of one purchase at the placement, as the buyer's callback does; false when
    // the argument names nothing that can be granted. `defaultArg` gives, for a catalogue row id,
    // the argument of the entry that sells that product when a transaction came back without
    // the buyer's grant (a restore of a purchase made before grants were kept); may be empty.
    struct GrantEntry {
        std::function<bool(const std::string& arg, const std::string& where)> grant;
        std::function<std::optional<std::string>(int32_t iapId)> defaultArg;
    };
    static void RegisterGrant(const std::string& kind, GrantEntry entry);
    static const GrantEntry* FindGrant(const std::string& kind);
    // The registered grant that sells the catalogue row when no buyer said, or none.
    static std::optional<PurchaseGrant> DefaultGrant(int32_t iapId);
    // Names the grant of the purchases started inside it (a price's Use called in its scope);
    // the purchase manager reads it when the purchase starts.
    class GrantScope {
    public:
        explicit GrantScope(PurchaseGrant grant);
        ~GrantScope();
        GrantScope(const GrantScope&) = delete;
        GrantScope& operator=(const GrantScope&) = delete;

    private:
        PurchaseGrant previous_;
    };
    static const PurchaseGrant& CurrentGrant();

    // Empty members keep the stand-in's behaviour; Install({}) puts every stand-in back.
    static void Install(Facades facades);
    static const Facades& InstalledFacades();
    // Sets only the purchase manager's three members (isInitialized, buyProduct,
    // formatMoneyLocal), keeping the others; empty ones put the stand-in back.
    static void InstallPurchases(std::function<bool()> isInitialized,
                                 std::function<void(const std::string&, const std::string&, Done)> buyProduct,
                                 std::function<std::string(const std::string&)> formatMoneyLocal);
    // Sets only the ad facade's two members (showVideoReward, showInterstitial), keeping the
    // others; empty ones put the stand-in back.
    static void InstallAds(std::function<void(const std::string& where, Done done)> showVideoReward,
                           std::function<void(const std::string& where)> showInterstitial);
};
