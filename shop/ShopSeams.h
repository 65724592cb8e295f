#pragma once
// What the shop asks of the home screen, which another part of the game builds: the pager's move
// to its store page (an offer step the player cannot pay offers the store). Until the home screen
// installs its own, the default only logs that there is no store page to move to.
#include <functional>

class HomeStorePageSeam {
public:
    // `toCoins`: scroll the store page to its coin section once there.
    using MoveToStore = std::function<void(bool toCoins)>;

    static void MoveToStorePage(bool toCoins);
    static void Install(MoveToStore move);
};
