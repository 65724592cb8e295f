#pragma once
// Base of every live-event kind: one object per saved event record, made on first use from the
// class the record's kind names (the registry below) and kept by the record, not saved. The
// kinds live above the data layer; each installs its factory when the game starts
// (EventTypeAction::InstallKind), and a kind without one has no action object.
#include <functional>
#include <memory>

#include "data/UserEventDatas.h"
#include "shell/EnumUtility.h"

class EventTypeAction {
public:
    UserEventData* data = nullptr;  // the record this object serves; it owns the object

    virtual ~EventTypeAction() = default;
    virtual void Init(UserEventData* eventData) { data = eventData; }
    virtual void StartEvent() {}
    virtual void ClickEvent() {}
    virtual void JoinGameEvent() {}
    virtual void LeaveGameEvent() {}

    using Factory = std::function<std::unique_ptr<EventTypeAction>()>;
    // Installs (or, with an empty factory, removes) the class of a kind.
    static void InstallKind(GameEventType kind, Factory factory);
    static bool IsKindInstalled(GameEventType kind);
    static std::unique_ptr<EventTypeAction> CreateInstalled(GameEventType kind);
};

DECLARE_ENUM_TYPES(GameEventType, EventTypeAction)
