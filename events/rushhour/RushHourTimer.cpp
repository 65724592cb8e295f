#include "events/rushhour/RushHourTimer.h"

#include "events/rushhour/EventRushHourHandler.h"
#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

void RushHourTimer::LoadRemainTime() {
    EventRushHourHandler* handler = EventRushHourHandler::Instance();
    timer = handler ? handler->LoadEventTimer() : 0;
    ParseRemainTime();
}

std::string RushHourTimer::FormatRemain(double seconds) {
    if (seconds < 0) seconds = 0;
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
    // The day form starts at a whole day, as every other countdown of the game: a period longer
    // than a day would otherwise show only the hours of the day ("06:00:00" for 30 h).
    if (seconds >= 86400) return std::to_string(span.Days()) + "d" + std::to_string(span.Hours()) + "h";
    return span.ToString("hh':'mm':'ss");
}

std::string RushHourTimer::TxtRemainTime() const {
    const std::string time = FormatRemain(timer);
    if (!isShowTitleTimer) return time;
    return LanguageManager::GetStringFormat("DES_END_IN_FM", LanguageCategory::Common, time);
}

void RushHourTimer::ParseRemainTime() {
    if (timer > 0) timer = std::max(0.0, timer - engine::Time::deltaTime());
    if (txtTimer) txtTimer->SetText(TxtRemainTime());
}
