/*
 * Keeps a material's main colour apart from its other named colours, and shares one material per
 * colour through a process-wide table keyed by the exact bits of the four channels. Nothing here
 * removes entries from that table.
 */
#include "platform/render/Material.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine {

namespace {

using ColorKey = std::array<std::uint32_t, 4>;

ColorKey KeyOf(const Color& c) {
    // +0.0f folds -0.0f into one key; the colour tables never hold NaN.
    return {std::bit_cast<std::uint32_t>(c.r + 0.0f), std::bit_cast<std::uint32_t>(c.g + 0.0f),
            std::bit_cast<std::uint32_t>(c.b + 0.0f), std::bit_cast<std::uint32_t>(c.a + 0.0f)};
}

std::map<ColorKey, std::shared_ptr<Material>>& Cache() {
    static std::map<ColorKey, std::shared_ptr<Material>> cache;
    return cache;
}

}  // namespace

bool Material::IsMainColor(std::string_view property) {
    return property == "_Color" || property == "_BaseColor";
}

void Material::SetColor(std::string_view property, const Color& color) {
    if (IsMainColor(property)) {
        color_ = color;
        return;
    }
    // Replaces an earlier value; the key is copied into an owned string, so the caller's view may
    // expire.
    colors_.insert_or_assign(std::string(property), color);
}

Color Material::GetColor(std::string_view property) const {
    if (IsMainColor(property)) return color_;
    const auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    return IsMainColor(property) || colors_.find(property) != colors_.end();
}

std::shared_ptr<Material> Material::ForColor(const Color& color) {
    // A new key yields a null slot, filled below. The slot is a reference, so the assignment
    // stores the material in the cache too.
    auto& slot = Cache()[KeyOf(color)];
    if (!slot) slot = std::make_shared<Material>(color, "Color");
    return slot;
}

std::size_t Material::cachedColorCount() {
    return Cache().size();
}

}  // namespace engine
