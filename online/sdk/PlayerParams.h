#pragma once
// A second, read-mostly face of the player facts, for callers that want plain properties; every
// read and write goes straight to FPlayerInfoRepo, so the two faces never disagree.
#include <string>

#include "online/sdk/FPlayerInfoRepo.h"

class PlayerParams {
public:
    static std::string AccountID() { return FPlayerInfoRepo::AccountID(); }
    static void AccountID(const std::string& id) { FPlayerInfoRepo::SetAccountID(id); }
    static std::string AbTestingVariable() { return FPlayerInfoRepo::AbTestingVariable(); }
    static std::string AbTestingValue() { return FPlayerInfoRepo::AbTestingValue(); }
    static engine::DateTime FirstLoginDate() { return FPlayerInfoRepo::FirstLoginDate(); }
    static int MaxPassedLevel() { return FPlayerInfoRepo::MaxPassedLevel(); }
    // Stores only a higher level, like the facts themselves.
    static void MaxPassedLevel(int level) { FPlayerInfoRepo::SetMaxPassedLevel(level); }
    static int InterstitialAdCount() { return FPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial); }
    static void InterstitialAdCount(int count) { FPlayerInfoRepo::Ad::SetAdCountOf(AdType::Interstitial, count); }
    static int RewardAdCount() { return FPlayerInfoRepo::Ad::AdCountOf(AdType::Reward); }
    static void RewardAdCount(int count) { FPlayerInfoRepo::Ad::SetAdCountOf(AdType::Reward, count); }
    static int SessionId() { return FPlayerInfoRepo::SessionId(); }
};
