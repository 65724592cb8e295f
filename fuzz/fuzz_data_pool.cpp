// The SDK data-pool file reader on arbitrary text: never a crash, and a pool it accepts writes a
// file that reads back to the same pool.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "online/sdk/FDataPool.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    FDataPool& pool = FDataPool::Instance();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!pool.Deserialize(text)) return 0;
    std::string written = pool.Serialize();
    if (!pool.Deserialize(written) || pool.Serialize() != written) std::abort();
    return 0;
}
