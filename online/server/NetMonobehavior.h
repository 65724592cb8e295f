#pragma once
// The game side's owner of the server connection: waits for a network, builds the channel and the
// session for the game server's address, owns the flag that says a session is active, and
// rebuilds after a long pause or when the server moves the client. With no address set the game
// plays offline and nothing is built.
#include <memory>
#include <string>

#include "online/server/GameSession.h"
#include "platform/core/Routine.h"
#include "shell/Singleton.h"

// Where the game server lives. Deployment settings read from the environment on first use
// (KELVORA_GAME_SERVER: an address such as "10.0.0.5", empty in the shipped game = offline;
// KELVORA_GAME_SERVER_PORT, default 11103; KELVORA_GAME_SERVER_ENGINE_PATH, default
// "/socket.io/"). Tests set them directly.
class GameServerSettings {
public:
    static std::string Address();
    static int Port();
    // The UDP side channel's port on the same address.
    static int UdpPort();
    static std::string EnginePath();
    static void SetAddress(std::string address);
    static void SetPort(int port);
    static void SetUdpPort(int port);
    static void SetEnginePath(std::string path);
    static void Reset();
};

struct NetworkConstant {
    static std::string SERVER_IP() { return GameServerSettings::Address(); }
    static constexpr const char* CONTEXT = "kelvora";
    static constexpr int PORT = 11103;
    static constexpr int PORT_UDP = 11133;
};

struct ServerInfo {
    std::string server_ip;
    std::int32_t server_tcp_port = 0;
    std::int32_t server_udp_port = 0;
    std::string server_name;
    template <class V>
    void Visit(V&& v) {
        v("server_ip", server_ip);
        v("server_tcp_port", server_tcp_port);
        v("server_udp_port", server_udp_port);
        v("server_name", server_name);
    }
};

class NetMonobehavior : public Singleton<NetMonobehavior> {
public:
    ENGINE_TYPE_NAME("NetMonobehavior")
public:
    static constexpr const char* KEY_SERVER = "key_server_info";

    static std::shared_ptr<FSocketIOChannel> channel;
    static std::shared_ptr<FSession> session;
    static bool sessionActive;
    static bool reconnecting;
    static float timePause;
    static bool appIsPause;

    static void ActiveSession(bool value) {
        sessionActive = value;
        reconnecting = !sessionActive;
    }
    static bool Exists() { return !IsNull(); }

    bool ConnectedToServer();
    void DisconnectServer();
    void ReConect();
    void OnChangeServer(const ScChangeServer& message);
    static std::string DataDefault();
    // Starts the UDP side channel (nothing in the game calls it): the manager made and its
    // opening message sent, tried again every 0.1 s of game time until it goes.
    void InitUDP();
    std::string Uri() const;
    // Channels let go this frame, ended on the next (never inside their own callbacks).
    void Retire(std::shared_ptr<FSocketIOChannel> old);
    int ChannelsBuilt() const { return channelsBuilt_; }

    // The static state back to a fresh start (tests).
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Routine ReConectToServer();
    engine::Routine ReForcusApp(float length);
    engine::Routine InitUdpRoutine();
    void StartConnectLoop();
    void DiscardCurrent();

    engine::Coroutine connectLoop_;
    engine::Coroutine refocus_;
    engine::Coroutine initUdp_;
    double timePauseSpan_ = 0;  // seconds of the local day at the last pause
    std::vector<std::shared_ptr<FSocketIOChannel>> retired_;
    std::vector<std::shared_ptr<FSession>> retiredSessions_;
    int channelsBuilt_ = 0;
};
