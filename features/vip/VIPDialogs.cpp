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

namespace {
void Bind(const engine::Ref<engine::Button>& button, engine::Behaviour* owner, std::function<void()> fn) {
    if (button) button->onClick.AddListener(owner, std::move(fn));
}
}  // namespace

// ---------------------------------------------------------------- privilege rows

void PrivilegeItemUI::ParseData(const PrivilegeBoostingData& p) {
    if (_imgIconPrivilege) _imgIconPrivilege->SetSprite(PrivilegeBoostingInfo::GetIcon(p));
    if (_tmpPrivilegeName) _tmpPrivilegeName->SetText(PrivilegeBoostingInfo::GetNameWithBoostString(p));
}

void VIPPrivilegeListItem::ParseData(const std::vector<PrivilegeBoostingData>* list) {
    if (!list) return;
    for (auto& item : items)
        if (item) item->gameObject()->SetActive(false);
    auto prototype = rowTemplate.Get();
    engine::GameObject* parent = panelItems ? panelItems->gameObject() : gameObject();
    for (std::size_t i = 0; i < list->size(); ++i) {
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
    return std::clamp(50.0f * static_cast<float>(privileges) + 40.0f, 150.0f, 400.0f);
}

void VIPStepItem::ParseData(const VIPLevelConfig* config, int32_t currentLevel) {
    vipLevelConfig = config;
    if (!config) return;
    if (txtLevel) txtLevel->SetText(engine::FormatText("VIP {0}", {config->step}));
    if (panelReached) panelReached->SetActive(config->step <= currentLevel);
    if (privilegeBoostUI) privilegeBoostUI->ParseData(&config->privileges);
    if (_panel) {
        const float height = PanelHeight(config->privileges.size());
        _panel->SetSizeDelta({_panel->sizeDelta().x, height});
        if (auto* element = _panel->gameObject()->GetComponent<engine::LayoutElement>())
            element->SetPreferredHeight(height);
    }
}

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
    engine::Ref<VIPLevelsDialogs> self(this);
    Bind(btnHowTo, this, [self] {
        if (self) self->ClickHowToLevelUp();
    });
    Bind(btnInfo, this, [self] {
        if (self) self->ClickInfo();
    });
    Bind(btnClose, this, [self] {
        if (self) self->ClickCloseDialog();
    });
}

void VIPLevelsDialogs::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    FillLadder();
    UserVIPDatas* vip = UserVIPDatas::Instance();
    if (!vip) return;
    if (progressUI) {
        progressUI->UpdateFill(vip->ProgressFill());
        progressUI->UpdateProgress(vip->Progress());
    }
    if (txtLevelPass) txtLevelPass->SetText(engine::FormatText("{0}", {vip->CurrentVIPLevel() + 1}));
}

void VIPLevelsDialogs::FillLadder() {
    auto configs = VIPConfigs::Instance();
    UserVIPDatas* vip = UserVIPDatas::Instance();
    if (!configs || !rewardLayout) return;
    const int32_t level = vip ? vip->CurrentVIPLevel() : 0;
    auto prototype = stepTemplate.Get();
    for (std::size_t i = 0; i < configs->configs.size(); ++i) {
        if (i >= steps.size() || !steps[i]) {
            VIPStepItem* made =
                prototype ? prototype->Instantiate<VIPStepItem>(rewardLayout->gameObject()) : nullptr;
            if (!made) {
                engine::Log::Error("No VIP level row template at \"" + stepTemplate.path() + "\"");
                return;
            }
            if (i < steps.size())
                steps[i] = made;
            else
                steps.emplace_back(made);
        }
        steps[i]->gameObject()->SetActive(true);
        steps[i]->ParseData(&configs->configs[i], level);
        if (configs->configs[i].step == level) steps[i]->SetUserInfoStep(panelUser.Get());
    }
    for (std::size_t i = configs->configs.size(); i < steps.size(); ++i)
        if (steps[i]) steps[i]->gameObject()->SetActive(false);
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
    engine::Ref<VIPLevelUpDialog> self(this);
    Bind(btnContinue, this, [self] {
        if (self) self->ClickContinue();
    });
}

void VIPLevelUpDialog::SetCallbackOnClosed(std::function<void()> callback) {
    static const int kTag = 0;
    OnClosed.Remove(engine::EventKey::Tag(&kTag));
    if (callback) OnClosed.Add(engine::EventKey::Tag(&kTag), std::move(callback));
}

void VIPLevelUpDialog::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    UserVIPDatas* vip = UserVIPDatas::Instance();
    const int32_t level = vip ? vip->CurrentVIPLevel() : 0;
    if (txtLevelOld) txtLevelOld->SetText(engine::FormatText("VIP {0}", {level - 1}));
    if (txtLevel) txtLevel->SetText(engine::FormatText("VIP {0}", {level}));
    if (rewardLayout && vip) rewardLayout->ParseData(vip->CurrentPrivilege());
}

void VIPLevelUpDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    if (!isCanCloseDialogs && !waitingToAllowClose_ && gameObject()->activeInHierarchy()) {
        waitingToAllowClose_ = true;
        StartCoroutine(AllowCloseLater());
    }
}

engine::Routine VIPLevelUpDialog::AllowCloseLater() {
    co_await engine::WaitForSeconds(1.0f);
    isCanCloseDialogs = true;
    waitingToAllowClose_ = false;
}

void VIPLevelUpDialog::ClickContinue() {
    if (!isCanCloseDialogs) return;
    OnCloseDialog();
}
