/*
 * Fills a recycled list of achievement rows and keeps the home button's badge in step with what
 * can be claimed. The dialog takes a snapshot of ids at each opening, and SetCell binds a row to
 * the id at its index. Rows look their record up again by id for each action, so they hold no
 * pointer into the saved data. Taps go from the row to the dialog's callbacks and to
 * UserAchievementDatas, whose change event redraws the matching rows and the badge.
 */
#include "features/progression/AchievementScreens.h"

#include <algorithm>

#include "data/HomeSceneSignals.h"
#include "features/progression/ProgressionUi.h"
#include "platform/core/AssetKinds.h"
#include "platform/core/Assets.h"
#include "shell/GameManager.h"
#include "shell/LanguageManager.h"

using progression::Bind;
using progression::PlayClick;
using progression::Show;
using progression::Write;

// ---------------------------------------------------------------- row

void AchievementItem::OnEnable() {
    UserAchievementDatas::onChangeAchivementCallback.Add(this, [this](AchievementData* changed) {
        // Null callbacks tell ParseData to keep the ones SetCell gave, so a data change redraws
        // the row without cutting its link to the dialog.
        if (changed && (guidId.empty() || changed->guidId == guidId))
            ParseData(changed, index, nullptr, nullptr);
    });
}

void AchievementItem::OnDisable() {
    UserAchievementDatas::onChangeAchivementCallback.Remove(this);
}

AchievementData* AchievementItem::Achievement() const {
    UserAchievementDatas* data = UserAchievementDatas::Instance();
    return data && !guidId.empty() ? data->GetAchievementById(guidId) : nullptr;
}

// Binds the row to a record and redraws it. With no record it takes the new index and callbacks
// but stops before drawing, so the earlier id and visuals stay.
void AchievementItem::ParseData(AchievementData* data, int rowIndex, Callback onDo, Callback onClaim) {
    if (data) guidId = data->guidId.value_or(std::string());
    index = rowIndex;
    if (onDo) onDoAchievement = std::move(onDo);
    if (onClaim) onClaimAchievement = std::move(onClaim);
    if (!data) return;
    const AchievementConfig* config = data->AchievementConfigOf();
    // An icon the assets lack leaves the template's own.
    if (config && imgIcon && !config->sprIcon.empty())
        if (auto sprite = engine::Assets::Get<engine::Sprite>(config->sprIcon)) imgIcon->SetSprite(sprite);
    Write(txtName, data->GetMissionDescription());
    // A recycled row may come from an achievement with more rewards, so all cells are hidden
    // before the needed ones are shown. Going from three rewards to one leaves cells 1 and 2
    // hidden for later use.
    for (auto& cell : items)
        if (cell) cell->gameObject()->SetActive(false);
    if (config) {
        engine::GameObject* parent = panelReward ? panelReward->gameObject() : gameObject();
        for (std::size_t i = 0; i < config->rewards.size(); ++i) {
            // Cells are reused by position and made only past the end of the pool. If no cell can
            // be made the loop stops, and the row shows the rewards it has cells for.
            RewardItemUI* cell = i < items.size() ? items[i].Get() : nullptr;
            if (!cell) {
                cell = progression::MakeRow(rewardPf, parent);
                if (!cell) break;
                items.emplace_back(cell);
            }
            cell->gameObject()->SetActive(true);
            cell->ParseData(&config->rewards[i], false);
        }
    }
    // This reads the record through guidId, so it has to follow the assignment at the top.
    UpdateStateClaim();
}

// Shows one of three states: done, claimable or still to do. isClaim is tested first, so a claimed
// record offers neither button whatever IsCanClaim says.
void AchievementItem::UpdateStateClaim() {
    AchievementData* data = Achievement();
    if (!data) return;
    if (data->isClaim) {
        Show(btDone, true);
        Show(panelDone, true);
        Show(btClaim, false);
        Show(btDoMission, false);
    } else {
        Show(btDone, false);
        Show(panelDone, false);
        Show(btClaim, data->IsCanClaim());
        Show(btDoMission, !data->IsCanClaim());
    }
    if (progress) {
        // A goal of zero or less falls back to the last goal, and the maximum passed on is at
        // least 1. With GoalValue 0 and LastGoal 50 the bar runs to 50; with both 0 it runs to 1.
        const int64_t goal = data->GoalValue() > 0 ? data->GoalValue() : data->LastGoal();
        progress->UpdateFill(static_cast<float>(data->currentValue),
                             static_cast<float>(std::max<int64_t>(goal, 1)));
        progress->UpdateProgress(data->GetProgress());
    }
}

void AchievementItem::ClickDoMisison() {
    AchievementData* data = Achievement();
    if (!data) return;
    // The dialog's callback closes the list before the mission's own action runs, so whatever the
    // action brings up comes after that close request.
    if (onDoAchievement) onDoAchievement(data);
    data->DoActionMission();
}

void AchievementItem::ClickClaim() {
    AchievementData* data = Achievement();
    UserAchievementDatas* all = UserAchievementDatas::Instance();
    if (!data || !all) return;
    all->ClaimAchievement(guidId);
    // The record is looked up again after the claim, because claiming may change or re-order the
    // list behind the earlier pointer.
    if (onClaimAchievement) onClaimAchievement(Achievement());
    UpdateStateClaim();
}

// ---------------------------------------------------------------- dialog

AchievementDialogs* AchievementDialogs::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<AchievementDialogs>(kPath) : nullptr;
}

void AchievementDialogs::Awake() {
    BaseDialog::Awake();
    // The scroll component is added once; a template without a list view gets none, and ParseData
    // then skips the list.
    if (!listView || recyclableScrollRect) return;
    auto* list = listView->AddComponent<engine::RecyclableScrollRect>();
    list->horizontal = false;
    list->movementType = engine::ScrollRect::MovementType::Clamped;
    list->SetViewport(dynamic_cast<engine::RectTransform*>(listView->transform()));
    list->SetContent(listContent.Get());
    list->spacing = cellSpacing;
    list->SetCellFactory([](engine::GameObject* prototype, engine::GameObject* parent) {
        engine::GameObject* copy = engine::Instantiate(prototype, parent);
        // The prototype is inactive and a copy inherits that, so each copy must be switched on to
        // be seen.
        if (copy) copy->SetActive(true);
        return copy;
    });
    if (cellPf) list->SetPrototypeCell(cellPf->gameObject());
    recyclableScrollRect = engine::Ref<engine::RecyclableScrollRect>(list);
}

void AchievementDialogs::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    ParseData();
}

// Rebuilds the id snapshot and then restarts the list. The order matters, as the list asks this
// dialog for its count and cells. Records without an id are left out, since rows could not find
// them again.
void AchievementDialogs::ParseData() {
    achievements.clear();
    if (UserAchievementDatas* data = UserAchievementDatas::Instance())
        for (const auto& record : data->GetAllAchievement())
            if (record && record->guidId) achievements.push_back(*record->guidId);
    if (recyclableScrollRect) recyclableScrollRect->Initialize(this);
}

int AchievementDialogs::GetItemCount() {
    // An empty list still reports one cell. SetCell turns index 0 away in that case, because 0 is
    // not below the size of 0.
    return std::max<int>(1, static_cast<int>(achievements.size()));
}

void AchievementDialogs::SetCell(engine::ICell* cell, int index) {
    auto* row = dynamic_cast<AchievementItem*>(cell);
    UserAchievementDatas* data = UserAchievementDatas::Instance();
    if (!row || !data || index < 0 || index >= static_cast<int>(achievements.size())) return;
    // Rows keep these callbacks beyond this call, so they hold a Ref and test it instead of using
    // a bare pointer to the dialog.
    engine::Ref<AchievementDialogs> self(this);
    row->ParseData(
        data->GetAchievementById(achievements[static_cast<std::size_t>(index)]), index,
        [self](AchievementData* a) {
            if (self) self->OnClickDo(a);
        },
        [self](AchievementData* a) {
            if (self) self->onClaimDo(a);
        });
}

// ---------------------------------------------------------------- home button

void AchievementIcon::OnEnable() {
    UserAchievementDatas::onChangeAchivementCallback.Add(this, [this](AchievementData*) { CheckNoti(); });
    // The badge is checked on enable and again at scene init, so data that becomes ready in
    // between is still picked up.
    HomeSceneSignals::onSceneInitCallback.Add(this, [this] { CheckNoti(); });
    if (auto* language = LanguageManager::Instance())
        language->OnLanguageReloaded.Add(this, [this] {
            Write(txtLabel, LanguageManager::GetString("ACHIEVEMENT_TITLE", LanguageCategory::Feature));
        });
    Write(txtLabel, LanguageManager::GetString("ACHIEVEMENT_TITLE", LanguageCategory::Feature));
    CheckNoti();
}

void AchievementIcon::OnDisable() {
    UserAchievementDatas::onChangeAchivementCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void AchievementIcon::CheckNoti() {
    const UserAchievementDatas* data = UserAchievementDatas::Instance();
    // Without achievement data the badge is turned off, not left as it was.
    ShowNoti(data && data->IsCanClaim());
}

void AchievementIcon::ClickButton() {
    BaseButton::ClickButton();
    AchievementDialogs::ShowDialog();
}
