#pragma once
// The passenger queues of the level being played: one queue on normal boards, one per line
// anchor on the multi-queue boards, each made from its template under this object at every level
// load, with the level's passengers dealt out to them. A component of the gameplay scene, held
// by the passenger manager.
#include <memory>
#include <vector>

#include "gameplay/LevelType.h"
#include "gameplay/PassengerLevelMoveStrategy.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

class Passenger;

class PassengerMoveHandler : public engine::Behaviour {
    ENGINE_TYPE_NAME("PassengerMoveHandler")

public:
    // One anchor per queue on the multi-queue boards.
    std::vector<engine::Ref<engine::Transform>> Lines;
    engine::AssetRef<engine::Template> NormalMoveStrategy;
    engine::AssetRef<engine::Template> DailyMoveStrategy;
    FIELDS(PassengerMoveHandler, engine::Behaviour, Lines, NormalMoveStrategy, DailyMoveStrategy)

    std::vector<engine::Ref<PassengerLevelMoveStrategy>> moveStrategies;
    const std::vector<engine::Ref<PassengerLevelMoveStrategy>>& MoveStrategies() const {
        return moveStrategies;
    }
    PassengerLevelMoveStrategy* MoveStrategy() const;

    void InitStategys(::LevelType type, const std::vector<std::shared_ptr<Passenger>>& passengerOrigin);
    // Every queue is used up: no head place holds a passenger.
    bool FirstSlotIsEmpty() const;
    // The waiting passengers of all queues, interleaved.
    std::vector<std::shared_ptr<Passenger>> GetRestPassenger() const;
    void Clear();

    // L0[0], L1[0], ..., Ln-1[0], L0[1], ...: lists skipped once used up.
    template <class T>
    static std::vector<T> Interleave(const std::vector<const std::vector<T>*>& lists);

private:
    PassengerLevelMoveStrategy* CreateStrategy(const engine::AssetRef<engine::Template>& strategyTemplate);
};

template <class T>
std::vector<T> PassengerMoveHandler::Interleave(const std::vector<const std::vector<T>*>& lists) {
    std::vector<T> out;
    for (std::size_t row = 0;; ++row) {
        bool any = false;
        for (const std::vector<T>* list : lists) {
            if (!list || row >= list->size()) continue;
            out.push_back((*list)[row]);
            any = true;
        }
        if (!any) return out;
    }
}
