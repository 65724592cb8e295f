#pragma once
// The in-game booster bar and the relay of the complete-bus booster: the bus manager picks the
// vehicles and hands this relay the rest of the run; the relay flies the booster's icon from the
// button to the chosen vehicle along a curve and then lets the manager fill it.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenEnums.h"
#include "platform/ui/RectTransform.h"
#include "shell/MonoSingleton.h"
#include "platform/core/FreshGame.h"

class IngameBoosterHandler : public MonoSingleton<IngameBoosterHandler> {
    ENGINE_TYPE_NAME("IngameBoosterHandler")

public:
    // Set by the bus manager before each complete-bus fly-in and cleared when it goes; what it
    // holds checks that the manager is still there.
    static inline engine::Fresh<std::function<void()>> onCompleteCarBoosterAnimDone;
    bool isTriggerCompleteBusLogic = true;

    FIELDS(IngameBoosterHandler, MonoSingleton<IngameBoosterHandler>, isTriggerCompleteBusLogic)

    void OnSelectedCarToComplete(const engine::Vector3& position);
    void DoCompleteBusBoosterAnim(const engine::Vector3& position);
    void OnDoLogicCompleteCarBooster();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The bar of the three booster buttons: shown from the second player level.
class IngameBoostersLayout : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bar;  // what is shown or hidden; this object when none

    FIELDS(IngameBoostersLayout, engine::Behaviour, bar)

    void OnBeginGame();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The complete-bus icon's flight from the button to the chosen vehicle.
class CompleteBusIconAnim : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::RectTransform> particle;
    engine::Ref<engine::RectTransform> startPos;
    engine::Ref<engine::RectTransform> endPos;
    engine::Ref<engine::RectTransform> bezierPos1;
    engine::Ref<engine::RectTransform> bezierPos2;
    float duration = 0.75f;
    engine::AnimationCurve speedCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ease ease = engine::Ease::OutQuad;

    FIELDS(CompleteBusIconAnim, engine::Behaviour, container, particle, startPos, endPos, bezierPos1,
           bezierPos2, duration)

    void SetEndPos(const engine::Vector3& worldPos);
    engine::Vector3 CalculateCubicBezierPoint(float t) const;
    void DoAnim(std::function<void()> callback);
};
