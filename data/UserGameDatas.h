#pragma once
// In-game data: the tutorial flag, per-board booster counters, lives, the win streak, the rating
// flag and the match log. Owned by GameDatas (key 16). Lives are the entry ticket of a level and
// a reward; they regenerate on the engine clock, one every TIME_ADD_LIVE seconds up to five, and
// saved times are file-time ticks of the UTC instant. Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "data/BaseUserData.h"
#include "data/RewardConfig.h"
#include "data/RewardStepDatas.h"
#include "data/UserBoosters.h"
#include "data/UserGameMatchLogDatas.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class RewardStepConfigs;

class BoosterValueData {
public:
    BoosterType type = BoosterType::Coin;
    int32_t value = 0;
    SAVE_KEYS(BoosterValueData, CTOR_KEY(0, type), CTOR_KEY(1, value))

    BoosterValueData() = default;
    BoosterValueData(BoosterType type, int32_t value) : type(type), value(value) {}

    // Never below 0; a sum beyond the 32-bit range stops at its end.
    void Add(int32_t amount);
    void Set(int32_t amount) { value = amount; }
    int32_t Value() const { return value; }
    int32_t GetValue() const { return value; }
};

class UserGameBoardData : public BaseUserData {
public:
    int32_t id = 0;
    engine::save::List<BoosterValueData> counterUseBooster;
    SAVE_KEYS(UserGameBoardData, KEY(0, id), RETIRED(1), RETIRED(2), RETIRED(3), KEY(4, counterUseBooster))

    void SetID(int32_t newId) { id = newId; }
    // Asks for a write; the board keeps nothing else about a loss.
    void OnUserLoseGame();
    // Boards no longer keep their waiting line or map; kept for the callers.
    void ClearWaitline() {}
    void ClearBoardMap() {}
    // Adds to the kind's counter (a new counter starts at the amount), asks for a write, true.
    bool UseBooster(BoosterType kind, int32_t amount);
    int32_t GetBoosterCounter(BoosterType kind);

private:
    // Not saved: built on first use from the list, the first record of a kind winning. It points
    // into this record's own list, so a copy starts without it and builds its own.
    struct CounterIndex {
        std::map<BoosterType, BoosterValueData*> byKind;
        bool built = false;
        CounterIndex() = default;
        CounterIndex(const CounterIndex&) {}
        CounterIndex& operator=(const CounterIndex&) {
            byKind.clear();
            built = false;
            return *this;
        }
    };
    CounterIndex dicCounterUse;
    BoosterValueData* FindCounter(BoosterType kind);
};

// Lives. Times are file-time ticks; 0 or less means no period or window runs.
class UserLiveDatas : public BaseUserData {
public:
    int64_t currentLive = 0;
    int64_t timeWaitingAddLive = 0;
    float totalTimeUnlimited = 0;  // seconds
    int64_t currentTimeUnlimited = 0;
    SAVE_KEYS(UserLiveDatas, KEY(0, currentLive), KEY(1, timeWaitingAddLive), KEY(2, totalTimeUnlimited),
              KEY(3, currentTimeUnlimited))

    static constexpr int64_t MAX_LIVE = 5;         // the regeneration cap; rewards may go above it
    static constexpr int64_t TIME_ADD_LIVE = 300;  // seconds per regenerated life

    // Lives held and the unlimited window's length, after every change by ReviceOneLive, Reward
    // and UseLive.
    static engine::Event<int64_t, float> onCallbackLive;

    static UserLiveDatas* Instance();

    void Init() override;
    void OpenGame() override;

    // Seconds since the unlimited window began (huge when none was ever recorded).
    double TotalTimeLimitedRemain() const;
    // Seconds left in the unlimited window; 0 when it has run out.
    float TimeRemain() const;
    bool IsLimitTime() const { return TimeRemain() > 0; }
    bool IsMaxLive() const { return currentLive >= MAX_LIVE; }
    // Seconds to the next regenerated life; 0 at the cap or with no period running.
    float TimeRemainAddLive() const;

    // Credits the whole periods elapsed (up to the cap) and clears a lapsed window; no event,
    // no write. Called on every opening and whenever the lives widget refreshes.
    void CheckLive();
    // The lives widget's countdown reached zero: one more life below the cap.
    void ReviceOneLive();
    // LIVE adds lives without a cap; LIVE_UNLIMITED restarts the window now and lengthens it.
    void Reward(const RewardConfig& record);
    bool IsCanUse() const { return IsLimitTime() || currentLive > 0; }
    // Spends a life (free inside the unlimited window); false with none left.
    bool UseLive();

private:
    static double SecondsSince(int64_t fileTime);
};

class UserWinStreakData : public BaseUserData {
public:
    std::unique_ptr<RewardStepDatas> rewardStep = std::make_unique<RewardStepDatas>();
    int64_t currentStreak = 0;
    int64_t totalStreak = 0;
    SAVE_KEYS(UserWinStreakData, KEY(0, rewardStep), KEY(1, currentStreak), KEY(2, totalStreak))

    static constexpr const char* CONFIG_PATH = "Games/WinGameStreakConfigs";

    // The streak was reset or advanced (spelling of the game's own event).
    static engine::Event<> _onUpdateStrealCallback;

    static UserWinStreakData* Instance();
    // The step asset; none when it is missing or broken.
    static std::shared_ptr<RewardStepConfigs> Configs();

    // The ladder; a missing one is made, Init-ed and given the steps.
    RewardStepDatas* RewardStep();
    int32_t CurrentStep() const { return rewardStep ? rewardStep->currentStep : -1; }
    int64_t LastGoalValue() const;
    // -1 means the current step.
    RewardStepData* GetRewardStep(int32_t step = -1);
    bool IsCanClaimStep(int32_t step = -1);

    void Init() override;
    void OpenGame() override;
    void UpdateStreak();
    void ResetStreak();
    // Claims every step the streak has passed and not claimed yet, one reward dialog each.
    void ClaimReward();

private:
    void AttachSteps();
};

class UserGameDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserGameDatas* Instance();

    bool inGameTut = false;
    engine::save::List<UserGameBoardData> gameBoardDatas{std::in_place};
    std::unique_ptr<::UserLiveDatas> userLiveDatas = std::make_unique<::UserLiveDatas>();
    std::unique_ptr<UserWinStreakData> winGameStreak = std::make_unique<UserWinStreakData>();
    bool isUserRate5Stars = false;
    std::unique_ptr<::UserGameMatchLogDatas> _userGameLogDatas = std::make_unique<::UserGameMatchLogDatas>();
    SAVE_KEYS(UserGameDatas, KEY(0, inGameTut), KEY(1, gameBoardDatas), KEY(2, userLiveDatas),
              KEY(3, winGameStreak), KEY(4, isUserRate5Stars), KEY(5, _userGameLogDatas))

    static engine::Event<UserGameBoardData&> OnAddGameBoardDataCallback;
    static engine::Event<> OnUserRatedCallback;

    // A new part starts with one board record, id 0, added the way every board is.
    UserGameDatas();

    // Each made empty (without Init) when missing.
    ::UserLiveDatas* UserLiveDatas();
    UserWinStreakData* WinStreakData();
    ::UserGameMatchLogDatas* UserGameMatchLogDatas();
    std::vector<std::unique_ptr<UserGameBoardData>>& GameBoardDatas();
    // The first board record, or none.
    UserGameBoardData* CurrentGameBoardData();

    void Init() override;
    void OpenGame() override;

    // Gives the board the next id (0 for the first), appends it and raises the board event.
    UserGameBoardData* AddUserGameBoardData(std::unique_ptr<UserGameBoardData> board);
    UserGameBoardData* GetUserGameBoardDataById(int32_t boardId);
    static void AssignAddGameBoardDataCallback(const engine::EventKey& key,
                                               std::function<void(UserGameBoardData&)> callback);
    static void UnassignAddGameBoardDataCallback(const engine::EventKey& key);
    static void InvokeAddGameBoardDataCallback(UserGameBoardData& board);

    void UserRate5Stars();
    void CompleteTut();
};
