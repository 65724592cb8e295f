/*
 * Fills the tabs of the sale dialog with one row per unclaimed package step and takes a row away
 * once its claim has been shown to the player. SalePackageDialog's ParseData picks the first tab
 * and then has each tab look up its package, title, countdown and rows. A claim arrives as an
 * event while the tab is enabled; the tab then waits for a reward dialog to close before it hides
 * the row and lets the layout move the others up. The map from step to row is the state that
 * parsing and advancing share. The two icons at the end only open dialogs.
 */
#include "shop/SalePackages.h"

#include <algorithm>
#include <cctype>

#include "data/PackageConfigs.h"
#include "data/StoreConfigs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shop/PackageHandler.h"
#include "shop/ShopDialogs.h"
#include "widgets/RewardDialogs.h"

// ---------------------------------------------------------------- one tab

void SalePackageTabContent::Awake() {
    // The template stays hidden and serves only as the source of clones, which is why each new row
    // is switched on explicitly.
    if (itemTemplate) itemTemplate->gameObject()->SetActive(false);
}

void SalePackageTabContent::OnEnable() {
    // The subscription is keyed by this object, so OnDisable can drop exactly this one; a disabled
    // tab hears of no claims.
    engine::Ref<SalePackageTabContent> self(this);
    UserPackageDatas::onPackageItemClaimed.Add(this, [self](int32_t id, int32_t step) {
        if (self) self->OnPackageItemClaimed(id, step);
    });
}

void SalePackageTabContent::OnDisable() {
    UserPackageDatas::onPackageItemClaimed.Remove(this);
}

UserPackageData* SalePackageTabContent::package() {
    UserPackageDatas* datas = UserPackageDatas::Instance();
    // The package is looked up by id on every call and no pointer to it is kept between calls.
    // Null means that ParseData found no package or that the user data is not there.
    return hasPackage_ && datas ? datas->GetPackageById(packageId_) : nullptr;
}

void SalePackageTabContent::ParseData() {
    PackageHandler* handler = PackageHandler::Instance();
    UserPackageData* found = handler ? handler->GetPackageByType(type) : nullptr;
    hasPackage_ = found != nullptr;
    packageId_ = found ? found->packageId : -1;
    // Both parse steps read the package through package(), so the id and the flag must be set
    // first.
    ParsePackageInfo();
    ParsePackageItems();
}

void SalePackageTabContent::ParsePackageInfo() {
    UserPackageData* shown = package();
    if (!shown) {
        // Zero also stops the countdown in Update, so the label is not rewritten for a tab without
        // a package.
        remainTimeBySec = 0;
        return;
    }
    std::string name = std::string(engine::EnumName(type));
    // The cast to unsigned char matters because toupper is undefined for negative char values. A
    // kind named Daily gives the key DAILY_PACKAGE_TITLE.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (txtPackageName)
        txtPackageName->SetText(
            LanguageManager::GetString(name + "_PACKAGE_TITLE", LanguageCategory::Feature));
    remainTimeBySec = shown->GetTimeRemain();
}

void SalePackageTabContent::ParsePackageItems() {
    UserPackageData* shown = package();
    const PackageConfig* config = shown ? shown->Config() : nullptr;
    if (!config) return;
    std::vector<const PackageItemConfig*> steps = config->PackageItems();
    // Rows are created in step order, so configured steps 3, 1, 2 are instantiated as 1, 2, 3.
    std::stable_sort(steps.begin(), steps.end(), [](const PackageItemConfig* a, const PackageItemConfig* b) {
        return a->step < b->step;
    });
    for (const PackageItemConfig* step : steps) {
        const bool claimed = shown->IsStepClaimed(step->step);
        auto it = packageItemsDict.find(step->step);
        // A later parse reuses the row already built for a step and only refreshes it, hiding it
        // if the step has been claimed meanwhile.
        if (it != packageItemsDict.end() && it->second) {
            PackageItemUI* row = it->second.Get();
            row->ParseData(step, nullptr);
            row->ParseStep(step->step);
            row->SetAvailable(!claimed);
            row->gameObject()->SetActive(!claimed);
            continue;
        }
        if (claimed || !itemTemplate || !itemsContainerPos) continue;
        // The template is aligned for this step's reward count before cloning, so that the copy
        // starts out with that arrangement.
        itemTemplate->AlignRewardsHorizontal(static_cast<int>(step->rewards.size()));
        PackageItemUI* row = engine::Instantiate(itemTemplate.Get(), itemsContainerPos->gameObject());
        if (!row) continue;
        row->ParseData(step, nullptr);
        row->ParseStep(step->step);
        row->SetAvailable(true);
        row->gameObject()->SetActive(true);
        packageItemsDict[step->step] = engine::Ref<PackageItemUI>(row);
    }
}

void SalePackageTabContent::Update() {
    if (remainTimeBySec <= 0) return;
    // Clamped at zero so the label never shows a negative time. With 0.01 s left and a 0.016 s
    // frame the value becomes 0, the label is written one last time, and the next frame returns
    // early.
    remainTimeBySec = std::max(0.0, remainTimeBySec - engine::Time::deltaTime());
    if (txtRemainTime)
        txtRemainTime->SetText(
            LanguageManager::GetStringFormat("DES_RESET_IN", LanguageCategory::Common, RemainTime()));
}

void SalePackageTabContent::OnPackageItemClaimed(int id, int) {
    if (id != static_cast<int>(type)) return;
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    engine::Ref<SalePackageTabContent> self(this);
    // Removing before adding keeps a single handler when a second claim comes in before the reward
    // dialog has closed.
    manager->OnADialogClosed.Remove(this);
    manager->OnADialogClosed.Add(this, [self](BaseDialog* closed) {
        if (self) self->CheckIfRewardDialogsClosed(closed);
    });
}

void SalePackageTabContent::CheckIfRewardDialogsClosed(BaseDialog* dialog) {
    // Other dialogs closing are ignored and leave the handler in place; the first reward dialog to
    // close advances the rows and ends the wait.
    if (!dynamic_cast<RewardDialogs*>(dialog)) return;
    ExecuteAdvancePackageItems();
    if (GameManager* manager = GameManager::Instance()) manager->OnADialogClosed.Remove(this);
}

void SalePackageTabContent::ExecuteAdvancePackageItems() {
    PackageHandler* handler = PackageHandler::Instance();
    const int step = handler ? handler->GetPackageLastClaimedStep(type) : -1;
    auto it = packageItemsDict.find(step);
    if (it == packageItemsDict.end() || !it->second) return;
    PackageItemUI* claimed = it->second.Get();
    claimed->SetAvailable(false);
    claimed->gameObject()->SetActive(false);
    std::vector<PackageItemUI*> moving;
    // The map is ordered by step, so this collects the claimed row and those after it: with rows 1
    // to 4 and step 2 claimed, the layout gets 2, 3, 4.
    for (auto from = it; from != packageItemsDict.end(); ++from)
        if (from->second) moving.push_back(from->second.Get());
    if (autoAdvancingLayout) autoAdvancingLayout->MoveItems(moving, nullptr, nullptr);
    // Erased last, because the loop above starts from this iterator. The row object itself is only
    // hidden here, not destroyed.
    packageItemsDict.erase(it);
}

// ---------------------------------------------------------------- the dialog and buttons

SalePackageDialog* SalePackageDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    SalePackageDialog* dialog = manager ? manager->OnShowDialog<SalePackageDialog>(kPath) : nullptr;
    if (dialog) dialog->ParseData();
    return dialog;
}

void SalePackageDialog::ParseData() {
    if (tabBase) tabBase->ChangeTab(INIT_TAB_INDEX);
    // Every tab is filled at once, not just the selected one, so changing tabs needs no further
    // parsing.
    for (auto& tab : tabContents)
        if (tab) tab->ParseData();
}

void SalePackageIcon::ClickButton() {
    BaseButton::ClickButton();
    SalePackageDialog::ShowDialog();
}

void PackageIcon::ClickButton() {
    BaseButton::ClickButton();
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    std::vector<const StorePackageConfig*> packages;
    // The list holds pointers into the catalogue's own vector, so they are good only while that
    // catalogue lives and its packages are not moved. Without a catalogue the dialog is opened
    // with an empty list.
    if (catalogue)
        for (const StorePackageConfig& entry : catalogue->packages) packages.push_back(&entry);
    PackageDialogs::ShowDialog(packages);
}
