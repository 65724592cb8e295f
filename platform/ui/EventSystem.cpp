/*
 * Turns each frame's touches and mouse scroll into calls on UI handlers. Process drives it,
 * running Press, Move or Release on the Pointer kept in pointers_ under the finger's id, so what
 * the press hit decides where later drag and up events go. The selection in selected_ is kept
 * apart from the pointers and is dropped when a press does not resolve to the selected object.
 * Handlers receive the pointer data by reference and can change it, so Move and Release read its
 * objects again after calling them.
 */
#include "platform/ui/EventSystem.h"

#include <set>

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/UISystem.h"

namespace engine {
namespace {

double NowSeconds() {
    Application* app = Application::Current();
    return app ? static_cast<double>(app->unscaledTimeNs()) / 1e9 : 0.0;
}

constexpr double kDoubleClickSeconds = 0.3;

}  // namespace

EventSystem& EventSystem::current() {
    static EventSystem instance;
    UISystem::Ensure();
    return instance;
}

void EventSystem::Reset() {
    pointers_.clear();
    selected_.Reset();
    inputBlocked_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return UISystem::RaycastAll(screenPoint);
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
    return UISystem::RaycastTopmost(screenPoint);
}

bool EventSystem::IsPointerOverGameObject() const {
    if (inputBlocked_) return true;
    const auto& touches = Input::touches();
    if (touches.empty()) return Raycast(Input::mousePosition().xy()).isValid();
    for (const Touch& t : touches)
        if (Raycast(t.position).isValid()) return true;
    return false;
}

// An id with no current touch gives false even while input is blocked, unlike the overload without
// an id.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return inputBlocked_ || Raycast(t.position).isValid();
    return false;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

// selected_ changes before either handler runs, so a handler that asks for the selection sees the
// new one. If OnDeselect selects something else, the later check fails and OnSelect is not sent
// for an object that is no longer selected.
void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    GameObject* old = selected_.Get();
    selected_.Reset(object);
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object && selected_.Get() == object)
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// Compares the nearest object that handles selection, not the hit itself, so pressing a child of
// the selected object keeps the selection. A press on empty space gives null and clears it.
void EventSystem::DeselectIfSelectionChanged(GameObject* hit) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (handler != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::Process() {
    std::set<int> seen;
    for (const Touch& t : Input::touches()) {
        seen.insert(t.fingerId);
        auto it = pointers_.find(t.fingerId);
        // A touch first seen after its Began phase is pressed here, then goes on to its move or
        // release in the same frame. A Began for an id still held releases the old press at its
        // last position, without a click, before the Pointer is replaced.
        if (t.phase == TouchPhase::Began || it == pointers_.end()) {
            if (it != pointers_.end()) Release(it->second, it->second.data.position, false);
            Pointer& p = pointers_[t.fingerId];
            p = Pointer();
            p.data.pointerId = t.fingerId;
            Press(p, t.position);
            it = pointers_.find(t.fingerId);
            if (t.phase == TouchPhase::Began) continue;
        }
        Pointer& p = it->second;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Release(p, t.position, t.phase == TouchPhase::Ended);
            pointers_.erase(t.fingerId);
            continue;
        }
        Move(p, t.position);
    }
    // A pointer whose finger vanished without an end (input was reset) is released, no click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        Release(it->second, it->second.data.position, false);
        it = pointers_.erase(it);
    }

    const Vector2 scroll = Input::mouseScrollDelta();
    // Scrolling uses a temporary event object instead of an entry in pointers_, so it needs no
    // press and does not disturb one.
    if (scroll.sqrMagnitude() > 0 && !inputBlocked_) {
        PointerEventData data;
        data.pointerId = Input::kMouseFingerId;
        data.position = Input::mousePosition().xy();
        data.scrollDelta = scroll;
        data.pointerCurrentRaycast = Raycast(data.position);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                        [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void EventSystem::Press(Pointer& p, Vector2 position) {
    PointerEventData& d = p.data;
    d.position = d.pressPosition = position;
    d.delta = Vector2();
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    // The flag lasts as long as this pointer: a finger that went down while input was blocked
    // sends no events even if input is unblocked midway. A finger already down when blocking
    // starts carries on, because Move and Release test p.blocked, not inputBlocked_.
    if (inputBlocked_) {
        p.blocked = true;
        return;
    }
    d.pointerCurrentRaycast = d.pointerPressRaycast = Raycast(position);
    GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();
    // Runs before the down handlers, so a handler that selects its own object is not undone here.
    DeselectIfSelectionChanged(hit);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a down handler the nearest click handler counts as pressed, so an object that
    // handles only clicks still gets them.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const double now = NowSeconds();
    if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress.Reset(pressed);
    d.rawPointerPress.Reset(hit);
    d.lastPress.Reset(pressed);

    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    d.pointerDrag.Reset(drag);
    // Sent before any movement, so the handler can clear useDragThreshold and have the drag begin
    // on the first move.
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(Pointer& p, Vector2 position) {
    PointerEventData& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    if (p.blocked || !d.IsPointerMoving()) return;
    d.pointerCurrentRaycast = Raycast(position);
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        // Distance is measured from the press position and compared squared. With the default 10
        // pixels, an offset of (6, 8) gives 100 against 100 and begins the drag, while (6, 7)
        // gives 85 and does not.
        const float threshold = d.useDragThreshold ? pixelDragThreshold : 0.0f;
        if ((d.position - d.pressPosition).sqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    // Once a drag is under way the press is over: the pressed object is released, no click.
    if (GameObject* pressed = d.pointerPress.Get(); pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    if ((drag = d.pointerDrag.Get()))
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Handlers run in the order up, click, end drag. A click needs the release point to resolve to the
// pressed object, so sliding off it before lifting sends only the up. With allowClick false, up
// and end drag still go out, so handlers can leave their pressed or dragging state.
void EventSystem::Release(Pointer& p, Vector2 position, bool allowClick) {
    PointerEventData& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    if (p.blocked) return;
    d.pointerCurrentRaycast = Raycast(position);
    GameObject* pressed = d.pointerPress.Get();
    if (pressed)
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject.Get());
    pressed = d.pointerPress.Get();
    if (allowClick && pressed && pressed == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
}

}  // namespace engine
