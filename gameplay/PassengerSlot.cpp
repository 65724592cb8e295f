/*
 * Moves and re-colours the passenger assigned to one queue place. UpdatePassengerPosition turns
 * the passenger, picks a straight or cornered path and hands it to Passenger::Move; DoSortFx
 * starts the SortFx task, whose life is tied to _cancellationToken.
 */
#include "gameplay/PassengerSlot.h"

#include <vector>

#include "gameplay/ColorGenerator.h"
#include "gameplay/Passenger.h"
#include "gameplay/PassengerAnim.h"
#include "gameplay/T_Ultis.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"

using engine::Vector3;

PassengerSlot::~PassengerSlot() {
    if (_cancellationToken) _cancellationToken->Cancel();
}

void PassengerSlot::DoSortFx(float duration) {
    // The earlier flashing is stopped first, or two tasks would re-colour the same passenger.
    if (_cancellationToken) _cancellationToken->Cancel();
    _cancellationToken = std::make_unique<engine::CancellationTokenSource>();
    if (!Passenger || !Passenger->PassengerAnim) return;
    SortFx(duration, _cancellationToken->Token()).Forget();
}

engine::Task<> PassengerSlot::SortFx(float duration, engine::CancellationToken token) {
    // The token is cancelled before this place goes, so `this` is alive after every wait.
    double elapsed = 0;
    double sinceChange = 0;
    const int colors = static_cast<int>(ColorGenerator::COLOR_CONFIGS_PASSENGER.size());
    while (elapsed <= duration) {
        co_await engine::NextFrame(token);
        const double dt = engine::Time::deltaTime();
        elapsed += dt;
        sinceChange += dt;
        // The small tolerance lets frame times that add up to just under the step count as a full
        // one. The surplus is dropped: frames of 0.15 s change the colour every 0.3 s.
        if (sinceChange + 1e-6 < kSortFxStep) continue;
        sinceChange = 0;
        // Tested again after each wait, since the place may have lost its passenger meanwhile.
        if (Passenger && Passenger->PassengerAnim)
            Passenger->PassengerAnim->ChangeColor(engine::Random::Range(1, colors + 1));
    }
}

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
    // Someone already on the spot has no direction to look in. The turn must come before the
    // corner test, which reads the new forward().
    if ((Position - from).sqrMagnitude() >= 1e-10f) body->LookAt(Position);

    std::vector<Vector3> path;
    if (T_Ultis::IsTwoPointPerpendicular(from, body->forward(), Position, middlePos))
        path.push_back(middlePos);
    path.push_back(Position);

    // The start point counts for the length but is not part of the path given to Move. From
    // (0,0,0) by way of (4,0,0) to (4,0,3) is 7 units, 2 s at speed 3.5; a speed of 0 or less
    // gives duration 0.
    std::vector<Vector3> walked = {from};
    walked.insert(walked.end(), path.begin(), path.end());
    const float duration = speed > 0.0f ? T_Ultis::GetTotalDistance(walked) / speed : 0.0f;
    Passenger->Move(std::move(path), duration);
}
