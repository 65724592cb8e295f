#pragma once
// How a desktop window gets its frames. Through OpenGL on a real graphics driver; through the
// headless display's own rasteriser and SDL's plain window surface when OpenGL itself runs on
// the processor (Mesa's llvmpipe, softpipe or swrast under Xvfb, a virtual machine or a remote
// desktop): there a board frame cost several times the frame budget, most of it rasterising
// the same triangles the game's own filler does in a few milliseconds.
//
// The setting KELVORA_RENDERER ("opengl", "software" or "auto", the default) overrides the
// choice. Used by the display only.
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;
struct SDL_Window;

namespace engine {

enum class WindowPath { OpenGl, Software };

const char* Name(WindowPath path);  // "opengl", "software"

// The setting's value: none for "auto" or nothing set; false when the text is none of the three.
struct WindowPathSetting {
    std::optional<WindowPath> forced;
    bool valid = true;
};
WindowPathSetting ReadWindowPathSetting(const char* text);

// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool IsSoftwareRasterizer(std::string_view glRenderer);

// The GL_RENDERER of the OpenGL context current on this thread; empty when there is none.
std::string CurrentGlRenderer();

// Shows frames drawn into a memory surface the size of the window on the window's plain
// surface, which SDL hands to the window system (X11's shared memory) without OpenGL. No
// renderer sits on the window, so the mouse events come in window pixels, as a window without
// a logical size gives them.
class SoftwarePresenter {
public:
    // False (SDL_GetError() tells why) when the window has no surface to draw on.
    bool Open(SDL_Window* window);
    void Close() { window_ = nullptr; }
    // Copies the frame (the window's size, 32-bit ARGB) to the window and shows it.
    void Present(SDL_Surface* frame);

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace engine
