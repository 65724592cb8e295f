// The UDP side channel against a loopback datagram socket standing in for the server's, and the
// futures' sweep routine on the connection manager's object.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "online/server/ServerLevels.h"
#include "online/server/UDPNetworkManager.h"
#include "platform/core/Clock.h"
#include "tests/online/server/GameServerKit.h"

namespace servertest {
namespace {

// A loopback datagram socket: what the server's UDP port would be.
class UdpPeer {
public:
    UdpPeer() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local);
        socklen_t size = sizeof local;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &size);
        port_ = ntohs(local.sin_port);
    }
    ~UdpPeer() { ::close(fd_); }
    int Port() const { return port_; }
    std::optional<std::string> Receive() {
        char buffer[65536];
        socklen_t size = sizeof from_;
        const ssize_t n =
            ::recvfrom(fd_, buffer, sizeof buffer, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from_), &size);
        if (n < 0) return std::nullopt;
        return std::string(buffer, static_cast<std::size_t>(n));
    }
    // To the end point the last datagram came from.
    void Reply(const std::string& text) { SendTo(ntohs(from_.sin_port), text); }
    void SendTo(int port, const std::string& text) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(static_cast<uint16_t>(port));
        ::sendto(fd_, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }

private:
    int fd_ = -1;
    int port_ = 0;
    sockaddr_in from_{};
};

TEST(UdpDatagram, ReadsTheEventBeforeTheFirstSeparatorAndDropsWhatDoesNotRead) {
    struct Case {
        std::string text;
        bool read;
    };
    const Case cases[] = {
        {R"(sc_popup_data:{"title":"a:b"})", true},  // later separators belong to the JSON
        {R"(sc_popup_data:{})", true},
        {"sc_popup_data", false},
        {R"(sc_unknown:{"title":"x"})", false},
        {R"(sc_popup_data:{"title":)", false},
        {R"(sc_popup_data:[1,2])", false},
        {R"(sc_popup_data:{"title":7})", false},
        {R"(:{"title":"x"})", false},
    };
    for (const auto& c : cases) {
        auto message = UDPNetworkManager::ReadDatagram(c.text);
        EXPECT_EQ(message != nullptr, c.read) << c.text;
    }
    auto message = UDPNetworkManager::ReadDatagram(R"(sc_popup_data:{"title":"a:b"})");
    ASSERT_TRUE(message);
    EXPECT_EQ(static_cast<SCPopupData&>(*message).title, "a:b");
}

TEST_F(GameServerTest, TheSideChannelOpensWithItsSessionAndReadsOnlyTheServersDatagrams) {
    LoggedIn();
    UdpPeer server, stranger;
    GameServerSettings::SetUdpPort(server.Port());
    NetMonobehavior::Instance()->InitUDP();

    std::optional<std::string> opening;
    ASSERT_TRUE(Until([&] { return (opening = server.Receive()).has_value(); }));
    EXPECT_EQ(*opening,
              "f_cs_udp_init:" + NetMonobehavior::session->GetSessionId() + R"(:{"_id":null,"r":0,"ts":0})");

    // A stranger's datagram aimed at the client's port never reaches a handler; junk from the
    // server is dropped; the server's notice is handled.
    stranger.SendTo(UDPNetworkManager::Instance().LocalPort(),
                    R"(sc_popup_data:{"type":"OK_ONLY_CAN_CLOSE","title":"Stranger"})");
    server.Reply("no separator here");
    server.Reply(R"(sc_popup_data:{"type":)");
    server.Reply(R"(sc_popup_data:{"type":"OK_ONLY_CAN_CLOSE","title":"Über UDP","content":"c"})");
    ASSERT_TRUE(Until([] { return NotifyFromServer::Instance()->Title() == "Über UDP"; }));
    EXPECT_TRUE(NotifyFromServer::Instance()->Shown());
    EXPECT_FALSE(headless->log().ContainsSubstring("Stranger"));

    // A client message sent over UDP carries the session and plain ASCII.
    CSChat chat;
    chat.t = "héllo";
    chat.Send(CSMessage::TransportType::UDP);
    std::optional<std::string> sent;
    ASSERT_TRUE(Until([&] { return (sent = server.Receive()).has_value(); }));
    EXPECT_EQ(*sent, "c0.3:" + NetMonobehavior::session->GetSessionId() +
                         R"(:{"_id":null,"r":0,"t":"h\u00e9llo","ts":0})");
}

TEST_F(GameServerTest, TheSideChannelIsTriedAgainUntilItOpens) {
    StartOnline();  // no address yet: the game plays offline
    GameServerSettings::SetAddress("");
    NetMonobehavior::Instance()->InitUDP();
    headless->Seconds(0.5);
    EXPECT_FALSE(UDPNetworkManager::Exists() && UDPNetworkManager::Instance().Ready());
    EXPECT_TRUE(headless->log().ContainsSubstring("UDP side channel not opened"));

    UdpPeer server;
    GameServerSettings::SetAddress("127.0.0.1");
    GameServerSettings::SetUdpPort(server.Port());
    std::optional<std::string> opening;
    ASSERT_TRUE(Until([&] { return (opening = server.Receive()).has_value(); }));
    EXPECT_EQ(opening->rfind("f_cs_udp_init:", 0), 0u);
}

TEST_F(GameServerTest, TheSweepDropsOnePassedExpirySecondPerTwoSecondsOfRealTime) {
    StartOnline();
    auto& futures = FFutureManager::instance();
    const auto now = static_cast<int>(engine::Clock::UtcNowUnixSeconds());
    for (int offset : {-20, -10, 1000}) {
        auto future = std::make_shared<FFuture>();
        future->timeOut = now + offset;
        futures.Put("id" + std::to_string(offset), future);
    }
    ASSERT_EQ(futures.ExpirySeconds(), 3u);
    headless->Frames(2);  // the walk that begins now takes the oldest second first
    EXPECT_EQ(futures.ExpirySeconds(), 2u);
    headless->Seconds(1.5);
    EXPECT_EQ(futures.ExpirySeconds(), 2u);
    headless->Seconds(1);
    EXPECT_EQ(futures.ExpirySeconds(), 1u);
    headless->Seconds(10);
    EXPECT_EQ(futures.ExpirySeconds(), 1u);  // the future one stays
    EXPECT_EQ(futures.Pending(), 3u);        // and every future is still known by its id
}

}  // namespace
}  // namespace servertest
