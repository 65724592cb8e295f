/*
 * Drives the intro dialog, the main dialog and the home icon of the rush-hour event. Joining from
 * the intro goes to the handler, which opens the main dialog; that one plays a road animation
 * first and offers its buttons only when the animation reports back. The icon asks the handler for
 * whichever dialog suits the session state. None of them keeps session state: they read it from
 * the handler when they need it.
 */
#include "events/common/HomePageSeam.h"
#include "events/common/UiBind.h"
#include "events/rushhour/EventRushHourHandler.h"
#include "events/rushhour/RushHourDialog.h"
#include "events/rushhour/RushHourEventIcon.h"
#include "events/rushhour/RushHourIntroDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/DOVirtual.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

namespace {
void ClickSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
}  // namespace

// ---------------------------------------------------------------- intro

void RushHourIntroDialog::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnJoin, this, &RushHourIntroDialog::ClickJoinEvent);
}

void RushHourIntroDialog::ParseData() {
    if (infoLayout) {
        infoLayout->gameObject()->SetActive(true);
        infoLayout->transform()->SetLocalScale(engine::Vector3::one);
    }
    if (matchingLayout) {
        matchingLayout->gameObject()->SetActive(false);
        // Starts hidden at scale zero, which is where the growth in DoJoinEventAnim begins.
        matchingLayout->transform()->SetLocalScale(engine::Vector3::zero);
        matchingLayout->SetCount(1, RushHourMatchingLayout::Total());
    }
    if (eventTimer) eventTimer->LoadRemainTime();
    ParseDescription();
}

void RushHourIntroDialog::ParseDescription() {
    EventRushHourHandler* handler = EventRushHourHandler::Instance();
    const EventRushHourAction* rush = handler ? handler->Action() : nullptr;
    // The text names the number of wins needed, or 0 while no event is bound.
    if (txtDescription)
        txtDescription->SetText(LanguageManager::GetStringFormat(
            "RUSHHOUR_INTRO_DES", LanguageCategory::Feature, rush ? rush->RequiredWinStreak() : 0));
}

void RushHourIntroDialog::ClickJoinEvent() {
    // Closes the intro before OnJoinSession, since that call opens the next dialog itself.
    ClickCloseDialog();
    ClickSound();
    if (EventRushHourHandler* handler = EventRushHourHandler::Instance()) handler->OnJoinSession();
}

engine::Sequence RushHourIntroDialog::DoJoinEventAnim() {
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.AppendCallback([] { BlockerEveryThing::Block(true); });
    if (infoLayout) {
        sequence.Append(engine::DOScale(infoLayout->transform(), 0.0f, 0.15f));
        sequence.AppendCallback([this] { infoLayout->gameObject()->SetActive(false); });
    }
    if (matchingLayout) {
        sequence.AppendCallback([this] { matchingLayout->gameObject()->SetActive(true); });
        sequence.AppendInterval(0.1f);
        // Grows past full size to 1.125 and settles at 1, which gives a small bounce before the
        // count starts.
        sequence.Append(engine::DOScale(matchingLayout->transform(), 1.125f, 0.25f));
        sequence.Append(engine::DOScale(matchingLayout->transform(), 1.0f, 0.15f));
        sequence.Append(matchingLayout->DoCount(1.5f));
    }
    sequence.AppendCallback([] { BlockerEveryThing::Block(false); });
    return sequence;
}

// ---------------------------------------------------------------- main dialog

void RushHourDialog::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnClose, static_cast<BaseDialog*>(this), &BaseDialog::ClickCloseDialog);
}

// Changes only the alpha of the button image and its label, so their colours stay as designed.
void RushHourDialog::SetPlayAlpha(float alpha) {
    if (!btnPlay) return;
    if (auto* image = btnPlay->gameObject()->GetComponent<engine::Image>()) {
        engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
    if (txtPlayLabel) {
        engine::Color color = txtPlayLabel->color();
        color.a = alpha;
        txtPlayLabel->SetColor(color);
    }
}

// Puts the buttons into their hidden state before the animation starts. The order matters: without
// a demoHandler, DoEventAnim shows the buttons at once, and a later reset would hide them again.
void RushHourDialog::ParseData() {
    if (eventTimer) eventTimer->LoadRemainTime();
    if (demoHandler) demoHandler->ParseData();
    if (btnClose) btnClose->transform()->SetLocalScale(engine::Vector3::zero);
    if (btnPlay) {
        btnPlay->SetInteractable(false);
        // ShowBtnCloseAndPlay binds the click again, so old listeners are removed to keep one
        // click from acting twice when the dialog is reused.
        btnPlay->onClick.RemoveAllListeners();
        SetPlayAlpha(0);
    }
    DoEventAnim();
}

void RushHourDialog::DoEventAnim() {
    // The animation may outlast the dialog; the Ref turns the callback into a no-op once the
    // dialog has gone.
    engine::Ref<RushHourDialog> self(this);
    auto done = [self] {
        if (self) self->ShowBtnCloseAndPlay();
    };
    EventRushHourHandler* handler = EventRushHourHandler::Instance();
    if (!demoHandler) return done();
    // This runs inside the handler's TryShowEventDialog, before the flags are cleared. Putting the
    // check off to a later frame would lose the begin animation.
    if (handler && handler->IsBeginNewSession())
        demoHandler->DoBeginSessionAnim(done);
    else
        demoHandler->DoOngoingSessionAnim(done);
}

void RushHourDialog::ShowBtnCloseAndPlay() {
    if (btnClose) engine::DOScale(btnClose->transform(), 1.0f, 0.2f);
    EventRushHourHandler* handler = EventRushHourHandler::Instance();
    // After a won or lost session only the close button appears, because there is no further level
    // to play.
    if (!btnPlay || !handler || !handler->IsSessionOngoing()) return;
    const bool home = EventRushHourHandler::IsHomeScene();
    if (txtPlayLabel)
        txtPlayLabel->SetText(
            LanguageManager::GetString(home ? "TITLE_PLAY" : "DES_CONTINUE", LanguageCategory::Common));
    eventsui::Bind(btnPlay, this, &RushHourDialog::OnClickPlayGameDirectly);
    engine::Ref<RushHourDialog> self(this);
    engine::DOVirtual::Float(0.0f, 1.0f, 0.2f, [self](float alpha) {
        if (self) self->SetPlayAlpha(alpha);
    }).OnComplete([self] {
        // Clicks count only once the fade is complete, so a half-visible button does not react.
        if (self && self->btnPlay) self->btnPlay->SetInteractable(true);
    });
}

void RushHourDialog::OnClickPlayGameDirectly() {
    ClickSound();
    // Read before closing, so that the answer describes the scene in which the player clicked.
    const bool home = EventRushHourHandler::IsHomeScene();
    ClickCloseDialog();
    // Away from the home scene closing is enough: the handler's OnBeginGameMatch is waiting for
    // the dialog to go and then lets the match continue.
    if (home) HomePageSeam::Button_PlayGame();
}

// ---------------------------------------------------------------- home icon

RushHourEventIcon* RushHourEventIcon::GetIcon() {
    return engine::SceneManager::FindFirstObjectOfType<RushHourEventIcon>(true);
}

void RushHourEventIcon::OnEnable() {
    // Reloaded on each enable, so an icon that was hidden for a while does not come back with an
    // old time.
    if (eventTimer) eventTimer->LoadRemainTime();
}

void RushHourEventIcon::ClickButton() {
    BaseButton::ClickButton();
    // Forced, so a tap opens the dialog even when the notice has already been shown and its flags
    // are cleared.
    if (EventRushHourHandler* handler = EventRushHourHandler::Instance()) handler->TryShowEventDialog(true);
}
