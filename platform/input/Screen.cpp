/*
 * Keeps the screen's size and dpi in file-level variables and converts points between reference
 * and screen pixels, scaling each axis by itself and flipping y.
 */
#include "platform/input/Screen.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

int g_width = Screen::referenceWidth;
int g_height = Screen::referenceHeight;
float g_dpi = 0.0f;

}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}

void Screen::SetResolution(int width, int height) {
    // Keeping both sizes at one or more also protects the divisions in ScreenToReferencePoint.
    if (width < 1 || height < 1) {
        Log::Error("Screen size " + std::to_string(width) + " x " + std::to_string(height) + " refused.");
        return;
    }
    g_width = width;
    g_height = height;
}

float Screen::dpi() {
    return g_dpi;
}

void Screen::SetDpi(float dotsPerInch) {
    g_dpi = dotsPerInch > 0.0f ? dotsPerInch : 0.0f;
}

// On a 540 x 960 screen both scales are 0.5, so reference (270, 480) becomes (135, (1920 - 480) *
// 0.5) = (135, 720).
Vector2 Screen::ReferenceToScreenPoint(Vector2 p) {
    const float sx = static_cast<float>(g_width) / referenceWidth;
    const float sy = static_cast<float>(g_height) / referenceHeight;
    return {p.x * sx, (referenceHeight - p.y) * sy};
}

Vector2 Screen::ScreenToReferencePoint(Vector2 p) {
    const float sx = static_cast<float>(referenceWidth) / g_width;
    const float sy = static_cast<float>(referenceHeight) / g_height;
    return {p.x * sx, referenceHeight - p.y * sy};
}

}  // namespace engine
