#pragma once
// The win-streak event kind: a ladder of rounds (the steps of the record's reward ladder) to be
// cleared one after the other with three chances; a failed round costs a chance, and with none
// left the player buys one more for gems (a price that grows with every purchase and shrinks
// with every cleared round) or resets to the first round. One object per saved record; the
// chances and the price multiplier live in the record's value store.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/CostConfig.h"
#include "data/EventTypeAction.h"
#include "platform/core/Event.h"

class EventWinStreakRoundConfig {
public:
    int32_t step = 0;
    std::string background, chestIcon;  // sprite paths

    int32_t GetStep() const { return step; }
    const std::string& GetBackground() const { return background; }
    const std::string& GetChestIcon() const { return chestIcon; }
};

class EventWinStreakConfigs {
public:
    static constexpr const char* PATH = "Configs/EventWinStreakConfigs";
    std::string eventLogo;
    std::vector<EventWinStreakRoundConfig> eventRoundConfigs;

    static std::shared_ptr<EventWinStreakConfigs> Instance();
    const std::string& GetEventLogoSprite() const { return eventLogo; }
    std::vector<EventWinStreakRoundConfig> GetAllEventRoundConfigs() const { return eventRoundConfigs; }
    const EventWinStreakRoundConfig* GetEventRoundConfigByStep(int32_t step) const;
    bool TryGetEventRoundConfigByStep(int32_t step, const EventWinStreakRoundConfig*& config) const;
};

void from_json(const nlohmann::json& json, EventWinStreakRoundConfig& config);
void from_json(const nlohmann::json& json, EventWinStreakConfigs& configs);

class EventWinStreakAction : public EventTypeAction {
public:
    static constexpr int TOTAL_GAME_CHANCES = 3;
    static constexpr int INIT_CONTINUE_COST_MULTIPLY = 1;
    static constexpr int INIT_STEP = 0;
    static constexpr const char* KEY_WIN_STREAK_REMAIN_GAMES = "KEY_WIN_STREAK_REMAIN_GAMES";
    static constexpr const char* KEY_WIN_STREAK_CONTINUE_COST_MULTIPLY =
        "KEY_WIN_STREAK_CONTINUE_COST_MULTIPLY";
    static constexpr const char* KEY_TOTAL_POINT = "KEY_TOTAL_POINT";
    static constexpr const char* KEY_MAX_STREAK = "KEY_MAX_STREAK";
    static constexpr const char* kDialog = "Dialogs/EventWinStreakDialogs";

    void StartEvent() override;
    void ClickEvent() override;
    void JoinGameEvent() override;

    void TryJoinStep(int step);
    void OnClearStep(int step);
    void OnFailedStep(int step);
    void FakeWinCurrentStep() { OnClearStep(GetCurrentStep()); }
    void FakeLoseCurrentStep() { OnFailedStep(GetCurrentStep()); }
    void OnContinueStreak();
    void OnResetStreak();

    int GetTotalSteps() const;
    int GetCurrentStep() const;
    bool IsStepClaimed(int step) const;
    static int GetTotalGameChances() { return TOTAL_GAME_CHANCES; }
    int GetRemainGames();
    int GetContinueCostMultiply();
    int64_t GetTotalPoint() const;
    int64_t GetMaxStreak() const;
    const RewardStepConfig* GetRewardsConfigByStep(int step) const;
    const EventWinStreakRoundConfig* GetConfigsByStep(int step) const;
    static CostConfig GetOriginalContinueCost();
    CostConfig GetCurrentContinueCost();
    void SetRemainGames(int value);
    void SetContinueCostMutiply(int value);
    void AddTotalPoint(int64_t point);
    void ClaimRewardsByStep(int step);

    // The screens' listeners, each joined by removing it first.
    using Key = const void*;
    void AssignJoinGameCallback(Key key, std::function<void()> cb);
    void AssignRemainGamesChangeCallback(Key key, std::function<void(int)> cb);
    void AssignGameplayEndCallback(Key key, std::function<void(int, bool)> cb);
    void AssignContinueStreakCallback(Key key, std::function<void(bool)> cb);
    void UnAssignJoinGameCallback(Key key) { onJoinGameCallback.Remove(engine::EventKey::Tag(key)); }
    void UnAssignRemainGamesChangeCallback(Key key) {
        onRemainGamesChangeCallback.Remove(engine::EventKey::Tag(key));
    }
    void UnAssignGameplayEndCallback(Key key) { onGameplayEndCallback.Remove(engine::EventKey::Tag(key)); }
    void UnAssignContinueStreakCallback(Key key) {
        onContinueStreakCallback.Remove(engine::EventKey::Tag(key));
    }

    // The win-streak dialog of the screens: opened and filled with the record. Until the screens
    // install it, opening logs a line and shows nothing.
    using ShowDialog = std::function<void(UserEventData* data)>;
    static void InstallShowDialog(ShowDialog show);
    static bool IsShowDialogInstalled();

    engine::Event<> onJoinGameCallback;
    engine::Event<int> onRemainGamesChangeCallback;
    engine::Event<int, bool> onGameplayEndCallback;
    engine::Event<bool> onContinueStreakCallback;

private:
    RewardStepDatas* Ladder() const;
    int StoredIntOrInit(const char* key, int initial);
    void OpenDialog();
};
