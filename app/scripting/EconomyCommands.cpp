/*
 * Lets a script grant rewards, pay prices, buy items and check the result through the game's own
 * data classes. Handlers check their words, act on the player's data and mostly step a frame so
 * that the effect can settle. Payments and purchases answer through callbacks, so their results go
 * into two slots that outlive the command, and the matching expect command steps the game until
 * its slot is filled. A new pay or buy empties its slot first, so an expect command belongs after
 * the action it checks.
 */
#include "app/scripting/EconomyCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "data/CostConfig.h"
#include "data/RewardConfig.h"
#include "data/SaveManager.h"
#include "data/StoreConfigs.h"
#include "data/UserBoosters.h"
#include "data/UserGameDatas.h"
#include "data/UserStoreDatas.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"

namespace {

using Args = std::vector<std::string>;

// The last answer of a price or a purchase: none until one comes.
struct Answer {
    bool asked = false;
    // Empty means that no callback has come yet, which is different from false, an answer that
    // says no.
    std::optional<bool> result;
};
// The payment callback reaches the slot through this function and captures nothing, so it can
// still fire frames after the pay command has returned.
Answer& LastPayment() {
    static Answer a;
    return a;
}
Answer& LastPurchase() {
    static Answer a;
    return a;
}

template <engine::NamedEnum E>
std::optional<E> Member(const std::string& name) {
    return engine::EnumFromName<E>(name);
}

std::string AnswerText(const Answer& a) {
    if (!a.result) return "none";
    return *a.result ? "true" : "false";
}

// Steps the game until the answer comes or the time is up, then compares.
ScriptResult ExpectAnswer(const Args& a, ScriptContext& ctx, Answer& answer, const char* usage) {
    if (a.empty() || a.size() > 2) return ScriptResult::Fail(std::string("usage: ") + usage);
    if (a[0] != "true" && a[0] != "false" && a[0] != "none")
        return ScriptResult::Fail("expected true, false or none, not '" + a[0] + "'");
    double seconds = 5;
    if (a.size() == 2 && (!ParseWhole(a[1], seconds) || seconds < 0))
        return ScriptResult::Fail("seconds, not '" + a[1] + "'");
    // Time is counted at 60 frames a second, so the default 5 seconds allow 300 steps, and 0
    // seconds compare at once without a step.
    const int frames = static_cast<int>(seconds * 60);
    // Any answer ends the wait, even the wrong one, so a mismatch fails without using up the
    // remaining time.
    for (int i = 0; i < frames && !answer.result && a[0] != "none"; ++i) ctx.app.Step();
    // To prove that no answer comes, the full time has to pass; stopping early could miss an
    // answer on a later frame.
    if (a[0] == "none") ctx.app.StepSeconds(seconds);
    if (AnswerText(answer) != a[0])
        return ScriptResult::Fail("the answer was " + AnswerText(answer) + ", not " + a[0]);
    return ScriptResult::Ok();
}

// The whole list is parsed before anything is claimed, so a bad word at the end leaves the earlier
// rewards ungranted too.
ScriptResult Grant(const Args& a, ScriptContext& ctx) {
    if (a.size() < 2) return ScriptResult::Fail("usage: grant WHERE KIND:ID:VALUE...");
    RewardList rewards;
    for (std::size_t i = 1; i < a.size(); ++i) {
        const std::string& word = a[i];
        const auto first = word.find(':');
        // When there is no first colon the search starts at npos and finds nothing. Adding 1 to
        // npos would wrap to 0 and search the word from its start.
        const auto second = word.find(':', first == std::string::npos ? first : first + 1);
        if (first == std::string::npos || second == std::string::npos)
            return ScriptResult::Fail("a reward is KIND:ID:VALUE, not '" + word + "'");
        auto kind = Member<RewardType>(word.substr(0, first));
        int id = 0;
        double value = 0;
        if (!kind) return ScriptResult::Fail("no reward kind '" + word.substr(0, first) + "'");
        // For KIND:3:50 the colons are at 4 and 6: the id is the 6 - 4 - 1 = 1 character from 5,
        // and the value is the text from 7 on.
        if (!ParseWhole(word.substr(first + 1, second - first - 1), id) ||
            !ParseWhole(word.substr(second + 1), value))
            return ScriptResult::Fail("a reward is KIND:ID:VALUE, not '" + word + "'");
        rewards.emplace_back(*kind, id, static_cast<int64_t>(value), 0);
    }
    RewardConfig::GetUIFinalListReward(rewards, a[0]);
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

ScriptResult Pay(const Args& a, ScriptContext& ctx) {
    if (a.size() < 3 || a.size() > 4) return ScriptResult::Fail("usage: pay KIND ID VALUE [WHERE]");
    auto kind = Member<CostType>(a[0]);
    int id = 0;
    double value = 0;
    if (!kind) return ScriptResult::Fail("no price kind '" + a[0] + "'");
    if (!ParseWhole(a[1], id) || !ParseWhole(a[2], value))
        return ScriptResult::Fail("pay takes an id and a value");
    const CostConfig price(*kind, id, value);
    // Emptied before the price is checked, so after a refused price expect-paid sees none and not
    // the answer of an earlier payment.
    LastPayment() = Answer{true, std::nullopt};
    if (!price.IsCanUse())
        return ScriptResult::Fail("the price " + a[0] + " " + a[1] + " " + a[2] + " cannot be paid");
    // The slot is already empty here, so an answer given inside Use is kept just like one that
    // comes in a later frame. Without a WHERE word the payment is labelled Script.
    price.Use(a.size() == 4 ? a[3] : "Script", [](bool ok) { LastPayment().result = ok; });
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

ScriptResult Buy(const Args& a, ScriptContext& ctx) {
    int id = 0;
    if (a.size() != 1 || !ParseWhole(a[0], id)) return ScriptResult::Fail("usage: buy ITEM_ID");
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    const StoreConfig* item = catalogue ? catalogue->TryGetStoreConfig(id) : nullptr;
    UserStoreDatas* store = UserStoreDatas::Instance();
    if (!item) return ScriptResult::Fail("the shop has no item " + a[0]);
    if (!store) return ScriptResult::Fail("the player's data is not loaded");
    UserStoreData* counter = nullptr;
    // Called for its effect on the store data; the counter it hands back is not read here.
    store->TryAddUserStoreData(*item, counter);
    // Reached only once the item and the player's data are found, so a buy that fails earlier
    // leaves the last purchase's answer in place.
    LastPurchase() = Answer{true, std::nullopt};
    store->PurchaseItem(*item, [](bool ok) { LastPurchase().result = ok; });
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

ScriptResult ExpectWallet(const Args& a, ScriptContext&) {
    double value = 0;
    if (a.size() != 2 || !ParseWhole(a[1], value))
        return ScriptResult::Fail("usage: expect-wallet KIND VALUE");
    auto kind = Member<BoosterType>(a[0]);
    if (!kind) return ScriptResult::Fail("no wallet kind '" + a[0] + "'");
    UserBoosters* wallet = UserBoosters::Instance();
    if (!wallet) return ScriptResult::Fail("the player's data is not loaded");
    const double held = wallet->GetBoosterCommodity(*kind).value;
    // The comparison is exact, with no tolerance: a wallet holding 10.5 does not match 10.
    if (held != value)
        return ScriptResult::Fail("the wallet holds " + std::to_string(held) + " " + a[0] + ", not " + a[1]);
    return ScriptResult::Ok();
}

ScriptResult ExpectLives(const Args& a, ScriptContext&) {
    int n = 0;
    if (a.size() != 1 || !ParseWhole(a[0], n)) return ScriptResult::Fail("usage: expect-lives N");
    UserLiveDatas* lives = UserLiveDatas::Instance();
    if (!lives) return ScriptResult::Fail("the player's data is not loaded");
    // Runs before the count is read, so the comparison uses the number of lives that this call
    // leaves.
    lives->CheckLive();
    if (lives->currentLive != n)
        return ScriptResult::Fail("the player has " + std::to_string(lives->currentLive) + " lives, not " +
                                  a[0]);
    return ScriptResult::Ok();
}

ScriptResult Save(const Args& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: save");
    SaveManager* manager = SaveManager::Instance();
    // A manager without game data counts as not loaded, so this case is reported apart from a
    // failed write.
    if (!manager || !manager->GameDatas()) return ScriptResult::Fail("the player's data is not loaded");
    if (!manager->SaveDataInstantly()) return ScriptResult::Fail("the save file could not be written");
    return ScriptResult::Ok();
}

ScriptResult Away(const Args& a, ScriptContext& ctx) {
    double seconds = 0;
    if (a.size() != 1 || !ParseWhole(a[0], seconds) || seconds < 0)
        return ScriptResult::Fail("usage: away SECONDS");
    ctx.app.SetFocus(false);
    ctx.app.SetPause(true);
    // One frame runs while paused, so the game meets the pause before the clock moves.
    ctx.app.StepFrames(1);
    // The clock moves in a single jump with no frames in between: away 3600 steps two frames in
    // total, one before the jump and one after the return. Pause and focus are then undone in the
    // reverse of the order in which they were set.
    engine::Clock::Advance(seconds);
    ctx.app.SetPause(false);
    ctx.app.SetFocus(true);
    ctx.app.StepFrames(1);
    return ScriptResult::Ok();
}

}  // namespace

void RegisterEconomyCommands() {
    ScriptRunner::Register("grant", Grant);
    ScriptRunner::Register("pay", Pay);
    // The two expect commands share one wait and comparison; the lambdas only choose the slot and
    // the usage text.
    ScriptRunner::Register("expect-paid", [](const Args& a, ScriptContext& ctx) {
        return ExpectAnswer(a, ctx, LastPayment(), "expect-paid true|false|none [SECONDS]");
    });
    ScriptRunner::Register("buy", Buy);
    ScriptRunner::Register("expect-bought", [](const Args& a, ScriptContext& ctx) {
        return ExpectAnswer(a, ctx, LastPurchase(), "expect-bought true|false|none [SECONDS]");
    });
    ScriptRunner::Register("expect-wallet", ExpectWallet);
    ScriptRunner::Register("expect-lives", ExpectLives);
    // These two names are taken only when still free, so a handler registered earlier under the
    // same name stays in force.
    if (!ScriptRunner::Has("save")) ScriptRunner::Register("save", Save);
    if (!ScriptRunner::Has("away")) ScriptRunner::Register("away", Away);
}
