#pragma once
// Collision layers: 32 numbered layers, some with names, and masks as bit sets of them. The
// registry of names is process-wide and set up on the main thread before play; "Default" is
// layer 0 and the game's "BusObject" and "ParkingLot" layers are there from the start.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int LayerCount = 32;

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    explicit constexpr LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // The mask of one layer; nothing for a layer out of range.
    static constexpr LayerMask Layer(int layer) {
        return layer >= 0 && layer < LayerCount ? LayerMask(1u << layer) : Nothing();
    }
    constexpr bool Contains(int layer) const { return (Layer(layer).value & value) != 0; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for a layer without a name.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; names no layer has add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Names a free layer; false when the layer is out of range, already named, or the name taken.
    static bool Register(int layer, std::string_view name);
};

}  // namespace engine
