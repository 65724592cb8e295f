#pragma once
// The stand-in for a camera rendering into a texture: a size (which sets the aspect of the
// cameras that target it) and a Draw that renders those cameras' view straight into a
// rectangle of the screen, clipped to it. The UI image that shows the texture calls Draw while
// the UI is drawn, so the view lands at the image's place in the UI's order. Shared by the
// camera that targets it and the image that shows it.
//
// Sized for small views such as a booster's demonstration inside a dialog (a few hundred pixels
// a side); the cost is that of drawing the view's objects, as for any camera.
#include "platform/render/RenderContext.h"

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height) : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // Every enabled camera that targets this texture, lowest depth first, into dest.
    void Draw(RenderContext& context, const ScreenRect& dest) const;

private:
    int width_;
    int height_;
};

}  // namespace engine
