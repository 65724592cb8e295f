/*
 * Plays the game through its real window: commands turn a widget, a vehicle or a tutorial hole
 * into a window pixel and post mouse events there, so a click passes through the same display and
 * event system as a player's. Commands that need the window call OpenWindow first and fail without
 * one. Clicks all go through ClickAt, which runs one frame for the press and one for the release
 * and stores the landing point that expect-pointer later compares. Waiting is done by stepping the
 * application in a loop, bounded by engine time.
 */
#include "app/scripting/WindowScriptCommands.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "gameplay/BoardStill.h"
#include "gameplay/BusManager.h"
#include "gameplay/PassengerManager.h"
#include "home/TutorialManager.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "shell/GameManager.h"

namespace {

using Args = std::vector<std::string>;

// Limits measured against engine::Time::time(). kSettleSeconds applies to each tap of
// window-tap-vehicles separately, so three vehicles may wait up to 45 seconds in total.
constexpr double kTutorialWaitSeconds = 10.0;
constexpr double kSettleSeconds = 15.0;
constexpr double kReachSeconds = 5.0;

// A press usually lands on a child such as a button's label or image, so descendants count as the
// widget. A null object never matches.
bool Within(const engine::GameObject* object, const engine::GameObject* widget) {
    return object && (object == widget || object->IsChildOf(widget));
}

std::string Describe(const engine::GameObject* object) {
    return object ? "'" + object->HierarchyPath() + "'" : "nothing";
}

// Where the last click landed, in game pixels from the top-left; none before the first.
std::optional<engine::Vector2>& LastClick() {
    // The static keeps the point between script commands: ClickAt writes through the returned
    // reference and ExpectPointer reads it.
    static std::optional<engine::Vector2> at;
    return at;
}

// A snapshot for one command: the size is read when the command starts and is not refreshed while
// it steps frames. The display pointer is borrowed from the script context.
struct Window {
    engine::Display* display = nullptr;
    int width = 0, height = 0;
};

// Returns nothing when the context has no display or the display cannot give its size, so callers
// may use w.display without a check once they hold a value.
std::optional<Window> OpenWindow(ScriptContext& ctx) {
    Window w{ctx.display};
    if (!w.display || !w.display->WindowSize(w.width, w.height)) return std::nullopt;
    return w;
}

ScriptResult NoWindow(const std::string& command) {
    return ScriptResult::Fail(command + " needs a window: run without --headless");
}

// The window pixel a game screen point shows at.
engine::Vector2 ToWindow(const Window& w, engine::Vector2 screen) {
    // options() holds the game screen's size and w the window's, which may differ, so the point
    // has to be mapped between the two.
    return engine::Display::ScreenToWindow(screen, w.width, w.height, w.display->options().width,
                                           w.display->options().height);
}

// A press and a release at a window pixel, each read by the display and given its frame. The
// object the press reached (none when it reached nothing).
engine::GameObject* ClickAt(ScriptContext& ctx, const Window& w, engine::Vector2 pixel) {
    const int x = static_cast<int>(std::lround(pixel.x));
    const int y = static_cast<int>(std::lround(pixel.y));
    // The order matters: the event is posted, the display reads it, and only then does the frame
    // run in which the game sees the press. The release below repeats this in a frame of its own,
    // so the two are not merged into one.
    w.display->PostWindowMouse(x, y, true);
    w.display->PumpEvents();
    ctx.app.Step();
    const engine::Vector3 landed = engine::Input::mousePosition();
    // Input counts y from the bottom, while the stored point counts from the top. On a screen 1920
    // high, an input y of 1810 is stored as 110.
    LastClick() = engine::Vector2{landed.x, static_cast<float>(w.display->options().height) - landed.y};
    const engine::PointerEventData* data =
        engine::EventSystem::current().GetPointerEventData(engine::Input::kMouseFingerId);
    // Taken between the press and the release, while the pointer data still describes the press.
    // Reading it after the release frame could miss the target.
    engine::GameObject* pressed = data ? data->rawPointerPress.Get() : nullptr;
    w.display->PostWindowMouse(x, y, false);
    w.display->PumpEvents();
    ctx.app.Step();
    return pressed;
}

// Uses the first Text found in the button's hierarchy. A button without one yields an empty
// string, so it cannot match a non-empty label.
std::string Label(const engine::Button* button) {
    const auto* text = button->gameObject()->GetComponentInChildren<engine::Text>();
    return text ? text->parsedText() : std::string();
}

engine::Vector2 Centre(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 are opposite, so their average is the middle even when the rect is rotated
    // or its pivot is off centre: (100, 200) and (300, 260) give (200, 230). Callers use the
    // result directly as a screen point.
    return ((corners[0] + corners[2]) * 0.5f).xy();
}

// Clicks a UI object through the window; fails when the press reaches something else.
ScriptResult ClickWidget(ScriptContext& ctx, const Window& w, engine::GameObject* widget, const std::string& name) {
    auto* rect = dynamic_cast<engine::RectTransform*>(widget->transform());
    if (!rect) return ScriptResult::Fail("'" + name + "' is not a UI object");
    // Brings the layout up to date first, because the corners read next decide where the click
    // goes.
    engine::Canvas::ForceUpdateCanvases();
    engine::GameObject* pressed = ClickAt(ctx, w, ToWindow(w, Centre(*rect)));
    // The click has already been made when this is checked, so a failure here does not mean that
    // nothing happened: whatever covered the widget has received the press.
    if (!Within(pressed, widget))
        return ScriptResult::Fail("the click on '" + name + "' reached " + Describe(pressed) +
                                  (engine::EventSystem::current().inputBlocked() ? " (input is blocked)" : ""));
    return ScriptResult::Ok();
}

ScriptResult WindowTap(const Args& a, ScriptContext& ctx) {
    double x = 0, y = 0;
    if (a.size() != 2 || !ParseWhole(a[0], x) || !ParseWhole(a[1], y))
        return ScriptResult::Fail("usage: window-tap X Y");
    auto w = OpenWindow(ctx);
    if (!w) return NoWindow("window-tap");
    // X and Y are already window pixels, so ToWindow is not applied. What the press reached is
    // ignored, and a tap on empty space still succeeds.
    ClickAt(ctx, *w, {static_cast<float>(x), static_cast<float>(y)});
    return ScriptResult::Ok();
}

ScriptResult WindowClick(const Args& a, ScriptContext& ctx) {
    if (a.size() != 1) return ScriptResult::Fail("usage: window-click PATH");
    auto w = OpenWindow(ctx);
    if (!w) return NoWindow("window-click");
    engine::GameObject* widget = ScriptRunner::FindByPath(a[0]);
    if (!widget) return ScriptResult::Fail("no widget at '" + a[0] + "'");
    // Unlike window-press, this command does not wait: a widget that is missing or inactive now
    // fails at once.
    if (!widget->activeInHierarchy()) return ScriptResult::Fail("'" + a[0] + "' is not active");
    return ClickWidget(ctx, *w, widget, a[0]);
}

ScriptResult WindowPress(const Args& a, ScriptContext& ctx) {
    if (a.size() != 1) return ScriptResult::Fail("usage: window-press TEXT");
    auto w = OpenWindow(ctx);
    if (!w) return NoWindow("window-press");
    // A player waits for a button that is still covered (a pop-up closing, the input held while
    // the map opens) before tapping it.
    const double until = engine::Time::time() + kReachSeconds;
    bool covered = false;
    std::string cover;
    // The body runs before the time is tested, so the buttons are searched at least once. After
    // each unsuccessful pass one frame is stepped, which gives a closing pop-up or an input block
    // the chance to end.
    do {
        engine::Canvas::ForceUpdateCanvases();
        // Reset on each pass, so the final message describes the last search and not a cover that
        // has since gone.
        covered = false;
        for (engine::Button* button : engine::SceneManager::FindObjectsOfType<engine::Button>()) {
            engine::GameObject* object = button->gameObject();
            // The label must equal the word exactly, including case. Inactive and non-interactable
            // buttons are passed over and do not count as covered.
            if (!object->activeInHierarchy() || !button->IsInteractable() || Label(button) != a[0]) continue;
            auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
            if (!rect) continue;
            // Asks what a touch at the centre would hit before any click is sent, so a covered
            // button is not clicked by mistake and its cover is not triggered.
            const engine::RaycastResult top = engine::UISystem::RaycastTopmost(Centre(*rect));
            if (!top.isValid() || !Within(top.gameObject.Get(), object) ||
                engine::EventSystem::current().inputBlocked()) {
                covered = true;
                cover = engine::EventSystem::current().inputBlocked() ? std::string("the input blocker")
                        : top.isValid() ? "'" + top.gameObject.Get()->name() + "'"
                                        : std::string("nothing that takes a touch");
                // Another button with the same label may still be reachable, so the search goes
                // on. If several are covered, the message names the cover of the last one.
                continue;
            }
            // The first reachable match is clicked and its result is final: a failed click is not
            // tried again, even if time is left.
            return ClickWidget(ctx, *w, object, a[0]);
        }
        ctx.app.Step();
    } while (engine::Time::time() < until && ctx.app.isPlaying());
    return ScriptResult::Fail("no button reading '" + a[0] + "'" +
                              (covered ? " can be reached (it is covered by " + cover + ")" : " is on screen"));
}

// Taps a vehicle at the middle of its roof, where no other vehicle stands between it and the
// camera; the error, or empty.
std::string TapVehicle(ScriptContext& ctx, const Window& w, const std::string& name) {
    // The id is parsed before the board is searched. Inactive vehicles are ignored, and as the
    // search does not stop at a match, the last one with that id is used. An empty return means
    // that the tap was sent; what it reached is not checked.
    int id = 0;
    if (!ParseWhole(name, id)) return "a vehicle is named by its number, not '" + name + "'";
    auto* buses = engine::SceneManager::FindFirstObjectOfType<BusManager>();
    BusObject* bus = nullptr;
    if (buses)
        for (const auto& candidate : buses->BusObjects)
            if (candidate && candidate->BusID() == id && candidate->gameObject()->activeInHierarchy())
                bus = candidate.Get();
    if (!bus) return "no vehicle " + name + " on the board";
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !bus->boxCollider) return "vehicle " + name + " cannot be seen";
    const engine::OrientedBox box = bus->boxCollider->worldBox();
    // Goes up the vehicle's own axis by 0.9 of the half height, so the point follows a tilted
    // vehicle and stays just inside the box: with a half height of 1 it lies 0.9 above the centre.
    const engine::Vector3 roof = box.center + bus->transform()->up() * (box.halfExtents.y * 0.9f);
    const engine::Vector3 point = camera->WorldToScreenPoint(roof);
    // A point behind the camera still projects to some x and y, so without this test the tap would
    // go to an unrelated place.
    if (point.z < 0) return "vehicle " + name + " is behind the camera";
    ClickAt(ctx, w, ToWindow(w, {point.x, point.y}));
    return {};
}

// The topmost open dialog, or none.
BaseDialog* TopDialog() {
    GameManager* dialogs = GameManager::Instance();
    if (!dialogs) return nullptr;
    // The loop runs to the end on purpose of its result: the last active entry of the list wins,
    // so "topmost" depends on the list being in opening order.
    BaseDialog* top = nullptr;
    for (const auto& ref : dialogs->GetActiveDialogs())
        if (ref && ref->gameObject()->activeInHierarchy()) top = ref.Get();
    return top;
}

// The reachable button of a dialog that closes it, as a player looks for one.
engine::Button* CloseButton(BaseDialog* dialog) {
    // The order is a priority. Labels form the outer loop, so a reachable "X" is chosen before a
    // "Claim" wherever the two stand in the hierarchy. A dialog whose closing button reads
    // differently is not recognised until its label is added here.
    static const char* const kLabels[] = {"X", "Close", "Continue", "Later", "No, thanks", "OK", "Claim", "Join the race"};
    engine::Canvas::ForceUpdateCanvases();
    for (const char* label : kLabels)
        for (engine::Button* button : dialog->gameObject()->GetComponentsInChildren<engine::Button>()) {
            engine::GameObject* object = button->gameObject();
            if (!object->activeInHierarchy() || !button->IsInteractable() || Label(button) != label) continue;
            auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
            if (!rect) continue;
            const engine::RaycastResult top = engine::UISystem::RaycastTopmost(Centre(*rect));
            if (top.isValid() && Within(top.gameObject.Get(), object)) return button;
        }
    return nullptr;
}

// window-close-dialogs [SECONDS]: the pop-ups that open one after another are closed as they
// come, each once its opening is over, until none has opened for a second (at most SECONDS,
// 30 by default).
ScriptResult WindowCloseDialogs(const Args& a, ScriptContext& ctx) {
    double seconds = 30;
    if (a.size() > 1 || (a.size() == 1 && !ParseWhole(a[0], seconds)))
        return ScriptResult::Fail("usage: window-close-dialogs [SECONDS]");
    auto w = OpenWindow(ctx);
    if (!w) return NoWindow("window-close-dialogs");
    const double until = engine::Time::time() + seconds;
    // Start of the current stretch without dialogs. Success needs a full second of it before the
    // deadline, so SECONDS has to be greater than 1 for the command to succeed.
    double quietSince = engine::Time::time();
    while (engine::Time::time() < until && ctx.app.isPlaying()) {
        BaseDialog* dialog = TopDialog();
        if (!dialog) {
            if (engine::Time::time() - quietSince >= 1.0) return ScriptResult::Ok();
            ctx.app.Step();
            continue;
        }
        const std::string name = dialog->GetTypeName();
        ctx.app.StepSeconds(1.0);  // its opening
        // Another dialog may have come on top, or this one may have gone, during that second; the
        // loop then starts again with whatever is on top now.
        if (TopDialog() != dialog) continue;
        engine::Button* button = CloseButton(dialog);
        // One whose button comes later (once a search or a countdown is over), or that closes by
        // itself, is waited for.
        while (!button && TopDialog() == dialog && engine::Time::time() < until && ctx.app.isPlaying()) {
            ctx.app.Step();
            button = CloseButton(dialog);
        }
        // It closed by itself or was covered by a newer dialog while its button was awaited, so
        // there is nothing to click and the quiet second starts over.
        if (TopDialog() != dialog) {
            quietSince = engine::Time::time();
            continue;
        }
        // With the dialog still on top, getting here without a button means that the time ran out
        // or the application stopped playing.
        if (!button) return ScriptResult::Fail("the dialog " + name + " has no button that closes it and stays open");
        if (ScriptResult r = ClickWidget(ctx, *w, button->gameObject(), name + "/" + Label(button));
            !r.error.empty())
            return r;
        // The click only starts the closing, so the dialog gets up to three seconds to leave the
        // top. This limit is separate from SECONDS and may run past it.
        const double closing = engine::Time::time() + 3;
        while (TopDialog() == dialog && engine::Time::time() < closing) ctx.app.Step();
        if (TopDialog() == dialog) return ScriptResult::Fail("the dialog " + name + " stays open");
        quietSince = engine::Time::time();
    }
    return ScriptResult::Fail("dialogs kept opening for " + std::to_string(static_cast<int>(seconds)) + " s");
}

ScriptResult WindowTapVehicle(const Args& a, ScriptContext& ctx) {
    if (a.size() != 1) return ScriptResult::Fail("usage: window-tap-vehicle ID");
    auto w = OpenWindow(ctx);
    if (!w) return NoWindow("window-tap-vehicle");
    const std::string error = TapVehicle(ctx, *w, a[0]);
    return error.empty() ? ScriptResult::Ok() : ScriptResult::Fail(error);
}

// A scene without a BusManager counts as still, so the wait ends at once there and TapVehicle then
// reports the vehicle as absent.
bool BoardStill() {
    auto* buses = engine::SceneManager::FindFirstObjectOfType<BusManager>();
    return !buses || IsBoardStill(*buses, engine::SceneManager::FindFirstObjectOfType<PassengerManager>());
}

// window-tap-vehicles ID...: each vehicle in turn, once the board is still after the last tap.
ScriptResult WindowTapVehicles(const Args& a, ScriptContext& ctx) {
    if (a.empty()) return ScriptResult::Fail("usage: window-tap-vehicles ID...");
    auto w = OpenWindow(ctx);
    if (!w) return NoWindow("window-tap-vehicles");
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The deadline is renewed for each vehicle, and the wait also comes before the first tap.
        // Nothing waits after the last one, so the board may still be moving when the command
        // returns.
        const double until = engine::Time::time() + kSettleSeconds;
        while (!BoardStill() && engine::Time::time() < until && ctx.app.isPlaying()) ctx.app.Step();
        // Checked again because the loop also ends on timeout or when the application stops
        // playing. Taps are numbered from 1 in the messages, and those already made are not
        // undone.
        if (!BoardStill())
            return ScriptResult::Fail("tap " + std::to_string(i + 1) + ": the board is still moving after " +
                                      std::to_string(static_cast<int>(kSettleSeconds)) + " s");
        if (const std::string error = TapVehicle(ctx, *w, a[i]); !error.empty())
            return ScriptResult::Fail("tap " + std::to_string(i + 1) + ": " + error);
    }
    return ScriptResult::Ok();
}

// What keeps the player from passing the shown step, or empty when a tap on its hole reaches
// the highlighted control.
std::string TutorialBlock(int step) {
    // The checks run from the general to the particular and the first obstacle is returned. Each
    // pointer is tested before later lines use it, so their order must be kept.
    TutorialManager* manager = TutorialManager::Instance();
    if (!manager) return "there is no home tutorial";
    if (manager->TutorialCurrentStep() != step) return "the tutorial is at step " + std::to_string(manager->TutorialCurrentStep());
    TutorialFaceImage* face = manager->panelFace.Get();
    if (!face || !face->gameObject()->activeInHierarchy()) return "the tutorial's overlay is not shown";
    engine::RectTransform* area = face->_targetArea.Get();
    engine::RectTransform* control = face->targetPanel.Get();
    if (!area || !face->_target || !control) return "the overlay has no hole";
    if (!control->gameObject()->activeInHierarchy()) return "the highlighted control is not shown";
    // Compares the squared diagonal, so a hole whose diagonal is under one unit counts as empty: a
    // size of 0.6 by 0.6 gives 0.72 and is refused.
    if ((face->_targetMax - face->_targetMin).sqrMagnitude() < 1) return "the overlay's hole is empty";
    engine::Canvas::ForceUpdateCanvases();
    const engine::RaycastResult top = engine::UISystem::RaycastTopmost(Centre(*area));
    if (!top.isValid() || !Within(top.gameObject.Get(), control->gameObject()))
        return "a tap on the hole reaches " + Describe(top.isValid() ? top.gameObject.Get() : nullptr) +
               ", not the highlighted " + Describe(control->gameObject());
    return {};
}

ScriptResult WindowTutorial(const Args& a, ScriptContext& ctx) {
    int step = 0;
    if (a.size() != 1 || !ParseWhole(a[0], step)) return ScriptResult::Fail("usage: window-tutorial STEP");
    auto w = OpenWindow(ctx);
    if (!w) return NoWindow("window-tutorial");
    const double until = engine::Time::time() + kTutorialWaitSeconds;
    // Tested once before any frame runs, so a step that is ready is tapped without delay. While
    // waiting, the reason is renewed each frame, and the failure message gives the latest one.
    std::string block = TutorialBlock(step);
    while (!block.empty() && engine::Time::time() < until && ctx.app.isPlaying()) {
        ctx.app.Step();
        block = TutorialBlock(step);
    }
    if (!block.empty())
        return ScriptResult::Fail("home tutorial step " + a[0] + " cannot be passed within " +
                                  std::to_string(static_cast<int>(kTutorialWaitSeconds)) + " s: " + block);
    // The empty block has just shown that the manager, the face, its area and its control exist.
    // That holds only because no frame is stepped in between.
    TutorialFaceImage* face = TutorialManager::Instance()->panelFace.Get();
    // Fetched before the click, since ClickAt runs two frames in which the tutorial may move on
    // and highlight another control. The press is compared with the control of the step that was
    // asked for.
    engine::GameObject* control = face->targetPanel->gameObject();
    engine::GameObject* pressed = ClickAt(ctx, *w, ToWindow(*w, Centre(*face->_targetArea)));
    if (!Within(pressed, control))
        return ScriptResult::Fail("the tap on the hole of step " + a[0] + " reached " + Describe(pressed) +
                                  ", not " + Describe(control));
    return ScriptResult::Ok();
}

ScriptResult ExpectWindow(const Args& a, ScriptContext& ctx) {
    int width = 0, height = 0;
    if (a.size() != 2 || !ParseWhole(a[0], width) || !ParseWhole(a[1], height))
        return ScriptResult::Fail("usage: expect-window WIDTH HEIGHT");
    auto w = OpenWindow(ctx);
    if (!w) return NoWindow("expect-window");
    // Compares the size of the real window, not the game screen's, and allows no tolerance.
    if (w->width != width || w->height != height)
        return ScriptResult::Fail("expected a window of " + a[0] + " x " + a[1] + ", it is " +
                                  std::to_string(w->width) + " x " + std::to_string(w->height));
    return ScriptResult::Ok();
}

ScriptResult ExpectPointer(const Args& a, ScriptContext&) {
    double x = 0, y = 0;
    if (a.size() != 2 || !ParseWhole(a[0], x) || !ParseWhole(a[1], y))
        return ScriptResult::Fail("usage: expect-pointer X Y");
    const std::optional<engine::Vector2>& at = LastClick();
    if (!at) return ScriptResult::Fail("no window click yet");
    // Allows 2 game pixels on each axis, so an expected 100 accepts 98 to 102. ClickAt rounds to
    // whole window pixels, and in a window half the game's size one such pixel spans two game
    // pixels.
    if (std::fabs(at->x - x) > 2 || std::fabs(at->y - y) > 2)
        return ScriptResult::Fail("expected the click at (" + a[0] + ", " + a[1] + "), it landed at (" +
                                  std::to_string(at->x) + ", " + std::to_string(at->y) + ")");
    return ScriptResult::Ok();
}

}  // namespace

// The handlers are local to this source, so scripts reach them only through the names given here.
// Call it before a script that uses these commands is run.
void RegisterWindowScriptCommands() {
    ScriptRunner::Register("window-tap", WindowTap);
    ScriptRunner::Register("window-click", WindowClick);
    ScriptRunner::Register("window-press", WindowPress);
    ScriptRunner::Register("window-tap-vehicle", WindowTapVehicle);
    ScriptRunner::Register("window-tap-vehicles", WindowTapVehicles);
    ScriptRunner::Register("window-tutorial", WindowTutorial);
    ScriptRunner::Register("window-close-dialogs", WindowCloseDialogs);
    ScriptRunner::Register("expect-window", ExpectWindow);
    ScriptRunner::Register("expect-pointer", ExpectPointer);
}
