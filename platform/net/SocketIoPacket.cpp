/*
 * Turns Socket.IO text into a checked packet and a packet back into text. Parsing goes strictly
 * left to right over one index: type digit, optional namespace up to a comma, optional decimal id,
 * then JSON up to the end. CheckPayload then matches the payload's shape to the type, so a packet
 * that parsed needs no further shape checks. Encoding writes the same order but does not check the
 * shape.
 */
#include "platform/net/SocketIoPacket.h"

namespace engine {
namespace {

// More digits than this cannot be an id the client gave out, and would overflow.
constexpr std::size_t kMaxIdDigits = 15;

SocketIoParseResult Fail(std::string why) {
    return {std::nullopt, std::move(why)};
}

// Returns an empty string when the payload fits, else the reason, which the parser passes on as
// its error.
std::string CheckPayload(const SocketIoPacket& p) {
    switch (p.type) {
        case SocketIoPacketType::Connect:
            return p.data.is_object() ? "" : "CONNECT needs an object payload";
        case SocketIoPacketType::Disconnect:
            return p.data.is_null() ? "" : "DISCONNECT takes no payload";
        case SocketIoPacketType::ConnectError:
            return p.data.is_object() || p.data.is_string() ? ""
                                                            : "CONNECT_ERROR needs an object or a string";
        case SocketIoPacketType::Event:
            // The empty test must come first, because front() on an empty array is undefined.
            if (!p.data.is_array() || p.data.empty()) return "EVENT needs a non-empty array";
            return p.data.front().is_string() ? "" : "EVENT name must be a string";
        case SocketIoPacketType::Ack:
            if (!p.id) return "ACK without an id";
            return p.data.is_array() ? "" : "ACK needs an array";
        case SocketIoPacketType::BinaryEvent:
        case SocketIoPacketType::BinaryAck:
            return "binary packets are not supported";
    }
    return "unknown packet type";
}

}  // namespace

// For example, 2/chat,17["msg",1] gives an Event with nsp "/chat", id 17 and a two-element array.
SocketIoParseResult ParseSocketIoPacket(std::string_view text) {
    if (text.empty()) return Fail("empty packet");
    char typeChar = text[0];
    if (typeChar < '0' || typeChar > '6') return Fail(std::string("unknown packet type '") + typeChar + "'");
    SocketIoPacket packet;
    packet.type = static_cast<SocketIoPacketType>(typeChar - '0');
    std::size_t i = 1;
    // Refused before the scan: the digits that follow a binary type count attachments and would be
    // read as an id.
    if (packet.type == SocketIoPacketType::BinaryEvent || packet.type == SocketIoPacketType::BinaryAck)
        return Fail("binary packets are not supported");

    if (i < text.size() && text[i] == '/') {
        auto comma = text.find(',', i);
        // Without a comma the namespace takes all the remaining text, so no id or payload follows:
        // "1/chat" is a Disconnect for "/chat".
        if (comma == std::string_view::npos) {
            packet.nsp = std::string(text.substr(i));
            i = text.size();
        } else {
            packet.nsp = std::string(text.substr(i, comma - i));
            i = comma + 1;
        }
    }

    std::size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i > digitsStart) {
        // Checked before std::stoull, which throws on overflow; 15 digits always fit in 64 bits.
        if (i - digitsStart > kMaxIdDigits) return Fail("packet id too long");
        packet.id = std::stoull(std::string(text.substr(digitsStart, i - digitsStart)));
    }

    if (i < text.size()) {
        // With exceptions off, bad JSON comes back as a discarded value instead of a throw.
        packet.data = nlohmann::json::parse(text.substr(i), nullptr, false);
        if (packet.data.is_discarded()) return Fail("payload is not JSON");
    }
    if (auto why = CheckPayload(packet); !why.empty()) return Fail(why);
    return {std::move(packet), {}};
}

std::string EncodeSocketIoPacket(const SocketIoPacket& packet) {
    std::string out(1, static_cast<char>('0' + static_cast<int>(packet.type)));
    // The root namespace is left out, which the parser reads back as the default "/". An Ack with
    // id 17 and an empty array becomes "317[]".
    if (!packet.nsp.empty() && packet.nsp != "/") out += packet.nsp + ",";
    if (packet.id) out += std::to_string(*packet.id);
    if (!packet.data.is_null())
        out += packet.data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return out;
}

}  // namespace engine
