/*
 * Lets a script open a progression screen and compare the player's battle pass and login calendar
 * with expected values. RegisterSeasonCommands puts the four handlers into the ScriptRunner table,
 * and from then on RunText calls them with the words after the command name. The opening command
 * shows a dialog and steps one frame, while the expect commands step no frames and read the
 * saved-data singletons directly, not the widgets on screen. The handlers refuse to work before
 * the player's data is there, and a mismatch is reported with the actual value so the log shows
 * what the game held.
 */
#include "app/scripting/SeasonCommands.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "data/SaveManager.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserDailyRewardDatas.h"
#include "features/progression/AchievementScreens.h"
#include "features/progression/BattlePassScreens.h"
#include "features/progression/DailyRewardScreens.h"
#include "features/progression/ProfileScreens.h"
#include "features/progression/SavingsScreens.h"

namespace {

using Args = std::vector<std::string>;

// "what" ends the sentence "could not open ...", so it is passed with its article, as in "the
// piggy bank".
ScriptResult Opened(bool opened, const char* what) {
    return opened ? ScriptResult::Ok() : ScriptResult::Fail(std::string("could not open ") + what);
}

// open-season-screen NAME: battle-pass, pass-purchase, daily-reward, profile, opponent (a
// generated player's profile), achievements, piggy-bank, idle-income, ads-bonus.
ScriptResult OpenSeasonScreen(const Args& a, ScriptContext& ctx) {
    if (a.size() != 1) return ScriptResult::Fail("usage: open-season-screen NAME");
    if (!SaveManager::isLoadDataDone) return ScriptResult::Fail("the player's data is not loaded");
    const std::string& name = a[0];
    // Starts as the failure for an unknown name, and the one branch that matches overwrites it. A
    // new screen therefore needs just another if, with no closing else.
    ScriptResult result = ScriptResult::Fail("unknown screen '" + name + "'");
    if (name == "battle-pass") result = Opened(BattlePassDialog::ShowDialog(), "the battle pass");
    if (name == "pass-purchase") result = Opened(BattlePassPurchaseDialog::ShowDialog(), "the pass purchase");
    if (name == "daily-reward") result = Opened(DailyRewardDialog::ShowDialog(), "the login calendar");
    if (name == "achievements") result = Opened(AchievementDialogs::ShowDialog(), "the achievements");
    if (name == "piggy-bank") result = Opened(PiggyBankDialog::ShowDialog(), "the piggy bank");
    if (name == "ads-bonus") result = Opened(AdsBonusDialog::ShowDialog(), "the ads bonus");
    if (name == "idle-income") {
        // The outcome of this call is not tested here, so Ok means the request was made. The same
        // holds for the opponent and profile branches.
        IdleIncomeHandler::ShowDialog();
        result = ScriptResult::Ok();
    }
    if (name == "opponent") {
        // A generated player, kept for the dialog's life.
        static std::unique_ptr<PlayerModel> opponent;
        opponent = PlayerModel::CreateRandomBotData();
        // The dialog is given a plain pointer, so the static above stays the owner after this
        // function returns. The next "opponent" command replaces the model.
        UserProfileHandler::Button_ShowOpponentDialog(opponent.get());
        result = ScriptResult::Ok();
    }
    if (name == "profile") {
        UserProfileHandler::Button_ShowDialog();
        result = ScriptResult::Ok();
    }
    // Gives the game one frame with the new screen before the script's next line runs. The step is
    // taken after a failure too.
    ctx.app.StepFrames(1);
    return result;
}

// expect-pass STEP POINTS [pro|free]
ScriptResult ExpectPass(const Args& a, ScriptContext&) {
    int step = 0, points = 0;
    // The size is tested first, so a[0] and a[1] are read only when they exist, and a[2] only when
    // there are three words.
    if (a.size() < 2 || a.size() > 3 || !ParseWhole(a[0], step) || !ParseWhole(a[1], points) ||
        (a.size() == 3 && a[2] != "pro" && a[2] != "free"))
        return ScriptResult::Fail("usage: expect-pass STEP POINTS [pro|free]");
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (!pass) return ScriptResult::Fail("the player's data is not loaded");
    if (pass->currentStep != step || pass->currentValue != points)
        return ScriptResult::Fail("the pass is at step " + std::to_string(pass->currentStep) + " with " +
                                  std::to_string(pass->currentValue) + " points");
    // The third word is optional: "expect-pass 3 40" ignores the paid track, while "expect-pass 3
    // 40 pro" also needs it to be owned and "free" needs it not to be.
    if (a.size() == 3 && pass->IsPurchasePro() != (a[2] == "pro"))
        return ScriptResult::Fail(std::string("the paid track is ") +
                                  (pass->IsPurchasePro() ? "owned" : "not owned"));
    return ScriptResult::Ok();
}

// expect-pass-cell STEP free|pro open|claimed|locked
ScriptResult ExpectPassCell(const Args& a, ScriptContext&) {
    int step = 0;
    if (a.size() != 3 || !ParseWhole(a[0], step) || (a[1] != "free" && a[1] != "pro"))
        return ScriptResult::Fail("usage: expect-pass-cell STEP free|pro open|claimed|locked");
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    BattlePassData* data = pass ? pass->GetBattlePassDataByStep(step) : nullptr;
    // Points at the optional for the chosen track without copying it, or is null when there is no
    // pass or no data for the step.
    const std::optional<BattlePassStepItem>* cell =
        data ? (a[1] == "free" ? &data->free : &data->pro) : nullptr;
    // Tests the pointer, then the optional behind it. No loaded pass, an unknown step and a step
    // without a cell on this track thus all end in the same "no step" failure.
    const BattlePassStepItem* item = cell && *cell ? &**cell : nullptr;
    if (!item) return ScriptResult::Fail("the pass has no step " + a[0]);
    // Claimed is tested before locked, so a cell that reports both reads as "claimed". "open"
    // means neither.
    const std::string state = item->IsClaimed() ? "claimed" : item->IsLock() ? "locked" : "open";
    if (state != a[2]) return ScriptResult::Fail("the " + a[1] + " cell of step " + a[0] + " is " + state);
    return ScriptResult::Ok();
}

// expect-daily DAY [claimed DAY...]: the calendar's current day and which days are claimed.
ScriptResult ExpectDaily(const Args& a, ScriptContext&) {
    int day = 0;
    if (a.empty() || !ParseWhole(a[0], day))
        return ScriptResult::Fail("usage: expect-daily DAY [CLAIMED_DAY...]");
    UserDailyRewardDatas* calendar = UserDailyRewardDatas::Instance();
    if (!calendar) return ScriptResult::Fail("the player's data is not loaded");
    if (calendar->currentDayIndex != day)
        return ScriptResult::Fail("the calendar is on day " + std::to_string(calendar->currentDayIndex));
    // The words after the first form the full set of claimed days. "expect-daily 3 1 2" needs the
    // current day index to be 3, the entries with dayIndex 1 and 2 to be claimed and the other
    // entries not to be.
    std::vector<int> claimed;
    for (std::size_t i = 1; i < a.size(); ++i) {
        int d = 0;
        if (!ParseWhole(a[i], d)) return ScriptResult::Fail("a claimed day is a number, not '" + a[i] + "'");
        claimed.push_back(d);
    }
    if (calendar->dailyRewardDatas)
        for (const auto& entry : *calendar->dailyRewardDatas) {
            if (!entry) continue;
            // Compared both ways: a listed day that is unclaimed fails, and so does a claimed day
            // that was not listed.
            const bool expected = std::find(claimed.begin(), claimed.end(), entry->dayIndex) != claimed.end();
            if (entry->isClaimed != expected)
                return ScriptResult::Fail("day " + std::to_string(entry->dayIndex) + " is " +
                                          (entry->isClaimed ? "claimed" : "not claimed"));
        }
    return ScriptResult::Ok();
}

}  // namespace

// Meant to run once: a second call would have every name refused and logged, with the first
// handlers kept.
void RegisterSeasonCommands() {
    ScriptRunner::Register("open-season-screen", OpenSeasonScreen);
    ScriptRunner::Register("expect-pass", ExpectPass);
    ScriptRunner::Register("expect-pass-cell", ExpectPassCell);
    ScriptRunner::Register("expect-daily", ExpectDaily);
}
