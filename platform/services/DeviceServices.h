#pragma once
// The device's small services that the shell reaches: local notifications, the store's review
// flow and in-app update check, and opening a web link.
//
// The desktop forms: a local notification is appended as one JSON line to "notifications.jsonl"
// in the persistent data folder and logged; review and update open nothing and say so in the log;
// a link is handed to the desktop (xdg-open, as one argument, never through a shell) only when it
// is an http or https address, and every other scheme is refused. The scripted forms record what
// they were asked, for tests. Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct LocalNotification {
    std::string channel;
    std::string title;
    std::string text;
    std::string fireTime;  // ISO-8601 local time
    std::string intentData;
};

class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    // An id above 0 when the notification was taken.
    virtual int ScheduleNotification(const LocalNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void RequestReview() = 0;
    virtual void RequestUpdateCheck() = 0;
    // False when the link was refused or could not be handed over.
    virtual bool OpenUrl(const std::string& url) = 0;

    // The desktop form unless a test installed another. Install(nullptr) goes back to it.
    static DeviceServices& Current();
    static void Install(std::shared_ptr<DeviceServices> services);

    // Only http:// and https:// links with something after the scheme.
    static bool IsWebLink(const std::string& url);
};

class DesktopDeviceServices : public DeviceServices {
public:
    int ScheduleNotification(const LocalNotification& notification) override;
    void CancelAllNotifications() override;
    void RequestReview() override;
    void RequestUpdateCheck() override;
    bool OpenUrl(const std::string& url) override;

private:
    int nextId_ = 1;
};

class ScriptedDeviceServices : public DeviceServices {
public:
    std::vector<LocalNotification> notifications;
    int cancelAllCount = 0;
    int reviewRequests = 0;
    int updateChecks = 0;
    std::vector<std::string> openedUrls;  // only the links that were accepted

    int ScheduleNotification(const LocalNotification& notification) override;
    void CancelAllNotifications() override;
    void RequestReview() override { ++reviewRequests; }
    void RequestUpdateCheck() override { ++updateChecks; }
    bool OpenUrl(const std::string& url) override;
};

}  // namespace engine
