#pragma once
// The device's secure settings as the platform bridge reads them; only the Android id is asked
// for (the ad network's test-device id is built from it). Desktop has none (the desktop form
// answers none, or the id a tester sets); the scripted form answers what a test gives. The
// installed service is process-wide.
#include <memory>
#include <optional>
#include <string>

namespace engine {

class SecureSettingsService {
public:
    virtual ~SecureSettingsService() = default;
    // The secure-settings Android id; none when the platform has none.
    virtual std::optional<std::string> GetAndroidId() = 0;

    static SecureSettingsService& Installed();
    // nullptr goes back to the desktop form.
    static void Install(std::shared_ptr<SecureSettingsService> service);
};

// The desktop form: the id from the environment variable KELVORA_ANDROID_ID, else none.
class DesktopSecureSettingsService : public SecureSettingsService {
public:
    std::optional<std::string> GetAndroidId() override;
};

class ScriptedSecureSettingsService : public SecureSettingsService {
public:
    std::optional<std::string> androidId;
    std::optional<std::string> GetAndroidId() override { return androidId; }
};

}  // namespace engine
