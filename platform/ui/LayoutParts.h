#pragma once
// The layout components of an object (active and enabled elements, controllers, whether it is
// a group, whether it asks to be left out). Looked up once per object during a layout rebuild,
// since a rebuild asks for them many times; outside a rebuild they are read fresh. Engine
// internal: used by the rebuilder, LayoutUtility and LayoutGroup.
#include <vector>

namespace engine {

class GameObject;
class ILayoutController;
class ILayoutElement;

struct LayoutParts {
    std::vector<const ILayoutElement*> elements;
    std::vector<ILayoutElement*> mutableElements;
    std::vector<ILayoutController*> selfControllers;
    std::vector<ILayoutController*> controllers;  // the others (groups)
    bool group = false;
    bool ignored = false;
};

// Outside a cache's life the answer is valid until the next call.
const LayoutParts& LayoutPartsOf(const GameObject* object);

// While one lives (the rebuilder opens one), LayoutPartsOf remembers what it read.
class LayoutPartsCache {
public:
    LayoutPartsCache();
    ~LayoutPartsCache();
    LayoutPartsCache(const LayoutPartsCache&) = delete;
    LayoutPartsCache& operator=(const LayoutPartsCache&) = delete;
};

}  // namespace engine
