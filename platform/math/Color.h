#pragma once
// A linear RGBA colour of four floats, 0 to 1 per channel, as materials and UI graphics hold it.
// Built from 0-255 bytes or from "#RRGGBB" / "#RRGGBBAA" text (designer data writes colours so).
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/Mathf.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static const Color white;
    static const Color black;
    static const Color clear;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color gray;
    static const Color yellow;

    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA", hex digits in either case; nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);

    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
};

constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};

constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& x, float s) {
    return {x.r * s, x.g * s, x.b * s, x.a * s};
}
constexpr Color operator*(float s, const Color& x) {
    return x * s;
}
constexpr Color operator/(const Color& x, float s) {
    return {x.r / s, x.g / s, x.b / s, x.a / s};
}
// Nearly equal channels, the engine's comparison of colours.
constexpr bool operator==(const Color& x, const Color& y) {
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace engine
