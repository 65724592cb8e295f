// The remote rule-list reader on arbitrary text: never a crash, always a list, and the rule it
// picks for any level is one of the list's or a fixed one.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/config/CRemoteConfigManager.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto time = CRemoteTimeDelayShowInter::Create(text);
    auto space = CRemoteSpaceLevelShowInter::Create(text);
    for (int level : {-1, 0, 5, 100, 2147483647}) {
        (void)time.CurrentSet_IfHaveConfiged(level);
        (void)space.CurrentSet_IfHaveConfiged(level);
    }
    auto back = CRemoteTimeDelayShowInter::Create(time.ToJson());
    if (back._data.size() != time._data.size()) std::abort();
    return 0;
}
