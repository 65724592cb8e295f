#pragma once
// SHA-1 digests, for the stable device and record ids that are the SHA-1 of a UTF-8 text written
// as 40 lower-case hex digits. Not for security. Stateless.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Sha1 {
public:
    using Digest = std::array<uint8_t, 20>;

    static std::optional<Digest> Of(std::span<const uint8_t> bytes);
    // The UTF-8 bytes of text, digested, as 40 lower-case hex digits; nullopt if the digest fails.
    static std::optional<std::string> HexOfText(std::string_view text);
    static std::string ToHex(std::span<const uint8_t> bytes);
};

}  // namespace engine
