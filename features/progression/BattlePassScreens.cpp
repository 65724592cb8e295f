/*
 * Draws the battle pass and passes claims and purchases on to UserBattlePassDatas. The layout
 * parses the reward tab, which makes or reuses one row per step, and each row feeds a free and a
 * paid cell. Rows and cells keep pointers to the season's step data, and the progress event makes
 * the rows, buy buttons and header read the shared state again. Buying runs through one dialog: it
 * takes the price, waits for the payment result, then marks the pass as purchased. The leaderboard
 * tab reaches its board through an installed hook, so this code needs no link to the board's own
 * type.
 */
#include "features/progression/BattlePassScreens.h"

#include <algorithm>

#include "data/CostPlatform.h"
#include "data/HomeSceneSignals.h"
#include "features/progression/LeaderBoardLayoutSeam.h"
#include "features/progression/ProgressionUi.h"
#include "platform/core/Application.h"
#include "platform/core/FreshGame.h"
#include "platform/core/TextFormat.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "widgets/RewardDialogs.h"

using progression::Bind;
using progression::PlayClick;
using progression::Show;
using progression::Write;

namespace {

// Steps count from 0, and 0 is also the answer when there is no pass data.
int32_t CurrentStep() {
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    return pass ? pass->currentStep : 0;
}

}  // namespace

// ---------------------------------------------------------------- cells

void BattlePassItemUI::Awake() {
    Bind(btnCell, this, &BattlePassItemUI::ClickClaim);
}

bool BattlePassItemUI::IsCanClaimNow() const {
    return data && data->IsCanClaim(CurrentStep());
}

// The panels are passed in because their owner differs: the plain cell uses its own, while
// BattlePassItemUIV2 uses those of its last reward cell.
void BattlePassItemUI::DrawState(const engine::Ref<engine::GameObject>& lock,
                                 const engine::Ref<engine::GameObject>& canClaim,
                                 const engine::Ref<engine::GameObject>& claimed) const {
    if (!data) return;
    Show(lock, data->IsLock());
    Show(canClaim, IsCanClaimNow());
    Show(claimed, data->IsClaimed());
}

void BattlePassItemUI::ParseData(const BattlePassStepItem* item) {
    if (!item) return;
    // The pointer is kept for later taps and redraws, so the step item must outlive its use by
    // this cell. A null item returns above and leaves the earlier one in place.
    data = item;
    if (rewardItem) rewardItem->ParseData(item->GetViewReward(), false);
    DrawState(panelLock, panelCanClaim, panelClaimed);
}

void BattlePassItemUI::ClickClaim() {
    PlayClick();
    // Claimability is tested again at the tap, as the step may have moved since the cell was
    // drawn. The test also covers a cell with no data, which makes the dereference below valid.
    if (!IsCanClaimNow()) return;
    if (auto* pass = UserBattlePassDatas::Instance()) pass->ClaimReward(*data);
}

// The plain cell has no separate claim button to update; BattlePassItem still calls this on both
// of its cells.
void BattlePassItemUI::CheckButton(bool) {}

void BattlePassRewardItemUI::SetCanClaim(bool canClaim) {
    progression::Show(_particleCanClaim, canClaim);
}

void BattlePassRewardItemUI::Button_ShowDetail() {
    PlayClick();
    RewardItemUI::Button_ShowDetail();
}

void BattlePassItemUIV2::Awake() {
    // The base binds the whole cell and this adds the claim button, so a tap on either one leads
    // to a claim.
    BattlePassItemUI::Awake();
    Bind(btnClaim, this, &BattlePassItemUIV2::ClickClaim);
}

// Draws every reward of the step from a pool of cells. The cells share one claim state, since the
// step is claimed as a whole.
void BattlePassItemUIV2::ParseData(const BattlePassStepItem* item) {
    if (!item) return;
    data = item;
    engine::GameObject* parent = panelContent ? panelContent->gameObject() : gameObject();
    BattlePassRewardItemUI* last = nullptr;
    for (std::size_t i = 0; i < item->rewards.size(); ++i) {
        BattlePassRewardItemUI* cell = i < rewardItemUIs.size() ? rewardItemUIs[i].Get() : nullptr;
        if (!cell) {
            cell = progression::MakeRow(battlePassItemPf, parent);
            if (!cell) break;
            // The background colour is set once, when the cell is made; reused cells keep it.
            cell->SetColorBG(rewardColorBG);
            rewardItemUIs.emplace_back(cell);
        }
        cell->gameObject()->SetActive(true);
        cell->ParseData(&item->rewards[i], false);
        last = cell;
    }
    // Cells past the reward count are hidden, not destroyed. A pool of 3 with 2 rewards hides the
    // cell at index 2 and can show it again for a longer step.
    for (std::size_t i = item->rewards.size(); i < rewardItemUIs.size(); ++i)
        if (rewardItemUIs[i]) rewardItemUIs[i]->gameObject()->SetActive(false);
    const bool canClaim = IsCanClaimNow();
    for (auto& cell : rewardItemUIs)
        if (cell) cell->SetCanClaim(canClaim);
    // With no reward the cell has no state panels of its own to draw.
    if (last) DrawState(last->panelLock, last->panelNoti, last->panelClaimed);
}

void BattlePassItemUIV2::ClickClaim() {
    BattlePassItemUI::ClickClaim();
}

void BattlePassItemUIV2::CheckButton(bool) {
    Show(btnClaim, IsCanClaimNow());
}

// ---------------------------------------------------------------- rows

void BattlePassItem::OnEnable() {
    // Draws again from the step kept by the last parse. Before the first parse datas is null and
    // ParseData returns at once.
    UserBattlePassDatas::onBattePassChangeProgress.Add(this, [this] { ParseData(datas); });
}

void BattlePassItem::OnDisable() {
    UserBattlePassDatas::onBattePassChangeProgress.Remove(this);
}

// Draws one step: its two cells, its level number and its share of the progress line. The record
// is kept by pointer, so it has to stay alive while the row can still receive progress events.
void BattlePassItem::ParseData(const BattlePassData* data) {
    if (!data) return;
    datas = data;
    stepIndex = data->step;
    if (rewardFree) rewardFree->ParseData(data->free ? &*data->free : nullptr);
    if (rewardPro) rewardPro->ParseData(data->pro ? &*data->pro : nullptr);
    // Players see levels from 1, so step 0 reads "1".
    Write(txtLevel, engine::FormatText("{0}", {stepIndex + 1}));
    // The buttons come after both cells are parsed, because CheckButton decides from the step item
    // the cell has just stored.
    if (rewardFree) rewardFree->CheckButton(false);
    if (rewardPro) rewardPro->CheckButton(true);
    const int32_t current = CurrentStep();
    const bool isCurrent = stepIndex == current;
    Show(panelCurrent, isCurrent);
    Show(sliderHandler, isCurrent);
    if (!progressUI) return;
    // Only the current row shows partial progress. With current step 3, rows 0 to 2 are full, row
    // 3 shows the pass's fill, and rows from 4 on are empty.
    if (isCurrent) {
        UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
        progressUI->UpdateFill(pass ? pass->ProgressFill() : 0.0f);
    } else {
        progressUI->UpdateFill(stepIndex < current ? 1.0f : 0.0f);
    }
}

// ---------------------------------------------------------------- reward tab

void BattlePassTabReward::Awake() {
    TabContent::Awake();
    Bind(btnBuyPass, this, &BattlePassTabReward::ClickPurchase);
    if (scroll) scroll->onValueChanged.AddListener(this, [this](engine::Vector2) { OnScrollRect(); });
}

void BattlePassTabReward::OnEnable() {
    // Only the buy button is refreshed here, as each enabled row listens to the same event for
    // itself.
    UserBattlePassDatas::onBattePassChangeProgress.Add(this, [this] { UpdateBuyButton(); });
}

void BattlePassTabReward::OnDisable() {
    UserBattlePassDatas::onBattePassChangeProgress.Remove(this);
}

void BattlePassTabReward::UpdateBuyButton() {
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    // The button is hidden only when the pass is known to be bought; with no pass data it shows.
    Show(btnBuyPass, !(pass && pass->IsPurchasePro()));
}

// Matches the pooled rows to the season's steps, then scrolls to the row of interest and starts
// the delayed sizing of the background. Without pass data only the buy button is updated.
void BattlePassTabReward::ParseData() {
    UpdateBuyButton();
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (!pass) return;
    auto& steps = pass->GetBattlePassStep();
    engine::GameObject* parent = panelItem ? panelItem->gameObject() : gameObject();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        BattlePassItem* row = i < items.size() ? items[i].Get() : nullptr;
        if (!row) {
            row = progression::MakeRow(itemPf, parent);
            if (!row) break;
            items.emplace_back(row);
        }
        row->gameObject()->SetActive(true);
        row->ParseData(steps[i] ? &*steps[i] : nullptr);
    }
    // A shorter season keeps its extra rows for a later, longer one.
    for (std::size_t i = steps.size(); i < items.size(); ++i)
        if (items[i]) items[i]->gameObject()->SetActive(false);
    // Centring picks its target among active rows, so it must follow both the filling and the
    // hiding of rows.
    UpdateCenterItem();
    StartCoroutine(DeLaySetProgressBG(static_cast<int>(steps.size())));
}

// A claimable row comes before the current one, and the first in step order wins. With rewards
// waiting on steps 2 and 4 and current step 6, the target is step 2. Hidden rows may still hold
// old data, hence the activeSelf test. Null means neither kind of row was found, and the scroll
// position stays as it is.
BattlePassItem* BattlePassTabReward::CenterTarget() const {
    for (const auto& row : items)
        if (row && row->gameObject()->activeSelf() && row->datas && row->datas->IsCanClaim())
            return row.Get();
    const int32_t current = CurrentStep();
    for (const auto& row : items)
        if (row && row->gameObject()->activeSelf() && row->stepIndex == current) return row.Get();
    return nullptr;
}

void BattlePassTabReward::UpdateCenterItem() {
    BattlePassItem* target = CenterTarget();
    if (!target || !scroll || !panelItem) return;
    // Rows stack downwards from the top of the content: centre the target in the viewport.
    auto* rowRect = dynamic_cast<engine::RectTransform*>(target->transform());
    auto* viewport = dynamic_cast<engine::RectTransform*>(scroll->transform());
    if (!rowRect || !viewport) return;
    const float contentHeight = panelItem->rect().height;
    const float viewHeight = viewport->rect().height;
    // Content that fits needs no scrolling, and leaving here also keeps the division below from
    // having a zero divisor.
    if (contentHeight <= viewHeight) return;
    // Anchored y falls as rows go down, so the sign is flipped to get a distance from the top.
    const float fromTop = -rowRect->anchoredPosition().y;
    // Half a viewport is taken off to centre the row, and the clamp stops at the ends of the
    // content. With content 2000, view 600 and a row at 900, top is 600.
    const float top = std::clamp(fromTop - viewHeight * 0.5f, 0.0f, contentHeight - viewHeight);
    // The normalized position is 1 at the top and 0 at the bottom, hence the subtraction. A top of
    // 600 out of 1400 scrollable units gives about 0.57.
    scroll->SetVerticalNormalizedPosition(1.0f - top / (contentHeight - viewHeight));
}

// Sizes the two backgrounds from the height of the first row. It waits for three frame ends before
// measuring, so the size is not taken in the frame that created the rows. The step count is passed
// by value and stays that of the parse which started the routine.
engine::Routine BattlePassTabReward::DeLaySetProgressBG(int count) {
    for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame();
    if (!panelHighlightBG || items.empty() || !items.front()) co_return;
    auto* first = dynamic_cast<engine::RectTransform*>(items.front()->transform());
    if (!first) co_return;
    const float w = first->rect().width, h = first->rect().height;
    // The highlight covers the steps up to and including the current one, hence the + 1. With rows
    // 100 high and current step 2 it is 100 * 3 + 350 = 650; for 10 steps the panel below gets 100
    // * 10 + 300 = 1300.
    panelHighlightBG->SetSizeDelta({w, h * static_cast<float>(CurrentStep() + 1) + 300 + 50});
    if (contentPanelHighlight) contentPanelHighlight->SetSizeDelta({w, h * static_cast<float>(count) + 300});
}

void BattlePassTabReward::OnScrollRect() {
    // Copies the content's position on every scroll change, so the highlight moves along with the
    // rows.
    if (contentPanelHighlight && panelItem) contentPanelHighlight->SetPosition(panelItem->position());
}

void BattlePassTabReward::ClickPurchase() {
    PlayClick();
    BattlePassPurchaseDialog::ShowDialog();
}

// ---------------------------------------------------------------- layout

void BattlePassLayout::OnEnable() {
    // Progress changes touch only the header here, since the rows follow the event themselves. The
    // full parse is left to scene init and to the dialog's opening.
    UserBattlePassDatas::onBattePassChangeProgress.Add(this, [this] { UpdateProgress(); });
    HomeSceneSignals::onSceneInitCallback.Add(this, [this] { ParseData(); });
}

void BattlePassLayout::OnDisable() {
    UserBattlePassDatas::onBattePassChangeProgress.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void BattlePassLayout::ParseData() {
    if (tabReward) tabReward->ParseData();
    UpdateProgress();
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    // The time left is read once per parse and then counted down locally in Update; another parse
    // brings it back in line with the pass.
    timeRemain = pass ? pass->GetTotalTimeRemain() : 0;
    WriteTime();
}

void BattlePassLayout::UpdateProgress() {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (!pass) return;
    if (progressUI) {
        progressUI->UpdateFill(pass->ProgressFill());
        progressUI->UpdateProgress(pass->Progress());
    }
    // The header names the step being worked towards; the current row itself reads one less.
    Write(txtLevelPass, engine::FormatText("{0}", {pass->currentStep + 2}));
}

void BattlePassLayout::WriteTime() {
    // The last frame can take timeRemain below zero, so it is clamped for display and the text
    // ends at zero.
    const std::string left = engine::FormatText(
        "<color=green>{0}</color>", {GameUtils::ConvertFloatToTimeLargestTwoUnit(std::max(0.0, timeRemain))});
    Write(txtTimeEnd, LanguageManager::GetStringFormat("DES_END_IN_FM", LanguageCategory::Common, left));
}

void BattlePassLayout::Update() {
    // Once the time has run out the text is no longer rewritten each frame; the frame that crosses
    // zero still writes the final value.
    if (timeRemain <= 0) return;
    timeRemain -= engine::Time::deltaTime();
    WriteTime();
}

// ---------------------------------------------------------------- dialogs

void BattlePassDialog::Awake() {
    BaseDialog::Awake();
    Bind(btnDetail, this, &BattlePassDialog::Button_ClickShowDetail);
}

BattlePassDialog* BattlePassDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    BattlePassDialog* dialog = manager ? manager->OnShowDialog<BattlePassDialog>(kPath) : nullptr;
    // The dialog is parsed on each opening, so one that is shown again still gets fresh rows and
    // time.
    if (dialog) dialog->ParseData();
    return dialog;
}

void BattlePassDialog::ParseData() {
    if (battlePassLayout) battlePassLayout->ParseData();
}

void BattlePassDialog::Button_ClickShowDetail() {
    PlayClick();
    StepInfoDialog::ShowStepDialog();
    GameManager::OnButtonClicked.Invoke("Popup_BattlePassInfo");
}

void BattlePassPurchaseDialog::Awake() {
    BaseDialog::Awake();
    Bind(btnPurchase, this, &BattlePassPurchaseDialog::ClickPurchase);
}

BattlePassPurchaseDialog* BattlePassPurchaseDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<BattlePassPurchaseDialog>(kPath) : nullptr;
}

// The price is taken from the configs at first need and kept in the dialog, so the amount shown
// and the amount charged are the same. While the configs are missing it returns null and tries
// again at the next call.
const CostConfig* BattlePassPurchaseDialog::Price() {
    if (!_price)
        if (auto configs = BattlePassConfigs::Instance()) _price = configs->_price;
    return _price ? &*_price : nullptr;
}

void BattlePassPurchaseDialog::OnShow(std::any showData, std::function<void()> callback,
                                      bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    if (const CostConfig* price = Price()) Write(_tmpPrice, price->GetCost());
}

// Runs the purchase: checks, payment, then the grant. Nothing is marked as bought until the
// payment callback reports success.
void BattlePassPurchaseDialog::ClickPurchase() {
    PlayClick();
    const CostConfig* price = Price();
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    // paying_ blocks a second tap while a payment is still open.
    if (!price || !pass || paying_) return;
    // The paid track is bought once: a second purchase would charge for nothing.
    if (pass->IsPurchasePro()) {
        ClickCloseDialog();
        return;
    }
    // This has to be set before Use, as the callback may run inside that call and clears the flag
    // itself.
    paying_ = true;
    engine::Ref<BattlePassPurchaseDialog> self(this);
    // The scope is a named local so that it lasts through the Use call below; a temporary would
    // end with its own statement.
    const CostPlatform::GrantScope grant({UserBattlePassDatas::kPurchaseGrant, ""});
    price->Use(kWhere, [self](bool paid) {
        if (!self) return;
        // The flag is cleared on failure too, so after a failed or cancelled payment the dialog
        // stays open and the button works again.
        self->paying_ = false;
        if (!paid) return;
        if (auto* data = UserBattlePassDatas::Instance()) data->PurchaseBattlePass();
        self->ClickCloseDialog();
    });
}

void BattlePassNewSessionDialogs::Awake() {
    BaseDialog::Awake();
    Bind(btnContinue, this, &BattlePassNewSessionDialogs::ClickContinue);
}

// ---------------------------------------------------------------- buy-pro button and extra reward

void BattlePassButtonActivePro::Awake() {
    Bind(button, this, &BattlePassButtonActivePro::OnClickButton);
}

void BattlePassButtonActivePro::OnEnable() {
    UserBattlePassDatas::onBattePassChangeProgress.Add(this, [this] { Refresh(); });
    HomeSceneSignals::onSceneInitCallback.Add(this, [this] { Refresh(); });
    Refresh();
}

void BattlePassButtonActivePro::OnDisable() {
    // The button hides itself when the pass is owned; it keeps listening so that a new season's
    // state would show it again.
}

void BattlePassButtonActivePro::Refresh() {
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    const bool visible = !(pass && pass->IsPurchasePro());
    // Setting the state only when it differs also ends the loop through OnEnable: showing the
    // button calls Refresh again, which then finds nothing to change.
    if (gameObject()->activeSelf() != visible) gameObject()->SetActive(visible);
}

void BattlePassButtonActivePro::OnClickButton() {
    PlayClick();
    BattlePassPurchaseDialog::ShowDialog();
    GameManager::OnButtonClicked.Invoke("Popup_Buy_BattlePass");
}

void BattlePassExtraUI::ParseData(const BattlePassExtraReward* extra) {
    if (!extra) return;
    config = *extra;
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    // With no pass data the extra reward counts as locked.
    const bool unlocked = pass && pass->IsUnlockExtraReward();
    Show(paneLock, !unlocked);
    Show(panelUnlock, unlocked);
    if (auto configs = BattlePassConfigs::Instance()) Write(_tmpPrice, configs->_price.GetCost());
}

void BattlePassExtraUI::ClickUnlockPass() {
    PlayClick();
    BattlePassPurchaseDialog::ShowDialog();
}

void BattlePassExtraUI::ClickClaim() {
    PlayClick();
}

// ---------------------------------------------------------------- leaderboard tab

namespace {
// The hook lives inside a function so that it is built at first use, whatever the order in which
// other start-up code installs it.
LeaderBoardLayoutSeam::ParseKeyHook& LeaderBoardHook() {
    static engine::Fresh<LeaderBoardLayoutSeam::ParseKeyHook> hook;
    return hook;
}
}  // namespace

void LeaderBoardLayoutSeam::Install(ParseKeyHook hook) {
    LeaderBoardHook() = std::move(hook);
}

bool LeaderBoardLayoutSeam::IsInstalled() {
    return static_cast<bool>(LeaderBoardHook());
}

bool LeaderBoardLayoutSeam::ParseKey(engine::GameObject* board, const std::string& key, int64_t score) {
    // The hook is tested before it is called, because calling an empty std::function throws. A
    // missing board or hook gives false, as does a hook that turns the key down.
    return board && LeaderBoardHook() && LeaderBoardHook()(board, key, score);
}

void BattlePassTabLeaderboard::OnShow(int index, std::any showData, std::function<void()> callback) {
    TabContent::OnShow(index, std::move(showData), std::move(callback));
    // The tab asks for the battle pass board with a score of 0 and ignores the result, so without
    // an installed hook the board stays as the template has it.
    LeaderBoardLayoutSeam::ParseKey(leaderboardLayout.Get(), BP_LEADERBOARD, 0);
}
