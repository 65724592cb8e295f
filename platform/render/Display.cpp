/*
 * Opens a window or a windowless surface through SDL, has registered layers draw on it in order,
 * and feeds the window's input to the engine. Drawing takes one of two routes: with a surface,
 * rectangles and flat triangles are collected in a batch and filled straight into its pixels,
 * while text, pictures, outlines and gradients go through an SDL renderer; without one, everything
 * goes through the renderer. The two routes meet in Resolve(), which has to run before SDL draws
 * on the surface, before the clip changes and before the pixels are shown or read. Callers work in
 * game pixels with the origin at the bottom-left, and y is flipped on the way to SDL and back for
 * input. Open() must succeed before frames are drawn, and Close() undoes it and may be repeated.
 */
#include "platform/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Screen.h"
#include "platform/render/SoftwareRaster.h"
#include "platform/render/TriangleBatch.h"
#include "platform/render/WindowPath.h"

namespace engine {
namespace {

// The display that opened last with success, or null. Open() sets it as its final step, and
// Close() clears it only if it still points at the display being closed, so closing an older
// display leaves a newer one current.
Display* g_display = nullptr;

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;  // the Android back button
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        default: return KeyCode::None;
    }
}

}  // namespace

// ---------------------------------------------------------------- SDL context

struct Display::Impl : RenderContext {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // headless target, and a software window's
    // Set in both modes; IsOpen() takes a non-null renderer as the sign that the display is open.
    SDL_Renderer* renderer = nullptr;
    SoftwarePresenter presenter;  // a software window: shows the surface on the window
    // Surface pixels per screen pixel: 1 headless; a software window draws at the window's own
    // size, a quarter of the pixels of the game's screen or fewer, and needs no scaled copy.
    float sx = 1, sy = 1;
    // The size of the game's screen in pixels, which drawing calls use. The surface or window may
    // be smaller; sx and sy bridge the two for a surface.
    int w = 0, h = 0;
    // These two flags record what Open() managed to start, so that Release() stops just that: SDL
    // counts the starts of its subsystems, and an unmatched stop would take one away from another
    // user.
    bool videoStarted = false;
    bool ttfStarted = false;
    std::string defaultFont;
    std::optional<SDL_Rect> clip;  // the clip rectangle in pixels, top-left origin
    // Headless: the flat triangles not filled yet, over the clear not filled yet. Whatever else
    // touches the surface resolves them first, so the order of the calls still holds.
    TriangleBatch batch;
    // The packed ARGB colour the whole surface is to take before the batch is filled; empty when
    // the surface's present pixels still count.
    std::optional<std::uint32_t> pendingClear;
    std::vector<Vertex2D> gradients;  // reused from call to call
    std::vector<SDL_Vertex> sdlVertices;

    // Owns the SDL textures by handle id. The two maps below hold handles, not textures, so
    // whoever destroys a texture has to drop its entries there as well.
    std::map<int, SDL_Texture*> textures;
    std::map<std::string, TextureHandle> byPath;
    std::map<std::string, TextureHandle> byText;
    // Keyed by path (with "#b" appended for bold) and size. A null value marks a font that could
    // not be opened. The fonts are closed in Release().
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    // Starts at 1 and is not reset by Release(), so an id is not handed out twice: a handle kept
    // from before a reopen or a dropped text cache finds no texture instead of somebody else's.
    int nextTexture = 1;

    struct Layer {
        int id, order;
        std::function<void(RenderContext&)> draw;
    };
    // Kept sorted by order. Release() leaves the layers alone, so they carry over when the display
    // is closed and opened again.
    std::vector<Layer> layers;
    int nextLayer = 1;

    ~Impl() override { Release(); }

    // Runs from Close() and again from the destructor, so each pointer and flag is reset once its
    // resource is gone. The order matters: textures go before their renderer, fonts before
    // TTF_Quit, the renderer before the surface it draws into, and the presenter and renderer
    // before the window.
    void Release() {
        batch.Drop();
        pendingClear.reset();
        clip.reset();
        for (auto& [id, t] : textures) SDL_DestroyTexture(t);
        textures.clear();
        byPath.clear();
        byText.clear();
        for (auto& [key, f] : fonts) TTF_CloseFont(f);
        fonts.clear();
        if (renderer) SDL_DestroyRenderer(renderer);
        presenter.Close();
        sx = sy = 1;
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        renderer = nullptr;
        surface = nullptr;
        window = nullptr;
        if (ttfStarted) TTF_Quit();
        ttfStarted = false;
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        videoStarted = false;
    }

    // A window's frame, drawn: on the screen.
    void Present() {
        if (!window) return;
        if (surface)
            presenter.Present(surface);
        else
            SDL_RenderPresent(renderer);
    }

    // The window drawn as a headless display draws, at the window's size, then copied to the
    // window's plain surface.
    bool OpenSoftwareWindow() {
        // Expects window, w and h to be set already. A false return leaves the renderer null,
        // which is how Open() learns of the failure; a surface created by then is freed by the
        // Close() that follows.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        if (ww <= 0 || wh <= 0) return false;
        // Text and pictures are drawn scaled down to the window: filtered, not the nearest texel.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        surface = SDL_CreateRGBSurfaceWithFormat(0, ww, wh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) return false;
        // Surface pixels per game pixel: a 1080 x 1920 game in a 540 x 960 window gets 0.5 for
        // both. The batch is filled without SDL's help, so code that adds to it multiplies by
        // these factors itself.
        sx = static_cast<float>(ww) / static_cast<float>(w);
        sy = static_cast<float>(wh) / static_cast<float>(h);
        // SDL's own drawing (pictures, text, outlines, gradients) and its clip take screen pixels.
        SDL_RenderSetScale(renderer, sx, sy);
        if (presenter.Open(window)) return true;
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        return false;
    }

    // OpenGL on a graphics driver; the software path when OpenGL itself is a software
    // rasteriser, or the setting says so.
    void ChooseWindowPath() {
        // Leaves the outcome in renderer: set when a path works, null when none does, which Open()
        // reports.
        const char* text = std::getenv("KELVORA_RENDERER");
        const WindowPathSetting setting = ReadWindowPathSetting(text);
        if (!setting.valid)
            Log::Warning(std::string("Display: KELVORA_RENDERER is \"") + text +
                         "\"; it takes opengl, software or auto. Choosing automatically.");
        std::string glRenderer;
        // With software forced, no accelerated renderer is tried and glRenderer stays empty.
        // Otherwise the renderer is created first, because the name of the OpenGL renderer can be
        // asked for only once there is a context.
        if (setting.forced != WindowPath::Software) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
            glRenderer = CurrentGlRenderer();
        }
        const bool softwareGl = IsSoftwareRasterizer(glRenderer);
        // A forced setting decides alone, even when OpenGL turns out to run on the processor. In
        // automatic mode the software path is taken if no accelerated renderer could be created or
        // if it is a software rasteriser.
        const bool software = setting.forced ? *setting.forced == WindowPath::Software : !renderer || softwareGl;
        std::string why;
        if (setting.forced)
            why = std::string("KELVORA_RENDERER=") + Name(*setting.forced);
        else if (!renderer)
            why = std::string("no accelerated renderer: ") + SDL_GetError();
        else
            why = softwareGl ? "OpenGL runs on the processor" : "auto";
        if (!glRenderer.empty()) why += ", GL_RENDERER \"" + glRenderer + "\"";
        if (software) {
            // The window cannot serve a renderer and its plain surface at once, so the accelerated
            // renderer goes before the software path takes the window over.
            if (renderer) SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            if (!OpenSoftwareWindow()) {
                Log::Error(std::string("Display: the software window cannot be opened: ") + SDL_GetError());
                return;
            }
            Log::Info("Display: the window is drawn in software and shown on its plain surface (" + why +
                      "; KELVORA_RENDERER=opengl keeps OpenGL)");
            return;
        }
        // From here SDL scales game pixels to the window and centres them. It also makes SDL
        // report mouse positions in game pixels, which PumpEvents has to allow for.
        if (renderer) SDL_RenderSetLogicalSize(renderer, w, h);
        Log::Info("Display: the window is drawn through OpenGL (" + why + ")");
    }

    int width() const override { return w; }
    int height() const override { return h; }

    // Turns a bottom-left rectangle into SDL's top-left one. On a screen 1920 high, y = 100 with
    // height 50 becomes 1920 - 100 - 50 = 1770, the distance from the top edge to the rectangle's
    // top. The result is still in game pixels, without sx and sy.
    SDL_FRect Flip(const ScreenRect& r) const { return SDL_FRect{r.x, h - r.y - r.height, r.width, r.height}; }

    void Clear(const Color& color) override {
        SDL_Color c = ToSdl(color);
        if (surface) {
            // Packed to match the surface's ARGB8888 format: opaque red becomes 0xFFFF0000.
            CoverAll((std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) |
                     c.b);
            return;
        }
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer);
    }

    // Headless: every pixel is about to be overwritten, so nothing pending needs filling, and the
    // fill itself waits to be done band by band with the triangles that follow, while each band
    // is in the cache.
    void CoverAll(std::uint32_t argb) {
        // The batched shapes would be hidden, so they are discarded unfilled. SDL drawing queued
        // earlier needs no discarding: Resolve() flushes it before it fills the clear, which then
        // covers it.
        batch.Drop();
        pendingClear = argb;
    }

    // Headless: fills what is pending, so that the surface is as the calls so far leave it.
    void Resolve() {
        // With nothing pending this returns without flushing SDL's queue, so code that reads the
        // surface has to flush for itself, as ReadPixels does.
        if (!surface || (batch.empty() && !pendingClear)) return;
        SDL_RenderFlush(renderer);  // what was queued before lands first
        // The batch is filled against the clip in force now, not the one at the time of each call.
        // That is why SetClip resolves before it changes the clip.
        batch.Resolve(RasterTarget(), pendingClear, surface->w, surface->h);
        pendingClear.reset();
    }

    void FillRect(const ScreenRect& rect, const Color& color) override {
        if (surface) {
            const SDL_FRect f = Flip(rect);
            // The rectangle is worked out in surface pixels here because the batch writes past the
            // renderer and its scale. RectPixels gets the target with its clip bounds.
            const SoftwareRaster::Target target = RasterTarget();
            const SoftwareRaster::Rgba c = SoftwareRaster::ToRgba(color);
            const SoftwareRaster::Span span =
                SoftwareRaster::RectPixels(target, f.x * sx, f.y * sy, (f.x + f.w) * sx, (f.y + f.h) * sy);
            // An opaque fill of the whole surface acts as a clear and lets the earlier shapes be
            // dropped. Both conditions are needed: a translucent fill must blend with what lies
            // below, and a smaller span leaves pixels outside it visible.
            if (c.a == 255 && span.x0 == 0 && span.y0 == 0 && span.x1 == surface->w &&
                span.y1 == surface->h) {
                CoverAll(SoftwareRaster::ToArgb(c));
                return;
            }
            batch.AddRect(span, c);
            return;
        }
        SDL_Color c = ToSdl(color);
        // An opaque fill needs no blending, and the software renderer's plain fill is far faster.
        SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_FRect f = Flip(rect);
        SDL_RenderFillRectF(renderer, &f);
    }

    void DrawRectOutline(const ScreenRect& rect, const Color& color) override {
        // SDL draws the outline onto the surface itself, so the batched shapes from earlier calls
        // must be there first or they would later be filled over it.
        Resolve();
        SDL_Color c = ToSdl(color);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_FRect f = Flip(rect);
        SDL_RenderDrawRectF(renderer, &f);
    }

    void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const int> indices,
                       TextureHandle texture) override {
        if (vertices.empty()) return;
        // The batch takes no textures, so on a surface just the untextured triangles go to it.
        // Textured ones need Resolve() first to keep their place in the order of calls.
        if (surface && !texture) {
            DrawTrianglesOnSurface(vertices, indices);
            return;
        }
        Resolve();
        DrawTrianglesThroughSdl(vertices, indices, texture);
    }

    // Headless: flat-coloured triangles join the batch (see TriangleBatch); the others (colour
    // gradients) still go through SDL, in their place.
    void DrawTrianglesOnSurface(std::span<const Vertex2D> vertices, std::span<const int> indices) {
        // Without indices the vertices are taken three by three in their own order.
        const std::size_t count = indices.empty() ? vertices.size() : indices.size();
        auto corner = [&](std::size_t i) -> const Vertex2D* {
            // A negative index turns into a huge unsigned value and fails the same bounds check as
            // one that is too large. The caller gets null and skips that triangle, and the rest
            // are still drawn.
            const std::size_t k = indices.empty() ? i : static_cast<std::size_t>(indices[i]);
            return k < vertices.size() ? &vertices[k] : nullptr;
        };
        // Draws the gradient triangles collected so far. Resolve() first puts the earlier flat
        // ones on the surface, and the flush afterwards lands the gradients before later batched
        // triangles are filled over them.
        auto drawGradients = [&] {
            if (gradients.empty()) return;
            Resolve();
            DrawTrianglesThroughSdl(gradients, {}, {});
            SDL_RenderFlush(renderer);
            gradients.clear();
        };
        // Corners left over at the end are ignored: with 7 of them, i takes 0 and 3, and the
        // seventh is unused. Written as i + 2 < count because count - 2 would wrap around for
        // counts below 2.
        for (std::size_t i = 0; i + 2 < count; i += 3) {
            const Vertex2D *a = corner(i), *b = corner(i + 1), *c = corner(i + 2);
            if (!a || !b || !c) continue;
            const SoftwareRaster::Rgba ca = SoftwareRaster::ToRgba(a->color);
            // Compares the colours as converted for the raster, so corners whose floats differ by
            // less than a visible step still count as flat and take the quicker batch.
            auto same = [&ca](const Color& other) {
                const SoftwareRaster::Rgba x = SoftwareRaster::ToRgba(other);
                return x.r == ca.r && x.g == ca.g && x.b == ca.b && x.a == ca.a;
            };
            const bool flat = (a->color == b->color && a->color == c->color) || (same(b->color) && same(c->color));
            if (!flat) {
                gradients.insert(gradients.end(), {*a, *b, *c});
                continue;
            }
            // Keeps the order of mixed triangles. For flat A, gradient B, flat C: A joins the
            // batch, B waits in gradients, and C first triggers the drawing of B, which resolves A
            // before it; then C joins the batch.
            drawGradients();
            // Flips y in game pixels before scaling to surface pixels; the other way round, h
            // would be in the wrong unit.
            auto flip = [this](const Vector2& p) { return Vector2{p.x * sx, (static_cast<float>(h) - p.y) * sy}; };
            batch.Add(flip(a->position), flip(b->position), flip(c->position), ca);
        }
        drawGradients();
    }

    // Needs a surface. Describes its pixels and the part that may be written, with x1 and y1 one
    // past the last column and row.
    SoftwareRaster::Target RasterTarget() const {
        SoftwareRaster::Target t;
        t.pixels = static_cast<uint32_t*>(surface->pixels);
        // SDL gives the pitch in bytes and a pixel takes four, so this is the row step in pixels.
        t.pitch = surface->pitch / 4;
        t.x1 = surface->w;
        t.y1 = surface->h;
        if (clip) {
            // In surface pixels, rounded outwards as SDL rounds its own clip.
            auto x = [this](int v) { return static_cast<int>(std::floor(static_cast<float>(v) * sx)); };
            auto y = [this](int v) { return static_cast<int>(std::floor(static_cast<float>(v) * sy)); };
            auto xUp = [this](int v) { return static_cast<int>(std::ceil(static_cast<float>(v) * sx)); };
            auto yUp = [this](int v) { return static_cast<int>(std::ceil(static_cast<float>(v) * sy)); };
            // A clip with x = 3 and w = 5 at sx = 0.5 runs from floor(1.5) = 1 to ceil(4) = 4, so
            // columns 1 to 3 may be written. The limits 0 and surface->w keep a clip that reaches
            // off the screen within the pixels.
            t.x0 = std::max(0, x(clip->x));
            t.y0 = std::max(0, y(clip->y));
            t.x1 = std::min(surface->w, xUp(clip->x + clip->w));
            t.y1 = std::min(surface->h, yUp(clip->y + clip->h));
        }
        return t;
    }

    void DrawTrianglesThroughSdl(std::span<const Vertex2D> vertices, std::span<const int> indices,
                                 TextureHandle texture) {
        // Expects the caller to have resolved the batch. Positions are flipped but not scaled,
        // since the renderer's own scale or logical size does that.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        std::vector<SDL_Vertex>& v = sdlVertices;
        v.clear();
        for (auto& in : vertices)
            v.push_back(SDL_Vertex{SDL_FPoint{in.position.x, h - in.position.y}, ToSdl(in.color),
                                   SDL_FPoint{in.uv.x, in.uv.y}});
        SDL_Texture* tex = nullptr;
        if (texture) {
            // An id that is no longer in the map leaves tex null, and SDL then draws the triangles
            // with their vertex colours alone.
            auto it = textures.find(texture.id);
            if (it != textures.end()) tex = it->second;
        }
        SDL_RenderGeometry(renderer, tex, v.data(), static_cast<int>(v.size()), indices.empty() ? nullptr : indices.data(),
                           static_cast<int>(indices.size()));
    }

    // Takes ownership of the surface and frees it whether or not the texture could be made. Null
    // is accepted, so the result of a failed load or text rendering can be passed straight in; it
    // gives an empty handle.
    TextureHandle Adopt(SDL_Surface* s) {
        if (!s) return {};
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        TextureHandle handle;
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            handle = TextureHandle{nextTexture++, s->w, s->h};
            textures[handle.id] = t;
        }
        SDL_FreeSurface(s);
        return handle;
    }

    TextureHandle LoadTexture(const std::string& path) override {
        auto it = byPath.find(path);
        if (it != byPath.end()) return it->second;
        TextureHandle handle = Adopt(IMG_Load(path.c_str()));
        byPath[path] = handle;  // a failure is remembered too, so it is not retried every frame
        return handle;
    }

    void DrawTexture(TextureHandle texture, const ScreenRect& dest, const Color& tint) override {
        Resolve();
        auto it = textures.find(texture.id);
        if (it == textures.end()) return;
        SDL_Color c = ToSdl(tint);
        // SDL keeps the colour and alpha factors on the texture, and cached textures are shared
        // between callers, so both are set for each draw; otherwise the previous caller's tint
        // would show.
        SDL_SetTextureColorMod(it->second, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(it->second, c.a);
        SDL_FRect f = Flip(dest);
        SDL_RenderCopyF(renderer, it->second, nullptr, &f);
    }

    void DrawTextureRegion(TextureHandle texture, const ScreenRect& source, const ScreenRect& dest,
                           const Color& tint) override {
        // The source is given in fractions of the texture, 0..1, and the destination in game
        // pixels.
        Resolve();
        auto it = textures.find(texture.id);
        if (it == textures.end() || source.width <= 0 || source.height <= 0) return;
        SDL_Color c = ToSdl(tint);
        SDL_SetTextureColorMod(it->second, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(it->second, c.a);
        // Texture rows run top first; the source is given with the origin at the bottom-left.
        const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
        // Each edge is rounded by itself, so that neighbouring regions meet at the same texel. For
        // a 100 x 200 texture and the source x 0.25, y 0.5, width 0.5, height 0.25, the edges are
        // x 25 and 75, y 50 and 100, which gives a 50 x 50 texel block. A region that rounds to
        // nothing is not drawn.
        const int x0 = static_cast<int>(std::lround(source.x * tw));
        const int x1 = static_cast<int>(std::lround((source.x + source.width) * tw));
        const int y0 = static_cast<int>(std::lround((1.0f - source.y - source.height) * th));
        const int y1 = static_cast<int>(std::lround((1.0f - source.y) * th));
        if (x1 <= x0 || y1 <= y0) return;
        SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
        SDL_FRect f = Flip(dest);
        SDL_RenderCopyF(renderer, it->second, &src, &f);
    }

    // A font family's bold face sits beside the regular one ("DejaVuSans.ttf" and
    // "DejaVuSans-Bold.ttf"); only without it is the regular face emboldened.
    static std::string BoldFaceOf(const std::string& path) {
        const auto dot = path.rfind('.');
        // A dot that is followed by a slash belongs to a directory name, not to an extension, so
        // such a path has no bold face to look for.
        if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return {};
        std::string bold = path.substr(0, dot) + "-Bold" + path.substr(dot);
        std::error_code ec;
        return std::filesystem::exists(bold, ec) ? bold : std::string();
    }

    // Falls back step by step: the bold face if one is asked for, the font itself, then the
    // default font. The result is stored under the requested path and size even if it is a
    // fallback or null, so the files are not tried again. The pointer belongs to the cache and
    // must not be closed by the caller.
    TTF_Font* Font(const TextStyle& style) {
        std::string path = style.fontPath.empty() ? defaultFont : style.fontPath;
        int size = std::max(1, style.size);
        auto key = std::make_pair(path + (style.bold ? "#b" : ""), size);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        TTF_Font* f = nullptr;
        const std::string boldFace = style.bold ? BoldFaceOf(path) : std::string();
        if (!boldFace.empty()) f = TTF_OpenFont(boldFace.c_str(), size);
        if (!f) {
            f = TTF_OpenFont(path.c_str(), size);
            if (!f && path != defaultFont) f = TTF_OpenFont(defaultFont.c_str(), size);
            // Reached when no bold face was opened, so a real bold face is not thickened a second
            // time.
            if (f && style.bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        }
        fonts[key] = f;
        return f;
    }

    // The code point starting at byte i of UTF-8 text, with i moved past it; a byte that starts no
    // sequence reads as itself.
    static Uint32 NextCodePoint(const std::string& utf8, std::size_t& i) {
        // Reads utf8[i], so i must be below the size. The number of leading one bits in the first
        // byte gives the length of the sequence.
        const auto b = static_cast<unsigned char>(utf8[i]);
        int length = 1;
        if ((b >> 5) == 0x6)
            length = 2;
        else if ((b >> 4) == 0xE)
            length = 3;
        else if ((b >> 3) == 0x1E)
            length = 4;
        // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For the bytes C3 A9, C3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
        Uint32 c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // Advances by the full length even when the text ends inside the sequence, so i can pass
        // the end; callers loop on i < size() and not on equality.
        i += length;
        return c;
    }

    // Whether the font has a glyph for every letter of the text (spaces and controls aside).
    static bool ProvidesAll(TTF_Font* f, const std::string& utf8) {
        for (std::size_t i = 0; i < utf8.size();) {
            const Uint32 c = NextCodePoint(utf8, i);
            if (c > 0x20 && !TTF_GlyphIsProvided32(f, c)) return false;
        }
        return true;
    }

    // The style's font, or the default one when only the default font has every letter of the
    // text: a script font (Noto Sans Gujarati) holds no Latin letters, and a Latin word in it
    // would be drawn as boxes.
    TTF_Font* FontFor(const TextStyle& style, const std::string& utf8) {
        TTF_Font* f = Font(style);
        // The glyph check stands last because it walks the whole text; the cheaper tests spare it
        // when the default font is in use anyway.
        if (!f || style.fontPath.empty() || style.fontPath == defaultFont || ProvidesAll(f, utf8)) return f;
        TextStyle plain = style;
        plain.fontPath.clear();
        TTF_Font* fallback = Font(plain);
        // The default font is taken only if it covers the whole text. If neither font does, the
        // styled one stays, so a gap in both does not change the look of the text.
        return fallback && ProvidesAll(fallback, utf8) ? fallback : f;
    }

    // SDL_ttf shapes each string with HarfBuzz in the font's script: Thai marks, Gujarati
    // conjuncts and the CJK scripts need theirs. The script is the text's first one that is not
    // shared (digits, spaces, punctuation); right-to-left text arrives joined and in visual order
    // already, so it is drawn with the plain shaper.
    static void UseScriptOf(TTF_Font* f, const std::string& utf8) {
        // The script is stored on the cached font, which other texts share, so this must run
        // before each rendering and each measuring; otherwise the font would keep the script of
        // the text before. For "12 ก" the digits and the space are skipped and the Thai letter
        // decides.
        hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
        hb_script_t script = HB_SCRIPT_COMMON;
        for (std::size_t i = 0; i < utf8.size() && script == HB_SCRIPT_COMMON;) {
            const hb_codepoint_t c = NextCodePoint(utf8, i);
            const hb_script_t found = hb_unicode_script(unicode, c);
            if (found != HB_SCRIPT_COMMON && found != HB_SCRIPT_INHERITED && found != HB_SCRIPT_UNKNOWN)
                script = found;
        }
        if (hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL) script = HB_SCRIPT_COMMON;
        // hb_tag_to_string writes four letters and no terminator; the zeroed fifth character ends
        // the string.
        char name[5] = {};
        hb_tag_to_string(hb_script_to_iso15924_tag(script), name);
        TTF_SetFontScriptName(f, name);
    }

    FontMetricsInfo MeasureFont(const TextStyle& style) override {
        TTF_Font* f = Font(style);
        if (!f) return {};
        // SDL_ttf gives the descent as a negative offset from the baseline; the sign is turned so
        // that callers get a distance below it.
        return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
                static_cast<float>(TTF_FontLineSkip(f)), static_cast<float>(TTF_FontHeight(f))};
    }

    // Text is cached as a finished texture with its colour drawn in, which is why the colour is
    // part of the key. A handle stays good until the cache is dropped, so callers should ask again
    // for each use and not store it.
    TextureHandle RenderText(const std::string& utf8, const TextStyle& style) override {
        if (utf8.empty()) return {};
        SDL_Color c = ToSdl(style.color);
        std::string key = utf8 + '\x1f' + style.fontPath + '\x1f' + std::to_string(style.size) + (style.bold ? "b" : "") +
                          std::to_string(style.wrapWidth) + '\x1f' + std::to_string(c.r) + "," + std::to_string(c.g) +
                          "," + std::to_string(c.b) + "," + std::to_string(c.a);
        auto it = byText.find(key);
        if (it != byText.end()) return it->second;
        // Checked before inserting, so the cache holds at most 2049 texts and then starts afresh.
        // Text that changes all the time, such as a counter, would otherwise pile up textures.
        if (byText.size() > 2048) DropTextCache();
        TTF_Font* f = FontFor(style, utf8);
        // A missing font returns before the cache is written, whereas a failed rendering is stored
        // as an empty handle.
        if (!f) return {};
        UseScriptOf(f, utf8);
        SDL_Surface* s = style.wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), c, style.wrapWidth)
                                             : TTF_RenderUTF8_Blended(f, utf8.c_str(), c);
        TextureHandle handle = Adopt(s);
        byText[key] = handle;
        return handle;
    }

    // Goes through the handles, since the textures themselves live in the other map, and removes
    // them from there too; Release() would otherwise destroy them a second time.
    void DropTextCache() {
        for (auto& [k, handle] : byText) {
            auto t = textures.find(handle.id);
            if (t != textures.end()) {
                SDL_DestroyTexture(t->second);
                textures.erase(t);
            }
        }
        byText.clear();
    }

    Vector2 MeasureText(const std::string& utf8, const TextStyle& style) override {
        TTF_Font* f = FontFor(style, utf8);
        // Empty text has no width but keeps the font's height, so an empty line still takes up its
        // space.
        if (!f || utf8.empty()) return {0, f ? static_cast<float>(TTF_FontHeight(f)) : 0.0f};
        int tw = 0, th = 0;
        // Uses the same font choice and script as RenderText, because shaping changes the width.
        // The text is measured as a single line; wrapWidth plays no part.
        UseScriptOf(f, utf8);
        TTF_SizeUTF8(f, utf8.c_str(), &tw, &th);
        return {static_cast<float>(tw), static_cast<float>(th)};
    }

    void SetClip(std::optional<ScreenRect> rect) override {
        if (!rect) {
            // Clearing a clip that is not set costs nothing, so DrawFrame can do it after each
            // layer without breaking up the batch.
            if (!clip) return;
            Resolve();
            clip.reset();
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        }
        SDL_FRect f = Flip(*rect);
        SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                   static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
        // Compared after rounding to whole pixels. Setting the same clip again must not resolve,
        // or the pending shapes would be filled in many small lots.
        if (clip && clip->x == r.x && clip->y == r.y && clip->w == r.w && clip->h == r.h) return;
        Resolve();
        clip = r;
        SDL_RenderSetClipRect(renderer, &r);
    }
};

// ---------------------------------------------------------------- Display

Display::Display() : impl_(std::make_unique<Impl>()) {}

// Closes while the Impl still exists, which also clears the current display if it is this one.
Display::~Display() { Close(); }

Display* Display::Current() { return g_display; }

std::string Display::DefaultFontPath() {
    if (const char* env = std::getenv("KELVORA_FONT")) return env;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// Closes what was open first, so it can be called again with other options. The failures that
// return false close again, leaving the display in the state it had before opening.
bool Display::Open(const DisplayOptions& options) {
    Close();
    options_ = options;
    auto& im = *impl_;
    im.defaultFont = options.defaultFont.empty() ? DefaultFontPath() : options.defaultFont;
    im.w = options.width;
    im.h = options.height;
    // Not fatal: the display opens without text, as fonts then fail to load and text calls return
    // empty results.
    if (TTF_Init() != 0) {
        Log::Error(std::string("Display: text rendering is unavailable: ") + TTF_GetError());
    } else {
        im.ttfStarted = true;
    }
    if (options.headless) {
        // No video driver at all: a software renderer on a surface draws the same pixels.
        im.surface = SDL_CreateRGBSurfaceWithFormat(0, im.w, im.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (im.surface) im.renderer = SDL_CreateSoftwareRenderer(im.surface);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("Display: no window system: ") + SDL_GetError());
            Close();
            return false;
        }
        im.videoStarted = true;
        // Preset to the game's size, in case SDL cannot tell the usable area.
        SDL_Rect usable{0, 0, options.width, options.height};
        SDL_GetDisplayUsableBounds(0, &usable);
        // Fits the window into the given fraction of the desktop with the game's proportions, and
        // never enlarges it. A 1080 x 1920 game on a usable 1920 x 1080 at 0.9 gets min(1, 972 /
        // 1920, 1728 / 1080) = 0.50625, so a window of 547 x 972.
        float scale = std::min(1.0f, std::min(usable.h * options.screenFraction / options.height,
                                              usable.w * options.screenFraction / options.width));
        int ww = std::max(1, static_cast<int>(std::lround(options.width * scale)));
        int wh = std::max(1, static_cast<int>(std::lround(options.height * scale)));
        im.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                     SDL_WINDOW_SHOWN);
        if (im.window) {
            float dotsPerInch = 0.0f;
            if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(im.window), &dotsPerInch, nullptr, nullptr) == 0)
                Screen::SetDpi(dotsPerInch);
            im.ChooseWindowPath();
        }
    }
    // Catches the failures above in one place: no surface, no window, or no working drawing path.
    if (!im.renderer) {
        Log::Error(std::string("Display: cannot create a renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(im.renderer, SDL_BLENDMODE_BLEND);
    g_display = this;
    return true;
}

void Display::Close() {
    // Must come before Release(), which nulls the window. Headless displays did not set the
    // density, so they leave it alone.
    if (impl_ && impl_->window) Screen::SetDpi(0.0f);
    if (impl_) impl_->Release();
    if (g_display == this) g_display = nullptr;
}

bool Display::IsOpen() const { return impl_ && impl_->renderer; }

const char* Display::renderPath() const {
    // A software window has a surface just as a headless display does, so the window has to be
    // tested first.
    if (!impl_->window) return "headless";
    return Name(impl_->surface ? WindowPath::Software : WindowPath::OpenGl);
}

RenderContext& Display::context() { return *impl_; }

int Display::AddLayer(int order, std::function<void(RenderContext&)> draw) {
    auto& im = *impl_;
    int id = im.nextLayer++;
    im.layers.push_back({id, order, std::move(draw)});
    // Lower orders are drawn first and so lie underneath. The sort is stable, so layers with the
    // same order keep the sequence in which they were added.
    std::stable_sort(im.layers.begin(), im.layers.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return id;
}

void Display::RemoveLayer(int id) {
    // An id that is not there, or was removed before, changes nothing.
    std::erase_if(impl_->layers, [id](auto& l) { return l.id == id; });
}

void Display::DrawFrame() {
    if (!IsOpen()) return;
    auto& im = *impl_;
    // Each frame starts without a clip, whatever was set on the context between frames.
    im.SetClip(std::nullopt);
    im.Clear(clearColor_);
    // A copy, because a layer may add or remove layers while it draws, which would invalidate the
    // loop. Such changes show from the next frame; a layer removed now is still drawn in this one
    // if its turn has yet to come.
    auto layers = im.layers;
    for (auto& layer : layers) {
        // A layer that throws a std::exception loses the rest of its own drawing, and the layers
        // after it are still drawn.
        try {
            layer.draw(im);
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
        // Also reached after an exception, so a clip the layer left behind does not cut off the
        // next one.
        im.SetClip(std::nullopt);
    }
    // What the batch and the pending clear still hold has to be on the surface before it is shown.
    im.Resolve();
    im.Present();
}

// Gives ARGB pixels, top row first and without padding. The size is that of the surface or the
// renderer's output, which for a window can differ from the game's width and height.
bool Display::ReadPixels(std::vector<uint32_t>& out, int& width, int& height) {
    if (!IsOpen()) return false;
    auto& im = *impl_;
    if (im.surface) {
        im.Resolve();
        // Needed besides Resolve(), which skips its flush when the batch and the clear are empty,
        // although SDL may still have pictures or text queued.
        SDL_RenderFlush(im.renderer);
        width = im.surface->w;
        height = im.surface->h;
        out.resize(static_cast<size_t>(width) * height);
        SDL_LockSurface(im.surface);
        // Copied row by row, as the surface's pitch may be larger than width * 4.
        for (int y = 0; y < height; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * width], static_cast<uint8_t*>(im.surface->pixels) + y * im.surface->pitch,
                        width * 4);
        SDL_UnlockSurface(im.surface);
        return true;
    }
    SDL_GetRendererOutputSize(im.renderer, &width, &height);
    out.resize(static_cast<size_t>(width) * height);
    return SDL_RenderReadPixels(im.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4) == 0;
}

bool Display::SaveScreenshot(const std::string& path) {
    if (!IsOpen()) {
        Log::Error("Screenshot '" + path + "' failed: no display is open.");
        return false;
    }
    auto& im = *impl_;
    // A window's back buffer is undefined after presenting: draw the frame again, then read it.
    im.SetClip(std::nullopt);
    im.Clear(clearColor_);
    // Works on a copy for the same reason as DrawFrame. No Resolve() is needed after the loop,
    // since ReadPixels does it.
    for (auto& layer : std::vector<Impl::Layer>(im.layers)) {
        try {
            layer.draw(im);
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
        im.SetClip(std::nullopt);
    }
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) {
        Log::Error("Screenshot '" + path + "' failed: " + SDL_GetError());
        return false;
    }
    // The frame drawn for the picture is shown as well, after reading, while its contents are
    // still defined.
    im.Present();
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // An error here is not reported by itself; saving into the missing directory then fails and is
    // logged below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // This surface borrows the pixels and does not copy them, so the vector has to outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    if (!ok) Log::Error("Screenshot '" + path + "' failed: " + IMG_GetError());
    return ok;
}

bool Display::WindowSize(int& width, int& height) const {
    if (!impl_->window) return false;
    SDL_GetWindowSize(impl_->window, &width, &height);
    return true;
}

// Posts a left button press or release in window coordinates, origin top-left. It reaches the
// engine at the next PumpEvents, along the same path as a real click. Returns false without a
// window or when SDL does not queue the event.
bool Display::PostWindowMouse(int x, int y, bool down) {
    if (!impl_->window) return false;
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(impl_->window);
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    // The pointer itself goes there first: the window system's own motion events, read in the
    // same pump, would otherwise put the mouse back where the pointer really is.
    SDL_WarpMouseInWindow(impl_->window, x, y);
    // Through the event watchers, as the window system's own events go.
    return SDL_PushEvent(&e) == 1;
}

namespace {

// How the game's picture sits in the window: window pixels per game pixel, and the width of the
// bars at the left and top in window pixels.
struct Letterbox {
    float scale, left, top;
};

// The smaller ratio wins, so the whole picture fits. A 500 x 1000 game in a 1000 x 1000 window has
// ratios 2 and 1, so the scale is 1 and the left bar is (1000 - 500) / 2 = 250. Sizes of zero or
// below give the identity, so the conversions never divide by zero.
Letterbox FitInWindow(int windowWidth, int windowHeight, int gameWidth, int gameHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || gameWidth <= 0 || gameHeight <= 0) return {1, 0, 0};
    const float scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(gameWidth),
                                 static_cast<float>(windowHeight) / static_cast<float>(gameHeight));
    return {scale, (static_cast<float>(windowWidth) - static_cast<float>(gameWidth) * scale) / 2,
            (static_cast<float>(windowHeight) - static_cast<float>(gameHeight) * scale) / 2};
}

}  // namespace

Vector2 Display::WindowToScreen(Vector2 windowPixel, int windowWidth, int windowHeight, int gameWidth,
                                int gameHeight) {
    // With that 500 x 1000 game in a 1000 x 1000 window, the window pixel (300, 200) becomes (300
    // - 250, 1000 - 200) = (50, 800). Points on the bars are not clamped: x = 200 there gives -50.
    const Letterbox box = FitInWindow(windowWidth, windowHeight, gameWidth, gameHeight);
    return {(windowPixel.x - box.left) / box.scale,
            static_cast<float>(gameHeight) - (windowPixel.y - box.top) / box.scale};
}

Vector2 Display::ScreenToWindow(Vector2 screenPoint, int windowWidth, int windowHeight, int gameWidth,
                                int gameHeight) {
    // The inverse of WindowToScreen for the same sizes: (50, 800) goes back to (250 + 50, 1000 -
    // 800) = (300, 200).
    const Letterbox box = FitInWindow(windowWidth, windowHeight, gameWidth, gameHeight);
    return {box.left + screenPoint.x * box.scale,
            box.top + (static_cast<float>(gameHeight) - screenPoint.y) * box.scale};
}

void Display::PumpEvents() {
    if (!impl_->window) return;
    auto& im = *impl_;
    SDL_Event e;
    // A renderer that draws to the window at a logical size makes SDL hand the mouse events over
    // in those logical pixels already; converting them once more scaled every tap a second time.
    int logicalW = 0, logicalH = 0;
    // In the software window the renderer draws to a surface and has no window, so the logical
    // size stays 0 x 0 and the positions are converted through the letterbox below.
    if (SDL_RenderGetWindow(im.renderer) == im.window) SDL_RenderGetLogicalSize(im.renderer, &logicalW, &logicalH);
    const bool eventsInGamePixels = logicalW == im.w && logicalH == im.h;
    auto toEngine = [&](int x, int y) {
        if (eventsInGamePixels) return Vector2{static_cast<float>(x), static_cast<float>(im.h - y)};
        int ww = 0, wh = 0;
        SDL_GetWindowSize(im.window, &ww, &wh);
        return WindowToScreen({static_cast<float>(x), static_cast<float>(y)}, ww, wh, im.w, im.h);
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quitRequested_ = true; break;
            case SDL_MOUSEMOTION: Input::InjectMouseMove(toEngine(e.motion.x, e.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // The position goes in before the button, so that the press or release counts
                // where it happened even if no motion event came first, as with a touch.
                Input::InjectMouseMove(toEngine(e.button.x, e.button.y));
                // The engine's numbers are 0 for left and 1 for right; the middle button and the
                // extra ones share 2.
                int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::InjectScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats of a held key are dropped, so a key goes down once until it is released.
                // Text input arrives as its own event and still repeats.
                if (e.key.repeat == 0) {
                    KeyCode k = MapKey(e.key.keysym.sym);
                    if (k != KeyCode::None) Input::InjectKey(k, e.type == SDL_KEYDOWN);
                }
                break;
            case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
            case SDL_WINDOWEVENT:
                // Events can be pumped before an application exists or after it is gone; focus
                // changes are then ignored.
                if (auto* app = Application::Current()) {
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app->SetFocus(true);
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app->SetFocus(false);
                }
                break;
            default: break;
        }
    }
}

}  // namespace engine
