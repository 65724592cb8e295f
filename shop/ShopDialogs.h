#pragma once
// The shop's dialogs around the store widgets: the in-game shop (the store page in a dialog,
// opened from the in-game wallet and from the lose dialog when the coins are short), the in-game
// sale dialog (the no-ads offer or one store package), and the package list. Instances are built
// once per path and owned by the dialog manager.
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "shop/StoreWidgets.h"

class ShopDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/ShopDialog";

    engine::Ref<StoreLayout> storeLayout;
    engine::Ref<StoreNoAdsPackage> noAdsPackage;  // may be none

    FIELDS(ShopDialog, BaseDialog, storeLayout, noAdsPackage)

    // None when the dialog is open or still closing.
    static ShopDialog* ShowDialog();
    // Where a "go to the store" answer leads: the home screen's shop tab while it is on screen,
    // else this dialog (over the game screen, where that tab is hidden).
    static void OpenStore();
    void ParseDataForDialog();
    void AnimationShow() override;
    void AnimationHide() override;
    // How many times the delayed rebuild has laid the store out since the last show.
    int rebuilds() const { return rebuilds_; }

private:
    engine::Routine DelayRebuild();
    int rebuilds_ = 0;
};

// A store package group the in-game sale dialog fills itself.
class StorePackageGroupInGame : public StorePackageGroup {
public:
    FIELDS(StorePackageGroupInGame, StorePackageGroup)

    void DelayRebuildLayout();

protected:
    void Start() override {}

private:
    engine::Routine DelayRebuild();
};

class SalePackageInGameDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/SalePackageInGameDialog";

    engine::Ref<StoreNoAdsPackage> noAdsPackage;
    engine::Ref<StorePackageGroupInGame> storePackageGroup;
    engine::Ref<engine::Text> tmpTitle;

    FIELDS(SalePackageInGameDialog, BaseDialog, noAdsPackage, storePackageGroup, tmpTitle)

    static SalePackageInGameDialog* ShowDialog(bool showNoads);
    void ParseData(bool showNoads);
    void OnBuySuccessCallback();
};

// A store package row that features its bag.
class PackageBagItem : public StorePackageItem {
public:
    engine::Ref<RewardItemUI> bag;

    FIELDS(PackageBagItem, StorePackageItem, bag)

    void ParseData(const StorePackageConfig* entry,
                   std::function<void(const StorePackageConfig&)> cb) override;
    void ParseReward() override;
};

class PackageDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/PackageDialogs";

    engine::Ref<StorePackageGroup> packageGroup;
    engine::Ref<engine::Button> _btnPrev;
    engine::Ref<engine::Button> _btnNext;

    FIELDS(PackageDialogs, BaseDialog, packageGroup, _btnPrev, _btnNext)

    static PackageDialogs* ShowDialog(const std::vector<const StorePackageConfig*>& packages);
    void ClickNextPage();
    void ClickPrevPage();

protected:
    void Awake() override;
};
