#pragma once
// The size of the game's screen in pixels, and the conversion from the reference-resolution
// pixels that scripts and designers write. Screen coordinates follow the engine convention:
// origin at the bottom-left corner, y up. Reference pixels are those of the 1080 x 1920 portrait
// reference screen measured from its top-left corner, y down (what a designer reads off a
// mock-up); each axis is scaled on its own, so the reference corners land on the real corners.
// The window (or, headless, the default 1080 x 1920) sets the size; the UI canvases read it.
#include "platform/math/Vector.h"

namespace engine {

class Screen {
public:
    static constexpr int referenceWidth = 1080;
    static constexpr int referenceHeight = 1920;

    static int width();
    static int height();
    // Sizes below one pixel are refused (logged); the old size stays.
    static void SetResolution(int width, int height);
    // Dots per inch of the screen the game is shown on, as the platform reports it; 0 when it
    // reports none (headless). The window sets it when it opens and clears it when it closes.
    static float dpi();
    static void SetDpi(float dotsPerInch);

    static Vector2 ReferenceToScreenPoint(Vector2 referencePoint);
    static Vector2 ScreenToReferencePoint(Vector2 screenPoint);
};

}  // namespace engine
