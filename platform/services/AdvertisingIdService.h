#pragma once
// The platform's advertising id. Desktop has none (the desktop form answers none, or the id a
// tester sets); the scripted form answers what a test gives, or fails. The installed service is
// process-wide; none installed answers none.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

class AdvertisingIdService {
public:
    virtual ~AdvertisingIdService() = default;
    // The current id; none when the platform has none. May throw when the platform call fails.
    virtual std::optional<std::string> GetAdvertisingId() = 0;

    static AdvertisingIdService& Installed();
    static void Install(std::shared_ptr<AdvertisingIdService> service);
};

// The desktop form: the id from the environment variable KELVORA_ADVERTISING_ID, else none.
class DesktopAdvertisingIdService : public AdvertisingIdService {
public:
    std::optional<std::string> GetAdvertisingId() override;
};

class ScriptedAdvertisingIdService : public AdvertisingIdService {
public:
    std::optional<std::string> id;
    bool fail = false;
    int calls = 0;
    std::optional<std::string> GetAdvertisingId() override {
        ++calls;
        if (fail) throw std::runtime_error("advertising id service unavailable");
        return id;
    }
};

}  // namespace engine
