#pragma once
// Base64 of RFC 4648 with the standard alphabet and "=" padding. Decoding is strict: no
// whitespace, no missing or misplaced padding, no stray bits in the last group, so a damaged
// text fails instead of decoding to something else. Stateless.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Result.h"

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view text);
    static Result<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
