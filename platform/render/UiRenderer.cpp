/*
 * Turns the UI system's draw list into calls on a RenderContext and answers the UI's questions
 * about text size from the same fonts. The constructor settles the default font, then registers a
 * display layer that calls UiRenderer::Draw and installs Metrics as the current font metrics; the
 * destructor undoes both. Draw updates the layout, walks the items in list order, switches the
 * clip where it changes, and hands each item to a short-lived Painter. Painter picks a path by the
 * graphic's type and ends in rectangle, texture or triangle calls. Metrics and Painter share
 * FontFile and PixelSize, so measuring and drawing resolve a font name and round a size alike.
 */
#include "platform/render/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace engine {
namespace {

// Shared tolerance for several units: matrix terms, local lengths while tiling, degrees in a
// radial fill and the components of a unit direction.
constexpr float kEpsilon = 1e-5f;
// More tiles than this draw the picture stretched once instead: a tiny tile on a big image is a
// mistake in the data, not a reason to stall the frame.
constexpr int kMaxTiles = 4096;

// Fonts are asked for in whole pixels. Halves round away from zero, so 13.5 gives 14, and the
// floor of 1 keeps a size such as 0.3 from becoming 0.
int PixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Once per text, so a missing file does not flood the log every frame.
void WarnOnce(const std::string& text) {
    // Lives as long as the process and is shared by every renderer, so a text said once stays
    // silent even after a UiRenderer is rebuilt.
    static std::set<std::string> said;
    if (said.insert(text).second) Log::Warning(text);
}

}  // namespace

// ---------------------------------------------------------------- font metrics

// The UI's font metrics read from the display's fonts. Without an open display (or when a font
// cannot be opened) it answers as the headless stand-in does, so layout never collapses to zero.
class UiRenderer::Metrics : public FontMetrics {
public:
    // Keeps a plain reference, so these metrics must stop being current before the renderer goes;
    // ~UiRenderer sees to that.
    explicit Metrics(UiRenderer& owner) : owner_(owner) {}

    // The usable check comes before the empty one, so an unusable font is answered wholly by the
    // fallback. The size is rounded through Style first: asking for 13.6 measures the font at 14.
    float Advance(const std::string& font, float size, bool bold, std::string_view utf8) override {
        if (!Usable(font, size)) return fallback_.Advance(font, size, bold, utf8);
        if (utf8.empty()) return 0;
        return owner_.display_.context().MeasureText(std::string(utf8), Style(font, size, bold)).x;
    }
    float Ascent(const std::string& font, float size) override {
        return Usable(font, size) ? Info(font, size).ascent : fallback_.Ascent(font, size);
    }
    float Descent(const std::string& font, float size) override {
        return Usable(font, size) ? Info(font, size).descent : fallback_.Descent(font, size);
    }
    float LineHeight(const std::string& font, float size) override {
        return Usable(font, size) ? Info(font, size).lineSkip : fallback_.LineHeight(font, size);
    }

private:
    // Resolves the name through the owner's FontFile, the same route DrawText takes, so a missing
    // font is measured as the default font that will be drawn in its place.
    TextStyle Style(const std::string& font, float size, bool bold) {
        TextStyle style;
        style.fontPath = owner_.FontFile(font);
        style.size = PixelSize(size);
        style.bold = bold;
        return style;
    }
    FontMetricsInfo Info(const std::string& font, float size) {
        return owner_.display_.context().MeasureFont(Style(font, size, false));
    }
    // A line skip of zero or less is taken as a font that could not be opened. IsOpen is tested
    // first, so the context is not touched while the display is closed.
    bool Usable(const std::string& font, float size) {
        return owner_.display_.IsOpen() && Info(font, size).lineSkip > 0;
    }

    UiRenderer& owner_;
    HeadlessFontMetrics fallback_;
};

// ---------------------------------------------------------------- one graphic's drawing

// Draws one draw-list item: maps its local rectangles to the screen through the item's matrix,
// and keeps axis-aligned pictures on the context's rectangle paths (the fast ones).
class UiRenderer::Painter {
public:
    // Holds references to the item and to the matrix inside it, so the item must outlive the
    // painter. Draw keeps the whole list alive while each painter runs as a temporary.
    Painter(UiRenderer& owner, RenderContext& ctx, const UIDrawItem& item)
        : owner_(owner), ctx_(ctx), item_(item), m_(item.localToWorld) {
        // Elements 1 and 4 carry x into y and y into x; both near zero means no rotation or skew.
        // The diagonal must also be positive, because ToScreen takes minimums and absolute values
        // and would lose a flip. A flipped item goes through Quad instead.
        axisAligned_ =
            std::abs(m_.m[1]) < kEpsilon && std::abs(m_.m[4]) < kEpsilon && m_.m[0] > 0 && m_.m[5] > 0;
        // Length of the matrix's x axis, the factor from local units to pixels even under
        // rotation: (0, 2) gives 2, as does (2, 0). DrawText uses it to choose the glyph size.
        scale_ = std::sqrt(m_.m[0] * m_.m[0] + m_.m[1] * m_.m[1]);
    }

    // Text is tried before the alpha test because its runs carry their own colours and are faded
    // by the item's tint, which DrawText tests itself. A graphic of no known kind is drawn as its
    // plain rectangle. The graphic must not be null; UiRenderer::Draw has filtered those out.
    void Draw() {
        Graphic* g = item_.graphic;
        if (auto* text = dynamic_cast<Text*>(g)) return DrawText(*text);
        if (item_.color.a <= 0) return;
        if (auto* image = dynamic_cast<Image*>(g)) return DrawImage(*image);
        if (auto* mesh = dynamic_cast<MeshGraphic*>(g)) return DrawMesh(*mesh);
        if (auto* rt = g->rectTransform()) Fill(rt->rect(), item_.color);
    }

private:
    Vector2 Map(float x, float y) const {
        const Vector3 p = m_.MultiplyPoint3x4(Vector3(x, y, 0));
        return {p.x, p.y};
    }

    // Maps only two opposite corners, which is enough solely when the axes stay aligned; callers
    // check axisAligned_ first. The result's x and y are the lower-left corner, with y up.
    ScreenRect ToScreen(const Rect& local) const {
        const Vector2 a = Map(local.xMin(), local.yMin()), b = Map(local.xMax(), local.yMax());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    // ---- primitives

    void Fill(const Rect& local, const Color& color) {
        if (local.width <= 0 || local.height <= 0) return;
        if (axisAligned_) return ctx_.FillRect(ToScreen(local), color);
        Quad({}, local, Rect(0, 0, 1, 1), color);
    }

    // uv: 0..1 of the texture, origin bottom-left.
    void Picture(TextureHandle texture, const Rect& local, const Rect& uv, const Color& color) {
        // Empty cells are normal here: Sliced produces them for a border of zero or a middle
        // squeezed to nothing, and relies on this line to drop them.
        if (local.width <= 0 || local.height <= 0 || uv.width <= 0 || uv.height <= 0) return;
        if (!axisAligned_) return Quad(texture, local, uv, color);
        const bool whole = uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1;
        if (whole) return ctx_.DrawTexture(texture, ToScreen(local), color);
        ctx_.DrawTextureRegion(texture, {uv.x, uv.y, uv.width, uv.height}, ToScreen(local), color);
    }

    // Takes the corners bottom-left, top-left, top-right, bottom-right, and splits them along the
    // diagonal from 0 to 2. Position and texture corners must stay in the same order. Each corner
    // is mapped by itself, so rotation, skew and flips come out right. An empty texture gives a
    // plain coloured quad.
    void Quad(TextureHandle texture, const Rect& local, const Rect& uv, const Color& color) {
        const std::array<Vector2, 4> at = {
            Vector2(local.xMin(), local.yMin()), Vector2(local.xMin(), local.yMax()),
            Vector2(local.xMax(), local.yMax()), Vector2(local.xMax(), local.yMin())};
        const std::array<Vector2, 4> st = {Vector2(uv.xMin(), uv.yMin()), Vector2(uv.xMin(), uv.yMax()),
                                           Vector2(uv.xMax(), uv.yMax()), Vector2(uv.xMax(), uv.yMin())};
        Vertex2D v[4];
        for (int i = 0; i < 4; ++i) v[i] = Vertex(at[i], st[i], color);
        const int indices[] = {0, 1, 2, 2, 3, 0};
        ctx_.DrawTriangles(v, indices, texture);
    }

    // Texture coordinates are flipped here: the context's run from the picture's top row.
    Vertex2D Vertex(Vector2 local, Vector2 uv, const Color& color) const {
        return Vertex2D{Map(local.x, local.y), color, Vector2(uv.x, 1.0f - uv.y)};
    }

    // ---- images

    void DrawImage(const Image& image) {
        // The texture stays empty when there is no sprite, it names no file, or loading fails;
        // only the last is logged. A non-empty texture therefore implies a non-null sprite, which
        // is what lets the cases below dereference it.
        const SpriteRef& sprite = image.activeSprite();
        TextureHandle texture;
        if (sprite && !sprite->file.empty()) {
            texture = ctx_.LoadTexture(sprite->file);
            if (!texture)
                WarnOnce("UI: cannot draw the sprite '" + sprite->path + "' (" + sprite->file + ")");
        }
        const Color color = item_.color;
        const Rect rect = image.drawRect();
        switch (image.type()) {
            case Image::Type::Simple:
                return Simple(texture, rect, color);
            case Image::Type::Sliced:
                return texture ? Sliced(image, *sprite, texture, rect, color) : Simple(texture, rect, color);
            case Image::Type::Tiled:
                return texture ? Tiled(image, *sprite, texture, rect, color) : Simple(texture, rect, color);
            case Image::Type::Filled:
                // Takes the texture even when empty, since a fill amount applies to a plain
                // coloured rectangle too.
                return Filled(image, texture, rect, color);
        }
    }

    void Simple(TextureHandle texture, const Rect& rect, const Color& color) {
        if (texture)
            Picture(texture, rect, Rect(0, 0, 1, 1), color);
        else
            Fill(rect, color);
    }

    // Returns how many picture pixels cover one local unit, so callers divide by it. A sprite at
    // 200 on a canvas whose reference is 100, with a multiplier of 1, gives 2, and a 64-pixel
    // border becomes 32 units. A sprite value of zero or less counts as 100.
    float PixelsPerUnit(const Image& image, const Sprite& sprite) const {
        const Canvas* canvas = image.canvas();
        const float reference = canvas ? canvas->referencePixelsPerUnit() : 100.0f;
        const float spritePpu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f;
        return spritePpu / reference * image.pixelsPerUnitMultiplier();
    }

    // Borders keep their size; a rectangle smaller than its borders shrinks them evenly.
    void Sliced(const Image& image, const Sprite& sprite, TextureHandle texture, const Rect& rect,
                const Color& color) {
        // The border's x, y, z, w are left, bottom, right, top, in picture pixels. With no border
        // at all there is nothing to slice and the picture is stretched.
        const Vector4 b = sprite.border;
        if (sprite.width <= 0 || sprite.height <= 0 || (b.x + b.y + b.z + b.w) <= 0)
            return Simple(texture, rect, color);
        const float ppu = PixelsPerUnit(image, sprite);
        float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
        // Each axis shrinks by itself. Borders of 20 and 20 in a width of 30 give a factor of
        // 0.75, so both become 15 and the middle column has no width. The texture cuts below still
        // use the unshrunk borders, so the corners are squeezed, not cropped.
        if (left + right > rect.width && left + right > 0) {
            const float k = rect.width / (left + right);
            left *= k;
            right *= k;
        }
        if (bottom + top > rect.height && bottom + top > 0) {
            const float k = rect.height / (bottom + top);
            bottom *= k;
            top *= k;
        }
        // Four cuts on each axis bound three columns and three rows. The rectangle cuts and the
        // texture cuts are indexed alike, so cell and uv always describe the same patch.
        const float xs[] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
        const float ys[] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
        const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
        const float us[] = {0, b.x / w, 1 - b.z / w, 1};
        const float vs[] = {0, b.y / h, 1 - b.w / h, 1};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                if (row == 1 && col == 1 && !image.fillCenter()) continue;
                const Rect cell = Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]);
                const Rect uv = Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1]);
                Picture(texture, cell, uv, color);
            }
    }

    // The whole picture repeated from the bottom-left corner; the last row and column are cut.
    void Tiled(const Image& image, const Sprite& sprite, TextureHandle texture, const Rect& rect,
               const Color& color) {
        if (sprite.width <= 0 || sprite.height <= 0) return Simple(texture, rect, color);
        const float ppu = PixelsPerUnit(image, sprite);
        // Size of one tile in local units: a 64-pixel picture at 2 pixels per unit covers 32.
        const float tw = sprite.width / ppu, th = sprite.height / ppu;
        const float columns = std::ceil(rect.width / tw), rows = std::ceil(rect.height / th);
        if (tw <= kEpsilon || th <= kEpsilon || columns * rows > kMaxTiles)
            return Simple(texture, rect, color);
        // The tolerance stops a rounding error in the repeated additions from starting one more
        // sliver of a tile at the far edge.
        for (float y = rect.yMin(); y < rect.yMax() - kEpsilon; y += th)
            for (float x = rect.xMin(); x < rect.xMax() - kEpsilon; x += tw) {
                // In a width of 100 with tiles of 40, the tiles start at 0, 40 and 80; the last is
                // 20 wide and shows the left half of the picture, uv width 0.5. Cutting the uv by
                // the same fraction keeps the picture from being squeezed.
                const float cw = std::min(tw, rect.xMax() - x), ch = std::min(th, rect.yMax() - y);
                Picture(texture, Rect(x, y, cw, ch), Rect(0, 0, cw / tw, ch / th), color);
            }
    }

    // The two ends are settled first: nothing at 0 or below, the plain picture at 1 or above.
    // Radial therefore only sees amounts strictly between them.
    void Filled(const Image& image, TextureHandle texture, const Rect& rect, const Color& color) {
        const float amount = image.fillAmount();
        if (amount <= 0) return;
        if (amount >= 1) return Simple(texture, rect, color);
        using M = Image::FillMethod;
        if (image.fillMethod() == M::Horizontal || image.fillMethod() == M::Vertical) {
            // The image supplies the filled part in the same local space as rect, so dividing by
            // rect's size turns it into texture fractions: the left 30 of 120 units becomes a uv
            // width of 0.25.
            const Rect part = image.filledRect();
            // The same part of the picture: fractions of the draw rectangle.
            const Rect uv((part.x - rect.x) / rect.width, (part.y - rect.y) / rect.height,
                          part.width / rect.width, part.height / rect.height);
            if (texture)
                Picture(texture, part, uv, color);
            else
                Fill(part, color);
            return;
        }
        Radial(image, texture, rect, color);
    }

    // The pie of a radial fill, worked out in the rectangle's own 0..1 square (so a quarter is a
    // quadrant whatever the aspect), then fanned from its centre.
    void Radial(const Image& image, TextureHandle texture, const Rect& rect, const Color& color) {
        using M = Image::FillMethod;
        // An origin outside 0 to 3 is pulled to the nearest end, as it indexes the tables below.
        const int origin = std::clamp(image.fillOrigin(), 0, 3);
        Vector2 centre;
        float low = 0, range = 0;  // the pie's span, degrees counter-clockwise from +x
        if (image.fillMethod() == M::Radial90) {
            // Corner and starting angle are paired by index so that the quarter turn always opens
            // into the square: from (0, 1), the top-left corner, it runs from -90 up to 0 degrees.
            static const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float lows[] = {0, -90, 180, 90};
            centre = corners[origin];
            low = lows[origin];
            range = 90;
        } else if (image.fillMethod() == M::Radial180) {
            // The same pairing for the middle of an edge: from (0, 0.5) on the left, the half turn
            // from -90 to 90 faces right.
            static const Vector2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float lows[] = {0, -90, 180, 90};
            centre = edges[origin];
            low = lows[origin];
            range = 180;
        } else {
            static const float starts[] = {-90, 0, 90, 180};
            centre = {0.5f, 0.5f};
            low = starts[origin];
            range = 360;
        }
        const float sweep = range * image.fillAmount();
        // Clockwise runs from the span's far end down; counter-clockwise from its near end up.
        const bool clockwise = image.fillClockwise();
        // A full circle begins at its origin angle in either direction. A narrower pie running
        // clockwise begins at its far end: Radial90 at origin 0 starts at 90 degrees and sweeps
        // down towards 0.
        const float start = (range == 360 || !clockwise) ? low : low + range;
        const float direction = clockwise ? -1.0f : 1.0f;
        const float toRadians = std::numbers::pi_v<float> / 180.0f;

        // Angles are measured along the sweep, from 0 at its start to sweep at its end, whichever
        // way it turns. The square's corners that fall inside are added because a straight edge
        // between two boundary points would otherwise cut them off.
        std::vector<float> angles{0};
        for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            const Vector2 d = corner - centre;
            // The pie's own centre can be one of the corners (Radial90), and it has no direction
            // from itself.
            if (d.sqrMagnitude() < kEpsilon) continue;
            float along = (std::atan2(d.y, d.x) / toRadians - start) * direction;
            // The double fmod brings negative values into 0 to 360: -45 becomes 315. Corners at
            // either end of the sweep are then left out, as those points are already in the list.
            along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
            if (along > kEpsilon && along < sweep - kEpsilon) angles.push_back(along);
        }
        angles.push_back(sweep);
        // The corners were visited in a fixed order, not in sweep order, and the fan needs its rim
        // in sequence. For a quarter of Radial360 from the top, clockwise, the angles are 0, 45,
        // 90 and the rim is (0.5, 1), (1, 1), (1, 0.5).
        std::sort(angles.begin(), angles.end());

        std::vector<Vertex2D> vertices;
        auto add = [&](Vector2 unit) {
            // The unit point serves twice, as a position scaled into the rectangle and as the
            // texture coordinate, which keeps the picture still while the pie grows.
            const Vector2 local(rect.x + unit.x * rect.width, rect.y + unit.y * rect.height);
            vertices.push_back(Vertex(local, unit, color));
        };
        add(centre);
        for (float along : angles) add(Boundary(centre, (start + direction * along) * toRadians));
        std::vector<int> indices;
        // Vertex 0 is the centre and joins each neighbouring pair of rim points, so the four
        // vertices of the quarter example make two triangles.
        for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
            indices.insert(indices.end(), {0, i, i + 1});
        ctx_.DrawTriangles(vertices, indices, texture);
    }

    // Where a ray from a point of the unit square leaves it.
    static Vector2 Boundary(Vector2 from, float radians) {
        // Takes the nearest side the ray meets. Components within kEpsilon of zero are ignored:
        // from the corner (0, 1) at -90 degrees the cosine can come out as a tiny negative number,
        // and the left side would then be met at distance 0, folding the rim point onto the
        // centre. The clamp trims rounding.
        const Vector2 d(std::cos(radians), std::sin(radians));
        float t = 1e9f;
        if (d.x > kEpsilon) t = std::min(t, (1 - from.x) / d.x);
        if (d.x < -kEpsilon) t = std::min(t, -from.x / d.x);
        if (d.y > kEpsilon) t = std::min(t, (1 - from.y) / d.y);
        if (d.y < -kEpsilon) t = std::min(t, -from.y / d.y);
        return {std::clamp(from.x + d.x * t, 0.0f, 1.0f), std::clamp(from.y + d.y * t, 0.0f, 1.0f)};
    }

    // ---- texts

    void DrawText(const Text& text) {
        if (item_.tint.a <= 0) return;
        const TextLayout& layout = text.layout();
        const std::string font = owner_.FontFile(text.font());
        for (const TextRunLayout& run : layout.runs) {
            // Fading comes from the tint, multiplied into each run's own colour. One run may be
            // invisible while others show, so the test is made per run.
            const Color color = run.color * item_.tint;
            if (color.a <= 0 || run.width <= 0) continue;
            if (run.kind == RichTextRun::Kind::Sprite) {
                DrawInlineSprite(run, color);
                continue;
            }
            TextStyle style;
            style.fontPath = font;
            // The layout is in local units, while glyphs are rasterised at their final size: 14 at
            // a scale of 1.5 is asked for as 21, so the texture is drawn one to one instead of
            // being enlarged.
            style.size = PixelSize(run.size * scale_);
            style.bold = run.bold;
            const TextureHandle glyphs = ctx_.RenderText(run.text, style);
            if (!glyphs) continue;
            // The texture's top row sits one ascent above the baseline.
            const Vector2 baseline = Map(run.x, run.baseline);
            const float ascent = ctx_.MeasureFont(style).ascent;
            // Whole-pixel positions keep the glyph texture on the pixel grid. With the baseline at
            // 100.3, an ascent of 15 and a texture 20 high, the top lands at 115 and the rectangle
            // starts at 95.
            const ScreenRect dest{std::round(baseline.x), std::round(baseline.y + ascent) - glyphs.height,
                                  static_cast<float>(glyphs.width), static_cast<float>(glyphs.height)};
            ctx_.DrawTexture(glyphs, dest, color);
        }
    }

    // Sits on the baseline like a glyph, as tall as the line's letters.
    void DrawInlineSprite(const TextRunLayout& run, const Color& color) {
        const TextureHandle texture = owner_.InlineSprite(ctx_, run.text);
        if (!texture) return;
        // Starts one descent below the baseline and reaches one ascent above it, in local units,
        // so unlike glyph runs it passes through Picture and follows rotation.
        Picture(texture, Rect(run.x, run.baseline - run.descent, run.width, run.ascent + run.descent),
                Rect(0, 0, 1, 1), color);
    }

    // ---- meshes

    void DrawMesh(const MeshGraphic& mesh) {
        // Vertices are copied one for one in their order, which keeps the mesh's own indices
        // valid. The tint fades each vertex colour, and v is flipped as in Vertex.
        const VertexHelper& vh = mesh.mesh();
        if (vh.indices().empty()) return;
        std::vector<Vertex2D> vertices;
        vertices.reserve(vh.vertices().size());
        for (const UIVertex& v : vh.vertices())
            vertices.push_back(Vertex2D{Map(v.position.x, v.position.y), v.color.ToColor() * item_.tint,
                                        Vector2(v.uv0.x, 1.0f - v.uv0.y)});
        ctx_.DrawTriangles(vertices, vh.indices(), {});
    }

    UiRenderer& owner_;
    RenderContext& ctx_;
    const UIDrawItem& item_;
    const Matrix4x4& m_;
    bool axisAligned_ = true;
    float scale_ = 1;
};

// ---------------------------------------------------------------- UiRenderer

UiRenderer::UiRenderer(Display& display, UiRendererOptions options)
    : display_(display), options_(std::move(options)) {
    // Has to come before the layer and the metrics are set up, because FontFile falls back to this
    // path. A path in the options wins, then the display's configured font, then the built-in
    // default.
    if (options_.fontPath.empty())
        options_.fontPath = display.options().defaultFont.empty() ? Display::DefaultFontPath()
                                                                  : display.options().defaultFont;
    layer_ = display_.AddLayer(Display::kUiLayer, [this](RenderContext& context) { Draw(context); });
    metrics_ = std::make_shared<Metrics>(*this);
    FontMetrics::SetCurrent(metrics_);
}

// The layer's callback holds this object's address, so it is removed first. The current metrics
// are reset only if they are still these; metrics installed later by someone else stay in place.
UiRenderer::~UiRenderer() {
    display_.RemoveLayer(layer_);
    if (&FontMetrics::Current() == metrics_.get()) FontMetrics::SetCurrent(nullptr);
}

// Results are cached by name, failures included: a name not found maps to the default font for the
// rest of this renderer's life, and the file system and asset store are not asked again.
std::string UiRenderer::FontFile(const std::string& fontName) {
    if (fontName.empty()) return options_.fontPath;
    auto it = fontFiles_.find(fontName);
    if (it != fontFiles_.end()) return it->second;
    std::string file = options_.fontPath;
    bool found = false;
    std::error_code ec;
    if (std::filesystem::path(fontName).is_absolute()) {
        // A language's font file: the language configuration names system font files.
        found = std::filesystem::is_regular_file(fontName, ec);
        // The error-code forms report a file problem as a failure rather than throwing in the
        // middle of a frame.
        if (found) file = std::filesystem::weakly_canonical(fontName, ec).string();
    } else if (Assets::IsValidPath(fontName)) {
        if (auto font = Assets::Get<Font>(fontName)) {
            file = font->file;
            found = true;
        }
    }
    if (!found) WarnOnce("UI: no font '" + fontName + "'; texts use the default font");
    fontFiles_[fontName] = file;
    return file;
}

// The name is joined to the configured folder, so "coin" becomes "Sprites/TextSprites/coin" by
// default. On failure it returns an empty handle, which DrawInlineSprite skips, leaving a gap of
// the run's width.
TextureHandle UiRenderer::InlineSprite(RenderContext& context, const std::string& name) {
    const SpriteRef sprite = Sprites::Load(options_.inlineSpriteFolder + "/" + name);
    if (!sprite || sprite->file.empty()) {
        WarnOnce("UI: no inline sprite '" + name + "' in " + options_.inlineSpriteFolder);
        return {};
    }
    return context.LoadTexture(sprite->file);
}

void UiRenderer::Draw(RenderContext& context) {
    // Must precede BuildDrawList, so that the list is built from this frame's layout and not the
    // previous one.
    Canvas::ForceUpdateCanvases();
    const std::vector<UIDrawItem> items = UISystem::BuildDrawList();
    // Mirrors the clip set on the context, so neighbouring items under one mask share a single
    // SetClip. The rectangle means something only while clipping is true.
    bool clipping = false;
    Rect clip;
    for (const UIDrawItem& item : items) {
        if (!item.visible || !item.graphic) continue;
        if (item.canvas && item.canvas->renderMode() == RenderMode::WorldSpace) continue;
        // Nothing inside an empty mask can show, so the item is dropped before it can change the
        // clip.
        if (item.clipped && (item.clipRect.width <= 0 || item.clipRect.height <= 0)) continue;
        if (item.clipped != clipping || (item.clipped && !(item.clipRect == clip))) {
            clipping = item.clipped;
            clip = item.clipRect;
            if (clipping)
                context.SetClip(ScreenRect{clip.x, clip.y, clip.width, clip.height});
            else
                context.SetClip(std::nullopt);
        }
        Painter(*this, context, item).Draw();
    }
    // The last item may have been clipped; without this its mask would carry over to whatever the
    // context draws next.
    if (clipping) context.SetClip(std::nullopt);
}

}  // namespace engine
