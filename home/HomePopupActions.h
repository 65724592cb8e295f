#pragma once
// The home actions that put one thing in front of the player when the screen is free: offers,
// the daily reward, the rating request, the ads bonus, idle earnings, a flash offer, the end of a
// ranking period, a VIP level-up, the piggy bank filling, the level map's opening, the rush-hour
// notice and an in-game booster tutorial. The home pop-up chooser queues most of them; the others
// come from the feature that has something to show. Each runs once in the home action queue.
#include <functional>

#include "data/LevelDifficulty.h"
#include "data/RewardConfig.h"
#include "gameplay/GameBoosterTutorial.h"  // DoIngameBoosterTutorial, queued by the level
#include "home/DoActionManager.h"

// The shared start: frame end, the home screen, input free, no tutorial and, when asked, no
// dialog.
engine::Routine WaitPopupTurn(bool waitNoDialog);

class DoShowRate : public IDoAction {
public:
    engine::Routine DoAction() override;
};

class DoShowStoreNoAds : public IDoAction {
public:
    engine::Routine DoAction() override;
};

class DoShowStorePackage : public IDoAction {
public:
    engine::Routine DoAction() override;
};

class DoShowOfferPackage : public IDoAction {
public:
    engine::Routine DoAction() override;
    // UserPackageDatas::CanShowNoti: some package of the player has its notice flag set.
    static bool CanShowNoti();
};

class DoShowAdsBonus : public IDoAction {
public:
    engine::Routine DoAction() override;
};

class DoShowDailyReward : public IDoAction {
public:
    using IDoAction::IDoAction;
    engine::Routine DoAction() override;
};

class DoShowIdleIncome : public IDoAction {
public:
    using IDoAction::IDoAction;
    engine::Routine DoAction() override;
};

class DoShowFlashOffer : public IDoAction {
public:
    static constexpr const char* kSound = "ev_shop_pop_up_unlock";
    engine::Routine DoAction() override;
};

class DoEndRankingSession : public IDoAction {
public:
    static constexpr const char* kPath = "Dialogs/EndRankingSessionDialogs";
    engine::Routine DoAction() override;
};

class DoAnimatePiggyBank : public IDoAction {
public:
    static constexpr const char* kSound = "snd_collect_coin";
    engine::Routine DoAction() override;
    // How long the gems fly for a reward of v gems.
    static float FlightSeconds(double v);

    RewardConfig rewardConfig;
};

class DoLevelProgressOpenAnim : public IDoAction {
public:
    engine::Routine DoAction() override;
};

class DoNotifyRushHourEvent : public IDoAction {
public:
    engine::Routine DoAction() override;
};
