/*
 * Declares a dialog put together from separate layout, counter and timer components, with an
 * animation sequence for joining beside the click handler.
 */
#pragma once
// The rush-hour intro ("Dialogs/RushHourIntroDialog"): the goal of a session and its join button.
#include "events/rushhour/RushHourLayouts.h"
#include "events/rushhour/RushHourTimer.h"
#include "platform/ui/Button.h"
#include "shell/BaseDialog.h"

class RushHourIntroDialog : public BaseDialog {
public:
    engine::Ref<RushHourInfoLayout> infoLayout;
    engine::Ref<RushHourMatchingLayout> matchingLayout;
    engine::Ref<RushHourTimer> eventTimer;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Button> btnJoin;

    // Lists the members by their own names, so renaming one means changing it here too.
    FIELDS(RushHourIntroDialog, BaseDialog, infoLayout, matchingLayout, eventTimer, txtDescription, btnJoin)

    void ParseData();
    void ParseDescription();
    void ClickJoinEvent();
    engine::Sequence DoJoinEventAnim();

protected:
    void Awake() override;
};
