#include "platform/render/WindowPath.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

const char* Name(WindowPath path) { return path == WindowPath::Software ? "software" : "opengl"; }

WindowPathSetting ReadWindowPathSetting(const char* text) {
    std::string value = text ? text : "";
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
    if (value.empty() || value == "auto") return {};
    if (value == "opengl" || value == "gl") return {WindowPath::OpenGl};
    if (value == "software") return {WindowPath::Software};
    return {std::nullopt, false};
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array<std::string_view, 4> kNames{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    return std::any_of(kNames.begin(), kNames.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

std::string CurrentGlRenderer() {
    if (!SDL_GL_GetCurrentContext()) return {};
    constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without pulling in the GL headers
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

bool SoftwarePresenter::Open(SDL_Window* window) {
    // Without this SDL may back the window's surface with an OpenGL texture of its own, which is
    // the very cost this path avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) return false;
    window_ = window;
    return true;
}

void SoftwarePresenter::Present(SDL_Surface* frame) {
    if (!window_ || !frame) return;
    // Asked each frame: SDL makes the window's surface anew when the window changes size.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(frame, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window_);
}

}  // namespace engine
