#pragma once
// A sprite as the UI uses it: the asset path the renderer loads it by, and the pixel size,
// border (for sliced images) and pixels-per-unit that sizing and layout need. Shared and
// immutable; images hold a SpriteRef (none = no sprite). Sprites::Load asks the installed
// loader (the asset store, which reads the image file) and, headless or without one, answers
// from a table that tests and the headless driver fill, or with a sprite of unknown (zero) size.
#include <functional>
#include <memory>
#include <string>

#include "platform/math/Vector.h"

namespace engine {

struct Sprite {
    std::string path;  // asset path without extension, e.g. "Sprites/coin"
    Vector2 size;      // pixels
    Vector4 border;    // left, bottom, right, top, pixels
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    // The last path element ("coin" for "Sprites/coin").
    std::string name() const;
};

using SpriteRef = std::shared_ptr<const Sprite>;

class Sprites {
public:
    using Loader = std::function<SpriteRef(const std::string& path)>;

    // None for an empty path.
    static SpriteRef Load(const std::string& path);
    static void SetLoader(Loader loader);
    // Headless table: what Load answers for a path when no loader is installed.
    static void Register(const std::string& path, Vector2 size, Vector4 border = Vector4());
    static void ClearRegistered();
};

}  // namespace engine
