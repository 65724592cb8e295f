#pragma once
// The shipped designer data as the tests' resources folder, for as long as the object lives.
#include <filesystem>

#include "platform/core/Assets.h"

namespace economytest {

class ShippedResources {
public:
    ShippedResources() : saved_(engine::Assets::Root()) {
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
    }
    ~ShippedResources() { engine::Assets::SetRoot(saved_); }
    ShippedResources(const ShippedResources&) = delete;
    ShippedResources& operator=(const ShippedResources&) = delete;

private:
    std::filesystem::path saved_;
};

}  // namespace economytest
