#pragma once
// Decides a root canvas's scale factor from the screen size: a constant factor, or scaled from a
// reference resolution (1080 x 1920 portrait by default), matching the screen's width, its
// height or a blend of both on a logarithmic scale (0 = width, 1 = height), or expanding or
// shrinking to fit both. Sits on the canvas's object; the canvas reads it every frame.
#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/ui/UiFields.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // the constant pixel size mode's factor
    float referencePixelsPerUnit = 100.0f;

    // The factor for a screen of this size.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;

    UI_FIELDS(CanvasScaler)
};

}  // namespace engine
