/*
 * Opens the win dialogs, grants their rewards and leads the player on. OnEndGame passes a win to
 * ShowDialog, which opens the normal dialog and calls OnParseData; the daily dialogs call it from
 * their own OnShow. OnParseData grants first, then draws, then sets the buttons and claims the
 * streak, with subclasses replacing single steps. _rewards links these steps: the grant fills it,
 * the layout shows it and the ad callback doubles an entry in it. StartNextLevel and
 * ButtonClickHome are the ways out.
 */
#include "gameplay/WinGameDialogs.h"

#include <utility>

#include <cmath>

#include "data/CostConfig.h"
#include "data/UserGameDatas.h"
#include "data/UserLevelDatas.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LevelLiveRules.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "widgets/Shown.h"

namespace {
using widgets::Show;
// The term, or the empty text when the language has none.
std::string TermOrEmpty(std::string_view key, LanguageCategory category) {
    // A text equal to its key is taken as a missing term.
    std::string text = LanguageManager::GetString(key, category);
    return text == key ? std::string() : text;
}
// Serves both the button's label and the ad itself, so the two go by the same cost.
CostConfig AdCost() {
    return CostConfig(CostType::ADS, 0, 0);
}
}  // namespace

// ---------------------------------------------------------------- win-streak rows

void WinGameWinstreakLayout::ParseData() {
    UserWinStreakData* streak = UserWinStreakData::Instance();
    const auto configs = UserWinStreakData::Configs();
    // Without a configuration there are 0 steps, and every row below is hidden.
    const std::size_t steps = configs ? configs->configs.size() : 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        RewardItemUI* row = rewards[i].Get();
        if (!row) continue;
        // With 3 steps and 5 rows, rows 3 and 4 get no view.
        const RewardConfig* view = i < steps ? configs->configs[i].GetRewardView() : nullptr;
        // A row past the ladder's last step has nothing to show.
        row->gameObject()->SetActive(view != nullptr);
        if (view) row->ParseData(view, true);
    }
    // The rows need only the configuration; the bar and the number need the player's streak.
    if (!streak) return;
    // The bar runs over the whole ladder, the steps' goals added up.
    const int64_t goal = std::max<int64_t>(1, streak->RewardStep()->TotalGoalValue());
    // The goal is at least 1, so the division is defined, and the cap keeps the bar at full: a
    // streak of 3 out of 12 fills 0.25, 15 out of 12 fills 1.
    if (imgProgress)
        imgProgress->SetFillAmount(std::min(1.0f, static_cast<float>(streak->currentStreak) / goal));
    if (txtStreak) txtStreak->SetText(std::to_string(streak->currentStreak));
}

void WinGameWinstreakLayout::ClaimReward() {
    if (UserWinStreakData* streak = UserWinStreakData::Instance()) streak->ClaimReward();
}

// ---------------------------------------------------------------- normal win

void WinGameDialogs::OnEndGame(EndGameStatus stat, bool forceBackHome) {
    if (stat == EndGameStatus::WIN) ShowDialog(forceBackHome);
}

void WinGameDialogs::ShowDialog(bool forceBackHome) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // An open dialog was already filled by its own showing.
    WinGameDialogs* open = nullptr;
    // Filling it again would also grant the rewards a second time, since OnParseData claims them.
    if (manager->TryGetActiveDialog(open)) return;
    if (WinGameDialogs* dialog = manager->OnShowDialog<WinGameDialogs>(kPath))
        dialog->OnParseData(forceBackHome);
}

void WinGameDialogs::Awake() {
    BaseDialog::Awake();
    // The listeners hold this Ref and test it before each use, instead of capturing a bare this.
    engine::Ref<WinGameDialogs> self(this);
    if (_btnNextLevel)
        _btnNextLevel->onClick.AddListener(this, [self] {
            if (self) self->ClickNext();
        });
    if (_btnAds)
        _btnAds->onClick.AddListener(this, [self] {
            if (self) self->ClickX2Reward();
        });
    if (_btnHome)
        _btnHome->onClick.AddListener(this, [self] {
            if (self) self->ButtonClickHome();
        });
}

void WinGameDialogs::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    Show(btClose, CRemoteConfigManager::OffersWayHome(UserLevelDatas::ShownLevel()));
}

void WinGameDialogs::OnParseData(bool forceBackHome) {
    // Must come first: the drawing reads the _rewards filled here. On false the normal dialog has
    // already been told to close, so nothing more is drawn. The streak is claimed last, after the
    // ladder was drawn, so the ladder shows the state before the claim.
    if (!PrepareAndClaimReward()) return;
    ParseData(_rewards);
    SetButtonLevels(forceBackHome);
    // A streak step this win completed pays out over the dialog, one reward dialog a step.
    if (winstreakLayout) winstreakLayout->ClaimReward();
}

void WinGameDialogs::ClaimAll(const char* where) {
    for (const RewardConfig& reward : _rewards) reward.ClaimReward(where);
}

bool WinGameDialogs::PrepareAndClaimReward() {
    // Cleared before the level test, so a failed call leaves no rewards of an earlier showing
    // behind.
    _rewards.clear();
    CoreGameManager* core = CoreGameManager::Instance();
    if (!core || !core->CurrentLevelConfig) {
        engine::Log::Error("CURRENT LEVEL CONFIG NULL");
        ClickCloseDialog();
        return false;
    }
    // The entry that ClickX2Reward later finds by its type.
    _rewards.emplace_back(RewardType::Booster, 0, 100, 0);
    const auto records = static_cast<int64_t>(core->CurrentLevelConfig->ParkingConfigs.size());
    // One ticket per parking record: 12 records make an entry of 12, and a level without records
    // gets no ticket entry instead of an empty one.
    if (records > 0) _rewards.emplace_back(RewardType::TICKET_INGAME, 0, records, 0);
    // Claimed before anything is drawn, so the rewards do not depend on which button is pressed.
    ClaimAll("Popup_Win_Normal");
    return true;
}

void WinGameDialogs::ParseData(const RewardList& rewards) {
    if (rewardLayout) rewardLayout->ParseData(rewards, true);
    if (winstreakLayout) winstreakLayout->ParseData();
    Show(_btnAds, true);
    if (txtNext) txtNext->SetText(TermOrEmpty("GAMES_NEXTLEVEL", LanguageCategory::Games));
    if (txtAds)
        txtAds->SetText(AdCost().GetCost() + " " +
                        LanguageManager::GetString("TITLE_X2COIN", LanguageCategory::Common));
}

void WinGameDialogs::SetButtonLevels(bool forceBackHome) {
    // Exactly one way on is offered: the next level or the trip home.
    Show(_btnNextLevel, !forceBackHome);
    Show(_gBackhome, forceBackHome);
    // The same flag starts the countdown and marks the trip as the hand-over to the tutorial. When
    // it is false the old timer value may stay, as isTimer alone stops Update.
    isTimer = forceBackHome;
    firstTripHome_ = forceBackHome;
    if (forceBackHome) currentTimerBackhome = AUTO_BACKHOME;
}

void WinGameDialogs::Update() {
    if (!isTimer || currentTimerBackhome <= 0) return;
    currentTimerBackhome -= static_cast<float>(engine::Time::deltaTime());
    // Rounded up, so 4.98 s left still reads 5 and 0.3 s reads 1. A long frame can overshoot, for
    // example from 0.6 to -1.4, and is then shown as 0.
    const int shown = std::max(0, static_cast<int>(std::ceil(currentTimerBackhome)));
    if (_tmpTimerBackhome)
        _tmpTimerBackhome->SetText(LanguageManager::GetString("DES_BACKHOMEAUTO", LanguageCategory::Common) +
                                   " " + std::to_string(shown) + "s");
    if (currentTimerBackhome <= 0) {
        // Stopped before going home, so a later frame does not start the trip again.
        isTimer = false;
        ButtonClickHome();
    }
}

void WinGameDialogs::ClickNext() {
    engine::Ref<WinGameDialogs> self(this);
    // The start is handed over as a callback because it may have to wait for a refill; the dialog
    // may be gone by then, so self is tested.
    LevelLiveRules::StartOrOfferRefill([self] {
        if (self) self->StartNextLevel();
    });
}

void WinGameDialogs::StartNextLevel() {
    // Used as the next level without adding 1, so the win must already be recorded when this runs.
    const int levelNext = UserLevelDatas::ShownLevel();
    JoinGameManager* launcher = JoinGameManager::Instance();
    // Without a launcher the record is null too, which takes the same way home as a level without
    // text.
    JoinPuzzleGame* record = launcher ? launcher->SetPuzzleGameData(levelNext) : nullptr;
    // A next level without text would leave the player on the finished board: home instead.
    if (!record || !record->LevelConfig) {
        ButtonClickHome();
        return;
    }
    if (CoreGameManager* core = CoreGameManager::Instance()) core->NextLevel(levelNext, record->jsonLevel);
    ClickCloseDialog();
}

void WinGameDialogs::ClickX2Reward() {
    auto coins = std::find_if(_rewards.begin(), _rewards.end(),
                              [](const RewardConfig& r) { return r.type == RewardType::Booster; });
    // Hidden before the ad starts, so a second press cannot ask for another one.
    Show(_btnAds, false);
    if (coins == _rewards.end()) return;
    // The callback keeps an index, not the iterator, because _rewards may be refilled while the ad
    // runs; that is also why the index is checked again there.
    const std::size_t index = static_cast<std::size_t>(coins - _rewards.begin());
    engine::Ref<WinGameDialogs> self(this);
    AdCost().Use("X2_Win_" + coins->GetNameRewardNoLanguage(), [self, index](bool success) {
        if (!success || !self || index >= self->_rewards.size()) return;
        RewardConfig& reward = self->_rewards[index];
        // The claim must come before the doubling. With a value of 100 already granted on opening,
        // this grants another 100 and the layout then shows 200; doubling first would grant 300 in
        // all.
        reward.ClaimReward("X2_Win");
        reward.value *= 2;
        if (self->rewardLayout) self->rewardLayout->ParseData(self->_rewards, true);
    });
}

void WinGameDialogs::ButtonClickHome() {
    // Reads and clears the flag in one step, so only the first call makes the hand-over and later
    // ones use JoinHome.
    const bool handOver = std::exchange(firstTripHome_, false);
    if (JoinGameManager* launcher = JoinGameManager::Instance()) {
        if (handOver)
            launcher->FirstGameTutorial();
        else
            launcher->JoinHome(nullptr);
    }
    ClickCloseDialog();
}

// ---------------------------------------------------------------- daily wins

void WinGameDailyDialogs::OnShow(std::any showData, std::function<void()> callback,
                                 bool isSkipAnimationShow) {
    WinGameDialogs::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    // SetButtonLevels is empty in the daily dialogs, so no countdown starts and the home button
    // leads to JoinHome.
    OnParseData(false);
}

bool WinGameDailyDialogs::PrepareAndClaimReward() {
    // Replaces the whole list and needs no level configuration, so unlike the normal grant it
    // cannot fail.
    _rewards = {RewardConfig(RewardType::Ranking_Point, 0, 1, 0)};
    ClaimAll("Popup_Win_Rank");
    return true;
}

void WinGameDailyDialogs::ParseData(const RewardList& rewards) {
    WinGameDialogs::ParseData(rewards);
    // Must follow the base call, which shows the button. There is no Booster entry in the daily
    // rewards to double.
    Show(_btnAds, false);
    if (txtBooster) txtBooster->SetText("Home");
}

bool WinGameDailyChallengeDialog::PrepareAndClaimReward() {
    // Only the reward and its claim label differ; filling on show and the hidden ad button are
    // inherited from WinGameDailyDialogs.
    _rewards = {RewardConfig(RewardType::Daily_Challenge, 0, 1, 0)};
    ClaimAll("Popup_Win_Daily");
    return true;
}
