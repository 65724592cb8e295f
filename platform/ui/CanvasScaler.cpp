/*
 * Turns the screen size into one scale factor, either fixed or taken from the ratio of screen to
 * reference size on each axis.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const float w = static_cast<float>(screenWidth) / referenceResolution.x;
    const float h = static_cast<float>(screenHeight) / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio leaves the canvas at least as large as the reference on both axes.
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blended on a log scale, so that halving one side and doubling the other cancel out.
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    // Ratios 2 and 0.5 at match 0.5 become 1 and -1, which blend to 0 and so a factor of 1; a
    // plain average would give 1.25.
    const float logScale = Mathf::LerpUnclamped(std::log2(w), std::log2(h), match);
    return std::exp2(logScale);
}

}  // namespace engine
