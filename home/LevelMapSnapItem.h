#pragma once
// Settles the level map's scroll on a row: once the player lets go and the scroll has slowed
// below m_startSnapAtVel, the viewport glides so that the row nearest the snap point sits on it
// (or back to where the open animation left it). A drag stops any glide. Owned by the map.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

class LevelMapLayout;

class LevelMapSnapItem : public engine::Behaviour {
public:
    engine::Ref<LevelMapLayout> lvMapLayout;
    engine::Ref<engine::Transform> m_snapPos;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::RectTransform> m_viewport;  // the moving content whose children are the rows
    float m_snapOffset = 160.0f;
    float m_snapDuration = 0.5f;
    float m_startSnapAtVel = 10.0f;
    bool m_isSnapAtClosestItem = true;

    FIELDS(LevelMapSnapItem, engine::Behaviour, lvMapLayout, m_snapPos, m_scrollRect, m_viewport,
           m_snapOffset, m_snapDuration, m_startSnapAtVel, m_isSnapAtClosestItem)

    engine::Vector3 viewportOrgPos;
    engine::Ref<engine::Transform> m_currentSnapItem;
    bool m_isScrolling = false;
    bool m_isSnapping = false;
    bool m_isUserScrolling = false;

    void OnBeginDrag() { m_isUserScrolling = true; }
    void OnEndDrag() { m_isUserScrolling = false; }
    void OnScrolling();
    void OnDoneOpenAnim();
    void SetCurrentSnapItem(engine::Transform* item) { m_currentSnapItem = item; }
    void OnStopScrolling();
    // The row the viewport would settle on now; none when a row already sits on the snap point.
    engine::Transform* FindSnapTarget(engine::Vector3& targetLocalPos) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Tween snapTween_;
};
