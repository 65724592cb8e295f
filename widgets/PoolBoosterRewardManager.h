#pragma once
// The reward fly effect: copies of a reward's icon pop up and fly one after another to a target
// (a counter, a button), with a callback as each lands and one when the flight is done. Purely
// visual: the caller grants the reward. A manager of the first scene; the icons are pooled under
// it (or under a flight's origin) and never destroyed.
#include <deque>
#include <functional>
#include <vector>

#include "data/RewardConfig.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/math/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/MonoSingleton.h"

class BoosterPool : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon;
    std::function<void(BoosterPool*)> onCompleteAnime;
    std::function<void()> onLanded;  // the per-icon callback of the flight the icon is in

    FIELDS(BoosterPool, engine::Behaviour, imgIcon)

    void Init(std::function<void(BoosterPool*)> callback) { onCompleteAnime = std::move(callback); }
    void ParseSprite(engine::SpriteRef sprite);
    // The three tweens run on their own; the returned sequence is empty.
    engine::Sequence DoAnimation(const engine::Vector3& desPos, float delay);

protected:
    void OnEnable() override;
};

class PoolBoosterRewardManager : public MonoSingleton<PoolBoosterRewardManager> {
public:
    static constexpr int MAX_POOL_PER_ANIME = 10;
    using Callback = std::function<void()>;

    engine::Ref<engine::RectTransform> boosterContent;
    engine::AssetRef<engine::Template> boosterPf;  // its root holds a BoosterPool
    float randomX = 0.0f;
    float randomY = 0.0f;
    std::deque<engine::Ref<BoosterPool>> availablePools;
    std::vector<engine::Ref<BoosterPool>> unavailablePools;
    std::vector<engine::Vector3> randomPos;
    std::vector<engine::Vector3> randomRot;
    Callback onCompletePerItemCb;  // the per-icon callback of the latest flight

    FIELDS(PoolBoosterRewardManager, MonoSingleton<PoolBoosterRewardManager>, boosterContent, boosterPf,
           randomX, randomY)

    // Icons appearing around the manager.
    PoolBoosterRewardManager* ShowReward(engine::Transform* desTransform, const RewardConfig* rewardConfig,
                                         int amount, Callback onCompletePerItem = nullptr);
    // Icons starting at orgTransform.
    PoolBoosterRewardManager* ShowReward(engine::Transform* orgTransform, engine::Transform* desTransform,
                                         const RewardConfig* rewardConfig, int amount,
                                         Callback onCompletePerItem = nullptr);
    // As many icons as the reward's value, starting at startTransform.
    PoolBoosterRewardManager* ShowReward(const RewardConfig* rewardConfig, engine::Transform* desTransform,
                                         engine::Transform* startTransform, Callback onCompletePerItem,
                                         Callback onCompleteAllCb);

    void OnBoosterPoolComplete(BoosterPool* icon);
    int InFlight() const { return static_cast<int>(unavailablePools.size()); }

private:
    PoolBoosterRewardManager* BeginFlight(engine::Transform* origin, bool hasOrigin,
                                          engine::Transform* destination, const RewardConfig* reward,
                                          int amount, Callback perItem, Callback all);
    engine::Routine Flight(engine::Ref<engine::Transform> origin, bool hasOrigin,
                           engine::Ref<engine::Transform> destination, engine::SpriteRef icon, int amount,
                           Callback perItem, Callback all);
    engine::Routine Animate(std::vector<engine::Ref<BoosterPool>> icons, engine::Vector3 target,
                            Callback all);
};
