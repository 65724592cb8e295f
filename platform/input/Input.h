#pragma once
// The input service: touches, mouse, keys and typed text as game code polls them, one consistent
// picture per frame. Devices do not call in directly: everything arrives through the injection
// API (tests, scripts, and the SDL event pump of the window), is queued, and is applied at the
// start of the next frame by the service's hook (HookSlot::InputPoll, the first of Phase::Input),
// which it puts in the running Application the first time it is used.
//
// Frame accuracy: each finger, mouse button and key changes at most once per frame, so a press
// and a release injected together are seen as "down" in one frame and "up" in the next, never
// lost. Positions are screen pixels, origin bottom-left, y up (see Screen).
//
// On the desktop the left mouse button also acts as a touch (finger id kMouseFingerId), so
// touch-driven code and the UI's pointer routing work with a mouse; and on a touch screen the
// first finger also drives the mouse position and button 0.
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    static constexpr int kMouseFingerId = 0;

    // Touches (fingers that began, are held, or ended this frame, in the order they began).
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Mouse (button 0 left, 1 right, 2 middle).
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Keys.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // The text typed this frame (UTF-8, no control characters: Backspace and Return are keys).
    static const std::string& inputString();

    // Whether the left mouse button is also reported as a touch (on by default).
    static bool mouseAsTouch();
    static void SetMouseAsTouch(bool on);

    // Injection. Positions in screen pixels.
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectScroll(Vector2 delta);
    static void InjectTouchBegin(int fingerId, Vector2 position);
    static void InjectTouchMove(int fingerId, Vector2 position);
    static void InjectTouchEnd(int fingerId, Vector2 position);
    static void InjectTouchCancel(int fingerId);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(const std::string& utf8);
    // A tap: the finger goes down now and up in the following frame.
    static void InjectTap(Vector2 position, int fingerId = kMouseFingerId + 1);

    // Applies the queued events as this frame's input (the service's hook calls it).
    static void Advance();
    // Forgets all state and queued events.
    static void Reset();
    // Makes sure the running Application carries the service's hook, starting from a clean state
    // in a new Application; the queries and the injection calls do this themselves.
    static void Ensure();
};

}  // namespace engine
