#include "platform/physics/LayerMask.h"

#include <array>
#include <string>

namespace engine {

namespace {

std::array<std::string, LayerMask::LayerCount>& Names() {
    static std::array<std::string, LayerMask::LayerCount> names = [] {
        std::array<std::string, LayerMask::LayerCount> n;
        n[0] = "Default";
        n[8] = "BusObject";
        n[9] = "ParkingLot";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < LayerCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return Names()[layer];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) mask = mask | Layer(NameToLayer(name));
    return mask;
}

bool LayerMask::Register(int layer, std::string_view name) {
    if (layer < 0 || layer >= LayerCount || name.empty()) return false;
    if (!Names()[layer].empty() || NameToLayer(name) >= 0) return false;
    Names()[layer] = std::string(name);
    return true;
}

}  // namespace engine
