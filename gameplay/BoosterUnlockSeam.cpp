/*
 * Keeps one replaceable unlock lookup and sends each query to it, or to a scan of the level track
 * asset while none is installed.
 */
#include "gameplay/BoosterUnlockSeam.h"

#include "data/LevelConfigs.h"
#include "platform/core/FreshGame.h"

namespace {
BoosterUnlockSeam::Lookup& Installed() {
    static engine::Fresh<BoosterUnlockSeam::Lookup> lookup;
    return lookup;
}

int FromTrackAsset(int boosterType) {
    const auto track = LevelConfigs::Instance();
    // A missing track gives 0 as well, the same answer as no unlock.
    if (!track) return 0;
    // The first match wins, so a booster listed at indices 4 and 9 unlocks at level 5.
    for (std::size_t i = 0; i < track->levels.size(); ++i)
        for (const UnlockLevelConfig& unlock : track->levels[i].featureUnlocks)
            if (unlock.type == LevelUnlockType::GAME_BOOSTER && unlock.id == boosterType)
                return static_cast<int>(i) + 1;
    return 0;
}
}  // namespace

void BoosterUnlockSeam::Install(Lookup lookup) {
    Installed() = std::move(lookup);
}

bool BoosterUnlockSeam::IsInstalled() {
    return static_cast<bool>(Installed());
}

int BoosterUnlockSeam::GetLevelUnlockGameBooster(int boosterType) {
    return Installed() ? Installed()(boosterType) : FromTrackAsset(boosterType);
}
