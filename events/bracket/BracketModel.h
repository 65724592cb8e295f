#pragma once
// One eight-player knockout in memory: the tree of seven matches (0 the final, 1 and 2 the
// semi-finals, 3 to 6 the first round), seeding into the first round and winners moving up.
// It draws nothing and keeps no time: the lobby (EventBracketHandler) drives it. Nothing of it
// is saved; it lives while the player stays in the bracket lobby. The matches belong to the
// tournament and the participants are shared by the lobby's list and the matches they sit in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PlayerModel.h"
#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "platform/codec/EnumNames.h"

class AvatarFrameConfig;

enum class BracketMatchStatus : int32_t {
    LOCKED = 0,
    WAITING = 1,
    READY = 2,
    ONGOING = 3,
    COMPLETED = 4,
};
ENUM_NAMES(BracketMatchStatus, LOCKED, WAITING, READY, ONGOING, COMPLETED)

using BracketStatusCallback = std::function<void(int matchId, BracketMatchStatus status)>;

class BracketParticipantModel {
public:
    int32_t currentRoundId = -1;  // -1 built from details, 0 a generated bot; nothing reads it
    int32_t score = 0;            // the stored event score, or a bot's draw; no rule reads it
    std::unique_ptr<PlayerModel> player = std::make_unique<PlayerModel>();

    BracketParticipantModel() = default;
    BracketParticipantModel(const std::string& id, const std::string& name, const std::string& avatarId,
                            int32_t avatarFrameId, int32_t score);

    // A generated opponent with a score from 0 to 299. Each bot gets an id of its own: the
    // generated players carry none, and the tournament tells its seats apart by id.
    static std::shared_ptr<BracketParticipantModel> CreateRandomBotUser();

    std::string ParticipantId() const { return player->userId.value_or(std::string()); }
    std::string Name() const { return player->nickname.value_or(std::string()); }
    PlayerModel& Model() const { return *player; }
    // The avatar entry of the id (100 when the id is not a number) and the frame entry (300 when
    // there is none); none when the catalogue lacks it.
    const AvatarFrameConfig* Avatar() const;
    const AvatarFrameConfig* AvatarFrame() const;
};

using BracketParticipantPtr = std::shared_ptr<BracketParticipantModel>;

class BracketMatchModel {
public:
    static constexpr int PLAYERS_PER_MATCH = 2;

    BracketMatchModel(int32_t id, BracketStatusCallback callback, std::weak_ptr<const void> tournament = {});

    int32_t MatchId() const { return id; }
    int32_t CurrentRound() const { return currentRound; }
    void SetCurrentRound(int32_t round) { currentRound = round; }
    BracketMatchStatus Status() const { return status; }
    void SetStatus(BracketMatchStatus value);
    const BracketParticipantPtr& Winner() const { return winner; }
    const std::vector<BracketParticipantPtr>& Participants() const { return participants; }
    BracketMatchModel* NextMatch() const { return nextMatch; }
    BracketMatchModel* PrevMatch1() const { return prevMatch1; }
    BracketMatchModel* PrevMatch2() const { return prevMatch2; }
    void SetNextMatch(BracketMatchModel* match) { nextMatch = match; }
    void SetPrevMatch1(BracketMatchModel* match) { prevMatch1 = match; }
    void SetPrevMatch2(BracketMatchModel* match) { prevMatch2 = match; }
    static int PlayersPerMatch() { return PLAYERS_PER_MATCH; }

    void AddParticipant(BracketParticipantPtr participant);
    bool IsMatchOfUser(const std::string& userId) const;
    void Start();
    void OnMatchCompleted(const std::string& winnerId);

private:
    int32_t id = 0;
    int32_t currentRound = 0;
    BracketMatchStatus status = BracketMatchStatus::LOCKED;
    BracketParticipantPtr winner;
    std::vector<BracketParticipantPtr> participants;
    BracketMatchModel* nextMatch = nullptr;  // matches point at each other inside one tournament
    BracketMatchModel* prevMatch1 = nullptr;
    BracketMatchModel* prevMatch2 = nullptr;
    BracketStatusCallback onStatusChangedCallback;
    std::weak_ptr<const void> tournament;  // expires when the tournament is cleared
};

class BracketModel {
public:
    static constexpr int TOTAL_PARTICIPANTS = 8;
    static constexpr int PLAYERS_PER_MATCH = 2;

    BracketModel(int32_t id, BracketStatusCallback callback);

    int32_t BracketId() const { return id; }
    std::vector<BracketMatchModel*> Matches() const;
    BracketMatchModel* Final() const { return finalMatch; }
    BracketParticipantPtr Winner() const;
    static int TotalRounds();
    static int TotalMatches();

    BracketMatchModel* GetMatch(int id) const;
    // The walk from the final, first match before second feeder: 0, 1, 3, 4, 2, 5, 6.
    bool TraverseBracketTree(BracketMatchModel*& match,
                             const std::function<bool(const BracketMatchModel&)>& condition) const;
    // Seats exactly eight participants in list order, two per first-round match; any other
    // count seats nobody.
    void PropagateParticipants(const std::vector<BracketParticipantPtr>& list);
    // Drops the tree and the callback; the model serves nothing afterwards.
    void Clear();

    std::vector<BracketParticipantPtr> participants;  // the model never fills it

private:
    void AddMatch(int32_t matchId);

    int32_t id = 0;
    BracketMatchModel* finalMatch = nullptr;
    std::vector<std::unique_ptr<BracketMatchModel>> matches;  // creation order
    std::shared_ptr<const void> alive = std::make_shared<int>(0);
    // Cleared matches stay until the model goes: a clear can come from inside a match's own
    // status callback.
    std::vector<std::unique_ptr<BracketMatchModel>> retired;
    BracketStatusCallback onMatchStatusChangedCallback;
};
