/*
 * Turns free scrolling into paging by steering the content of the ScrollRect on the same object.
 * DistributePages lays the pages out in view-sized slots, and PositionOf maps a page index to the
 * content position showing it. During a drag the ScrollRect moves the content; on release
 * OnEndDrag picks a page, and LateUpdate glides there. page_ holds the destination from the moment
 * it is chosen, while moving_ tells whether the glide is still running.
 */
#include "platform/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine {
namespace {

// Page indices count only active children with a RectTransform, in child order, so hiding a child
// renumbers those after it.
std::vector<RectTransform*> Pages(const RectTransform* content) {
    std::vector<RectTransform*> out;
    if (!content) return out;
    for (auto& child : content->gameObject()->children())
        if (child->activeSelf())
            if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) out.push_back(rt);
    return out;
}

}  // namespace

ScrollRect* ScrollSnap::scroll() const {
    return GetComponent<ScrollRect>();
}

int ScrollSnap::pageCount() const {
    ScrollRect* s = scroll();
    return s ? static_cast<int>(Pages(s->content()).size()) : 0;
}

int ScrollSnap::Clamp(int page) const {
    // With no pages the upper bound is held at 0, because std::clamp needs its low bound not to
    // exceed the high one.
    return std::clamp(page, 0, std::max(0, pageCount() - 1));
}

float ScrollSnap::PageSize() const {
    ScrollRect* s = scroll();
    RectTransform* view = s ? s->viewRect() : nullptr;
    if (!view) return 0;
    return direction == Direction::Horizontal ? view->rect().width : view->rect().height;
}

float ScrollSnap::PositionOf(int page) const {
    const float p = static_cast<float>(page) * PageSize();
    // Later pages are reached by moving the content left or up, hence the signs: page 2 at size
    // 400 is -800 horizontally and +800 vertically.
    return direction == Direction::Horizontal ? -p : p;
}

float ScrollSnap::ContentPosition() const {
    ScrollRect* s = scroll();
    if (!s || !s->content()) return 0;
    const Vector2 ap = s->content()->anchoredPosition();
    return direction == Direction::Horizontal ? ap.x : ap.y;
}

void ScrollSnap::DistributePages() {
    ScrollRect* s = scroll();
    RectTransform* content = s ? s->content() : nullptr;
    RectTransform* view = s ? s->viewRect() : nullptr;
    if (!content || !view) return;
    const Vector2 viewSize = view->rect().size();
    const auto pages = Pages(content);
    const float n = static_cast<float>(pages.size());
    const bool h = direction == Direction::Horizontal;
    // The content starts at the view's left (top) edge; page i is the i-th view-sized slot.
    const Vector2 corner = h ? Vector2(0, 0.5f) : Vector2(0.5f, 1);
    content->SetAnchorMin(corner);
    content->SetAnchorMax(corner);
    content->SetPivot(corner);
    // Both anchors are the same point, so the size delta is the full size.
    content->SetSizeDelta(h ? Vector2(viewSize.x * n, viewSize.y) : Vector2(viewSize.x, viewSize.y * n));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        RectTransform* p = pages[i];
        p->SetAnchorMin(corner);
        p->SetAnchorMax(corner);
        p->SetPivot({0.5f, 0.5f});
        p->SetSizeDelta(viewSize);
        // Pages are placed by their centres: page 1 in a 400-wide view sits at 400 * 1.5 = 600
        // from the content's left edge.
        const float slot = static_cast<float>(i) + 0.5f;
        p->SetAnchoredPosition(h ? Vector2(viewSize.x * slot, 0) : Vector2(0, -viewSize.y * slot));
    }
    // LateUpdate compares these with the current state to decide on a new layout.
    laidOutPages_ = static_cast<int>(pages.size());
    laidOutSize_ = h ? viewSize.x : viewSize.y;
}

void ScrollSnap::Start() {
    // Layout comes first, since it sets the anchors and pivot that the page position is measured
    // from.
    DistributePages();
    SetScreenImmediate(startingScreen);
}

void ScrollSnap::SetScreenImmediate(int index) {
    ScrollRect* s = scroll();
    if (!s || !s->content()) return;
    page_ = Clamp(index);
    moving_ = false;
    // Drops the event a swipe may still have pending.
    announceOnSettle_ = false;
    s->StopMovement();
    Vector2 ap = s->content()->anchoredPosition();
    (direction == Direction::Horizontal ? ap.x : ap.y) = PositionOf(page_);
    s->content()->SetAnchoredPosition(ap);
}

void ScrollSnap::GoToScreen(int index) {
    page_ = Clamp(index);
    moving_ = true;
    // The event is raised below, so arrival must not raise it again.
    announceOnSettle_ = false;
    if (ScrollRect* s = scroll()) s->StopMovement();
    onPageChanged.Invoke(page_);
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
    dragStartPage_ = page_;
    // Hands the content to the drag; a glide in progress would pull against the pointer.
    moving_ = false;
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
    ScrollRect* s = scroll();
    if (!s) return;
    const float size = PageSize();
    // Signed so that negative means towards the next page on both axes. ScrollRect measures this
    // velocity during a drag only with inertia on; otherwise distance alone decides.
    const float speed = direction == Direction::Horizontal ? s->velocity().x : -s->velocity().y;
    int target = dragStartPage_;
    if (size > 0) {
        const float along = direction == Direction::Horizontal ? -ContentPosition() : ContentPosition();
        // In pages from the start: from page 1 at size 400, content at -640 gives 640 / 400 - 1 =
        // 0.6, enough for page 2. However long the drag, the target is at most one page away.
        const float travelled = along / size - static_cast<float>(dragStartPage_);
        if (speed < -swipeVelocityThreshold || travelled > 0.5f)
            target = dragStartPage_ + 1;
        else if (speed > swipeVelocityThreshold || travelled < -0.5f)
            target = dragStartPage_ - 1;
    }
    s->StopMovement();
    page_ = Clamp(target);
    moving_ = true;
    // A swipe past the first or last page is clamped back to its start and stays silent.
    announceOnSettle_ = page_ != dragStartPage_;
}

void ScrollSnap::LateUpdate() {
    ScrollRect* s = scroll();
    if (!s || !s->content()) return;
    const float size = PageSize();
    if (pageCount() != laidOutPages_ || size != laidOutSize_) {
        DistributePages();
        // A new page size moves every page's position, so a resting pager is put back on its page;
        // a glide or drag goes on undisturbed.
        if (!moving_ && !s->isDragging()) SetScreenImmediate(page_);
    }
    if (!moving_ || s->isDragging()) return;
    const float target = PositionOf(page_);
    const float current = ContentPosition();
    const float dt = static_cast<float>(Time::unscaledDeltaTime());
    // At speed 10 and a frame of 0.02 s, 20% of the distance is covered: 0 to -400 goes to -80,
    // then -144. The clamp keeps a long frame from overshooting.
    float next = current + (target - current) * Mathf::Clamp01(transitionSpeed * dt);
    // The steps keep shrinking, so the last half unit is snapped.
    const bool settled = std::fabs(target - next) < 0.5f;
    if (settled) next = target;
    s->StopMovement();
    Vector2 ap = s->content()->anchoredPosition();
    (direction == Direction::Horizontal ? ap.x : ap.y) = next;
    s->content()->SetAnchoredPosition(ap);
    if (!settled) return;
    // Both flags are cleared before the event, so a listener may call GoToScreen and start a new
    // glide.
    moving_ = false;
    if (announceOnSettle_) {
        announceOnSettle_ = false;
        onPageChanged.Invoke(page_);
    }
}

}  // namespace engine
