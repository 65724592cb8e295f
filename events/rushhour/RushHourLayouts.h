#pragma once
// The parts of the rush-hour road scene: the competitor row under the traffic lights, the
// matching counter, the ongoing counts, the rewards and the failed notice. Each is a component
// of the dialog templates; the dialogs and their demo handler drive them. The competitor row is
// a staged picture (which competitors pass is set on the screen); the counts are the texts.
#include <string>
#include <vector>

#include "data/RewardConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/RewardLayoutUI.h"

class RushHourCompetitorItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> avtSlot;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> mainPlayerLabel;
    bool isPassItem = false;
    bool isMainPlayer = false;

    FIELDS(RushHourCompetitorItem, engine::Behaviour, avtSlot, canvasGroup, mainPlayerLabel)

    void ResetItem(const engine::Vector3& scale);
    void SetAvatar(bool mainPlayer);
};

class RushHourCompetitorsLayout : public engine::Behaviour {
public:
    std::vector<engine::Ref<RushHourCompetitorItem>> competitorItems;  // made once, one per stop
    std::vector<engine::Ref<engine::Transform>> stopPosPlaceholders;
    std::string prefCompetitor;  // the row template, by asset path
    engine::Ref<engine::Transform> competitorsGroup;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<int> notPassIndexes;
    int mainPlayerIndex = 0;
    engine::Vector3 competitorScale = engine::Vector3::one;
    engine::Ref<engine::Transform> initPos, topPos, endPos, centerStopPos;

    FIELDS(RushHourCompetitorsLayout, engine::Behaviour, stopPosPlaceholders, prefCompetitor,
           competitorsGroup, canvasGroup, notPassIndexes, mainPlayerIndex, competitorScale, initPos, topPos,
           endPos, centerStopPos)

    void EnsureItems();
    // Every competitor reset at its stop position (the player with the player's avatar).
    void PlaceAtStops(float scale);
    engine::Vector3 StopPos(std::size_t index) const;
    // Where a passing competitor ends: E + c x (S - C), c = (top.y - E.y) / (top.y - C.y).
    engine::Vector3 PassPos(std::size_t index) const;
};

class RushHourTrafficLightsLayout : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mainTrafficLight, subTrafficLight;
    engine::Ref<engine::Transform> mainTrafficLightPos, subTrafficLightPos;
    engine::Ref<engine::Image> imgTrafficLightRed, imgTrafficLightGreen;
    engine::Ref<engine::CanvasGroup> mainLightCanvasGroup, subLightCanvasGroup;
    bool isRedLight = true;

    FIELDS(RushHourTrafficLightsLayout, engine::Behaviour, mainTrafficLight, subTrafficLight,
           mainTrafficLightPos, subTrafficLightPos, imgTrafficLightRed, imgTrafficLightGreen,
           mainLightCanvasGroup, subLightCanvasGroup)

    void ResetLights();
    void SetLight(bool red);
    // The lights scroll back: the main one moves on and fades, the second takes its place.
    engine::Sequence DoScrollBack(float duration);
    engine::Sequence DoFadeMain(float duration);
};

class RushHourMatchingLayout : public engine::Behaviour {
public:
    engine::Ref<engine::Image> matchingProgress;  // a filled bar
    engine::Ref<engine::Text> txtCompetitors;

    FIELDS(RushHourMatchingLayout, engine::Behaviour, matchingProgress, txtCompetitors)

    void SetCount(int value, int total);
    // Counts 1 to the total over the time (the text always reads "/100").
    engine::Tween DoCount(float duration);
    static int Total();
};

class RushHourInfoLayout : public engine::Behaviour {
public:
    FIELDS(RushHourInfoLayout, engine::Behaviour)
};

class RushHourOngoingLayout : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtLvWinStreak, txtRemainCompetitors, txtEventDescription;
    float rotateDuration = 0.75f;
    int lastLvCompetitors = 0;  // the remaining count last shown; 0 after a start

    FIELDS(RushHourOngoingLayout, engine::Behaviour, txtLvWinStreak, txtRemainCompetitors,
           txtEventDescription, rotateDuration)

    void ParseDataStraightUp();
    void ParseWins();
    void SetRemainText(int remain);
};

class RushHourRewardsLayout : public engine::Behaviour {
public:
    engine::Ref<engine::Image> avatarSlot;
    engine::Ref<RewardLayoutUI> rewardLayout;
    engine::Ref<engine::Transform> notifierLayout;
    engine::Ref<engine::Text> txtNotifier;
    engine::Vector3 layoutInitPos, layoutEndPos, notifierInitPos, notifierEndPos;
    float rotateDuration = 0.75f;

    FIELDS(RushHourRewardsLayout, engine::Behaviour, avatarSlot, rewardLayout, notifierLayout, txtNotifier,
           layoutInitPos, layoutEndPos, notifierInitPos, notifierEndPos, rotateDuration)

    void ParseData(const RewardList& rewards);
    engine::Sequence DoShowRewardsAnim();
};

class RushHourFailedEventLayout : public engine::Behaviour {
public:
    float rotateDuration = 0.75f;

    FIELDS(RushHourFailedEventLayout, engine::Behaviour, rotateDuration)
};
