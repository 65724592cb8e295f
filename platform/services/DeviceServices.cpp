#include "platform/services/DeviceServices.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

extern char** environ;

namespace engine {

namespace {

std::shared_ptr<DeviceServices>& Installed() {
    static Fresh<std::shared_ptr<DeviceServices>> installed;
    return installed;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

DeviceServices& DeviceServices::Current() {
    static DesktopDeviceServices desktop;
    auto& installed = Installed();
    return installed ? *installed : desktop;
}

void DeviceServices::Install(std::shared_ptr<DeviceServices> services) {
    Installed() = std::move(services);
}

bool DeviceServices::IsWebLink(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t schemeLength = StartsWith(lower, "https://") ? 8 : StartsWith(lower, "http://") ? 7 : 0;
    if (schemeLength == 0 || url.size() <= schemeLength) return false;
    // A control character or a space has no place in a link and may confuse the opener.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

int DesktopDeviceServices::ScheduleNotification(const LocalNotification& n) {
    const int id = nextId_++;
    nlohmann::json line = {{"id", id},       {"channel", n.channel},   {"title", n.title},
                           {"text", n.text}, {"fireTime", n.fireTime}, {"intentData", n.intentData}};
    std::ofstream out(DataFolder::Path() / "notifications.jsonl", std::ios::app);
    if (out) out << line.dump() << '\n';
    Log::Info("local notification " + std::to_string(id) + " at " + n.fireTime + ": " + n.text);
    return id;
}

void DesktopDeviceServices::CancelAllNotifications() {
    Log::Info("local notifications: all cancelled");
}

void DesktopDeviceServices::RequestReview() {
    Log::Info("store review: the desktop has no review flow; nothing opened");
}

void DesktopDeviceServices::RequestUpdateCheck() {
    Log::Info("in-app update: the desktop has no update check; no newer build reported");
}

bool DesktopDeviceServices::OpenUrl(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("open link refused (only http and https links open): " + url);
        return false;
    }
    // The link is one argument of xdg-open: nothing in it reaches a shell.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("open link: xdg-open could not be started for " + url);
        return false;
    }
    // The opener returns at once on the desktop; its exit is collected off the frame loop.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    Log::Info("open link: " + url);
    return true;
}

int ScriptedDeviceServices::ScheduleNotification(const LocalNotification& notification) {
    notifications.push_back(notification);
    return static_cast<int>(notifications.size());
}

void ScriptedDeviceServices::CancelAllNotifications() {
    ++cancelAllCount;
}

bool ScriptedDeviceServices::OpenUrl(const std::string& url) {
    if (!IsWebLink(url)) return false;
    openedUrls.push_back(url);
    return true;
}

}  // namespace engine
