/*
 * Runs a booster introduction from its place in the queue to the stored flag that ends it. A
 * tutorial queues itself on start, through the home action queue when that is installed and
 * otherwise through a list in this unit, and shows its dialog when its turn comes. The dialog's
 * continue button raises a static event; the tutorial answers by flying a copy of the booster
 * button onto the real one, and the landing grants the booster and completes the tutorial.
 * Completion closes the dialog, drops the callbacks, stores the flag and destroys the tutorial
 * component.
 */
#include "gameplay/GameBoosterTutorial.h"

#include <deque>

#include "data/GameAssetsConfigs.h"
#include "data/UserLevelDatas.h"
#include "gameplay/CompleteBusDemoHandler.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/GameTutorialManager.h"
#include "gameplay/TutorialManagerSeam.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Task.h"
#include "platform/storage/Settings.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/TempDialogManager.h"

// ---------------------------------------------------------------- dialog

void BoosterTutorialDialog::Awake() {
    if (!btnContinue) return;
    engine::Ref<BoosterTutorialDialog> self(this);
    btnContinue->onClick.AddListener(this, [self] {
        if (self) self->ClickContinue();
    });
}

// Fills the dialog for one booster and builds the demonstration that belongs to it; a type without
// a case here gets texts and icon only. Clearing the list merely forgets earlier demonstrations,
// so CleanUp has to run before the dialog is filled again.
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
    // Recorded so that CleanUp can destroy it when the tutorial completes. Only some
    // demonstrations carry a handler, hence the check that follows.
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

// The hide begins before the event is raised, so the panel is already shrinking when the tutorial
// launches the flying copy.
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

// ---------------------------------------------------------------- queue

bool DoIngameBoosterTutorial::PausesFirst(int levelUI, LevelDifficulty difficulty) {
    // Levels 5, 6, 9 and 10 pause whatever their difficulty, level 7 only when it is HARD, and
    // levels below 5 never.
    return levelUI >= 5 && (levelUI % 5 == 0 || levelUI % 3 == 0 || difficulty == LevelDifficulty::HARD);
}

engine::Routine DoIngameBoosterTutorial::DoAction() {
    const int shown = UserLevelDatas::ShownLevel();
    auto catalogue = GameLevelConfigs::Instance();
    const LevelDifficulty difficulty =
        catalogue ? catalogue->GetLevelDifficulty(shown) : LevelDifficulty::EASY;
    // The pause comes before the wait for dialogs, so a dialog that opens during the pause still
    // holds the tutorial back.
    if (PausesFirst(shown, difficulty)) co_await engine::WaitForSeconds(0.1f);
    co_await engine::WaitUntil([] { return !TempDialogManager::AnyDialogOnline(); });
    if (showTutorialAction) showTutorialAction();
}

namespace {

// Without the home layer (a level played alone) the tutorials keep a small first-in first-out
// list of their own on the frame loop, so two tutorials of one level still follow each other.
std::deque<std::function<void()>>& Pending() {
    static std::deque<std::function<void()>> pending;
    return pending;
}
// The application whose frame loop runs the list; a list left by an application that has gone
// (a test's) starts again on the next one.
engine::Application* runningOn = nullptr;

// Each waits for a frame with no dialog open; the next one starts only after the one before it
// has shown its dialog and that dialog has gone.
engine::Task<> RunWithoutHome() {
    runningOn = engine::Application::Current();
    while (!Pending().empty()) {
        co_await engine::NextFrame();
        // The entry is still in the list at this point, so an open dialog only delays it by
        // another frame.
        if (TempDialogManager::AnyDialogOnline()) continue;
        // The entry leaves the list before it runs, so a tutorial queued from inside the call
        // simply comes next.
        auto show = std::move(Pending().front());
        Pending().pop_front();
        if (show) show();
        // Together with the wait at the top of the loop, two frames pass between one showing and
        // the next check, which gives the new dialog time to count as open.
        co_await engine::NextFrame();
    }
    runningOn = nullptr;
}

void QueueTutorial(std::function<void()> show) {
    if (HomeActionQueueSeam::IsInstalled()) {
        HomeActionQueueSeam::AddAction(std::make_shared<DoIngameBoosterTutorial>(std::move(show)));
        HomeActionQueueSeam::RunningAction();
        return;
    }
    Pending().push_back(std::move(show));
    // A loop already running on this application picks up the new entry by itself; a second loop
    // beside it could show two tutorials at once.
    if (!runningOn || runningOn != engine::Application::Current()) RunWithoutHome().Forget();
}

}  // namespace

// ---------------------------------------------------------------- tutorial

void GameBoosterTutorial::Start() {
    // The turn may come many frames later, when this component may have been destroyed; the
    // reference is therefore tested before use.
    engine::Ref<GameBoosterTutorial> self(this);
    QueueTutorial([self] {
        if (self) self->ShowTutorial();
    });
}

void GameBoosterTutorial::OnEnable() {
    // Removing first keeps a single listener for this tutorial, however often it is enabled.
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

// Connects the tutorial to its button and opens the filled dialog. Without a button nothing
// happens; without a booster entry or a dialog the method stops after the click callback is
// registered, and tutorialDialog stays unset.
void GameBoosterTutorial::ShowFor(BoosterButtonIcon* button, InGameBoosterType type) {
    btnBooster = button;
    if (!button) return;
    engine::Ref<GameBoosterTutorial> self(this);
    // A click on the real button completes the tutorial without a grant; the booster is added only
    // when the flying copy lands.
    button->RegisterClickCallback(this, [self] {
        if (self) self->CompleteTutorial();
    });
    const auto boosters = BoosterConfigs::Instance();
    // The two enums are matched by number, so their values must stay aligned or the dialog would
    // show another booster's entry.
    const BoosterConfig* entry =
        boosters ? boosters->GetBooster(static_cast<BoosterType>(static_cast<int32_t>(type))) : nullptr;
    if (!entry) return;
    GameManager* manager = GameManager::Instance();
    BoosterTutorialDialog* dialog =
        manager ? manager->OnShowDialog<BoosterTutorialDialog>(BoosterTutorialDialog::kPath) : nullptr;
    if (!dialog) return;
    dialog->ParseData(type, entry->spr.Get(), entry->GetName(), entry->GetDescription());
    tutorialDialog = dialog;
    // Reported as soon as the dialog is filled, before the player continues, while the flag of
    // SavePlayPref is written only on completion. The type's number is shifted by 10, so a type
    // numbered 2 is reported as 12.
    TutorialManagerSeam::CompleteTutorial(static_cast<int>(type) + 10);
}

void GameBoosterTutorial::OnPlayerContinueTutorial() {
    // The continue event is static and reaches all registered tutorials; one that has not shown
    // its dialog stops here.
    if (!btnBooster || !tutorialDialog) return;
    GameTutorialHighLight* overlay = GameTutorialHighLight::Instance();
    // The button takes no input while the copy flies; the landing callback turns it on again.
    btnBooster->SetInteractable(false);
    engine::GameObject* copy =
        engine::Instantiate(btnBooster->gameObject(), overlay ? overlay->gameObject() : nullptr);
    if (!copy) return;
    // The copy takes over the button's local position under the overlay, then its x is set to 0
    // and its scale halved. A button at local (120, -300) gives a copy that starts at (0, -300).
    copy->transform()->SetLocalPosition(btnBooster->transform()->localPosition());
    if (auto* icon = copy->GetComponent<BoosterButtonIcon>()) icon->ParseUI(true);
    engine::Vector3 local = copy->transform()->localPosition();
    local.x = 0;
    copy->transform()->SetLocalPosition(local);
    copy->transform()->SetLocalScale(copy->transform()->localScale() * 0.5f);
    engine::Ref<GameBoosterTutorial> self(this);
    engine::Ref<engine::GameObject> copyRef(copy);
    // The tutorial or the copy may be gone before the half second is over, so both are held as
    // references and tested. The copy is destroyed even when the tutorial no longer exists.
    engine::DOMove(copy->transform(), btnBooster->transform()->position(), 0.5f).OnComplete([self, copyRef] {
        if (self) {
            // The grant comes before ParseUI, so the button is refreshed with the booster already
            // in the wallet.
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

// Reached by a click on the real button or by the landing of the copy. The overlay, the dialog and
// the button may each be missing, and the flag is stored all the same.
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
    // The callbacks are dropped before the component is destroyed, so neither the button nor the
    // static event goes on calling it.
    if (btnBooster) btnBooster->UnregisterClickCallback(this);
    UnregisterCallbacks();
    SavePlayPref();
    engine::Destroy(this);
}

// Without a wallet nothing is added, and the tutorial still runs to its end.
void GameBoosterTutorial::Grant(BoosterType type) {
    if (UserBoosters* wallet = UserBoosters::Instance()) wallet->AddValueBooster(type, 1);
}

void GameBoosterTutorial::Store(InGameBoosterType type) {
    // The key is the enumerator's name, so renaming an enumerator would lose the flags already
    // stored under the old one.
    engine::Settings::Shared().SetInt(std::string(engine::EnumName(type)), 1);
}

// ---------------------------------------------------------------- demonstrations

void SortBoosterDemo::Start() {
    // The name must match a clip or state known to the animator assigned in the scene data.
    if (animator) animator->Play("SortBoosterDemo");
}

void HelicopterBoosterDemo::Start() {
    if (animator) animator->Play("HelicopterBoosterDemo");
}
