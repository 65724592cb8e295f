#include "platform/ui/Sprite.h"

#include <map>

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

std::string Sprite::name() const {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

SpriteRef Sprites::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    auto& r = R();
    if (r.loader) return r.loader(path);
    if (auto it = r.table.find(path); it != r.table.end()) return it->second;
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
    sprite->size = size;
    sprite->border = border;
    R().table[path] = sprite;
}

void Sprites::ClearRegistered() {
    R().table.clear();
}

}  // namespace engine
