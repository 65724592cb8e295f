// Script commands for the screens and dialogs: wait for a screen or a dialog, press a button by
// what it reads. Generic over every later screen: they name screens, dialog classes and labels,
// never paths.
#include "app/scripting/ScreenScriptCommands.h"

#include <string>
#include <vector>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "shell/GameManager.h"
#include "shell/LoadingManager.h"
#include "shell/MessageBox.h"
#include "shell/Notification.h"
#include "shell/TempSceneManager.h"

namespace {

// Not the fingers of tap and click.
constexpr int kPressFinger = 8;
constexpr double kDefaultSeconds = 5.0;

bool ParseSeconds(const std::string& text, double& seconds) {
    return ParseWhole(text, seconds) && seconds >= 0;
}

std::string CurrentScreen() {
    TempSceneManager* screens = TempSceneManager::Instance();
    return screens ? screens->CurrentSceneName() : std::string();
}

// The class of the topmost open dialog (drawn last), or "none".
std::string TopDialog() {
    GameManager* dialogs = GameManager::Instance();
    if (!dialogs) return "none";
    BaseDialog* top = nullptr;
    for (const auto& ref : dialogs->GetActiveDialogs())
        if (ref && ref->gameObject()->activeInHierarchy()) top = ref.Get();
    return top ? top->GetTypeName() : "none";
}

// Steps game time until `current()` reads `wanted`, at most `seconds`.
template <class Read>
ScriptResult WaitFor(const char* what, const std::vector<std::string>& a, ScriptContext& ctx, Read current) {
    if (a.empty() || a.size() > 2)
        return ScriptResult::Fail(std::string("usage: expect-") + what + " NAME [SECONDS]");
    double seconds = kDefaultSeconds;
    if (a.size() == 2 && !ParseSeconds(a[1], seconds))
        return ScriptResult::Fail(std::string("expect-") + what + " waits a number of seconds, not '" + a[1] +
                                  "'");
    const double until = engine::Time::time() + seconds;
    while (current() != a[0] && engine::Time::time() < until && ctx.app.isPlaying()) ctx.app.Step();
    if (current() == a[0]) return ScriptResult::Ok();
    return ScriptResult::Fail(std::string("expected the ") + what + " " + a[0] + " within " + a.back() +
                              (a.size() == 2 ? " s" : " s (default 5)") + ", it is " +
                              (current().empty() ? std::string("none") : current()));
}

engine::Vector2 Centre(engine::GameObject* widget) {
    auto* rt = dynamic_cast<engine::RectTransform*>(widget->transform());
    const auto corners = rt->GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).xy();
}

bool Within(const engine::GameObject* object, const engine::GameObject* widget) {
    return object && (object == widget || object->IsChildOf(widget));
}

std::string Label(const engine::Button* button) {
    const auto* text = button->gameObject()->GetComponentInChildren<engine::Text>();
    return text ? text->parsedText() : std::string();
}

// The button reading `label` that a touch at its centre reaches: one on top of whatever else is
// there, so a button under a dialog or the cover does not count.
engine::Button* FindPressable(const std::string& label, bool& covered) {
    covered = false;
    engine::Canvas::ForceUpdateCanvases();
    for (engine::Button* button : engine::SceneManager::FindObjectsOfType<engine::Button>()) {
        engine::GameObject* object = button->gameObject();
        if (!object->activeInHierarchy() || !button->IsInteractable() || Label(button) != label) continue;
        if (!dynamic_cast<engine::RectTransform*>(object->transform())) continue;
        const engine::RaycastResult top = engine::UISystem::RaycastTopmost(Centre(object));
        if (top.isValid() && Within(top.gameObject.Get(), object)) return button;
        covered = true;
    }
    return nullptr;
}

ScriptResult Press(const std::vector<std::string>& a, ScriptContext& ctx) {
    if (a.size() != 1) return ScriptResult::Fail("usage: press TEXT");
    WaitWhileDialogsOpen(ctx);
    bool covered = false;
    engine::Button* button = FindPressable(a[0], covered);
    if (!button)
        return ScriptResult::Fail("no button reading '" + a[0] + "'" +
                                  (covered ? " can be reached (it is covered)" : " is on screen"));
    engine::GameObject* widget = button->gameObject();
    const engine::Vector2 centre = Centre(widget);
    engine::Input::InjectTouchBegin(kPressFinger, centre);
    ctx.app.Step();
    const engine::PointerEventData* data = engine::EventSystem::current().GetPointerEventData(kPressFinger);
    const engine::GameObject* pressed = data ? data->rawPointerPress.Get() : nullptr;
    engine::Input::InjectTouchEnd(kPressFinger, centre);
    ctx.app.Step();
    if (!Within(pressed, widget))
        return ScriptResult::Fail("the press on '" + a[0] + "' did not reach the button");
    return ScriptResult::Ok();
}

// message-box TITLE TEXT [ok|yesno]: the shared box as other Parts open it (for looks and tests).
ScriptResult ShowMessageBox(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && a[2] != "ok" && a[2] != "yesno"))
        return ScriptResult::Fail("usage: message-box TITLE TEXT [ok|yesno]");
    MessageBox* box = MessageBox::Instance();
    if (!box) return ScriptResult::Fail("there is no message box");
    box->ShowMessageBox(a[0], a[1]);
    if (a.size() == 3 && a[2] == "yesno")
        box->SetEvent([] {}, [] {}).SetButtonYes("").SetButtonNo("");
    else
        box->SetEvent([] {}).SetButtonOk("");
    return ScriptResult::Ok();
}

// cover PROGRESS: fades the loading cover in and shows that progress (for looks and tests);
// the game's next screen change lifts it as usual.
ScriptResult Cover(const std::vector<std::string>& a, ScriptContext&) {
    double progress = 0;
    if (a.size() != 1 || !ParseSeconds(a[0], progress) || progress > 1)
        return ScriptResult::Fail("usage: cover PROGRESS (0 to 1)");
    LoadingManager* loading = LoadingManager::Instance();
    if (!loading) return ScriptResult::Fail("there is no loading cover");
    loading->LoadScene(true);
    LoadingManager::callbackProgress.Invoke(static_cast<float>(progress));
    return ScriptResult::Ok();
}

ScriptResult Toast(const std::vector<std::string>& a, ScriptContext&) {
    if (a.size() != 1) return ScriptResult::Fail("usage: toast TEXT");
    Notification* toast = Notification::Instance();
    if (!toast) return ScriptResult::Fail("there is no toast");
    toast->ShowNotificationIcon(a[0]);
    return ScriptResult::Ok();
}

bool AnyDialogOpening() {
    GameManager* dialogs = GameManager::Instance();
    if (!dialogs) return false;
    for (const auto& ref : dialogs->GetActiveDialogs())
        if (ref && ref->isOpening()) return true;
    return false;
}

}  // namespace

void WaitWhileDialogsOpen(ScriptContext& ctx) {
    const double until = engine::Time::time() + 1.0;
    while (AnyDialogOpening() && engine::Time::time() < until && ctx.app.isPlaying()) ctx.app.Step();
}

// Every third level's start offers the sale packages over the board; a script that plays on
// closes the offer as a player does, by its X, once the dialog has settled.
ScriptResult CloseLevelStartOffer(const std::vector<std::string>& a, ScriptContext& ctx) {
    double seconds = 0;
    if (a.size() > 1 || (a.size() == 1 && (!ParseWhole(a[0], seconds) || seconds < 0)))
        return ScriptResult::Fail("usage: close-level-start-offer [SECONDS]");
    const std::string steps = "expect-dialog SalePackageInGameDialog " + (a.empty() ? "10" : a[0]) +
                              "\nwait 1\npress \"X\"\nexpect-dialog none 5\n";
    if (ScriptRunner::RunText("close-level-start-offer", steps, ctx) != 0)
        return ScriptResult::Fail("the level start's offer did not close");
    return ScriptResult::Ok();
}

void RegisterScreenScriptCommands() {
    ScriptRunner::Register("message-box", ShowMessageBox);
    ScriptRunner::Register("toast", Toast);
    ScriptRunner::Register("cover", Cover);
    ScriptRunner::Register("expect-screen", [](const std::vector<std::string>& a, ScriptContext& ctx) {
        return WaitFor("screen", a, ctx, CurrentScreen);
    });
    ScriptRunner::Register("expect-dialog", [](const std::vector<std::string>& a, ScriptContext& ctx) {
        return WaitFor("dialog", a, ctx, TopDialog);
    });
    ScriptRunner::Register("press", Press);
    ScriptRunner::Register("close-level-start-offer", CloseLevelStartOffer);
}
