#pragma once
// Offer packages the player has been given, with the steps claimed, and the timed rotary
// ladders. Owned by GameDatas (key 14).
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

enum class PackageType : int32_t {
    None = -1,
    Offer = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    InfiniteRotary = 4,
    Rotary = 5,
};
ENUM_NAMES(PackageType, None, Offer, Daily, Weekly, Monthly, InfiniteRotary, Rotary)

class UserPackageData : public BaseUserData {
public:
    int32_t packageId = 0;
    engine::save::List<int32_t> claimedSteps;  // in the order taken
    int64_t timeCreate = 0;                    // local midnight that began the package's period
    bool canShowNoti = false;
    PackageType packageType{};
    SAVE_KEYS(UserPackageData, KEY(0, packageId), KEY(1, claimedSteps), KEY(2, timeCreate),
              KEY(3, canShowNoti), RETIRED(4), RETIRED(5), RETIRED(6), RETIRED(7), RETIRED(8), RETIRED(9),
              KEY(10, packageType))
};

// A timed rotary ladder; its own members take the base's retired keys 4-6.
class UserInfiniteRotaryPackageData : public UserPackageData {
public:
    int64_t timeStartLastStep = 0;  // 0 or less: no wait runs
    engine::save::List<int32_t> premiumStepsSkipped;
    bool _isPurchased = false;
    SAVE_KEYS(UserInfiniteRotaryPackageData, KEY(0, packageId), KEY(1, claimedSteps), KEY(2, timeCreate),
              KEY(3, canShowNoti), KEY(4, timeStartLastStep), KEY(5, premiumStepsSkipped),
              KEY(6, _isPurchased), RETIRED(7), RETIRED(8), RETIRED(9), KEY(10, packageType))
};

class UserPackageDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserPackageDatas* Instance();

    engine::save::List<UserPackageData> packageDatas;
    engine::save::List<UserInfiniteRotaryPackageData> infinitePackageDatas;
    SAVE_KEYS(UserPackageDatas, KEY(0, packageDatas), KEY(1, infinitePackageDatas))
};
