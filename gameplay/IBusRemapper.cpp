/*
 * Finds colours by a linear scan in the order they were added, so an unknown colour returns
 * nullopt.
 */
#include "gameplay/IBusRemapper.h"

std::optional<int> OrderedColorMap::Find(int recordColor) const {
    for (const auto& [from, to] : entries_) {
        if (from == recordColor) return to;
    }
    return std::nullopt;
}

void OrderedColorMap::Add(int recordColor, int playedColor) {
    if (Contains(recordColor)) return;
    entries_.emplace_back(recordColor, playedColor);
}
