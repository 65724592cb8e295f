/*
 * Carries the player through a bracket, from the click on the event to the reward for a round.
 * TryJoinGameEvent checks the price and starts the lobby, the full lobby takes the payment, and
 * the handler launches the level through OnUserMatchStarted. OnWinMatch and OnLoseMatch settle the
 * match in the handler and bring the player home to the dialog. currentMatch caches the player's
 * match inside the handler's tournament and must not outlive it. Callbacks that may run late look
 * the action up through Current instead of capturing it.
 */
#include "events/bracket/EventTourEightBracket.h"

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/ProfileConfigs.h"
#include "data/UserEventDatas.h"
#include "data/UserInfoDatas.h"
#include "events/bracket/EventBracketConfigs.h"
#include "events/bracket/EventBracketDialogs.h"
#include "events/bracket/EventBracketHandler.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Log.h"
#include "shell/GameManager.h"
#include "shell/LoaderUtility.h"
#include "shell/SoundManager.h"

namespace {
void Play(const char* clip) {
    if (auto* sound = SoundManager::Instance()) sound->Play(clip);
}
std::string PlayerId() {
    UserInfoDatas* info = UserInfoDatas::Instance();
    return info ? info->GetUserId() : std::string();
}
// The action of the bracket record, looked up again after the trip home: a record claimed
// meanwhile has taken its action with it.
EventTourEightBracket* Current() {
    UserEventDatas* events = UserEventDatas::Instance();
    UserEventData* record = events ? events->GetEventById(static_cast<int>(GameEventType::BRACKET)) : nullptr;
    return record ? dynamic_cast<EventTourEightBracket*>(record->EventAction()) : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- designer data

std::shared_ptr<EventBracketConfigs> EventBracketConfigs::Instance() {
    return LoaderUtility::GetAsset<EventBracketConfigs>(PATH);
}

// The first entry wins if a round is listed twice. The result points into roundConfigs, so the
// configs object has to stay alive while it is used.
const EventBracketRoundConfig* EventBracketConfigs::GetConfigByRound(int32_t round) const {
    for (const EventBracketRoundConfig& config : roundConfigs)
        if (config.round == round) return &config;
    return nullptr;
}

// Found by nlohmann/json through argument-dependent lookup, so it stays in the namespace of its
// type. A missing spriteChest becomes an empty string, while one of another type, null included,
// throws.
void from_json(const nlohmann::json& json, EventBracketRoundConfig& config) {
    config.round = economy::Int32Field(json, "round");
    config.spriteChest = json.value("spriteChest", std::string());
}

void from_json(const nlohmann::json& json, EventBracketConfigs& configs) {
    configs.eventLogo = json.value("eventLogo", std::string());
    configs.trophyIcon = json.value("trophyIcon", std::string());
    configs.loseIcon = json.value("loseIcon", std::string());
    configs.roundConfigs = economy::ListField<EventBracketRoundConfig>(json, "roundConfigs");
}

// ---------------------------------------------------------------- the event

void EventTourEightBracket::ClickEvent() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    EventBracketDialogs::ShowDialog(data);
}

CostConfig EventTourEightBracket::GetCostJoinBracket() {
    return CostConfig(CostType::BOOSTER, 1, FAKE_JOIN_BRACKET_COST);
}

bool EventTourEightBracket::CanGenerateOpponents() {
    auto avatars = AvatarFrameConfigs::GetInstance(AvatarConfigType::AVATARCONFIG);
    return avatars && !avatars->avatarFrameConfigs.empty();
}

// Charges nothing: the price is checked here and taken in OnParticipantsJoin once the lobby is
// full.
bool EventTourEightBracket::TryJoinGameEvent() {
    if (!GetCostJoinBracket().IsCanUse()) {
        engine::Log::Info("Not enough resources!");
        return false;
    }
    // A lobby that can never fill would take the player in and keep them waiting for ever.
    if (!CanGenerateOpponents()) {
        engine::Log::Error("Bracket opponents cannot be generated: the avatar catalogue is empty");
        return false;
    }
    JoinGameEvent();
    return true;
}

void EventTourEightBracket::JoinGameEvent() {
    EventBracketHandler* handler = EventBracketHandler::Instance();
    if (!handler) return;
    // Subscribed before the lobby starts, so that no announcement is missed.
    handler->AssignParticipantsJoinedCallback(this, [](int total) {
        if (EventTourEightBracket* self = Current()) self->OnParticipantsJoin(total);
    });
    handler->OnUserJoinedLobby(this);
}

void EventTourEightBracket::LeaveGameEvent() {
    // Cleared first, because it points into the tournament that the handler is about to drop.
    currentMatch = nullptr;
    if (EventBracketHandler* handler = EventBracketHandler::Instance()) handler->OnUserLeavedLobby();
}

// Acts on the total of 8 alone and unsubscribes before paying, so one lobby pays at most once. The
// price is tested again because the player's resources may have changed while the seats filled.
void EventTourEightBracket::OnParticipantsJoin(int total) {
    if (total != BracketModel::TOTAL_PARTICIPANTS) return;
    if (EventBracketHandler* handler = EventBracketHandler::Instance())
        handler->UnAssignParticipantsJoinedCallback(this);
    const CostConfig price = GetCostJoinBracket();
    auto failed = [] {
        engine::Log::Error("Unexpected error - Couldn't use bracket event cost!");
        if (EventTourEightBracket* self = Current()) self->LeaveGameEvent();
    };
    if (!price.IsCanUse()) return failed();
    price.Use("Event_Bracket", [failed](bool paid) {
        if (!paid) return failed();
        engine::Log::Info("Successfully paid bracket event cost!");
    });
}

void EventTourEightBracket::OnUserMatchStarted() {
    if (GameManager* dialogs = GameManager::Instance()) dialogs->CloseAllDialog();
    JoinGameManager* launcher = JoinGameManager::Instance();
    if (!launcher) return;
    launcher->PreloadGameScene();
    launcher->JoinBracketEvent(data);
}

void EventTourEightBracket::OnWinMatch() {
    BracketMatchModel* played = CurrentMatch();
    EventBracketHandler* handler = EventBracketHandler::Instance();
    if (!played || !handler || !data) return;
    JoinGameManager* launcher = JoinGameManager::Instance();
    if (launcher) launcher->EndGameEvent(data->eventID, true, played->CurrentRound());
    const int playedId = played->MatchId();
    // Moves on before the match is completed, so listeners to status changes raised by that
    // already get the next match from CurrentMatch. After the final there is no next match and the
    // pointer stays on the final.
    if (played->NextMatch()) currentMatch = played->NextMatch();
    handler->OnUserWin(PlayerId());
    Play("spectator_applause_1");
    OpenDialogAfterGame(playedId, true);
}

// Settles a loss as a win of the other seat: the loop takes the first participant whose id is not
// the player's. currentMatch is left on the lost match, unlike after a win.
void EventTourEightBracket::OnLoseMatch() {
    BracketMatchModel* played = CurrentMatch();
    EventBracketHandler* handler = EventBracketHandler::Instance();
    if (!played || !handler || !data) return;
    const std::string me = PlayerId();
    std::string opponent;
    for (const BracketParticipantPtr& seat : played->Participants())
        if (seat && seat->ParticipantId() != me) {
            opponent = seat->ParticipantId();
            break;
        }
    Play("spectator_lose");
    const int playedId = played->MatchId();
    const int round = played->CurrentRound();
    handler->OnUserWin(opponent);
    if (JoinGameManager* launcher = JoinGameManager::Instance())
        launcher->EndGameEvent(data->eventID, false, round);
    OpenDialogAfterGame(playedId, false);
}

// Captures the match id instead of a pointer, since the tournament can be dropped during the trip
// home. The dialog is shown before the event is raised, so it is open when the result goes out.
void EventTourEightBracket::OpenDialogAfterGame(int matchId, bool isWin) {
    auto back = [matchId, isWin] {
        EventTourEightBracket* self = Current();
        EventBracketHandler* handler = EventBracketHandler::Instance();
        if (!self || !handler) return;
        EventBracketDialogs::ShowDialog(nullptr);
        self->onGameplayEndCallback.Invoke(handler->GetMatchById(matchId), isWin);
    };
    if (JoinGameManager* launcher = JoinGameManager::Instance())
        launcher->JoinHome(back);
    else
        back();
}

int EventTourEightBracket::GetUserEventScore() {
    if (!data) return -1;
    if (EventValueData* entry = data->GetValueByKey(KEY_BRACKET_EVENT_USER_SCORE))
        return entry->GetIntValue();
    // The first read also writes the starting score into the record, so later calls find it there.
    // Without a record the result is -1 and nothing is stored.
    data->UpdateOrAddValueData(KEY_BRACKET_EVENT_USER_SCORE, engine::AnyValue(int32_t{INIT_EVENT_SCORE}));
    return INIT_EVENT_SCORE;
}

// Rounds fall towards the final while reward steps rise: with three rounds, round 2 gives 3 - 1 -
// 2 = step 0, round 1 gives step 1 and the final, round 0, gives step 2.
int EventTourEightBracket::RoundToStep(int round) {
    return BracketModel::TotalRounds() - 1 - round;
}

const RewardStepConfig* EventTourEightBracket::GetRewardsConfigByRound(int round) const {
    const RewardStepDatas* ladder = data ? data->rewardDatas.get() : nullptr;
    return ladder ? ladder->GetRewardConfigByStep(RoundToStep(round)) : nullptr;
}

void EventTourEightBracket::ClaimRewardsByRound(int round) {
    if (RewardStepDatas* ladder = data ? data->rewardDatas.get() : nullptr)
        ladder->ClaimStep(RoundToStep(round));
}

// Searches the tree once a tournament exists and keeps what it finds; a search without result is
// repeated on the next call. Without a tournament the cache is cleared, so no match of a lobby
// just left is returned.
BracketMatchModel* EventTourEightBracket::CurrentMatch() {
    EventBracketHandler* handler = EventBracketHandler::Instance();
    if (!handler || !handler->HasBracket()) return currentMatch = nullptr;
    if (currentMatch) return currentMatch;
    currentMatch = handler->GetMatchByUser(PlayerId());
    return currentMatch;
}

BracketMatchModel* EventTourEightBracket::GetMatchById(int id) const {
    EventBracketHandler* handler = EventBracketHandler::Instance();
    return handler ? handler->GetMatchById(id) : nullptr;
}

// Each key has one callback at a time: assigning again replaces it.
void EventTourEightBracket::AssignOnGameplayEndCallback(Key key, GameplayEnd cb) {
    onGameplayEndCallback.Remove(engine::EventKey::Tag(key));
    onGameplayEndCallback.Add(engine::EventKey::Tag(key), std::move(cb));
}
