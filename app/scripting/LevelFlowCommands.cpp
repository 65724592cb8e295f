#include "app/scripting/LevelFlowCommands.h"

#include <string>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LevelLoader.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Application.h"

namespace {

const int tag = 0;

std::optional<EndGameStatus>& LastEnd() {
    static std::optional<EndGameStatus> last;
    return last;
}

// The level of the last board that started play, forgotten when the next join is announced.
std::optional<int>& LastStarted() {
    static std::optional<int> last;
    return last;
}

// Waits for the level to end as wanted, across a revive (expect-end keeps the level's first end).
// A new level start forgets the last end.
ScriptResult ExpectResult(const std::vector<std::string>& args, ScriptContext& ctx) {
    const auto wanted = args.empty() ? std::nullopt : engine::EnumFromName<EndGameStatus>(args[0]);
    const auto seconds = args.size() == 2 ? WholeNumber<int>(args[1]) : std::optional<int>(60);
    if (!wanted || !seconds || args.size() > 2)
        return ScriptResult::Fail("usage: expect-result WIN|FULL_PARKINGLOT [SECONDS]");
    const double until = engine::Time::time() + *seconds;
    while (!LastEnd() && engine::Time::time() < until) ctx.app.Step();
    const std::optional<EndGameStatus> ended = LastEnd();
    LastEnd().reset();
    if (ended != wanted)
        return ScriptResult::Fail(
            "expected the level to end " + args[0] + ", it ended " +
            (ended ? std::string(engine::EnumName(*ended)) : std::string("not at all")));
    return ScriptResult::Ok();
}

// Waits until the board of that level has started play (the start after the join's switch).
ScriptResult ExpectLevel(const std::vector<std::string>& args, ScriptContext& ctx) {
    const auto level = args.empty() ? std::nullopt : WholeNumber<int>(args[0]);
    const auto seconds = args.size() == 2 ? WholeNumber<int>(args[1]) : std::optional<int>(10);
    if (!level || !seconds || args.size() > 2) return ScriptResult::Fail("usage: expect-level N [SECONDS]");
    const double until = engine::Time::time() + *seconds;
    while (LastStarted() != level && engine::Time::time() < until) ctx.app.Step();
    if (LastStarted() != level)
        return ScriptResult::Fail("expected level " + args[0] + " to start, " +
                                  (LastStarted() ? "level " + std::to_string(*LastStarted()) + " started"
                                                 : std::string("none started")));
    return ScriptResult::Ok();
}

}  // namespace

void RegisterLevelFlowCommands() {
    const auto key = engine::EventKey::Tag(&tag);
    CoreGameManager::OnEndGame.Add(key, [](EndGameStatus status) { LastEnd() = status; });
    JoinGameManager::onStartGame.Add(key, [](int, LevelType, int) {
        LastEnd().reset();
        LastStarted().reset();
    });
    CoreGameManager::OnStartGame.Add(key, [] {
        const LevelLoader* loader = LevelLoader::Instance();
        LastStarted() = loader ? std::optional<int>(loader->LevelID) : std::nullopt;
    });
    ScriptRunner::Register("expect-result", ExpectResult);
    ScriptRunner::Register("expect-level", ExpectLevel);
}
