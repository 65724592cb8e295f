/*
 * Passes the bus manager's booster position to the shuffle button's animation, switches the
 * booster bar by level, and flies a particle along a cubic Bezier curve. SetEndPos places the
 * point where that curve ends, so it belongs before DoAnim. The flight keeps BlockerEveryThing on
 * from its start to its completion.
 */
#include "gameplay/IngameBoosterHandler.h"

#include "data/UserLevelDatas.h"
#include "gameplay/BoosterButtonIcon.h"
#include "gameplay/BusManager.h"
#include "gameplay/CoreGameManager.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/tween/DOVirtual.h"
#include "platform/ui/RectTransformUtility.h"
#include "shell/BlockerEveryThing.h"

// ---------------------------------------------------------------- relay

void IngameBoosterHandler::OnEnable() {
    engine::Ref<IngameBoosterHandler> self(this);
    BusManager::onBoosterFreeBus.Remove(this);
    BusManager::onBoosterFreeBus.Add(this, [self](engine::Vector3 position) {
        if (self) self->OnSelectedCarToComplete(position);
    });
}

void IngameBoosterHandler::OnDisable() {
    BusManager::onBoosterFreeBus.Remove(this);
}

void IngameBoosterHandler::OnSelectedCarToComplete(const engine::Vector3& position) {
    DoCompleteBusBoosterAnim(position);
}

void IngameBoosterHandler::DoCompleteBusBoosterAnim(const engine::Vector3& position) {
    auto* button = engine::SceneManager::FindFirstObjectOfType<ShuffleBoosterIcon>();
    // Without the button nothing plays, and the completion step is not reached either.
    if (!button) return;
    engine::Ref<IngameBoosterHandler> self(this);
    button->DoAnim(position, [self] {
        if (self) self->OnDoLogicCompleteCarBooster();
    });
}

void IngameBoosterHandler::OnDoLogicCompleteCarBooster() {
    // Both the flag and the callback must be set, or the animation ends with no further effect.
    if (isTriggerCompleteBusLogic && onCompleteCarBoosterAnimDone) onCompleteCarBoosterAnimDone();
}

// ---------------------------------------------------------------- bar

void IngameBoostersLayout::Awake() {
    engine::Ref<IngameBoostersLayout> self(this);
    // Bound from Awake to OnDestroy, not on enable and disable: with no bar set, OnBeginGame
    // switches off this very object, which must still hear the next init to show itself again.
    CoreGameManager::onInitGameCallback.Remove(this);
    CoreGameManager::onInitGameCallback.Add(this, [self] {
        if (self) self->OnBeginGame();
    });
}

void IngameBoostersLayout::OnDestroy() {
    CoreGameManager::onInitGameCallback.Remove(this);
}

void IngameBoostersLayout::OnBeginGame() {
    // Level 1 hides the bar; it shows from level 2 on.
    const bool shown = UserLevelDatas::ShownLevel() > 1;
    engine::GameObject* target = bar ? bar.Get() : gameObject();
    target->SetActive(shown);
}

// ---------------------------------------------------------------- fly-in

void CompleteBusIconAnim::SetEndPos(const engine::Vector3& worldPos) {
    engine::Camera* camera = engine::Camera::main();
    if (!container || !endPos || !camera) return;
    // The curve works in local positions, so the world point goes through screen space into the
    // container's. If that conversion fails, endPos keeps its last place.
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(container.Get(),
                                                                         {screen.x, screen.y}, local))
        endPos->SetLocalPosition({local.x, local.y, 0});
}

engine::Vector3 CompleteBusIconAnim::CalculateCubicBezierPoint(float t) const {
    auto at = [](const engine::Ref<engine::RectTransform>& rect) {
        return rect ? rect->localPosition() : engine::Vector3::zero;
    };
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. An unset
    // point counts as zero and pulls the path towards the local origin.
    const float u = 1 - t;
    return at(startPos) * (u * u * u) + at(bezierPos1) * (3 * u * u * t) + at(bezierPos2) * (3 * u * t * t) +
           at(endPos) * (t * t * t);
}

void CompleteBusIconAnim::DoAnim(std::function<void()> callback) {
    if (particle && startPos) particle->SetLocalPosition(startPos->localPosition());
    engine::Ref<CompleteBusIconAnim> self(this);
    engine::DOVirtual::Float(0, 1, duration,
                             [self](float value) {
                                 // The eased value passes through speedCurve as well, so both
                                 // shape the pace along the path.
                                 if (self && self->particle)
                                     self->particle->SetLocalPosition(
                                         self->CalculateCubicBezierPoint(self->speedCurve.Evaluate(value)));
                             })
        .SetEase(ease)
        .OnStart([self] {
            BlockerEveryThing::Block(true);
            if (self && self->particle) self->particle->gameObject()->SetActive(true);
        })
        .OnComplete([self, callback = std::move(callback)] {
            // The callback runs before the particle is reset and the block lifted, so its work is
            // done while the block is still on.
            if (callback) callback();
            if (self && self->particle) {
                if (self->startPos) self->particle->SetLocalPosition(self->startPos->localPosition());
                self->particle->gameObject()->SetActive(false);
            }
            BlockerEveryThing::Block(false);
        })
        .SetLink(gameObject());
}
