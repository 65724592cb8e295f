#pragma once
#include <functional>

// Where the features built apart meet: every seam through which one library reaches another's
// class is set here to the real class, once at start-up after the managers exist.
class FeatureWiring {
public:
    static void Install();
    // The home store page's free row for the shop walk-through: scrolled to, given the tutorial
    // highlight when `highlight`, and `onClick` called on its first tap only; false when the home
    // screen has no store page or the store has no free row.
    static bool StoreFreeItem(bool highlight, std::function<void()> onClick);
};
