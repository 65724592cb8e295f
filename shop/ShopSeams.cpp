#include "shop/ShopSeams.h"

#include "platform/core/Log.h"

namespace {
HomeStorePageSeam::MoveToStore& Installed() {
    static HomeStorePageSeam::MoveToStore move;
    return move;
}
}  // namespace

void HomeStorePageSeam::MoveToStorePage(bool toCoins) {
    if (Installed()) return Installed()(toCoins);
    engine::Log::Info("No home store page to move to");
}

void HomeStorePageSeam::Install(MoveToStore move) {
    Installed() = std::move(move);
}

bool HomeStorePageSeam::IsInstalled() {
    return static_cast<bool>(Installed());
}

namespace {
BagDialogSeam::Show& InstalledBag() {
    static BagDialogSeam::Show show;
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
