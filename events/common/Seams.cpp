#include "events/common/EventHomeQueueSeam.h"
#include "events/common/HomePageSeam.h"
#include "platform/core/Log.h"

namespace {
EventHomeQueueSeam::Handler& QueueHandler() {
    static EventHomeQueueSeam::Handler handler;
    return handler;
}
HomePageSeam::PlayGame& PlayHandler() {
    static HomePageSeam::PlayGame handler;
    return handler;
}
HomePageSeam::PlayGameDaily& PlayDailyHandler() {
    static HomePageSeam::PlayGameDaily handler;
    return handler;
}
}  // namespace

void EventHomeQueueSeam::AddAction(const std::string& name, Action action) {
    if (QueueHandler()) {
        QueueHandler()(name, std::move(action));
        return;
    }
    engine::Log::Warning("home action " + name + " dropped: the home pop-up queue is not installed");
}

void EventHomeQueueSeam::Install(Handler handler) {
    QueueHandler() = std::move(handler);
}

bool EventHomeQueueSeam::IsInstalled() {
    return static_cast<bool>(QueueHandler());
}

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
