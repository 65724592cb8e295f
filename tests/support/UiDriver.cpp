/*
 * Turns test steps into injected touches, text and keys, and steps the application so that the
 * engine handles them in its own frames. Paths are resolved afresh on each call, so no object is
 * kept between actions. Click asks a raycast what a tap would hit before it taps, Type builds on
 * Click, and a refused action leaves its reason in error_, which the next Click clears.
 */
#include "tests/support/UiDriver.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace testkit {
namespace {

engine::GameObject* FindUnder(engine::GameObject* root, const std::string& rest) {
    return rest.empty() ? root : root->Find(rest);
}

}  // namespace

// "Canvas/Panel/Play" splits into first "Canvas" and rest "Panel/Play"; a path without a slash
// leaves rest empty and means the root itself. A root with the right name but without the rest
// does not end the search, so roots of the same name are tried in turn: canvases, then scenes,
// then the objects kept across scene loads.
engine::GameObject* UiDriver::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    for (engine::Canvas* c : engine::UISystem::RootCanvases())
        if (c->gameObject()->name() == first)
            if (auto* g = FindUnder(c->gameObject(), rest)) return g;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (engine::Scene* s = engine::SceneManager::GetSceneAt(i))
            for (engine::GameObject* root : s->GetRootGameObjects())
                if (root->name() == first)
                    if (auto* g = FindUnder(root, rest)) return g;
    if (engine::Scene* kept = engine::SceneManager::DontDestroyOnLoadScene())
        for (engine::GameObject* root : kept->GetRootGameObjects())
            if (root->name() == first)
                if (auto* g = FindUnder(root, rest)) return g;
    return nullptr;
}

bool UiDriver::IsActive(const std::string& path) const {
    const engine::GameObject* g = Find(path);
    return g && g->activeInHierarchy();
}

engine::Vector2 UiDriver::CentreOf(const engine::GameObject* object) {
    auto* rt = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    if (!rt) return {};
    const auto c = rt->GetWorldCorners();
    // Corners 0 and 2 must be diagonal opposites for their mean to be the centre; that also holds
    // for a rotated rectangle.
    return ((c[0] + c[2]) * 0.5f).xy();
}

bool UiDriver::Fail(std::string why) {
    error_ = std::move(why);
    return false;
}

bool UiDriver::Click(const std::string& path) {
    error_.clear();
    engine::GameObject* g = Find(path);
    if (!g) return Fail("no widget at '" + path + "'");
    if (!g->activeInHierarchy()) return Fail("'" + path + "' is not active");
    const engine::Vector2 centre = CentreOf(g);
    const auto hits = engine::EventSystem::current().RaycastAll(centre);
    engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    if (!top) return Fail("nothing catches a touch at the centre of '" + path + "'");
    // The hit may be the widget, something inside it such as a label, or one of its ancestors.
    // Anything else on top counts as a cover, and no touch is sent.
    if (top != g && !top->IsChildOf(g) && !g->IsChildOf(top))
        return Fail("'" + path + "' is covered by '" + top->HierarchyPath() + "'");
    Tap(centre);
    return true;
}

void UiDriver::Tap(engine::Vector2 p) {
    engine::Input::InjectTouchBegin(finger_, p);
    app_.Step();
    engine::Input::InjectTouchEnd(finger_, p);
    app_.Step();
}

void UiDriver::TapReference(float x, float y) {
    Tap(engine::Screen::ReferenceToScreenPoint({x, y}));
}

void UiDriver::Drag(engine::Vector2 from, engine::Vector2 to, int frames, bool release) {
    // At least one move, which also keeps i / frames from dividing by zero.
    if (frames < 1) frames = 1;
    engine::Input::InjectTouchBegin(finger_, from);
    app_.Step();
    for (int i = 1; i <= frames; ++i) {
        // The fraction ends at exactly 1, so the last move lands on the target: 10 frames give
        // 0.1, 0.2 and so on up to 1.0.
        engine::Input::InjectTouchMove(
            finger_, engine::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / frames));
        app_.Step();
    }
    if (!release) return;
    engine::Input::InjectTouchEnd(finger_, to);
    app_.Step();
}

bool UiDriver::Type(const std::string& path, const std::string& text, bool submit) {
    if (!Click(path)) return false;
    auto* field = Find(path)->GetComponent<engine::InputField>();
    if (!field) return Fail("'" + path + "' has no input field");
    // InjectText names no target, so the focus is checked before any text is sent.
    if (!field->isFocused()) return Fail("'" + path + "' did not take the focus");
    engine::Input::InjectText(text);
    app_.Step();
    if (submit) {
        engine::Input::InjectKey(engine::KeyCode::Return, true);
        engine::Input::InjectKey(engine::KeyCode::Return, false);
        app_.Step();
        app_.Step();
    }
    return true;
}

std::string UiDriver::ReadText(const std::string& path) const {
    engine::GameObject* g = Find(path);
    if (!g) return {};
    auto* t = g->GetComponent<engine::Text>();
    if (!t) t = g->GetComponentInChildren<engine::Text>(true);
    return t ? t->text() : std::string();
}

std::string UiDriver::ReadPlainText(const std::string& path) const {
    engine::GameObject* g = Find(path);
    if (!g) return {};
    auto* t = g->GetComponent<engine::Text>();
    if (!t) t = g->GetComponentInChildren<engine::Text>(true);
    return t ? t->parsedText() : std::string();
}

}  // namespace testkit
