/*
 * Reduces the sizes reported by an object's elements to one value per question. GetLayoutProperty
 * does so for a property given as a callback, GetSizes for three sizes in one walk. The sizes are
 * picked independently, so the minimum may come from one element and the preferred size from
 * another.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutParts.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    if (!rect || !rect->gameObject()) return defaultValue;
    // Keeps the list in place during the loop. With no cache alive, a size getter that looked up
    // another object's parts would overwrite the very result being walked.
    LayoutPartsCache cache;
    float result = defaultValue;
    int bestPriority = INT_MIN;
    for (const ILayoutElement* element : LayoutPartsOf(rect->gameObject()).elements) {
        const int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        const float value = property(*element);
        // Skipped before bestPriority is raised, so an element without an opinion hides nobody:
        // priority 1 reporting -1 and priority 0 reporting 40 give 40.
        if (value < 0) continue;
        // A higher priority replaces the result even with a smaller value: 30 and 50 at priority
        // 0, then 20 at priority 1, give 20.
        if (priority > bestPriority) {
            bestPriority = priority;
            result = value;
        } else if (value > result) {
            result = value;
        }
    }
    return result;
}

namespace {

// The highest-priority value >= 0, the largest among equals (the rule of GetLayoutProperty).
struct Pick {
    float value;
    int priority = INT_MIN;
    void Offer(float v, int p) {
        if (p < priority || v < 0) return;
        if (p > priority || v > value) value = v;
        priority = p;
    }
};

}  // namespace

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                             float& flexible) {
    // The starting 0 is the answer for a null rect or when no element has a value; the first valid
    // offer replaces it, whatever its priority.
    Pick mn{0}, pref{0}, flex{0};
    if (rect && rect->gameObject()) {
        LayoutPartsCache cache;
        for (const ILayoutElement* e : LayoutPartsOf(rect->gameObject()).elements) {
            const int p = e->layoutPriority();
            mn.Offer(axis == 0 ? e->minWidth() : e->minHeight(), p);
            pref.Offer(axis == 0 ? e->preferredWidth() : e->preferredHeight(), p);
            flex.Offer(axis == 0 ? e->flexibleWidth() : e->flexibleHeight(), p);
        }
    }
    min = mn.value;
    // A minimum of 80 with a preferred size of 50 gives a preferred size of 80, as in
    // GetPreferredSize.
    preferred = std::max(mn.value, pref.value);
    flexible = flex.value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred = axis == 0
                                ? GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                                : GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace engine
