/*
 * Drives and checks the live events from a script: the handlers registered at the bottom turn a
 * command's words into calls on the event managers and dialogs, and report through a ScriptResult
 * whose error text is empty on success. They check the number of words before they wait for
 * anything, so a malformed command fails without stepping the game. Then they pass shared gates in
 * a fixed order: WaitForData, then WorldReady where a level may start, then BoundRushHour or
 * HeldEvent to find the event's record. The commands that open something return without stepping
 * further, so what they started plays out while later commands step the game.
 */
#include "app/scripting/EventCommands.h"

#include <string>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "data/SaveManager.h"
#include "data/UserEventDatas.h"
#include "data/UserLevelDatas.h"
#include "events/bracket/EventBracketHandler.h"
#include "events/bracket/EventTourEightBracket.h"
#include "events/dailychallenge/DailyChallengeDialog.h"
#include "events/leaderboard/LeaderBoardDialog.h"
#include "events/page/EventLayout.h"
#include "events/ranking/RankingManager.h"
#include "events/ranking/RegionRanking.h"
#include "events/rushhour/EventRushHourHandler.h"
#include "events/star/EventStarAction.h"
#include "events/winstreak/EventWinStreakAction.h"
#include "gameplay/GameplayStartup.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/WorldLoader.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "shell/GameManager.h"
#include "shell/TempSceneManager.h"

namespace {

using Args = std::vector<std::string>;

// Steps the game until the saved data is loaded, for at most 600 frames. When the flag is already
// set no frame passes, so each command can call this first at no cost in game time. The flag is
// read again at the end, so a load that finishes in the 600th step still counts.
bool WaitForData(ScriptContext& ctx) {
    for (int frame = 0; !SaveManager::isLoadDataDone && frame < 600; ++frame) ctx.app.Step();
    return SaveManager::isLoadDataDone;
}

// The world a level plays in: the game's own loading has set it up (its scene gives way to the
// gameplay scenes it loads), or a run without the loading loads it here, once.
bool WorldReady() {
    // The order matters: the load on the right runs only when neither the loader's flag nor a
    // scene of that name shows the world to be there, which keeps a second copy from being loaded.
    // The additive mode leaves the scenes already open in place.
    return WorldLoader::IsInitialized || engine::SceneManager::GetSceneByName(GameplayStartup::kWorldScene) ||
           engine::SceneManager::LoadScene(GameplayStartup::kWorldScene, engine::LoadSceneMode::Additive);
}

// Starts a level in the launcher's own order: data, world, dialogs closed, game screen preloaded,
// a pause, then the join. It returns right after the join without another step, so Ok means that
// the level was asked for, not that its board is up.
ScriptResult JoinLevel(const Args& args, ScriptContext& ctx) {
    // A wrong number of words and a word that is no number both leave this empty, so one test
    // covers them. "join-level 0" does parse, and is refused by the lower bound of 1.
    const auto level = args.size() == 1 ? WholeNumber<int>(args[0]) : std::nullopt;
    if (!level || *level < 1) return ScriptResult::Fail("usage: join-level N (a level number from 1)");
    if (!WaitForData(ctx)) return ScriptResult::Fail("join-level: the player's data did not load");
    if (!WorldReady()) return ScriptResult::Fail("join-level: the world scene cannot be loaded");
    JoinGameManager* launcher = JoinGameManager::Instance();
    if (!launcher) return ScriptResult::Fail("join-level: no launcher");
    // Closing the dialogs is optional: a run without a GameManager skips it and still joins the
    // level.
    if (GameManager* dialogs = GameManager::Instance()) dialogs->CloseAllDialog();
    // As the home page's play button: the game screen is built first, the join follows 0.3 s later.
    launcher->PreloadGameScene();
    // The pause is measured in game time, which moves on only through Step. With steps of 1/60 s
    // the loop runs about 18 times; longer frames mean fewer steps.
    const double until = engine::Time::time() + 0.3;
    while (engine::Time::time() < until) ctx.app.Step();
    launcher->JoinGameNormal(*level);
    return ScriptResult::Ok();
}

// Returns the rush-hour handler only when it also has an action, so callers may use
// handler->Action() without a test of their own. On null, error holds the reason without a command
// name, which the caller puts in front.
EventRushHourHandler* BoundRushHour(ScriptContext& ctx, std::string& error) {
    if (!WaitForData(ctx)) {
        error = "the player's data did not load";
        return nullptr;
    }
    EventRushHourHandler* handler = EventRushHourHandler::Existing();
    if (!handler || !handler->Action()) error = "rush hour is not bound to an event record";
    return handler && handler->Action() ? handler : nullptr;
}

ScriptResult OpenRushHourDialog(const Args& args, ScriptContext& ctx) {
    if (!args.empty()) return ScriptResult::Fail("usage: rush-hour-dialog");
    std::string error;
    EventRushHourHandler* handler = BoundRushHour(ctx, error);
    if (!handler) return ScriptResult::Fail("rush-hour-dialog: " + error);
    handler->TryShowEventDialog(true);
    return ScriptResult::Ok();
}

// The player-level track's unlock of the live events, as a player far enough along has it.
ScriptResult UnlockEvents(const Args& args, ScriptContext& ctx) {
    if (!args.empty()) return ScriptResult::Fail("usage: unlock-events");
    if (!WaitForData(ctx)) return ScriptResult::Fail("unlock-events: the player's data did not load");
    UserEventDatas* events = UserEventDatas::Instance();
    if (!events) return ScriptResult::Fail("unlock-events: no live-event data");
    events->Unlock(true);
    return ScriptResult::Ok();
}

// Compares the session as it stands now: apart from the data load there is no waiting, so a script
// must let the session reach the state first.
ScriptResult ExpectRushHour(const Args& args, ScriptContext& ctx) {
    const auto state = args.empty() ? std::nullopt : engine::EnumFromName<EventRushHourState>(args[0]);
    const auto remain = args.size() == 2 ? WholeNumber<int>(args[1]) : std::nullopt;
    // An empty remain can mean "not given" or "not a number", and the word count tells them apart.
    // "expect-rush-hour SESSION_END" skips the count, while "expect-rush-hour SESSION_END x" is a
    // usage error.
    if (!state || args.size() > 2 || (args.size() == 2 && !remain))
        return ScriptResult::Fail("usage: expect-rush-hour STATE [REMAIN]");
    std::string error;
    EventRushHourHandler* handler = BoundRushHour(ctx, error);
    if (!handler) return ScriptResult::Fail("expect-rush-hour: " + error);
    const EventRushHourAction* rush = handler->Action();
    if (rush->SessionState() != *state)
        return ScriptResult::Fail("expected the rush-hour session " + args[0] + ", it is " +
                                  std::string(engine::EnumName(rush->SessionState())));
    // Reached only when the state matched, so a wrong state is reported before a wrong count.
    if (remain && rush->RemainCompetitors() != *remain)
        return ScriptResult::Fail("expected " + args[1] + " competitors left, there are " +
                                  std::to_string(rush->RemainCompetitors()));
    return ScriptResult::Ok();
}

ScriptResult ExpectRushHourReward(const Args& args, ScriptContext& ctx) {
    if (!args.empty()) return ScriptResult::Fail("usage: expect-rush-hour-reward");
    std::string error;
    EventRushHourHandler* handler = BoundRushHour(ctx, error);
    if (!handler) return ScriptResult::Fail("expect-rush-hour-reward: " + error);
    // Any non-empty list passes; which prizes it holds is not compared.
    if (handler->FinalRewards().empty()) return ScriptResult::Fail("no rush-hour prize was granted");
    return ScriptResult::Ok();
}

// Holds the page that OpenEventPage built, from one command to the next. It starts empty and is
// returned by reference, so the caller can both test it and store a new page in it.
engine::Ref<EventPage>& OpenPage() {
    static engine::Ref<EventPage> page;
    return page;
}

// The first run builds the page under the screen canvas; later runs reuse the one in OpenPage().
// Every successful run activates it and parses its data again, so repeating the command refreshes
// the page rather than stacking a second one.
ScriptResult OpenEventPage(const Args& args, ScriptContext& ctx) {
    if (!args.empty()) return ScriptResult::Fail("usage: open-event-page");
    if (!WaitForData(ctx)) return ScriptResult::Fail("open-event-page: the player's data did not load");
    auto* screens = engine::SceneManager::FindFirstObjectOfType<TempSceneManager>(true);
    if (!screens) return ScriptResult::Fail("open-event-page: no screen canvas");
    if (!OpenPage()) {
        EventPage* page = EventPage::Create(screens->gameObject());
        if (!page)
            return ScriptResult::Fail("open-event-page: " + std::string(EventPage::kTemplate) +
                                      " cannot be built");
        page->gameObject()->SetName("EventPage");
        // Stored only after the build succeeded, so a failed command leaves the holder empty and
        // the next one tries again.
        OpenPage() = page;
    }
    OpenPage()->gameObject()->SetActive(true);
    // The layout is optional; without one, only the page's own ParseData runs.
    if (OpenPage()->eventLayout) OpenPage()->eventLayout->LoadDoneData();
    OpenPage()->ParseData();
    return ScriptResult::Ok();
}

ScriptResult OpenLeaderboard(const Args& args, ScriptContext& ctx) {
    // A missing score counts as 0, while a second word that is no number leaves this empty and
    // ends in the usage text. With no words or with three it is also 0, which is why the next test
    // looks at the word count too.
    const auto score = args.size() == 2 ? WholeNumber<int>(args[1]) : std::optional<int>(0);
    if (args.empty() || args.size() > 2 || !score)
        return ScriptResult::Fail("usage: open-leaderboard KEY [SCORE]");
    if (!WaitForData(ctx)) return ScriptResult::Fail("open-leaderboard: the player's data did not load");
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<LeaderBoardDialog>(LeaderBoardDialog::kPath) : nullptr;
    if (!dialog) return ScriptResult::Fail("open-leaderboard: the dialog did not open");
    // The dialog and its layout get the same key. "open-leaderboard KEY 250" hands the layout KEY
    // with 250, and without the last word KEY with 0.
    dialog->leaderBoardKey = args[0];
    if (dialog->leaderBoardLayout) dialog->leaderBoardLayout->ParseKey(args[0], *score);
    return ScriptResult::Ok();
}

// The two gates of a command that may lead into a level. Its errors carry no command name; the
// caller adds it, as in "open-event: the player's data did not load".
ScriptResult LoadWorld(ScriptContext& ctx) {
    if (!WaitForData(ctx)) return ScriptResult::Fail("the player's data did not load");
    if (!WorldReady()) return ScriptResult::Fail("the world scene cannot be loaded");
    return ScriptResult::Ok();
}

ScriptResult OpenDailyChallenge(const Args& args, ScriptContext& ctx) {
    if (!args.empty()) return ScriptResult::Fail("usage: open-daily-challenge");
    // The calendar's play button starts a level: the world it plays in is loaded first.
    if (ScriptResult loaded = LoadWorld(ctx); !loaded.error.empty())
        return ScriptResult::Fail("open-daily-challenge: " + loaded.error);
    if (!DailyChallengeIcon::ShowDialog())
        return ScriptResult::Fail("open-daily-challenge: the calendar did not open");
    return ScriptResult::Ok();
}

ScriptResult OpenCountryRanking(const Args& args, ScriptContext& ctx) {
    if (!args.empty()) return ScriptResult::Fail("usage: open-country-ranking");
    if (!WaitForData(ctx)) return ScriptResult::Fail("open-country-ranking: the player's data did not load");
    if (!RegionRankingDialog::ShowDialog())
        return ScriptResult::Fail("open-country-ranking: the dialog did not open");
    return ScriptResult::Ok();
}

ScriptResult EndRankingSession(const Args& args, ScriptContext& ctx) {
    if (!args.empty()) return ScriptResult::Fail("usage: end-ranking-session");
    if (!WaitForData(ctx)) return ScriptResult::Fail("end-ranking-session: the player's data did not load");
    RankingManager* rankings = RankingManager::Instance();
    if (!rankings) return ScriptResult::Fail("end-ranking-session: no ranking manager");
    // The coroutine runs on the ranking manager and the command does not step the game for it. Ok
    // therefore means that it was started, and the script has to let game time pass before it
    // looks at the outcome.
    rankings->StartCoroutine(RankingManager::DoEndRankingSession());
    return ScriptResult::Ok();
}

// Clicks the same kind of record as open-event does, but without loading the world first.
ScriptResult OpenWinStreak(const Args& args, ScriptContext& ctx) {
    if (!args.empty()) return ScriptResult::Fail("usage: open-win-streak");
    if (!WaitForData(ctx)) return ScriptResult::Fail("open-win-streak: the player's data did not load");
    UserEventDatas* events = UserEventDatas::Instance();
    UserEventData* record =
        events ? events->GetEventById(static_cast<int>(GameEventType::WIN_STREAK)) : nullptr;
    if (!record || !record->EventAction())
        return ScriptResult::Fail("open-win-streak: no win-streak event is held");
    record->ClickEvent();
    return ScriptResult::Ok();
}

// Finds the record of an event by the name of its kind: the name gives the enumerator, and its
// number is the id to look up, so "WIN_STREAK" asks for the id of GameEventType::WIN_STREAK. Null
// comes back for an unknown name, for missing event data, for no record and for a record without
// an action, each time with error filled in. A returned record has an action, so callers need not
// test for it.
UserEventData* HeldEvent(const std::string& kindName, std::string& error) {
    const auto kind = engine::EnumFromName<GameEventType>(kindName);
    if (!kind) {
        error = "no event kind " + kindName;
        return nullptr;
    }
    UserEventDatas* events = UserEventDatas::Instance();
    UserEventData* record = events ? events->GetEventById(static_cast<int>(*kind)) : nullptr;
    if (!record || !record->EventAction()) error = "no " + kindName + " event is held";
    return record && record->EventAction() ? record : nullptr;
}

// The event card's join, as the events page's card does it; the event's games play in the
// world, which is loaded first.
ScriptResult OpenEvent(const Args& args, ScriptContext& ctx) {
    if (args.size() != 1) return ScriptResult::Fail("usage: open-event STAR|BRACKET|WIN_STREAK");
    if (ScriptResult loaded = LoadWorld(ctx); !loaded.error.empty())
        return ScriptResult::Fail("open-event: " + loaded.error);
    std::string error;
    // The word is looked up only here, after the world has loaded, so a misspelt kind is reported
    // late and with HeldEvent's message instead of the usage text.
    UserEventData* record = HeldEvent(args[0], error);
    if (!record) return ScriptResult::Fail("open-event: " + error);
    record->ClickEvent();
    return ScriptResult::Ok();
}

// The player-level track at level N, as a player that far along has it: the next game plays
// level N.
ScriptResult PlayerLevel(const Args& args, ScriptContext& ctx) {
    const auto level = args.size() == 1 ? WholeNumber<int>(args[0]) : std::nullopt;
    if (!level || *level < 1) return ScriptResult::Fail("usage: player-level N (from 1)");
    if (!WaitForData(ctx)) return ScriptResult::Fail("player-level: the player's data did not load");
    UserLevelDatas* track = UserLevelDatas::Instance();
    if (!track) return ScriptResult::Fail("player-level: no level track");
    track->SetCurrentLevelUi(*level);
    return ScriptResult::Ok();
}

// A number the event keeps in its record's store.
ScriptResult ExpectEventValue(const Args& args, ScriptContext& ctx) {
    const auto value = args.size() == 3 ? WholeNumber<int>(args[2]) : std::nullopt;
    if (!value) return ScriptResult::Fail("usage: expect-event-value KIND KEY NUMBER");
    if (!WaitForData(ctx)) return ScriptResult::Fail("expect-event-value: the player's data did not load");
    std::string error;
    UserEventData* record = HeldEvent(args[0], error);
    if (!record) return ScriptResult::Fail("expect-event-value: " + error);
    EventValueData* entry = record->GetValueByKey(args[1]);
    // A key that was never stored is a failure of its own, so an expected 0 is not met by a
    // missing entry.
    if (!entry) return ScriptResult::Fail("expect-event-value: " + args[1] + " is not stored");
    // The entry may hold its number as a long or as an int. The comparison is made in 64 bits,
    // because cutting a long down to int could give a false match: 4294967301 would become 5.
    const int64_t held = entry->value.Get<int64_t>() ? entry->GetLongValue() : entry->GetIntValue();
    if (held != *value)
        return ScriptResult::Fail("expected " + args[1] + " " + args[2] + ", it is " + std::to_string(held));
    return ScriptResult::Ok();
}

// The win streak's round (from 0) and chances left.
ScriptResult ExpectWinStreak(const Args& args, ScriptContext& ctx) {
    const auto round = args.size() == 2 ? WholeNumber<int>(args[0]) : std::nullopt;
    const auto chances = args.size() == 2 ? WholeNumber<int>(args[1]) : std::nullopt;
    if (!round || !chances) return ScriptResult::Fail("usage: expect-win-streak ROUND CHANCES");
    if (!WaitForData(ctx)) return ScriptResult::Fail("expect-win-streak: the player's data did not load");
    std::string error;
    UserEventData* record = HeldEvent("WIN_STREAK", error);
    // The record gives its action by a general type, while the round and the remaining games
    // belong to the win-streak class, hence the cast. Without a record the pointer stays null and
    // the cast is not tried.
    auto* streak = record ? dynamic_cast<EventWinStreakAction*>(record->EventAction()) : nullptr;
    if (!streak) return ScriptResult::Fail("expect-win-streak: " + error);
    if (streak->GetCurrentStep() != *round || streak->GetRemainGames() != *chances)
        return ScriptResult::Fail("expected round " + args[0] + " with " + args[1] +
                                  " chances, it is round " + std::to_string(streak->GetCurrentStep()) +
                                  " with " + std::to_string(streak->GetRemainGames()));
    return ScriptResult::Ok();
}

// The bracket the player is in: the round of the player's current match (2 the first round,
// 0 the final) and, optionally, its status, waiting at most SECONDS of game time for it.
ScriptResult ExpectBracket(const Args& args, ScriptContext& ctx) {
    const auto round = !args.empty() ? WholeNumber<int>(args[0]) : std::nullopt;
    const auto status = args.size() >= 2 ? engine::EnumFromName<BracketMatchStatus>(args[1]) : std::nullopt;
    // Left out, the seconds are 0, which makes the command check once and not wait. A word that is
    // no number leaves this empty and leads to the usage text.
    const auto seconds = args.size() == 3 ? WholeNumber<int>(args[2]) : std::optional<int>(0);
    if (!round || args.size() > 3 || (args.size() >= 2 && !status) || !seconds)
        return ScriptResult::Fail("usage: expect-bracket ROUND [STATUS [SECONDS]]");
    if (!WaitForData(ctx)) return ScriptResult::Fail("expect-bracket: the player's data did not load");
    std::string error;
    UserEventData* record = HeldEvent("BRACKET", error);
    auto* bracket = record ? dynamic_cast<EventTourEightBracket*>(record->EventAction()) : nullptr;
    if (!bracket) return ScriptResult::Fail("expect-bracket: " + error);
    // Fetches the current match anew on each call, since stepping the game may move the player on
    // to another match. Having no match counts as "not yet", so the wait goes on; without a status
    // word the round alone decides.
    auto holds = [&] {
        BracketMatchModel* match = bracket->CurrentMatch();
        return match && match->CurrentRound() == *round && (!status || match->Status() == *status);
    };
    // At game time 40, "10" waits until 50. With 0 seconds the deadline is now, so the loop takes
    // no step.
    const double until = engine::Time::time() + *seconds;
    while (!holds() && engine::Time::time() < until) ctx.app.Step();
    // Asked once more, because the last step may have brought the match into the wanted state just
    // as the time ran out.
    if (holds()) return ScriptResult::Ok();
    // Fetched again for the message, and tested before use because the wait may also end with no
    // match at all.
    BracketMatchModel* match = bracket->CurrentMatch();
    if (!match) return ScriptResult::Fail("expect-bracket: the player is in no tournament");
    return ScriptResult::Fail("expected the player's match in round " + args[0] +
                              (status ? " " + args[1] : std::string()) + ", it is in round " +
                              std::to_string(match->CurrentRound()) + " " +
                              std::string(engine::EnumName(match->Status())));
}

}  // namespace

// Ties each command word to its handler; it has to run before a script uses these words. The
// handlers spell their own names by hand in usage and error texts, so a renamed command must be
// changed in both places.
void RegisterEventCommands() {
    ScriptRunner::Register("open-event", OpenEvent);
    ScriptRunner::Register("player-level", PlayerLevel);
    ScriptRunner::Register("expect-event-value", ExpectEventValue);
    ScriptRunner::Register("expect-win-streak", ExpectWinStreak);
    ScriptRunner::Register("expect-bracket", ExpectBracket);
    ScriptRunner::Register("open-win-streak", OpenWinStreak);
    ScriptRunner::Register("open-country-ranking", OpenCountryRanking);
    ScriptRunner::Register("end-ranking-session", EndRankingSession);
    ScriptRunner::Register("open-daily-challenge", OpenDailyChallenge);
    ScriptRunner::Register("open-event-page", OpenEventPage);
    ScriptRunner::Register("unlock-events", UnlockEvents);
    ScriptRunner::Register("open-leaderboard", OpenLeaderboard);
    ScriptRunner::Register("join-level", JoinLevel);
    ScriptRunner::Register("rush-hour-dialog", OpenRushHourDialog);
    ScriptRunner::Register("expect-rush-hour", ExpectRushHour);
    ScriptRunner::Register("expect-rush-hour-reward", ExpectRushHourReward);
}
