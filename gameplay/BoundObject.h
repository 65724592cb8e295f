#pragma once
// One edge piece of the board (a scene component beside the piece's collider): where a vehicle
// whose look-ahead reaches it leaves the board, and which piece it drives along next. The chain
// of neighbours ends at a top piece, from where the slots are reached, or at a piece without a
// neighbour. Owned by the gameplay scene.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

class BoundObject : public engine::Behaviour {
public:
    engine::Vector3 EndPos;  // world space
    engine::Ref<BoundObject> BoundNeighboor;
    bool IsTopBound = false;

    // The exit points from this piece on: empty for a top piece, else EndPos and then the list of
    // the neighbour. A chain that comes back to a piece already on it is cut there (logged), so a
    // mistake in the scene cannot hang the game.
    std::vector<engine::Vector3> ListMovePoint() const;

    FIELDS(BoundObject, engine::Behaviour, EndPos, BoundNeighboor, IsTopBound)
};
