// The RewardType registry: one behaviour class per reward kind.
#include "data/RewardBooster.h"
#include "data/RewardConfig.h"
#include "data/RewardKinds.h"

// Ties each of the 19 RewardType values to the class that RewardConfig::Reward() creates for it. A
// value left out still compiles and loads, but Reward() then logs an error and gives null, so its
// claim grants nothing and its name and icon come out empty. A new kind therefore needs its enum
// value, its entry in ENUM_NAMES and a line here. The class need not share the kind's name:
// Point_Chest is served by PointChessRewardAction. The headers above supply the classes named in
// the table.
DEFINE_ENUM_TYPES(RewardType, RewardAction, ENUM_TYPE(RewardType, RewardAction, Booster, RewardBooster),
                  ENUM_TYPE(RewardType, RewardAction, Bag, RewardBag),
                  ENUM_TYPE(RewardType, RewardAction, Exp, RewardExp),
                  ENUM_TYPE(RewardType, RewardAction, BattlePass, RewardBattlePass),
                  ENUM_TYPE(RewardType, RewardAction, CardTier, RewardCardTier),
                  ENUM_TYPE(RewardType, RewardAction, Avatar, RewardAvatar),
                  ENUM_TYPE(RewardType, RewardAction, Avatar_Frame, RewardAvatarFrame),
                  ENUM_TYPE(RewardType, RewardAction, No_Ads, RewardNoAds),
                  ENUM_TYPE(RewardType, RewardAction, Piggy_Bank, RewardPiggyBank),
                  ENUM_TYPE(RewardType, RewardAction, Point_Chest, PointChessRewardAction),
                  ENUM_TYPE(RewardType, RewardAction, CardSpecific, RewardCardSpecific),
                  ENUM_TYPE(RewardType, RewardAction, VIP_Point, RewardVIPPoint),
                  ENUM_TYPE(RewardType, RewardAction, Event_Point, RewardEventPoint),
                  ENUM_TYPE(RewardType, RewardAction, LIVE, RewardLive),
                  ENUM_TYPE(RewardType, RewardAction, LIVE_UNLIMITED, RewardLiveUnlimited),
                  ENUM_TYPE(RewardType, RewardAction, TICKET_INGAME, RewardTicketInGame),
                  ENUM_TYPE(RewardType, RewardAction, Double_PassPoint, RewardDoublePassPoint),
                  ENUM_TYPE(RewardType, RewardAction, Ranking_Point, RewardRankingPoint),
                  ENUM_TYPE(RewardType, RewardAction, Daily_Challenge, RewardDailyChallenge))
