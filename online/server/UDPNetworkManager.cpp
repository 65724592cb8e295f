/*
 * Runs the UDP side channel: one manager owns the socket, sends messages as text datagrams and
 * turns incoming ones into message objects whose handlers it calls. A routine polls the socket
 * every 0.1 seconds and is tied to its manager by a generation number.
 */
#include "online/server/UDPNetworkManager.h"

#include "online/server/GameSession.h"
#include "online/server/NetMonobehavior.h"
#include "platform/core/Log.h"

std::unique_ptr<UDPNetworkManager> UDPNetworkManager::instance_;

UDPNetworkManager& UDPNetworkManager::Instance() {
    if (!instance_) {
        instance_.reset(new UDPNetworkManager());
        // Raised before Initialise, which passes the number to the receive routine.
        ++generation_;
        instance_->Initialise();
    }
    return *instance_;
}

void UDPNetworkManager::Reset() {
    instance_.reset();
}

void UDPNetworkManager::Initialise() {
    serverAddress_ = NetworkConstant::SERVER_IP();
    serverPort_ = GameServerSettings::UdpPort();
    std::string error;
    // A failed connect leaves a manager that is not ready; later calls return that same one until
    // Reset.
    if (!socket_.Connect(serverAddress_, serverPort_, ReceiveTimeoutMs, &error)) {
        engine::Log::Warning("UDP side channel not opened: " + error);
        return;
    }
    if (!NetMonobehavior::Exists()) return;
    NetMonobehavior* host = NetMonobehavior::Instance();
    host->StartCoroutine(ReceiveLoop(generation_));
}

bool UDPNetworkManager::Send(const CSMessage& message) {
    if (!Ready()) return false;
    LogUtil::debug(message);
    std::string datagram = message.GetEvent();
    datagram += Separator;
    datagram += SocketClient::instance().GetSessionId();
    datagram += Separator;
    datagram += message.ToJson().dump(-1, ' ', true);  // ASCII: anything else is escaped
    return socket_.Send(datagram);
}

std::unique_ptr<SCMessage> UDPNetworkManager::ReadDatagram(std::string_view text) {
    // Only the first colon splits, as JSON has its own: ping:{"a":1} gives the event ping and the
    // body {"a":1}.
    const auto colon = text.find(Separator);
    if (colon == std::string_view::npos) return nullptr;
    const std::string event(text.substr(0, colon));
    if (!FClientManager::instance().getEventType(event)) return nullptr;
    auto body = nlohmann::json::parse(text.substr(colon + 1), nullptr, false);
    if (body.is_discarded()) {
        engine::Log::Warning("Game server: \"" + event + "\" over UDP is not JSON and is dropped");
        return nullptr;
    }
    return FClientManager::ReadEvent(event, nlohmann::json::array({std::move(body)}));
}

void UDPNetworkManager::ReceiveWaiting() {
    while (auto datagram = socket_.Receive()) {
        auto message = ReadDatagram(*datagram);
        if (!message) continue;
        LogUtil::debug(*message);
        message->OnData();
    }
}

// The number matters when Reset and Instance both run during the wait: a manager exists again, but
// 2 differs from 1, so the old routine ends.
engine::Routine UDPNetworkManager::ReceiveLoop(int generation) {
    // Ends with its object, and on its next turn once its manager has been let go.
    while (instance_ && generation_ == generation) {
        instance_->ReceiveWaiting();
        co_await engine::WaitForSecondsRealtime(0.1);
    }
}
