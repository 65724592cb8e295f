/*
 * Plays the board through injected mouse input and checks the tutorial's pointing hands. A tap
 * finds its screen point, either from a vehicle's collider through the main camera or from the
 * hand's own position, then moves the mouse there and sends a press and a release in separate
 * steps. Going through the input keeps the game's own hit tests and blocking overlays in play,
 * which a direct call on the vehicle would skip. The expect commands only read the scene and step
 * nothing.
 */
#include "app/scripting/GameplayCommands.h"

#include <string>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "gameplay/BusManager.h"
#include "gameplay/GameTutorialManager.h"
#include "home/TutorialManager.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace {

// Returns the first active vehicle with this number; empty entries and inactive vehicles are
// passed over. The pointer is borrowed from the manager's list, so use it before the game is
// stepped, as TapVehicle does.
BusObject* FindVehicle(int id) {
    auto* buses = engine::SceneManager::FindFirstObjectOfType<BusManager>();
    if (!buses) return nullptr;
    for (const auto& bus : buses->BusObjects)
        if (bus && bus->BusID() == id && bus->gameObject()->activeInHierarchy()) return bus.Get();
    return nullptr;
}

// The middle of the vehicle's roof: no other vehicle stands between it and the camera.
bool RoofOnScreen(const BusObject& bus, engine::Vector2& screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !bus.boxCollider) return false;
    const engine::OrientedBox box = bus.boxCollider->worldBox();
    // Goes up from the box's centre along the vehicle's own up axis, so a tilted vehicle is
    // followed too. The factor 0.9 keeps the point just inside the box: with a half height of 2 it
    // lies 1.8 above the centre.
    const engine::Vector3 roof = box.center + bus.transform()->up() * (box.halfExtents.y * 0.9f);
    const engine::Vector3 point = camera->WorldToScreenPoint(roof);
    // A negative depth means that the point is behind the camera, where its x and y are of no use.
    // The output is left unwritten then.
    if (point.z < 0) return false;
    screen = {point.x, point.y};
    return true;
}

ScriptResult TapVehicle(const std::vector<std::string>& args, ScriptContext& ctx) {
    if (args.size() != 1) return ScriptResult::Fail("usage: tap-vehicle ID");
    int id = 0;
    if (!ParseWhole(args[0], id))
        return ScriptResult::Fail("tap-vehicle takes a vehicle number, not '" + args[0] + "'");
    BusObject* bus = FindVehicle(id);
    if (!bus) return ScriptResult::Fail("no vehicle " + args[0] + " on the board");
    engine::Vector2 screen;
    if (!RoofOnScreen(*bus, screen))
        return ScriptResult::Fail("vehicle " + args[0] + " is not in the camera's view");
    engine::Input::InjectMouseMove(screen);
    // Press and release each get a step of their own. Injected together, they would leave no frame
    // in which the button is seen held down.
    engine::Input::InjectMouseButton(0, true);
    ctx.app.Step();
    engine::Input::InjectMouseButton(0, false);
    ctx.app.Step();
    return ScriptResult::Ok();
}

// Taps where the level tutorial's hand points: the screen point it was placed at, less the few
// pixels it is lifted above its vehicle.
ScriptResult TapHand(const std::vector<std::string>& args, ScriptContext& ctx) {
    if (!args.empty()) return ScriptResult::Fail("usage: tap-hand");
    GameTutorialHighLight* overlay = engine::SceneManager::FindFirstObjectOfType<GameTutorialHighLight>();
    if (!overlay || !overlay->IsHandShown())
        return ScriptResult::Fail("tap-hand: the tutorial shows no hand");
    const engine::Vector3 at = overlay->panelhand->position();
    // Takes the lift off again: a hand at y 305 is tapped at y 300.
    engine::Input::InjectMouseMove({at.x, at.y - 5.0f});
    engine::Input::InjectMouseButton(0, true);
    ctx.app.Step();
    engine::Input::InjectMouseButton(0, false);
    ctx.app.Step();
    return ScriptResult::Ok();
}

ScriptResult ExpectHand(const std::vector<std::string>& args, ScriptContext&) {
    if (args.size() != 1 || (args[0] != "true" && args[0] != "false"))
        return ScriptResult::Fail("usage: expect-hand true|false");
    GameTutorialHighLight* overlay = engine::SceneManager::FindFirstObjectOfType<GameTutorialHighLight>();
    // A scene without the overlay counts as a hidden hand, so "expect-hand false" passes there.
    const bool shown = overlay && overlay->IsHandShown();
    if (shown != (args[0] == "true"))
        return ScriptResult::Fail(std::string("expected the tutorial's hand to be ") +
                                  (shown ? "hidden" : "shown"));
    return ScriptResult::Ok();
}

// Every pointing hand on screen: the level tutorial's (also lent to the home walk-throughs) and
// the home tutorial's own, on its highlight frame.
ScriptResult ExpectHands(const std::vector<std::string>& args, ScriptContext&) {
    int expected = 0;
    if (args.size() != 1 || !ParseWhole(args[0], expected))
        return ScriptResult::Fail("usage: expect-hands N");
    // Each of the two sources adds 0 or 1, so the sum lies between 0 and 2. Unlike expect-hand,
    // the tutorial's hand must also be active in the hierarchy here, so one under a hidden parent
    // is not counted.
    int shown = 0;
    if (GameTutorialHighLight* overlay = engine::SceneManager::FindFirstObjectOfType<GameTutorialHighLight>())
        shown += overlay->IsHandShown() && overlay->panelhand->gameObject()->activeInHierarchy();
    if (TutorialFaceImage* face = engine::SceneManager::FindFirstObjectOfType<TutorialFaceImage>())
        shown += face->frameHand && face->frameHand->activeInHierarchy();
    if (shown != expected)
        return ScriptResult::Fail("expected " + args[0] + " pointing hands, " + std::to_string(shown) +
                                  " are shown");
    return ScriptResult::Ok();
}

}  // namespace

void RegisterGameplayCommands() {
    ScriptRunner::Register("tap-vehicle", TapVehicle);
    ScriptRunner::Register("tap-hand", TapHand);
    ScriptRunner::Register("expect-hand", ExpectHand);
    ScriptRunner::Register("expect-hands", ExpectHands);
}
