#include "gameplay/PassengerSlot.h"

#include <vector>

#include "gameplay/Passenger.h"
#include "gameplay/PassengerAnim.h"
#include "gameplay/T_Ultis.h"

using engine::Vector3;

void PassengerSlot::InitPosition(const Vector3& spawn, const Vector3& mid, const Vector3& pick) {
    spawnPos = spawn;
    middlePos = mid;
    pickPos = pick;
}

void PassengerSlot::UpdatePassengerPosition(float speed) {
    if (!Passenger || Passenger->BusTarget) return;
    PassengerAnim* visual = Passenger->PassengerAnim.Get();
    if (!visual) return;
    engine::Transform* body = visual->transform();
    const Vector3 from = body->position();
    if ((Position - from).sqrMagnitude() >= 1e-10f) body->LookAt(Position);

    std::vector<Vector3> path;
    if (T_Ultis::IsTwoPointPerpendicular(from, body->forward(), Position, middlePos))
        path.push_back(middlePos);
    path.push_back(Position);

    std::vector<Vector3> walked = {from};
    walked.insert(walked.end(), path.begin(), path.end());
    const float duration = speed > 0.0f ? T_Ultis::GetTotalDistance(walked) / speed : 0.0f;
    Passenger->Move(std::move(path), duration);
}
