/*
 * Shows the player's bag slots and keeps them in step with UserBagDatas. The row fills its slots
 * once the save is loaded, each slot shows the panel for its bag's state, and the countdown calls
 * the slot back when the wait is over, which then asks UserBagDatas to make the bag ready. The row
 * and its slots both listen for bag changes, so one change can redraw a slot twice and ParseData
 * has to be repeatable. A tap on a filled slot opens the detail dialog.
 */
#include "features/bags/BagSlots.h"

#include <algorithm>

#include "data/SaveManager.h"
#include "features/bags/BagDialogs.h"
#include "platform/core/Application.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/SoundManager.h"
#include "widgets/Shown.h"
#include "widgets/UiBind.h"

using widgets::Show;

// ---------------------------------------------------------------- countdown

void BagWaitingUI::ParseData(const CostConfig* cost, float timeWaiting, std::function<void()> callback) {
    // Each call restarts the countdown and replaces the earlier callback, so the last caller wins.
    timeRemain = timeWaiting;
    ShowTime();
    if (txtCost) txtCost->SetText(cost ? cost->GetCost() : std::string());
    callbackWhenTimeEnd = std::move(callback);
}

void BagWaitingUI::ShowTime() {
    if (txtTime) txtTime->SetText(GameUtils::ConvertFloatToTime(timeRemain, "hh':'mm':'ss"));
}

void BagWaitingUI::Update() {
    // Lets the callback fire once per countdown. With 0.01 seconds left, a frame of 0.016 brings
    // the time to -0.006 and fires it, and the next frame stops here. A countdown that starts at 0
    // does not fire it.
    if (timeRemain <= 0) return;
    timeRemain -= static_cast<float>(engine::Time::deltaTime());
    ShowTime();
    if (timeRemain <= 0 && callbackWhenTimeEnd) callbackWhenTimeEnd();
}

// ---------------------------------------------------------------- slot

void BagItem::Awake() {
    widgets::Bind(btnBag, this, &BagItem::ClickBag);
}

void BagItem::OnEnable() {
    engine::Ref<BagItem> self(this);
    UserBagDatas::onChangeBagCallback.Add(this, [self](UserBagData* bag) {
        if (self) self->ParseData(bag);
    });
}

void BagItem::OnDisable() {
    UserBagDatas::onChangeBagCallback.Remove(this);
}

void BagItem::ParseData(UserBagData* bag) {
    // A change is sent to every listening slot, so each one drops those meant for another index.
    if (!bag || bag->slotIndex != index) return;
    UserBagDatas* saved = UserBagDatas::Instance();
    UserBagData* held = nullptr;
    // The record may be gone already: the bag was just opened and its slot freed.
    if (!saved || !saved->TryGetBagBySlotIndex(index, held) || held != bag) {
        BagEmpty();
        return;
    }
    // Stored before the config check, so a bag with no config still counts as held in DoHaveBag
    // and TryGetFreeSlot, while ClickBag treats the slot as empty.
    bagData = bag;
    _bagConfig = bag->Config();
    if (!_bagConfig) return;
    if (imgIcon) {
        imgIcon->SetSprite(_bagConfig->sprIcon);
        imgIcon->gameObject()->SetActive(true);
    }
    Show(panelOpen, bag->state == BagState::OPEN);
    Show(bagUnlockUI, bag->state == BagState::TAP_TO_UNLOCK);
    Show(bagWaitingUI, bag->state == BagState::WAITING);
    if (bagUnlockUI && bagUnlockUI->txtTime)
        bagUnlockUI->txtTime->SetText(GameUtils::ConvertTimeToString(_bagConfig->timeUnlock));
    // The countdown is started only for a waiting bag; in other states its panel is hidden and its
    // values are left alone.
    if (bagWaitingUI && bag->state == BagState::WAITING) {
        const CostConfig cost = bag->GetCostSkipWaiting();
        engine::Ref<BagItem> self(this);
        // A clock turned back must not show a wait longer than the bag's own, nor a negative one.
        const float remain = std::clamp(bag->GetTimeRemain(), 0.0f, std::max(0.0f, _bagConfig->timeUnlock));
        bagWaitingUI->ParseData(&cost, remain, [self] {
            if (self) self->OnTimeEnd();
        });
    }
}

// Clearing bagData is what makes the slot free, since TryGetFreeSlot tests nothing else.
void BagItem::BagEmpty() {
    bagData = nullptr;
    _bagConfig = nullptr;
    if (imgIcon) imgIcon->gameObject()->SetActive(false);
    Show(panelOpen, false);
    Show(bagUnlockUI, false);
    Show(bagWaitingUI, false);
}

void BagItem::OnTimeEnd() {
    // The slot may have been emptied while the countdown was still running.
    if (!bagData) return;
    // The state is not set here: UserBagDatas owns it, and the slot redraws when the change is
    // announced.
    if (UserBagDatas* saved = UserBagDatas::Instance()) saved->BagCanOpen(bagData->slotIndex);
}

void BagItem::ClickBag() {
    SoundManager* sound = SoundManager::Instance();
    if (!bagData || !_bagConfig) {
        if (sound) sound->Play("ev_shop_select_locked_item");
        return;
    }
    if (sound) sound->PlayButtonClick();
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<BagDetailDialogs>(BagDetailDialogs::kDetailPath) : nullptr;
    // The dialog is filled after it is shown, and skipped when the manager returns none.
    if (dialog) dialog->ParseData(bagData);
}

// ---------------------------------------------------------------- row

void BagManagerUI::OnEnable() {
    engine::Ref<BagManagerUI> self(this);
    // Removing first keeps a single listener even if one is already registered under this key.
    UserBagDatas::onChangeBagCallback.Remove(this);
    UserBagDatas::onChangeBagCallback.Add(this, [self](UserBagData* bag) {
        if (self) self->OnChangeBagCallback(bag);
    });
    SaveManager::RegisterCallbackOnDataLoaded(this, [self] {
        if (self) self->ParseData();
    });
    // Covers a save that finished loading before this row was enabled; the callback above covers
    // one that loads later.
    if (SaveManager::isLoadDataDone) ParseData();
}

void BagManagerUI::OnDisable() {
    UserBagDatas::onChangeBagCallback.Remove(this);
    SaveManager::UnRegisterCallbackOnDataLoaded(this);
}

// Each slot is either filled or emptied, so a bag from earlier data cannot stay on display.
void BagManagerUI::ParseData() {
    UserBagDatas* saved = UserBagDatas::Instance();
    for (const auto& item : bags) {
        if (!item) continue;
        UserBagData* bag = nullptr;
        if (saved && saved->TryGetBagBySlotIndex(item->index, bag) && bag)
            item->ParseData(bag);
        else
            item->BagEmpty();
    }
}

void BagManagerUI::OnChangeBagCallback(UserBagData* bag) {
    if (!bag) return;
    for (const auto& item : bags)
        if (item && item->index == bag->slotIndex) item->ParseData(bag);
}

// Answers from what the slots hold, not from the save, so it is false until the row has been
// filled.
bool BagManagerUI::DoHaveBag() const {
    return std::any_of(bags.begin(), bags.end(), [](const auto& item) { return item && item->bagData; });
}

// The loop does not stop at a match, so if two slots shared an index the later one would be
// returned. On failure item is null.
bool BagManagerUI::TryGetSlotByIndex(int index, BagItem*& item) const {
    item = nullptr;
    for (const auto& b : bags)
        if (b && b->index == index) item = b.Get();
    return item != nullptr;
}

// Returns the first free slot in the order of the list, which need not be the order of the index
// values.
bool BagManagerUI::TryGetFreeSlot(BagItem*& item) const {
    item = nullptr;
    for (const auto& b : bags)
        if (b && !b->bagData) {
            item = b.Get();
            return true;
        }
    return false;
}

// Flies the bag's picture to a slot and then hands that slot to the callback. It is for show only:
// no bag is stored here. With no config nothing happens, and the callback is not called either.
void BagManagerUI::AnimationAddBag(engine::Transform* transStart, const BagConfig* config,
                                   std::function<void(BagItem*)> onConplete) {
    if (!config) return;
    BagItem* target = nullptr;
    const bool free = TryGetFreeSlot(target);
    // With every slot taken, the picture heads for the fourth one. A row of three or fewer has no
    // such target, and the callback then gets null at once.
    if (!free) target = bags.size() > 3 ? bags[3].Get() : nullptr;
    if (!target || !imgBagAnim) {
        if (onConplete) onConplete(target);
        return;
    }
    engine::Transform* fly = imgBagAnim->transform();
    if (transStart) fly->SetPosition(transStart->position());
    imgBagAnim->SetSprite(config->sprIcon);
    imgBagAnim->gameObject()->SetActive(true);
    engine::Ref<BagManagerUI> self(this);
    engine::Ref<BagItem> slot(target);
    // Hides the picture before calling back. The callback runs even if the row is gone by then, so
    // whatever waits on the flight can go on.
    auto done = [self, slot, onConplete] {
        if (self && self->imgBagAnim) self->imgBagAnim->gameObject()->SetActive(false);
        if (onConplete) onConplete(slot.Get());
    };
    const engine::Vector3 at = target->transform()->position();
    if (free) {
        if (auto* sound = SoundManager::Instance()) sound->Play("rewards");
        // One jump of height 500 that lands on the slot after a second.
        engine::DOJump(fly, at, 500, 1, 1.0f).OnComplete(done);
        return;
    }
    // The full row's version bounces off the slot and drops away, in two jumps of 0.7 seconds. For
    // a slot at (100, 300) the picture goes to (100, 350) and then to (300, 100). The callback
    // still receives the fourth slot although it is occupied.
    engine::DOTween::Sequence()
        .Append(engine::DOJump(fly, {at.x, at.y + 50, 0}, 400, 1, 0.7f))
        .Append(engine::DOJump(fly, {at.x + 200, at.y - 200, 0}, 400, 1, 0.7f))
        .OnComplete(done);
}
