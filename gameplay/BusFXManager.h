#pragma once
// The bump effects of the board: a pool of copies of one particle template, kept under this
// object and shown where two vehicles touch. Owned by the gameplay scene; the bus manager plays
// the effects.
#include <memory>

#include "platform/core/AssetRef.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/math/Vector.h"

class BusFXManager : public engine::Behaviour {
public:
    static constexpr std::size_t kPoolStart = 5;
    static constexpr std::size_t kPoolKeep = 10;
    static constexpr float kEffectSeconds = 2.0f;

    engine::AssetRef<engine::Template> CollideParticle;
    std::unique_ptr<engine::ObjectPool<engine::Ref<engine::GameObject>>> FXColliderPool;

    // Makes the pool (once): copies of CollideParticle under this object, kept inactive.
    void InitPool();
    // Takes an effect, places it and plays it; it goes back to the pool 2 s later.
    void PlayAt(const engine::Vector3& position);

    FIELDS(BusFXManager, engine::Behaviour, CollideParticle)

protected:
    // The effects go with this object's tree; the pool only lets go of them.
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> MakeEffect();
    bool tearingDown_ = false;
};
