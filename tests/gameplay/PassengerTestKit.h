/*
 * Builds the scene objects the passenger tests share and reduces results to values that compare
 * easily. Neither the manager nor the queue builder creates slots or loads passengers, so a test
 * runs those steps itself and can check the state between them.
 */
#pragma once
// Pieces of the passenger tests: the passenger manager on its own object (with the shipped
// passenger template) and queues laid out in code along three given points.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/Passenger.h"
#include "gameplay/PassengerLevelMoveStrategy.h"
#include "gameplay/PassengerManager.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace passengertest {

using engine::Vector3;

// The handler sits on a child object and has its template paths set before the manager is added
// and pointed at it.
inline PassengerManager* MakeManager() {
    auto* go = engine::GameObject::Create("PassengerManager");
    auto* handler = engine::GameObject::Create("MoveHandler", go)->AddComponent<PassengerMoveHandler>();
    handler->NormalMoveStrategy = "Prefabs/Passengers/NormalMoveStrategy";
    handler->DailyMoveStrategy = "Prefabs/Passengers/DailyMoveStrategy";
    auto* manager = go->AddComponent<PassengerManager>();
    manager->MoveHandler = handler;
    return manager;
}

// Passing the same point for mid and spawn gives a queue with a single leg. With the default
// spacing of 1, a leg's length is also its number of places.
inline PassengerLevelMoveStrategy* MakeQueue(const Vector3& pick, const Vector3& mid, const Vector3& spawn,
                                             float spacing = 1.0f, const std::string& name = "Queue") {
    auto* go = engine::GameObject::Create(name);
    auto point = [go](const char* pointName, const Vector3& at) {
        auto* child = engine::GameObject::Create(pointName, go);
        child->transform()->SetPosition(at);
        return child->transform();
    };
    auto* queue = go->AddComponent<PassengerLevelMoveStrategy>();
    queue->spacing = spacing;
    queue->PickPoint = point("PickPoint", pick);
    queue->MidPoint = point("MidPoint", mid);
    queue->SpawnPoint = point("SpawnPoint", spawn);
    return queue;
}

inline std::vector<std::shared_ptr<Passenger>> MakePassengers(const std::vector<int>& colors) {
    std::vector<std::shared_ptr<Passenger>> out;
    for (int c : colors) out.push_back(Passenger::Create(c));
    return out;
}

// A null passenger becomes -1 instead of being skipped, so an empty place keeps its position in
// the list.
inline std::vector<int> Colors(const std::vector<std::shared_ptr<Passenger>>& passengers) {
    std::vector<int> out;
    for (const auto& p : passengers) out.push_back(p ? p->ColorType : -1);
    return out;
}

// Measures straight-line distance, not each axis. The default absorbs float error; checks made in
// the middle of a walk pass a wider eps.
inline bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    return (a - b).magnitude() <= eps;
}

}  // namespace passengertest
