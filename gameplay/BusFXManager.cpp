/*
 * Shows pooled bump effects and takes them back after a delay. PlayAt gets an effect from the
 * pool, building the pool first if needed, and starts ReturnLater, which stops the particles and
 * releases the effect.
 */
#include "gameplay/BusFXManager.h"

#include "platform/core/Task.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace {

engine::Task<> ReturnLater(BusFXManager* manager, engine::Ref<engine::GameObject> effect) {
    // Tying the wait to the manager's lifetime is what lets the lines after it use the raw
    // pointer.
    co_await engine::Delay(BusFXManager::kEffectSeconds, engine::GetCancellationTokenOnDestroy(manager));
    if (engine::GameObject* fx = effect.Get())
        if (auto* particles = fx->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Stop();
    if (manager->FXColliderPool) manager->FXColliderPool->Release(effect);
}

}  // namespace

engine::Ref<engine::GameObject> BusFXManager::MakeEffect() {
    auto prototype = CollideParticle.Get();
    engine::GameObject* copy = prototype ? prototype->Instantiate(gameObject()) : nullptr;
    // Without a usable template an empty object stands in, so the pool still has something to hand
    // out and PlayAt simply finds no particles.
    if (!copy) copy = engine::GameObject::Create("CollideParticle", gameObject());
    copy->SetActive(false);
    return copy;
}

void BusFXManager::InitPool() {
    if (FXColliderPool) return;
    engine::ObjectPool<engine::Ref<engine::GameObject>>::Hooks hooks;
    hooks.create = [this] { return MakeEffect(); };
    hooks.onGet = [](engine::Ref<engine::GameObject>& fx) {
        if (fx) fx->SetActive(true);
    };
    hooks.onRelease = [](engine::Ref<engine::GameObject>& fx) {
        if (fx) fx->SetActive(false);
    };
    hooks.onDestroy = [this](engine::Ref<engine::GameObject>& fx) {
        if (!tearingDown_ && fx) engine::Destroy(fx.Get());
    };
    FXColliderPool = std::make_unique<engine::ObjectPool<engine::Ref<engine::GameObject>>>(
        std::move(hooks), kPoolStart, kPoolKeep);
}

void BusFXManager::PlayAt(const engine::Vector3& position) {
    InitPool();
    engine::Ref<engine::GameObject> effect = FXColliderPool->Get();
    if (!effect) effect = MakeEffect();
    // MakeEffect returns inactive objects, and the particle search below does not ask for inactive
    // children as ReturnLater's does, so activation comes first.
    effect->SetActive(true);
    effect->transform()->SetPosition(position);
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    ReturnLater(this, effect).Forget();
}

void BusFXManager::OnDestroy() {
    // Set before the pool goes, so that its destroy hook leaves the effects alone.
    tearingDown_ = true;
    FXColliderPool.reset();
}
