#pragma once
// The store screen's widgets: the rows of the coin, booster and gem groups, the groups and the
// layout that fills them, the first-purchase badge, the no-ads offer and the store packages.
// Every row reads its entry from the store catalogue, buys through the store flow and parses
// again after any completed store purchase. They live in the store templates
// ("Prefabs/Shop/StoreLayout", the shop dialogs) and are owned by their objects.
#include <functional>
#include <string>
#include <vector>

#include "data/FeatureConfigs.h"
#include "data/StoreConfigs.h"
#include "data/UserStoreDatas.h"
#include "home/RewardStepLayout.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Text.h"
#include "widgets/RewardItemUI.h"
#include "widgets/RewardLayoutUI.h"

class StoreFirstPurchaseBonusAnim : public engine::Behaviour {
public:
    static constexpr float INTERVAL = 5.0f;

    engine::Ref<engine::Text> _tmpValueBonus;
    engine::Ref<engine::GameObject> _gUI;
    std::optional<RewardConfig> _reward;
    float _timer = 0;
    bool _sideShowingTitle = true;
    std::string title;
    std::string value;

    FIELDS(StoreFirstPurchaseBonusAnim, engine::Behaviour, _tmpValueBonus, _gUI)

    // "1ST " and the localised "DES_PURCHASE".
    static const std::string& TITLE();
    // None turns the badge off.
    void ParseReward(const RewardConfig* reward);
    void SwitchText();

protected:
    void Update() override;
};

using StorePurchaseCallback = std::function<void(const StoreConfig&)>;

class StoreItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> txtLimited;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Button> btPurchase;
    engine::Ref<engine::GameObject> panelLimited;
    engine::Ref<engine::GameObject> _gBoostAddValue;
    engine::Ref<engine::Text> _tmpValueBoostAdd;
    engine::Ref<engine::GameObject> _gBoostSubtractValue;
    engine::Ref<engine::Text> _tmpValueBoostSubtract;
    const StoreConfig* config = nullptr;  // the catalogue's entry
    UserStoreData* datas = nullptr;
    StorePurchaseCallback callback;

    FIELDS(StoreItem, engine::Behaviour, txtName, txtReward, txtPrice, txtLimited, imgIcon, btPurchase,
           panelLimited, _gBoostAddValue, _tmpValueBoostAdd, _gBoostSubtractValue, _tmpValueBoostSubtract)

    UserStoreData* StoreData();
    bool IsCanPurchase();
    int32_t LimitedInDay();
    bool NeedConfirmPurchase() const;
    bool IsCanClaimFree();

    virtual void ParseData(const StoreConfig* entry, StorePurchaseCallback purchaseCallback);
    virtual void ClickInfo() {}
    virtual void ClickPurchase();
    virtual void SetItemNameAndPrice();
    void Purchase();
    // Step 301 of the home tutorial on the buy button: its tap also moves the tutorial on.
    void AddTutorialHightLight();
    // A listener of the buy button's taps, under `key` (one per key).
    void AssignClick(const engine::EventKey& key, std::function<void()> action);
    void UnassignClick(const engine::EventKey& key);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The coin confirmation, then the purchase.
    void ConfirmThenPurchase(const std::string& placement);
    std::shared_ptr<StoreConfigs> catalogue_;  // keeps `config` alive
};

class StoreCoinItem : public StoreItem {
public:
    engine::Ref<engine::Image> _bg;
    engine::Ref<StoreFirstPurchaseBonusAnim> _firstPurchaseAnim;

    FIELDS(StoreCoinItem, StoreItem, _bg, _firstPurchaseAnim)

    const StoreCoinConfig* _coinConfig() const { return dynamic_cast<const StoreCoinConfig*>(config); }
    void ParseData(const StoreConfig* entry, StorePurchaseCallback purchaseCallback) override;
    void ClickInfo() override;
    void ClickPurchase() override;
    void SetItemNameAndPrice() override;
    void SetFirstPurchaseBonus(const RewardConfig* reward);
};

// A row selling a bag: its info opens the bag dialog with the row's price.
class StoreBagItem : public StoreItem {
public:
    FIELDS(StoreBagItem, StoreItem)

    // The bag when the entry's only reward is a bag; none otherwise.
    const BagConfig* bagConfig() const;
    void ParseData(const StoreConfig* entry, StorePurchaseCallback purchaseCallback) override;
    void ClickInfo() override;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<BagConfigs> bags_;
};

class StoreLayoutGroup : public engine::Behaviour {
public:
    engine::Ref<StoreItem> itemTemplate;  // a row under panelItem, hidden; rows are its copies
    engine::Ref<engine::RectTransform> panelItem;
    engine::Ref<engine::Text> txtGroupTitle;
    std::vector<engine::Ref<StoreItem>> items;

    FIELDS(StoreLayoutGroup, engine::Behaviour, itemTemplate, panelItem, txtGroupTitle)

    virtual void ParseData(const std::vector<const StoreConfig*>& configs, StorePurchaseCallback callback);
    StoreItem* GetFreeItemCamCollect();
    void ParseTitle(const std::string& text);

protected:
    void Awake() override;
    // Row i, created from the template when missing; `created` tells which.
    StoreItem* RowAt(std::size_t i, bool& created);
};

class StoreCoinLayoutGroup : public StoreLayoutGroup {
public:
    FIELDS(StoreCoinLayoutGroup, StoreLayoutGroup)

    void ParseData(const std::vector<const StoreConfig*>& configs, StorePurchaseCallback callback) override;
    void ReloadFirstPurchase(const StoreConfig& entry);
};

class StoreDailyDealLayoutGroup : public StoreLayoutGroup {
public:
    FIELDS(StoreDailyDealLayoutGroup, StoreLayoutGroup)
};

// The ads-bonus ladder on top of the store: a reward per rewarded ad, step by step, then a reset
// countdown once every step is taken (placement "Store_AdsBonus").
class BannerCoinAdsRewards : public engine::Behaviour {
public:
    engine::Ref<engine::Text> tmpRemainTimer;
    engine::Ref<engine::Text> tmpWatchAdsLeft;
    engine::Ref<engine::GameObject> timerResetContain;
    engine::Ref<engine::GameObject> btnWatchAdsContain;
    engine::Ref<engine::GameObject> desTitle;
    engine::Ref<engine::GameObject> desComplete;
    engine::Ref<RewardItemNameUI> rewardUI;
    std::shared_ptr<AdsBonusConfigs> adsBonusConfigs;
    double remainTime = -1;

    FIELDS(BannerCoinAdsRewards, engine::Behaviour, tmpRemainTimer, tmpWatchAdsLeft, timerResetContain,
           btnWatchAdsContain, desTitle, desComplete, rewardUI)

    const AdsBonusConfig* CurrentAdsBonusConfig() const;
    void ParseData();
    void ClickWatchAds();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ParseWatchState();
    void ParseRewardState();
};

// The store page: the coin, booster and gem groups in one scroll.
class StoreLayout : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/Shop/StoreLayout";

    engine::Ref<engine::RectTransform> panel;
    engine::Ref<StoreCoinLayoutGroup> coinsLayout;
    engine::Ref<StoreLayoutGroup> boostersLayout;
    engine::Ref<StoreCoinLayoutGroup> skipitsLayout;
    engine::Ref<ScrollMoveToTarget> scrollMovetoTarget;
    engine::Ref<BannerCoinAdsRewards> _bannerCoinReward;  // optional

    FIELDS(StoreLayout, engine::Behaviour, panel, coinsLayout, boostersLayout, skipitsLayout,
           scrollMovetoTarget, _bannerCoinReward)

    // The store page's one entry: a store page built from its template under `parent`, parsed
    // and laid out; none when the template is missing. The home pager's store page calls it.
    static StoreLayout* CreateIn(engine::GameObject* parent);

    void ParseData();
    void ParseGroupTitles();
    void DelayRebuildLayout();
    void MoveToCoin();
    void MoveToSkipit();
    void MoveToBooster();
    // The first free row of the coins, else of the boosters; none when there is none.
    StoreItem* MoveToFreeItem();
    bool isParsed() const { return parsed_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Rebuild();
    void MoveTo(engine::Component* group);
    bool parsed_ = false;
};

class StoreNoAdsPackage : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<RewardItemUI> _rewardExtra;
    engine::Ref<engine::Button> btPurchase;
    const StoreConfig* config = nullptr;
    bool isLoadDoneData = false;
    std::function<void()> buySuccessCb;

    FIELDS(StoreNoAdsPackage, engine::Behaviour, txtName, txtDescription, txtPrice, _rewardExtra, btPurchase)

    const StoreConfig* Config() const;
    void ParseData(const StoreConfig* entry, std::function<void()> buySucessCb);
    void SetTextContents();
    void ClickPurchase();
    void Purchase();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<StoreConfigs> catalogue_;
};

class StorePackageItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> txtDiscount;
    engine::Ref<engine::Text> txtXValue;
    engine::Ref<RewardLayoutUI> rewardLayout;
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::GameObject> goXValue;
    engine::Ref<engine::Button> btPurchase;
    const StorePackageConfig* config = nullptr;
    std::function<void(const StorePackageConfig&)> callback;

    FIELDS(StorePackageItem, engine::Behaviour, txtName, txtDescription, txtPrice, txtDiscount, txtXValue,
           rewardLayout, imgBG, goXValue, btPurchase)

    virtual void SetItemNameAndPrice();
    virtual void ParseData(const StorePackageConfig* entry,
                           std::function<void(const StorePackageConfig&)> cb);
    virtual void ParseReward();
    virtual void ClickPurchase();

protected:
    void Awake() override;
    void ParseXValue();
};

// The vertical package card: no-ads mark or first reward, the middle rewards, the last one.
class StorePackageItemVerT : public StorePackageItem {
public:
    engine::Ref<RewardLayoutUI> rewardLayout2;
    engine::Ref<RewardLayoutUI> rewardLayout3;
    engine::Ref<engine::GameObject> _gNoAds;

    FIELDS(StorePackageItemVerT, StorePackageItem, rewardLayout2, rewardLayout3, _gNoAds)

    void ParseData(const StorePackageConfig* entry,
                   std::function<void(const StorePackageConfig&)> cb) override;
    void ParseReward() override;
};

class StorePackageGroup : public engine::Behaviour {
public:
    engine::Ref<StorePackageItem> itemTemplate;
    engine::Ref<engine::RectTransform> panelPackage;
    engine::Ref<engine::ScrollSnap> scrollSnap;
    std::vector<engine::Ref<StorePackageItem>> items;

    FIELDS(StorePackageGroup, engine::Behaviour, itemTemplate, panelPackage, scrollSnap)

    void ParseData(const std::vector<const StorePackageConfig*>& configs,
                   std::function<void(const StorePackageConfig&)> callback);
    // The pager's page; 0 without a pager.
    int CurrentPage() const { return scrollSnap ? scrollSnap->CurrentPage() : 0; }
    void NextPage() { MoveToPage(CurrentPage() + 1); }
    void PrevPage() { MoveToPage(CurrentPage() - 1); }
    void MoveToPage(int page);
    engine::RectTransform* RectContent() const { return panelPackage.Get(); }

protected:
    void Awake() override;
    void Start() override;
};
