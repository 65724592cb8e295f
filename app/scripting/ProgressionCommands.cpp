/*
 * Drives the player's progression features from a script by calling the operations of their data
 * singletons. Each command checks its arguments first, then that the player's data is there, and
 * only then changes or reads anything, so a refused call leaves the data untouched up to that
 * point. The changes take effect directly in the shared player data, so later commands in a script
 * build on earlier ones.
 */
#include "app/scripting/ProgressionCommands.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "data/FeatureConfigs.h"
#include "data/GameDatas.h"
#include "data/SaveManager.h"

namespace {

using Args = std::vector<std::string>;

// The common answer when a data singleton is missing or loading has not finished, so that scripts
// see one message for both.
ScriptResult NotLoaded() {
    return ScriptResult::Fail("the player's data is not loaded");
}

ScriptResult FeatureUnlock(const Args& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: feature-unlock");
    // This flag stands in for the null checks the other commands make: the four instances below
    // are used directly, so loading must be done first.
    if (!SaveManager::isLoadDataDone) return NotLoaded();
    UserLevelDatas::Instance()->SetCurrentLevelUi(12);
    UserWheelDatas::Instance()->Unlock(true);
    UserBattlePassDatas::Instance()->Unlock(true);
    UserIdleIncomeDatas::Instance()->Unlock(true);
    return ScriptResult::Ok();
}

ScriptResult AdsBonusClaim(const Args& a, ScriptContext&) {
    int step = 0;
    if (a.size() != 1 || !ParseWhole(a[0], step)) return ScriptResult::Fail("usage: ads-bonus-claim STEP");
    UserAdsBonusDatas* ads = UserAdsBonusDatas::Instance();
    if (!ads) return NotLoaded();
    // ClaimStep itself decides whether the step may be claimed; on refusal the message gives the
    // step the ladder is at.
    if (!ads->ClaimStep(step))
        return ScriptResult::Fail("the ads bonus is at step " + std::to_string(ads->currentStep) + ", not " +
                                  a[0]);
    return ScriptResult::Ok();
}

ScriptResult DailyRewardClaim(const Args& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: daily-reward-claim");
    UserDailyRewardDatas* calendar = UserDailyRewardDatas::Instance();
    if (!calendar) return NotLoaded();
    // The script cannot choose a day: the calendar's current index is claimed, and a refusal is
    // reported with that index.
    if (!DailyRewardHandler::ClaimDay(calendar->currentDayIndex))
        return ScriptResult::Fail("day " + std::to_string(calendar->currentDayIndex) + " cannot be claimed");
    return ScriptResult::Ok();
}

ScriptResult DailyBonusClaim(const Args& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: daily-bonus-claim");
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (!pass) return NotLoaded();
    // Tested before the call because the claim below gives no result to check; a second claim
    // would otherwise be reported as Ok.
    if (pass->isClaimDaily) return ScriptResult::Fail("the daily bonus was claimed already");
    pass->ClaimDailyBonus();
    return ScriptResult::Ok();
}

ScriptResult BagClaim(const Args& a, ScriptContext&) {
    int bagId = 0;
    if (a.size() != 1 || !ParseWhole(a[0], bagId)) return ScriptResult::Fail("usage: bag-claim BAG_ID");
    UserBagDatas* bags = UserBagDatas::Instance();
    if (!bags) return NotLoaded();
    // The free slot must be read before the claim, since the claim fills it. If slots 0 and 1 are
    // taken, this gives 2, and slot 2 is then checked for the new bag; asked afterwards, it would
    // point past the bag.
    const int slot = bags->GetFreeSlot();
    bags->ClaimBag(bagId);
    // A negative slot means there was no free one, and it is tested first so that it is never used
    // as an index.
    if (slot < 0 || !bags->GetBagBySlotIndex(slot)) return ScriptResult::Fail("no bag was added");
    return ScriptResult::Ok();
}

ScriptResult BagUnlock(const Args& a, ScriptContext&) {
    int slot = 0;
    if (a.size() != 1 || !ParseWhole(a[0], slot)) return ScriptResult::Fail("usage: bag-unlock SLOT");
    UserBagDatas* bags = UserBagDatas::Instance();
    if (!bags) return NotLoaded();
    // An empty slot is reported here, before UnlockBag is asked to work on it.
    if (!bags->GetBagBySlotIndex(slot)) return ScriptResult::Fail("no bag in slot " + a[0]);
    bags->UnlockBag(slot);
    return ScriptResult::Ok();
}

ScriptResult PiggyAdd(const Args& a, ScriptContext&) {
    int gems = 0;
    // Zero gems are accepted; a negative amount is refused, so the command cannot take gems out.
    if (a.size() != 1 || !ParseWhole(a[0], gems) || gems < 0)
        return ScriptResult::Fail("usage: piggy-add GEMS");
    UserPiggyBankData* piggy = UserPiggyBankData::Instance();
    if (!piggy) return NotLoaded();
    piggy->AddGem(gems);
    return ScriptResult::Ok();
}

ScriptResult IdleClaim(const Args& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: idle-claim");
    UserIdleIncomeDatas* idle = UserIdleIncomeDatas::Instance();
    if (!idle) return NotLoaded();
    // Claiming and granting are two steps: the list that OnClaimReward returns is passed straight
    // on, and without the outer call the collected rewards would go no further.
    RewardConfig::GetUIFinalListReward(idle->OnClaimReward(), "Popup_IdleIncome");
    return ScriptResult::Ok();
}

ScriptResult ExpectIdle(const Args& a, ScriptContext&) {
    int seconds = 0;
    if (a.size() != 1 || !ParseWhole(a[0], seconds)) return ScriptResult::Fail("usage: expect-idle SECONDS");
    UserIdleIncomeDatas* idle = UserIdleIncomeDatas::Instance();
    if (!idle) return NotLoaded();
    const float counted = idle->TotalSecondSinceLastClaim();
    // One second of difference either way is allowed, because time runs on while the script does.
    // For 60, counts from 59 to 61 pass and 61.5 fails.
    if (std::fabs(counted - static_cast<float>(seconds)) > 1.0f)
        return ScriptResult::Fail("idle income counts " + std::to_string(counted) + " seconds, not " + a[0]);
    return ScriptResult::Ok();
}

}  // namespace

void RegisterProgressionCommands() {
    ScriptRunner::Register("feature-unlock", FeatureUnlock);
    ScriptRunner::Register("ads-bonus-claim", AdsBonusClaim);
    ScriptRunner::Register("daily-reward-claim", DailyRewardClaim);
    ScriptRunner::Register("daily-bonus-claim", DailyBonusClaim);
    ScriptRunner::Register("bag-claim", BagClaim);
    ScriptRunner::Register("bag-unlock", BagUnlock);
    ScriptRunner::Register("piggy-add", PiggyAdd);
    ScriptRunner::Register("idle-claim", IdleClaim);
    ScriptRunner::Register("expect-idle", ExpectIdle);
}
