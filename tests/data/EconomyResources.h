#pragma once
// The shipped designer data as the tests' resources folder, for as long as the object lives.
#include <filesystem>

#include "platform/core/Assets.h"

namespace economytest {

class ShippedResources {
public:
    ShippedResources() { engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources"); }
    ShippedResources(const ShippedResources&) = delete;
    ShippedResources& operator=(const ShippedResources&) = delete;
};

}  // namespace economytest
