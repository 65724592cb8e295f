#pragma once
// The win dialogs: each grants the level's rewards as it opens and shows them with the
// win-streak ladder. The normal one grants coins and in-game tickets, offers to double the coins
// for a rewarded ad and leads to the next level or home (on one remote-chosen level it counts
// down and goes home by itself); the two daily ones grant one point and lead home.
// Built from their templates under "Dialogs/" like every dialog.
#include <vector>

#include "data/RewardConfig.h"
#include "gameplay/EndGameStatus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/RewardItemUI.h"
#include "widgets/RewardLayoutUI.h"

class WinGameRewardLayout : public RewardLayoutUI {
public:
    FIELDS(WinGameRewardLayout, RewardLayoutUI)
};

// The rows of the win-streak ladder, one per step, set in the template.
class WinGameWinstreakLayout : public engine::Behaviour {
public:
    std::vector<engine::Ref<RewardItemUI>> rewards;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtStreak;

    FIELDS(WinGameWinstreakLayout, engine::Behaviour, rewards, imgProgress, txtStreak)

    void ParseData();
    void ClaimReward();
};

class WinGameDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/WinGameDialogs";
    static constexpr int AUTO_BACKHOME = 5;

    engine::Ref<engine::Transform> btClose;
    engine::Ref<engine::Text> txtAds;
    engine::Ref<engine::Text> txtNext;
    engine::Ref<WinGameRewardLayout> rewardLayout;
    engine::Ref<WinGameWinstreakLayout> winstreakLayout;
    engine::Ref<engine::Button> _btnAds;
    engine::Ref<engine::Button> _btnNextLevel;
    engine::Ref<engine::Transform> _gBackhome;
    engine::Ref<engine::Text> _tmpTimerBackhome;
    engine::Ref<engine::Button> _btnHome;

    float currentTimerBackhome = -1;
    bool isTimer = false;
    RewardList _rewards;

    FIELDS(WinGameDialogs, BaseDialog, btClose, txtAds, txtNext, rewardLayout, winstreakLayout, _btnAds,
           _btnNextLevel, _gBackhome, _tmpTimerBackhome, _btnHome)

    static void OnEndGame(EndGameStatus stat, bool forceBackHome);
    static void ShowDialog(bool forceBackHome);

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    virtual void OnParseData(bool forceBackHome);
    virtual void SetButtonLevels(bool forceBackHome);
    // False when there is no level model: nothing is granted and the dialog closes.
    virtual bool PrepareAndClaimReward();
    virtual void ParseData(const RewardList& rewards);
    virtual void ButtonClickHome();

    void ClickNext();
    // The next level's join, once a life is there.
    void StartNextLevel();
    void ClickX2Reward();

protected:
    void Awake() override;
    void Update() override;
    void ClaimAll(const char* where);

private:
    // The win that sends the player home for the first time: the way home is the hand-over to
    // the home tutorial, taken once.
    bool firstTripHome_ = false;
};

class WinGameDailyDialogs : public WinGameDialogs {
public:
    static constexpr const char* kPath = "Dialogs/WinGameDailyDialogs";
    engine::Ref<engine::Text> txtBooster;
    FIELDS(WinGameDailyDialogs, WinGameDialogs, txtBooster)

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void SetButtonLevels(bool) override {}
    bool PrepareAndClaimReward() override;
    void ParseData(const RewardList& rewards) override;
};

class WinGameDailyChallengeDialog : public WinGameDailyDialogs {
public:
    static constexpr const char* kPath = "Dialogs/WinGameDailyChallengeDialogs";
    FIELDS(WinGameDailyChallengeDialog, WinGameDailyDialogs)
    bool PrepareAndClaimReward() override;
};
