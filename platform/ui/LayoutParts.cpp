/*
 * Sorts an object's active behaviours by the layout interfaces they implement and keeps the
 * answers in one shared map while a LayoutPartsCache lives. The caches only count their nesting:
 * an inner one reuses what an outer one has read, and the last to go empties the map.
 */
#include "platform/ui/LayoutParts.h"

#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"

namespace engine {
namespace {

int g_depth = 0;

std::unordered_map<const GameObject*, LayoutParts>& Cache() {
    static std::unordered_map<const GameObject*, LayoutParts> cache;
    return cache;
}

void Read(const GameObject* object, LayoutParts& out) {
    out = LayoutParts();
    if (!object) return;
    for (auto& c : object->components()) {
        if (c->IsDestroyed()) continue;
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->isActiveAndEnabled()) continue;  // every layout component is a behaviour
        if (auto* e = dynamic_cast<ILayoutElement*>(b)) {
            out.elements.push_back(e);
            out.mutableElements.push_back(e);
        }
        if (auto* ctl = dynamic_cast<ILayoutController*>(b)) {
            // A behaviour that is both a self controller and a group is listed only here, so it
            // runs once per pass, yet it still sets the group mark.
            if (dynamic_cast<ILayoutSelfController*>(b))
                out.selfControllers.push_back(ctl);
            else
                out.controllers.push_back(ctl);
            out.group = out.group || dynamic_cast<ILayoutGroup*>(b) != nullptr;
        }
        if (auto* ig = dynamic_cast<ILayoutIgnorer*>(b)) out.ignored = out.ignored || ig->ignoreLayout();
    }
}

}  // namespace

LayoutPartsCache::LayoutPartsCache() {
    ++g_depth;
}

LayoutPartsCache::~LayoutPartsCache() {
    if (--g_depth == 0) Cache().clear();
}

const LayoutParts& LayoutPartsOf(const GameObject* object) {
    if (g_depth == 0) {
        static LayoutParts fresh;
        Read(object, fresh);
        return fresh;
    }
    // An unordered_map keeps references to its values valid when others are inserted, so a caller
    // may hold one while it looks up more objects.
    auto [it, inserted] = Cache().try_emplace(object);
    if (inserted) Read(object, it->second);
    return it->second;
}

}  // namespace engine
