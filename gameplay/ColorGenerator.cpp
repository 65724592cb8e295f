/*
 * Turns the two fixed colour tables into maps by id on the first call.
 */
#include "gameplay/ColorGenerator.h"

std::optional<std::map<int, engine::Color>> ColorGenerator::ColorConfigs;
std::optional<std::map<int, engine::Color>> ColorGenerator::ColorConfigsPassenger;

namespace {

std::map<int, engine::Color> ById(
    const std::array<engine::Color, ColorGenerator::COUNT_MAX_COLOR_DEFAULT>& table) {
    std::map<int, engine::Color> byId;
    // Ids start at 1: table entry 0 becomes id 1 and entry 9 becomes id 10.
    for (std::size_t i = 0; i < table.size(); ++i) byId[static_cast<int>(i) + 1] = table[i];
    return byId;
}

}  // namespace

void ColorGenerator::GenerateRandomColors(int /*numberOfColors*/) {
    // Both maps are built together, so testing one is enough.
    if (ColorConfigs) return;
    ColorConfigs = ById(COLOR_CONFIGS);
    ColorConfigsPassenger = ById(COLOR_CONFIGS_PASSENGER);
}
