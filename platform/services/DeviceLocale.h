#pragma once
// The device's own language and region, as the platform's locale plugin reports them. On the
// desktop they come from the environment (LC_ALL, LC_MESSAGES, LANG: "vi_VN.UTF-8" gives "vi" and
// "VN"); a setting fixes them for tests.
#include <optional>
#include <string>

namespace engine {

class DeviceLocale {
public:
    // Two-letter country code; "US" when nothing tells.
    static std::string RegionCode();
    // Two-letter language code; "en" when nothing tells.
    static std::string LanguageCode();
    static void SetOverride(std::optional<std::string> locale);  // "vi_VN" form
};

}  // namespace engine
