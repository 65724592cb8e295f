/*
 * Passes each button press to a handler kept in a function-local static, so the holders exist
 * whichever call comes first, and logs a warning when that handler is empty.
 */
#include "events/common/HomePageSeam.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"

namespace {
HomePageSeam::PlayGame& PlayHandler() {
    static engine::Fresh<HomePageSeam::PlayGame> handler;
    return handler;
}
HomePageSeam::PlayGameDaily& PlayDailyHandler() {
    static engine::Fresh<HomePageSeam::PlayGameDaily> handler;
    return handler;
}
}  // namespace

void HomePageSeam::Button_PlayGame() {
    if (PlayHandler()) return PlayHandler()();
    engine::Log::Warning("HomePage::Button_PlayGame is not installed: no level starts");
}

void HomePageSeam::Button_PlayGameDaily(engine::DateTime now) {
    if (PlayDailyHandler()) return PlayDailyHandler()(now);
    engine::Log::Warning("HomePage::Button_PlayGameDaily is not installed: no daily game starts");
}

void HomePageSeam::Install(PlayGame playGame, PlayGameDaily playGameDaily) {
    PlayHandler() = std::move(playGame);
    PlayDailyHandler() = std::move(playGameDaily);
}

bool HomePageSeam::IsInstalled() {
    // A press tests just its own handler, so one can work while this still returns false.
    return PlayHandler() && PlayDailyHandler();
}
