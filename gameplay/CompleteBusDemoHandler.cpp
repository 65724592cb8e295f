/*
 * Plays a boarding scene in a loop. Demo saves the starting pose, has the bus send the figures to
 * their seats, waits for the last one, drives the bus out, puts everything back and starts again.
 * Each figure runs its walk and jump as one sequence, whose callback tells the bus that it sits.
 * The tweens report to the routine through a shared flag that it polls. Sequences and drive carry
 * the instance id of their figure or bus, which is how OnDisable stops them.
 */
#include "gameplay/CompleteBusDemoHandler.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "gameplay/GameBoosterTutorial.h"
#include "platform/core/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"

namespace {
constexpr float kWalkSpeed = 5.0f;  // units a second; the demo's own scale
constexpr float kStagger = 0.1f;
}  // namespace

// ---------------------------------------------------------------- figure animation

void StickmanAnim::AniMoveToCol(bool isLock, bool isWalk, const engine::Vector3& pos) {
    if (panelLock) panelLock->SetActive(isLock);
    if (panelInvisible) panelInvisible->SetActive(false);
    if (anim) anim->SetBool("Walk", isWalk);
    // A walking figure faces its target; a standing one returns to its parent's facing, which also
    // undoes an earlier seat turn.
    if (isWalk)
        transform()->LookAt(pos, engine::Vector3::up);
    else
        transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
}

void StickmanAnim::AnimSitToBus(bool isSit, const engine::Vector3& /*pos*/) {
    if (anim) anim->SetBool("Sit", isSit);
    // A quarter turn relative to the parent. Standing up leaves the rotation as it is.
    if (isSit) transform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
}

void StickmanAnim::UpdateUndo(bool isInBus) {
    if (anim) {
        anim->SetBool("Sit", isInBus);
        anim->SetBool("Walk", false);
    }
    transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
}

engine::Vector3 BusSeatIndex::GetPos(int index) const {
    // A bad index or a missing seat gives the world origin instead of failing.
    if (index < 0 || index >= static_cast<int>(seats.size()) || !seats[index]) return engine::Vector3::zero;
    // Places the figure 0.2 below the anchor: an anchor at height 1.0 gives 0.8.
    return seats[index]->position() - engine::Vector3{0, 0.2f, 0};
}

// ---------------------------------------------------------------- figures

bool ColorItem::IsLock() const {
    // The bus test comes first: boarding clears the column, and that alone would count as locked.
    if (isBus) return false;
    return !column;
}

engine::Tween ColorItem::TweenMoveToBus(const engine::Vector3& pos, float timeMove, float delay) {
    engine::Ref<ColorItem> self(this);
    moveToBus = engine::DOMove(transform(), pos, timeMove)
                    .SetDelay(delay)
                    .SetEase(engine::Ease::Linear)
                    .OnStart([self, pos] {
                        // Runs once the delay has passed, so a waiting figure does not walk on the
                        // spot. The Ref covers a figure destroyed in the meantime.
                        if (self && self->anim) self->anim->AniMoveToCol(self->IsLock(), true, pos);
                    });
    return moveToBus;
}

engine::Tween ColorItem::TweenJumpToBus(const engine::Vector3& sitPos) {
    jumpToBus = engine::DOJump(transform(), sitPos, 0.5f, 1, 0.2f);
    return jumpToBus;
}

engine::Sequence ColorItem::Board(const engine::Vector3& pos, float delay, const engine::Vector3& sitPos,
                                  std::function<void(ColorItem*)> callback, bool announce) {
    // Drops an earlier boarding without running its callback, so that two sequences do not pull at
    // one figure.
    engine::DOTween::Kill(GetInstanceID());
    worldPos = pos;
    column = nullptr;
    // Set before the walk starts, because the walk's start callback asks IsLock whether to show
    // the lock panel.
    isBus = true;
    // Measured in the figure's own scale: the demo scene may be drawn larger than its units.
    const float scale = std::max(1e-6f, std::fabs(transform()->lossyScale().x));
    // For example, 10 world units at scale 2 are 5 of the figure's own units, a walk of 1 second.
    // The lower bound on the scale prevents a division by zero.
    const float distance = (transform()->position() - pos).magnitude() / scale;
    engine::Ref<ColorItem> self(this);
    return engine::DOTween::Sequence()
        .Append(TweenMoveToBus(pos, distance / kWalkSpeed, delay))
        .Append(TweenJumpToBus(sitPos))
        .OnComplete([self, pos, sitPos, callback = std::move(callback), announce] {
            if (!self) return;
            if (self->anim) {
                // This call resets the rotation, so it has to run before AnimSitToBus applies the
                // seat turn.
                self->anim->AniMoveToCol(self->IsLock(), false, pos);
                self->anim->AnimSitToBus(true, sitPos);
            }
            if (callback) callback(self.Get());
            if (announce) onMoveBusCompleted.Invoke(self.Get());
        })
        .SetId(GetInstanceID());
}

engine::Sequence ColorItem::MoveToBus(const engine::Vector3& pos, float /*time*/, float delay,
                                      const engine::Vector3& sitPos,
                                      std::function<void(ColorItem*)> callback) {
    return Board(pos, delay, sitPos, std::move(callback), true);
}

// The same boarding without the static event, so its listeners do not hear of demo figures. The
// time is ignored here too, since Board derives it from the distance.
engine::Sequence ColorItemDemo::MoveToBus(const engine::Vector3& pos, float /*time*/, float delay,
                                          const engine::Vector3& sitPos,
                                          std::function<void(ColorItem*)> callback) {
    return Board(pos, delay, sitPos, std::move(callback), false);
}

// ---------------------------------------------------------------- bus

void BusItem::FillBus(const std::vector<engine::Ref<ColorItem>>& figures, std::function<void()> callback) {
    // With no figures the callback does not run, so a caller must not wait for it.
    if (figures.empty()) return;
    engine::Ref<BusItem> self(this);
    // Each figure's walk runs on its own; the last one to sit calls back, which is when the whole
    // boarding has completed with nobody still walking in.
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        ColorItem* figure = figures[i].Get();
        if (!figure) continue;
        // The number of items picks the seat, so a missing figure leaves no gap in the seats,
        // though it still uses up a step of the stagger. Seat and door are read now as world
        // positions: the bus has to stand still until boarding ends.
        const engine::Vector3 seat =
            seats ? seats->GetPos(static_cast<int>(items.size())) : engine::Vector3::zero;
        // Keeps the world position, so the figure does not jump now but rides along when the bus
        // drives off.
        figure->transform()->SetParent(transform(), true);
        tweenMoveBus.emplace_back(figure);
        const engine::Vector3 door = enterPos ? enterPos->position() : transform()->position();
        figure->MoveToBus(door, 0.5f, kStagger * static_cast<float>(i), seat,
                          [self, shared](ColorItem* done) {
                              if (!self) return;
                              auto& walking = self->tweenMoveBus;
                              walking.erase(std::remove(walking.begin(), walking.end(), done), walking.end());
                              if (walking.empty() && *shared) (*shared)();
                          });
        items.emplace_back(figure);
    }
}

// The end position is local to the bus's parent. With the delay, the drive ends 0.7 seconds after
// the call.
void BusItem::MoveOut(const engine::Vector3& posEnd, std::function<void()> callbackDone) {
    engine::DOLocalMove(transform(), posEnd, 0.5f)
        .SetDelay(0.2f)
        .SetId(GetInstanceID())
        .OnComplete(std::move(callbackDone));
}

// ---------------------------------------------------------------- handler

void CompleteBusDemoHandler::Start() {
    routine_ = StartCoroutine(Demo());
}

void CompleteBusDemoHandler::OnDisable() {
    // The routine stops first, so that it cannot start new tweens once the old ones are killed.
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
    if (busItem) engine::DOTween::Kill(busItem->GetInstanceID());
    for (const auto& figure : colorItems)
        if (figure) engine::DOTween::Kill(figure->GetInstanceID());
}

engine::Routine CompleteBusDemoHandler::Demo() {
    // The first figure must exist, because its parent is where the figures return to after each
    // round.
    if (!busItem || colorItems.empty() || !colorItems.front()) co_return;
    const engine::Vector3 busHome = busItem->transform()->localPosition();
    engine::Transform* figuresParent = colorItems.front()->transform()->parent();
    std::vector<engine::Vector3> places;
    std::vector<engine::Quaternion> facings;
    for (const auto& figure : colorItems) {
        // Missing figures get placeholders, so that the indices keep matching colorItems.
        places.push_back(figure ? figure->transform()->localPosition() : engine::Vector3::zero);
        facings.push_back(figure ? figure->transform()->rotation() : engine::Quaternion::identity);
    }
    // ParseData must have set the dialog by now, or the demonstration ends here.
    if (!dialog) co_return;
    co_await engine::WaitUntil([this] { return !dialog || dialog->IsCompleteShow(); });
    for (;;) {
        // Shared, so a tween finishing after the routine was stopped writes into no dead frame.
        auto done = std::make_shared<bool>(false);
        busItem->FillBus(colorItems, [done] { *done = true; });
        co_await engine::WaitUntil([done] { return *done; });
        co_await engine::WaitForSeconds(0.25);
        // For the first three figures at most, the bus's own facing replaces the quarter turn of
        // the seat.
        for (std::size_t i = 0; i < colorItems.size() && i < 3; ++i)
            if (colorItems[i]) colorItems[i]->transform()->SetRotation(busItem->transform()->rotation());
        *done = false;
        // The flag serves both waits, so it is set back before this drive; otherwise the next wait
        // would pass at once.
        busItem->MoveOut(busDestination ? busDestination->localPosition() : busHome,
                         [done] { *done = true; });
        co_await engine::WaitUntil([done] { return *done; });
        co_await engine::WaitForSeconds(0.75);
        busItem->transform()->SetLocalPosition(busHome);
        // Seat numbers come from the size of this list: left filled by 3 figures, it would start
        // the next round at seat 3.
        busItem->items.clear();
        for (std::size_t i = 0; i < colorItems.size(); ++i) {
            ColorItem* figure = colorItems[i].Get();
            if (!figure) continue;
            // The parent comes before the position, because the saved places are local to the old
            // parent.
            figure->transform()->SetParent(figuresParent, true);
            figure->transform()->SetLocalPosition(places[i]);
            figure->transform()->SetRotation(facings[i]);
            figure->isBus = false;
            if (i < anims.size() && anims[i]) anims[i]->UpdateUndo(false);
        }
        ++cycles;
    }
}
