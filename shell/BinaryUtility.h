#pragma once
// Packs bytes into text and back: Brotli compression followed by standard Base64, the form of
// downloaded level files, developer test levels and the account backup. Errors (a level out of
// range, bad Base64, a damaged stream, output over the engine's cap) go back to the caller.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Result.h"

class BinaryUtility {
public:
    // level: 0 gives quality 11, 1 gives 1, 2 gives 0, 3 to 11 that quality; others are refused.
    static engine::Result<std::vector<uint8_t>> CompressBinaryBrotli(std::span<const uint8_t> input, int level);
    static engine::Result<std::string> CompressBinaryBrotliToBase64(std::span<const uint8_t> input, int level);
    static engine::Result<std::vector<uint8_t>> DecompressBinaryBrotli(std::span<const uint8_t> input);
    static engine::Result<std::vector<uint8_t>> DecompressBase64ToBinaryBrotli(std::string_view base64);
    // The decompressed bytes as text (level files are UTF-8 JSON).
    static engine::Result<std::string> DecompressBase64ToText(std::string_view base64);

    static engine::Result<int> QualityForLevel(int level);
};
