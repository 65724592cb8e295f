/*
 * Feeds made-up keys, touches, mouse events, text and scrolling into the static Input service and
 * reads back what a frame would see. Injected events wait in a queue until Application::Step
 * applies them, so each test injects, steps and then checks. Keys, touches and text are reported
 * per frame, which is why many tests step again to see a state end. The last tests cover screen
 * coordinates and the order of input and UI within a step.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/input/Screen.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

TEST(Input, PressAndReleaseInjectedTogetherSpanTwoFrames) {
    engine::Application app;
    Input::InjectKey(KeyCode::Escape, true);
    // The release is held back to the second step. Applied in the same frame as the press, it
    // would leave no frame in which GetKey is true.
    Input::InjectKey(KeyCode::Escape, false);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "nothing changes before the frame";
    app.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    app.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // The up flag lasts a single frame, so a third step clears it.
    app.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
}

TEST(Input, TapIsBeganThenEndedAndDrivesTheMouse) {
    engine::Application app;
    Input::InjectTap({100, 200}, 3);
    app.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition().xy(), Vector2(100, 200));
    app.Step();
    // An ended touch is still listed for the frame that reports its end, and is gone one step
    // later.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    app.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, HeldFingerIsStationaryUntilItMovesAndMovesAddUp) {
    engine::Application app;
    Input::InjectTouchBegin(1, {10, 10});
    app.Step();
    // The first step reports Began; a second one with no new event turns the phase to Stationary.
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouchMove(1, {15, 10});
    // Two moves in one frame merge into one delta measured from the last frame's position: (25,30)
    // - (10,10) = (15,20).
    Input::InjectTouchMove(1, {25, 30});
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(15, 20));
    // A cancel also lets go of the mouse button that the finger was driving.
    Input::InjectTouchCancel(1);
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, LeftMouseButtonIsATouchUnlessSwitchedOff) {
    engine::Application app;
    Input::InjectMouseMove({50, 60});
    Input::InjectMouseButton(0, true);
    // A move after the press in the same frame updates the position but leaves the phase at Began.
    Input::InjectMouseMove({70, 60});
    app.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseFingerId);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(70, 60));
    Input::InjectMouseMove({90, 80});
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Input::InjectMouseButton(0, false);
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(90, 80));

    // With the switch off, the button itself still reports a press but no touch is made from it.
    Input::SetMouseAsTouch(false);
    Input::InjectMouseButton(0, true);
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0);
    Input::SetMouseAsTouch(true);
}

TEST(Input, TypedTextAndScrollLastOneFrame) {
    engine::Application app;
    Input::InjectText(
        "h\x01"
        "é");
    // Text injected twice before a step is joined, and scroll amounts are summed: 1 + 2 = 3.
    Input::InjectText("!");
    Input::InjectScroll({0, 1});
    Input::InjectScroll({0, 2});
    app.Step();
    EXPECT_EQ(Input::inputString(), "hé!") << "control characters are keys, not text";
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    app.Step();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST(Input, ANewApplicationStartsWithNoInput) {
    {
        engine::Application app;
        // Key and finger are never released, so they are still held when this application is
        // destroyed at the end of the block.
        Input::InjectKey(KeyCode::A, true);
        Input::InjectTouchBegin(2, {1, 1});
        app.Step();
        EXPECT_TRUE(Input::GetKey(KeyCode::A));
    }
    engine::Application app;
    // Checked before any step: the held key must be gone as soon as the new application exists.
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    app.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Screen, ReferencePixelsAreTopLeftAndScaledPerAxis) {
    engine::Application app;
    engine::Screen::SetResolution(540, 960);
    EXPECT_EQ(engine::Screen::ReferenceToScreenPoint({0, 0}), Vector2(0, 960));
    EXPECT_EQ(engine::Screen::ReferenceToScreenPoint({1080, 1920}), Vector2(540, 0));
    // Reference space is 1080 by 1920 with y downward: x = 540 * 540 / 1080 = 270, and y = 960 -
    // 480 * 960 / 1920 = 720.
    EXPECT_EQ(engine::Screen::ReferenceToScreenPoint({540, 480}), Vector2(270, 720));
    EXPECT_EQ(engine::Screen::ScreenToReferencePoint({270, 720}), Vector2(540, 480));
    engine::Screen::SetResolution(0, 5);
    EXPECT_EQ(engine::Screen::width(), 540) << "a bad size is refused";
    // The size is set through a static call, so the test puts the reference resolution back when
    // it is done.
    engine::Screen::SetResolution(1080, 1920);
}

TEST(Input, TheServiceAdvancesBeforeTheUiSlotEvenWhenTheUiWasThereFirst) {
    engine::Application app;
    // Starts at -1 to tell a hook that never ran from one that ran and saw 0 touches.
    int seen = -1;
    // The UI's slot is filled before anything has touched the input service.
    engine::Application::Install(engine::HookSlot::UIEvents,
                                 [&] { seen = static_cast<int>(Input::touches().size()); });
    Input::InjectTap({10, 10});
    app.Step();
    EXPECT_EQ(seen, 1) << "the tap is this frame's input when the UI routes it";
}
