#pragma once
// Draws the UI on the display's UI layer: every active root canvas in sorting order, from the UI
// system's draw list. Images draw their sprite's picture (a texture loaded from the sprite's file)
// simple, nine-sliced, tiled or filled, or a rectangle of their colour without one; texts draw
// run by run with SDL2_ttf (rich-text colours, sizes, bold, inline sprites); canvas groups fade
// what is below them; masks clip to their rectangles; mesh graphics draw their triangles.
// World-space canvases wait for the camera that would place them and are not drawn.
//
// While attached it also gives the UI the display's own font metrics, so that text is laid out
// with the widths it is drawn with; detaching puts the deterministic headless metrics back.
// Owned by the app's run beside the display, which it must not outlive.
#include <map>
#include <memory>
#include <string>

#include "platform/render/Display.h"
#include "platform/render/RenderContext.h"

namespace engine {

struct UiRendererOptions {
    // The default font's file; empty: the display's default font.
    std::string fontPath;
    // Where an inline sprite tag finds its picture: <sprite name=coin> is "<folder>/coin".
    std::string inlineSpriteFolder = "Sprites/TextSprites";
};

class UiRenderer {
public:
    explicit UiRenderer(Display& display, UiRendererOptions options = {});
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Brings the UI's layout up to date and draws it into the context (the layer calls this).
    void Draw(RenderContext& context);

    // The file a text's font name stands for: a font asset of the store ("Fonts/Title"), else
    // (and for "") the default font.
    std::string FontFile(const std::string& fontName);

private:
    class Painter;
    class Metrics;

    TextureHandle InlineSprite(RenderContext& context, const std::string& name);

    Display& display_;
    UiRendererOptions options_;
    int layer_ = 0;
    std::map<std::string, std::string> fontFiles_;
    std::shared_ptr<Metrics> metrics_;
};

}  // namespace engine
