/*
 * Connects the live events to the engine in two stages, then serves the home screen. Register
 * stores factories, component types and callbacks and looks up no manager itself; CreateManagers
 * afterwards puts the ranking and rush-hour managers on objects that outlive scene changes. The
 * callbacks capture nothing and find their manager when they run, so they can be installed before
 * it exists. The home set-up works on the rush-hour handler already present and queues its notice
 * behind open dialogs.
 */
#include "app/EventsStartup.h"

#include "app/EventLevelHook.h"

#include "data/EventTypeAction.h"
#include "events/bracket/EventBracketDialogs.h"
#include "events/bracket/EventBracketHandler.h"
#include "events/bracket/EventTourEightBracket.h"
#include "events/dailychallenge/DailyChallengeDialog.h"
#include "events/leaderboard/LeaderBoardDialog.h"
#include "events/page/EventLayout.h"
#include "events/page/EventScreens.h"
#include "events/ranking/DLVChooseRegionDialog.h"
#include "events/ranking/RankingManager.h"
#include "events/ranking/RegionRanking.h"
#include "events/rushhour/EventRushHourAction.h"
#include "events/rushhour/EventRushHourHandler.h"
#include "events/rushhour/RushHourDemoHandler.h"
#include "events/rushhour/RushHourDialog.h"
#include "events/rushhour/RushHourEventIcon.h"
#include "events/rushhour/RushHourIntroDialog.h"
#include "events/star/EventStarAction.h"
#include "events/star/EventStarDialogs.h"
#include "events/winstreak/EventWinStreakAction.h"
#include "events/winstreak/EventWinStreakDialogs.h"
#include "gameplay/LoadingScenes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "shell/GameManager.h"
#include "shell/HomeActionQueueSeam.h"
#include "widgets/TabBase.h"

// Every callback handed over here is a lambda without captures, so none holds a pointer that could
// go stale between start-up and its first call.
void EventsStartup::Register() {
    // Each factory makes a new action on every call and hands its ownership to the caller, so two
    // requests for the same kind give two separate objects and no state is shared through the
    // registry.
    EventTypeAction::InstallKind(GameEventType::RUSH_HOUR,
                                 [] { return std::make_unique<EventRushHourAction>(); });
    EventTypeAction::InstallKind(GameEventType::WIN_STREAK,
                                 [] { return std::make_unique<EventWinStreakAction>(); });
    EventTypeAction::InstallKind(GameEventType::BRACKET,
                                 [] { return std::make_unique<EventTourEightBracket>(); });
    EventTypeAction::InstallKind(GameEventType::STAR, [] { return std::make_unique<EventStarAction>(); });
    EventLevelHook::Install();
    using engine::ComponentRegistry;
    // Registration goes by concrete type, one line each. A component type added to an event
    // template needs its own line here before that template is built.
    ComponentRegistry::Register<BoosterTimerUI>();
    ComponentRegistry::Register<TicketCurrencyUI>();
    ComponentRegistry::Register<EventStarEntryTab>();
    ComponentRegistry::Register<EventStarRankingsTab>();
    ComponentRegistry::Register<EventStarDialogs>();
    ComponentRegistry::Register<EventStartRewardDialogs>();
    ComponentRegistry::Register<BallPointInfo>();
    ComponentRegistry::Register<EventStarTotalPointsAnim>();
    ComponentRegistry::Register<EventStarEndWinDialog>();
    ComponentRegistry::Register<EventEndLoseDialog>();
    ComponentRegistry::Register<EventBracketHandler>();
    ComponentRegistry::Register<BracketParticipantUI>();
    ComponentRegistry::Register<BracketMatchUI>();
    ComponentRegistry::Register<EventBracketPageEntry>();
    ComponentRegistry::Register<EventBracketPagePending>();
    ComponentRegistry::Register<EventBracketPageMatch>();
    ComponentRegistry::Register<EventBracketDialogs>();
    ComponentRegistry::Register<EventBracketFullTreeDialog>();
    ComponentRegistry::Register<EventBracketEndDialog>();
    ComponentRegistry::Register<EventRushHourHandler>();
    ComponentRegistry::Register<RushHourTimer>();
    ComponentRegistry::Register<RushHourCompetitorItem>();
    ComponentRegistry::Register<RushHourCompetitorsLayout>();
    ComponentRegistry::Register<RushHourTrafficLightsLayout>();
    ComponentRegistry::Register<RushHourMatchingLayout>();
    ComponentRegistry::Register<RushHourInfoLayout>();
    ComponentRegistry::Register<RushHourOngoingLayout>();
    ComponentRegistry::Register<RushHourRewardsLayout>();
    ComponentRegistry::Register<RushHourFailedEventLayout>();
    ComponentRegistry::Register<RushHourDemoHandler>();
    ComponentRegistry::Register<RushHourIntroDialog>();
    ComponentRegistry::Register<RushHourDialog>();
    ComponentRegistry::Register<RushHourEventIcon>();
    ComponentRegistry::Register<LeaderBoardItemRecycLM>();
    ComponentRegistry::Register<LeaderBoardLayout>();
    ComponentRegistry::Register<LeaderBoardDialog>();
    ComponentRegistry::Register<EventItemUI>();
    ComponentRegistry::Register<EventLayout>();
    ComponentRegistry::Register<EventPage>();
    ComponentRegistry::Register<EventRuleDialogs>();
    ComponentRegistry::Register<EventRankingsTab>();
    ComponentRegistry::Register<EventTabContentLeaderBoard>();
    ComponentRegistry::Register<EventStarTotalStarsBoard>();
    ComponentRegistry::Register<EventStarBestRoundBoard>();
    ComponentRegistry::Register<EventStarGlobalBoard>();
    ComponentRegistry::Register<SidePackageUI>();
    ComponentRegistry::Register<DaysOfWeekItem>();
    ComponentRegistry::Register<SelectedDateLayout>();
    ComponentRegistry::Register<DailyChallengeWelcomeDialog>();
    ComponentRegistry::Register<DailyChallengeDialog>();
    ComponentRegistry::Register<DailyChallengeIcon>();
    ComponentRegistry::Register<RegionRankingItem>();
    ComponentRegistry::Register<RegionRankingDialog>();
    ComponentRegistry::Register<DLVRegionItem>();
    ComponentRegistry::Register<DLVChooseRegionDialog>();
    ComponentRegistry::Register<EndRankingSessionDialogs>();
    ComponentRegistry::Register<RankingManager>();
    ComponentRegistry::Register<EventWinStreakRemainGamesUI>();
    ComponentRegistry::Register<EventWinStreakRound>();
    ComponentRegistry::Register<EventWinStreakRoundContent>();
    ComponentRegistry::Register<EventWinStreakMainTab>();
    ComponentRegistry::Register<EventWinStreakTotalPointBoard>();
    ComponentRegistry::Register<EventWinStreakMaxStreakBoard>();
    ComponentRegistry::Register<EventWinStreakRankingsTab>();
    ComponentRegistry::Register<EventWinStreakDialogs>();
    // Gives the win-streak action its way to open the dialog; the event data pointer is passed
    // straight through, and this lambda neither checks nor keeps it.
    EventWinStreakAction::InstallShowDialog(
        [](UserEventData* data) { EventWinStreakDialogs::ShowDialog(data); });
    LocalLeaderBoardSource::Install();
    // A coroutine lambda must spell out its return type, as it cannot be deduced.
    LoadingScenes::SetRankingCheck([]() -> engine::Routine {
        // With no manager the routine ends at once and loading is not held up; otherwise it
        // finishes only when OnRankingResponse does.
        if (RankingManager* rankings = RankingManager::Instance()) co_await rankings->OnRankingResponse();
    });
}

// Each manager is looked for separately, so if only the ranking manager is found, the rush-hour
// handler is still made.
void EventsStartup::CreateManagers() {
    if (!engine::SceneManager::FindFirstObjectOfType<RankingManager>()) {
        engine::GameObject* holder = engine::GameObject::Create("RankingManager");
        // The holder is kept across scene loads before the component goes on, so whatever the
        // component does on being added already happens on a lasting object.
        engine::DontDestroyOnLoad(holder);
        holder->AddComponent<RankingManager>();
    }
    if (!engine::SceneManager::FindFirstObjectOfType<EventRushHourHandler>()) {
        engine::GameObject* holder = engine::GameObject::Create("EventRushHourHandler");
        engine::DontDestroyOnLoad(holder);
        holder->AddComponent<EventRushHourHandler>();
    }
}

// Does not look for an earlier page: BuildHomePages checks the parent first, and hides the
// placeholder panel only when the pointer returned here is not null.
EventPage* EventsStartup::BuildEventPage(engine::GameObject* pageParent) {
    return EventPage::Create(pageParent);
}

void EventsStartup::OnHomeSceneSetUp() {
    EventRushHourHandler* handler = EventRushHourHandler::Existing();
    // Without a handler neither the icon nor the queue is touched.
    if (!handler) return;
    // The icon is brought up to date right away; only the notice waits its turn in the queue.
    handler->ToggleEventIcon();
    HomeActionQueueSeam::AddAction("DoShowRushHourEvent", []() -> engine::Routine {
        // Holds this action until no dialog is active: with two open, closing one is not enough. A
        // missing GameManager counts as no dialogs, so the wait cannot hang on it.
        co_await engine::WaitUntil([] {
            GameManager* dialogs = GameManager::Instance();
            return !dialogs || dialogs->GetActiveDialogs().empty();
        });
        // Looked up again instead of capturing `handler`: the wait may last many frames and the
        // handler could be gone by then. A capture would also live in the lambda object, not in
        // the coroutine's own frame, and could dangle after the first suspension.
        if (EventRushHourHandler* rush = EventRushHourHandler::Existing()) rush->OnLoadHomeSceneDone();
    });
}
