/*
 * Passes the end of an event level on to the event it was played for. Install registers two hooks:
 * one keeps the text of the latest board snapshot, the other runs when the level ends, finds the
 * kind of event by casting its action and reports the win or loss. Star events also get a count
 * per colour, which after a loss depends on the kept snapshot.
 */
#include "app/EventLevelHook.h"

#include <map>

#include "data/UserEventDatas.h"
#include "events/bracket/EventTourEightBracket.h"
#include "events/star/EventStarAction.h"
#include "events/winstreak/EventWinStreakAction.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/GameSnapshot.h"
#include "gameplay/JoinGameData.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Log.h"

namespace {
std::string& LastSnapshot() {
    static std::string text;
    return text;
}
// Only the address is used, as a key under which the listener can be found and removed.
int hookTag = 0;
}  // namespace

void EventLevelHook::Install() {
    // Removing first lets Install run again without adding a second listener.
    CoreGameManager::OnCaptureGameSnapshot.Remove(engine::EventKey::Tag(&hookTag));
    CoreGameManager::OnCaptureGameSnapshot.Add(engine::EventKey::Tag(&hookTag),
                                               [](const std::string& text) { LastSnapshot() = text; });
    JoinGameManager::SetEventEndHandler(&EventLevelHook::OnEventLevelEnd);
}

void EventLevelHook::FillStarModel(EventStarModel& model, const GameplayLevelConfigs* level, bool isWin,
                                   const std::string& snapshot) {
    model.ResetModel();
    model.SetIsWin(isWin);
    // Starts with all the level's passengers, counted by colour. After a loss, each entry in the
    // snapshot takes one off: five of colour 2 in the level and three in the snapshot leave 2,
    // stored in ballMultipliers[1].
    std::map<int, int64_t> boarded;
    if (level)
        for (int colour : level->PassengerTypes) ++boarded[colour];
    if (!isWin) {
        const auto board = GameSnapshot::StateSnapShot::FromJson(snapshot);
        if (!board) {
            boarded.clear();  // nothing tells who boarded: no ball is counted
        } else {
            for (int colour : board.value().RawConfig.pc) --boarded[colour];
        }
    }
    // Colours count from 1 and the array from 0. A colour that only the snapshot has ends below
    // zero and is skipped, like one out of range; their entries stay as ResetModel left them.
    for (const auto& [colour, count] : boarded)
        if (colour >= 1 && colour <= EventStarModel::BALL_KINDS && count > 0)
            model.ballMultipliers[colour - 1].value = count;
}

void EventLevelHook::OnEventLevelEnd(JoinGameDataEvent& record, bool isWin) {
    // Without event data the action is null, all three casts fail and nothing is reported.
    EventTypeAction* action = record.eventData ? record.eventData->EventAction() : nullptr;
    if (auto* streak = dynamic_cast<EventWinStreakAction*>(action)) {
        const int step = streak->GetCurrentStep();
        if (!isWin) return streak->OnFailedStep(step);
        // The last round stays current once claimed; winning it again must not pay twice.
        if (!streak->IsStepClaimed(step)) return streak->OnClearStep(step);
        engine::Log::Warning("Win streak round " + std::to_string(step) + " was claimed already");
        // The callback captures nothing and looks the event up when it runs, so it does not need
        // record or action to be alive by then.
        if (JoinGameManager* launcher = JoinGameManager::Instance())
            launcher->JoinHome([] {
                UserEventDatas* events = UserEventDatas::Instance();
                UserEventData* data =
                    events ? events->GetEventById(static_cast<int>(GameEventType::WIN_STREAK)) : nullptr;
                if (data) data->ClickEvent();
            });
        return;
    }
    if (auto* bracket = dynamic_cast<EventTourEightBracket*>(action)) {
        if (isWin)
            bracket->OnWinMatch();
        else
            bracket->OnLoseMatch();
        return;
    }
    if (auto* star = dynamic_cast<EventStarAction*>(action)) {
        // Without a level config the level is null and no ball is counted.
        FillStarModel(*star->model,
                      record.puzzle && record.puzzle->LevelConfig ? &*record.puzzle->LevelConfig : nullptr,
                      isWin, LastSnapshot());
        if (isWin)
            star->EndGameStarWin();
        else
            star->EndGameStarLose(dynamic_cast<JoinGameDataStarEvent*>(&record));
    }
}
