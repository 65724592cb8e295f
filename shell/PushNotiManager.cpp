/*
 * Hands reminders to the device's notification service and keeps the shared time slot for those
 * moved out of the night. The PushNoti that takes hours and minutes builds a date and passes it to
 * the other, which does the scheduling. Neither calls ValidateSleepingTime, so a caller who wants
 * the night rule applies it to the time first.
 */
#include "shell/PushNotiManager.h"

#include "platform/core/Clock.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/services/DeviceServices.h"

std::optional<engine::DateTime> PushNotiManager::lastDelayedNotiTime;

void PushNotiManager::ScheduleNoty() {
    CancelAllNoti();
}

void PushNotiManager::CancelAllNoti() {
    engine::Log::Info("Noti cancelled all!");
    engine::DeviceServices::Current().CancelAllNotifications();
}

void PushNotiManager::CancelNoti(int) {}

// Counts from midnight today, not from the current time: dayDelay 1, fireHours 8 and fireMinutes
// 30 give 08:30 tomorrow.
int PushNotiManager::PushNoti(const std::string& title, const std::string& text, int fireHours,
                              int fireMinutes, engine::Color iconColor, int dayDelay,
                              const std::string& intentData, const std::string& smallIcon,
                              const std::string& largeIcon) {
    const engine::DateTime today = engine::Clock::Now().Date();
    engine::DateTime fireTime = today.AddDays(dayDelay).AddHours(fireHours).AddMinutes(fireMinutes);
    return PushNoti(title, text, fireTime, iconColor, intentData, smallIcon, largeIcon);
}

// The colour and the two icon names are accepted but not passed on to the service.
int PushNotiManager::PushNoti(const std::string& title, const std::string& text, engine::DateTime fireTime,
                              engine::Color, const std::string& intentData, const std::string&,
                              const std::string&) {
    engine::DeviceServices::Current().ScheduleNotification({.channel = DEFAULT_CHANNEL_ID,
                                                            .title = title,
                                                            .text = text,
                                                            .fireTime = fireTime.ToIsoString(),
                                                            .intentData = intentData});
    return 0;
}

std::optional<std::string> PushNotiManager::GetLastIntentData() {
    return std::nullopt;
}

std::optional<std::string> PushNotiManager::GetLastNotiContent() {
    return std::nullopt;
}

void PushNotiManager::ResetDelayedNotiTime() {
    lastDelayedNotiTime = engine::Clock::Now().Date().AddHours(6).AddMinutes(30);
}

// Each moved reminder takes the next half-hour slot, so they do not pile up on one minute. After a
// reset, 22:15 becomes 07:00 the next day, and a following 03:00 becomes 07:30 that same day.
void PushNotiManager::ValidateSleepingTime(engine::DateTime& fireTime) {
    const int hour = fireTime.Hour();
    // The whole of hour 19 counts as day: 19:59 stays, 20:00 moves.
    if (hour >= 7 && hour <= 19) return;
    // The Part leaves the first use unset; a reset first gives the documented 07:00 start.
    if (!lastDelayedNotiTime) ResetDelayedNotiTime();
    const engine::DateTime day = hour >= 20 ? fireTime.Date().AddDays(1) : fireTime.Date();
    lastDelayedNotiTime = lastDelayedNotiTime->AddMinutes(30);
    // Only the hour and minute of the slot are used; the day comes from the reminder itself.
    fireTime = day.AddHours(lastDelayedNotiTime->Hour()).AddMinutes(lastDelayedNotiTime->Minute());
}

namespace {
// A fresh game has moved no reminder out of the night yet.
const engine::FreshGame::Entry freshGame{[] { PushNotiManager::lastDelayedNotiTime.reset(); }};
}  // namespace
