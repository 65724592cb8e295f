#pragma once
// MD5 digests, for the ad network's test-device id (an MD5 of a device id written as hex). Not
// for security. Stateless.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    static std::optional<Digest> Of(std::span<const uint8_t> bytes);
};

}  // namespace engine
