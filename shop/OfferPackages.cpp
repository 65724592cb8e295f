/*
 * Shows a stepped offer package as a ladder of rows in a dialog and lets the player claim the
 * steps in order. The dialog finds or adds the player's package, builds rows from its sorted
 * config, and leaves the row of the current step claimable. A click on a row pays the step's price
 * and, once paid, passes the claim to PackageHandler. The claimed event from UserPackageDatas then
 * makes the dialog wait for the reward dialog to close before it hides the old row and opens the
 * next. The home button opens the dialog and refreshes its notice from the same player data.
 */
#include "shop/OfferPackages.h"

#include <algorithm>
#include <cctype>

#include "data/CostPlatform.h"
#include "gameplay/HomeScene.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/MessageBox.h"
#include "shell/SoundManager.h"
#include "shop/PackageHandler.h"
#include "widgets/HomeStorePagerSeam.h"
#include "widgets/RewardDialogs.h"

namespace {

std::string Underscored(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

std::string Upper(std::string text) {
    // The cast to unsigned char matters: std::toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Sorts a list of pointers, so the configs themselves stay where they are. A null config gives an
// empty list, and steps with equal numbers keep their catalogue order.
std::vector<const PackageItemConfig*> SortedSteps(const PackageConfig* config) {
    std::vector<const PackageItemConfig*> steps =
        config ? config->PackageItems() : std::vector<const PackageItemConfig*>{};
    std::stable_sort(steps.begin(), steps.end(), [](const PackageItemConfig* a, const PackageItemConfig* b) {
        return a->step < b->step;
    });
    return steps;
}

}  // namespace

// ---------------------------------------------------------------- one step row

void PackageItemUI::Awake() {
    if (rewardTemplate) rewardTemplate->gameObject()->SetActive(false);
    // The listener goes through a reference it can test, so a click that arrives after the row is
    // gone does nothing.
    engine::Ref<PackageItemUI> self(this);
    if (btnClaim)
        btnClaim->onClick.AddListener(this, [self] {
            if (self) self->ClickClaimPackageItem();
        });
}

CostConfig PackageItemUI::CostToClaim() const {
    return config ? config->cost : CostConfig();
}

// Keeps the pointer to the step, not a copy, so the config must outlive the row's use of it. It is
// stored first because the parse calls below read it. The row ends up claimable, so a caller that
// wants it locked must call SetAvailable afterwards.
void PackageItemUI::ParseData(const PackageItemConfig* step, std::function<void()> onClaimCb) {
    config = step;
    onClaimCallback = std::move(onClaimCb);
    ParseItemInfo();
    ParseItemRewards();
    ParseItemPrivillegePoint();
    SetAvailable(true);
}

void PackageItemUI::ParseItemInfo() {
    if (!config) return;
    if (txtPackageCost) txtPackageCost->SetText(CostToClaim().GetCost());
    // The text key is built from the item name: "Gold Pack" becomes "GOLD_PACK_TITLE".
    if (txtPackageItemName)
        txtPackageItemName->SetText(LanguageManager::GetString(
            Upper(Underscored(config->ItemName())) + "_TITLE", LanguageCategory::Feature));
    ParseBGFrame(config->sprBG);
}

void PackageItemUI::ParseBGFrame(const SpriteRef& sprite) {
    if (imgBgFrame && !sprite.empty()) imgBgFrame->SetSprite(sprite.Get());
}

// Cells are reused by index and created when the list is too short: with three cells and five
// rewards, two more are made. Each cell receives a pointer into the config's reward list. Without
// a template or container no cell can be made, and filling stops there.
void PackageItemUI::ParseItemRewards() {
    if (!config) return;
    const RewardList& rewards = config->rewards;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i >= rewardsUI.size()) {
            RewardItemUI* cell =
                rewardTemplate && pnlRewardItemsContainer
                    ? engine::Instantiate(rewardTemplate.Get(), pnlRewardItemsContainer->gameObject())
                    : nullptr;
            if (!cell) return;
            rewardsUI.emplace_back(cell);
        }
        if (RewardItemUI* cell = rewardsUI[i].Get()) {
            cell->gameObject()->SetActive(true);
            cell->ParseData(&rewards[i], false);
        }
    }
}

// Centres the rewards when they fit the scroller and otherwise pins them to the left edge, so that
// scrolling starts at the first one. Three cells 100 wide with spacing 10 and padding 5 on both
// sides need 300 + 20 + 10 = 330: a scroller of 330 or more centres them. The max keeps zero items
// from counting a negative gap.
void PackageItemUI::AlignRewardsHorizontal(int itemCount) {
    if (!pnlRewardItemsContainer || !pnlScroller || !rewardTemplate) return;
    auto* layout = pnlRewardItemsContainer->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    if (!layout) return;
    auto* cell = dynamic_cast<engine::RectTransform*>(rewardTemplate->transform());
    const float width = cell ? cell->rect().width : 0;
    const float needed = static_cast<float>(itemCount) * width +
                         static_cast<float>(std::max(0, itemCount - 1)) * layout->spacing() +
                         static_cast<float>(layout->padding().left + layout->padding().right);
    const bool fits = needed <= pnlScroller->rect().width;
    pnlRewardItemsContainer->SetPivot(engine::Vector2(fits ? 0.5f : 0.0f, 0.5f));
}

void PackageItemUI::SetAvailable(bool isAvailable) {
    _isAvailable = isAvailable;
    if (btnClaim) btnClaim->SetInteractable(isAvailable);
    if (imgLock) imgLock->SetActive(!isAvailable);
    for (auto& effect : _listParticleClaimable)
        if (effect) effect->SetActive(isAvailable);
}

// Has three outcomes: a usable price is paid and the step claimed, an unready store price does
// nothing, and another price that can't be met offers a trip to the store.
void PackageItemUI::ClickClaimPackageItem() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    if (!config) return;
    const CostConfig price = CostToClaim();
    if (price.IsCanUse()) {
        const std::string where = engine::FormatText(
            "Package_{0}_{1}", {Underscored(config->ItemName()), std::to_string(config->step)});
        engine::Ref<PackageItemUI> self(this);
        // Names what the purchase grants before the payment starts. It has to be a named local so
        // that it lives until Use returns; a temporary would end on this line.
        const CostPlatform::GrantScope grant(ClaimGrant());
        // The answer may come after the row is gone, so the callback tests the reference before
        // claiming.
        price.Use(where, [self](bool paid) {
            if (paid && self) self->OnTrulyClaimRewardItem();
        });
        return;
    }
    // A store that is not ready is no reason to send the player to it.
    if (price.type == CostType::IAP) return;
    if (GameManager* manager = GameManager::Instance()) manager->CloseAllDialog();
    MessageBox* box = MessageBox::Instance();
    if (!box) return;
    // A price in boosters opens the store at the Coin section; other prices name no section.
    const BoosterType section = price.type == CostType::BOOSTER ? BoosterType::Coin : BoosterType::NONE;
    box->ShowMessageBox("Opps!", "You're not enough " + price.GetCostName() + ". Go to store?")
        .SetEvent([section] { HomeStorePagerSeam::MoveToStore(section); }, [] {})
        .SetButtonYes("OK")
        .SetButtonNo(LanguageManager::GetString("TITLE_NOTHANK", LanguageCategory::Common));
}

// Describes the claim as text, the kind's name and the step number joined by a colon (step 2 ends
// in ":2"), so it can be carried out without this row. A row without a config names no grant.
CostPlatform::PurchaseGrant PackageItemUI::ClaimGrant() const {
    if (!config) return {};
    return {PackageHandler::kPurchaseGrant,
            std::string(engine::EnumName(config->type)) + ":" + std::to_string(config->step)};
}

// Runs after payment. The handler is told first, so the callback runs after the claim was passed
// on.
void PackageItemUI::OnTrulyClaimRewardItem() {
    if (!config) return;
    if (PackageHandler* handler = PackageHandler::Instance()) handler->ClaimPurchasedStep(config->type, config->step);
    if (onClaimCallback) onClaimCallback();
}

// ---------------------------------------------------------------- the ladder

OfferPackageDialog* OfferPackageDialog::ShowDialog(std::function<void()> onClaimCb) {
    GameManager* manager = GameManager::Instance();
    OfferPackageDialog* dialog = manager ? manager->OnShowDialog<OfferPackageDialog>(kPath) : nullptr;
    if (dialog) dialog->ParseData(std::move(onClaimCb));
    return dialog;
}

OfferPackageDialog* OfferPackageDialog::ShowDialogHorizontal(std::function<void()> onClaimCb) {
    GameManager* manager = GameManager::Instance();
    OfferPackageDialog* dialog =
        manager ? manager->OnShowDialog<OfferPackageDialog>(kPathHorizontal) : nullptr;
    if (dialog) dialog->ParseData(std::move(onClaimCb));
    return dialog;
}

void OfferPackageDialog::Awake() {
    if (itemTemplate) itemTemplate->gameObject()->SetActive(false);
}

void OfferPackageDialog::OnEnable() {
    engine::Ref<OfferPackageDialog> self(this);
    UserPackageDatas::AssignPackageItemClaimedCallback(this, [self](int32_t id, int32_t step) {
        if (self) self->OnPackageItemClaimed(id, step);
    });
}

void OfferPackageDialog::OnDisable() {
    UserPackageDatas::UnAssignPackageItemClaimedCallback(this);
}

// Looks the package up by id on each call instead of holding a pointer to it. hasPackage_ tells
// whether packageId_ was ever set, so no id value has to mean "none".
UserPackageData* OfferPackageDialog::package() {
    UserPackageDatas* datas = UserPackageDatas::Instance();
    return hasPackage_ && datas ? datas->GetPackageById(packageId_) : nullptr;
}

// The step after the last claimed one: with step 1 claimed last, this is 2. Without a package it
// is 0.
int OfferPackageDialog::CurrentStep() {
    UserPackageData* shown = package();
    return shown ? shown->LastClaimedStep() + 1 : 0;
}

PackageItemUI* OfferPackageDialog::GetItemAtStep(int step) {
    auto it = packagesUIDict.find(step);
    return it == packagesUIDict.end() ? nullptr : it->second.Get();
}

// Above one day the text shows days and hours, otherwise hours, minutes and seconds. 90061 seconds
// give "1d1h" and 3725 give "01:02:05"; exactly 86400 still reads "24:00:00". Negative times count
// as zero.
std::string OfferPackageDialog::RemainText(double seconds) {
    const auto total = static_cast<int64_t>(std::max(0.0, seconds));
    if (seconds > 86400)
        return engine::FormatText("{0}d{1}h", {static_cast<long long>(total / 86400),
                                               static_cast<long long>((total % 86400) / 3600)});
    return engine::FormatText("{0:D2}:{1:D2}:{2:D2}", {static_cast<long long>(total / 3600),
                                                       static_cast<long long>((total % 3600) / 60),
                                                       static_cast<long long>(total % 60)});
}

// The package is chosen once; later calls refresh the same one. The remaining time is read here
// and then counted down by Update.
void OfferPackageDialog::ParseData(std::function<void()> onClaimCb) {
    if (!package()) {
        UserPackageData* found = nullptr;
        if (PackageHandler* handler = PackageHandler::Instance()) found = handler->GetPackageByType(type);
        // A kind the player holds nothing of: a package carrying the kind's number as its id.
        if (!found)
            if (UserPackageDatas* datas = UserPackageDatas::Instance())
                found = datas->AddPackageById(static_cast<int32_t>(type));
        if (!found) return;
        packageId_ = found->packageId;
        hasPackage_ = true;
    }
    UserPackageData* shown = package();
    if (!shown) return;
    remainTimeBySec = shown->GetTimeRemain();
    ParsePackageItems(std::move(onClaimCb));
}

void OfferPackageDialog::ParsePackageItems(std::function<void()> onClaimCb) {
    UserPackageData* shown = package();
    if (!shown) return;
    const std::vector<const PackageItemConfig*> steps = SortedSteps(shown->Config());
    const int current = CurrentStep();
    // Steps count from 0, so with four steps the current step reaches 4 once step 3 is claimed,
    // which equals the list's size.
    if (claimAllDes) claimAllDes->SetActive(current == static_cast<int>(steps.size()));
    for (const PackageItemConfig* step : steps) {
        PackageItemUI* row = GetItemAtStep(step->step);
        if (!row) {
            // A claimed step gets no new row.
            if (shown->IsStepClaimed(step->step)) continue;
            row = itemTemplate && itemsContainerPos
                      ? engine::Instantiate(itemTemplate.Get(), itemsContainerPos->gameObject())
                      : nullptr;
            if (!row) continue;
            packagesUIDict[step->step] = engine::Ref<PackageItemUI>(row);
        }
        row->gameObject()->SetActive(true);
        row->ParseData(step, onClaimCb);
        row->ParseStep(step->step);
        // Must follow ParseData, which makes the row claimable; this locks all rows but the
        // current step's.
        row->SetAvailable(step->step == current);
        row->transform()->SetLocalPosition(engine::Vector3());
    }
    if (gameObject()->activeInHierarchy()) StartCoroutine(ScrollToTop());
}

// The scroll position is relative to the content's height, which newly added rows change, so it is
// set after two frame ends and not at once.
engine::Routine OfferPackageDialog::ScrollToTop() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

// The text is written one last time when the countdown reaches zero, then updates stop. A package
// that starts with no time left never writes it.
void OfferPackageDialog::Update() {
    if (remainTimeBySec <= 0) return;
    remainTimeBySec = std::max(0.0, remainTimeBySec - engine::Time::deltaTime());
    if (txtRemainTime)
        txtRemainTime->SetText(LanguageManager::GetStringFormat("DES_RESET_IN", LanguageCategory::Common,
                                                                RemainText(remainTimeBySec)));
}

// Claims of other packages are ignored. The ladder doesn't advance yet, but once the reward dialog
// closes. Removing before adding keeps a single listener when several claims come before that.
void OfferPackageDialog::OnPackageItemClaimed(int id, int) {
    if (!hasPackage_ || id != packageId_) return;
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    engine::Ref<OfferPackageDialog> self(this);
    manager->OnADialogClosed.Remove(this);
    manager->OnADialogClosed.Add(this, [self](BaseDialog* closed) {
        if (self) self->CheckIfRewardDialogsClosed(closed);
    });
}

// Closing another kind of dialog leaves the listener in place; the reward dialog's closing removes
// it, so the ladder advances once.
void OfferPackageDialog::CheckIfRewardDialogsClosed(BaseDialog* dialog) {
    if (!dynamic_cast<RewardDialogs*>(dialog)) return;
    if (GameManager* manager = GameManager::Instance()) manager->OnADialogClosed.Remove(this);
    ExecuteAdvancePackageItems();
}

// Relies on the claim being recorded already, so the current step is the one after it: with step 2
// just claimed, current is 3, row 2 is hidden and row 3 opens. Without a row for the claimed step
// nothing moves.
void OfferPackageDialog::ExecuteAdvancePackageItems() {
    const int current = CurrentStep();
    PackageItemUI* claimed = GetItemAtStep(current - 1);
    if (!claimed) return;
    claimed->SetAvailable(false);
    claimed->gameObject()->SetActive(false);
    std::vector<PackageItemUI*> rows;
    for (auto& [step, row] : packagesUIDict)
        if (row) rows.push_back(row.Get());
    engine::Ref<OfferPackageDialog> self(this);
    auto done = [self, current] {
        if (!self) return;
        // With the entry gone, a later ParsePackageItems skips the claimed step; a row still
        // listed would be shown again.
        self->packagesUIDict.erase(current - 1);
        if (PackageItemUI* next = self->GetItemAtStep(current)) next->SetAvailable(true);
        if (self->claimAllDes) {
            UserPackageData* shown = self->package();
            self->claimAllDes->SetActive(shown && shown->IsClaimedAll());
        }
    };
    // Without a layout to animate the rows, the finishing step runs at once.
    if (autoAdvanceLayout)
        autoAdvanceLayout->MoveItems(rows, nullptr, done);
    else
        done();
}

// ---------------------------------------------------------------- home button

void OfferPackageIcon::OnEnable() {
    engine::Ref<OfferPackageIcon> self(this);
    HomeScene::onSceneInitCallback.Add(this, [self] {
        if (self) self->CheckNoti();
    });
    UserPackageDatas::onPackageItemClaimed.Add(this, [self](int32_t, int32_t) {
        if (self) self->CheckNoti();
    });
}

void OfferPackageIcon::OnDisable() {
    HomeScene::onSceneInitCallback.Remove(this);
    UserPackageDatas::onPackageItemClaimed.Remove(this);
}

// One package with a notice is enough to show the mark; without player data it is hidden.
void OfferPackageIcon::CheckNoti() {
    UserPackageDatas* datas = UserPackageDatas::Instance();
    bool any = false;
    if (datas)
        for (UserPackageData* p : datas->GetAllPackages()) any = any || p->canShowNoti;
    ShowNoti(any);
}

void OfferPackageIcon::ClickButton() {
    BaseButton::ClickButton();
    GameManager::OnButtonClicked.Invoke("Popup_PelmoraOffer");
    // Passes no claim callback; the rows test for an empty one before calling it.
    OfferPackageDialog::ShowDialog(nullptr);
}
