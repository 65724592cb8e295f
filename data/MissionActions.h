#pragma once
// The behaviour class of each mission kind: the base names the mission from its kind's texts,
// and the kinds that lead somewhere send the player there from the row's go-to button. Where
// they lead (the home pages, the ads-bonus ladder, the wheel) sits above the player data, so the
// home layer installs the way there (MissionGoTo); until then a go-to does nothing.
#include <functional>

#include "data/MissionConfigs.h"

class MissionGoTo {
public:
    using Handler = std::function<void(MissionType)>;
    // An empty handler takes the go-to buttons back to doing nothing.
    static void Install(Handler handler);
    static bool IsInstalled();
    static void Go(MissionType type);
};

// A kind whose go-to button leads where the installed handler sends it.
template <MissionType Kind>
class LeadingMissionAction : public MissionAction {
public:
    void DoMission() override { MissionGoTo::Go(Kind); }
};

class MissionLogin : public MissionAction {};
class MissionOpenBag : public LeadingMissionAction<MissionType::OPEN_BAG> {};
class MissionPlayGame : public LeadingMissionAction<MissionType::PLAY_GAME> {};
class MissionWatchVideo : public LeadingMissionAction<MissionType::WATCH_VIDEO> {};
class MissionWinGame : public LeadingMissionAction<MissionType::WIN_GAME> {};
class MissionPlayerReachLevel : public LeadingMissionAction<MissionType::PLAYER_REACH_LEVEL> {};
class MissionUsingGem : public MissionAction {};
class MissionUsingCoin : public MissionAction {};
class MissionCompleteMissions : public MissionAction {};
class MissionPurchase : public LeadingMissionAction<MissionType::PURCHASE_ANY_ITEM> {};
class MissionPlayEvent : public LeadingMissionAction<MissionType::PLAY_EVENT> {};
class MissionSpinWheel : public LeadingMissionAction<MissionType::SPIN_WHEEL> {};
class MissionWinStreak : public MissionAction {};
class MissionEventStarReachPoint : public LeadingMissionAction<MissionType::REACH_STAR_POINT> {};
class MissionEventBracketReachPoint : public MissionAction {};
class MissionEventWinStreakReachPoint : public MissionAction {};
class MissionTotalCoinEarn : public MissionAction {};
class MissionCollectAvatar : public MissionAction {};
class MissionCollectAvatarFrame : public MissionAction {};
class MissionCollectItem : public MissionAction {};
class MissionCollectCharacter : public MissionAction {};
class MissionItemReachLevel : public MissionAction {};
class MissionUpgradeItem : public MissionAction {};
class MissionUnlockRoom : public MissionAction {};
class MissionCollectGem : public MissionAction {};
