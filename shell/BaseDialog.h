#pragma once
// Base of every dialog template's root. It owns the show and hide animations, the show data and
// the one-shot show callback. Instances are built once per path and never destroyed:
// TempDialogManager owns them, GameManager keeps the open list and the calls that open and close
// them.
//
// OnShowing and OnShowed keep their subscribers from show to show; OnClosing and OnClosed are
// one-shot: cleared right after they are raised.
#include <any>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"

class BaseDialog : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // may be none: the animations skip the fade
    std::any data;                                 // the show data of the last show
    engine::Ref<engine::Transform> panel;          // what scales in the animations
    float transitionTime = 0.2f;

    engine::Event<> OnShowing;
    engine::Event<BaseDialog*> OnShowed;
    engine::Event<> OnClosing;
    engine::Event<> OnClosed;
    std::function<void()> callbackShow;

    FIELDS(BaseDialog, engine::Behaviour, canvasGroup, panel, transitionTime)

    virtual void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow);
    virtual void UpdateBackground() {}
    virtual void AnimationShow();
    virtual void OnCompleteShow();
    virtual void OnHide();
    virtual void AnimationHide();
    virtual void OnCompleteHide();
    virtual void OnCloseDialog();
    virtual void ClickCloseDialog();

    // How many shows have completed: GameManager tells by it whether the show it started is over.
    int completedShows() const { return completedShows_; }
    // The show animation runs: the dialog's buttons ignore input until it has completed.
    bool isOpening() const { return opening_; }

private:
    void SetPanelScale(float scale);
    void SetAlpha(float alpha);
    void SetButtonsTakeInput(bool on);

    int completedShows_ = 0;
    bool opening_ = false;
    engine::Ref<engine::GameObject> inputCover_;  // made on the first show that animates
};
