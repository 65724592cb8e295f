#pragma once
// The wallet's value widgets: a booster's icon and amount, the wallet counter that follows the
// wallet, the top bar's coin counter and a plain "icon amount" text. They read the wallet and
// never change it. Each is a component on a template object.
#include <string>

#include "data/UserBoosters.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MonoSingleton.h"

class IBoosterUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtValue;
    BoosterCommodity booster;
    BoosterType boosterType = BoosterType::Coin;  // the template's booster type, copied into booster

    FIELDS(IBoosterUI, engine::Behaviour, imgIcon, txtValue, boosterType)
    void OnAfterDeserialize() { booster.type = boosterType; }

    virtual void ParseData(const BoosterCommodity& value) { booster = value; }
    virtual void SetBooster(BoosterType type, double value) { booster = BoosterCommodity(type, value); }
    virtual void SetValue(double value);
    virtual void SetValue(const std::string& value);
    virtual void ClickBooster() {}

    engine::Transform* TransIcon() const { return imgIcon ? imgIcon->transform() : nullptr; }
};

// Kept in step with the wallet while enabled. A derived counter (the events' tickets) replaces
// the clicks.
class CurrencyBoosterUI : public IBoosterUI {
public:
    // "Booster_{0}" with the BoosterType member name.
    static constexpr const char* kPlacement = "Booster_{0}";
    static constexpr const char* kShopDialog = "Dialogs/ShopDialog";

    FIELDS(CurrencyBoosterUI, IBoosterUI)

    void ClickBooster() override;
    virtual void OnChangeBoosters(const BoosterCommodity* changed);
    virtual void ClickBoosterInGame();
    void InitData();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class TopBoosterUI : public MonoSingleton<TopBoosterUI> {
public:
    engine::Ref<CurrencyBoosterUI> coin;

    FIELDS(TopBoosterUI, MonoSingleton<TopBoosterUI>, coin)

    engine::Transform* CoinTrans() const { return coin ? coin->TransIcon() : nullptr; }
};

class BoosterTextUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtValue;

    FIELDS(BoosterTextUI, engine::Behaviour, txtValue)

    virtual void ParseBooster(const BoosterCommodity& value) { ParseBooster(value.type, value.value); }
    // "<sprite name=coin> 1.5K"
    virtual void ParseBooster(BoosterType type, double value);
    virtual void ParseBooster(const std::string& value);
};
