// The level-file reader (Base64, then Brotli) on arbitrary text, and Brotli alone on arbitrary
// bytes: errors are fine, crashes and unbounded output are not. Base64 is strict, so any text it
// accepts must be exactly what encoding its bytes gives back.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/codec/Base64.h"
#include "platform/codec/Brotli.h"

namespace {

constexpr size_t kCap = 4u << 20;

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto decoded = engine::Base64::Decode(text);
    if (decoded) {
        Check(engine::Base64::Encode(*decoded) == text);
        auto level = engine::Brotli::Decompress(*decoded, kCap);
        if (level) Check(level->size() <= kCap);
    }
    auto raw = engine::Brotli::Decompress(std::span(data, size), kCap);
    if (raw) Check(raw->size() <= kCap);
    return 0;
}
