#pragma once
// What the shop asks of the home screen, which another part of the game builds: the pager's move
// to its store page (an offer step the player cannot pay offers the store). Until the home screen
// installs its own, the default only logs that there is no store page to move to.
#include <functional>

class BagConfig;
class CostConfig;

// The bag dialog ("Dialogs/BagDialogs") of the room features, which the shop's bag rows open
// with the bag and its store price as the one action. Until that dialog installs itself the
// default only logs.
class BagDialogSeam {
public:
    using Show = std::function<void(const BagConfig& bag, const CostConfig& price)>;

    static void ShowBag(const BagConfig& bag, const CostConfig& price);
    static void Install(Show show);
    static bool IsInstalled();
};

class HomeStorePageSeam {
public:
    // `toCoins`: scroll the store page to its coin section once there.
    using MoveToStore = std::function<void(bool toCoins)>;

    static void MoveToStorePage(bool toCoins);
    static void Install(MoveToStore move);
    static bool IsInstalled();
};
