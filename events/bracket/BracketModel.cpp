/*
 * Builds a knockout tree of matches, seats participants in its leaves and moves each winner into
 * the next match. The constructor adds matches in id order and each hangs under the earliest match
 * with a free feeder slot, so the id alone fixes its place. Status changes go through SetStatus to
 * the tournament's one callback. A listener may clear the tournament from inside that callback, so
 * matches hold a weak token that tells them whether the tree still stands.
 */
#include "events/bracket/BracketModel.h"

#include <charconv>
#include <cmath>

#include "data/ProfileConfigs.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

// ---------------------------------------------------------------- participant

BracketParticipantModel::BracketParticipantModel(const std::string& id, const std::string& name,
                                                 const std::string& avatarId, int32_t avatarFrameId,
                                                 int32_t eventScore)
    : score(eventScore) {
    // The default member initializer has already allocated the player by the time this body runs,
    // so its fields can be written directly.
    player->userId = id;
    player->nickname = name;
    player->avatarUrl = avatarId;
    player->avatarFrameId = avatarFrameId;
}

BracketParticipantPtr BracketParticipantModel::CreateRandomBotUser() {
    // Generated players share the empty id; a bracket completes a match by the winner's id, so
    // two bots of one id would let one coin flip settle another match.
    static uint64_t made = 0;
    auto bot = std::make_shared<BracketParticipantModel>();
    // This replaces the player made by the default constructor, so the id has to be written after
    // it.
    bot->player = PlayerModel::CreateRandomBotData();
    // The counter runs on across tournaments: the first bot of a run is BOT_1, and a second
    // bracket continues the numbering instead of starting over.
    bot->player->userId = "BOT_" + std::to_string(++made);
    bot->currentRoundId = 0;
    bot->score = engine::Random::Range(0, 300);
    return bot;
}

namespace {
const AvatarFrameConfig* Entry(AvatarConfigType type, int32_t id) {
    auto catalogue = AvatarFrameConfigs::GetInstance(type);
    const AvatarFrameConfig* entry = nullptr;
    if (catalogue) catalogue->TryGetAvatarFrameConfig(id, entry);
    return entry;
}
}  // namespace

const AvatarFrameConfig* BracketParticipantModel::Avatar() const {
    const std::string text = player->avatarUrl.value_or(std::string());
    int32_t id = 0;
    // The whole text must be one int32. "12" gives 12, while "12a" stops at the letter and
    // "99999999999" is out of range, so both take the default id.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size())
        id = AvatarFrameConfigs::DEFAULT_AVATAR_ID;
    return Entry(AvatarConfigType::AVATARCONFIG, id);
}

// Unlike Avatar, this falls back when the catalogue lacks the id, at the price of a second lookup.
// An avatar number that parses but is unknown stays null.
const AvatarFrameConfig* BracketParticipantModel::AvatarFrame() const {
    if (const AvatarFrameConfig* frame = Entry(AvatarConfigType::FRAMECONFIG, player->avatarFrameId))
        return frame;
    return Entry(AvatarConfigType::FRAMECONFIG, AvatarFrameConfigs::DEFAULT_FRAME_ID);
}

// ---------------------------------------------------------------- match

BracketMatchModel::BracketMatchModel(int32_t matchId, BracketStatusCallback callback,
                                     std::weak_ptr<const void> owner)
    : id(matchId), onStatusChangedCallback(std::move(callback)), tournament(std::move(owner)) {
    participants.reserve(PLAYERS_PER_MATCH);
}

void BracketMatchModel::SetStatus(BracketMatchStatus value) {
    // Stored before the callback runs, so a listener that looks the match up reads the new value.
    // The callback fires on every call, even when the value is the same as before.
    status = value;
    if (onStatusChangedCallback) onStatusChangedCallback(id, status);
}

void BracketMatchModel::AddParticipant(BracketParticipantPtr participant) {
    // A full match ignores further participants and reports nothing.
    if (static_cast<int>(participants.size()) >= PLAYERS_PER_MATCH) return;
    participants.push_back(std::move(participant));
    // The seat is filled before the status is announced, so listeners find the newcomer in
    // Participants(). The first seat gives WAITING, the second READY.
    SetStatus(static_cast<int>(participants.size()) == PLAYERS_PER_MATCH ? BracketMatchStatus::READY
                                                                         : BracketMatchStatus::WAITING);
}

bool BracketMatchModel::IsMatchOfUser(const std::string& userId) const {
    for (const BracketParticipantPtr& participant : participants)
        if (participant && participant->ParticipantId() == userId) return true;
    return false;
}

void BracketMatchModel::Start() {
    SetStatus(BracketMatchStatus::ONGOING);
}

// An id that sits in no seat leaves the winner null: the match still completes, but nobody moves
// up. Otherwise, completing match 3 puts its winner in match 1, which turns WAITING, and
// completing match 4 makes it READY.
void BracketMatchModel::OnMatchCompleted(const std::string& winnerId) {
    winner = nullptr;
    for (const BracketParticipantPtr& participant : participants)
        if (participant && participant->ParticipantId() == winnerId) {
            winner = participant;
            break;
        }
    // A listener of the completion may leave the lobby and drop the whole tournament, this
    // match included: what the advance needs is taken first.
    const int32_t matchId = id;
    const BracketParticipantPtr advanced = winner;
    // Round 0 is the final, which has nowhere to send its winner.
    BracketMatchModel* next = currentRound > 0 ? nextMatch : nullptr;
    const std::weak_ptr<const void> owner = tournament;
    // A match built without a tournament has an empty token that reads as expired from the start.
    // Remembering this lets such a match still advance its winner, while one whose token expired
    // during the callback does not.
    const bool owned = !owner.expired();
    SetStatus(BracketMatchStatus::COMPLETED);
    // From here on only locals are used, since the callback may have ended this match. Listeners
    // hear COMPLETED before the next match's WAITING or READY.
    if (next && advanced && (!owned || !owner.expired())) next->AddParticipant(advanced);
    engine::Log::Info("Match " + std::to_string(matchId) +
                      " completed - Winner Id: " + (advanced ? advanced->ParticipantId() : std::string()));
}

// ---------------------------------------------------------------- tournament

BracketModel::BracketModel(int32_t bracketId, BracketStatusCallback callback)
    : id(bracketId), onMatchStatusChangedCallback(std::move(callback)) {
    for (int matchId = 0; matchId < TotalMatches(); ++matchId) AddMatch(matchId);
}

int BracketModel::TotalRounds() {
    // log2 works in floating point, so the result is rounded instead of cut: 8 participants give 3
    // rounds.
    return static_cast<int>(std::lround(std::log2(static_cast<double>(TOTAL_PARTICIPANTS))));
}

int BracketModel::TotalMatches() {
    // A full binary tree of 3 rounds has 4 + 2 + 1 matches, which is (1 << 3) - 1 = 7.
    return (1 << TotalRounds()) - 1;
}

void BracketModel::AddMatch(int32_t matchId) {
    if (static_cast<int>(matches.size()) >= TotalMatches()) return;
    for (const auto& match : matches)
        if (match->MatchId() == matchId) return;
    // Each match reports through the tournament, so a callback replaced or cleared later is
    // the one every match hears.
    auto match = std::make_unique<BracketMatchModel>(
        matchId,
        [this](int changed, BracketMatchStatus status) {
            if (onMatchStatusChangedCallback) onMatchStatusChangedCallback(changed, status);
        },
        alive);
    if (!finalMatch) {
        match->SetCurrentRound(0);
        finalMatch = match.get();
    } else {
        // Taking the earliest match with a free slot fills the tree level by level: 1 and 2 feed
        // 0, 3 and 4 feed 1, 5 and 6 feed 2. The round is the distance from the final.
        for (const auto& parent : matches) {
            if (parent->PrevMatch1() && parent->PrevMatch2()) continue;
            if (!parent->PrevMatch1())
                parent->SetPrevMatch1(match.get());
            else
                parent->SetPrevMatch2(match.get());
            match->SetNextMatch(parent.get());
            match->SetCurrentRound(parent->CurrentRound() + 1);
            break;
        }
    }
    // Added last, so the search above cannot pick the new match as its own parent. The raw links
    // survive growth of the vector because it holds pointers, not the matches themselves.
    matches.push_back(std::move(match));
}

std::vector<BracketMatchModel*> BracketModel::Matches() const {
    std::vector<BracketMatchModel*> out;
    out.reserve(matches.size());
    for (const auto& match : matches) out.push_back(match.get());
    return out;
}

BracketParticipantPtr BracketModel::Winner() const {
    return finalMatch ? finalMatch->Winner() : nullptr;
}

bool BracketModel::TraverseBracketTree(BracketMatchModel*& match,
                                       const std::function<bool(const BracketMatchModel&)>& condition) const {
    match = nullptr;
    if (!finalMatch) return false;
    std::vector<BracketMatchModel*> stack{finalMatch};
    while (!stack.empty()) {
        BracketMatchModel* current = stack.back();
        stack.pop_back();
        if (condition(*current)) {
            match = current;
            return true;
        }
        // The stack is last in, first out, so the second feeder goes in first to be visited after
        // the whole branch of the first.
        if (current->PrevMatch2()) stack.push_back(current->PrevMatch2());
        if (current->PrevMatch1()) stack.push_back(current->PrevMatch1());
    }
    return false;
}

BracketMatchModel* BracketModel::GetMatch(int matchId) const {
    BracketMatchModel* found = nullptr;
    TraverseBracketTree(found,
                        [matchId](const BracketMatchModel& match) { return match.MatchId() == matchId; });
    return found;
}

void BracketModel::PropagateParticipants(const std::vector<BracketParticipantPtr>& list) {
    if (static_cast<int>(list.size()) != TOTAL_PARTICIPANTS) return;
    // The walk restarts from the final for each participant and stops at the first leaf with a
    // free seat. List entries 0 and 1 land in match 3, entries 2 and 3 in match 4, and so on up to
    // match 6. Each seating reports a status.
    for (const BracketParticipantPtr& participant : list) {
        BracketMatchModel* seat = nullptr;
        TraverseBracketTree(seat, [](const BracketMatchModel& match) {
            return !match.PrevMatch1() && !match.PrevMatch2() &&
                   static_cast<int>(match.Participants().size()) < BracketMatchModel::PLAYERS_PER_MATCH;
        });
        if (seat) seat->AddParticipant(participant);
    }
}

void BracketModel::Clear() {
    participants.clear();
    onMatchStatusChangedCallback = nullptr;
    // This is the only strong holder of the token, so a match that is still completing sees it
    // expired and does not advance its winner. With finalMatch null, later lookups and Winner()
    // return null.
    alive.reset();
    finalMatch = nullptr;
    for (auto& match : matches) retired.push_back(std::move(match));
    matches.clear();
}
