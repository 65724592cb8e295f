/*
 * Holds the server settings, the static channel and session, and the routines that build and
 * rebuild that pair. After the first frame a loop tries until ConnectedToServer has made both;
 * from then on the session raises and lowers sessionActive through ActiveSession. A long pause or
 * a change of server discards the pair and starts the loop again. Old pairs are parked until the
 * next Update, so that a rebuild begun inside a channel's callback does not destroy that channel
 * under it.
 */
#include "online/server/NetMonobehavior.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "online/server/UDPNetworkManager.h"
#include "online/server/UserDataManager.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Settings.h"

namespace {

// Guards the four settings below. An empty optional means not read yet: the first getter fills it,
// and the value then stays until a setter or Reset changes it.
std::mutex settingsMutex;
std::optional<std::string> address;
std::optional<int> port;
std::optional<std::string> enginePath;
std::optional<int> udpPort;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

double SecondsOfLocalDay() {
    return engine::Clock::Now().TimeOfDay().TotalSeconds();
}

bool DeviceHasNetwork() {
    return engine::Reachability::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

std::string GameServerSettings::Address() {
    std::lock_guard lock(settingsMutex);
    if (!address) address = Environment("KELVORA_GAME_SERVER");
    return *address;
}

int GameServerSettings::Port() {
    std::lock_guard lock(settingsMutex);
    if (!port) {
        int value = std::atoi(Environment("KELVORA_GAME_SERVER_PORT").c_str());
        // atoi gives 0 for text that is no number, so an unset variable, "abc" and "70000" all end
        // at the default, while "8080" is taken.
        port = value > 0 && value < 65536 ? value : NetworkConstant::PORT;
    }
    return *port;
}

int GameServerSettings::UdpPort() {
    std::lock_guard lock(settingsMutex);
    if (!udpPort) {
        int value = std::atoi(Environment("KELVORA_GAME_SERVER_UDP_PORT").c_str());
        udpPort = value > 0 && value < 65536 ? value : NetworkConstant::PORT_UDP;
    }
    return *udpPort;
}

void GameServerSettings::SetUdpPort(int value) {
    std::lock_guard lock(settingsMutex);
    udpPort = value;
}

std::string GameServerSettings::EnginePath() {
    std::lock_guard lock(settingsMutex);
    if (!enginePath) {
        std::string value = Environment("KELVORA_GAME_SERVER_ENGINE_PATH");
        enginePath = value.empty() ? "/socket.io/" : value;
    }
    return *enginePath;
}

void GameServerSettings::SetAddress(std::string value) {
    std::lock_guard lock(settingsMutex);
    address = std::move(value);
}

void GameServerSettings::SetPort(int value) {
    std::lock_guard lock(settingsMutex);
    port = value;
}

void GameServerSettings::SetEnginePath(std::string value) {
    std::lock_guard lock(settingsMutex);
    enginePath = std::move(value);
}

void GameServerSettings::Reset() {
    std::lock_guard lock(settingsMutex);
    address.reset();
    port.reset();
    enginePath.reset();
    udpPort.reset();
}

std::shared_ptr<FSocketIOChannel> NetMonobehavior::channel;
std::shared_ptr<FSession> NetMonobehavior::session;
bool NetMonobehavior::sessionActive = false;
// Starts true, so ReConect and OnApplicationPause do nothing until a session has become active and
// ActiveSession(true) clears it.
bool NetMonobehavior::reconnecting = true;
float NetMonobehavior::timePause = -0.1f;
bool NetMonobehavior::appIsPause = false;

void NetMonobehavior::ResetStatics() {
    if (session) session->Discard();
    channel.reset();
    session.reset();
    sessionActive = false;
    reconnecting = true;
    timePause = -0.1f;
    appIsPause = false;
    SocketClient::instance().Reset();
    UDPNetworkManager::Reset();
}

void NetMonobehavior::Awake() {
    Singleton<NetMonobehavior>::Awake();
    timePause = -0.1f;
    appIsPause = false;
}

void NetMonobehavior::Start() {
    StartCoroutine([](NetMonobehavior* self) -> engine::Routine {
        co_await engine::WaitForEndOfFrame();
        self->StartConnectLoop();
    }(this));
}

void NetMonobehavior::Update() {
    retired_.clear();
    // A session shares ownership of its channel, so the channel lives until its session goes, not
    // just until the line above. A session SocketClient still holds lives on until the next one
    // takes its place.
    retiredSessions_.clear();
}

void NetMonobehavior::OnDestroy() {
    DiscardCurrent();
    retired_.clear();
    retiredSessions_.clear();
    Singleton<NetMonobehavior>::OnDestroy();
}

std::string NetMonobehavior::Uri() const {
    return "http://" + NetworkConstant::SERVER_IP() + ":" + std::to_string(GameServerSettings::Port()) + "/" +
           NetworkConstant::CONTEXT + "/";
}

void NetMonobehavior::StartConnectLoop() {
    if (connectLoop_) StopCoroutine(connectLoop_);
    connectLoop_ = StartCoroutine(ReConectToServer());
}

engine::Routine NetMonobehavior::ReConectToServer() {
    // One loop at a time; it keeps trying while the device has no network (or no address is set).
    while (true) {
        co_await engine::WaitForSeconds(0.1);
        // True means that the pair was built and started, not that the server answered; failed
        // attempts after that are left to the socket client's own retries.
        if (ConnectedToServer()) break;
    }
    connectLoop_ = {};
}

bool NetMonobehavior::ConnectedToServer() {
    if (!DeviceHasNetwork()) return false;
    // No address: the game plays offline, without a word to the player.
    if (NetworkConstant::SERVER_IP().empty()) return false;
    // The plain assignment discards nothing, so any earlier pair must have gone through
    // DiscardCurrent first.
    channel = std::make_shared<FSocketIOChannel>(Uri());
    session = std::make_shared<FSession>(channel);
    session->AddListener(std::make_shared<NetListener>());
    ++channelsBuilt_;
    channel->Start();
    session->Start();
    return true;
}

void NetMonobehavior::DiscardCurrent() {
    // The old session answers nothing from here on, and the flag is cleared now rather than by a
    // disconnect report that may come late or never, so the new channel starts its own handshake.
    if (session) {
        session->RemoveAllListeners();
        session->Discard();
    }
    if (channel) Retire(channel);
    if (session) retiredSessions_.push_back(session);
    channel.reset();
    session.reset();
    // Written directly, which leaves reconnecting alone: ReConect has already set it and
    // DisconnectServer sets it next. SocketClient may still point at the old session, whose sends
    // are refused because it is discarded.
    sessionActive = false;
}

void NetMonobehavior::Retire(std::shared_ptr<FSocketIOChannel> old) {
    if (old) retired_.push_back(std::move(old));
}

// Unlike ReConect this has no guard, so it rebuilds even while a reconnect is already under way.
void NetMonobehavior::DisconnectServer() {
    if (session) session->Close();
    DiscardCurrent();
    reconnecting = true;
    StartConnectLoop();
}

void NetMonobehavior::ReConect() {
    // The flag is set before anything is torn down, so a call that arrives during the rebuild ends
    // here, until a session becomes active again.
    if (reconnecting) return;
    reconnecting = true;
    DiscardCurrent();
    if (connectLoop_) StopCoroutine(connectLoop_);
    connectLoop_ = {};
    if (refocus_) StopCoroutine(refocus_);
    refocus_ = {};
    timePause = -0.1f;
    // The connect loop waits in game time, so a time scale of 0 would hold it for as long as it
    // lasted.
    engine::Time::SetTimeScale(1);
    appIsPause = false;
    StartConnectLoop();
}

void NetMonobehavior::OnApplicationPause(bool paused) {
    if (reconnecting) return;
    if (paused) {
        if (refocus_) StopCoroutine(refocus_);
        refocus_ = {};
        timePause = -0.1f;
        timePauseSpan_ = SecondsOfLocalDay();
        appIsPause = true;
        return;
    }
    if (!appIsPause || NetworkConstant::SERVER_IP().empty()) return;
    // Paused at second 36000 and resumed at 36030 gives 30, which takes the middle branch and
    // looks at the session after the frame. A result of 200 rebuilds at once, and 1 only clears
    // the pause state.
    timePause = static_cast<float>(SecondsOfLocalDay() - timePauseSpan_);
    if (timePause >= 119) {
        ReConect();
    } else if (timePause > 1.5f) {
        if (refocus_) StopCoroutine(refocus_);
        refocus_ = StartCoroutine(ReForcusApp(timePause));
    } else {
        appIsPause = false;
        timePause = -0.1f;
    }
}

engine::Routine NetMonobehavior::ReForcusApp(float) {
    co_await engine::WaitForEndOfFrame();
    // Cleared before ReConect, which stops whatever routine refocus_ holds; otherwise it would be
    // stopping the very routine that is calling it.
    refocus_ = {};
    if (!sessionActive) ReConect();
    timePause = -0.1f;
    appIsPause = false;
}

void NetMonobehavior::OnChangeServer(const ScChangeServer& message) {
    ServerInfo info{message.server_ip, message.server_tcp_port, message.server_udp_port, message.server_name};
    engine::Settings::Shared().SetString(KEY_SERVER, msgjson::Write(info).dump());
    UserDataManager::Instance()->ClearToken();
    DisconnectServer();
}

std::string NetMonobehavior::DataDefault() {
    ServerInfo info{NetworkConstant::SERVER_IP(), NetworkConstant::PORT, NetworkConstant::PORT_UDP,
                    "kelvora"};
    return msgjson::Write(info).dump();
}

void NetMonobehavior::InitUDP() {
    if (initUdp_) StopCoroutine(initUdp_);
    initUdp_ = StartCoroutine(InitUdpRoutine());
}

engine::Routine NetMonobehavior::InitUdpRoutine() {
    // A manager that could not open is let go and made again on the next try.
    while (true) {
        co_await engine::WaitForSeconds(0.1);
        // Fetched anew on each try, because Reset below lets the manager go and an older reference
        // would dangle. Send is tried only on a ready manager, and a false from it also leads to a
        // new one.
        UDPNetworkManager& udp = UDPNetworkManager::Instance();
        if (udp.Ready() && udp.Send(CSUDPInit())) break;
        UDPNetworkManager::Reset();
    }
    initUdp_ = {};
}

namespace {
// A fresh game has no server connection and the default server settings.
const engine::FreshGame::Entry freshGame{[] {
    NetMonobehavior::ResetStatics();
    GameServerSettings::Reset();
}};
}  // namespace
