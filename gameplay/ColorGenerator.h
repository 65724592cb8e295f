#pragma once
// The two fixed colour tables behind the colour ids 1 to 10 that vehicles, garages and passengers
// share (a passenger boards only a vehicle with its own id): one table paints vehicles, the other
// passengers. The maps by id are built once, before the first level is laid out, and then kept.
#include <array>
#include <map>
#include <optional>

#include "platform/math/Color.h"

class ColorGenerator {
public:
    static constexpr int COUNT_MAX_COLOR_DEFAULT = 10;

    // Index 0 to 9 is colour id 1 to 10.
    static constexpr std::array<engine::Color, COUNT_MAX_COLOR_DEFAULT> COLOR_CONFIGS = {{
        {1.0f, 0.3f, 0.3f, 1.0f},
        {0.97f, 0.76f, 0.06f, 1.0f},
        {0.0f, 0.9f, 0.0f, 1.0f},
        {0.65f, 0.37f, 0.23f, 1.0f},
        {0.157f, 0.48f, 1.0f, 1.0f},
        {1.0f, 0.3f, 1.0f, 1.0f},
        {0.95f, 0.95f, 0.95f, 1.0f},
        {0.0f, 0.95f, 0.95f, 1.0f},
        {1.0f, 0.47f, 0.0f, 1.0f},
        {0.35f, 0.35f, 0.35f, 1.0f},
    }};
    static constexpr std::array<engine::Color, COUNT_MAX_COLOR_DEFAULT> COLOR_CONFIGS_PASSENGER = {{
        {1.0f, 0.15f, 0.15f, 1.0f},
        {0.9f, 0.7f, 0.012f, 1.0f},
        {0.0f, 0.9f, 0.0f, 1.0f},
        {0.55f, 0.25f, 0.15f, 1.0f},
        {0.1f, 0.35f, 0.95f, 1.0f},
        {1.0f, 0.2f, 1.0f, 1.0f},
        {0.85f, 0.85f, 0.85f, 1.0f},
        {0.0f, 0.85f, 0.85f, 1.0f},
        {0.9f, 0.45f, 0.0f, 1.0f},
        {0.25f, 0.25f, 0.25f, 1.0f},
    }};

    // Colour id -> colour; none until GenerateRandomColors first runs.
    static std::optional<std::map<int, engine::Color>> ColorConfigs;
    static std::optional<std::map<int, engine::Color>> ColorConfigsPassenger;

    // Builds both maps from the tables when they do not exist yet; afterwards does nothing. The
    // count is not used: every level draws on the same ten colours.
    static void GenerateRandomColors(int numberOfColors);
};
