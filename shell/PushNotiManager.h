#pragma once
// PushNotiManager: the game's door to local notifications (return reminders on the channel
// "QEV_default"), and the night rule that moves a reminder out of the sleeping hours. Scheduling
// hands the reminder to the device's notification service and returns 0 as the game has always
// expected; nothing reads the id. Main thread only.
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/math/Color.h"

class PushNotiManager {
public:
    static constexpr const char* NAME_SMALL_ICON = "icon_s";
    static constexpr const char* NAME_LARGE_ICON = "icon_l";
    static constexpr const char* DEFAULT_CHANNEL_ID = "QEV_default";

    // The time of day last given to a reminder moved out of the night; unset until reset.
    static std::optional<engine::DateTime> lastDelayedNotiTime;

    static void ScheduleNoty();
    static void CancelAllNoti();
    static void CancelNoti(int id);
    static int PushNoti(const std::string& title, const std::string& text, int fireHours, int fireMinutes,
                        engine::Color iconColor, int dayDelay, const std::string& intentData,
                        const std::string& smallIcon = NAME_SMALL_ICON,
                        const std::string& largeIcon = NAME_LARGE_ICON);
    static int PushNoti(const std::string& title, const std::string& text, engine::DateTime fireTime,
                        engine::Color iconColor, const std::string& intentData,
                        const std::string& smallIcon = NAME_SMALL_ICON,
                        const std::string& largeIcon = NAME_LARGE_ICON);
    // No notification payload reaches the game: none.
    static std::optional<std::string> GetLastIntentData();
    static std::optional<std::string> GetLastNotiContent();
    static void CheckChannel() {}
    static void RegisterChannel() {}

    // Today (local) at 06:30:00.
    static void ResetDelayedNotiTime();
    // Hours 7 to 19 stay; other hours move to lastDelayedNotiTime + 30 min on the same day
    // (hour 6 or earlier) or the next (20 or later). Resets first when never reset.
    static void ValidateSleepingTime(engine::DateTime& fireTime);
};
