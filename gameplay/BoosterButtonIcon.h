#pragma once
// The three buttons of the in-game booster bar: each shows how many of its booster the player
// owns (or the ad or skip-ads ticket it would be paid with), pays one use at a tap and starts the
// booster's effect. The effects belong to the bus manager, the passenger manager and the
// helicopter; these buttons only pay, log and start. They live on the game's HUD.
#include <functional>
#include <string>

#include "data/CostConfig.h"
#include "data/UserBoosters.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "widgets/BaseButton.h"

#include "gameplay/BoosterDialogs.h"
#include "gameplay/IngameBoosterHandler.h"

// The member values equal the wallet's BoosterType of the same booster.
enum class InGameBoosterType : int32_t {
    NONE = 0,
    SortCar = 2,
    SortPassenger = 3,
    Helicopter = 4,
};
ENUM_NAMES(InGameBoosterType, NONE, SortCar, SortPassenger, Helicopter)

class BoosterButtonIcon : public BaseButton {
public:
    InGameBoosterType type = InGameBoosterType::NONE;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> pnlUnlock;
    engine::Ref<engine::GameObject> pnlLock;
    engine::Ref<engine::GameObject> pnlBoosterCountAds;
    engine::Ref<engine::GameObject> pnlBoosterCountLock;
    engine::Ref<engine::Text> txtUnlockLv;
    engine::Ref<engine::Text> txtBoosterCount;
    engine::Ref<engine::Animator> txtAnimator;

    FIELDS(BoosterButtonIcon, BaseButton, type, btn, pnlUnlock, pnlLock, pnlBoosterCountAds,
           pnlBoosterCountLock, txtUnlockLv, txtBoosterCount, txtAnimator)

    // The booster's name ("SortCar", ...): its placement, its log name and its first-use key.
    std::string BoosterName() const { return std::string(engine::EnumName(type)); }
    BoosterType WalletType() const { return static_cast<BoosterType>(static_cast<int32_t>(type)); }

    virtual int UnlockLv() const;
    virtual bool IsUnlock() const;
    virtual CostConfig CostAds() const;

    void OnStartGame() { ParseUI(false); }
    virtual void OnUpdateBooster(const BoosterCommodity& changed);
    virtual void ParseUI(bool isAnimating);
    virtual void ParseBoosterCount();
    virtual void DoUnavailableEffect() {}
    virtual void UseBooster() = 0;
    void SetInteractable(bool isOn);
    void ClickButton() override;
    void LogBoost();

    // Extra listeners of a tap (the first-use tutorials); a second registration of the same key
    // replaces nothing.
    void RegisterClickCallback(engine::EventKey key, std::function<void()> callback);
    void UnregisterClickCallback(engine::EventKey key);

    // Whether a tap may pay now: the board is in play and no booster effect runs. A tap that may
    // not pays nothing and does nothing.
    virtual bool CanUseNow() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A tween sequence that blocks all input and refreshes the count, runs `effect`, and lifts
    // the block 3 s later.
    void BlockedEffect(std::function<void()> effect);

    engine::Event<> _OnClick;
    // How this use was paid, decided from the wallet before the payment.
    std::string sink_;
};

// The complete-bus booster.
class ShuffleBoosterIcon : public BoosterButtonIcon {
public:
    engine::Ref<CompleteBusIconAnim> animHandler;
    int parkingBusCount = 0;

    FIELDS(ShuffleBoosterIcon, BoosterButtonIcon, animHandler)

    void ClickButton() override;
    void UseBooster() override;
    bool CanUseNow() const override;
    void DoAnim(const engine::Vector3& worldPos, std::function<void()> callback);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The re-colouring booster.
class SortBoosterIcon : public BoosterButtonIcon {
public:
    FIELDS(SortBoosterIcon, BoosterButtonIcon)
    void UseBooster() override;
};

// The helicopter.
class VipHeliBoosterIcon : public BoosterButtonIcon {
public:
    engine::Ref<HelicopterInstructionDialog> instructDialog;

    FIELDS(VipHeliBoosterIcon, BoosterButtonIcon)

    void UseBooster() override;
    // The helicopter's slot must be there and empty.
    bool CanUseNow() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
