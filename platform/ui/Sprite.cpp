/*
 * Answers sprite lookups by path from one shared registry: an installed loader replaces the whole
 * lookup, otherwise the registered table goes before the asset store.
 */
#include "platform/ui/Sprite.h"

#include <map>

#include "platform/core/Assets.h"
#include "platform/core/FreshGame.h"

namespace engine {
namespace {

struct Registry {
    Sprites::Loader loader;
    std::map<std::string, SpriteRef> table;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

SpriteRef Sprites::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    auto& r = R();
    // The loader's answer is final, so even none from it does not fall through to the table or the
    // store.
    if (r.loader) return r.loader(path);
    if (auto it = r.table.find(path); it != r.table.end()) return it->second;
    if (Assets::IsValidPath(path))
        if (auto stored = Assets::Get<Sprite>(path)) return stored;
    // The placeholder is not kept, so two loads of the same unknown path give two different
    // objects.
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    return sprite;
}

void Sprites::SetLoader(Loader loader) {
    R().loader = std::move(loader);
}

void Sprites::Register(const std::string& path, Vector2 size, Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->width = static_cast<int>(size.x);
    sprite->height = static_cast<int>(size.y);
    sprite->border = border;
    R().table[path] = sprite;
}

void Sprites::ClearRegistered() {
    R().table.clear();
}

}  // namespace engine

namespace {
// A fresh game draws sprites from the assets until a loader is set.
const engine::FreshGame::Entry freshGame{[] { engine::Sprites::SetLoader(nullptr); }};
}  // namespace
