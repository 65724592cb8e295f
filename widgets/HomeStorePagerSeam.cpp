/*
 * Keeps one replaceable function and forwards store moves to it, logging instead when it is empty.
 */
#include "widgets/HomeStorePagerSeam.h"

#include <utility>

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"

namespace {
// Built on first use, so it does not depend on the order in which statics of other files are
// initialised.
HomeStorePagerSeam::Move& Installed() {
    static engine::Fresh<HomeStorePagerSeam::Move> move;
    return move;
}
}  // namespace

void HomeStorePagerSeam::MoveToStore(BoosterType section) {
    if (Installed()) return Installed()(section);
    engine::Log::Info("No home store page to move to");
}

void HomeStorePagerSeam::Install(Move move) {
    Installed() = std::move(move);
}

bool HomeStorePagerSeam::IsInstalled() {
    return static_cast<bool>(Installed());
}
