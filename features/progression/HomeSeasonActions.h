#pragma once
// The home walk-throughs of unlocked features, the first-game tutorial's steps and the two
// battle-pass season pop-ups, each an action of the home action queue. Producers queue them
// (the level track, the launcher's first-game tutorial, the saved pass's new season); each
// runs once and never holds the queue when what it looks for is missing.
#include <memory>

#include "features/progression/HomeActionQueueSeam.h"

// The hand's target for the battle-pass and wheel buttons: the rectangle's size is added to the
// world position as it is.
engine::Vector3 BattlePassHandPosition(const HomeButtonPlace& place);
engine::Vector3 WheelHandPosition(const HomeButtonPlace& place);

class DoTutorialAction : public HomeSeasonAction {
public:
    explicit DoTutorialAction(int id = 100) : id(id) {}
    int id;
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoTutorialAction"; }
};

class DoTutorialJoinRoom : public DoTutorialAction {
public:
    explicit DoTutorialJoinRoom(int id = 200) : DoTutorialAction(id) {}
    const char* Name() const override { return "DoTutorialJoinRoom"; }
};

class DoOpenBag : public HomeSeasonAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoOpenBag"; }
};

class DoUnlockShop : public HomeSeasonAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockShop"; }
};

class DoClickStoreItem : public HomeSeasonAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoClickStoreItem"; }
};

class DoChangeTabHome : public HomeSeasonAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoChangeTabHome"; }
};

class DoUnlockWheel : public HomeSeasonAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockWheel"; }
};

class DoUnlockBattlePass : public HomeSeasonAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockBattlePass"; }
};

class DoUnlockEvent : public HomeSeasonAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockEvent"; }
};

class DoUnlockIdleIncome : public HomeSeasonAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockIdleIncome"; }
};

class DoUnlockRoom : public HomeSeasonAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockRoom"; }
};

class DoNewBattlePassNewSession : public HomeSeasonAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoNewBattlePassNewSession"; }
};

class DoBattlePassDetailDialog : public HomeSeasonAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoBattlePassDetailDialog"; }
};

// Shows the idle-income dialog once the screen is free (queued at start after an hour away).
// The producers' queue orders.
class HomeSeasonQueue {
public:
    // The shop unlock's four actions.
    static void QueueShopUnlock();
    // The battle-pass unlock: the two season pop-ups first while the new-pass flag is clear.
    static void QueueBattlePassUnlock(bool newPassFlagWasClear);
    // A new season's two pop-ups.
    static void QueueNewSeason();
};
