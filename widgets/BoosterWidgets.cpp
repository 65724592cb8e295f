/*
 * Shows booster amounts as text and keeps wallet counters current. An enabled counter listens to
 * wallet changes, scene start and save loading; the last two lead to InitData, which reads the
 * wallet entry and sends it through OnChangeBoosters, the same path a live change takes. Clicks
 * lead to the store page or the shop dialog and then raise a placement name.
 */
#include "widgets/BoosterWidgets.h"

#include "data/HomeSceneSignals.h"
#include "data/SaveManager.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/TextFormat.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/SoundManager.h"
#include "widgets/HomeStorePagerSeam.h"

void IBoosterUI::SetValue(double value) {
    SetValue(GameUtils::ToIddleUnitString(value));
}

void IBoosterUI::SetValue(const std::string& value) {
    if (txtValue) txtValue->SetText(value);
}

void CurrencyBoosterUI::OnEnable() {
    engine::Ref<CurrencyBoosterUI> self(this);
    // Removing first keeps one subscription per counter even when OnEnable runs again without
    // OnDisable.
    UserBoosters::callbackBoosters.Remove(this);
    UserBoosters::callbackBoosters.Add(this, [self](BoosterCommodity changed) {
        if (self) self->OnChangeBoosters(&changed);
    });
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Add(this, [self] {
        if (self) self->InitData();
    });
    if (SaveManager::isLoadDataDone) {
        InitData();
    } else {
        SaveManager::RegisterCallbackOnDataLoaded(this, [self] {
            if (self) self->InitData();
        });
    }
}

void CurrencyBoosterUI::OnDisable() {
    UserBoosters::callbackBoosters.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    SaveManager::UnRegisterCallbackOnDataLoaded(this);
}

void CurrencyBoosterUI::InitData() {
    UserBoosters* wallet = UserBoosters::Instance();
    if (!wallet) return;
    const BoosterCommodity entry = wallet->GetBoosterCommodity(booster.type);
    OnChangeBoosters(&entry);
}

// changed points to a local or a parameter of the caller, so an override must not keep it. A
// change of another type is ignored, and only the text follows: booster.value stays as it was.
void CurrencyBoosterUI::OnChangeBoosters(const BoosterCommodity* changed) {
    if (changed && changed->type == booster.type) SetValue(changed->value);
}

namespace {
// BoosterType::Coin gives "Booster_Coin".
void RaisePlacement(BoosterType type) {
    GameManager::OnButtonClicked.Invoke(
        engine::FormatText(CurrencyBoosterUI::kPlacement, {std::string(engine::EnumName(type))}));
}
}  // namespace

void CurrencyBoosterUI::ClickBooster() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    HomeStorePagerSeam::MoveToStore(booster.type);
    RaisePlacement(booster.type);
}

void CurrencyBoosterUI::ClickBoosterInGame() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    if (auto* manager = GameManager::Instance()) manager->OnShowDialog<BaseDialog>(kShopDialog);
    RaisePlacement(booster.type);
}

void BoosterTextUI::ParseBooster(BoosterType type, double value) {
    ParseBooster(BoosterCommodity::GetSpriteBoosterIcon(type) + " " + GameUtils::ToIddleUnitString(value));
}

void BoosterTextUI::ParseBooster(const std::string& value) {
    if (txtValue) txtValue->SetText(value);
}
