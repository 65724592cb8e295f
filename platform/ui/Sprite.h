#pragma once
// Sprites as the UI holds them: shared, immutable engine sprites (AssetKinds.h) by asset path.
// Images hold a SpriteRef (none = no sprite). Sprites::Load asks, in turn: an installed loader
// (tests), the headless table that tests and the headless driver fill, and the asset store
// (which reads the picture's size from its file); a path none of them knows gives a sprite of
// unknown (zero) size and no file, which sizes as nothing and draws as a plain rectangle.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/AssetKinds.h"
#include "platform/math/Vector.h"

namespace engine {

using SpriteRef = std::shared_ptr<const Sprite>;

class Sprites {
public:
    using Loader = std::function<SpriteRef(const std::string& path)>;

    // None for an empty path.
    static SpriteRef Load(const std::string& path);
    // None puts the default lookup back.
    static void SetLoader(Loader loader);
    // Headless table: what Load answers for a path before it asks the store.
    static void Register(const std::string& path, Vector2 size, Vector4 border = Vector4());
    static void ClearRegistered();
};

}  // namespace engine
