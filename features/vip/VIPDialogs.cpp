/*
 * Fills the VIP ladder and its privilege rows, and runs the levels and level-up dialogs. Both
 * dialogs read UserVIPDatas when shown, after the base OnShow. VIPStepItem passes a level's
 * privileges to a VIPPrivilegeListItem, which keeps a pool of PrivilegeItemUI rows and takes their
 * texts from PrivilegeBoostingInfo. The level-up dialog also holds back closing for a moment once
 * it is fully shown.
 */
#include "features/vip/VIPDialogs.h"

#include <algorithm>

#include "data/UserVIPDatas.h"
#include "features/vip/PrivilegeConfigs.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/LayoutElement.h"
#include "shell/GameManager.h"
#include "shell/InfoDialogs.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"
#include "widgets/UiBind.h"

// ---------------------------------------------------------------- privilege rows

void PrivilegeItemUI::ParseData(const PrivilegeBoostingData& p) {
    if (_imgIconPrivilege) _imgIconPrivilege->SetSprite(PrivilegeBoostingInfo::GetIcon(p));
    if (_tmpPrivilegeName) _tmpPrivilegeName->SetText(PrivilegeBoostingInfo::GetNameWithBoostString(p));
}

// A null list leaves the rows untouched, while an empty list hides them all.
void VIPPrivilegeListItem::ParseData(const std::vector<PrivilegeBoostingData>* list) {
    if (!list) return;
    // Rows are hidden first and switched on again one by one, so a shorter list leaves no old
    // entries visible: going from 4 privileges to 2 keeps rows 2 and 3 hidden for later use.
    for (auto& item : items)
        if (item) item->gameObject()->SetActive(false);
    auto prototype = rowTemplate.Get();
    engine::GameObject* parent = panelItems ? panelItems->gameObject() : gameObject();
    for (std::size_t i = 0; i < list->size(); ++i) {
        // A row is made only when the pool is too short or its slot has lost its object; a lost
        // one is replaced at the same index.
        if (i >= items.size() || !items[i]) {
            PrivilegeItemUI* made = prototype ? prototype->Instantiate<PrivilegeItemUI>(parent) : nullptr;
            if (!made) {
                engine::Log::Error("No privilege row template at \"" + rowTemplate.path() + "\"");
                return;
            }
            if (i < items.size())
                items[i] = made;
            else
                items.emplace_back(made);
        }
        items[i]->gameObject()->SetActive(true);
        items[i]->ParseData((*list)[i]);
    }
}

// ---------------------------------------------------------------- ladder rows

float VIPStepItem::PanelHeight(std::size_t privileges) {
    // Each privilege adds 50 to a base of 40, within 150 to 400: 2 privileges give 140, raised to
    // 150; 4 give 240; 8 give 440, cut to 400.
    return std::clamp(50.0f * static_cast<float>(privileges) + 40.0f, 150.0f, 400.0f);
}

void VIPStepItem::ParseData(RewardStepDatas* ladder, std::shared_ptr<const RewardStepConfig> step) {
    // The base fill must come first, since config is read right after it. A step that is not a
    // VIPLevelConfig keeps just the base content.
    RewardStepItem::ParseData(ladder, step);
    vipLevelConfig = dynamic_cast<const VIPLevelConfig*>(config.get());
    if (!vipLevelConfig) return;
    if (privilegeBoostUI) privilegeBoostUI->ParseData(&vipLevelConfig->privileges);
    if (_panel) {
        const float height = PanelHeight(vipLevelConfig->privileges.size());
        _panel->SetSizeDelta({_panel->sizeDelta().x, height});
        // A layout group sizes its children by preferred height, so the element has to carry the
        // same height as the panel.
        if (auto* element = _panel->gameObject()->GetComponent<engine::LayoutElement>())
            element->SetPreferredHeight(height);
    }
}

// Moves the one shared user panel onto this row; the scale is reset so that it appears at the
// row's own scale.
void VIPStepItem::SetUserInfoStep(engine::Transform* panelUser) {
    if (!panelUser) return;
    panelUser->SetParent(transform(), false);
    panelUser->SetLocalScale({1, 1, 1});
}

// ---------------------------------------------------------------- levels dialog

VIPLevelsDialogs* VIPLevelsDialogs::ShowDialow() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<VIPLevelsDialogs>(kPath) : nullptr;
}

void VIPLevelsDialogs::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btnHowTo, this, &VIPLevelsDialogs::ClickHowToLevelUp);
    widgets::Bind(btnInfo, this, &VIPLevelsDialogs::ClickInfo);
    widgets::Bind(btnClose, this, &VIPLevelsDialogs::ClickCloseDialog);
}

void VIPLevelsDialogs::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    UserVIPDatas* vip = UserVIPDatas::Instance();
    if (!vip) return;
    // The layout receives a raw pointer; UserVIPDatas keeps ownership of the ladder.
    if (rewardLayout) rewardLayout->ParseData(vip->rewardDatas.get());
    if (progressUI) {
        progressUI->UpdateFill(vip->ProgressFill());
        progressUI->UpdateProgress(vip->Progress());
    }
    // The text shows the current level plus one: at level 2 it reads 3.
    if (txtLevelPass) txtLevelPass->SetText(engine::FormatText("{0}", {vip->CurrentVIPLevel() + 1}));
}

void VIPLevelsDialogs::ClickHowToLevelUp() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    InfoDialogs::ShowDialog(LanguageManager::GetString("VIP_DESCIPTION_TITLE", LanguageCategory::MissionPass),
                            LanguageManager::GetString("VIP_DESCIPTION", LanguageCategory::MissionPass));
}

// ---------------------------------------------------------------- level-up dialog

VIPLevelUpDialog* VIPLevelUpDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<VIPLevelUpDialog>(kPath) : nullptr;
}

void VIPLevelUpDialog::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btnContinue, this, &VIPLevelUpDialog::ClickContinue);
}

void VIPLevelUpDialog::SetCallbackOnClosed(std::function<void()> callback) {
    // The address of this static serves as the key, so a new callback replaces the one set before
    // instead of adding to it. An empty callback just clears it.
    static const int kTag = 0;
    OnClosed.Remove(engine::EventKey::Tag(&kTag));
    if (callback) OnClosed.Add(engine::EventKey::Tag(&kTag), std::move(callback));
}

void VIPLevelUpDialog::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    UserVIPDatas* vip = UserVIPDatas::Instance();
    const int32_t level = vip ? vip->CurrentVIPLevel() : 0;
    // At level 3 the two texts read "VIP 2" and "VIP 3".
    if (txtLevelOld) txtLevelOld->SetText(engine::FormatText("VIP {0}", {level - 1}));
    if (txtLevel) txtLevel->SetText(engine::FormatText("VIP {0}", {level}));
    if (rewardLayout && vip) rewardLayout->ParseData(vip->CurrentPrivilege());
}

void VIPLevelUpDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    // The waiting flag keeps a second OnCompleteShow from starting another timer while one is
    // running.
    if (!isCanCloseDialogs && !waitingToAllowClose_ && gameObject()->activeInHierarchy()) {
        waitingToAllowClose_ = true;
        StartCoroutine(AllowCloseLater());
    }
}

engine::Routine VIPLevelUpDialog::AllowCloseLater() {
    // Closing is allowed one second after the dialog is fully shown, so a stray tap cannot dismiss
    // it at once.
    co_await engine::WaitForSeconds(1.0f);
    isCanCloseDialogs = true;
    waitingToAllowClose_ = false;
}

void VIPLevelUpDialog::ClickContinue() {
    // Clicks before that moment are ignored and not remembered.
    if (!isCanCloseDialogs) return;
    OnCloseDialog();
}
