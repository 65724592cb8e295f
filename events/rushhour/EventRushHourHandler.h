#pragma once
// The rush-hour controller: binds the rush-hour record once the player's data is loaded, opens
// new periods and sessions each frame, divides and grants a won session's prize, and decides
// which rush-hour dialog appears and when. One per run (MonoSingleton); main thread only.
//
// It keeps the record by id, not by pointer: a record that a claim removes during the run leaves
// the handler unbound instead of pointing at a freed record.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/RewardConfig.h"
#include "data/UserEventDatas.h"
#include "events/rushhour/EventRushHourAction.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "shell/MonoSingleton.h"

class RushHourIntroDialog;
class RushHourDialog;
class RushHourEventIcon;

class EventRushHourHandler : public MonoSingleton<EventRushHourHandler> {
    ENGINE_TYPE_NAME("EventRushHourHandler")

public:
    static constexpr const char* kIntroDialog = "Dialogs/RushHourIntroDialog";
    static constexpr const char* kMainDialog = "Dialogs/RushHourDialog";

    int32_t eventId = 3;
    bool isNotify = false;
    bool isBeginNewSession = false;
    bool isCompletedLevel = false;
    RewardList finalRewards;

    FIELDS(EventRushHourHandler, engine::Behaviour, eventId)

    void Init() override;
    void Update() override;
    // The running handler, never a temporary one: the event kind reports to it only when it is there.
    static EventRushHourHandler* Existing();

    static int32_t PreCalculateRemainCompetitors();
    static int32_t CalculateRemainCompetitorsAfterEachWins();
    void CalculateAndClaimRewards(RewardList& rewards);

    void OnJoinSession();
    void TryShowEventDialog(bool isForcedShow);
    void ShowEventIntroDialog();
    void ShowEventMainDialog();
    void ToggleEventIcon();
    void OnLoadHomeSceneDone() {
        if (IsEventsUnlocked()) TryShowEventDialog(false);
    }
    // The player-level track opens the live events; before that no rush-hour notice comes on its own.
    static bool IsEventsUnlocked();
    engine::Routine OnBeginGameMatch();
    double LoadEventTimer() const;

    void OnEndSession(bool isWin);
    void OnCompleteNormalLevel() { SetUpUIAnimParams(true, true, false); }
    void OnBeginNewSession() { SetUpUIAnimParams(true, false, false); }
    void SetUpUIAnimParams(bool notify, bool completedLevel, bool beginNewSession);

    std::shared_ptr<EventRushHourConfigs> Configs() const { return EventRushHourConfigs::Instance(); }
    // The bound record's action; none when unbound or when the record has gone.
    EventRushHourAction* Action() const;
    UserEventData* Data() const;
    int32_t SessionState() const;
    bool IsSessionOngoing() const;
    bool IsWinSession() const;
    const RewardList& FinalRewards() const { return finalRewards; }
    bool IsBeginNewSession() const { return isBeginNewSession; }
    bool IsCompletedLevel() const { return isCompletedLevel; }
    static bool IsHomeScene();

    void OnLoadDataDone();

private:
    UserEventData* data = nullptr;
    EventRushHourAction* action = nullptr;
    engine::Ref<RushHourEventIcon> eventIcon;
};
