#pragma once
// The road scene of the rush-hour main dialog and its three animated sequences: the field
// filling up after a join, the race standing between levels, and the race after a level, which
// ends on the rewards or the failed notice once the session is over. Input is blocked while a
// sequence runs.
#include <functional>

#include "events/rushhour/RushHourLayouts.h"
#include "platform/tween/Sequence.h"

class RushHourDemoHandler : public engine::Behaviour {
public:
    engine::Ref<RushHourCompetitorsLayout> competitorsLayout;
    engine::Ref<RushHourTrafficLightsLayout> trafficLightsLayout;
    engine::Ref<RushHourMatchingLayout> matchingLayout;
    engine::Ref<RushHourInfoLayout> infoLayout;
    engine::Ref<RushHourOngoingLayout> ongoingLayout;
    engine::Ref<RushHourRewardsLayout> rewardsLayout;
    engine::Ref<RushHourFailedEventLayout> failedLayout;
    float fadeInDuration = 0.5f;
    float moveDuration = 1.0f;
    float delayDuration = 1.25f;

    FIELDS(RushHourDemoHandler, engine::Behaviour, competitorsLayout, trafficLightsLayout, matchingLayout,
           infoLayout, ongoingLayout, rewardsLayout, failedLayout, fadeInDuration, moveDuration,
           delayDuration)

    // Back to the scene before any sequence.
    void ParseData();
    engine::Sequence DoBeginSessionAnim(std::function<void()> onComplete);
    engine::Sequence DoOngoingSessionAnim(std::function<void()> onComplete);
    engine::Sequence DoCompleteLevelAnim(std::function<void()> onComplete, bool isForceWinSessionAnim);

private:
    void ResetEndLayouts();
    void AppendRace(engine::Sequence& sequence);
};
