#pragma once
// A pager over a scroll rect on the same object: the content's active children are pages, each
// sized to the viewport and laid side by side (or stacked, vertically). A swipe settles on a
// page: the next or previous one when released fast enough (swipeVelocityThreshold, canvas
// units per second) or dragged past half a page, else the nearest; the content then glides
// there (transitionSpeed, a share of the remaining distance per second). GoToScreen clamps the
// index, glides there and raises onPageChanged at once, even when the page does not change; a
// swipe raises it when it settles on another page. Owned by its object.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RectTransform;
class ScrollRect;

class ScrollSnap : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
public:
    enum class Direction { Horizontal, Vertical };

    UIEvent<int> onPageChanged;

    Direction direction = Direction::Horizontal;
    int startingScreen = 0;
    float transitionSpeed = 10.0f;
    float swipeVelocityThreshold = 500.0f;

    int pageCount() const;
    // The page shown, or the one the pager is gliding to.
    int CurrentPage() const { return page_; }
    void GoToScreen(int index);
    // Places the pager on the page at once (no glide, no event).
    void SetScreenImmediate(int index);
    void NextScreen() { GoToScreen(page_ + 1); }
    void PreviousScreen() { GoToScreen(page_ - 1); }
    bool isMoving() const { return moving_; }
    // Sizes and places the pages now (done by itself when the pages or the viewport change).
    void DistributePages();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    ScrollRect* scroll() const;
    float PageSize() const;
    // The content position that shows the page.
    float PositionOf(int page) const;
    float ContentPosition() const;
    int Clamp(int page) const;

    int page_ = 0;
    int dragStartPage_ = 0;
    bool moving_ = false;
    bool announceOnSettle_ = false;
    int laidOutPages_ = -1;
    float laidOutSize_ = -1;
};

}  // namespace engine
