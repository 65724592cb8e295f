#pragma once
// Small builders for UI tests: a root canvas on the default 1080 x 1920 screen, and objects
// with a rect transform placed by anchors.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

inline engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* go = engine::CreateUIObject(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<engine::CanvasScaler>();
    canvas->UpdateRootRect();
    return go;
}

// A child rectangle of the given size centred at (x, y) in the parent's local space.
inline engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name,
                                    engine::Vector2 centre, engine::Vector2 size) {
    auto* go = engine::CreateUIObject(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return go;
}

inline engine::RectTransform* RT(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

inline void ExpectNear(engine::Vector3 actual, engine::Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Restores the default screen when a test that changed it ends.
struct ScreenGuard {
    ~ScreenGuard() { engine::Screen::SetResolution(1080, 1920); }
};

}  // namespace uitest
