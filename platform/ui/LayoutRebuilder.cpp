#include "platform/ui/LayoutRebuilder.h"

#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UISystem.h"

namespace engine {
namespace {

int g_rebuilding = 0;

// Game layout passes may throw; the rebuilding mark must not stick.
struct RebuildScope {
    RebuildScope() { ++g_rebuilding; }
    ~RebuildScope() { --g_rebuilding; }
};

template <class I>
std::vector<I*> ActiveComponents(const RectTransform* rect) {
    std::vector<I*> out;
    if (!rect || !rect->gameObject()) return out;
    for (auto& c : rect->gameObject()->components()) {
        if (c->IsDestroyed()) continue;
        auto* i = dynamic_cast<I*>(c.get());
        if (!i) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        out.push_back(i);
    }
    return out;
}

bool ValidLayoutGroup(const RectTransform* rect) {
    return !ActiveComponents<ILayoutGroup>(rect).empty();
}
bool ValidController(const RectTransform* rect) {
    return !ActiveComponents<ILayoutController>(rect).empty();
}

template <class F>
void ForEachChildRect(const RectTransform* rect, F&& f) {
    std::vector<RectTransform*> kids;
    for (auto& child : rect->gameObject()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) kids.push_back(rt);
    for (RectTransform* rt : kids) f(rt);
}

void Calculate(RectTransform* rect, const std::function<void(ILayoutElement&)>& pass) {
    if (!rect || !rect->gameObject() || !rect->gameObject()->activeInHierarchy()) return;
    if (ValidLayoutGroup(rect)) ForEachChildRect(rect, [&](RectTransform* child) { Calculate(child, pass); });
    for (ILayoutElement* e : ActiveComponents<ILayoutElement>(rect)) pass(*e);
}

void Control(RectTransform* rect, const std::function<void(ILayoutController&)>& pass) {
    if (!rect || !rect->gameObject() || !rect->gameObject()->activeInHierarchy()) return;
    auto controllers = ActiveComponents<ILayoutController>(rect);
    if (controllers.empty()) return;
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) pass(*c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) pass(*c);
    ForEachChildRect(rect, [&](RectTransform* child) { Control(child, pass); });
}

}  // namespace

bool LayoutRebuilder::IsRebuilding() {
    return g_rebuilding > 0;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject() || g_rebuilding > 0) return;
    RectTransform* root = rect;
    for (;;) {
        RectTransform* parent = root->parentRect();
        if (!parent || !ValidLayoutGroup(parent)) break;
        root = parent;
    }
    if (root == rect && !ValidController(rect)) return;
    UISystem::QueueLayoutRebuild(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    RebuildScope scope;
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace engine
