/*
 * Flies pooled copies of a reward's icon to a target. The ShowReward overloads meet in
 * BeginFlight, which starts the Flight coroutine; Flight fills the pool, takes icons, places them
 * and starts Animate, which staggers their tweens. An icon's last tween calls
 * OnBoosterPoolComplete, which returns it to availablePools and runs its flight's callback.
 * Flights can overlap: they share the two pools and the random lists, while callbacks travel with
 * the icon or the coroutine.
 */
#include "widgets/PoolBoosterRewardManager.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/GameUtils.h"

// DoAnimation grows the icon from its current scale to 1, so an icon that is switched on for a new
// flight has to start from zero.
void BoosterPool::OnEnable() {
    transform()->SetLocalScale(engine::Vector3::zero);
}

void BoosterPool::ParseSprite(engine::SpriteRef sprite) {
    if (imgIcon) imgIcon->SetSprite(std::move(sprite));
}

// With delay 0.2 the icon pops up from 0.2 to 0.5 s, turns upright and flies from 0.7 to 1.2 s,
// then shrinks until 1.5 s, when onCompleteAnime runs. The shrink starts from the move's
// completion, so it cannot overlap the flight.
engine::Sequence BoosterPool::DoAnimation(const engine::Vector3& desPos, float delay) {
    engine::Transform* self = transform();
    engine::Ref<BoosterPool> icon(this);
    engine::DOScale(self, 1.0f, 0.3f).SetDelay(delay).SetEase(engine::Ease::OutBack);
    engine::DORotate(self, engine::Vector3::zero, 0.5f).SetDelay(delay + 0.5f).SetEase(engine::Ease::Flash);
    engine::DOMove(self, desPos, 0.5f)
        .SetDelay(delay + 0.5f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([icon] {
            if (!icon) return;
            engine::DOScale(icon->transform(), 0.0f, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([icon] {
                if (icon && icon->onCompleteAnime) icon->onCompleteAnime(icon.Get());
            });
        });
    return engine::DOTween::Sequence();
}

PoolBoosterRewardManager* PoolBoosterRewardManager::ShowReward(engine::Transform* desTransform,
                                                               const RewardConfig* rewardConfig, int amount,
                                                               Callback onCompletePerItem) {
    return BeginFlight(nullptr, false, desTransform, rewardConfig, amount, std::move(onCompletePerItem),
                       nullptr);
}

PoolBoosterRewardManager* PoolBoosterRewardManager::ShowReward(engine::Transform* orgTransform,
                                                               engine::Transform* desTransform,
                                                               const RewardConfig* rewardConfig, int amount,
                                                               Callback onCompletePerItem) {
    return BeginFlight(orgTransform, true, desTransform, rewardConfig, amount, std::move(onCompletePerItem),
                       nullptr);
}

PoolBoosterRewardManager* PoolBoosterRewardManager::ShowReward(const RewardConfig* rewardConfig,
                                                               engine::Transform* desTransform,
                                                               engine::Transform* startTransform,
                                                               Callback onCompletePerItem,
                                                               Callback onCompleteAllCb) {
    const int amount = rewardConfig ? static_cast<int32_t>(rewardConfig->value) : 0;
    return BeginFlight(startTransform, true, desTransform, rewardConfig, amount, std::move(onCompletePerItem),
                       std::move(onCompleteAllCb));
}

PoolBoosterRewardManager* PoolBoosterRewardManager::BeginFlight(engine::Transform* origin, bool hasOrigin,
                                                                engine::Transform* destination,
                                                                const RewardConfig* reward, int amount,
                                                                Callback perItem, Callback all) {
    if (!reward) return this;
    onCompletePerItemCb = perItem;
    auto icon = reward->GetSpriteIconReward();
    if (!icon) return this;
    // The transforms go in as Refs, because Flight waits for the end of the frame before using
    // them and they may be gone by then. A null origin counts as no origin.
    StartCoroutine(Flight(engine::Ref<engine::Transform>(origin), hasOrigin && origin,
                          engine::Ref<engine::Transform>(destination), std::move(icon), amount,
                          std::move(perItem), std::move(all)));
    return this;
}

engine::Routine PoolBoosterRewardManager::Flight(engine::Ref<engine::Transform> origin, bool hasOrigin,
                                                 engine::Ref<engine::Transform> destination,
                                                 engine::SpriteRef icon, int amount, Callback perItem,
                                                 Callback all) {
    co_await engine::WaitForEndOfFrame();
    // An origin that went away before the flight began: the icons appear around the manager.
    if (hasOrigin && !origin) hasOrigin = false;
    // An amount of 25 flies 10 icons, so the per-item callback runs at most 10 times, not once per
    // unit. Zero or less flies none, yet Animate still runs the final callback.
    const int count = std::clamp(amount, 0, MAX_POOL_PER_ANIME);

    auto prototype = boosterPf.Get();
    // Only icons made now get this parent; pooled ones stay under the parent they were created
    // with.
    engine::GameObject* parent =
        hasOrigin ? origin->gameObject() : (boosterContent ? boosterContent->gameObject() : gameObject());
    engine::Ref<PoolBoosterRewardManager> self(this);
    while (static_cast<int>(availablePools.size()) < count) {
        BoosterPool* made = prototype ? prototype->Instantiate<BoosterPool>(parent) : nullptr;
        if (!made) {
            engine::Log::Error("No fly icon template at \"" + boosterPf.path() + "\"");
            break;
        }
        made->gameObject()->SetActive(false);
        made->Init([self](BoosterPool* landed) {
            if (self) self->OnBoosterPoolComplete(landed);
        });
        availablePools.emplace_back(made);
    }

    std::vector<engine::Ref<BoosterPool>> flight;
    while (static_cast<int>(flight.size()) < count && !availablePools.empty()) {
        engine::Ref<BoosterPool> next = availablePools.front();
        availablePools.pop_front();
        // A pooled icon may have been destroyed meanwhile; it is dropped, and the flight can end
        // up with fewer icons than count.
        if (!next) continue;
        next->ParseSprite(icon);
        next->onLanded = perItem;
        unavailablePools.push_back(next);
        flight.push_back(next);
    }

    // The lists outlive the flight and only grow. For 3 icons they hold at least 5 entries, so the
    // indexing below stays in range and the shuffle can change which entries are used. Positions
    // already in the list keep the centre they were drawn around.
    const std::size_t wanted = static_cast<std::size_t>(count) + 2;
    while (randomRot.size() < wanted) randomRot.push_back({0, 0, engine::Random::Range(0.0f, 360.0f)});
    if (!hasOrigin) {
        const engine::Vector3 centre = transform()->position();
        while (randomPos.size() < wanted)
            randomPos.push_back({centre.x + engine::Random::Range(-randomX, randomX),
                                 centre.y + engine::Random::Range(-randomY, randomY), 0});
        GameUtils::Shuffle(randomPos);
    }
    GameUtils::Shuffle(randomRot);

    for (std::size_t i = 0; i < flight.size(); ++i) {
        engine::Transform* at = flight[i]->transform();
        if (hasOrigin) {
            const engine::Vector3 o = origin->position();
            at->SetPosition({o.x, o.y, 0});
        } else {
            at->SetPosition(randomPos[i]);
        }
        at->SetEulerAngles(randomRot[i]);
        // Switched on only after it is placed and turned, so it does not show at its last landing
        // spot.
        flight[i]->gameObject()->SetActive(true);
    }

    // The target is read once here; a destination that moves later is not followed.
    const engine::Vector3 target = destination ? destination->position() : transform()->position();
    StartCoroutine(Animate(std::move(flight), target, std::move(all)));
}

engine::Routine PoolBoosterRewardManager::Animate(std::vector<engine::Ref<BoosterPool>> icons,
                                                  engine::Vector3 target, Callback all) {
    co_await engine::WaitForSeconds(0.1);
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i]) icons[i]->DoAnimation(target, 0.1f * static_cast<float>(i));
    const int count = static_cast<int>(icons.size());
    // This is the time until the last icon reaches the target: 3 icons give 1.0 + 0.2 = 1.2 s. The
    // final callback therefore comes about 0.3 s before the last icon has shrunk and its per-item
    // callback runs. With no icons the wait is 1.0 s.
    const float wait = 1.0f + 0.1f * static_cast<float>(std::max(count - 1, 0));
    auto sequence = engine::DOTween::Sequence().AppendInterval(wait);
    if (all) sequence.OnComplete(std::move(all));
}

// Must run once per landing, since the icon is queued again without a check for duplicates. The
// callback comes last, when the pools and InFlight already count the icon as landed.
void PoolBoosterRewardManager::OnBoosterPoolComplete(BoosterPool* icon) {
    if (!icon) return;
    std::erase_if(unavailablePools, [icon](const engine::Ref<BoosterPool>& r) { return r.Get() == icon; });
    availablePools.emplace_back(icon);
    icon->gameObject()->SetActive(false);
    // The icon's own flight's callback: a later flight does not take over an earlier one's landings.
    if (auto landed = std::exchange(icon->onLanded, nullptr)) landed();
}
