/*
 * Checks, without any network, the text rules a Socket.IO client depends on: parsing and writing
 * packets, spacing out retries, and turning options into an engine URL plus namespace. Most tests
 * walk a table of inputs and expected results, so a new rule usually means a new row. Parsing and
 * encoding are tested separately against literal strings, which keeps a mistake shared by both
 * from cancelling itself out. Nothing is shared between the tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/net/ReconnectBackoff.h"
#include "platform/net/SocketIoClient.h"
#include "platform/net/SocketIoPacket.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;
using Type = SocketIoPacketType;

TEST(SocketIoPacket, ReadsEveryPacketTheServerSends) {
    struct Case {
        std::string text;
        Type type;
        std::string nsp;
        // Optional because 0 is a real id: "3/kelvora/,0[...]" must give 0, while a packet without
        // digits must give no id at all.
        std::optional<std::uint64_t> id;
        json data;
    };
    // The first digit is the type and digits after the namespace are the id, so "37[]" is type 3
    // with id 7. A comma ends the namespace but may be absent when nothing follows, as in
    // "1/kelvora/". With no namespace written, "/" is expected.
    const Case cases[] = {
        {"0/kelvora/,{\"sid\":\"abc\"}", Type::Connect, "/kelvora/", {}, json{{"sid", "abc"}}},
        {"0{\"sid\":\"abc\"}", Type::Connect, "/", {}, json{{"sid", "abc"}}},
        {"1/kelvora/,", Type::Disconnect, "/kelvora/", {}, nullptr},
        {"1/kelvora/", Type::Disconnect, "/kelvora/", {}, nullptr},
        {"2/kelvora/,[\"welcome\",{\"n\":1}]",
         Type::Event,
         "/kelvora/",
         {},
         json::array({"welcome", {{"n", 1}}})},
        {"2/kelvora/,12[\"question\"]", Type::Event, "/kelvora/", 12, json::array({"question"})},
        {"2[\"a\",1,\"b\"]", Type::Event, "/", {}, json::array({"a", 1, "b"})},
        {"3/kelvora/,0[{\"ok\":true}]", Type::Ack, "/kelvora/", 0, json::array({{{"ok", true}}})},
        {"37[]", Type::Ack, "/", 7, json::array()},
        {"4/kelvora/,{\"message\":\"unauthorized\"}",
         Type::ConnectError,
         "/kelvora/",
         {},
         json{{"message", "unauthorized"}}},
        {"4\"old style\"", Type::ConnectError, "/", {}, "old style"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = ParseSocketIoPacket(c.text);
        // ASSERT rather than EXPECT, since the lines below dereference the packet; a failure here
        // ends the test with the remaining rows unread.
        ASSERT_TRUE(r.packet) << r.error;
        EXPECT_EQ(r.packet->type, c.type);
        EXPECT_EQ(r.packet->nsp, c.nsp);
        EXPECT_EQ(r.packet->id, c.id);
        EXPECT_EQ(r.packet->data, c.data);
    }
}

TEST(SocketIoPacket, RefusesWhatTheClientMustNotActOn) {
    // Each row pairs a text with a fragment of its error. In the last one, 2 is the type and the
    // 16 digits after it are the id, which is refused for its length.
    const std::pair<std::string, std::string> cases[] = {
        {"", "empty packet"},
        {"9", "unknown packet type"},
        {"x[\"a\"]", "unknown packet type"},
        {"2", "EVENT needs a non-empty array"},
        {"2[]", "EVENT needs a non-empty array"},
        {"2{\"a\":1}", "EVENT needs a non-empty array"},
        {"2[1,2]", "EVENT name must be a string"},
        {"2[\"a\"", "payload is not JSON"},
        {"2/kelvora/,[\"a\"]trailing", "payload is not JSON"},
        {"2\xff\xfe", "payload is not JSON"},
        {"3[1]", "ACK without an id"},
        {"31{}", "ACK needs an array"},
        {"0", "CONNECT needs an object payload"},
        {"0[]", "CONNECT needs an object payload"},
        {"1{}", "DISCONNECT takes no payload"},
        {"4[1]", "CONNECT_ERROR needs an object or a string"},
        {"51-[\"a\",{\"_placeholder\":true,\"num\":0}]", "binary packets are not supported"},
        {"6", "binary packets are not supported"},
        {"21234567890123456[\"a\"]", "packet id too long"},
    };
    for (const auto& [text, why] : cases) {
        auto r = ParseSocketIoPacket(text);
        EXPECT_FALSE(r.packet) << text;
        EXPECT_NE(r.error.find(why), std::string::npos) << text << " -> " << r.error;
    }
}

TEST(SocketIoPacket, WritesTheFormsTheServerReads) {
    EXPECT_EQ(EncodeSocketIoPacket({Type::Connect, "/kelvora/", {}, json{{"token", "t"}}}),
              "0/kelvora/,{\"token\":\"t\"}");
    // The comma after a named namespace is written even with no payload, whereas the root
    // namespace is left out entirely, leaving just "0".
    EXPECT_EQ(EncodeSocketIoPacket({Type::Connect, "/kelvora/", {}, nullptr}), "0/kelvora/,");
    EXPECT_EQ(EncodeSocketIoPacket({Type::Connect, "/", {}, nullptr}), "0");
    EXPECT_EQ(EncodeSocketIoPacket({Type::Event, "/kelvora/", 0, json::array({"hello", {{"n", 1}}})}),
              "2/kelvora/,0[\"hello\",{\"n\":1}]");
    EXPECT_EQ(EncodeSocketIoPacket({Type::Ack, "/", 12, json::array({"yes"})}), "312[\"yes\"]");
    EXPECT_EQ(EncodeSocketIoPacket({Type::Disconnect, "/kelvora/", {}, nullptr}), "1/kelvora/,");
    // Bad UTF-8 from the game must not throw on the way out.
    EXPECT_EQ(EncodeSocketIoPacket({Type::Event, "/", {}, json::array({"a\xff"})}), "2[\"a\xEF\xBF\xBD\"]");
}

TEST(ReconnectBackoff, DoublesToTheCapWithinTheSpreadAndRepeatsForASeed) {
    ReconnectBackoff a(1000ms, 5000ms, 0.5, 42), b(1000ms, 5000ms, 0.5, 42);
    // Expected delay before the spread: 1000 doubles to 2000 and 4000, then 8000 is cut to 5000
    // and stays there.
    const long bases[] = {1000, 2000, 4000, 5000, 5000, 5000};
    std::set<long> seen;
    for (long base : bases) {
        auto wait = a.Next();
        EXPECT_EQ(wait, b.Next());
        // A spread of 0.5 allows half the base either way, so 1000 gives 500 to 1500. It applies
        // after the cap, which is why a wait may exceed 5000.
        EXPECT_GE(wait.count(), base / 2);
        EXPECT_LE(wait.count(), base * 3 / 2);
        seen.insert(wait.count());
    }
    EXPECT_GT(seen.size(), 3u);  // spread, not the bare bases
    EXPECT_EQ(a.Attempts(), 6);
    // The upper bound follows from the settings: 5000 * 1.5 = 7500.
    EXPECT_EQ(a.Longest(), 7500ms);
    a.Reset();
    // Proves the restart from the first base: without Reset the wait would be at least 2500.
    EXPECT_LE(a.Next().count(), 1500);

    ReconnectBackoff exact(1000ms, 5000ms, 0.0, 1);
    for (long base : bases) EXPECT_EQ(exact.Next().count(), base);
}

TEST(SocketIoEndpoint, ReadsTheAddressLikeTheOfficialClients) {
    struct Case {
        std::string url;
        std::string enginePath;
        std::string nameSpace;
        std::string engineUrl;
        std::string nsp;
    };
    // The URL's path becomes the namespace unless one is given, so "/" forces the root despite
    // "/kelvora/". Missing slashes are added to "socket.io" and "chat", and the URL's own query
    // goes after the fixed parameters. The last three rows are refused, shown by an empty
    // engineUrl.
    const Case cases[] = {
        {"http://127.0.0.1:11103/kelvora/", "/socket.io/", "",
         "ws://127.0.0.1:11103/socket.io/?EIO=4&transport=websocket", "/kelvora/"},
        {"https://127.0.0.1:8443", "/socket.io/", "",
         "wss://127.0.0.1:8443/socket.io/?EIO=4&transport=websocket", "/"},
        {"http://127.0.0.1:11103/kelvora/", "/kelvora/", "/",
         "ws://127.0.0.1:11103/kelvora/?EIO=4&transport=websocket", "/"},
        {"ws://127.0.0.1:1/a?x=1", "socket.io", "",
         "ws://127.0.0.1:1/socket.io/?EIO=4&transport=websocket&x=1", "/a"},
        {"http://[::1]:2/", "/socket.io/", "chat", "ws://[::1]:2/socket.io/?EIO=4&transport=websocket",
         "/chat"},
        {"kelvora", "/socket.io/", "", "", ""},
        {"http://127.0.0.1:1/a,b", "/socket.io/", "", "", ""},
        {"http://127.0.0.1:1/", "/socket io/", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        SocketIoOptions o;
        o.url = c.url;
        o.enginePath = c.enginePath;
        o.nameSpace = c.nameSpace;
        auto e = SocketIoClient::Resolve(o);
        EXPECT_EQ(e.engineUrl, c.engineUrl);
        // For a refused address only the empty engineUrl is promised, so the namespace goes
        // unchecked.
        if (!c.engineUrl.empty()) {
            EXPECT_EQ(e.nameSpace, c.nsp);
        }
    }
}

}  // namespace
}  // namespace engine
