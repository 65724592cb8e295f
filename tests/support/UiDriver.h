#pragma once
// Drives the UI the way a player does, for tests (and the headless script runner): finds a
// widget by its path from a canvas root ("Canvas/Panel/PlayButton"), taps it through the input
// layer so that the real pointer routing decides who gets the touch, types into input fields,
// drags, and reads texts. Each action steps the application's frames itself. Links engine_ui
// (a test binary that uses it lists engine_ui in its LIBS).
#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace testkit {

class UiDriver {
public:
    explicit UiDriver(engine::Application& app) : app_(app) {}

    // The object at path: the first name is a root canvas's object (or any root object of the
    // loaded scenes), the rest are child names. None when any step is missing.
    engine::GameObject* Find(const std::string& path) const;
    bool IsActive(const std::string& path) const;

    // Taps the centre of the widget: false (and lastError) when it is missing, inactive, or
    // something else is the topmost target at its centre.
    bool Click(const std::string& path);
    // A tap at a screen point (pixels, bottom-left origin): down in one frame, up in the next.
    void Tap(engine::Vector2 screenPoint);
    // A tap in reference pixels (1080 x 1920, top-left origin), as scripts write them.
    void TapReference(float x, float y);
    // Presses at from, moves to to in even steps over frames, and releases there (unless told
    // to keep holding).
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10, bool release = true);
    // Clicks the input field at path, types text, and presses Return when submit.
    bool Type(const std::string& path, const std::string& text, bool submit = true);
    // The text of the Text on the widget, or of the first one below it; "" without one.
    std::string ReadText(const std::string& path) const;
    // The same without rich-text tags.
    std::string ReadPlainText(const std::string& path) const;

    // The screen point at the centre of the object's rectangle.
    static engine::Vector2 CentreOf(const engine::GameObject* object);
    const std::string& lastError() const { return error_; }

private:
    bool Fail(std::string why);

    engine::Application& app_;
    int finger_ = 7;  // not the mouse's finger, so a mouse in the same test does not clash
    std::string error_;
};

}  // namespace testkit
