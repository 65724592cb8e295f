#pragma once
// A UDP socket connected to one peer: datagrams go to that peer only, and only that peer's
// datagrams are received (the system drops any other sender's). Non-blocking: Receive answers at
// once with what is waiting. Main thread; nothing runs in the background. Owned by its user.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class UdpSocket {
public:
    UdpSocket();
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Opens the socket towards a dotted IPv4 address and port, with the receive time-out given.
    // False (and the reason in `error`) for an address that is not IPv4, a port outside
    // 1..65535, or a socket the system refuses; an open socket is closed first.
    bool Connect(const std::string& address, int port, int receiveTimeoutMs, std::string* error = nullptr);
    bool IsOpen() const;
    void Close();

    // One datagram; false when the socket is closed or the system refuses it.
    bool Send(std::string_view datagram);
    // The next datagram waiting, none when nothing waits (or the socket is closed).
    std::optional<std::string> Receive();

    // The local end point the system gave the socket ("127.0.0.1", 40123); empty and 0 when closed.
    std::string LocalAddress() const;
    int LocalPort() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
