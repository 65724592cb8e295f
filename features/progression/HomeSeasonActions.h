#pragma once
// The home walk-throughs of unlocked features, the first-game tutorial's steps and the two
// battle-pass season pop-ups, each an action of the home action queue. Producers queue them
// (the level track, the launcher's first-game tutorial, the saved pass's new season); each
// runs once and never holds the queue when what it looks for is missing.
#include <memory>
#include <string>

#include "features/progression/HomeWalkThroughSeam.h"
#include "shell/HomeActionQueueSeam.h"

// The hand's target for the battle-pass and wheel buttons: the rectangle's size is added to the
// world position as it is.
engine::Vector3 BattlePassHandPosition(const HomeButtonPlace& place);
engine::Vector3 WheelHandPosition(const HomeButtonPlace& place);

class DoTutorialAction : public HomeQueueAction {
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

class DoOpenBag : public HomeQueueAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoOpenBag"; }
};

class DoUnlockShop : public HomeQueueAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockShop"; }
};

class DoClickStoreItem : public HomeQueueAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoClickStoreItem"; }
};

class DoChangeTabHome : public HomeQueueAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoChangeTabHome"; }
};

class DoUnlockWheel : public HomeQueueAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockWheel"; }
};

class DoUnlockBattlePass : public HomeQueueAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockBattlePass"; }
};

class DoUnlockEvent : public HomeQueueAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockEvent"; }
};

class DoUnlockIdleIncome : public HomeQueueAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockIdleIncome"; }
};

class DoUnlockRoom : public HomeQueueAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoUnlockRoom"; }
};

class DoNewBattlePassNewSession : public HomeQueueAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoNewBattlePassNewSession"; }
};

class DoBattlePassDetailDialog : public HomeQueueAction {
public:
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoBattlePassDetailDialog"; }
};

// The walk-through and season actions by class name, as the level track's unlocks ask for them;
// none for a name that is not one of them.
class HomeSeasonActions {
public:
    static std::shared_ptr<HomeQueueAction> Make(const std::string& className);
};
