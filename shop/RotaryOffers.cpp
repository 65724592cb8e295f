/*
 * Runs a package ladder whose current step may open only after a wait, and whose paid steps can be
 * bought, skipped or made free by one pass. The home icon remembers the offered package's id and
 * opens the ladder, which sets up its rows through the base dialog and then adds the package id,
 * skip callback and pass state. Each frame the ladder hands the remaining wait to the current row,
 * which chooses its button panel from it. Payments carry ids rather than pointers, so their
 * callbacks still reach the saved data after a row or dialog is gone. A separate layout places
 * children in a snake grid.
 */
#include "shop/RotaryOffers.h"

#include <cmath>
#include <typeinfo>

#include "data/UserStoreDatas.h"
#include "gameplay/HomeScene.h"
#include "platform/core/Scene.h"
#include "platform/core/TextFormat.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"
#include "shop/PackageHandler.h"
#include "widgets/PoolBoosterRewardManager.h"
#include "widgets/RewardDialogs.h"

namespace {
constexpr const char* kTimeOfferWhere = "Popup_Pelmora_TimeOffer";

void ClickSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// The one test for an offered package, shared by the ladder, the pass dialog and the home icon.
// Missing saved data and no offer both give null.
UserInfiniteRotaryPackageData* OfferedTimedPackage() {
    UserPackageDatas* datas = UserPackageDatas::Instance();
    UserInfiniteRotaryPackageData* package = nullptr;
    return datas && datas->IsHasInfiniteOffer(package) ? package : nullptr;
}

// Builds the "ID:STEP" argument of a purchase grant: package 7, step 3 gives "7:3".
std::string StepArg(int32_t packageId, int32_t step) {
    return std::to_string(packageId) + ":" + std::to_string(step);
}

// A button that is not set is passed over, so a row or dialog may lack some of them.
void Listen(engine::Button* button, engine::Object* owner, std::function<void()> action) {
    if (button) button->onClick.AddListener(owner, std::move(action));
}
}  // namespace

// ---------------------------------------------------------------- a timed row

void TimingRotaryPackageItemUI::Awake() {
    PackageItemUI::Awake();
    engine::Ref<TimingRotaryPackageItemUI> self(this);
    Listen(_btnWatchToSkipTime.Get(), this, [self] {
        if (self) self->OnClickSkip();
    });
    Listen(_btnSkip.Get(), this, [self] {
        if (self) self->OnClickSkipPremiummItem();
    });
    Listen(_btnPurchaseAllOffers.Get(), this, [self] {
        if (self) self->OnClickPurchasePremiumItem();
    });
}

// Gives null in two cases: quietly when the row has no config yet, and with an error naming the
// actual class when the config is not a timed one. Callers must check the result.
const InfiniteRotaryPackageItemConfig* TimingRotaryPackageItemUI::InfiniteItemConfig() const {
    if (!config) return nullptr;
    auto* timed = dynamic_cast<const InfiniteRotaryPackageItemConfig*>(config);
    if (!timed)
        engine::Log::Error(engine::FormatText("NVALID TYPE {0}", {std::string(typeid(*config).name())}));
    return timed;
}

// Looks at the configured price alone, so it stays true for a paid step after the pass is bought.
// SetButton adds the pass state itself.
bool TimingRotaryPackageItemUI::IsPremiumItem() const {
    return config && config->cost.type == CostType::IAP;
}

CostConfig TimingRotaryPackageItemUI::CostToClaim() const {
    // With the pass bought the configured price no longer counts, and the step reads as free.
    if (_isPurchasePackage) return CostConfig(CostType::FREE, 0, 0);
    return PackageItemUI::CostToClaim();
}

void TimingRotaryPackageItemUI::ParseData(const PackageItemConfig* step, std::function<void()> onClaimCb) {
    PackageItemUI::ParseData(step, std::move(onClaimCb));
    ParseBGFrame(IsPremiumItem() ? _sprPremium : _sprFree);
    UserStoreDatas* store = UserStoreDatas::Instance();
    const std::string icon = store && store->IsRemoveAds() ? "" : GameUtils::GetTextMeshSpriteIcon("ads");
    if (_tmpCostSkipTime) _tmpCostSkipTime->SetText(icon + " Skip Wait");
}

// The flag has to be set first, because the button panels and the price text are both worked out
// from it. Passing the current availability back in only redraws the row.
void TimingRotaryPackageItemUI::SetPurchased(bool isPurchased) {
    _isPurchasePackage = isPurchased;
    SetAvailable(_isAvailable);
    if (txtPackageCost) txtPackageCost->SetText(CostToClaim().GetCost());
}

void TimingRotaryPackageItemUI::SetAvailable(bool isAvailable) {
    _isAvailable = isAvailable;
    SetButton();
    if (imgLock) imgLock->SetActive(!isAvailable);
}

// Shows at most one claim panel. An available IAP step whose wait is over gets the premium panel
// without the pass and the free panel with it. While timeRemaining is above zero both stay hidden.
void TimingRotaryPackageItemUI::SetButton() {
    const bool waitOver = timeRemaining <= 0;
    const bool freeStep = !IsPremiumItem() || _isPurchasePackage;
    if (_pnBtnFree) _pnBtnFree->SetActive(_isAvailable && waitOver && freeStep);
    if (_pnBtnPremium) _pnBtnPremium->SetActive(_isAvailable && waitOver && !freeStep);
    // The wait panel is switched on only by UpdateRemainingTime, which brings it back on its next
    // call if time is left.
    if (_pnBtnWaitToClaim) _pnBtnWaitToClaim->SetActive(false);
    if (btnClaim) btnClaim->SetInteractable(_isAvailable);
}

// Called by the ladder each frame for its current row. A row that is not available ignores the
// time, and zero or less ends the wait and brings the claim panel back.
void TimingRotaryPackageItemUI::UpdateRemainingTime(double t) {
    if (!_isAvailable) return;
    if (t <= 0) {
        timeRemaining = 0;
        SetButton();
        return;
    }
    // Stored before the panels change, so that a SetButton call in the middle of the wait, for
    // example through SetPurchased, keeps the claim panels hidden.
    timeRemaining = t;
    if (_pnBtnFree) _pnBtnFree->SetActive(false);
    if (_pnBtnPremium) _pnBtnPremium->SetActive(false);
    if (_pnBtnWaitToClaim) _pnBtnWaitToClaim->SetActive(true);
    if (_tmpTimerWait2Claim) _tmpTimerWait2Claim->SetText(GameUtils::ConvertFloatToTimeLargestTwoUnit(t));
}

void TimingRotaryPackageItemUI::OnClickSkip() {
    const InfiniteRotaryPackageItemConfig* timed = InfiniteItemConfig();
    // A config of the wrong type or a price that can't be used now ends the click here, with no
    // sound and no payment.
    if (!timed || !timed->_costToSkipTime.IsCanUse()) return;
    ClickSound();
    engine::Ref<TimingRotaryPackageItemUI> self(this);
    // Id and step are copied because the payment's callback can outlive the row: the ladder
    // destroys its rows when it switches to another package.
    const int packageId = PackageId;
    const int step = timed->step;
    // Made before Use and held in a named local, so that the grant is in force for the whole call.
    const CostPlatform::GrantScope grant({PackageHandler::kTimedSkipGrant, StepArg(packageId, step)});
    timed->_costToSkipTime.Use(kTimeOfferWhere, [self, packageId, step](bool paid) {
        // An unpaid result changes nothing. A paid one is saved through the handler even if the
        // row is gone; only the redraw below depends on the row.
        if (!paid) return;
        if (PackageHandler* handler = PackageHandler::Instance())
            handler->SkipWaitingPackageStep(packageId, step);
        if (self) self->CompleteWaitintg(true);
    });
}

// Ends the wait on screen at once instead of at the next frame's update. False leaves the row as
// it is.
void TimingRotaryPackageItemUI::CompleteWaitintg(bool isComplete) {
    if (!isComplete) return;
    timeRemaining = 0;
    SetButton();
}

void TimingRotaryPackageItemUI::OnClickPurchasePremiumItem() {
    InfiniteRotaryPurchaseOfferDialog::ShowDialog();
}

// Passes over a paid step without payment or reward. The skip is saved first, and then the
// callback lets the ladder move on.
void TimingRotaryPackageItemUI::OnClickSkipPremiummItem() {
    if (!IsPremiumItem() || !config) return;
    if (PackageHandler* handler = PackageHandler::Instance())
        handler->SkipPackageStep(PackageId, config->step);
    if (onSkipCallback) onSkipCallback(config->step);
}

// Names what the store hands back for this row, such as "timed-step" with "7:3". Without a config
// the grant is empty.
CostPlatform::PurchaseGrant TimingRotaryPackageItemUI::ClaimGrant() const {
    if (!config) return {};
    return {PackageHandler::kTimedStepGrant, StepArg(PackageId, config->step)};
}

// Claims by package id, not by type, since the offered package's id need not be the number of its
// kind. The callback runs after the claim call.
void TimingRotaryPackageItemUI::OnTrulyClaimRewardItem() {
    if (!config) return;
    if (PackageHandler* handler = PackageHandler::Instance())
        handler->ClaimPackageStep(PackageId, config->step);
    if (onClaimCallback) onClaimCallback();
}

// ---------------------------------------------------------------- the timed ladder

InfiniteRotaryOfferDialog* InfiniteRotaryOfferDialog::ShowRotaryDialog() {
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<InfiniteRotaryOfferDialog>(kPathRotary) : nullptr;
    // Parsing on each show lets a dialog that is kept and reused switch to the package on offer
    // now. With no offer the parse closes the dialog, yet the pointer is still returned.
    if (dialog) dialog->ParseData(nullptr);
    return dialog;
}

void InfiniteRotaryOfferDialog::Awake() {
    OfferPackageDialog::Awake();
    engine::Ref<InfiniteRotaryOfferDialog> self(this);
    Listen(_btnPurchaseAllOfer.Get(), this, [self] {
        if (self) self->OnClickPurchasePremiumItems();
    });
}

void InfiniteRotaryOfferDialog::OnDisable() {
    OfferPackageDialog::OnDisable();
    // The matching Add is in ParseData, not in OnEnable, so a dialog enabled again hears of a pass
    // purchase only after it is parsed again.
    UserPackageDatas::onInfiniteRotaryPackagePurchased.Remove(this);
}

UserInfiniteRotaryPackageData* InfiniteRotaryOfferDialog::timedPackage() {
    UserPackageDatas* datas = UserPackageDatas::Instance();
    return hasPackage_ && datas ? datas->GetInfinitePackageById(packageId_) : nullptr;
}

void InfiniteRotaryOfferDialog::ParseData(std::function<void()> onClaimCb) {
    UserInfiniteRotaryPackageData* offered = OfferedTimedPackage();
    if (!offered) {
        OnCloseDialog();
        return;
    }
    type = PackageType::InfiniteRotary;
    // The shown package is the offered timed one, not a package of the kind's number.
    if (!hasPackage_ || packageId_ != offered->packageId) {
        // Rows are keyed by step alone, so those of another package would sit under the same keys
        // as the new ones. Showing the same package again keeps its rows.
        for (auto& [step, row] : packagesUIDict)
            if (row) engine::Destroy(row->gameObject());
        packagesUIDict.clear();
    }
    // Id and flag are set before the base parse because timedPackage() gives null without them,
    // and ParsePackageItems would then leave the rows without id, skip callback and pass state.
    packageId_ = offered->packageId;
    hasPackage_ = true;
    OfferPackageDialog::ParseData(std::move(onClaimCb));
    engine::Ref<InfiniteRotaryOfferDialog> self(this);
    // Removing first keeps a single handler however often the dialog is parsed; otherwise each
    // parse would add one more.
    UserPackageDatas::onInfiniteRotaryPackagePurchased.Remove(this);
    UserPackageDatas::onInfiniteRotaryPackagePurchased.Add(this, [self](int32_t id) {
        if (self) self->OnPurchasedPackageSuccess(id);
    });
}

void InfiniteRotaryOfferDialog::ParsePackageItems(std::function<void()> onClaimCb) {
    // The base call comes first, since the loop below works on the rows it leaves in
    // packagesUIDict. Rows of another type are passed over.
    OfferPackageDialog::ParsePackageItems(std::move(onClaimCb));
    UserInfiniteRotaryPackageData* timed = timedPackage();
    if (!timed) return;
    engine::Ref<InfiniteRotaryOfferDialog> self(this);
    for (auto& [step, row] : packagesUIDict) {
        auto* timedRow = dynamic_cast<TimingRotaryPackageItemUI*>(row.Get());
        if (!timedRow) continue;
        timedRow->PackageId = timed->packageId;
        timedRow->onSkipCallback = [self](int skipped) {
            if (self) self->OnPackageItemSkipped(skipped);
        };
        timedRow->SetPurchased(timed->IsPurchased());
    }
}

void InfiniteRotaryOfferDialog::OnCompleteShow() {
    OfferPackageDialog::OnCompleteShow();
    if (_ScrollRect) _ScrollRect->SetVerticalNormalizedPosition(1);
}

// Nothing is counted down here: the wait is read from the saved package each frame, so a skipped
// or finished wait shows up by itself. Only the current row is told.
void InfiniteRotaryOfferDialog::Update() {
    OfferPackageDialog::Update();
    UserInfiniteRotaryPackageData* timed = timedPackage();
    if (!timed) return;
    if (auto* row = dynamic_cast<TimingRotaryPackageItemUI*>(CurrentItem()))
        row->UpdateRemainingTime(timed->TimeWaitRemainForClaimingReward());
}

void InfiniteRotaryOfferDialog::OnPackageItemClaimed(int id, int step) {
    UserInfiniteRotaryPackageData* timed = timedPackage();
    // Claims of other packages are dropped here, so they can't move this ladder.
    if (!timed || id != timed->packageId) return;
    OfferPackageDialog::OnPackageItemClaimed(id, step);
}

void InfiniteRotaryOfferDialog::OnPurchasedPackageSuccess(int packageID) {
    UserInfiniteRotaryPackageData* timed = timedPackage();
    if (!timed || packageID != timed->packageId) return;
    // Every timed row is marked, not just the current one, so paid steps further along are already
    // free when the ladder reaches them.
    for (auto& [step, row] : packagesUIDict)
        if (auto* timedRow = dynamic_cast<TimingRotaryPackageItemUI*>(row.Get()))
            timedRow->SetPurchased(true);
}

void InfiniteRotaryOfferDialog::OnClickPurchasePremiumItems() {
    InfiniteRotaryPurchaseOfferDialog::ShowDialog();
}

// Moves the ladder on after a skip. With the reward pool and the target button present, the move
// is handed to the flying reward as its callback; without either it happens at once. A step that
// has no row does nothing.
void InfiniteRotaryOfferDialog::OnPackageItemSkipped(int step) {
    PackageItemUI* row = GetItemAtStep(step);
    if (!row) return;
    engine::Ref<InfiniteRotaryOfferDialog> self(this);
    auto advance = [self] {
        if (self) self->ExecuteAdvancePackageItems();
    };
    PoolBoosterRewardManager* fly = PoolBoosterRewardManager::Instance();
    if (!fly || !_btnSkippedPremiumItem) return advance();
    RewardConfig gems;
    gems.type = RewardType::Booster;
    gems.id = static_cast<int32_t>(BoosterType::Gem);
    gems.value = 10;
    // Only drawn: nothing is granted for a skipped step.
    fly->ShowReward(&gems, _btnSkippedPremiumItem.Get(), row->transform(), nullptr, advance);
}

// ---------------------------------------------------------------- the pass

InfiniteRotaryPurchaseOfferDialog* InfiniteRotaryPurchaseOfferDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    // Nothing is parsed here: the dialog fills itself in OnCompleteShow.
    return manager ? manager->OnShowDialog<InfiniteRotaryPurchaseOfferDialog>(kPath) : nullptr;
}

void InfiniteRotaryPurchaseOfferDialog::Awake() {
    engine::Ref<InfiniteRotaryPurchaseOfferDialog> self(this);
    Listen(_btnPurchase.Get(), this, [self] {
        if (self) self->ClickPurchase();
    });
}

// Adds up the rewards of the skipped paid steps, one entry for each pair of type and id, in the
// order first met. If one skipped step holds 10 gems and another 5, the result is a single entry
// of 15. With no skip list the result is empty.
RewardList InfiniteRotaryPurchaseOfferDialog::MergeSkipped(const UserInfiniteRotaryPackageData& package) {
    RewardList merged;
    if (!package.premiumStepsSkipped) return merged;
    for (int32_t step : *package.premiumStepsSkipped) {
        const PackageItemConfig* item = package.GetPackageItemByStep(step);
        // A skipped step that the config doesn't list adds nothing.
        if (!item) continue;
        for (const RewardConfig& reward : item->rewards) {
            auto same = std::find_if(merged.begin(), merged.end(), [&](const RewardConfig& r) {
                // Type alone is not enough: boosters share one type and differ by id, as gems do.
                return r.type == reward.type && r.id == reward.id;
            });
            if (same == merged.end())
                merged.push_back(reward);
            else
                same->value += reward.value;
        }
    }
    return merged;
}

void InfiniteRotaryPurchaseOfferDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    // The offer is looked up again once the dialog is open, and if it has ended meanwhile the
    // dialog closes instead of showing an empty pass.
    UserInfiniteRotaryPackageData* offered = OfferedTimedPackage();
    if (!offered) {
        OnCloseDialog();
        return;
    }
    // This list is for display and for choosing between the two panels below. GrantPass works out
    // its own when the payment is done.
    skippedReward = MergeSkipped(*offered);
    if (_rewardLayoutUI) _rewardLayoutUI->ParseData(skippedReward, false);
    const InfiniteRotaryPackageConfig* config = offered->PackageConfig();
    if (_tmpPrice && config) _tmpPrice->SetText(config->_costPurchaseAllPackage.GetCost());
    if (_gSkippedItem) _gSkippedItem->SetActive(!skippedReward.empty());
    if (_gNotHaveSkippedItem) _gNotHaveSkippedItem->SetActive(skippedReward.empty());
}

void InfiniteRotaryPurchaseOfferDialog::ClickPurchase() {
    UserInfiniteRotaryPackageData* offered = OfferedTimedPackage();
    const InfiniteRotaryPackageConfig* config = offered ? offered->PackageConfig() : nullptr;
    if (!config || !config->_costPurchaseAllPackage.IsCanUse()) return;
    engine::Ref<InfiniteRotaryPurchaseOfferDialog> self(this);
    // Only the id goes into the callback. GrantPass finds the package again from it, so no pointer
    // into the saved data is held while the payment waits.
    const int32_t packageId = offered->packageId;
    // The pass covers the whole package, so its argument is the id without a step: "7" for package
    // 7.
    const CostPlatform::GrantScope grant({PackageHandler::kTimedPassGrant, std::to_string(packageId)});
    config->_costPurchaseAllPackage.Use(kTimeOfferWhere, [self, packageId](bool paid) {
        if (!paid) return;
        // Needs no dialog, so a paid pass is granted even if this one is gone. Only the purchase
        // callback and the closing depend on it.
        GrantPass(packageId, kTimeOfferWhere, [self] {
            if (self && self->_onPurchasePackage) self->_onPurchasePackage();
        });
        if (self) self->OnCloseDialog();
    });
}

bool InfiniteRotaryPurchaseOfferDialog::GrantPass(int32_t packageId, const std::string& where,
                                                  const std::function<void()>& afterRewards) {
    UserPackageDatas* datas = UserPackageDatas::Instance();
    // Without saved data nothing is granted and the callback does not run.
    if (!datas) return false;
    UserInfiniteRotaryPackageData* package = datas->GetInfinitePackageById(packageId);
    // The skips are read when the pass is paid: one made while the payment waited is in it too.
    const RewardList skipped = package ? MergeSkipped(*package) : RewardList();
    // With no skipped steps there is no reward dialog, but the callback and the purchase below
    // still follow.
    if (!skipped.empty()) RewardDialogs::ShowDialog(RewardConfig::GetUIFinalListReward(skipped, where));
    if (afterRewards) afterRewards();
    // Recorded last, after the skips have been read and their rewards granted. The result is that
    // of the saved data, also for a package that was not found above.
    return datas->PurchaseInfiniteRotaryPackageData(packageId);
}

// ---------------------------------------------------------------- the home button

engine::Ref<InfiniteRotaryOfferIcon> InfiniteRotaryOfferIcon::_instance;

InfiniteRotaryOfferIcon* InfiniteRotaryOfferIcon::Instance() {
    // The search runs only while the Ref is empty, which covers calls made before the icon's Awake
    // and after an earlier icon is gone.
    if (!_instance)
        _instance = engine::Ref<InfiniteRotaryOfferIcon>(
            engine::SceneManager::FindFirstObjectOfType<InfiniteRotaryOfferIcon>());
    return _instance.Get();
}

void InfiniteRotaryOfferIcon::Awake() {
    BaseButton::Awake();
    _instance = engine::Ref<InfiniteRotaryOfferIcon>(this);
}

void InfiniteRotaryOfferIcon::OnEnable() {
    engine::Ref<InfiniteRotaryOfferIcon> self(this);
    // The first check waits for the home scene's init. The listener for new offers is added
    // inside, after a Remove, so a second init does not double it.
    HomeScene::onSceneInitCallback.Add(this, [self] {
        if (!self) return;
        UserPackageDatas::_onCreateInfiniteOffer.Remove(self.Get());
        UserPackageDatas::_onCreateInfiniteOffer.Add(self.Get(), [self] {
            if (self) self->Check();
        });
        // Catches an offer created before the listener above was in place.
        self->Check();
    });
}

void InfiniteRotaryOfferIcon::OnDisable() {
    HomeScene::onSceneInitCallback.Remove(this);
    UserPackageDatas::_onCreateInfiniteOffer.Remove(this);
}

// The id comes from the last Check, and -1 means there was no offer then. The package itself is
// looked up on each call, so one that has since gone gives null.
UserInfiniteRotaryPackageData* InfiniteRotaryOfferIcon::current() {
    UserPackageDatas* datas = UserPackageDatas::Instance();
    return packageId_ >= 0 && datas ? datas->GetInfinitePackageById(packageId_) : nullptr;
}

void InfiniteRotaryOfferIcon::Check() {
    UserInfiniteRotaryPackageData* offered = OfferedTimedPackage();
    packageId_ = offered ? offered->packageId : -1;
    if (_gUI) _gUI->SetActive(offered != nullptr);
}

bool InfiniteRotaryOfferIcon::IsHasOfferActive() {
    return current() != nullptr;
}

// Zero means either that the wait is over or that there is no package; IsHasOfferActive tells the
// two apart.
double InfiniteRotaryOfferIcon::TimeRemainWaitClaimItemOffer() {
    UserInfiniteRotaryPackageData* package = current();
    return package ? package->TimeWaitRemainForClaimingReward() : 0;
}

void InfiniteRotaryOfferIcon::Update() {
    UserInfiniteRotaryPackageData* package = current();
    if (!package || !_tmpTimeRemainOfItem) return;
    const double wait = package->TimeWaitRemainForClaimingReward();
    _tmpTimeRemainOfItem->SetText(wait <= 0
                                      ? LanguageManager::GetString("DES_CLAIM", LanguageCategory::Common)
                                      : GameUtils::ConvertFloatToTimeLargestTwoUnit(wait));
}

void InfiniteRotaryOfferIcon::ClickButton() {
    // Without an offer the base click is left out as well.
    if (!current()) return;
    BaseButton::ClickButton();
    InfiniteRotaryOfferDialog::ShowRotaryDialog();
}

// ---------------------------------------------------------------- snake grid

std::pair<int, int> RotaryPackageLayoutGroup::CellOf(int k, int columns) {
    // Every second row runs backwards, so neighbours in the order stay neighbours on the grid.
    // With 3 columns, items 0 to 5 fall in columns 0, 1, 2, 2, 1, 0: item 3 has k % 3 = 0 and is
    // mirrored to column 2. The column count must be at least 1.
    const int row = k / columns;
    int column = k % columns;
    if (row % 2 == 1) column = columns - 1 - column;
    return {row, column};
}

// Handles both axes in this one pass: it counts the active children, settles the grid, fits the
// container and then places each child.
void RotaryPackageLayoutGroup::SetLayoutVertical() {
    engine::RectTransform* rect = rectTransform();
    if (!rect) return;
    std::vector<engine::RectTransform*> children;
    for (engine::RectTransform* child : rectChildren())
        if (child && child->gameObject()->activeInHierarchy()) children.push_back(child);
    const int n = static_cast<int>(children.size());
    // With no constraint all children stand in one row.
    int columns = std::max(1, n), rows = 1;
    if (m_ColumnConstraint > 0) {
        columns = m_ColumnConstraint;
        // Rounded up so that a part-filled row counts: 7 children in 3 columns need 3 rows.
        rows = static_cast<int>(std::ceil(static_cast<double>(n) / columns));
    }
    // Comes second and overwrites both counts, so the row constraint wins when both are set. With
    // 2 rows, 7 children get 4 columns; with no children there is still one column.
    if (m_RowConstraint > 0) {
        rows = m_RowConstraint;
        columns = std::max(1, static_cast<int>(std::ceil(static_cast<double>(n) / rows)));
    }
    m_ItemsPerAxis = engine::Vector2(static_cast<float>(columns), static_cast<float>(rows));
    // There is one gap fewer than there are cells: 3 columns of width 100 with spacing 10 need 110
    // * 3 - 10 = 320.
    const engine::Vector2 required((m_CellSize.x + m_Spacing.x) * static_cast<float>(columns) - m_Spacing.x,
                                   (m_CellSize.y + m_Spacing.y) * static_cast<float>(rows) - m_Spacing.y);
    const engine::RectOffset& pad = padding();
    // Resizing has to come before the offsets, which read the container's new size. An axis that
    // is unconstrained or already the right size is left alone.
    if (m_ContentSizeFitter) {
        const engine::Vector2 want(required.x + static_cast<float>(pad.horizontal()),
                                   required.y + static_cast<float>(pad.top + pad.bottom));
        if (m_ContentSizeFitter->horizontalFit() != engine::ContentSizeFitter::FitMode::Unconstrained &&
            rect->rect().width != want.x)
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, want.x);
        if (m_ContentSizeFitter->verticalFit() != engine::ContentSizeFitter::FitMode::Unconstrained &&
            rect->rect().height != want.y)
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, want.y);
    }
    // Shares out the space left over by the alignment: a width of 500 without padding, 320 needed
    // and an alignment of 0.5 give an offset of 90. An axis just fitted has nothing left to share.
    const float offsetX =
        (rect->rect().width - static_cast<float>(pad.horizontal()) - required.x) * GetAlignmentOnAxis(0);
    const float offsetY =
        (rect->rect().height - static_cast<float>(pad.top + pad.bottom) - required.y) * GetAlignmentOnAxis(1);
    for (int k = 0; k < n; ++k) {
        const auto [row, column] = CellOf(k, columns);
        engine::RectTransform* child = children[static_cast<std::size_t>(k)];
        // Both anchors sit in the top left corner, so the size delta is the child's full size and
        // positions count from that corner.
        child->SetAnchorMin(engine::Vector2(0, 1));
        child->SetAnchorMax(engine::Vector2(0, 1));
        child->SetSizeDelta(m_CellSize);
        const engine::Vector2 pivot = child->pivot();
        // The pivot's share of the width is added because the position is that of the pivot:
        // column 2 with width 100, spacing 10 and pivot 0.5 gives 220 + 50 = 270, before padding
        // and offset.
        const float x = static_cast<float>(column) * (m_CellSize.x + m_Spacing.x) +
                        static_cast<float>(pad.left) + offsetX + m_CellSize.x * pivot.x;
        const float y = -(static_cast<float>(row) * (m_CellSize.y + m_Spacing.y) +
                          static_cast<float>(pad.top) + offsetY + m_CellSize.y * pivot.y);
        child->SetAnchoredPosition(engine::Vector2(x, y));
    }
}
