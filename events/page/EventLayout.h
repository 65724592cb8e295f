#pragma once
// The list of event cards on the events page: one card per saved event record, created from the
// record's card template the first time the home screen shows after the record exists, refilled
// at every later showing, and removed only when claimed.
#include <map>

#include "events/page/EventItemUI.h"

class EventLayout : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> panel;  // the cards' container
    std::map<int, engine::Ref<EventItemUI>> items;

    FIELDS(EventLayout, engine::Behaviour, panel)

    void LoadDoneData();
    void OnPageFocus();
    void OnClaimEvent(EventItemUI* card);
    EventItemUI* GetEventItem(int eventId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventItemUI* MakeOrFill(UserEventData* record);
};

// The events page of the home pager (its page 4). The home layer instantiates the template
// "Prefabs/Events/EventPage" into its page and calls ParseData when the page becomes current.
class EventPage : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/Events/EventPage";

    engine::Ref<EventLayout> eventLayout;

    FIELDS(EventPage, engine::Behaviour, eventLayout)

    // The one entry point of the home screen: the page built under `parent` (none: not built).
    static EventPage* Create(engine::GameObject* parent);
    void ParseData();
    EventItemUI* GetEventItem(int eventType) const;

private:
    engine::Routine FocusLater();
};
