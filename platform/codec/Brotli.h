#pragma once
// Brotli (RFC 7932) compression of whole buffers, and the Brotli-then-Base64 text form the game
// uses for level files and the account backup. Decompression streams into a buffer with a cap on
// the output, so a small hostile input cannot make a huge allocation. Stateless; every failure
// comes back as an error text.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Result.h"

namespace engine {

class Brotli {
public:
    static constexpr int kMinQuality = 0;
    static constexpr int kMaxQuality = 11;
    static constexpr int kDefaultQuality = 11;
    static constexpr int kMinWindow = 10;
    static constexpr int kMaxWindow = 24;
    static constexpr int kDefaultWindow = 22;  // the encoder's own default
    // Far above any level file or save; a stream that would grow past it is refused.
    static constexpr size_t kDefaultMaxOutput = size_t{64} << 20;

    static Result<std::vector<uint8_t>> Compress(std::span<const uint8_t> input,
                                                 int quality = kDefaultQuality, int window = kDefaultWindow);
    // Exactly one stream: a truncated stream, trailing bytes after it and output over maxOutput all fail.
    static Result<std::vector<uint8_t>> Decompress(std::span<const uint8_t> input,
                                                   size_t maxOutput = kDefaultMaxOutput);

    static Result<std::string> CompressToBase64(std::span<const uint8_t> input, int quality = kDefaultQuality,
                                                int window = kDefaultWindow);
    static Result<std::vector<uint8_t>> DecompressBase64(std::string_view text,
                                                         size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace engine
