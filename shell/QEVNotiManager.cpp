/*
 * Schedules one reminder a day ahead with a randomly chosen text, and reads the payload back when
 * a notification opened the game. Init cancels the pending reminders first and then joins the
 * data-loaded event, whose handler schedules the new one. NotiData is the JSON form for both
 * directions. It carries an index into CONTENT_RESEARCH_NOTI rather than the text, so reordering
 * that table changes what a reminder already scheduled refers to.
 */
#include "shell/QEVNotiManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shell/PushNotiManager.h"
#include "shell/SaveHooks.h"

// The array size is fixed in the header: with fewer texts than that, the last entries would be
// null pointers. ReminderText expects each marker to be followed by a blank.
const std::array<const char*, 10> QEVNotiManager::CONTENT_RESEARCH_NOTI = {
    "Don't miss out on completing your {0} node! Come back and continue your progress.",
    "We noticed you haven't finished your {0} node yet. Take a moment to continue where you left off.",
    "Your {0} node journey awaits! Return to complete your progress and unlock new experiences.",
    "You're just a step away from completing your {0} node. Come back and pick up where you left off.",
    "Ready to continue your {0} node adventure? Log in and resume your progress now.",
    "Keep going! Your {0} node progress is waiting for you. Come back and continue your journey.",
    "Don't forget about your {0} node! Return to complete your tasks and earn exciting rewards.",
    "You're almost there! Finish your {0} node and discover what's next in store for you.",
    "We miss you! Come back to continue your {0} node and explore more amazing content.",
    "Your {0} node progress is calling you back. Don't delay, resume your journey today!",
};

namespace {

// Replaces the first marker only; a text without one comes back unchanged.
std::string FillName(const char* text, const std::string& name) {
    std::string out(text);
    const auto at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, name);
    return out;
}

}  // namespace

// Cuts the marker and its blank, four characters, so "your {0} node!" reads "your node!". An index
// outside the table makes at() throw, and a negative one does too, as the cast turns it into a
// huge number.
std::string QEVNotiManager::ReminderText(int index) {
    std::string out(CONTENT_RESEARCH_NOTI.at(static_cast<size_t>(index)));
    const auto at = out.find("{0} ");
    if (at != std::string::npos) out.erase(at, 4);
    return out;
}

std::string NotiData::ToJson() const {
    return nlohmann::json{{"type", static_cast<int32_t>(type)},
                          {"targetId", targetId},
                          {"indexText", indexText},
                          {"details", details}}
        .dump();
}

std::optional<NotiData> NotiData::FromJson(const std::string& text) {
    // The false argument turns parse exceptions off: malformed text gives a discarded value,
    // tested next.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    NotiData data;
    // A missing key is accepted and leaves the default, while a present value that is not an
    // integer rejects the whole payload. So {"type":1} gives Research with targetId 0 and
    // indexText 0, but {"type":"1"} gives none.
    auto readInt = [&](const char* key, int32_t& into) {
        auto it = json.find(key);
        if (it == json.end()) return true;
        if (!it->is_number_integer()) return false;
        into = it->get<int32_t>();
        return true;
    };
    int32_t type = 0;
    if (!readInt("type", type) || !readInt("targetId", data.targetId) ||
        !readInt("indexText", data.indexText))
        return std::nullopt;
    // Any number passes this cast, named in the enum or not; OnGameOpenedByNoti drops whatever is
    // not Research.
    data.type = static_cast<NotiType>(type);
    if (auto it = json.find("details"); it != json.end()) {
        if (!it->is_string()) return std::nullopt;
        data.details = it->get<std::string>();
    }
    return data;
}

void QEVNotiManager::Init() {
    PushNotiManager::ScheduleNoty();
    OnGameOpenedByNoti("");
    const SaveHooks& save = SaveHooks::Get();
    // With no hook set, nothing is joined here and no reminder gets scheduled from Init.
    if (save.registerCallbackOnDataLoaded) {
        engine::Ref<QEVNotiManager> self(this);
        save.registerCallbackOnDataLoaded(this, [self] {
            if (self) self->DelayedSetupShowNoti();
        });
    }
}

void QEVNotiManager::DelayedSetupShowNoti() {
    // The save manager's event keeps its handlers; once is enough here.
    RegisterNotiForResearch();
}

void QEVNotiManager::RegisterNotiForResearch() {
    // Relies on Range leaving out its upper bound: the picks are 0 to 9, and a 10 would throw in
    // ReminderText.
    const int index = engine::Random::Range(0, static_cast<int>(CONTENT_RESEARCH_NOTI.size()));
    // The reminders name a node the game does not have; the player reads the text, so the
    // placeholder goes with its blank rather than showing "your 0 node".
    const std::string text = ReminderText(index);
    // The index travels in the payload, so opening the reminder can find its text again.
    NotiData data{.type = NotiData::NotiType::Research, .targetId = 0, .indexText = index, .details = ""};
    const engine::Color green(0.0f, 1.0f, 0.0f, 1.0f);
    PushNotiManager::PushNoti("", text, engine::Clock::Now().AddDays(1), green, data.ToJson());
}

void QEVNotiManager::OnGameOpenedByNoti(const std::string& intentData) {
    if (intentData.empty()) return;
    std::optional<NotiData> data = NotiData::FromJson(intentData);
    if (!data) {
        engine::Log::Error("QEVNotiManager OnGameOpenedByNoti! There is intentData but serialize failed! " +
                           intentData);
        return;
    }
    if (data->type != NotiData::NotiType::Research) return;
    // A payload comes from outside the game: an index past the table is refused, not read.
    if (data->indexText < 0 || data->indexText >= static_cast<int32_t>(CONTENT_RESEARCH_NOTI.size())) {
        engine::Log::Warning("QEVNotiManager OnGameOpenedByNoti: reminder index " +
                             std::to_string(data->indexText) + " is outside the table; ignored");
        return;
    }
    LogOpenedNoti(FillName(CONTENT_RESEARCH_NOTI[data->indexText], ""));
}

void QEVNotiManager::LogOpenedNoti(const std::string& text) {
    lastOpenedText = text;
}
