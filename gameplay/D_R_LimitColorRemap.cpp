/*
 * Gives each colour one played colour through a shared map: the first rule to meet a colour writes
 * its entry, and later meetings return it. BusRemap must come first, since it empties the map that
 * the garages and passengers then extend.
 */
#include "gameplay/D_R_LimitColorRemap.h"

std::vector<int>& D_R_LimitColorRemap::BusRemap(std::vector<int>& objects) {
    MappedColor = OrderedColorMap();
    std::size_t k = 0;
    for (int& color : objects) color = KeepOrFold(MappedColor, color, k);
    return objects;
}

void D_R_LimitColorRemap::RemapGarageColors(OrderedColorMap& map,
                                            const std::vector<std::vector<int>*>& queues) {
    // Read once, because the first colour added makes the map non-empty and a later test would
    // switch rules after one colour.
    const bool keepFirstFour = map.empty();
    std::size_t j = 0;
    for (std::vector<int>* queue : queues) {
        if (!queue) continue;
        for (int& color : *queue) color = keepFirstFour ? KeepOrFold(map, color, j) : Fold(map, color, j);
    }
}

void D_R_LimitColorRemap::RemapPassengerColors(OrderedColorMap& map, std::vector<int>& colors) {
    std::size_t j = 0;
    for (int& color : colors) {
        if (map.empty()) return;  // nothing in play to fold onto: the board has no vehicle at all
        color = Fold(map, color, j);
    }
}

int D_R_LimitColorRemap::KeepOrFold(OrderedColorMap& map, int color, std::size_t& k) {
    if (auto played = map.Find(color)) return *played;
    if (map.size() < static_cast<std::size_t>(LIMIT_COLOR)) {
        map.Add(color, color);
        return color;
    }
    const int played = map.PlayedAt(k);
    map.Add(color, played);
    k = (k + 1) % LIMIT_COLOR;
    return played;
}

int D_R_LimitColorRemap::Fold(OrderedColorMap& map, int color, std::size_t& j) {
    if (auto played = map.Find(color)) return *played;
    const int played = map.PlayedAt(j);
    map.Add(color, played);
    // j moves only after an entry is added, so a map that starts with even one entry always has a
    // position j.
    j = (j + 1) % LIMIT_COLOR;
    return played;
}
