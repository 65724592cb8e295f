#pragma once
// The four-colour limit of the ranking and daily boards. The first four distinct vehicle colours,
// in record order, keep their colour; every further one takes the colour of the first, second,
// third, fourth, first ... of them. Garage queues and passengers are then folded through the same
// map, so a passenger still finds a vehicle of its played colour. A new remapper is made for each
// level that needs one; the bus manager holds it.
#include <vector>

#include "gameplay/IBusRemapper.h"

class D_R_LimitColorRemap : public IBusRemapper {
public:
    static constexpr int LIMIT_COLOR = 4;

    OrderedColorMap MappedColor;

    std::vector<int>& BusRemap(std::vector<int>& objects) override;
    OrderedColorMap& GetMap() override { return MappedColor; }

    // The garages' queued colours, garage after garage in record order, each queue front first.
    // A colour the map lacks is folded onto the entry at a rotating position of its own, so a
    // garage-only colour always lands on a colour already in play. On a board whose records are
    // all garages the map starts empty: the queued colours then take the vehicles' rule (the first
    // four keep their colour) so the board is still played with up to four colours.
    static void RemapGarageColors(OrderedColorMap& map, const std::vector<std::vector<int>*>& queues);
    // The passengers' colours. A colour no vehicle or garage carries has no entry; it is folded
    // like a garage colour (fresh rotating position) rather than left unplayable. The level checker
    // refuses such levels, so shipped levels never rely on it.
    static void RemapPassengerColors(OrderedColorMap& map, std::vector<int>& colors);

private:
    // The vehicles' rule for one colour, with k the rotating position among the first four.
    static int KeepOrFold(OrderedColorMap& map, int color, std::size_t& k);
    // The garages' rule: fold a colour the map lacks onto the entry at position j.
    static int Fold(OrderedColorMap& map, int color, std::size_t& j);
};
