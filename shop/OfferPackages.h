#pragma once
// The offer ladder: a column of package steps where only the next unclaimed step can be bought,
// each with its own price; buying grants its rewards and, once the reward dialog closes, the
// ladder slides forward. The dialog ("Dialogs/OfferPackageVerticalDialog"), its step rows and the
// home button that opens it. The dialog is built once and owned by the dialog manager; rows are
// copies of the row template under the ladder's container.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/CostPlatform.h"
#include "data/PackageConfigs.h"
#include "data/UserPackageDatas.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "shop/AutoAdvancingLayout.h"
#include "widgets/BaseButton.h"
#include "widgets/RewardItemUI.h"

class PackageItemUI : public engine::Behaviour {
public:
    int _step = 0;
    engine::Ref<engine::Text> txtPackageItemName;
    engine::Ref<engine::Text> txtPackageCost;
    engine::Ref<engine::Image> imgBgFrame;
    engine::Ref<RewardItemUI> rewardTemplate;
    engine::Ref<engine::RectTransform> pnlScroller;
    engine::Ref<engine::RectTransform> pnlRewardItemsContainer;
    engine::Ref<engine::GameObject> imgLock;
    engine::Ref<engine::Button> btnClaim;
    std::vector<engine::Ref<engine::GameObject>> _listParticleClaimable;
    const PackageItemConfig* config = nullptr;
    std::vector<engine::Ref<RewardItemUI>> rewardsUI;
    std::function<void()> onClaimCallback;
    bool _isAvailable = false;

    FIELDS(PackageItemUI, engine::Behaviour, txtPackageItemName, txtPackageCost, imgBgFrame, rewardTemplate,
           pnlScroller, pnlRewardItemsContainer, imgLock, btnClaim)

    virtual CostConfig CostToClaim() const;
    virtual void ParseData(const PackageItemConfig* step, std::function<void()> onClaimCb);
    virtual void ParseStep(int step) { _step = step; }
    virtual void ParseItemInfo();
    virtual void ParseItemRewards();
    virtual void AlignRewardsHorizontal(int itemCount);
    virtual void ParseItemPrivillegePoint() {}
    virtual void SetAvailable(bool isAvailable);
    virtual void ClickClaimPackageItem();
    virtual void OnTrulyClaimRewardItem();
    // What a real-money claim grants when the store hands the purchase back (the claim above).
    virtual CostPlatform::PurchaseGrant ClaimGrant() const;
    virtual void ParseBGFrame(const SpriteRef& sprite);

    bool isAvailable() const { return _isAvailable; }

protected:
    void Awake() override;
};

// The package rows' walking layout; nothing calls it yet.
class PackageItemLayout : public ForwardItemLayout<PackageItemUI> {
public:
    FIELDS(PackageItemLayout, engine::Behaviour)
};

class OfferPackageDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/OfferPackageVerticalDialog";
    static constexpr const char* kPathHorizontal = "Dialogs/OfferPackageDialog";

    PackageType type = PackageType::Offer;
    engine::Ref<engine::Text> txtRemainTime;
    engine::Ref<engine::GameObject> claimAllDes;
    engine::Ref<AutoAdvancingLayout> autoAdvanceLayout;
    engine::Ref<engine::RectTransform> itemsContainerPos;
    engine::Ref<PackageItemUI> itemTemplate;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::map<int, engine::Ref<PackageItemUI>> packagesUIDict;
    double remainTimeBySec = 0;

    FIELDS(OfferPackageDialog, BaseDialog, type, txtRemainTime, claimAllDes, autoAdvanceLayout,
           itemsContainerPos, itemTemplate, scrollRect)

    // None when the dialog is open or still closing.
    static OfferPackageDialog* ShowDialog(std::function<void()> onClaimCb);
    static OfferPackageDialog* ShowDialogHorizontal(std::function<void()> onClaimCb);

    // The saved package shown; none before a parse found one.
    UserPackageData* package();
    int CurrentStep();
    PackageItemUI* CurrentItem() { return GetItemAtStep(CurrentStep()); }
    PackageItemUI* GetItemAtStep(int step);
    // The countdown's text: "{0}d{1}h" above a day, "hh:mm:ss" below.
    static std::string RemainText(double seconds);

    virtual void ParseData(std::function<void()> onClaimCb);
    virtual void ParsePackageItems(std::function<void()> onClaimCb);
    virtual void OnPackageItemClaimed(int id, int step);
    virtual void CheckIfRewardDialogsClosed(BaseDialog* dialog);
    virtual void ExecuteAdvancePackageItems();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The shown package, found again by id whenever it is read.
    int32_t packageId_ = -1;
    bool hasPackage_ = false;

private:
    engine::Routine ScrollToTop();
};

class OfferPackageIcon : public BaseButton {
public:
    engine::Ref<engine::Text> tmpUnlockLv;

    FIELDS(OfferPackageIcon, BaseButton, tmpUnlockLv)

    void ClickButton() override;
    void CheckNoti() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
