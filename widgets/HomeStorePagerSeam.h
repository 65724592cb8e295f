#pragma once
// What the wallet counters and the shop's offers ask of the home screen, which sits above both in
// the build: turn the home pager to the store page (HomePageManager::MoveToStore) and scroll it to
// the section of a currency (StorePage::MoveToShop; NONE stays where the page opens). The
// application installs the move at start-up; until it does, the move only logs that there is no
// store page to move to. Main thread only.
#include <functional>

#include "data/UserBoosters.h"

class HomeStorePagerSeam {
public:
    using Move = std::function<void(BoosterType section)>;
    static void MoveToStore(BoosterType section);
    // An empty move takes the seam back to turning nothing.
    static void Install(Move move);
    static bool IsInstalled();
};
