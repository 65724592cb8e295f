#pragma once
// The Socket.IO (protocol v5) packet inside an Engine.IO message: reading with every check the
// client relies on, and writing. Plain functions over values; the client is their one user.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

enum class SocketIoPacketType {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

struct SocketIoPacket {
    SocketIoPacketType type = SocketIoPacketType::Event;
    std::string nsp = "/";
    std::optional<std::uint64_t> id;
    nlohmann::json data;  // null when the packet has no payload
};

struct SocketIoParseResult {
    std::optional<SocketIoPacket> packet;
    std::string error;  // why the text is not a packet the client accepts
};

// Reads the text after the Engine.IO message type. Binary packets are refused (the client does
// not take attachments), and so is any payload whose shape does not fit its type.
SocketIoParseResult ParseSocketIoPacket(std::string_view text);

// The text to send after the Engine.IO message type "4". Invalid UTF-8 in strings is replaced.
std::string EncodeSocketIoPacket(const SocketIoPacket& packet);

}  // namespace engine
