// The readers of level texts and board snapshots on arbitrary text: never a crash, and whatever
// reads writes back into a text that reads again to the same board.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gameplay/GameSnapshot.h"
#include "gameplay/GameplayLevelConfigs.h"
#include "gameplay/LevelRawConfig.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto raw = LevelRawConfig::Parse(text)) {
        auto again = LevelRawConfig::Parse(raw.value().ToJson().dump());
        if (!again || !(again.value() == raw.value())) std::abort();
    }
    (void)GameplayLevelConfigs::DesearializeLevelFromJson(text);

    if (auto state = GameSnapshot::StateSnapShot::FromJson(text)) {
        auto again = GameSnapshot::StateSnapShot::FromJson(state.value().ToJson());
        if (!again || !(again.value().RawConfig == state.value().RawConfig) ||
            again.value().BusParkedDatas.size() != state.value().BusParkedDatas.size() ||
            again.value().ParkingSlotOpened != state.value().ParkingSlotOpened)
            std::abort();
    }
    return 0;
}
