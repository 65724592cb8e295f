/*
 * Turns a tap on a booster button into a payment and then into the booster's effect. ClickButton
 * tells the listeners, asks CanUseNow, notes the way of paying in sink_ and starts the payment;
 * its success callback calls the subclass's UseBooster, which logs the use and starts the effect.
 * Two of the boosters run through BlockedEffect, while the helicopter reports back through its own
 * events. Subscriptions use the button as key and last from OnEnable to OnDisable, and the derived
 * classes extend both methods after calling the base.
 */
#include "gameplay/BoosterButtonIcon.h"

#include "data/UserGameMatchLogDatas.h"
#include "data/UserLevelDatas.h"
#include "gameplay/BoosterDialogs.h"
#include "gameplay/BoosterUnlockSeam.h"
#include "gameplay/BusManager.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/HelicopterController.h"
#include "gameplay/IngameBoosterHandler.h"
#include "gameplay/LevelLoader.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerManager.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/TextFormat.h"
#include "platform/storage/Settings.h"
#include "platform/tween/DOTween.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"

namespace {
constexpr float kBlockSeconds = 3.0f;

// A key that was never written reads as 0, so the first use counts as still to come.
bool FirstUseDone(const std::string& key) {
    return engine::Settings::Shared().GetInt(key, 0) == 1;
}
}  // namespace

// ---------------------------------------------------------------- BoosterButtonIcon

int BoosterButtonIcon::UnlockLv() const {
    return BoosterUnlockSeam::GetLevelUnlockGameBooster(static_cast<int>(type));
}

bool BoosterButtonIcon::IsUnlock() const {
    // The unlock level itself counts: with an unlock level of 10, shown level 10 is enough and 9
    // is not.
    return UserLevelDatas::ShownLevel() >= UnlockLv();
}

CostConfig BoosterButtonIcon::CostAds() const {
    return CostConfig(CostType::ADS, 0, 0);
}

void BoosterButtonIcon::Awake() {
    // The template's button drives the tap; BaseButton's own hook looks for one on this object.
    if (!btn) btn = gameObject()->GetComponent<engine::Button>();
    if (!btn) return;
    // The reference is tested again when the listener runs, so a call that comes after the button
    // is gone does nothing.
    engine::Ref<BoosterButtonIcon> self(this);
    btn->onClick.AddListener(this, [self] {
        if (self) self->ClickButton();
    });
}

void BoosterButtonIcon::OnEnable() {
    engine::Ref<BoosterButtonIcon> self(this);
    // Removing first keeps one listener per button when OnEnable runs again.
    CoreGameManager::OnStartGame.Remove(this);
    CoreGameManager::OnStartGame.Add(this, [self] {
        if (self) self->OnStartGame();
    });
    UserBoosters::callbackBoosters.Remove(this);
    UserBoosters::callbackBoosters.Add(this, [self](BoosterCommodity changed) {
        if (self) self->OnUpdateBooster(changed);
    });
}

void BoosterButtonIcon::OnDisable() {
    CoreGameManager::OnStartGame.Remove(this);
    UserBoosters::callbackBoosters.Remove(this);
}

void BoosterButtonIcon::OnUpdateBooster(const BoosterCommodity& /*changed*/) {
    ParseBoosterCount();
}

void BoosterButtonIcon::ParseUI(bool isAnimating) {
    // The level text belongs to a booster that is locked, or that is unlocked but has not had its
    // first use; isAnimating suppresses it.
    const bool label = !isAnimating && (!IsUnlock() || !FirstUseDone(BoosterName()));
    if (pnlUnlock) pnlUnlock->SetActive(true);
    if (pnlLock) pnlLock->SetActive(false);
    if (label) {
        if (!txtUnlockLv) return;
        txtUnlockLv->SetText(engine::FormatText("Unlock at Lv.{0}", {UnlockLv()}));
    }
    ParseBoosterCount();
    SetInteractable(true);
}

// The text has three cases, tried in order. With 3 boosters owned it reads 3; with none owned but
// a skip-ads ticket in the wallet it shows the ticket icon; otherwise it shows the ad icon. A
// missing wallet counts as owning nothing and ends at the ad icon.
void BoosterButtonIcon::ParseBoosterCount() {
    if (!txtBoosterCount) return;
    if (pnlBoosterCountAds) pnlBoosterCountAds->SetActive(false);
    UserBoosters* wallet = UserBoosters::Instance();
    const int64_t owned = wallet ? wallet->GetBoosterCommodity(WalletType()).GetValue() : 0;
    if (owned > 0) {
        txtBoosterCount->SetText(std::to_string(owned));
    } else if (wallet && wallet->GetBoosterCommodity(BoosterType::SkipadsTicket).GetValue() > 0) {
        txtBoosterCount->SetText(
            GameUtils::GetTextMeshSpriteIcon(std::string(engine::EnumName(BoosterType::SkipadsTicket))));
    } else {
        txtBoosterCount->SetText(GameUtils::GetTextMeshSpriteIcon("ads"));
    }
}

void BoosterButtonIcon::SetInteractable(bool isOn) {
    if (btn) btn->SetInteractable(isOn);
}

void BoosterButtonIcon::RegisterClickCallback(engine::EventKey key, std::function<void()> callback) {
    // A callback already held under this key is dropped, so the newest registration is the one
    // that runs.
    _OnClick.Remove(key);
    _OnClick.Add(key, std::move(callback));
}

void BoosterButtonIcon::UnregisterClickCallback(engine::EventKey key) {
    _OnClick.Remove(key);
}

// Holds the conditions shared by all boosters. Subclasses call this first and then add their own,
// so a condition added here reaches every button.
bool BoosterButtonIcon::CanUseNow() const {
    const CoreGameManager* core = CoreGameManager::Instance();
    if (!core || core->IsEnded() || !core->CurrentLevelConfig) return false;
    // BlockedEffect sets this block, so a second tap during a running effect is turned away before
    // it pays.
    if (BlockerEveryThing::IsBlocking()) return false;
    if (const PassengerManager* passengers = PassengerManager::Instance();
        passengers && passengers->isSorting)
        return false;
    // A vehicle being picked up or already held counts as busy, just like a running shuffle.
    if (const BusManager* buses = BusManager::Instance();
        buses && (buses->IsGrabbingBus || buses->BusGrabbed || buses->isDoingShuffer))
        return false;
    if (const HelicopterController* heli = HelicopterController::Instance(); heli && heli->IsRunning())
        return false;
    return true;
}

void BoosterButtonIcon::ClickButton() {
    BaseButton::ClickButton();
    GameManager::OnButtonClicked.Invoke(BoosterName());
    // The click event and the extra listeners fire before the check below, so they also hear taps
    // that pay nothing.
    _OnClick.Invoke();
    if (!CanUseNow()) return;
    UserBoosters* wallet = UserBoosters::Instance();
    engine::Ref<BoosterButtonIcon> self(this);
    // The effect hangs on this callback: a failed payment, or a button that is gone by then,
    // starts nothing.
    auto paid = [self](bool success) {
        if (success && self) self->UseBooster();
    };
    if (wallet && wallet->GetBoosterCommodity(WalletType()).GetValue() > 0) {
        // Must be set before the payment starts, because the callback leads to UseBooster and
        // LogBoost, which reads it.
        sink_ = LogMatch_BoosterUsage::Sink_Owning;
        const LevelLoader* loader = LevelLoader::Instance();
        const LevelType trueType = loader ? loader->TrueLevelType : LevelType::NORMAL;
        // Costs one unit of this button's own booster; the wallet type is passed as its number,
        // for example 3 for SortPassenger.
        CostConfig(CostType::BOOSTER, static_cast<int32_t>(WalletType()), 1)
            .Use(engine::FormatText("Help_Game_{0}", {std::string(engine::EnumName(trueType))}), paid);
    } else {
        sink_ = LogMatch_BoosterUsage::HelperGetSink(CostType::ADS);
        // With none owned the ad price applies, under a placement such as Booster_SortCar.
        CostAds().Use(engine::FormatText("Booster_{0}", {BoosterName()}), paid);
    }
}

// Reports the sink_ left by the last paying tap, so it belongs in UseBooster, after ClickButton
// has chosen it.
void BoosterButtonIcon::LogBoost() {
    if (CoreGameManager* core = CoreGameManager::Instance())
        core->InformUseBoosting(BoosterName(), "BoostGame", sink_);
}

void BoosterButtonIcon::BlockedEffect(std::function<void()> effect) {
    engine::Ref<BoosterButtonIcon> self(this);
    // The steps run strictly in order: the block is up before the effect starts, and the interval
    // counts from the effect's start without waiting for it to finish.
    engine::DOTween::Sequence()
        .AppendCallback([self] {
            BlockerEveryThing::Block(true);
            if (self) self->ParseBoosterCount();
        })
        .AppendCallback(std::move(effect))
        .AppendInterval(kBlockSeconds)
        .AppendCallback([] { BlockerEveryThing::Block(false); })
        .SetLink(gameObject());
}

// ---------------------------------------------------------------- complete bus

void ShuffleBoosterIcon::OnEnable() {
    // The base has to go first. It registers OnStartGame under the same key, so running it later
    // would throw out the listener added below, and the parked count would not be reset.
    BoosterButtonIcon::OnEnable();
    engine::Ref<ShuffleBoosterIcon> self(this);
    CoreGameManager::OnStartGame.Remove(this);
    CoreGameManager::OnStartGame.Add(this, [self] {
        if (!self) return;
        // A new game starts with no parked vehicle; from here on the count follows
        // onBusParkedChange.
        self->parkingBusCount = 0;
        self->OnStartGame();
    });
    BusManager::onBusParkedChange.Remove(this);
    BusManager::onBusParkedChange.Add(this, [self](int count) {
        if (self) self->parkingBusCount = count;
    });
}

void ShuffleBoosterIcon::OnDisable() {
    // This also removes the replaced OnStartGame listener, since both use this object as key.
    BoosterButtonIcon::OnDisable();
    BusManager::onBusParkedChange.Remove(this);
}

bool ShuffleBoosterIcon::CanUseNow() const {
    if (!BoosterButtonIcon::CanUseNow()) return false;
    // The booster fills a parked vehicle that stands in its slot with a seat left to give; without
    // one it would be paid for nothing.
    const BusManager* buses = BusManager::Instance();
    if (!buses) return false;
    // One fitting vehicle is enough: Seat 5 of Slot 6 qualifies, while 6 of 6 does not, nor does
    // one that has not arrived yet.
    for (const auto& bus : buses->BusParked())
        if (bus && bus->BusStates == BusObject::BusState::Arrived && bus->Seat < bus->Slot) return true;
    return false;
}

void ShuffleBoosterIcon::ClickButton() {
    // With nothing parked the tap only opens the notice; the base click, its listeners and the
    // payment are all skipped.
    if (parkingBusCount == 0) {
        CompleteBusBoosterNotiDialog::ShowDialog();
        return;
    }
    BoosterButtonIcon::ClickButton();
}

void ShuffleBoosterIcon::UseBooster() {
    LogBoost();
    BlockedEffect([] {
        // The manager is looked up when this step runs, not when the sequence is built.
        if (BusManager* buses = BusManager::Instance()) buses->ShufferBus(3);
    });
}

void ShuffleBoosterIcon::DoAnim(const engine::Vector3& worldPos, std::function<void()> callback) {
    // Without a handler nothing plays and the callback is not called, so a caller must not rely on
    // it.
    if (!animHandler) return;
    animHandler->SetEndPos(worldPos);
    animHandler->DoAnim(std::move(callback));
}

// ---------------------------------------------------------------- re-colouring

void SortBoosterIcon::UseBooster() {
    LogBoost();
    BlockedEffect([] {
        if (PassengerManager* passengers = PassengerManager::Instance()) passengers->SortPassenger(3);
    });
}

// ---------------------------------------------------------------- helicopter

void VipHeliBoosterIcon::OnEnable() {
    BoosterButtonIcon::OnEnable();
    engine::Ref<VipHeliBoosterIcon> self(this);
    HelicopterController::OnStartHelicopter.Remove(this);
    HelicopterController::OnStartHelicopter.Add(this, [self] {
        if (!self) return;
        // The dialog is kept in instructDialog so that the selection and end events below can
        // reach it.
        if (GameManager* manager = GameManager::Instance())
            self->instructDialog =
                manager->OnShowDialog<HelicopterInstructionDialog>(HelicopterInstructionDialog::kPath);
    });
    HelicopterController::OnSelectedBus.Remove(this);
    HelicopterController::OnSelectedBus.Add(this, [self](BusObject*) {
        // Picking a vehicle hides only the instruction panel; the dialog stays open until the
        // helicopter ends.
        if (self && self->instructDialog) self->instructDialog->ShowInstruction(false);
    });
    HelicopterController::OnEndHelicopter.Remove(this);
    HelicopterController::OnEndHelicopter.Add(this, [self] {
        // Closed through the dialog manager, so the dialog leaves its open list too.
        if (self && self->instructDialog) self->instructDialog->OnCloseDialog();
        BlockerEveryThing::Block(false);
    });
    // Fires once the dialog has finished hiding. The count is refreshed here because this booster
    // does not go through BlockedEffect, which does it for the others.
    HelicopterInstructionDialog::onCloseDialog.Remove(this);
    HelicopterInstructionDialog::onCloseDialog.Add(this, [self] {
        BlockerEveryThing::Block(false);
        if (self) self->ParseBoosterCount();
    });
}

void VipHeliBoosterIcon::OnDisable() {
    BoosterButtonIcon::OnDisable();
    HelicopterController::OnStartHelicopter.Remove(this);
    HelicopterController::OnSelectedBus.Remove(this);
    HelicopterController::OnEndHelicopter.Remove(this);
    HelicopterInstructionDialog::onCloseDialog.Remove(this);
}

bool VipHeliBoosterIcon::CanUseNow() const {
    if (!BoosterButtonIcon::CanUseNow()) return false;
    const ParkingLotManager* slots = ParkingLotManager::Instance();
    const ParkingLot* vip = slots ? slots->VipSlot() : nullptr;
    if (!vip || vip->HasBus()) return false;
    // Also turns the tap down when a parked vehicle names this slot as its own although the slot
    // does not report a bus.
    if (const BusManager* buses = BusManager::Instance())
        for (const auto& bus : buses->BusParked())
            if (bus && bus->CurrentParkinglot.Get() == vip) return false;
    // Without a helicopter UseBooster would start nothing, so the tap is refused before it pays.
    return static_cast<bool>(HelicopterController::Instance());
}

void VipHeliBoosterIcon::UseBooster() {
    LogBoost();
    // No timed block here: while the helicopter runs, the IsRunning check in the base CanUseNow
    // refuses further boosters.
    if (HelicopterController* heli = HelicopterController::Instance()) heli->DoHelicopter();
}
