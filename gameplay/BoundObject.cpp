/*
 * Walks the neighbour links from one edge piece and collects the exit points in driving order.
 */
#include "gameplay/BoundObject.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

std::vector<engine::Vector3> BoundObject::ListMovePoint() const {
    std::vector<engine::Vector3> points;
    std::vector<const BoundObject*> visited;
    for (const BoundObject* piece = this; piece && !piece->IsTopBound; piece = piece->BoundNeighboor.Get()) {
        // Pieces are compared by address before their point is added, so a loop A, B, A yields the
        // points of A and B once each.
        if (std::find(visited.begin(), visited.end(), piece) != visited.end()) {
            engine::Log::Warning("The exit chain of the board edge " + name() + " comes back to " +
                                 piece->name() + "; it ends there.");
            break;
        }
        visited.push_back(piece);
        points.push_back(piece->EndPos);
    }
    return points;
}
