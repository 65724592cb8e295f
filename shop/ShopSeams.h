#pragma once
// What the shop asks of the features built beside it. (The pager's move to the home store page is
// widgets/HomeStorePagerSeam, which the wallet counters share.)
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
