#include "widgets/HomeStorePagerSeam.h"

#include <utility>

namespace {
HomeStorePagerSeam::Move& Installed() {
    static HomeStorePagerSeam::Move move;
    return move;
}
}  // namespace

void HomeStorePagerSeam::MoveToStore(BoosterType section) {
    if (Installed()) Installed()(section);
}

void HomeStorePagerSeam::Install(Move move) {
    Installed() = std::move(move);
}

bool HomeStorePagerSeam::IsInstalled() {
    return static_cast<bool>(Installed());
}
