/*
 * Script commands that start a level, wait for its end, and revive or give up after a loss,
 * together with the handlers that send match logs to analytics. The core game's OnEndGame handler
 * stores each end in LastEnd, and the commands read it from there. Starting a level or reviving
 * clears it, so a later expect-result waits for a new end. A win raises the onEndGame signal at
 * once, while a loss holds it back until give-up, because a revive may still continue the level.
 */
#include "app/LevelFlowCommands.h"

#include <charconv>
#include <string>

#include "app/ScriptRunner.h"
#include "data/CostConfig.h"
#include "data/GameplaySignals.h"
#include "data/SaveManager.h"
#include "data/UserGameMatchLogDatas.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/GameplayStartup.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Application.h"
#include "platform/services/AnalyticsService.h"

namespace {

// Its address serves as the key of the three handlers registered below.
const int tag = 0;

// Empty means that no end has been seen since the last play-level or revive. An empty value
// compares unequal to every status, so revive and give-up refuse it without a separate check.
std::optional<EndGameStatus>& LastEnd() {
    static std::optional<EndGameStatus> last;
    return last;
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a", "+12", " 12", an
// empty text and an overflowing one give nothing. A leading minus is accepted, so callers check
// the range themselves.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The snapshot travels as a parameter of its own, so the record's copy is emptied before ToJson.
// The record comes by reference, and the caller's object stays emptied afterwards.
void SendMatch(const std::string& event, LogMatchData& record, const std::string& snapshot) {
    record._gameSnapshot = "";
    engine::AnalyticsService::Installed().LogEvent(
        event, {{"GameDetail", record.ToJson()}, {"GameSnapshot", snapshot}});
}

ScriptResult PlayLevel(const std::vector<std::string>& args, ScriptContext& ctx) {
    const auto level = args.size() == 1 ? Number(args[0]) : std::nullopt;
    // Number lets 0 and negative values through; they are refused here.
    if (!level || *level < 1) return ScriptResult::Fail("usage: play-level N (a level number from 1)");
    // The launcher starts levels once the player's data is open (the match log listens from then).
    for (int frame = 0; !SaveManager::isLoadDataDone && frame < 600; ++frame) ctx.app.Step();
    // The loop above also stops after 600 frames, so the flag decides which of the two ended it.
    if (!SaveManager::isLoadDataDone) return ScriptResult::Fail("play-level: the player's data did not load");
    // Cleared before the level starts; otherwise expect-result would return at once with the
    // previous level's end.
    LastEnd().reset();
    GameplaySignals::onStartGame.Invoke(*level, LevelType::NORMAL, 0);
    GameplayStartup::PlayLevel(*level);
    if (GameplayStartup::LevelCannotStart()) return ScriptResult::Fail("level " + args[0] + " cannot start");
    return ScriptResult::Ok();
}

// Without arguments the price is 900 of BOOSTER 0. All checks come before the payment, so a
// refused command spends nothing.
ScriptResult Revive(const std::vector<std::string>& args, ScriptContext& ctx) {
    if (!args.empty() && args.size() != 3) return ScriptResult::Fail("usage: revive [KIND ID VALUE]");
    CostConfig price(CostType::BOOSTER, 0, 900);
    if (args.size() == 3) {
        const auto kind = engine::EnumFromName<CostType>(args[0]);
        const auto id = Number(args[1]);
        const auto value = Number(args[2]);
        if (!kind || !id || !value) return ScriptResult::Fail("revive takes a price: KIND ID VALUE");
        price = CostConfig(*kind, *id, *value);
    }
    CoreGameManager* core = CoreGameManager::Instance();
    if (!core || LastEnd() != EndGameStatus::FULL_PARKINGLOT)
        return ScriptResult::Fail("revive: no lost level on the board");
    if (!price.IsCanUse()) return ScriptResult::Fail("revive: the price cannot be paid");
    // The sink is read before paying: an ad price paid with a ticket spends it.
    const std::string sink = LogMatch_BoosterUsage::HelperGetSink(price.type);
    std::optional<bool> paid;
    price.Use("Revive", [&paid](bool ok) { paid = ok; });
    const double until = engine::Time::time() + 10;
    while (!paid && engine::Time::time() < until) ctx.app.Step();
    if (!paid || !*paid) return ScriptResult::Fail("revive: the price was not paid");
    core->InformUseBoosting("Revive", LogMatch_BoosterUsage::Reason_Revive, sink);
    // Cleared before OnRevive, so that an end reported from then on is kept and not wiped.
    LastEnd().reset();
    core->OnRevive();
    if (core->ParkingLotManager) core->ParkingLotManager->UnlockFirstParkingSlotIfCan();
    return ScriptResult::Ok();
}

// Raises the signal that the OnEndGame handler held back for the loss. LastEnd is left as it is,
// so expect-result FULL_PARKINGLOT still passes afterwards.
ScriptResult GiveUp(const std::vector<std::string>& args, ScriptContext&) {
    if (!args.empty()) return ScriptResult::Fail("usage: give-up");
    if (LastEnd() != EndGameStatus::FULL_PARKINGLOT)
        return ScriptResult::Fail("give-up: no lost level on the board");
    GameplaySignals::onEndGame.Invoke();
    return ScriptResult::Ok();
}

// Waits for the level to end as wanted, across a revive (expect-end keeps the level's first end).
ScriptResult ExpectResult(const std::vector<std::string>& args, ScriptContext& ctx) {
    // An unknown status name and a missing one both come out empty and lead to the usage message.
    const auto wanted = args.empty() ? std::nullopt : engine::EnumFromName<EndGameStatus>(args[0]);
    const auto seconds = args.size() == 2 ? Number(args[1]) : std::optional<int>(60);
    if (!wanted || !seconds || args.size() > 2)
        return ScriptResult::Fail("usage: expect-result WIN|FULL_PARKINGLOT [SECONDS]");
    // Any end stops the wait, even a wrong one, which then fails at once instead of using up the
    // time. With 0 seconds no frame is stepped and only an end already stored counts.
    const double until = engine::Time::time() + *seconds;
    while (!LastEnd() && engine::Time::time() < until) ctx.app.Step();
    if (LastEnd() != wanted)
        return ScriptResult::Fail(
            "expected the level to end " + args[0] + ", it ended " +
            (LastEnd() ? std::string(engine::EnumName(*LastEnd())) : std::string("not at all")));
    return ScriptResult::Ok();
}

}  // namespace

void RegisterLevelFlowCommands() {
    const auto key = engine::EventKey::Tag(&tag);
    CoreGameManager::OnEndGame.Add(key, [](EndGameStatus status) {
        LastEnd() = status;
        // Other results are only stored; give-up raises the signal for a lost level.
        if (status == EndGameStatus::WIN) GameplaySignals::onEndGame.Invoke();
    });
    UserGameMatchLogDatas::_onGameLogComplete.Add(key, [](LogMatchData& record, const std::string& snapshot) {
        SendMatch("level_end_" + std::string(engine::EnumName(record._levelType)), record, snapshot);
    });
    UserGameMatchLogDatas::_onGameFailLogComplete.Add(
        key, [](LogMatchData& copy, const std::string& snapshot) {
            // This event can also bring a record whose final result is a win; it is not sent as a
            // failure.
            if (copy._finalResult == LogMatch_AttempResultDetail::WIN) return;
            SendMatch("game_level_fail", copy, snapshot);
        });
    ScriptRunner::Register("play-level", PlayLevel);
    ScriptRunner::Register("revive", Revive);
    ScriptRunner::Register("give-up", GiveUp);
    ScriptRunner::Register("expect-result", ExpectResult);
}
