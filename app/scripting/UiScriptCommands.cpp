#include "app/scripting/UiScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/DemoPanelButton.h"
#include "app/scripting/ScreenScriptCommands.h"
#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Template.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UISystem.h"

namespace {

// Not the finger `tap` uses, so a click never meets a tap still in flight.
constexpr int kClickFinger = 9;

ScriptResult Usage(const std::vector<std::string>& args, std::size_t n, const char* usage) {
    if (args.size() != n) return ScriptResult::Fail(std::string("usage: ") + usage);
    return ScriptResult::Ok();
}

// A root canvas by its name first (a canvas may sit under a plain root object), then any root.
engine::GameObject* FindWidget(const std::string& path) {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    for (engine::Canvas* c : engine::UISystem::RootCanvases()) {
        if (c->gameObject()->name() != first) continue;
        if (rest.empty()) return c->gameObject();
        if (engine::GameObject* found = c->gameObject()->Find(rest)) return found;
    }
    return ScriptRunner::FindByPath(path);
}

bool Within(const engine::GameObject* object, const engine::GameObject* widget) {
    return object && (object == widget || object->IsChildOf(widget));
}

std::string Describe(const engine::GameObject* object) {
    return object ? "'" + object->HierarchyPath() + "'" : "nothing";
}

ScriptResult Click(const std::vector<std::string>& a, ScriptContext& ctx) {
    if (auto r = Usage(a, 1, "click PATH"); !r.error.empty()) return r;
    WaitWhileDialogsOpen(ctx);
    engine::GameObject* widget = FindWidget(a[0]);
    if (!widget) return ScriptResult::Fail("no widget at '" + a[0] + "'");
    if (!widget->activeInHierarchy()) return ScriptResult::Fail("'" + a[0] + "' is not active");
    auto* rt = dynamic_cast<engine::RectTransform*>(widget->transform());
    if (!rt) return ScriptResult::Fail("'" + a[0] + "' is not a UI object");
    engine::Canvas::ForceUpdateCanvases();
    const auto corners = rt->GetWorldCorners();
    const engine::Vector2 centre = ((corners[0] + corners[2]) * 0.5f).xy();
    const engine::RaycastResult top = engine::UISystem::RaycastTopmost(centre);
    if (!top.isValid()) return ScriptResult::Fail("nothing catches a touch at the centre of '" + a[0] + "'");
    if (!Within(top.gameObject.Get(), widget))
        return ScriptResult::Fail("'" + a[0] + "' is covered by " + Describe(top.gameObject.Get()));

    // The press and the release each get a frame, through the input service and the real
    // pointer routing; the press must land on the widget.
    engine::Input::InjectTouchBegin(kClickFinger, centre);
    ctx.app.Step();
    const engine::PointerEventData* data = engine::EventSystem::current().GetPointerEventData(kClickFinger);
    const engine::GameObject* pressed = data ? data->rawPointerPress.Get() : nullptr;
    engine::Input::InjectTouchEnd(kClickFinger, centre);
    ctx.app.Step();
    if (!Within(pressed, widget))
        return ScriptResult::Fail(
            "the press on '" + a[0] + "' reached " + Describe(pressed) +
            (engine::EventSystem::current().inputBlocked() ? " (input is blocked)" : ""));
    return ScriptResult::Ok();
}

ScriptResult ExpectText(const std::vector<std::string>& a, ScriptContext&) {
    if (auto r = Usage(a, 2, "expect-text PATH TEXT"); !r.error.empty()) return r;
    engine::GameObject* widget = FindWidget(a[0]);
    if (!widget) return ScriptResult::Fail("no widget at '" + a[0] + "'");
    auto* text = widget->GetComponent<engine::Text>();
    if (!text) text = widget->GetComponentInChildren<engine::Text>(true);
    if (!text) return ScriptResult::Fail("'" + a[0] + "' has no text");
    // The text as written, or as a player reads it without its tags.
    if (text->text() == a[1] || text->parsedText() == a[1]) return ScriptResult::Ok();
    return ScriptResult::Fail("expected '" + a[0] + "' to read '" + a[1] + "', it reads '" + text->text() +
                              "'");
}

std::string Box(const engine::Rect& r) {
    auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return "(" + n(r.xMin()) + "," + n(r.yMin()) + ")-(" + n(r.xMax()) + "," + n(r.yMax()) + ")";
}

// The box around a rectangle's four world corners.
engine::Rect CornerBox(const engine::RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

// What a player sees of a widget, in screen units: a text's drawn lines (upright, as the
// renderer draws text, around the point where its rectangle puts them), else its rectangle.
std::optional<engine::Rect> DrawnBounds(engine::GameObject* widget) {
    auto* rt = widget ? dynamic_cast<engine::RectTransform*>(widget->transform()) : nullptr;
    if (!rt) return std::nullopt;
    engine::Canvas::ForceUpdateCanvases();
    auto* text = widget->GetComponent<engine::Text>();
    const engine::Rect local = rt->rect();
    if (!text || text->text().empty() || text->layout().runs.empty() || local.width <= 0 || local.height <= 0)
        return CornerBox(*rt);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::TextRunLayout& run : text->layout().runs) {
        x0 = std::min(x0, run.x);
        x1 = std::max(x1, run.x + run.width);
        y0 = std::min(y0, run.baseline - run.descent);
        y1 = std::max(y1, run.baseline + run.ascent);
    }
    // Corners in order: bottom-left, top-left, top-right, bottom-right.
    const auto c = rt->GetWorldCorners();
    const engine::Vector3 across = c[3] - c[0], up = c[1] - c[0];
    const float u = ((x0 + x1) * 0.5f - local.xMin()) / local.width;
    const float v = ((y0 + y1) * 0.5f - local.yMin()) / local.height;
    const engine::Vector3 centre = c[0] + across * u + up * v;
    const float scale = across.magnitude() / local.width;
    const float hw = (x1 - x0) * 0.5f * scale, hh = (y1 - y0) * 0.5f * scale;
    return engine::Rect::MinMaxRect(centre.x - hw, centre.y - hh, centre.x + hw, centre.y + hh);
}

// Why a text is not shown whole (a line cut off, a word split, a line wider than its
// rectangle), or nothing when it is.
std::string WhyNotWhole(engine::Text& text) {
    auto* rt = dynamic_cast<engine::RectTransform*>(text.transform());
    if (!rt || text.text().empty()) return {};
    const engine::TextLayout& layout = text.layout();
    if (layout.truncated) return "lines are cut off";
    if (layout.brokeWord) return "a word is split across lines";
    const float width = rt->rect().width;
    if (layout.width > width + 0.5f)
        return "its widest line is " + std::to_string(static_cast<int>(layout.width)) + " wide in " +
               std::to_string(static_cast<int>(width));
    return {};
}

// Every shown text at PATH and under it is shown whole.
ScriptResult ExpectFits(const std::vector<std::string>& a, ScriptContext&) {
    if (auto r = Usage(a, 1, "expect-fits PATH"); !r.error.empty()) return r;
    engine::GameObject* widget = FindWidget(a[0]);
    if (!widget) return ScriptResult::Fail("no widget at '" + a[0] + "'");
    if (!widget->activeInHierarchy()) return ScriptResult::Fail("'" + a[0] + "' is not active");
    engine::Canvas::ForceUpdateCanvases();
    const auto texts = widget->GetComponentsInChildren<engine::Text>(false);
    if (texts.empty()) return ScriptResult::Fail("'" + a[0] + "' shows no text");
    for (engine::Text* text : texts) {
        const std::string why = WhyNotWhole(*text);
        if (!why.empty())
            return ScriptResult::Fail(Describe(text->gameObject()) + " (\"" + text->parsedText() +
                                      "\") does not fit: " + why);
    }
    return ScriptResult::Ok();
}

// Two widgets a player must see apart: their drawn bounds do not overlap.
ScriptResult ExpectApart(const std::vector<std::string>& a, ScriptContext&) {
    if (auto r = Usage(a, 2, "expect-apart PATH PATH"); !r.error.empty()) return r;
    std::optional<engine::Rect> bounds[2];
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* widget = FindWidget(a[i]);
        if (!widget) return ScriptResult::Fail("no widget at '" + a[i] + "'");
        if (!widget->activeInHierarchy()) return ScriptResult::Fail("'" + a[i] + "' is not active");
        bounds[i] = DrawnBounds(widget);
        if (!bounds[i]) return ScriptResult::Fail("'" + a[i] + "' is not a UI object");
    }
    if (!bounds[0]->Overlaps(*bounds[1])) return ScriptResult::Ok();
    return ScriptResult::Fail("'" + a[0] + "' " + Box(*bounds[0]) + " overlaps '" + a[1] + "' " + Box(*bounds[1]));
}

// A widget a player sees within another (a label on its card, a row in its list): its drawn
// bounds lie inside the other's rectangle.
ScriptResult ExpectInside(const std::vector<std::string>& a, ScriptContext&) {
    if (auto r = Usage(a, 2, "expect-inside PATH OUTER"); !r.error.empty()) return r;
    engine::GameObject* inner = FindWidget(a[0]);
    engine::GameObject* outer = FindWidget(a[1]);
    if (!inner || !outer) return ScriptResult::Fail("no widget at '" + a[inner ? 1 : 0] + "'");
    if (!inner->activeInHierarchy()) return ScriptResult::Fail("'" + a[0] + "' is not active");
    const std::optional<engine::Rect> in = DrawnBounds(inner);
    auto* rt = dynamic_cast<engine::RectTransform*>(outer->transform());
    if (!in || !rt) return ScriptResult::Fail("'" + a[0] + "' or '" + a[1] + "' is not a UI object");
    const engine::Rect out = CornerBox(*rt);
    constexpr float kSlack = 0.5f;
    if (in->xMin() >= out.xMin() - kSlack && in->xMax() <= out.xMax() + kSlack && in->yMin() >= out.yMin() - kSlack &&
        in->yMax() <= out.yMax() + kSlack)
        return ScriptResult::Ok();
    return ScriptResult::Fail("'" + a[0] + "' " + Box(*in) + " is not inside '" + a[1] + "' " + Box(out));
}

ScriptResult Show(const std::vector<std::string>& a, ScriptContext&) {
    if (auto r = Usage(a, 1, "show TEMPLATE"); !r.error.empty()) return r;
    if (!engine::Assets::IsValidPath(a[0])) return ScriptResult::Fail("'" + a[0] + "' is not an asset path");
    auto prototype = engine::Assets::Get<engine::Template>(a[0]);
    if (!prototype || !prototype->root()) return ScriptResult::Fail("no UI template at '" + a[0] + "'");

    int order = 0;
    for (engine::Canvas* c : engine::UISystem::RootCanvases()) order = std::max(order, c->sortingOrder() + 1);
    const std::string name = a[0].substr(a[0].rfind('/') + 1);
    engine::GameObject* root = engine::CreateUIObject(name);
    root->AddComponent<engine::Canvas>()->SetSortingOrder(order);
    root->AddComponent<engine::CanvasScaler>();
    engine::GameObject* copy = prototype->Instantiate(root);
    if (!copy) {
        engine::DestroyImmediate(root);
        return ScriptResult::Fail("could not instantiate '" + a[0] + "'");
    }
    // Paths in scripts name the template's root as its file does.
    std::string copyName = copy->name();
    if (copyName.ends_with("(Clone)")) copy->SetName(copyName.substr(0, copyName.size() - 7));
    return ScriptResult::Ok();
}

ScriptResult Dump(const std::vector<std::string>& a, ScriptContext&) {
    if (auto r = Usage(a, 1, "dump FILE"); !r.error.empty()) return r;
    engine::Canvas::ForceUpdateCanvases();
    const std::filesystem::path file(a[0]);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file);
    out << engine::DumpLoadedScenes().dump(2) << '\n';
    out.close();
    if (!out) return ScriptResult::Fail("could not write the dump " + a[0]);
    return ScriptResult::Ok();
}

// The keys scripts press by name: the function keys and the few a player uses in dialogs.
std::optional<engine::KeyCode> KeyByName(const std::string& name) {
    using engine::KeyCode;
    static const std::pair<const char*, KeyCode> named[] = {
        {"Escape", KeyCode::Escape},       {"Return", KeyCode::Return}, {"Space", KeyCode::Space},
        {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
    };
    for (const auto& [text, key] : named)
        if (name == text) return key;
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        if (ParseWhole(std::string_view(name).substr(1), n) && n >= 1 && n <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    return std::nullopt;
}

// Down in one frame, up in the next, through the input service.
ScriptResult Key(const std::vector<std::string>& a, ScriptContext& ctx) {
    if (auto r = Usage(a, 1, "key NAME"); !r.error.empty()) return r;
    const std::optional<engine::KeyCode> key = KeyByName(a[0]);
    if (!key)
        return ScriptResult::Fail("key: no key named '" + a[0] +
                                  "' (F1 to F12, Escape, Return, Space, Backspace, Tab)");
    engine::Input::InjectKey(*key, true);
    ctx.app.Step();
    engine::Input::InjectKey(*key, false);
    ctx.app.Step();
    return ScriptResult::Ok();
}

// The text a player types into a text field, as the field keeps it (its limits apply).
ScriptResult Type(const std::vector<std::string>& a, ScriptContext&) {
    if (auto r = Usage(a, 2, "type PATH TEXT"); !r.error.empty()) return r;
    engine::GameObject* widget = FindWidget(a[0]);
    if (!widget) return ScriptResult::Fail("no widget at '" + a[0] + "'");
    if (!widget->activeInHierarchy()) return ScriptResult::Fail("'" + a[0] + "' is not active");
    auto* field = widget->GetComponent<engine::InputField>();
    if (!field) return ScriptResult::Fail("'" + a[0] + "' is not a text field");
    field->SetText(a[1]);
    return ScriptResult::Ok();
}

}  // namespace

void RegisterUiScriptCommands() {
    // Templates name the demo's component; make sure it is known even if nothing else links it.
    engine::ComponentRegistry::Register<DemoPanelButton>();
    ScriptRunner::Register("click", Click);
    ScriptRunner::Register("expect-text", ExpectText);
    ScriptRunner::Register("expect-fits", ExpectFits);
    ScriptRunner::Register("expect-apart", ExpectApart);
    ScriptRunner::Register("expect-inside", ExpectInside);
    ScriptRunner::Register("show", Show);
    ScriptRunner::Register("dump", Dump);
    ScriptRunner::Register("key", Key);
    ScriptRunner::Register("type", Type);
}
