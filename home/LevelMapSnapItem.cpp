/*
 * Turns scroll and drag events into a single glide of the content towards a row. The events only
 * set flags; Update reads them each frame and calls OnStopScrolling once the speed is low enough.
 * That asks FindSnapTarget for a row and starts snapTween_, whose callbacks keep m_isSnapping and
 * m_currentSnapItem in step with the glide. Nothing counts as scrolling until the map's opening is
 * done.
 */
#include "home/LevelMapSnapItem.h"

#include <cmath>

#include "home/LevelMapLayout.h"
#include "platform/tween/ShortcutExtensions.h"

namespace {

constexpr float kOnPoint = 0.01f;  // a row this close to the snap point already sits on it

}  // namespace

void LevelMapSnapItem::OnEnable() {
    engine::Ref<LevelMapSnapItem> self(this);
    if (m_scrollRect)
        m_scrollRect->onValueChanged.AddListener(engine::EventKey(this), [self](engine::Vector2) {
            if (self) self->OnScrolling();
        });
    if (m_scrollRect) {
        m_scrollRect->onBeginDrag.AddListener(engine::EventKey(this), [self](const engine::PointerEventData&) {
            if (self) self->OnBeginDrag();
        });
        m_scrollRect->onEndDrag.AddListener(engine::EventKey(this), [self](const engine::PointerEventData&) {
            if (self) self->OnEndDrag();
        });
    }
    if (lvMapLayout) {
        lvMapLayout->onDoneOpenAnim.Remove(this);
        lvMapLayout->onDoneOpenAnim.Add(this, [self] {
            if (self) self->OnDoneOpenAnim();
        });
    }
    // Starts clean, so a drag or glide cut short by disabling the component can't block later
    // snaps.
    m_isScrolling = m_isSnapping = m_isUserScrolling = false;
}

void LevelMapSnapItem::OnDisable() {
    if (m_scrollRect) {
        m_scrollRect->onValueChanged.RemoveListener(engine::EventKey(this));
        m_scrollRect->onBeginDrag.RemoveListener(engine::EventKey(this));
        m_scrollRect->onEndDrag.RemoveListener(engine::EventKey(this));
    }
    if (lvMapLayout) lvMapLayout->onDoneOpenAnim.Remove(this);
    m_isScrolling = m_isSnapping = m_isUserScrolling = false;
}

void LevelMapSnapItem::OnScrolling() {
    if (lvMapLayout && lvMapLayout->IsDoneOpenAnim()) m_isScrolling = true;
}

void LevelMapSnapItem::OnDoneOpenAnim() {
    if (m_viewport) viewportOrgPos = m_viewport->localPosition();
}

// A drag wins over everything else. A killed glide doesn't reach its end, so the state OnComplete
// would have cleared is cleared here by hand.
void LevelMapSnapItem::Update() {
    if (m_isUserScrolling) {
        if (snapTween_.IsActive()) snapTween_.Kill();
        m_currentSnapItem = nullptr;
        m_isSnapping = false;
        return;
    }
    if (m_isScrolling && m_scrollRect && m_scrollRect->velocity().magnitude() <= m_startSnapAtVel) OnStopScrolling();
}

// Works in this component's local space. targetLocalPos is written only when a row is found, so
// callers must test the result first.
engine::Transform* LevelMapSnapItem::FindSnapTarget(engine::Vector3& targetLocalPos) const {
    auto* self = dynamic_cast<engine::RectTransform*>(transform());
    if (!m_viewport || !m_snapPos || !self) return nullptr;
    const engine::Vector3 snapPoint = self->InverseTransformPoint(m_snapPos->position());
    const float h = self->rect().height;
    const float v = m_viewport->rect().height;
    engine::Transform* target = nullptr;
    for (std::size_t i = 0; i < m_viewport->childCount(); ++i) {
        engine::Transform* child = m_viewport->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        const engine::Vector3 p = self->InverseTransformPoint(child->position());
        const engine::Vector3 move = snapPoint - p;
        // A glide that would pull the content's edge into the view is no target.
        const float y = move.y + m_viewport->anchoredPosition().y;
        // y is where the content would end up, and it must lie between h - v and 0. With v = 1450
        // and h = 1000 that is -450 to 0.
        if (v + y < h || y > 0) continue;
        const float distance = (p - snapPoint).magnitude();
        // A row already on the point ends the search, even if an earlier row was in range;
        // otherwise a settled map would glide on to a neighbour.
        if (distance <= kOnPoint) return nullptr;
        if (distance <= m_snapOffset) {
            target = child;
            targetLocalPos = p;
        }
    }
    return target;
}

void LevelMapSnapItem::OnStopScrolling() {
    // Cleared before any early return, so Update doesn't call again each frame until a new scroll
    // event arrives.
    m_isScrolling = false;
    if (m_isSnapping) return;
    engine::Vector3 p;
    engine::Transform* target = FindSnapTarget(p);
    if (!target || target == m_currentSnapItem.Get() || !m_viewport) return;
    // m_isSnapping is set only when a glide starts, so a call made before that passes the test
    // above. The waiting glide is dropped here, which leaves one at a time.
    if (snapTween_.IsActive()) snapTween_.Kill();
    auto* self = dynamic_cast<engine::RectTransform*>(transform());
    // self and m_snapPos can't be null here, since FindSnapTarget returns a row only when both
    // exist.
    const engine::Vector3 snapPoint = self->InverseTransformPoint(m_snapPos->position());
    // The content moves by the row's distance from the point: with the point at y = 0, the row at
    // -60 and the content at 300, it glides to 360.
    const engine::Vector3 to = m_isSnapAtClosestItem ? snapPoint - p + m_viewport->localPosition() : viewportOrgPos;
    engine::Ref<LevelMapSnapItem> me(this);
    engine::Ref<engine::Transform> item(target);
    snapTween_ = engine::DOLocalMove(m_viewport.Get(), to, m_snapDuration)
                     .OnStart([me, item] {
                         if (!me) return;
                         me->m_isSnapping = true;
                         me->m_currentSnapItem = item;
                     })
                     .OnComplete([me] {
                         if (!me) return;
                         me->m_isSnapping = false;
                         me->m_currentSnapItem = nullptr;
                     });
}
