#include "gameplay/Passenger.h"

#include "gameplay/PassengerAnim.h"
#include "gameplay/PassengerManager.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"

namespace {

// Walks this short or shorter are a shuffle on the spot: no walking animation.
constexpr float kMinAnimatedWalk = 0.05f;

}  // namespace

std::shared_ptr<Passenger> Passenger::Create(int colorType) {
    auto passenger = std::make_shared<Passenger>();
    passenger->ColorType = colorType;
    return passenger;
}

void Passenger::Move(std::vector<engine::Vector3> PosMove, float duration, std::function<void()> OnComplete) {
    KillTween();
    ::PassengerAnim* visual = PassengerAnim.Get();
    if (!visual) return;
    IsMoving = true;
    visual->ChangeColor(ColorType);
    if (duration > kMinAnimatedWalk) visual->Run();
    std::weak_ptr<Passenger> weak = weak_from_this();
    tweenCache = engine::DOPath(visual->transform(), std::move(PosMove), duration, engine::PathType::Linear)
                     .SetLookAt(0.01f)
                     .SetEase(engine::Ease::Linear)
                     .SetId(visual->GetInstanceID())
                     .OnComplete([weak, onComplete = std::move(OnComplete)] {
                         auto self = weak.lock();
                         if (!self) return;
                         if (auto* anim = self->PassengerAnim.Get()) anim->Idle();
                         self->IsMoving = false;
                         if (onComplete) onComplete();
                     });
}

void Passenger::KillTween() {
    if (::PassengerAnim* visual = PassengerAnim.Get()) engine::DOTween::Kill(visual->GetInstanceID());
    tweenCache.Kill();
}

void Passenger::Release() {
    ::PassengerAnim* visual = PassengerAnim.Get();
    if (!visual) {
        PassengerAnim = nullptr;
        return;
    }
    KillTween();
    PassengerAnim = nullptr;
    PassengerManager::ReleaseVisual(visual);
}
