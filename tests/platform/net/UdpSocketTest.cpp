/*
 * Runs UdpSocket against real loopback sockets: first with end points that Connect must refuse,
 * then with a peer and a stranger that both send to it. PlainSocket makes the system calls
 * directly, so the other side of the exchange does not depend on the class under test. The peer's
 * port must be known before Connect, and LocalPort afterwards tells both senders where to aim.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

#include <string>

#include "platform/net/UdpSocket.h"

namespace engine {
namespace {

TEST(UdpSocket, RefusesWhatIsNotAnIpv4EndPointAndStaysClosed) {
    struct Case {
        std::string address;
        int port;
    };
    // In order: no address, a host name instead of digits, an IPv6 address, port 0, and a port
    // above 65535.
    const Case cases[] = {{"", 9}, {"localhost", 9}, {"::1", 9}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}};
    for (const auto& c : cases) {
        UdpSocket socket;
        std::string error;
        EXPECT_FALSE(socket.Connect(c.address, c.port, 2000, &error)) << c.address << ":" << c.port;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(socket.IsOpen());
        EXPECT_FALSE(socket.Send("x"));
        EXPECT_FALSE(socket.Receive());
        EXPECT_EQ(socket.LocalPort(), 0);
    }
}

// A bound loopback datagram socket of the system's own.
struct PlainSocket {
    PlainSocket() {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        // The port stays zero here, so bind picks a free one and getsockname below reads it back.
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
        socklen_t size = sizeof local;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size);
        port = ntohs(local.sin_port);
    }
    ~PlainSocket() { ::close(fd); }
    void SendTo(int to, const std::string& text) const {
        sockaddr_in peer{};
        peer.sin_family = AF_INET;
        peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        peer.sin_port = htons(static_cast<uint16_t>(to));
        ::sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&peer), sizeof peer);
    }
    std::string Wait() const {
        char buffer[2048];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);  // blocking: the datagram is on its way
        return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(n));
    }
    int fd = -1;
    int port = 0;
};

TEST(UdpSocket, TradesDatagramsWithItsPeerOnlyAndAnswersAtOnceWhenNothingWaits) {
    PlainSocket peer, stranger;
    UdpSocket socket;
    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.port, 2000));
    EXPECT_EQ(socket.LocalAddress(), "127.0.0.1");
    EXPECT_FALSE(socket.Receive());

    ASSERT_TRUE(socket.Send("one:two"));
    EXPECT_EQ(peer.Wait(), "one:two");

    // The stranger's datagram goes first; only the peer's arrives.
    stranger.SendTo(socket.LocalPort(), "stranger");
    peer.SendTo(socket.LocalPort(), "peer");
    std::optional<std::string> got;
    // Receive does not wait for a datagram, so the test polls; the bound ends the loop if none
    // comes.
    for (int i = 0; i < 1000000 && !got; ++i) got = socket.Receive();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, "peer");
    // Shows that the stranger's datagram was dropped and not merely queued behind the peer's.
    EXPECT_FALSE(socket.Receive());
}

}  // namespace
}  // namespace engine
