// The A/B answer reader on arbitrary text: it must never crash, and whatever it accepts must
// write back to an answer that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "online/config/ConfigResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        ConfigResponse r = ConfigResponse::Parse(text);
        (void)r.TestingConfigs();
        (void)r.NonTestConfigs();
        ConfigResponse again = ConfigResponse::Parse(r.ToJson().dump());
        if (again.ToJson() != r.ToJson()) std::abort();
    } catch (const std::exception&) {
    }
    return 0;
}
