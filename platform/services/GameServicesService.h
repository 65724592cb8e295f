#pragma once
// The platform's game-services sign-in (the local player the social faces ask about). The desktop
// has no game services: its form reports nobody signed in and says so once in the log, never a
// made-up player. The scripted form answers what a test sets. Main thread only.
#include <memory>
#include <string>

namespace engine {

struct GameServicesUser {
    bool authenticated = false;
    std::string id;
    std::string userName;
};

class GameServicesService {
public:
    virtual ~GameServicesService() = default;
    virtual GameServicesUser LocalUser() = 0;

    static GameServicesService& Installed();
    static void Install(std::shared_ptr<GameServicesService> service);
};

class DesktopGameServicesService : public GameServicesService {
public:
    GameServicesUser LocalUser() override;

private:
    bool told = false;
};

class ScriptedGameServicesService : public GameServicesService {
public:
    GameServicesUser user;
    int asks = 0;
    GameServicesUser LocalUser() override {
        ++asks;
        return user;
    }
};

}  // namespace engine
