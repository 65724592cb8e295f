#pragma once
// One card of the events page: the event's name, whether it waits, runs or has ended, its
// countdown, and the buttons to open it, read its rules and claim it once ended. A template per
// event (the catalogue entry's cardTemplate); the list creates and owns the cards.
#include <functional>

#include "data/UserEventDatas.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class EventConfig;

class EventItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtName, txtTime;
    engine::Ref<engine::GameObject> panelLock, panelJoin, panelClaim;
    engine::Ref<engine::Transform> unlockAnimation;  // what the unlock animation plays on
    engine::Ref<engine::Button> btnInfo, btnJoin, btnClaim;

    FIELDS(EventItemUI, engine::Behaviour, txtName, txtTime, panelLock, panelJoin, panelClaim,
           unlockAnimation, btnInfo, btnJoin, btnClaim)

    UserEventData* data = nullptr;  // owned by the saved events; the list refreshes it
    std::function<void(EventItemUI*)> onClaimRewardCallback;
    double timeRemain = 0;

    // The record's id; a claimed card (its record gone) keeps the id it had.
    int EventID() const { return data ? data->eventID : claimedEventId; }
    const EventConfig* config() const { return data ? data->Config() : nullptr; }

    virtual void ParseData(UserEventData* record, std::function<void(EventItemUI*)> onClaim);
    virtual void ClickInfo();
    virtual void ClickJoin();
    virtual void ClickClaimReward();
    void DoAnimationUnlock();
    bool isCanJoin() const;
    bool isCanClaim() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void WriteTime();
    int claimedEventId = -1;
};
