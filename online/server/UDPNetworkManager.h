#pragma once
// The UDP side channel beside the Socket.IO session: datagrams "event:sessionId:json" to the game
// server's address on its UDP port, and datagrams "event:json" from it read into the class
// registered for the event. Made and opened on first access; its receive routine runs on the
// connection manager's object. Nothing in the game starts it (NetMonobehavior::InitUDP does).
// The socket is connected to the server's end point, so datagrams from anyone else never reach
// the reader.
#include <memory>
#include <string>
#include <string_view>

#include "online/server/GameMessages.h"
#include "platform/core/Routine.h"
#include "platform/net/UdpSocket.h"

class UDPNetworkManager {
public:
    static constexpr const char* Separator = ":";
    static constexpr int ReceiveTimeoutMs = 2000;

    // The one manager, opened on first access; None() while there is none.
    static UDPNetworkManager& Instance();
    static bool Exists() { return static_cast<bool>(instance_); }
    // The manager let go (a failed start tries again with a new one; tests start afresh).
    static void Reset();

    // Opened towards the server (address and end point known, socket connected).
    bool Ready() const { return socket_.IsOpen(); }
    const std::string& ServerAddress() const { return serverAddress_; }
    int ServerPort() const { return serverPort_; }
    std::string LocalAddress() const { return socket_.LocalAddress(); }
    int LocalPort() const { return socket_.LocalPort(); }

    // "event:sessionId:json" of the message, the active session's id; false when not ready or
    // the datagram cannot leave.
    bool Send(const CSMessage& message);
    // A datagram's text split at the first ":" into event and JSON, read into that event's
    // class; none for text without a ":", an event outside the catalogue or JSON that does not
    // read.
    static std::unique_ptr<SCMessage> ReadDatagram(std::string_view text);
    // Every datagram waiting, each handed to its class's handler (what the routine does).
    void ReceiveWaiting();

private:
    UDPNetworkManager() = default;
    void Initialise();
    static engine::Routine ReceiveLoop(int generation);

    static std::unique_ptr<UDPNetworkManager> instance_;
    static inline int generation_ = 0;  // one a manager made: a routine serves only its own
    engine::UdpSocket socket_;
    std::string serverAddress_;
    int serverPort_ = 0;
};
