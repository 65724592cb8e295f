/*
 * Keeps one function for opening the bag dialog, shared by all the static calls here: ShowBag only
 * logs until Install has run, and a later Install replaces the earlier function.
 */
#include "shop/ShopSeams.h"

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"

namespace {
BagDialogSeam::Show& InstalledBag() {
    static engine::Fresh<BagDialogSeam::Show> show;
    return show;
}
}  // namespace

void BagDialogSeam::ShowBag(const BagConfig& bag, const CostConfig& price) {
    if (InstalledBag()) return InstalledBag()(bag, price);
    engine::Log::Info("No bag dialog to open");
}

void BagDialogSeam::Install(Show show) {
    InstalledBag() = std::move(show);
}

bool BagDialogSeam::IsInstalled() {
    return static_cast<bool>(InstalledBag());
}
