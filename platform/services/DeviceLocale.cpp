#include "platform/services/DeviceLocale.h"

#include <cstdlib>
#include <mutex>

#include "platform/core/FreshGame.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::optional<std::string> g_override;

std::string Current() {
    {
        std::lock_guard lock(g_mutex);
        if (g_override) return *g_override;
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "";
}

bool IsLetters(const std::string& s) {
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return !s.empty();
}

}  // namespace

std::string DeviceLocale::RegionCode() {
    std::string loc = Current();
    auto sep = loc.find_first_of("_-");
    if (sep == std::string::npos) return "US";
    std::string region = loc.substr(sep + 1, 2);
    if (region.size() != 2 || !IsLetters(region)) return "US";
    for (auto& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return region;
}

std::string DeviceLocale::LanguageCode() {
    std::string loc = Current();
    std::string lang = loc.substr(0, loc.find_first_of("_-.@"));
    if (lang.size() < 2 || lang.size() > 3 || !IsLetters(lang)) return "en";
    for (auto& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lang;
}

void DeviceLocale::SetOverride(std::optional<std::string> locale) {
    std::lock_guard lock(g_mutex);
    g_override = std::move(locale);
}

namespace {
// A fresh game reads the device's own locale.
const FreshGame::Entry freshGame{[] { DeviceLocale::SetOverride(std::nullopt); }};
}  // namespace

}  // namespace engine
