#pragma once
// The screen the game draws to: a real SDL2 window on the desktop, or an offscreen software
// surface in headless runs (no window; a frame is drawn only when a screenshot asks for it). A
// window draws through OpenGL, or, where OpenGL is itself a software rasteriser, on such a
// surface at the window's size, shown on the window's plain surface (see WindowPath.h).
// Drawing layers (the 3D world, then the UI) register with an order; lower orders draw first.
// Owned by the app's run; one at a time.
#include <functional>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/RenderContext.h"

namespace engine {

struct DisplayOptions {
    bool headless = true;
    int width = 1080;   // the game's portrait resolution, in pixels
    int height = 1920;
    std::string title = "kelvora";
    // The window is scaled down to fit this share of the screen's usable height.
    float screenFraction = 0.9f;
    std::string defaultFont;  // empty: the DejaVu font of Debian's fonts-dejavu-core
};

class Display {
public:
    static constexpr int kWorldLayer = 0;
    static constexpr int kUiLayer = 100;

    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // False (with an error logged) when SDL cannot give a window or surface.
    bool Open(const DisplayOptions& options);
    void Close();
    bool IsOpen() const;
    bool headless() const { return options_.headless; }
    // How frames reach the screen: "opengl" or "software" for a window, "headless" without one.
    const char* renderPath() const;
    const DisplayOptions& options() const { return options_; }

    static Display* Current();

    int AddLayer(int order, std::function<void(RenderContext&)> draw);
    void RemoveLayer(int id);
    void SetClearColor(const Color& color) { clearColor_ = color; }

    // Draws every layer into the back buffer (and shows it in a window).
    void DrawFrame();
    // Draws a frame and writes it as a PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);
    // The frame last drawn, read back (ARGB8888 rows, top row first).
    bool ReadPixels(std::vector<uint32_t>& out, int& width, int& height);

    // Window events: mouse and keys go to engine::Input; true once the window asks to close.
    void PumpEvents();

    // The window's size in its own pixels; false without a window.
    bool WindowSize(int& width, int& height) const;
    // The left mouse button going down or up at a window pixel (origin top-left): the pointer is
    // moved there and the button event handed to the window system's event queue as a real
    // click's is, for the next PumpEvents; false without a window.
    bool PostWindowMouse(int x, int y, bool down);

    // The game's picture is drawn scaled to fit the window, centred, with bars on the two sides
    // it does not fill. A window pixel (origin top-left) to the game's screen point (pixels of
    // the game's resolution, origin bottom-left, as engine::Input takes them), and back.
    static Vector2 WindowToScreen(Vector2 windowPixel, int windowWidth, int windowHeight, int gameWidth,
                                  int gameHeight);
    static Vector2 ScreenToWindow(Vector2 screenPoint, int windowWidth, int windowHeight, int gameWidth,
                                  int gameHeight);
    bool quitRequested() const { return quitRequested_; }

    RenderContext& context();

    static std::string DefaultFontPath();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    DisplayOptions options_;
    Color clearColor_{0.12f, 0.14f, 0.2f, 1};
    bool quitRequested_ = false;
};

}  // namespace engine
