#pragma once
// A fresh profile's opening on the shipped resources, in English, at a fixed instant in zone
// +02:00, with every event kind the game registers and the launcher a join goes through. The event
// tests that drive one event's action and its dialogs start from here; the process-wide settings
// (asset root, locale, installed kinds) go back as they were when the test ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/EventsStartup.h"
#include "data/UserEventDatas.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Template.h"
#include "platform/services/DeviceLocale.h"
#include "tests/data/SaveRun.h"
#include "widgets/WidgetsStartup.h"

namespace eventtest {

class EventRunTest : public savetest::SaveFolderTest {
protected:
    // The shipped events' calendar decides which one has started at `utc`; `eventId` names it.
    EventRunTest(const engine::DateTime& utc, int eventId) {
        engine::DeviceLocale::SetOverride("en_US");
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        WidgetsStartup::Install();
        EventsStartup::Register();
        run = std::make_unique<savetest::SaveRun>();
        engine::Clock::SetTimeZoneOffset(120);
        engine::Clock::SetFixed(utc);
        run->UntilFirstWrite();
        engine::GameObject::Create("JoinGameManager")->AddComponent<JoinGameManager>();
        record = UserEventDatas::Instance()->GetEventById(eventId);
    }
    ~EventRunTest() override {
        for (engine::GameObject* object : made) engine::DestroyImmediate(object);
        run.reset();
        for (GameEventType kind : {GameEventType::STAR, GameEventType::BRACKET, GameEventType::WIN_STREAK,
                                   GameEventType::RUSH_HOUR})
            EventTypeAction::InstallKind(kind, {});
    }

    // The record's action as the event's own class; null when the event is not there or not of it.
    template <class Action>
    Action* ActionAs() const {
        return record ? dynamic_cast<Action*>(record->EventAction()) : nullptr;
    }

    // A copy of the template at `path`, kept until the test ends, after one frame has laid it out.
    template <class T>
    T* Build(const char* path) {
        auto found = engine::Assets::Get<engine::Template>(path);
        engine::GameObject* copy = found ? found->Instantiate() : nullptr;
        if (copy) made.push_back(copy);
        run->kit.Frames(1);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<savetest::SaveRun> run;
    UserEventData* record = nullptr;
    std::vector<engine::GameObject*> made;
};

}  // namespace eventtest
