/*
 * Lets a script wait for a level to end and check how it ended. Two game events keep one shared
 * slot: starting a level empties it and ending one fills it. The expect-end command steps the game
 * until the slot is filled or the time runs out, so registration has to come before the level that
 * is checked.
 */
#include "app/scripting/EndGameCommands.h"

#include <optional>
#include <string>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "gameplay/CoreGameManager.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Application.h"
#include "platform/core/Event.h"

namespace {

constexpr double kDefaultWaitSeconds = 120.0;

std::optional<EndGameStatus>& LastEnd() {
    static std::optional<EndGameStatus> last;
    return last;
}

std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    // Zero is refused along with negative numbers.
    if (!ParseWhole(text, value) || !(value > 0)) return std::nullopt;
    return value;
}

ScriptResult ExpectEnd(const std::vector<std::string>& args, ScriptContext& ctx) {
    if (args.empty() || args.size() > 2)
        return ScriptResult::Fail("usage: expect-end WIN|FULL_PARKINGLOT [SECONDS]");
    const auto wanted = engine::EnumFromName<EndGameStatus>(args[0]);
    // NONE is a valid name of the enum but not an ending, so it is refused like an unknown word.
    if (!wanted || *wanted == EndGameStatus::NONE)
        return ScriptResult::Fail("expect-end takes WIN or FULL_PARKINGLOT, not '" + args[0] + "'");
    double seconds = kDefaultWaitSeconds;
    if (args.size() == 2) {
        const auto parsed = ParseSeconds(args[1]);
        if (!parsed) return ScriptResult::Fail("expect-end waits a number of seconds, not '" + args[1] + "'");
        seconds = *parsed;
    }
    // An end already recorded is compared at once, without stepping.
    const double until = engine::Time::time() + seconds;
    while (!LastEnd() && engine::Time::time() < until) ctx.app.Step();
    if (!LastEnd())
        return ScriptResult::Fail("the level did not end within " +
                                  (args.size() == 2 ? args[1] : std::string("120")) + " s");
    if (*LastEnd() != *wanted)
        return ScriptResult::Fail("expected the level to end " + args[0] + ", it ended " +
                                  std::string(engine::EnumName(*LastEnd())));
    return ScriptResult::Ok();
}

}  // namespace

void RegisterEndGameCommands() {
    // The address of this static gives both subscriptions a key that stays the same for the whole
    // run.
    static int tag = 0;
    LastEnd().reset();
    // Emptied before each level is set up, so the end of the previous level cannot satisfy a wait
    // on the new one.
    CoreGameManager::onBeforeInitGameCallback.Add(engine::EventKey::Tag(&tag), [] { LastEnd().reset(); });
    CoreGameManager::OnEndGame.Add(engine::EventKey::Tag(&tag),
                                   [](EndGameStatus status) { LastEnd() = status; });
    ScriptRunner::Register("expect-end", ExpectEnd);
}
