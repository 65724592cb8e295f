/*
 * Keeps the handlers in two function-local statics, one pair for missions and one for displays,
 * and turns each static call into a call of the matching handler if that one is set. Install
 * replaces a whole pair at once, so a handler from an earlier install does not stay beside a new
 * one.
 */
#include "data/FeatureSeams.h"

#include <utility>
#include "platform/core/FreshGame.h"

namespace {
struct MissionHandlers {
    MissionRouter::Handler doMissionStep;
    MissionRouter::Handler setMissionValue;
};
MissionHandlers& Missions() {
    static engine::Fresh<MissionHandlers> handlers;
    return handlers;
}

struct DisplayHandlers {
    RewardDisplay::ShowRewardsHandler showRewards;
    RewardDisplay::ShowDetailHandler showDetail;
};
DisplayHandlers& Display() {
    static engine::Fresh<DisplayHandlers> handlers;
    return handlers;
}
}  // namespace

void MissionRouter::DoMissionStep(MissionType type, int64_t value) {
    if (Missions().doMissionStep) Missions().doMissionStep(type, value);
}

void MissionRouter::SetMissionValue(MissionType type, int64_t value) {
    if (Missions().setMissionValue) Missions().setMissionValue(type, value);
}

void MissionRouter::Install(Handler doMissionStep, Handler setMissionValue) {
    // Both members are overwritten, so an empty function passed here clears its slot even if an
    // earlier install had filled it.
    Missions() = {std::move(doMissionStep), std::move(setMissionValue)};
}

bool MissionRouter::IsInstalled() {
    return static_cast<bool>(Missions().doMissionStep);
}

void RewardDisplay::ShowRewards(const RewardList& rewards) {
    if (Display().showRewards) Display().showRewards(rewards);
}

void RewardDisplay::ShowRewardDetail(const std::string& name, std::shared_ptr<engine::Sprite> icon,
                                     const std::string& description) {
    if (Display().showDetail) Display().showDetail(name, std::move(icon), description);
}

void RewardDisplay::Install(ShowRewardsHandler showRewards, ShowDetailHandler showDetail) {
    Display() = {std::move(showRewards), std::move(showDetail)};
}

bool RewardDisplay::IsInstalled() {
    // Both handlers must be set: with showRewards alone the answer is false, although ShowRewards
    // already forwards.
    return Display().showRewards && Display().showDetail;
}
