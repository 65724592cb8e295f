// The MessagePack reader on arbitrary bytes: it must never crash, read past the input or
// allocate from a declared length, and whatever it accepts must write back to bytes that read
// back to the same tree.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/codec/MsgPack.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::msgpack;
    Limits limits;
    limits.maxElements = 1u << 16;
    limits.maxStringBytes = 1u << 20;
    size_t used = 0;
    DecodeError error;
    auto value = DecodeOne(std::span(data, size), &used, &error, limits);
    if (!value) {
        Check(error.offset <= size && !error.message.empty());
        return 0;
    }
    Check(used >= 1 && used <= size);

    Writer first;
    Encode(*value, first);
    auto again = Decode(first.Bytes(), nullptr, limits);
    Check(again.has_value());
    Writer second;
    Encode(*again, second);
    Check(second.Bytes() == first.Bytes());
    return 0;
}
