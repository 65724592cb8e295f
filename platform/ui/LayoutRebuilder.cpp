/*
 * Finds the root from which a change must be laid out and runs the passes over it. Inputs descend
 * only through layout groups, control only through objects that have a controller. Marking hands
 * the root to the UISystem for later; the forced rebuild works at once, under a scope that turns
 * marks into no-ops and a cache that keeps each object's parts fixed across the passes.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/LayoutParts.h"
#include "platform/ui/UISystem.h"

namespace engine {
namespace {

int g_rebuilding = 0;

// Game layout passes may throw; the rebuilding mark must not stick.
struct RebuildScope {
    RebuildScope() { ++g_rebuilding; }
    ~RebuildScope() { --g_rebuilding; }
};

bool ValidLayoutGroup(const RectTransform* rect) {
    return rect && LayoutPartsOf(rect->gameObject()).group;
}
bool ValidController(const RectTransform* rect) {
    if (!rect) return false;
    const LayoutParts& p = LayoutPartsOf(rect->gameObject());
    return !p.controllers.empty() || !p.selfControllers.empty();
}

template <class F>
void ForEachChildRect(const RectTransform* rect, F&& f) {
    // The children are gathered before the first call, so a pass that changes the child list does
    // not upset the loop over it.
    std::vector<RectTransform*> kids;
    for (auto& child : rect->gameObject()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) kids.push_back(rt);
    for (RectTransform* rt : kids) f(rt);
}

void Calculate(RectTransform* rect, const std::function<void(ILayoutElement&)>& pass) {
    if (!rect || !rect->gameObject() || !rect->gameObject()->activeInHierarchy()) return;
    if (ValidLayoutGroup(rect)) ForEachChildRect(rect, [&](RectTransform* child) { Calculate(child, pass); });
    const auto& elements = LayoutPartsOf(rect->gameObject()).mutableElements;
    for (ILayoutElement* e : elements) pass(*e);
}

void Control(RectTransform* rect, const std::function<void(ILayoutController&)>& pass) {
    if (!rect || !rect->gameObject() || !rect->gameObject()->activeInHierarchy()) return;
    const LayoutParts& parts = LayoutPartsOf(rect->gameObject());  // stable: a rebuild caches
    // An object without a controller ends the descent: a group below it is not controlled from
    // this root.
    if (parts.controllers.empty() && parts.selfControllers.empty()) return;
    for (ILayoutController* c : parts.selfControllers) pass(*c);
    for (ILayoutController* c : parts.controllers) pass(*c);
    ForEachChildRect(rect, [&](RectTransform* child) { Control(child, pass); });
}

}  // namespace

bool LayoutRebuilder::IsRebuilding() {
    return g_rebuilding > 0;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject() || g_rebuilding > 0) return;
    LayoutPartsCache cache;
    RectTransform* root = rect;
    for (;;) {
        RectTransform* parent = root->parentRect();
        if (!parent || !ValidLayoutGroup(parent)) break;
        root = parent;
    }
    // No group lies directly above, so the mark matters only if rect has a controller itself. With
    // a text in a row in a column, both groups, the climb ends at the column instead.
    if (root == rect && !ValidController(rect)) return;
    UISystem::QueueLayoutRebuild(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    RebuildScope scope;
    LayoutPartsCache cache;
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    // Vertical inputs come after the widths are set, so an element whose height depends on its
    // width, such as wrapped text, can read the new width.
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace engine
