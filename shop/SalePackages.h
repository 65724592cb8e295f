#pragma once
// The tabbed sale-package dialog ("Dialogs/SalePackageDialog"): one timed package per tab (the
// daily, weekly and monthly kinds), every unclaimed step claimable in any order, a countdown to
// the package's end; and the home buttons that open it and the package list. The tabs find their
// package's claims by its id, which is the tab kind's number for the packages these tabs show.
#include <map>
#include <string>
#include <vector>

#include "data/PackageType.h"
#include "data/UserPackageDatas.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "shop/AutoAdvancingLayout.h"
#include "shop/OfferPackages.h"
#include "widgets/BaseButton.h"
#include "widgets/TabBase.h"

class SalePackageTabContent : public TabContent {
public:
    PackageType type = PackageType::Daily;
    engine::Ref<engine::Text> txtPackageName;
    engine::Ref<engine::Text> txtRemainTime;
    engine::Ref<engine::RectTransform> itemsContainerPos;
    engine::Ref<AutoAdvancingLayout> autoAdvancingLayout;
    engine::Ref<PackageItemUI> itemTemplate;
    double remainTimeBySec = 0;
    std::map<int, engine::Ref<PackageItemUI>> packageItemsDict;

    FIELDS(SalePackageTabContent, TabContent, type, txtPackageName, txtRemainTime, itemsContainerPos,
           autoAdvancingLayout, itemTemplate)

    UserPackageData* package();
    PackageType GetPackageType() const { return type; }
    std::string RemainTime() const { return OfferPackageDialog::RemainText(remainTimeBySec); }

    void ParseData();
    void ParsePackageInfo();
    void ParsePackageItems();
    void OnPackageItemClaimed(int id, int step);
    void CheckIfRewardDialogsClosed(BaseDialog* dialog);
    void ExecuteAdvancePackageItems();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int32_t packageId_ = -1;
    bool hasPackage_ = false;
};

class SalePackageDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/SalePackageDialog";
    static constexpr int INIT_TAB_INDEX = 0;

    engine::Ref<TabBase> tabBase;
    std::vector<engine::Ref<SalePackageTabContent>> tabContents;
    engine::Ref<OfferPackageDialog> offerPackageTab;  // not used

    FIELDS(SalePackageDialog, BaseDialog, tabBase, tabContents)

    static SalePackageDialog* ShowDialog();
    void ParseData();
};

class SalePackageIcon : public BaseButton {
public:
    FIELDS(SalePackageIcon, BaseButton)
    void ClickButton() override;
};

class PackageIcon : public BaseButton {
public:
    FIELDS(PackageIcon, BaseButton)
    void ClickButton() override;
};
