#pragma once
// The rating dialog and the one-life refill dialog. The rating rule asks less often after a
// decline until the application quits; a five-star rating is saved and ends the asking. The
// refill sells one life for 800 coins or one rewarded ad. Dialog templates under "Dialogs/".
#include <functional>

#include "data/CostConfig.h"
#include "data/RewardConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"

class RateGameDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/RateGameDialog";

    engine::Ref<engine::Button> btnFiveStars;
    engine::Ref<engine::Button> btnLowStars;

    FIELDS(RateGameDialog, BaseDialog, btnFiveStars, btnLowStars)

    // Each call counts as an ask.
    static bool IsUserShowRate();
    static bool IsUserRated();
    static void UserRate();
    static void UserRejectedOrRateLowStar() { _rejectedOnce = true; }
    // Back to a fresh launch, for tests.
    static void ResetLaunchState() {
        _askedTime = 0;
        _rejectedOnce = false;
    }
    static int AskedTime() { return _askedTime; }

    void OnClick5Stars();
    void OnClick4Stars();
    void ClickCloseDialog() override;

protected:
    void Awake() override;

private:
    static int _askedTime;
    static bool _rejectedOnce;
};

class ReFillLiveDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/ReFillLiveDialog";
    static constexpr const char* kWhere = "Refill_One_Live";

    std::function<void()> callbackRefill;
    engine::Ref<engine::Text> tmpCost;
    engine::Ref<engine::Button> btnCoins;
    engine::Ref<engine::Button> btnAds;

    FIELDS(ReFillLiveDialog, BaseDialog, tmpCost, btnCoins, btnAds)

    static CostConfig costBooster() { return CostConfig(CostType::BOOSTER, 0, 800); }
    static CostConfig costAds() { return CostConfig(CostType::ADS, 1, 1); }
    static RewardConfig oneLive() { return RewardConfig(RewardType::LIVE, 0, 1, 0); }
    static RewardConfig fullLive() { return RewardConfig(RewardType::LIVE, 0, 5, 0); }

    void ParseData(std::function<void()> callback);
    void ClickUseBooster();
    void ClickAds();

protected:
    void Awake() override;

private:
    void GrantLife();
};
