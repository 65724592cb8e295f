#pragma once
// Routes the pointers (touches, and the mouse as a touch) to the UI, once a frame after the
// input service has read them: a press goes to the topmost raycast target under the pointer
// (canvas sorting order, then drawing order; canvas groups that do not block raycasts let it
// through; masks and hit filters narrow it), then climbs to the nearest object with a handler.
// Press, release and click go to the pressed object; moving past the drag threshold begins a
// drag on the nearest drag handler (which cancels the click); the scroll wheel goes to the
// object under the mouse. While input is blocked (SetInputBlocked), new presses reach nothing.
// One per application run, owned by the UI system; game code asks EventSystem::current().
#include <map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

class EventSystem {
public:
    static EventSystem& current();

    // Whether any finger down (the mouse button included) is over a raycast target; with none
    // down, whether the mouse is. Always true while input is blocked.
    bool IsPointerOverGameObject() const;
    // Whether the finger with this id, if down, is over a raycast target.
    bool IsPointerOverGameObject(int pointerId) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (their select handlers are told).
    void SetSelectedGameObject(GameObject* object);

    bool inputBlocked() const { return inputBlocked_; }
    void SetInputBlocked(bool value) { inputBlocked_ = value; }
    // Screen pixels a pointer must move before a drag begins.
    float pixelDragThreshold = 10.0f;

    // The data of a pointer that is down, or none.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    // The frame's routing (the Phase::Input hook).
    void Process();
    void Reset();

private:
    struct Pointer {
        PointerEventData data;
        bool blocked = false;
    };

    RaycastResult Raycast(Vector2 screenPoint) const;
    void Press(Pointer& p, Vector2 position);
    void Move(Pointer& p, Vector2 position);
    void Release(Pointer& p, Vector2 position, bool allowClick);
    void DeselectIfSelectionChanged(GameObject* hit);

    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    bool inputBlocked_ = false;
};

}  // namespace engine
