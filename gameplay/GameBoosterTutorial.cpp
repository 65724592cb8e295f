#include "gameplay/GameBoosterTutorial.h"

#include "data/GameAssetsConfigs.h"
#include "gameplay/CompleteBusDemoHandler.h"
#include "gameplay/GameTutorialManager.h"
#include "gameplay/InLevelHomeQueueSeam.h"
#include "gameplay/TutorialManagerSeam.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

// ---------------------------------------------------------------- dialog

void BoosterTutorialDialog::Awake() {
    if (!btnContinue) return;
    engine::Ref<BoosterTutorialDialog> self(this);
    btnContinue->onClick.AddListener(this, [self] {
        if (self) self->ClickContinue();
    });
}

void BoosterTutorialDialog::ParseData(InGameBoosterType type, std::shared_ptr<engine::Sprite> icon,
                                      const std::string& name, const std::string& detail) {
    isCompleteShow_ = false;
    cleanUpList.clear();
    if (txtBoosterName) txtBoosterName->SetText(name);
    if (txtBoosterDetail) txtBoosterDetail->SetText(detail);
    if (imgBoosterIcon) imgBoosterIcon->SetSprite(std::move(icon));
    switch (type) {
        case InGameBoosterType::SortCar:
            BuildDemo(completeBusDemo);
            break;
        case InGameBoosterType::SortPassenger:
            BuildDemo(sortDemo);
            break;
        case InGameBoosterType::Helicopter:
            BuildDemo(helicopterDemo);
            break;
        default:
            break;
    }
}

void BoosterTutorialDialog::BuildDemo(const engine::AssetRef<engine::Template>& demo) {
    auto prefab = demo.Get();
    if (!prefab || !imgBoosterIllus) return;
    engine::GameObject* built = prefab->Instantiate(imgBoosterIllus->gameObject());
    if (!built) return;
    cleanUpList.emplace_back(built);
    if (auto* handler = built->GetComponent<CompleteBusDemoHandler>()) handler->ParseData(this);
}

void BoosterTutorialDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    isCompleteShow_ = true;
}

void BoosterTutorialDialog::AnimationHide() {
    // Scaled away without a completion: the dialog stays active, and so keeps later home actions
    // waiting, until the flying copy has landed.
    if (panel) engine::DOScale(panel.Get(), 0.0f, transitionTime).SetEase(engine::Ease::Linear);
}

void BoosterTutorialDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    if (panel) panel->SetLocalScale(engine::Vector3::one);
}

void BoosterTutorialDialog::ClickContinue() {
    OnHide();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    OnContinueTutorial.Invoke();
}

void BoosterTutorialDialog::CleanUp() {
    for (const auto& built : cleanUpList)
        if (built) engine::Destroy(built.Get());
    cleanUpList.clear();
}

// ---------------------------------------------------------------- tutorial

void GameBoosterTutorial::Start() {
    engine::Ref<GameBoosterTutorial> self(this);
    InLevelHomeQueueSeam::AddIngameBoosterTutorial([self] {
        if (self) self->ShowTutorial();
    });
}

void GameBoosterTutorial::OnEnable() {
    UnregisterCallbacks();
    RegisterCallbacks();
}

void GameBoosterTutorial::OnDisable() {
    UnregisterCallbacks();
}

void GameBoosterTutorial::RegisterCallbacks() {
    engine::Ref<GameBoosterTutorial> self(this);
    BoosterTutorialDialog::OnContinueTutorial.Add(this, [self] {
        if (self) self->OnPlayerContinueTutorial();
    });
}

void GameBoosterTutorial::UnregisterCallbacks() {
    BoosterTutorialDialog::OnContinueTutorial.Remove(this);
}

void GameBoosterTutorial::ShowFor(BoosterButtonIcon* button, InGameBoosterType type) {
    btnBooster = button;
    if (!button) return;
    engine::Ref<GameBoosterTutorial> self(this);
    button->RegisterClickCallback(this, [self] {
        if (self) self->CompleteTutorial();
    });
    const auto boosters = BoosterConfigs::Instance();
    const BoosterConfig* entry =
        boosters ? boosters->GetBooster(static_cast<BoosterType>(static_cast<int32_t>(type))) : nullptr;
    if (!entry) return;
    GameManager* manager = GameManager::Instance();
    BoosterTutorialDialog* dialog =
        manager ? manager->OnShowDialog<BoosterTutorialDialog>(BoosterTutorialDialog::kPath) : nullptr;
    if (!dialog) return;
    dialog->ParseData(type, entry->spr.Get(), entry->GetName(), entry->GetDescription());
    tutorialDialog = dialog;
    TutorialManagerSeam::CompleteTutorial(static_cast<int>(type) + 10);
}

void GameBoosterTutorial::OnPlayerContinueTutorial() {
    if (!btnBooster || !tutorialDialog) return;
    GameTutorialHighLight* overlay = GameTutorialHighLight::Instance();
    btnBooster->SetInteractable(false);
    engine::GameObject* copy =
        engine::Instantiate(btnBooster->gameObject(), overlay ? overlay->gameObject() : nullptr);
    if (!copy) return;
    copy->transform()->SetLocalPosition(btnBooster->transform()->localPosition());
    if (auto* icon = copy->GetComponent<BoosterButtonIcon>()) icon->ParseUI(true);
    engine::Vector3 local = copy->transform()->localPosition();
    local.x = 0;
    copy->transform()->SetLocalPosition(local);
    copy->transform()->SetLocalScale(copy->transform()->localScale() * 0.5f);
    engine::Ref<GameBoosterTutorial> self(this);
    engine::Ref<engine::GameObject> copyRef(copy);
    engine::DOMove(copy->transform(), btnBooster->transform()->position(), 0.5f).OnComplete([self, copyRef] {
        if (self) {
            self->AddBooster();
            if (self->btnBooster) {
                self->btnBooster->ParseUI(true);
                self->btnBooster->SetInteractable(true);
            }
            self->CompleteTutorial();
        }
        if (copyRef) engine::Destroy(copyRef.Get());
    });
}

void GameBoosterTutorial::CompleteTutorial() {
    if (GameTutorialHighLight* overlay = GameTutorialHighLight::Instance()) {
        overlay->ShowHand(false, engine::Vector3::zero);
        overlay->RotateHand(engine::Vector3::zero);
    }
    if (tutorialDialog) {
        tutorialDialog->CleanUp();
        // Deactivated directly, as the introduction always did: it never went through the
        // dialog manager's close, so the manager is told it has gone as well.
        tutorialDialog->BaseDialog::OnCompleteHide();
        if (GameManager* manager = GameManager::Instance()) manager->OnHideDialog(tutorialDialog.Get());
    }
    if (btnBooster) btnBooster->UnregisterClickCallback(this);
    UnregisterCallbacks();
    SavePlayPref();
    engine::Destroy(this);
}

void GameBoosterTutorial::Grant(BoosterType type) {
    if (UserBoosters* wallet = UserBoosters::Instance()) wallet->AddValueBooster(type, 1);
}

void GameBoosterTutorial::Store(InGameBoosterType type) {
    engine::Settings::Shared().SetInt(std::string(engine::EnumName(type)), 1);
}

// ---------------------------------------------------------------- demonstrations

void SortBoosterDemo::Start() {
    if (animator) animator->Play("SortBoosterDemo");
}

void HelicopterBoosterDemo::Start() {
    if (animator) animator->Play("HelicopterBoosterDemo");
}
