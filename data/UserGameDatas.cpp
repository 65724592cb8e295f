/*
 * Holds the in-game part of the save: board records with booster counters, lives, the win streak
 * and the match log. UserGameDatas owns the sub-parts, makes a missing one on access, and passes
 * Init and OpenGame down to them. Lives work from stored timestamps rather than a running timer,
 * so elapsed time is credited when CheckLive is called. The streak drives a reward ladder whose
 * steps come from a shared config asset. Several changes are announced through static events,
 * which are not tied to one instance.
 */
#include "data/UserGameDatas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "data/RewardStepDatas.h"
#include "platform/core/Log.h"
#include "shell/GameUtils.h"

namespace {

constexpr double kTicksPerSecond = 10'000'000.0;

// Overflow needs both operands to have the same sign, so the sign of b tells which end was passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return out;
}

// Casting a NaN or out-of-range double to int32_t is undefined behaviour, so both are handled
// before the cast. Fractions are cut toward zero.
int32_t ClampToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

// ---------------------------------------------------------------- board records

void BoosterValueData::Add(int32_t amount) {
    // Summing in 64 bits cannot overflow before the clamp: 3 plus -5 gives 0, and 2147483640 plus
    // 100 gives 2147483647.
    const int64_t sum = static_cast<int64_t>(value) + amount;
    value = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

void UserGameBoardData::OnUserLoseGame() {
    Save();
}

// Answers from the index once it is built. Its raw pointers survive growth of the list because
// each record is its own heap object; removing a record would require resetting the index.
BoosterValueData* UserGameBoardData::FindCounter(BoosterType kind) {
    if (!dicCounterUse.built && counterUseBooster) {
        // The first record of a kind wins; later duplicates in an old save are ignored.
        for (auto& record : *counterUseBooster)
            if (record) dicCounterUse.byKind.emplace(record->type, record.get());
        dicCounterUse.built = true;
    }
    auto it = dicCounterUse.byKind.find(kind);
    return it == dicCounterUse.byKind.end() ? nullptr : it->second;
}

bool UserGameBoardData::UseBooster(BoosterType kind, int32_t amount) {
    if (BoosterValueData* counter = FindCounter(kind)) {
        counter->Add(amount);
    } else {
        if (!counterUseBooster) counterUseBooster.emplace();
        counterUseBooster->push_back(std::make_unique<BoosterValueData>(kind, amount));
        dicCounterUse.byKind[kind] = counterUseBooster->back().get();
        // True in both cases: FindCounter has just indexed the existing list, or there was no list
        // and this record is all of it.
        dicCounterUse.built = true;
    }
    Save();
    return true;
}

int32_t UserGameBoardData::GetBoosterCounter(BoosterType kind) {
    BoosterValueData* counter = FindCounter(kind);
    return counter ? counter->value : 0;
}

// ---------------------------------------------------------------- lives

engine::Event<int64_t, float> UserLiveDatas::onCallbackLive;

UserLiveDatas* UserLiveDatas::Instance() {
    ::UserGameDatas* game = ::UserGameDatas::Instance();
    return game ? game->UserLiveDatas() : nullptr;
}

// A difference of 3,000,000,000 ticks is 300 seconds. A start time in the future gives a negative
// result.
double UserLiveDatas::SecondsSince(int64_t fileTime) {
    return static_cast<double>(GameUtils::GetLocalLongTime() - fileTime) / kTicksPerSecond;
}

void UserLiveDatas::Init() {
    BaseUserData::Init();
    currentLive = MAX_LIVE;
    totalTimeUnlimited = 0;
}

void UserLiveDatas::OpenGame() {
    BaseUserData::OpenGame();
    CheckLive();
}

double UserLiveDatas::TotalTimeLimitedRemain() const {
    return SecondsSince(currentTimeUnlimited);
}

// With a 600-second window and 200 seconds elapsed, 400 remain.
float UserLiveDatas::TimeRemain() const {
    const double elapsed = TotalTimeLimitedRemain();
    if (elapsed > totalTimeUnlimited) return 0;
    return static_cast<float>(totalTimeUnlimited - elapsed);
}

// 120 seconds into a period, the result is 300 - 120 = 180.
float UserLiveDatas::TimeRemainAddLive() const {
    if (currentLive >= MAX_LIVE || timeWaitingAddLive <= 0) return 0;
    return static_cast<float>(
        std::abs(static_cast<double>(TIME_ADD_LIVE) - SecondsSince(timeWaitingAddLive)));
}

void UserLiveDatas::CheckLive() {
    if (currentTimeUnlimited > 0) {
        // A recorded window, even a lapsed one, suspends regeneration for this call.
        if (SecondsSince(currentTimeUnlimited) >= totalTimeUnlimited) {
            totalTimeUnlimited = 0;
            currentTimeUnlimited = 0;
        }
        return;
    }
    // Without this test, a timestamp of 0 would look like an enormous wait and fill the lives at
    // once.
    if (timeWaitingAddLive <= 0) return;
    const double elapsed = SecondsSince(timeWaitingAddLive);
    // Returning with the timestamp untouched lets a partial period keep building up across calls.
    if (elapsed < TIME_ADD_LIVE) return;
    // Only whole periods count: 750 seconds is 2.5 periods, cut to 2, so 2 lives become 4.
    const int32_t periods = ClampToInt32(elapsed / TIME_ADD_LIVE);
    currentLive = std::clamp<int64_t>(SaturatingAdd(currentLive, periods), 0, MAX_LIVE);
    // The part of a period beyond the whole ones is not carried over.
    timeWaitingAddLive = GameUtils::GetLocalLongTime();
}

void UserLiveDatas::ReviceOneLive() {
    if (currentLive >= MAX_LIVE) return;
    currentLive += 1;
    // Going from 3 to 4 starts the next period now; going from 4 to 5 reaches the cap, and 0 stops
    // the regeneration.
    timeWaitingAddLive = currentLive == MAX_LIVE ? 0 : GameUtils::GetLocalLongTime();
    Save();
    onCallbackLive.Invoke(currentLive, totalTimeUnlimited);
}

void UserLiveDatas::Reward(const RewardConfig& record) {
    // Other reward types change nothing here, but listeners are still notified and a write is
    // requested.
    if (record.type != RewardType::LIVE && record.type != RewardType::LIVE_UNLIMITED) {
        onCallbackLive.Invoke(currentLive, totalTimeUnlimited);
        Save();
        return;
    }
    // Refused before anything changes, so neither event nor write follows.
    if (record.value < 0) {
        engine::Log::Error("UserLiveDatas: a negative " + std::string(engine::EnumName(record.type)) +
                           " reward (" + std::to_string(record.value) + ") is refused");
        return;
    }
    if (record.type == RewardType::LIVE_UNLIMITED) {
        // The window restarts now and grows by the grant.
        currentTimeUnlimited = GameUtils::GetLocalLongTime();
        // The earlier length is kept in full: a 600-second window with 200 left, given 300 more,
        // runs 900 seconds from now.
        totalTimeUnlimited += static_cast<float>(record.value);
    } else {
        currentLive = SaturatingAdd(currentLive, record.value);
    }
    onCallbackLive.Invoke(currentLive, totalTimeUnlimited);
    Save();
}

bool UserLiveDatas::UseLive() {
    // Inside the unlimited window the count is untouched, so there is no event and no write.
    if (TimeRemain() > 0) return true;
    if (currentLive <= 0) return false;
    // Taken before the decrement. Spending from 5 to 4 starts a regeneration period; from 7 to 6,
    // or 6 to 5, the player is still at or above the cap and needs none.
    const bool wasAtMostCap = currentLive <= MAX_LIVE;
    currentLive -= 1;
    if (wasAtMostCap) timeWaitingAddLive = GameUtils::GetLocalLongTime();
    onCallbackLive.Invoke(currentLive, totalTimeUnlimited);
    Save();
    return true;
}

// ---------------------------------------------------------------- the part

engine::Event<UserGameBoardData&> UserGameDatas::OnAddGameBoardDataCallback;
engine::Event<> UserGameDatas::OnUserRatedCallback;

UserGameDatas::UserGameDatas() {
    // Listeners already registered on the static event hear of this board while the part is still
    // being constructed.
    AddUserGameBoardData(std::make_unique<UserGameBoardData>());
    inGameTut = false;
}

::UserLiveDatas* UserGameDatas::UserLiveDatas() {
    if (!userLiveDatas) userLiveDatas = std::make_unique<::UserLiveDatas>();
    return userLiveDatas.get();
}

UserWinStreakData* UserGameDatas::WinStreakData() {
    if (!winGameStreak) winGameStreak = std::make_unique<UserWinStreakData>();
    return winGameStreak.get();
}

::UserGameMatchLogDatas* UserGameDatas::UserGameMatchLogDatas() {
    if (!_userGameLogDatas) _userGameLogDatas = std::make_unique<::UserGameMatchLogDatas>();
    return _userGameLogDatas.get();
}

std::vector<std::unique_ptr<UserGameBoardData>>& UserGameDatas::GameBoardDatas() {
    if (!gameBoardDatas) gameBoardDatas.emplace();
    return *gameBoardDatas;
}

UserGameBoardData* UserGameDatas::CurrentGameBoardData() {
    auto& boards = GameBoardDatas();
    return boards.empty() ? nullptr : boards.front().get();
}

void UserGameDatas::Init() {
    BaseUserData::Init();
    // The accessors are used rather than the members, so a missing sub-part is created before its
    // Init runs.
    UserLiveDatas()->Init();
    WinStreakData()->Init();
    UserGameMatchLogDatas()->Init();
    for (auto& board : GameBoardDatas())
        if (board) board->Init();
}

void UserGameDatas::OpenGame() {
    BaseUserData::OpenGame();
    UserLiveDatas()->OpenGame();
    WinStreakData()->OpenGame();
    UserGameMatchLogDatas()->OpenGame();
    for (auto& board : GameBoardDatas())
        if (board) board->OpenGame();
}

UserGameBoardData* UserGameDatas::AddUserGameBoardData(std::unique_ptr<UserGameBoardData> board) {
    if (!board) return nullptr;
    auto& boards = GameBoardDatas();
    int32_t nextId = 0;
    // Continues from the last board's id: after 0, 1 and 2 comes 3.
    if (!boards.empty() && boards.back()) nextId = boards.back()->id + 1;
    board->id = nextId;
    boards.push_back(std::move(board));
    // Refers to the board itself, not its slot in the vector, so it stays valid if a listener adds
    // another board.
    UserGameBoardData& added = *boards.back();
    OnAddGameBoardDataCallback.Invoke(added);
    return &added;
}

UserGameBoardData* UserGameDatas::GetUserGameBoardDataById(int32_t boardId) {
    for (auto& board : GameBoardDatas())
        if (board && board->id == boardId) return board.get();
    return nullptr;
}

void UserGameDatas::AssignAddGameBoardDataCallback(const engine::EventKey& key,
                                                   std::function<void(UserGameBoardData&)> callback) {
    // Removing first means that assigning again under the same key replaces the callback instead
    // of adding a second.
    OnAddGameBoardDataCallback.Remove(key);
    OnAddGameBoardDataCallback.Add(key, std::move(callback));
}

void UserGameDatas::UnassignAddGameBoardDataCallback(const engine::EventKey& key) {
    OnAddGameBoardDataCallback.Remove(key);
}

void UserGameDatas::InvokeAddGameBoardDataCallback(UserGameBoardData& board) {
    OnAddGameBoardDataCallback.Invoke(board);
}

void UserGameDatas::UserRate5Stars() {
    isUserRate5Stars = true;
    OnUserRatedCallback.Invoke();
    Save();
}

void UserGameDatas::CompleteTut() {
    // The flag becomes true when the tutorial is finished, not while it runs.
    inGameTut = true;
    Save();
}

// ---------------------------------------------------------------- win streak

engine::Event<> UserWinStreakData::_onUpdateStrealCallback;

UserWinStreakData* UserWinStreakData::Instance() {
    ::UserGameDatas* game = ::UserGameDatas::Instance();
    return game ? game->WinStreakData() : nullptr;
}

std::shared_ptr<RewardStepConfigs> UserWinStreakData::Configs() {
    return RewardStepConfigs::GetInstance(CONFIG_PATH);
}

// Without the step asset the ladder is given an empty list of steps.
void UserWinStreakData::AttachSteps() {
    static const std::vector<RewardStepConfig> none;
    std::shared_ptr<RewardStepConfigs> steps = Configs();
    rewardStep->SetConfig(steps ? steps->configs : none, RewardStepStatus::UNLOCK);
}

RewardStepDatas* UserWinStreakData::RewardStep() {
    if (!rewardStep) {
        rewardStep = std::make_unique<RewardStepDatas>();
        rewardStep->Init();
        // AttachSteps reads rewardStep directly, so it has to follow the assignment.
        AttachSteps();
    }
    return rewardStep.get();
}

int64_t UserWinStreakData::LastGoalValue() const {
    std::shared_ptr<RewardStepConfigs> steps = Configs();
    return steps && !steps->configs.empty() ? steps->configs.back().goalValue : 0;
}

RewardStepData* UserWinStreakData::GetRewardStep(int32_t step) {
    if (step == -1) step = CurrentStep();
    return RewardStep()->GetRewardByStep(step);
}

// Adds up the goals of the steps before the requested one. With goals 3 and 5, step 2 needs a
// streak of 8. A missing record ends the sum early; a record without a config adds nothing.
bool UserWinStreakData::IsCanClaimStep(int32_t step) {
    RewardStepDatas* ladder = RewardStep();
    if (step == -1) step = ladder->currentStep;
    int64_t sum = 0;
    for (int32_t s = 0; s < step; ++s) {
        const RewardStepData* record = ladder->GetRewardByStep(s);
        if (!record) break;
        const RewardStepConfig* config = record->Config();
        sum += config ? config->goalValue : 0;
    }
    // Only the exact streak that completes the previous steps can claim.
    return sum == currentStreak;
}

void UserWinStreakData::Init() {
    BaseUserData::Init();
    RewardStep()->Init();
    // The steps must be attached before ResetStreak, which reads the ladder's total goal into
    // totalStreak.
    AttachSteps();
    ResetStreak();
}

void UserWinStreakData::OpenGame() {
    BaseUserData::OpenGame();
    AttachSteps();
    RewardStep()->OpenGame();
}

void UserWinStreakData::ResetStreak() {
    currentStreak = 0;
    totalStreak = RewardStep()->TotalGoalValue();
    rewardStep->ResetProgress();
    _onUpdateStrealCallback.Invoke();
    Save();
}

void UserWinStreakData::UpdateStreak() {
    currentStreak += 1;
    // Streak and ladder both advance before the event, so listeners see the two in step.
    RewardStep()->UpdateProgress(1);
    _onUpdateStrealCallback.Invoke();
}

void UserWinStreakData::ClaimReward() {
    RewardStepDatas* ladder = RewardStep();
    // Steps are collected before any is claimed, so all are tested against the same currentStep
    // and the walk over rewards is finished before ClaimStep can touch the ladder.
    std::vector<int32_t> claimable;
    if (!ladder->rewards) return;
    for (const auto& record : *ladder->rewards)
        if (record && record->IsCanClaim(ladder->currentStep)) claimable.push_back(record->step);
    for (int32_t step : claimable) ladder->ClaimStep(step);
}
