/*
 * Splits the demonstration into a handler that runs the loop, a bus that assigns seats and tracks
 * who is still walking, and figures that own their walk and jump and pose themselves through an
 * animation object. Control goes down from handler to bus to figure, and completion comes back up
 * through callbacks. MoveToBus is virtual so that the bus treats its figures alike while the demo
 * type leaves out the static event.
 */
#pragma once
// The complete-bus booster's demonstration inside its first-use dialog: a row of stick figures
// walks to a demo bus and jumps into its seats, the full bus drives off, and the scene resets and
// plays again for as long as the dialog shows it. Light stand-alone objects, apart from the board's.
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Animator.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

class BoosterTutorialDialog;
class ColorItem;

// Poses one figure by setting the animator flags "Walk" and "Sit" together with the rotation that
// fits them.
class StickmanAnim : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Behaviour> skin;
    engine::Ref<engine::GameObject> panelLock;
    engine::Ref<engine::GameObject> panelInvisible;
    engine::Ref<engine::GameObject> panelTicket;
    FIELDS(StickmanAnim, engine::Behaviour, anim, panelLock, panelInvisible, panelTicket)

    void AniMoveToCol(bool isLock, bool isWalk, const engine::Vector3& pos);
    void AnimSitToBus(bool isSit, const engine::Vector3& pos);
    void UpdateUndo(bool isInBus);
};

class BusSeatIndex : public engine::Behaviour {
public:
    // In boarding order: the first figure to board takes entry 0.
    std::vector<engine::Ref<engine::Transform>> seats;
    FIELDS(BusSeatIndex, engine::Behaviour, seats)

    engine::Vector3 GetPos(int index) const;
};

class ColorItem : public engine::Behaviour {
public:
    // One event shared by all figures, raised after a figure's own callback once it sits.
    static inline engine::Event<ColorItem*> onMoveBusCompleted;

    engine::Ref<engine::GameObject> column;  // none in the demonstrations
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> panelLock;
    engine::Ref<StickmanAnim> anim;
    // Set by Board and cleared when the demo resets; while it is set, the figure counts as
    // unlocked.
    bool isBus = false;
    engine::Vector3 worldPos;
    int index = 0;
    // The latest walk and, below it, the latest jump; both run inside the sequence that Board
    // returns.
    engine::Tween moveToBus;
    engine::Tween jumpToBus;

    FIELDS(ColorItem, engine::Behaviour, panel, panelLock, anim)

    bool IsLock() const;
    virtual engine::Sequence MoveToBus(const engine::Vector3& pos, float time, float delay,
                                       const engine::Vector3& sitPos,
                                       std::function<void(ColorItem*)> callback);
    engine::Tween TweenMoveToBus(const engine::Vector3& pos, float timeMove, float delay);
    engine::Tween TweenJumpToBus(const engine::Vector3& sitPos);

protected:
    // Common body of both MoveToBus versions; announce decides whether onMoveBusCompleted is
    // raised.
    engine::Sequence Board(const engine::Vector3& pos, float delay, const engine::Vector3& sitPos,
                           std::function<void(ColorItem*)> callback, bool announce);
};

class ColorItemDemo : public ColorItem {
public:
    FIELDS(ColorItemDemo, ColorItem)
    engine::Sequence MoveToBus(const engine::Vector3& pos, float time, float delay,
                               const engine::Vector3& sitPos,
                               std::function<void(ColorItem*)> callback) override;
};

class BusItem : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> enterPos;
    engine::Ref<BusSeatIndex> seats;
    // Figures given a seat in this round; its size is the next seat index.
    std::vector<engine::Ref<ColorItem>> items;
    // Figures still on their way; boarding ends when this runs empty.
    std::vector<engine::Ref<ColorItem>> tweenMoveBus;
    FIELDS(BusItem, engine::Behaviour, enterPos, seats)

    void FillBus(const std::vector<engine::Ref<ColorItem>>& figures, std::function<void()> callback);
    void MoveOut(const engine::Vector3& posEnd, std::function<void()> callbackDone);
};

class CompleteBusDemoHandler : public engine::Behaviour {
public:
    engine::Ref<BusItem> busItem;
    std::vector<engine::Ref<ColorItem>> colorItems;
    // Matched to colorItems by index, and may be shorter.
    std::vector<engine::Ref<StickmanAnim>> anims;
    // Read as a local position, like the bus's own.
    engine::Ref<engine::Transform> busDestination;
    engine::Ref<engine::Image> rawImage;
    engine::Ref<engine::GameObject> viewport;
    // Set through ParseData, which has to happen before Demo checks it.
    engine::Ref<BoosterTutorialDialog> dialog;

    FIELDS(CompleteBusDemoHandler, engine::Behaviour, busItem, colorItems, anims, busDestination, rawImage,
           viewport)

    void ParseData(BoosterTutorialDialog* owner) { dialog = owner; }
    // Completed cycles, for tests.
    int cycles = 0;

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Demo();
    // Kept so that OnDisable can stop the loop; empty afterwards.
    engine::Coroutine routine_;
};
