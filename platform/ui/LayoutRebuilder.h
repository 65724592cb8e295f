#pragma once
// Runs the layout passes over a layout root: every element's input, children first, then every
// controller, parents first (self controllers before groups), the horizontal axis before the
// vertical one. Marks made while a rebuild runs are dropped (the rebuild is producing them).
#include "platform/ui/RectTransform.h"

namespace engine {

class LayoutRebuilder {
public:
    // Queues the outermost layout root above rect (climbing while the parent is a layout group)
    // for the frame's layout phase; nothing when no layout controls rect.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out the subtree of layoutRoot now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    static bool IsRebuilding();
};

}  // namespace engine
