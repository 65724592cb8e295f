/*
 * Turns bytes into Brotli data, optionally as Base64 text, and back again. The compressing calls
 * first map the caller's level to a Brotli quality and return the mapping's error before any
 * compression when the level is refused. Decompressing needs no level.
 */
#include "shell/BinaryUtility.h"

#include "platform/codec/Brotli.h"

using engine::Brotli;
using engine::Result;

Result<int> BinaryUtility::QualityForLevel(int level) {
    if (level < 0 || level > 11)
        return Result<int>::Fail("Specified argument was out of the range of valid values. (Parameter 'level')");
    // The scale does not rise evenly: level 0 gives the strongest compression and level 2 the
    // weakest, while 3 to 11 pass through, so levels 0 and 11 give the same quality.
    if (level == 0) return Result<int>::Ok(11);
    if (level == 1) return Result<int>::Ok(1);
    if (level == 2) return Result<int>::Ok(0);
    return Result<int>::Ok(level);
}

Result<std::vector<uint8_t>> BinaryUtility::CompressBinaryBrotli(std::span<const uint8_t> input, int level) {
    auto quality = QualityForLevel(level);
    if (!quality) return Result<std::vector<uint8_t>>::Fail(quality.error());
    return Brotli::Compress(input, *quality);
}

Result<std::string> BinaryUtility::CompressBinaryBrotliToBase64(std::span<const uint8_t> input, int level) {
    auto quality = QualityForLevel(level);
    if (!quality) return Result<std::string>::Fail(quality.error());
    return Brotli::CompressToBase64(input, *quality);
}

Result<std::vector<uint8_t>> BinaryUtility::DecompressBinaryBrotli(std::span<const uint8_t> input) {
    return Brotli::Decompress(input);
}

Result<std::vector<uint8_t>> BinaryUtility::DecompressBase64ToBinaryBrotli(std::string_view base64) {
    return Brotli::DecompressBase64(base64);
}

Result<std::string> BinaryUtility::DecompressBase64ToText(std::string_view base64) {
    auto bytes = Brotli::DecompressBase64(base64);
    if (!bytes) return Result<std::string>::Fail(bytes.error());
    // The bytes are copied unchanged, with no UTF-8 check; building from a range also keeps
    // embedded zero bytes.
    return Result<std::string>::Ok(std::string(bytes->begin(), bytes->end()));
}
