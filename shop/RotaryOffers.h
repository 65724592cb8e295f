#pragma once
// The timed (infinite rotary) offer: a ladder whose next step unlocks after a wait that can be
// skipped for a price; premium steps (real money) can be skipped for nothing and are granted all
// at once by buying the package's pass, which also makes every later step free. The dialog
// ("Dialogs/InfiniteRotaryOfferDialog"), its timed rows, the pass dialog
// ("Dialogs/InfiniteOfferPurchaseDialogs"), the home button and the snake grid layout of the
// rotary screens. Dialogs are owned by the dialog manager, the rest by their objects.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/PackageConfigs.h"
#include "data/UserPackageDatas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "shop/OfferPackages.h"
#include "widgets/RewardLayoutUI.h"

class TimingRotaryPackageItemUI : public PackageItemUI {
public:
    int PackageId = 0;
    SpriteRef _sprFree;
    SpriteRef _sprPremium;
    engine::Ref<engine::GameObject> _pnBtnWaitToClaim;
    engine::Ref<engine::Text> _tmpTimerWait2Claim;
    engine::Ref<engine::Button> _btnWatchToSkipTime;
    engine::Ref<engine::GameObject> _pnBtnFree;
    engine::Ref<engine::GameObject> _pnBtnPremium;
    engine::Ref<engine::Button> _btnSkip;
    engine::Ref<engine::Button> _btnPurchaseAllOffers;
    engine::Ref<engine::Text> _tmpCostSkipTime;
    double timeRemaining = std::numeric_limits<double>::max();
    std::function<void(int)> onSkipCallback;
    bool _isPurchasePackage = false;

    FIELDS(TimingRotaryPackageItemUI, PackageItemUI, _sprFree, _sprPremium, _pnBtnWaitToClaim,
           _tmpTimerWait2Claim, _btnWatchToSkipTime, _pnBtnFree, _pnBtnPremium, _btnSkip,
           _btnPurchaseAllOffers, _tmpCostSkipTime)

    // The step as a timed step; none (logged) for a step of another class.
    const InfiniteRotaryPackageItemConfig* InfiniteItemConfig() const;
    bool IsPremiumItem() const;

    CostConfig CostToClaim() const override;
    void ParseData(const PackageItemConfig* step, std::function<void()> onClaimCb) override;
    void SetAvailable(bool isAvailable) override;
    void OnTrulyClaimRewardItem() override;
    CostPlatform::PurchaseGrant ClaimGrant() const override;

    void SetPurchased(bool isPurchased);
    void SetButton();
    void UpdateRemainingTime(double t);
    void OnClickSkip();
    void CompleteWaitintg(bool isComplete);
    void OnClickPurchasePremiumItem();
    void OnClickSkipPremiummItem();

protected:
    void Awake() override;
};

class InfiniteRotaryOfferDialog : public OfferPackageDialog {
public:
    static constexpr const char* kPathRotary = "Dialogs/InfiniteRotaryOfferDialog";

    engine::Ref<engine::Button> _btnPurchaseAllOfer;
    engine::Ref<engine::Transform> _btnSkippedPremiumItem;
    engine::Ref<engine::ScrollRect> _ScrollRect;

    FIELDS(InfiniteRotaryOfferDialog, OfferPackageDialog, _btnPurchaseAllOfer, _btnSkippedPremiumItem,
           _ScrollRect)

    static InfiniteRotaryOfferDialog* ShowRotaryDialog();
    UserInfiniteRotaryPackageData* timedPackage();

    void OnCompleteShow() override;
    void ParseData(std::function<void()> onClaimCb) override;
    void ParsePackageItems(std::function<void()> onClaimCb) override;
    void OnPackageItemClaimed(int id, int step) override;
    virtual void OnPackageItemSkipped(int step);
    void OnPurchasedPackageSuccess(int packageID);
    void OnClickPurchasePremiumItems();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

class InfiniteRotaryPurchaseOfferDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/InfiniteOfferPurchaseDialogs";

    RewardList skippedReward;
    std::function<void()> _onPurchasePackage;  // never set by the game
    engine::Ref<RewardLayoutUI> _rewardLayoutUI;
    engine::Ref<engine::Text> _tmpPrice;
    engine::Ref<engine::GameObject> _gSkippedItem;
    engine::Ref<engine::GameObject> _gNotHaveSkippedItem;
    engine::Ref<engine::Button> _btnPurchase;

    FIELDS(InfiniteRotaryPurchaseOfferDialog, BaseDialog, _rewardLayoutUI, _tmpPrice, _gSkippedItem,
           _gNotHaveSkippedItem, _btnPurchase)

    static InfiniteRotaryPurchaseOfferDialog* ShowDialog();
    // The skipped premium steps' rewards merged by kind and id, in skip order.
    static RewardList MergeSkipped(const UserInfiniteRotaryPackageData& package);
    // A bought pass: the skipped steps' rewards granted at the placement and shown, then the
    // saved package marks the pass bought; `afterRewards` runs between the two. False when the
    // package is not held.
    static bool GrantPass(int32_t packageId, const std::string& where,
                          const std::function<void()>& afterRewards = nullptr);
    void OnCompleteShow() override;
    void ClickPurchase();

protected:
    void Awake() override;
};

class InfiniteRotaryOfferIcon : public BaseButton {
public:
    engine::Ref<engine::Text> _tmpTimeRemainOfItem;
    engine::Ref<engine::GameObject> _gUI;

    FIELDS(InfiniteRotaryOfferIcon, BaseButton, _tmpTimeRemainOfItem, _gUI)

    static InfiniteRotaryOfferIcon* Instance();
    bool IsHasOfferActive();
    double TimeRemainWaitClaimItemOffer();
    void Check();
    void ClickButton() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    UserInfiniteRotaryPackageData* current();
    int32_t packageId_ = -1;
    static engine::Ref<InfiniteRotaryOfferIcon> _instance;
};

// Active children in a snake grid: rows run left to right, then right to left.
class RotaryPackageLayoutGroup : public engine::LayoutGroup {
public:
    int m_ColumnConstraint = 0;  // 0: none
    int m_RowConstraint = 0;     // 0: none; wins over the column constraint
    engine::Vector2 m_CellSize{100, 100};
    engine::Vector2 m_Spacing;
    engine::Ref<engine::ContentSizeFitter> m_ContentSizeFitter;
    engine::Vector2 m_ItemsPerAxis;

    FIELDS(RotaryPackageLayoutGroup, engine::LayoutGroup, m_ColumnConstraint, m_RowConstraint, m_CellSize,
           m_Spacing, m_ContentSizeFitter)

    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;

    // (row, column) of the k-th active child among `columns`.
    static std::pair<int, int> CellOf(int k, int columns);
};
