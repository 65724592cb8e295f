/*
 * Runs a bracket as a chain of timed coroutines around one BracketModel. Lobby waits, fills the
 * seats and hands them shuffled to the model; the model's status changes come back to
 * OnMatchStatusChangedCallback, which starts Countdown for a ready match and Simulate for an
 * ongoing one that the player is not in. Countdown and Simulate carry match ids and look the match
 * up after waiting, as leaving takes the tournament away.
 */
#include "events/bracket/EventBracketHandler.h"

#include <climits>

#include "data/UserInfoDatas.h"
#include "events/bracket/EventTourEightBracket.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "shell/SoundManager.h"

namespace {
// Removing first keeps one callback per key, so assigning again replaces the old callback instead
// of calling both.
template <class... Args, class F>
void AddKeyed(engine::Event<Args...>& event, const void* key, F cb) {
    event.Remove(engine::EventKey::Tag(key));
    event.Add(engine::EventKey::Tag(key), std::move(cb));
}
// [0, 1) as the lobby's waits want it; the engine's unit draw includes 1.
double UnitBelowOne() {
    return engine::Random::Range(0, 1 << 24) / static_cast<double>(1 << 24);
}
}  // namespace

void EventBracketHandler::Init() {
    engine::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
}

// Leaving a lobby empties the pointer, so the next call builds a new tournament. The status
// callback tests its Ref to the handler, so a change reported after the handler is gone does
// nothing.
BracketModel* EventBracketHandler::Bracket() {
    if (!bracket) {
        engine::Ref<EventBracketHandler> self(this);
        bracket = std::make_unique<BracketModel>(engine::Random::Range(0, INT_MAX),
                                                 [self](int id, BracketMatchStatus status) {
                                                     if (self) self->OnMatchStatusChangedCallback(id, status);
                                                 });
    }
    return bracket.get();
}

const BracketParticipantPtr& EventBracketHandler::DefaulParticipant() {
    if (!defaulParticipant)
        defaulParticipant = std::make_shared<BracketParticipantModel>("", "Pending", "100", 300, 0);
    return defaulParticipant;
}

void EventBracketHandler::OnUserJoinedLobby(EventTourEightBracket* action) {
    eventAction = action;
    dropped.reset();
    StartCoroutine(Lobby(++lobbies));
}

void EventBracketHandler::OnUserLeavedLobby() {
    participants.clear();
    if (bracket) {
        bracket->Clear();
        // Moved aside rather than destroyed, so the object outlives calls that may still be using
        // it, while HasBracket turns false at once.
        dropped = std::move(bracket);
    }
    ++lobbies;
    StopAllCoroutines();
}

engine::Routine EventBracketHandler::Lobby(uint64_t lobby) {
    if (auto* sound = SoundManager::Instance()) sound->Play("ev_conitinue_timer");
    co_await engine::WaitForSeconds(SEARCH_ONLINE_BRACKET_DURATION_BY_SECS);
    if (participants.empty()) {
        participants.reserve(TotalParticipants);
        UserInfoDatas* info = UserInfoDatas::Instance();
        const int score =
            eventAction ? eventAction->GetUserEventScore() : EventTourEightBracket::INIT_EVENT_SCORE;
        participants.push_back(std::make_shared<BracketParticipantModel>(
            info ? info->GetUserId() : std::string(), info ? info->GetUserName() : std::string(),
            info ? info->avatarUrl.value_or(std::string()) : std::string(), info ? info->avatarFrame : 0,
            score));
    }
    // Adds seven opponents, so the announced totals run from 2 to 8. The last one makes the event
    // take the payment, and a failure there can leave the lobby inside Invoke; the list is then
    // already cleared.
    for (int seated = 1; seated < TotalParticipants; ++seated) {
        participants.push_back(BracketParticipantModel::CreateRandomBotUser());
        onParticipantsJoined.Invoke(static_cast<int>(participants.size()));
        if (lobby != lobbies) co_return;  // the full lobby's payment failed and the lobby was left
        co_await engine::WaitForSeconds(
            static_cast<float>(UnitBelowOne() * BYES_GENERATION_MAX_INTERVAL_BY_SECS));
    }
    // Fisher-Yates shuffle, so the player does not always take the first seat: with eight seats i
    // runs from 7 to 1 and swaps with a random index from 0 to i, i itself included.
    for (int i = static_cast<int>(participants.size()) - 1; i > 0; --i)
        std::swap(participants[i], participants[engine::Random::Range(0, i + 1)]);
    Bracket()->PropagateParticipants(participants);
}

void EventBracketHandler::OnMatchStatusChangedCallback(int id, BracketMatchStatus status) {
    BracketMatchModel* mine = eventAction ? eventAction->CurrentMatch() : nullptr;
    // Every ready match is counted down, the player's too; the simulation leaves the player's
    // match out, since its result comes from the level through OnUserWin.
    if (status == BracketMatchStatus::READY) StartCoroutine(Countdown(id));
    if (status == BracketMatchStatus::ONGOING && (!mine || mine->MatchId() != id))
        StartCoroutine(Simulate(id));
    onMatchStatusChanged.Invoke(id, status);
}

engine::Routine EventBracketHandler::Countdown(int matchId) {
    for (int t = static_cast<int>(START_MATCH_COUNT_DOWN_BY_SECS); t >= 1; --t) {
        onStartMatchCountdown.Invoke(matchId, static_cast<float>(t));
        co_await engine::WaitForSeconds(1.0f);
    }
    BracketMatchModel* match = bracket ? bracket->GetMatch(matchId) : nullptr;
    if (!match) co_return;
    // Start comes before the player's level is launched, because OnUserWin finds a match only
    // while it is ongoing.
    match->Start();
    BracketMatchModel* mine = eventAction ? eventAction->CurrentMatch() : nullptr;
    if (mine && mine->MatchId() == matchId) eventAction->OnUserMatchStarted();
}

engine::Routine EventBracketHandler::Simulate(int matchId) {
    co_await engine::WaitForSeconds(static_cast<float>(UnitBelowOne() * BYES_MATCH_DURATION_BY_SECS));
    BracketMatchModel* match = bracket ? bracket->GetMatch(matchId) : nullptr;
    if (!match || match->Participants().empty()) co_return;
    const auto& seats = match->Participants();
    // Draws 0 or 1 and limits it to the last seat: with one participant a draw of 1 becomes min(1,
    // 0) = 0. The empty case has returned above, so the index never falls below 0.
    const int pick = std::min(engine::Random::Range(0, 2), static_cast<int>(seats.size()) - 1);
    match->OnMatchCompleted(seats[pick]->ParticipantId());
}

BracketMatchModel* EventBracketHandler::GetMatchById(int id) const {
    return bracket ? bracket->GetMatch(id) : nullptr;
}

BracketMatchModel* EventBracketHandler::GetMatchByUser(const std::string& userId) const {
    BracketMatchModel* found = nullptr;
    if (bracket)
        bracket->TraverseBracketTree(
            found, [&userId](const BracketMatchModel& m) { return m.IsMatchOfUser(userId); });
    return found;
}

BracketMatchModel* EventBracketHandler::OnUserWin(const std::string& userId) {
    if (!bracket) return nullptr;
    BracketMatchModel* found = nullptr;
    // A player who has advanced can sit in more than one match, so the status test is needed to
    // pick the one being played.
    bracket->TraverseBracketTree(found, [&userId](const BracketMatchModel& m) {
        return m.Status() == BracketMatchStatus::ONGOING && m.IsMatchOfUser(userId);
    });
    if (!found) {
        engine::Log::Info("There's no ongoing match of user with Id: " + userId);
        return nullptr;
    }
    found->OnMatchCompleted(userId);
    return found;
}

void EventBracketHandler::AssignParticipantsJoinedCallback(Key key, std::function<void(int)> cb) {
    AddKeyed(onParticipantsJoined, key, std::move(cb));
}

void EventBracketHandler::AssignMatchStatusChangedCallback(Key key,
                                                           std::function<void(int, BracketMatchStatus)> cb) {
    AddKeyed(onMatchStatusChanged, key, std::move(cb));
}

void EventBracketHandler::AssignMatchCountdownCallback(Key key, std::function<void(int, float)> cb) {
    AddKeyed(onStartMatchCountdown, key, std::move(cb));
}
