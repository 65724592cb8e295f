/*
 * Builds the passenger queues of a level, deals the passengers out to them and answers questions
 * about all of them together. InitStategys fills moveStrategies through CreateStrategy, then takes
 * every queue through the same steps in the same order: take passengers, create slots, load. The
 * queries walk that list, and Clear destroys the queue objects.
 */
#include "gameplay/PassengerMoveHandler.h"

#include "gameplay/Passenger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

PassengerLevelMoveStrategy* PassengerMoveHandler::MoveStrategy() const {
    return moveStrategies.empty() ? nullptr : moveStrategies.front().Get();
}

PassengerLevelMoveStrategy* PassengerMoveHandler::CreateStrategy(
    const engine::AssetRef<engine::Template>& strategyTemplate) {
    // A missing template is logged and gives null; the callers then add no queue for it.
    auto prototype = strategyTemplate.Get();
    if (!prototype) {
        engine::Log::Error("No passenger queue template at \"" + strategyTemplate.path() + "\"");
        return nullptr;
    }
    return prototype->Instantiate<PassengerLevelMoveStrategy>(gameObject());
}

void PassengerMoveHandler::InitStategys(::LevelType type,
                                        const std::vector<std::shared_ptr<Passenger>>& passengerOrigin) {
    moveStrategies.clear();
    if (type == ::LevelType::NORMAL) {
        if (auto* strategy = CreateStrategy(NormalMoveStrategy)) moveStrategies.emplace_back(strategy);
    } else {
        // At most one queue is made per anchor, which keeps Lines[k] below in range.
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            if (auto* strategy = CreateStrategy(DailyMoveStrategy)) moveStrategies.emplace_back(strategy);
        }
    }

    if (moveStrategies.size() < 2) {
        if (PassengerLevelMoveStrategy* only = MoveStrategy()) {
            only->OnTakePassenger(passengerOrigin);
            only->CreateSlots();
            only->LoadPassenger();
        }
        return;
    }

    const std::size_t n = moveStrategies.size();
    std::vector<std::vector<std::shared_ptr<Passenger>>> shares(n);
    // Dealt in turn: 7 passengers over 3 queues give 0,3,6 and 1,4 and 2,5. Interleave reads the
    // queues row by row, so it gives back the original order while no one has left.
    for (std::size_t i = 0; i < passengerOrigin.size(); ++i) shares[i % n].push_back(passengerOrigin[i]);
    for (std::size_t k = 0; k < n; ++k) {
        PassengerLevelMoveStrategy* strategy = moveStrategies[k].Get();
        if (!strategy) continue;
        // Moved before CreateSlots, so the queue already stands at its anchor when it makes its
        // places.
        if (engine::Transform* line = Lines[k].Get()) strategy->transform()->SetPosition(line->position());
        strategy->OnTakePassenger(shares[k]);
        strategy->CreateSlots();
        strategy->LoadPassenger();
    }
}

bool PassengerMoveHandler::FirstSlotIsEmpty() const {
    for (const auto& strategy : moveStrategies) {
        // With no queues at all the answer is true.
        if (strategy && !strategy->FirstSlotIsEmpty()) return false;
    }
    return true;
}

std::vector<std::shared_ptr<Passenger>> PassengerMoveHandler::GetRestPassenger() const {
    std::vector<const std::vector<std::shared_ptr<Passenger>>*> lists;
    for (const auto& strategy : moveStrategies) {
        // Points at the queue's own list, which is copied only once, by Interleave.
        if (strategy) lists.push_back(&strategy->Passengers);
    }
    return Interleave(lists);
}

void PassengerMoveHandler::Clear() {
    for (const auto& strategy : moveStrategies) {
        if (strategy) engine::Destroy(strategy->gameObject());
    }
    moveStrategies.clear();
}
