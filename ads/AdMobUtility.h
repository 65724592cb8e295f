#pragma once
// The mobile ads network's test-device id of this device: the MD5 of the secure-settings Android
// id, as the network's own console prints it (upper-case hex). Nothing in the game asks for it;
// a developer registers the id to get test ads on a device. Stateless.
#include <optional>
#include <string>
#include <string_view>

class AdMobUtility {
public:
    // This device's test-device id; none when the platform gives no Android id.
    static std::optional<std::string> GetTestDeviceId();
    // The id built from a given Android id: one byte per character, every character outside
    // ASCII as "?", digested with MD5, 32 upper-case hex digits; none when the digest fails.
    static std::optional<std::string> TestDeviceIdOf(std::string_view androidId);
};
