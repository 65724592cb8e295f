/*
 * Turns injected device events into one steady picture of input per frame. The Inject calls only
 * append to a queue in the shared State; Advance drains it once a frame, and the queries read the
 * result without looking at the queue. Advance first clears what lasted one frame, then applies
 * the events in order, then rebuilds the public touch list. An event that would change the same
 * finger, button or key twice is put back for the next frame, in its old order. Mouse and touch
 * feed each other: the left button can create a finger, and a finger can drive the left button.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <set>

#include "platform/core/Application.h"
#include "platform/core/FreshGame.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

enum class Kind { MouseMove, MouseButton, Scroll, TouchBegin, TouchMove, TouchEnd, TouchCancel, Key, Text };

// One record serves all kinds, so the fields change meaning: position is a screen point for mouse
// and touch events but the delta for Scroll, and text is filled for Text alone.
struct Pending {
    Kind kind;
    int id = 0;  // button, finger or key
    bool down = false;
    Vector2 position;
    std::string text;
};

struct Finger {
    Touch touch;
    bool moved = false;
    // Marks a finger made by the left button. Real touch events never move or end such a finger,
    // and it never drives the mouse in return.
    bool fromMouse = false;
};

struct State {
    std::deque<Pending> queue;

    Vector2 mousePosition;
    // Held state lasts across frames; the Down and Up arrays beside it are edges that StartFrame
    // clears. The key bitsets follow the same split.
    std::array<bool, kMouseButtons> buttons{};
    std::array<bool, kMouseButtons> buttonsDown{};
    std::array<bool, kMouseButtons> buttonsUp{};
    Vector2 scroll;
    bool mouseAsTouch = true;
    // The finger that drives the mouse on a touch screen (-1: none).
    int mouseFinger = -1;

    std::bitset<kKeys> keys, keysDown, keysUp;
    std::string text;

    std::vector<Finger> fingers;  // in the order they began
    std::vector<Touch> touches;   // the public view, rebuilt each frame
};

// Built on first use, so a call made during another file's static initialisation still finds a
// constructed State.
State& S() {
    static State state;
    return state;
}

// Skips a finger that ended or was cancelled this frame: it stays listed until the next StartFrame
// but can no longer be moved. The pointer goes into the fingers vector, so a later BeginFinger may
// invalidate it.
Finger* FindFinger(int id) {
    for (auto& f : S().fingers)
        if (f.touch.fingerId == id && f.touch.phase != TouchPhase::Ended &&
            f.touch.phase != TouchPhase::Canceled)
            return &f;
    return nullptr;
}

void Queue(Pending p) {
    // Must come before the push: in a new application Ensure resets the State, which would throw
    // away the event just queued.
    Input::Ensure();
    S().queue.push_back(std::move(p));
}

// One frame's bookkeeping of what already changed, so that a second transition of the same
// finger, button or key waits for the next frame (with everything queued after it for that id).
struct FrameGate {
    // Changed holds ids that already had a transition this frame; Held holds ids with an event
    // waiting, whose later events must wait too or they would overtake it.
    std::set<int> fingersChanged, fingersHeld;
    std::set<int> keysChanged, keysHeld;
    bool mouseChanged[kMouseButtons] = {false, false, false};
    bool mouseHeld = false;  // a mouse event waits: later mouse events wait too
};

void BeginFinger(int id, Vector2 p, bool fromMouse) {
    auto& s = S();
    Finger f;
    f.touch.fingerId = id;
    f.touch.position = p;
    f.touch.phase = TouchPhase::Began;
    f.fromMouse = fromMouse;
    s.fingers.push_back(f);
    // A real finger takes over the mouse only when no other finger has it and the left button is
    // up, so a second finger or a held mouse button is left undisturbed.
    if (!fromMouse && s.mouseFinger < 0 && !s.buttons[0]) {
        s.mouseFinger = id;
        s.mousePosition = p;
        s.buttons[0] = true;
        s.buttonsDown[0] = true;
    }
}

void MoveFinger(Finger& f, Vector2 p) {
    auto& s = S();
    // Adds up over the frame: moves from x 10 to 12 and then to 15 leave a delta of 5, not 3.
    f.touch.deltaPosition += p - f.touch.position;
    f.touch.position = p;
    f.moved = true;
    if (f.touch.fingerId == s.mouseFinger && !f.fromMouse) s.mousePosition = p;
}

void EndFinger(Finger& f, Vector2 p, bool canceled) {
    auto& s = S();
    // The lift point counts as a last move. A cancel skips this because InjectTouchCancel carries
    // no real position, and moving there would make the finger jump to the origin.
    if (!canceled) MoveFinger(f, p);
    f.touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    if (f.touch.fingerId == s.mouseFinger && !f.fromMouse) {
        s.mouseFinger = -1;
        s.buttons[0] = false;
        s.buttonsUp[0] = true;
    }
}

// Applies one event; false when it must wait for a later frame.
bool Apply(const Pending& e, FrameGate& gate) {
    auto& s = S();
    switch (e.kind) {
        case Kind::Text:
            s.text += e.text;
            return true;
        case Kind::Scroll:
            s.scroll += e.position;
            return true;
        case Kind::Key: {
            // An unusable id is reported as applied, which drops it; returning false would requeue
            // it every frame for good.
            if (e.id <= 0 || e.id >= static_cast<int>(kKeys)) return true;
            if (gate.keysHeld.count(e.id) || gate.keysChanged.count(e.id)) {
                gate.keysHeld.insert(e.id);
                return false;
            }
            // A repeated press of a held key is no new edge and does not use up the key's one
            // change for this frame.
            if (s.keys[e.id] == e.down) return true;
            s.keys[e.id] = e.down;
            (e.down ? s.keysDown : s.keysUp)[e.id] = true;
            gate.keysChanged.insert(e.id);
            return true;
        }
        case Kind::MouseMove: {
            // With press, release and move injected together, the release waits; the move must
            // wait as well, or the release would happen at the later position.
            if (gate.mouseHeld) return false;
            s.mousePosition = e.position;
            if (s.mouseAsTouch && s.buttons[0])
                if (Finger* f = FindFinger(Input::kMouseFingerId); f && f->fromMouse)
                    MoveFinger(*f, e.position);
            return true;
        }
        case Kind::MouseButton: {
            if (e.id < 0 || e.id >= kMouseButtons) return true;
            // One waiting button event holds back all mouse events after it. Left down, left up,
            // right down in one frame gives left down now, then left up and right down together in
            // the next.
            if (gate.mouseHeld || gate.mouseChanged[e.id]) {
                gate.mouseHeld = true;
                return false;
            }
            if (s.buttons[e.id] == e.down) return true;
            // A mouse press while a finger drives the mouse would fight it; the finger wins.
            if (e.id == 0 && s.mouseFinger >= 0) return true;
            if (e.id == 0 && s.mouseAsTouch) {
                // Checked before anything is changed, since a touch with the same finger id may
                // have used up this frame's transition; the whole click then waits.
                if (gate.fingersChanged.count(Input::kMouseFingerId)) {
                    gate.mouseHeld = true;
                    return false;
                }
                if (e.down) {
                    if (!FindFinger(Input::kMouseFingerId))
                        BeginFinger(Input::kMouseFingerId, s.mousePosition, true);
                } else if (Finger* f = FindFinger(Input::kMouseFingerId); f && f->fromMouse) {
                    EndFinger(*f, s.mousePosition, false);
                }
                gate.fingersChanged.insert(Input::kMouseFingerId);
            }
            s.buttons[e.id] = e.down;
            (e.down ? s.buttonsDown : s.buttonsUp)[e.id] = true;
            gate.mouseChanged[e.id] = true;
            return true;
        }
        case Kind::TouchBegin:
        case Kind::TouchMove:
        case Kind::TouchEnd:
        case Kind::TouchCancel: {
            if (gate.fingersHeld.count(e.id)) return false;
            // Moves are not limited to one a frame; they wait only behind a held begin or end of
            // the same finger.
            const bool transition = e.kind != Kind::TouchMove;
            if (transition && gate.fingersChanged.count(e.id)) {
                gate.fingersHeld.insert(e.id);
                return false;
            }
            Finger* f = FindFinger(e.id);
            // Read before EndFinger, which clears mouseFinger; the test further down needs to know
            // who drove the mouse beforehand.
            const bool droveMouse = s.mouseFinger == e.id;
            if (e.kind == Kind::TouchBegin) {
                if (f) return true;  // already down: a repeated begin means nothing new
                if (s.mouseFinger < 0 && s.buttons[0] && s.mouseAsTouch && e.id == Input::kMouseFingerId)
                    return true;  // the mouse holds this finger id
                BeginFinger(e.id, e.position, false);
            } else if (!f || f->fromMouse) {
                return true;  // no such finger: nothing to move or end
            } else if (e.kind == Kind::TouchMove) {
                MoveFinger(*f, e.position);
                return true;
            } else {
                EndFinger(*f, e.position, e.kind == Kind::TouchCancel);
            }
            gate.fingersChanged.insert(e.id);
            // The finger has just pressed or released button 0 as well, so a real left click must
            // wait for the next frame.
            if (droveMouse || s.mouseFinger == e.id) gate.mouseChanged[0] = true;
            return true;
        }
    }
    return true;
}

void StartFrame() {
    auto& s = S();
    s.buttonsDown.fill(false);
    s.buttonsUp.fill(false);
    s.scroll = Vector2();
    s.keysDown.reset();
    s.keysUp.reset();
    s.text.clear();
    // Ended fingers were kept through the previous frame so that game code could see their last
    // phase; they leave here.
    std::erase_if(s.fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (auto& f : s.fingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = Vector2();
        f.moved = false;
    }
}

void FinishFrame() {
    auto& s = S();
    s.touches.clear();
    for (auto& f : s.fingers) {
        if (f.fromMouse && !s.mouseAsTouch) continue;
        // Only a resting finger is promoted to Moved. One that began or ended this frame keeps
        // that phase even if it also moved.
        if (f.touch.phase == TouchPhase::Stationary && f.moved) f.touch.phase = TouchPhase::Moved;
        s.touches.push_back(f.touch);
    }
}

}  // namespace

void Input::Ensure() {
    if (Application::Install(HookSlot::InputPoll, [] { Input::Advance(); })) Reset();  // a new application
}

// Drops held state and queued events together, but keeps mouseAsTouch, which is a setting and not
// input.
void Input::Reset() {
    auto& s = S();
    const bool mouseAsTouch = s.mouseAsTouch;
    s = State();
    s.mouseAsTouch = mouseAsTouch;
}

void Input::Advance() {
    auto& s = S();
    StartFrame();
    FrameGate gate;
    std::deque<Pending> later;
    // Refused events collect in a separate queue, so the loop ends and they are retried next frame
    // in their original order.
    while (!s.queue.empty()) {
        Pending e = std::move(s.queue.front());
        s.queue.pop_front();
        if (!Apply(e, gate)) later.push_back(std::move(e));
    }
    s.queue = std::move(later);
    FinishFrame();
}

int Input::touchCount() {
    Ensure();
    return static_cast<int>(S().touches.size());
}

// A bad index gives a default Touch, whose phase reads Began, so compare the index with touchCount
// first.
Touch Input::GetTouch(int index) {
    Ensure();
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[index];
}

// Refers to the live list, which the next Advance rewrites; copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() {
    Ensure();
    return S().touches;
}

Vector3 Input::mousePosition() {
    Ensure();
    return Vector3(S().mousePosition);
}

Vector2 Input::mouseScrollDelta() {
    Ensure();
    return S().scroll;
}

bool Input::GetMouseButton(int b) {
    Ensure();
    return b >= 0 && b < kMouseButtons && S().buttons[b];
}
bool Input::GetMouseButtonDown(int b) {
    Ensure();
    return b >= 0 && b < kMouseButtons && S().buttonsDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    Ensure();
    return b >= 0 && b < kMouseButtons && S().buttonsUp[b];
}

static std::size_t KeyIndex(KeyCode k) {
    return static_cast<std::size_t>(k);
}

bool Input::GetKey(KeyCode k) {
    Ensure();
    return KeyIndex(k) < kKeys && S().keys[KeyIndex(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    Ensure();
    return KeyIndex(k) < kKeys && S().keysDown[KeyIndex(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    Ensure();
    return KeyIndex(k) < kKeys && S().keysUp[KeyIndex(k)];
}
// Touches count only through the finger that drives button 0.
bool Input::anyKey() {
    Ensure();
    auto& s = S();
    return s.keys.any() || s.buttons[0] || s.buttons[1] || s.buttons[2];
}
bool Input::anyKeyDown() {
    Ensure();
    auto& s = S();
    return s.keysDown.any() || s.buttonsDown[0] || s.buttonsDown[1] || s.buttonsDown[2];
}

const std::string& Input::inputString() {
    Ensure();
    return S().text;
}

bool Input::mouseAsTouch() {
    return S().mouseAsTouch;
}
void Input::SetMouseAsTouch(bool on) {
    S().mouseAsTouch = on;
}

void Input::InjectMouseMove(Vector2 p) {
    Queue({Kind::MouseMove, 0, false, p, {}});
}
void Input::InjectMouseButton(int button, bool down) {
    Queue({Kind::MouseButton, button, down, {}, {}});
}
void Input::InjectScroll(Vector2 delta) {
    Queue({Kind::Scroll, 0, false, delta, {}});
}
void Input::InjectTouchBegin(int id, Vector2 p) {
    Queue({Kind::TouchBegin, id, true, p, {}});
}
void Input::InjectTouchMove(int id, Vector2 p) {
    Queue({Kind::TouchMove, id, true, p, {}});
}
void Input::InjectTouchEnd(int id, Vector2 p) {
    Queue({Kind::TouchEnd, id, false, p, {}});
}
void Input::InjectTouchCancel(int id) {
    Queue({Kind::TouchCancel, id, false, {}, {}});
}
void Input::InjectKey(KeyCode key, bool down) {
    Queue({Kind::Key, static_cast<int>(key), down, {}, {}});
}
void Input::InjectText(const std::string& utf8) {
    std::string clean;
    // The cast keeps UTF-8 bytes from 0x80 up, which are negative where char is signed and would
    // fail the comparison. A tab or newline is dropped, and text left empty queues nothing.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean += c;
    if (!clean.empty()) Queue({Kind::Text, 0, false, {}, clean});
}

// Both events are queued at once; the frame gate parts them, so the end is refused in the first
// Advance and applied in the second.
void Input::InjectTap(Vector2 p, int fingerId) {
    InjectTouchBegin(fingerId, p);
    InjectTouchEnd(fingerId, p);
}

}  // namespace engine

namespace {
// A fresh game has no key or touch held.
const engine::FreshGame::Entry freshGame{&engine::Input::Reset};
}  // namespace
