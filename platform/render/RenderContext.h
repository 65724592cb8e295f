#pragma once
// What a drawing layer gets each time a frame is drawn: primitives in screen pixels with the
// engine's convention (origin bottom-left, y up), textures by file path, and text. The SDL
// types stay inside the render library.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size, in screen pixels
};

struct Vertex2D {
    Vector2 position;  // screen pixels, origin bottom-left
    Color color{1, 1, 1, 1};
    Vector2 uv;  // 0..1 across the texture, origin at the picture's top-left (rows as stored)
};

struct TextureHandle {
    int id = 0;
    int width = 0, height = 0;
    explicit operator bool() const { return id != 0; }
};

// A font's vertical measures in pixels (all zero when the font cannot be opened).
struct FontMetricsInfo {
    float ascent = 0;    // baseline to the top of the tallest glyph
    float descent = 0;   // baseline to the bottom of the lowest glyph, a positive distance
    float lineSkip = 0;  // baseline to baseline
    float height = 0;    // of a rendered line of text: ascent + descent
};

struct TextStyle {
    std::string fontPath;  // empty: the default font
    int size = 36;
    bool bold = false;
    Color color{1, 1, 1, 1};
    int wrapWidth = 0;  // pixels; 0: one line
};

class RenderContext {
public:
    virtual ~RenderContext() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void Clear(const Color& color) = 0;
    virtual void FillRect(const ScreenRect& rect, const Color& color) = 0;
    virtual void DrawRectOutline(const ScreenRect& rect, const Color& color) = 0;
    // Triangles (three indices each), optionally textured.
    virtual void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const int> indices,
                               TextureHandle texture = {}) = 0;
    // The texture of an image file (PNG, SVG, ...), loaded once; none when it cannot be read.
    virtual TextureHandle LoadTexture(const std::string& path) = 0;
    virtual void DrawTexture(TextureHandle texture, const ScreenRect& dest, const Color& tint = {1, 1, 1, 1}) = 0;
    // Part of a texture: source in 0..1 of its size with the origin at its bottom-left, like the
    // screen; rounded to whole texels.
    virtual void DrawTextureRegion(TextureHandle texture, const ScreenRect& source, const ScreenRect& dest,
                                   const Color& tint) = 0;
    // The text drawn to a texture (cached by content and style); none for empty text.
    virtual TextureHandle RenderText(const std::string& utf8, const TextStyle& style) = 0;
    // Pixel size of a text, without drawing it.
    virtual Vector2 MeasureText(const std::string& utf8, const TextStyle& style) = 0;
    // The font's vertical measures (bold picks the bold face where the font has one beside it).
    virtual FontMetricsInfo MeasureFont(const TextStyle& style) = 0;
    // Everything drawn afterwards stays inside the rectangle (none: the whole screen).
    virtual void SetClip(std::optional<ScreenRect> rect) = 0;
};

}  // namespace engine
