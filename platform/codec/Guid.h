#pragma once
// A 128-bit GUID: new random ones (version 4, RFC 4122 variant) for session ids, message ids and
// log records, in the 36-character lower-case 8-4-4-4-12 text form. A value type.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    // Gives 32 random bits per call. Tests inject a scripted one; the default is std::random_device.
    using RandomSource = std::function<uint32_t()>;

    Guid() = default;  // all zeros
    explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Guid NewRandom();
    static Guid NewRandom(const RandomSource& random);
    // Accepts the 36-character hyphenated form in either case; anything else is nullopt.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString() const;
    const std::array<uint8_t, 16>& Bytes() const { return bytes_; }
    bool IsZero() const;
    int Version() const { return bytes_[6] >> 4; }

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace engine
