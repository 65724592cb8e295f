/*
 * Opens and fills the shop's dialogs, and hides or repeats layout work until the store's content
 * has settled. Each static show method asks the game manager for the dialog and fills it only if
 * one came back. The shop dialog scales in while transparent, and a coroutine rebuilds its layout
 * over several frames before fading it in. The in-game sale shows either the no-ads offer or one
 * random package and closes itself after a purchase. The package list passes its page buttons on
 * to its group.
 */
#include "shop/ShopDialogs.h"

#include <algorithm>

#include "home/HomePage.h"  // completes the shop button's store page
#include "home/HomeButtonIcon.h"
#include "platform/core/GameObject.h"
#include "platform/core/TextFormat.h"
#include "platform/tween/ShortcutExtensions.h"
#include "platform/ui/LayoutRebuilder.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

// ---------------------------------------------------------------- in-game shop

ShopDialog* ShopDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    ShopDialog* dialog = manager ? manager->OnShowDialog<ShopDialog>(kPath) : nullptr;
    if (dialog) dialog->ParseDataForDialog();
    return dialog;
}

void ShopDialog::OpenStore() {
    // With a shop button at hand its click does the whole job; the dialog is only the fallback.
    if (ShopButtonIcon* shop = ShopButtonIcon::GetShopButton()) {
        shop->ClickButton();
        return;
    }
    ShowDialog();
}

void ShopDialog::ParseDataForDialog() {
    if (storeLayout) storeLayout->ParseData();
    if (noAdsPackage) {
        std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
        // The offer widget is given null when there is no catalogue.
        noAdsPackage->ParseData(catalogue ? &catalogue->noAdsPackage : nullptr, nullptr);
    }
    // Reset before the coroutine starts, so the count covers this show alone.
    rebuilds_ = 0;
    StartCoroutine(DelayRebuild());
}

void ShopDialog::AnimationShow() {
    // The same duration is used later by the fade-in in DelayRebuild and by AnimationHide.
    transitionTime = 0.3f;
    // The fade-in waits for the store's layout (DelayRebuild).
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    engine::Ref<ShopDialog> self(this);
    auto done = [self] {
        if (self) self->OnCompleteShow();
    };
    // Without a panel there is nothing to scale, so the show completes at once instead of never.
    if (!panel) return done();
    panel->SetLocalScale(engine::Vector3(0, 0, 0));
    // OutBack overshoots full size slightly before it settles at 1.
    engine::DOScale(panel.Get(), 1.0f, transitionTime).SetEase(engine::Ease::OutBack).OnComplete(done);
}

void ShopDialog::AnimationHide() {
    engine::Ref<ShopDialog> self(this);
    auto done = [self] {
        if (self) self->OnCompleteHide();
    };
    if (!panel) {
        done();
    } else {
        // After a finished show the scale is already 1, so this tween changes nothing visible and
        // mainly times the completion call, which then comes as the fade below ends.
        engine::DOScale(panel.Get(), 1.0f, transitionTime).SetEase(engine::Ease::Linear).OnComplete(done);
    }
    if (canvasGroup) engine::DOFade(canvasGroup.Get(), 0.0f, transitionTime);
}

engine::Routine ShopDialog::DelayRebuild() {
    // The wait lets the freshly filled store go through its own first layout before it is forced.
    co_await engine::WaitForSeconds(0.1);
    co_await engine::WaitForEndOfFrame();
    // One rebuild per frame for three frames, since nested layouts may need the sizes of an
    // earlier pass. The counter goes up even when there is no panel to rebuild, so it ends at 3
    // either way.
    for (int i = 0; i < 3; ++i) {
        if (storeLayout && storeLayout->panel)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(storeLayout->panel.Get());
        ++rebuilds_;
        co_await engine::WaitForEndOfFrame();
    }
    // Only now does the content become visible; AnimationShow left the alpha at 0, so leaving this
    // out would keep the dialog transparent.
    if (canvasGroup) engine::DOFade(canvasGroup.Get(), 1.0f, transitionTime);
}

// ---------------------------------------------------------------- in-game sale

void StorePackageGroupInGame::DelayRebuildLayout() {
    // Coroutines run on active objects only, so a hidden group skips the rebuild.
    if (gameObject()->activeInHierarchy()) StartCoroutine(DelayRebuild());
}

engine::Routine StorePackageGroupInGame::DelayRebuild() {
    // Two passes, after the second and the fourth end of frame; the later one picks up sizes that
    // changed after the first.
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    if (panelPackage) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panelPackage.Get());
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    if (panelPackage) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panelPackage.Get());
}

SalePackageInGameDialog* SalePackageInGameDialog::ShowDialog(bool showNoads) {
    GameManager* manager = GameManager::Instance();
    SalePackageInGameDialog* dialog =
        manager ? manager->OnShowDialog<SalePackageInGameDialog>(kPath) : nullptr;
    if (dialog) dialog->ParseData(showNoads);
    return dialog;
}

void SalePackageInGameDialog::ParseData(bool showNoads) {
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    if (!catalogue) return;
    // The two parts exclude each other. The group has to be switched on here, before
    // DelayRebuildLayout below, which does nothing on an inactive object.
    if (noAdsPackage) noAdsPackage->gameObject()->SetActive(showNoads);
    if (storePackageGroup) storePackageGroup->gameObject()->SetActive(!showNoads);
    engine::Ref<SalePackageInGameDialog> self(this);
    if (showNoads) {
        const StoreConfig& noAds = catalogue->noAdsPackage;
        // The title key is built from the offer's id: an id of 7 would give STORE_GROUP_7_TITLE.
        if (tmpTitle)
            tmpTitle->SetText(LanguageManager::GetString(
                engine::FormatText("STORE_GROUP_{0}_TITLE", {std::to_string(noAds.id)}),
                LanguageCategory::Feature));
        // A purchase ends in OnBuySuccessCallback, which closes the dialog; the package branch
        // below does the same.
        if (noAdsPackage)
            noAdsPackage->ParseData(&noAds, [self] {
                if (self) self->OnBuySuccessCallback();
            });
        // Listeners get a fixed name here, Package_RemoveAdsOffer, whereas the other branch
        // derives it from the package.
        GameManager::OnDialogShow.Invoke(engine::FormatText("Package_{0}", {std::string("RemoveAdsOffer")}));
        return;
    }
    const StorePackageConfig* package = catalogue->GetRandomAvailablePackage();
    // With no package available the method ends before the title, the rows and the notice.
    if (!package) return;
    if (tmpTitle) tmpTitle->SetText(package->StoreName());
    if (storePackageGroup) {
        storePackageGroup->ParseData({package}, [self](const StorePackageConfig&) {
            if (self) self->OnBuySuccessCallback();
        });
        storePackageGroup->DelayRebuildLayout();
    }
    std::string name = package->StoreName();
    // Only the reported name has its spaces replaced; the title keeps them. A store name of Big
    // Sale is reported as Package_Big_Sale.
    std::replace(name.begin(), name.end(), ' ', '_');
    GameManager::OnDialogShow.Invoke(engine::FormatText("Package_{0}", {name}));
}

void SalePackageInGameDialog::OnBuySuccessCallback() {
    OnCloseDialog();
}

// ---------------------------------------------------------------- package list

void PackageBagItem::ParseData(const StorePackageConfig* entry,
                               std::function<void(const StorePackageConfig&)> cb) {
    // The base call comes first because the lines below read the config field, not the entry
    // passed in.
    StorePackageItem::ParseData(entry, std::move(cb));
    if (!config || !bag) return;
    std::optional<RewardConfig> chest = config->GetChestReward();
    // The slot is switched off as well as on, so a row reused for a package without a chest does
    // not keep showing the old one.
    bag->gameObject()->SetActive(chest.has_value());
    // The pointer refers to the local optional and is valid only until this method returns.
    if (chest) bag->ParseData(&*chest, false);
}

void PackageBagItem::ParseReward() {
    // The chest has its own slot, filled in ParseData, so the ordinary reward layout takes the
    // list without the bag.
    if (config && rewardLayout) rewardLayout->ParseData(config->GetRewardIgnoreBag(), false);
}

PackageDialogs* PackageDialogs::ShowDialog(const std::vector<const StorePackageConfig*>& packages) {
    GameManager* manager = GameManager::Instance();
    PackageDialogs* dialog = manager ? manager->OnShowDialog<PackageDialogs>(kPath) : nullptr;
    if (dialog && dialog->packageGroup)
        dialog->packageGroup->ParseData(packages, [](const StorePackageConfig&) {});
    return dialog;
}

void PackageDialogs::Awake() {
    // The listeners are attached here and not in ShowDialog, because the instance is reused and
    // each opening would add them again.
    engine::Ref<PackageDialogs> self(this);
    if (_btnNext)
        _btnNext->onClick.AddListener(this, [self] {
            if (self) self->ClickNextPage();
        });
    if (_btnPrev)
        _btnPrev->onClick.AddListener(this, [self] {
            if (self) self->ClickPrevPage();
        });
}

void PackageDialogs::ClickNextPage() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    if (packageGroup) packageGroup->NextPage();
}

void PackageDialogs::ClickPrevPage() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    if (packageGroup) packageGroup->PrevPage();
}
