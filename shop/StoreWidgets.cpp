/*
 * Fills the store's rows, groups and banners from the config catalogues and turns their taps into
 * purchases. A page or group hands each row a pointer to its config entry plus a callback; the row
 * draws itself, and its button leads through StoreHandler to the store data. Store rows parse
 * themselves again when the store data reports a change, and rewrite their texts when the language
 * reloads. Handlers are registered under the widget as key, mostly in OnEnable and OnDisable
 * pairs, and deferred ones hold an engine::Ref that they test before use. The ads-bonus banner
 * runs apart from this, on its own step counter and reset timer.
 */
#include "shop/StoreWidgets.h"

#include <algorithm>

#include "data/FeatureSeams.h"
#include "data/PrivilegeBoostHandler.h"
#include "data/SaveManager.h"
#include "data/UserAdsBonusDatas.h"
#include "gameplay/HomeScene.h"
#include "home/TutorialManager.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/TextFormat.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShortcutExtensions.h"
#include "platform/ui/LayoutRebuilder.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/MessageBox.h"
#include "shell/SoundManager.h"
#include "shop/ShopSeams.h"
#include "shop/StoreHandler.h"
#include "widgets/Shown.h"

namespace {
using widgets::Show;

// Makes a store name fit for a placement key: "Big Pack" becomes "Big_Pack".
std::string BlanksToUnderscores(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

void ClickSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// The handler captures the bare owner pointer, so each owner must call StopLanguage before it goes
// away; the rows do so in OnDisable. T needs a SetItemNameAndPrice that can be called from here.
template <class T>
void ListenToLanguage(T* owner) {
    if (LanguageManager* language = LanguageManager::Instance())
        language->OnLanguageReloaded.Add(owner, [owner] { owner->SetItemNameAndPrice(); });
}

void StopLanguage(engine::Object* owner) {
    if (LanguageManager* language = LanguageManager::Instance()) language->OnLanguageReloaded.Remove(owner);
}

}  // namespace

// ---------------------------------------------------------------- first-purchase badge

const std::string& StoreFirstPurchaseBonusAnim::TITLE() {
    // Composed on the first call and kept, so the word is in whatever language is active at that
    // moment.
    static const std::string title =
        "1ST " + LanguageManager::GetString("DES_PURCHASE", LanguageCategory::Common);
    return title;
}

// Null clears the reward, which also stops Update, and hides the whole badge. Otherwise the badge
// starts on its title side with a fresh timer, so the first switch to the value comes one full
// INTERVAL later.
void StoreFirstPurchaseBonusAnim::ParseReward(const RewardConfig* reward) {
    if (!reward) {
        _reward.reset();
        Show(_gUI, false);
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    Show(_gUI, true);
    // A copy is kept, so the caller's reward may be a temporary; StoreCoinLayoutGroup passes the
    // front of a local list.
    _reward = *reward;
    value = reward->GetRewardValue();
    // The amount is shown as an addition: "x500" becomes "+500". Each x in the text is replaced,
    // not just the first.
    std::replace(value.begin(), value.end(), 'x', '+');
    title = TITLE();
    _sideShowingTitle = true;
    _timer = 0;
    if (_tmpValueBonus) _tmpValueBonus->SetText(title);
}

void StoreFirstPurchaseBonusAnim::Update() {
    if (!_reward) return;
    _timer += static_cast<float>(engine::Time::deltaTime());
    if (_timer < INTERVAL) return;
    // Restarts from zero instead of subtracting INTERVAL, so a long frame causes one switch and
    // not several in a row.
    _timer = 0;
    SwitchText();
}

// Swaps title and value while the label is scaled to nothing: it shrinks in 0.075 s, changes its
// text at scale 0, then grows back in 0.5 s.
void StoreFirstPurchaseBonusAnim::SwitchText() {
    _sideShowingTitle = !_sideShowingTitle;
    if (!_tmpValueBonus) return;
    engine::Transform* text = _tmpValueBonus->transform();
    // Ends a switch that is still running, so that two sequences never scale the same label at
    // once. It finds the earlier one through the SetTarget call at the end of this method.
    engine::DOTween::Kill(text);
    engine::Ref<StoreFirstPurchaseBonusAnim> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.Append(engine::DOScale(text, 0.0f, 0.075f));
    // Runs later, when the badge or its label may be gone, hence both tests. It reads the side at
    // that moment, not at the time the sequence was built.
    sequence.AppendCallback([self] {
        if (self && self->_tmpValueBonus)
            self->_tmpValueBonus->SetText(self->_sideShowingTitle ? self->title : self->value);
    });
    sequence.Append(engine::DOScale(text, 1.0f, 0.5f));
    sequence.SetTarget(text);
}

// ---------------------------------------------------------------- one row

void StoreItem::Awake() {
    engine::Ref<StoreItem> self(this);
    if (btPurchase)
        btPurchase->onClick.AddListener(this, [self] {
            if (self) self->ClickPurchase();
        });
}

// A row parses itself again after any store change, not just its own, which keeps its remaining
// count and button state current. The callback goes in by value, so it is copied before ParseData
// overwrites the field.
void StoreItem::OnEnable() {
    engine::Ref<StoreItem> self(this);
    UserStoreDatas::onStoreCallback.Add(this, [self](UserStoreData&) {
        if (self && self->config) self->ParseData(self->config, self->callback);
    });
    ListenToLanguage(this);
}

void StoreItem::OnDisable() {
    UserStoreDatas::onStoreCallback.Remove(this);
    StopLanguage(this);
}

// Looks up the entry's purchase counter on first need and keeps it in datas. It stays null without
// a config or store data, and the next call then tries again.
UserStoreData* StoreItem::StoreData() {
    if (!datas && config)
        if (UserStoreDatas* store = UserStoreDatas::Instance()) store->TryAddUserStoreData(*config, datas);
    return datas;
}

// A limit of -1 means unlimited and needs no counter. For a limited entry, LimitPurchase()
// returning true means that a purchase is still allowed; with no counter the row cannot be bought.
bool StoreItem::IsCanPurchase() {
    if (!config) return false;
    if (config->limitInDay == -1) return true;
    UserStoreData* counter = StoreData();
    return counter && counter->LimitPurchase();
}

// Purchases left today: a limit of 5 with currentReward at 2 gives 3. The result is -1 for an
// unlimited entry, 0 without a config, and the full limit when there is no counter yet.
int32_t StoreItem::LimitedInDay() {
    if (!config) return 0;
    if (config->limitInDay == -1) return -1;
    UserStoreData* counter = StoreData();
    return counter ? config->limitInDay - counter->currentReward : config->limitInDay;
}

// Only a price in booster id 0 asks for confirmation; other prices go straight to Purchase.
bool StoreItem::NeedConfirmPurchase() const {
    return config && config->cost.type == CostType::BOOSTER && config->cost.id == 0;
}

bool StoreItem::IsCanClaimFree() {
    // IsCanPurchase must come first, as it is what rules out a null config before the cost is
    // read.
    return IsCanPurchase() && config->cost.type == CostType::FREE;
}

// Also the refresh path: the store callback calls it again with the same entry. A null entry only
// clears the row's config and callback and leaves the visuals as they were.
void StoreItem::ParseData(const StoreConfig* entry, StorePurchaseCallback purchaseCallback) {
    // The counter belongs to the previous entry, so it must be dropped when the entry changes or
    // the limit would be checked against the wrong item. For the same entry it is kept.
    if (entry != config) datas = nullptr;
    config = entry;
    callback = std::move(purchaseCallback);
    if (!config) return;
    // config is a bare pointer into the catalogue, so the row holds the catalogue too and its
    // entry stays valid while shown.
    if (!catalogue_) catalogue_ = StoreConfigs::Instance();
    if (imgIcon) imgIcon->SetSprite(config->sprIcon.Get());
    if (txtReward) txtReward->SetText(config->GetRewardValue());
    SetItemNameAndPrice();
    if (btPurchase) btPurchase->SetInteractable(IsCanPurchase());
    Show(panelLimited, config->limitInDay != -1);
    if (txtLimited && config->limitInDay != -1) txtLimited->SetText(std::to_string(LimitedInDay()));
    // The two boost badges are separate: this one shows what a boost adds to the reward, the next
    // what it takes off the price. An empty string means there is no such boost.
    const std::string gemBoost = config->GetGemBoostStringIfHas();
    if (_gBoostAddValue && !gemBoost.empty()) {
        _gBoostAddValue->SetActive(true);
        if (_tmpValueBoostAdd) _tmpValueBoostAdd->SetText(gemBoost);
    }
    // A cost may have no view; it then counts as having no discount.
    StoreCostView* view = config->cost.CostViewAction();
    const std::string priceBoost = view ? view->GetDiscountByBoostString() : std::string();
    if (_gBoostSubtractValue && !priceBoost.empty()) {
        _gBoostSubtractValue->SetActive(true);
        if (_tmpValueBoostSubtract) _tmpValueBoostSubtract->SetText(priceBoost);
    }
}

void StoreItem::SetItemNameAndPrice() {
    if (!config) return;
    if (txtPrice) txtPrice->SetText(config->GetCost());
    if (txtName) txtName->SetText(config->GetStoreName());
}

// Shared by the click handlers, which differ only in the placement name. The placement is reported
// on the tap, before any confirmation, so a declined purchase is reported too.
void StoreItem::ConfirmThenPurchase(const std::string& placement) {
    if (!config) return;
    ClickSound();
    GameManager::OnButtonClicked.Invoke(placement);
    if (!NeedConfirmPurchase()) {
        Purchase();
        return;
    }
    MessageBox* box = MessageBox::Instance();
    if (!box) return;
    // The box is answered later, by which time the row may have been destroyed; a yes then does
    // nothing.
    engine::Ref<StoreItem> self(this);
    box->ShowMessageBox(LanguageManager::GetString("DES_PURCHASE", LanguageCategory::Common),
                        LanguageManager::GetString("DES_ARE_YOU_SURE", LanguageCategory::Common))
        .SetEvent(
            [self] {
                if (self) self->Purchase();
            },
            [] {});
}

// A store name of "Big Pack" is reported as "Package_Big_Pack".
void StoreItem::ClickPurchase() {
    if (!config) return;
    ConfirmThenPurchase(engine::FormatText("Package_{0}", {BlanksToUnderscores(config->StoreName())}));
}

void StoreItem::Purchase() {
    if (!config) return;
    StoreHandler::PurchaseItem(*config, nullptr);
    // The row's callback hears the tap, not the payment's result.
    if (callback) callback(*config);
}

void StoreItem::AddTutorialHightLight() {
    if (!btPurchase) return;
    constexpr int kStep = 301;
    // The highlight hooks its own click into the button when it wakes; a second call reuses it
    // rather than moving the tutorial on twice per tap.
    engine::GameObject* button = btPurchase->gameObject();
    TutorialHighLight* highLight = button->GetComponent<TutorialHighLight>();
    if (!highLight) highLight = button->AddComponent<TutorialHighLight>();
    highLight->step = kStep;
    // It registered itself while its step was still 0.
    if (TutorialManager* manager = TutorialManager::Instance()) manager->RegisterHighlight(kStep, highLight);
}

// Adds a further listener beside the row's own, which Awake registered under the row itself as
// key. Callers should bring their own key, since UnassignClick removes by key alone and the row's
// key would take its purchase click away.
void StoreItem::AssignClick(const engine::EventKey& key, std::function<void()> action) {
    if (btPurchase && action) btPurchase->onClick.AddListener(key, std::move(action));
}

void StoreItem::UnassignClick(const engine::EventKey& key) {
    if (btPurchase) btPurchase->onClick.RemoveListener(key);
}

// ---------------------------------------------------------------- coin and gem rows

void StoreCoinItem::ParseData(const StoreConfig* entry, StorePurchaseCallback purchaseCallback) {
    StoreItem::ParseData(entry, std::move(purchaseCallback));
    if (const StoreCoinConfig* pack = _coinConfig(); pack && _bg && !pack->_sprBG.empty())
        _bg->SetSprite(pack->_sprBG.Get());
}

// Shows the out-of-stock text in place of the price once the daily limit is reached. The name
// comes from the entry's id, so id 3 looks up "STORE_ITEM_3_TITLE".
void StoreCoinItem::SetItemNameAndPrice() {
    if (!config) return;
    if (txtPrice)
        txtPrice->SetText(IsCanPurchase()
                              ? config->GetCost()
                              : LanguageManager::GetString("DES_OUTSTOCK", LanguageCategory::Common));
    if (txtName)
        txtName->SetText(LanguageManager::GetString(
            engine::FormatText("STORE_ITEM_{0}_TITLE", {std::to_string(config->id)}),
            LanguageCategory::Feature));
}

void StoreCoinItem::ClickInfo() {
    if (!config) return;
    const std::string description =
        LanguageManager::GetStringFormat("BOOSTER_{0}_DES", LanguageCategory::Common, std::string("Coin"));
    RewardDisplay::ShowRewardDetail(config->StoreName(), config->sprIcon.Get(), description);
}

void StoreCoinItem::ClickPurchase() {
    if (!config) return;
    ConfirmThenPurchase(engine::FormatText("Shop_Booster_{0}", {BlanksToUnderscores(config->StoreName())}));
}

// A null reward hides the badge.
void StoreCoinItem::SetFirstPurchaseBonus(const RewardConfig* reward) {
    if (_firstPurchaseAnim) _firstPurchaseAnim->ParseReward(reward);
}

// ---------------------------------------------------------------- bag rows

const BagConfig* StoreBagItem::bagConfig() const {
    if (!config || config->rewards.size() != 1 || config->rewards.front().type != RewardType::Bag)
        return nullptr;
    return bags_ ? bags_->GetBagConfigById(config->rewards.front().id) : nullptr;
}

void StoreBagItem::ParseData(const StoreConfig* entry, StorePurchaseCallback purchaseCallback) {
    if (!bags_) bags_ = BagConfigs::Instance();
    StoreItem::ParseData(entry, std::move(purchaseCallback));
    // Replaces the name the base parse has just written, so this must stay after it.
    if (config && txtName) txtName->SetText(config->StoreName());
}

// Opens the bag dialog with the entry's own cost as the price to show. An entry that is not a
// single bag just plays the click.
void StoreBagItem::ClickInfo() {
    ClickSound();
    if (const BagConfig* bag = bagConfig()) BagDialogSeam::ShowBag(*bag, config->cost);
}

void StoreBagItem::OnEnable() {
    // Re-parsed after each store purchase like any row; its name does not follow the language.
    engine::Ref<StoreBagItem> self(this);
    UserStoreDatas::onStoreCallback.Add(this, [self](UserStoreData&) {
        if (self && self->config) self->ParseData(self->config, self->callback);
    });
}

// ---------------------------------------------------------------- groups

void StoreLayoutGroup::Awake() {
    // The template serves only as the source for copies and must not show up as a row itself.
    if (itemTemplate) itemTemplate->gameObject()->SetActive(false);
}

// Returns row i, reusing a living one and otherwise making a copy of the template. A slot whose
// row was destroyed is refilled in place, while an index past the end is appended, so callers
// should go through the indices in ascending order. Null means there is no template or panel, or
// that the copy failed. created tells the caller whether this call made the row.
StoreItem* StoreLayoutGroup::RowAt(std::size_t i, bool& created) {
    created = false;
    if (i < items.size() && items[i]) return items[i].Get();
    if (!itemTemplate || !panelItem) return nullptr;
    StoreItem* row = engine::Instantiate(itemTemplate.Get(), panelItem->gameObject());
    if (!row) return nullptr;
    // The template was switched off in Awake, so its copies need switching on.
    row->gameObject()->SetActive(true);
    if (i < items.size())
        items[i] = engine::Ref<StoreItem>(row);
    else
        items.emplace_back(row);
    created = true;
    return row;
}

void StoreLayoutGroup::ParseData(const std::vector<const StoreConfig*>& configs,
                                 StorePurchaseCallback callback) {
    for (std::size_t i = 0; i < configs.size(); ++i) {
        bool created = false;
        if (StoreItem* row = RowAt(i, created)) row->ParseData(configs[i], callback);
    }
    // Recomputes the panel at once, since rows may have been added or have changed size.
    if (panelItem) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panelItem.Get());
}

// Returns the first row, in display order, that is free and still within its daily limit, or null
// if there is none.
StoreItem* StoreLayoutGroup::GetFreeItemCamCollect() {
    for (auto& row : items)
        if (row && row->IsCanClaimFree()) return row.Get();
    return nullptr;
}

void StoreLayoutGroup::ParseTitle(const std::string& text) {
    if (txtGroupTitle) txtGroupTitle->SetText(text);
}

// Does what the base group does and adds the first-purchase badges. Each row gets a wrapped
// callback that runs the caller's own and then checks whether the badges should go.
void StoreCoinLayoutGroup::ParseData(const std::vector<const StoreConfig*>& configs,
                                     StorePurchaseCallback callback) {
    engine::Ref<StoreCoinLayoutGroup> self(this);
    StorePurchaseCallback extended = [self, callback](const StoreConfig& entry) {
        if (callback) callback(entry);
        if (self) self->ReloadFirstPurchase(entry);
    };
    UserStoreDatas* store = UserStoreDatas::Instance();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        bool created = false;
        StoreItem* row = RowAt(i, created);
        if (!row) continue;
        row->ParseData(configs[i], extended);
        auto* coinRow = dynamic_cast<StoreCoinItem*>(row);
        // Badges are set only on rows made by this call. Parsing an existing row again leaves its
        // badge, and the badge's running timer, untouched.
        if (!created || !coinRow) continue;
        const StoreCoinConfig* pack = coinRow->_coinConfig();
        RewardList bonus = pack ? pack->rewardsFirstPurchase() : RewardList{};
        // The badge needs all three: store data, no purchase made so far, and a bonus in this
        // pack. Only the first bonus reward is shown.
        const bool showBadge = store && !store->isPurchased && !bonus.empty();
        coinRow->SetFirstPurchaseBonus(showBadge ? &bonus.front() : nullptr);
    }
    if (panelItem) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panelItem.Get());
}

// Clears the badge from every coin row, not just the tapped one, because a first purchase counts
// for the whole store. It acts only for a real-money entry and only if the store data already has
// isPurchased set when it is called.
void StoreCoinLayoutGroup::ReloadFirstPurchase(const StoreConfig& entry) {
    UserStoreDatas* store = UserStoreDatas::Instance();
    if (entry.cost.type != CostType::IAP || !store || !store->isPurchased) return;
    // A destroyed row yields null from the cast and is passed over.
    for (auto& row : items)
        if (auto* coinRow = dynamic_cast<StoreCoinItem*>(row.Get())) coinRow->SetFirstPurchaseBonus(nullptr);
}

// ---------------------------------------------------------------- the store page

StoreLayout* StoreLayout::CreateIn(engine::GameObject* parent) {
    auto found = engine::Assets::Get<engine::Template>(kTemplate);
    StoreLayout* layout = found ? found->Instantiate<StoreLayout>(parent) : nullptr;
    if (!layout) return nullptr;
    layout->ParseData();
    layout->DelayRebuildLayout();
    return layout;
}

void StoreLayout::OnEnable() {
    engine::Ref<StoreLayout> self(this);
    if (LanguageManager* language = LanguageManager::Instance())
        language->OnLanguageReloaded.Add(this, [self] {
            if (self) self->ParseGroupTitles();
        });
    // Fills the page again when the home scene reports that it is set up. The handler takes itself
    // off first, so it runs once per enable; OnDisable removes it if that moment never came.
    HomeScene::onSceneInitCallback.Add(this, [self] {
        if (!self) return;
        HomeScene::onSceneInitCallback.Remove(self.Get());
        self->ParseData();
        self->DelayRebuildLayout();
    });
}

void StoreLayout::OnDisable() {
    StopLanguage(this);
    HomeScene::onSceneInitCallback.Remove(this);
}

// Safe to repeat, since the groups reuse their rows. Without a catalogue nothing is filled and
// parsed_ stays unset.
void StoreLayout::ParseData() {
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    if (!catalogue) return;
    // Collects addresses of the catalogue's own entries. The list must be taken by reference,
    // because with a copy the rows would keep pointers to entries that are gone on return.
    auto pointers = [](const auto& list) {
        std::vector<const StoreConfig*> out;
        for (const auto& entry : list) out.push_back(&entry);
        return out;
    };
    const StorePurchaseCallback nothing = [](const StoreConfig&) {};
    if (coinsLayout) coinsLayout->ParseData(pointers(catalogue->coins), nothing);
    if (boostersLayout) boostersLayout->ParseData(pointers(catalogue->boosters), nothing);
    // The catalogue's gems list feeds the skipits group.
    if (skipitsLayout) skipitsLayout->ParseData(pointers(catalogue->gems), nothing);
    if (_bannerCoinReward) _bannerCoinReward->ParseData();
    ParseGroupTitles();
    parsed_ = true;
}

void StoreLayout::ParseGroupTitles() {
    if (coinsLayout)
        coinsLayout->ParseTitle(LanguageManager::GetString("BOOSTER_Coin_NAME", LanguageCategory::Common));
    if (boostersLayout) boostersLayout->ParseTitle("Booster");
    if (skipitsLayout)
        skipitsLayout->ParseTitle(
            LanguageManager::GetString("BOOSTER_SkipadsTicket_NAME", LanguageCategory::Common));
}

// Rebuilds the panel three times, about 0.1, 0.2 and 0.3 s after the start, so sizes that settle
// over the first frames are still picked up. The panel is tested after each wait because it may
// have gone in the meantime.
engine::Routine StoreLayout::Rebuild() {
    for (int i = 0; i < 3; ++i) {
        co_await engine::WaitForSeconds(0.1);
        if (panel) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel.Get());
    }
}

void StoreLayout::DelayRebuildLayout() {
    // The coroutine is started only on an active page; a hidden one skips the delayed passes.
    if (gameObject()->activeInHierarchy()) StartCoroutine(Rebuild());
}

// Scrolls the page to a group; a missing group, or one without a RectTransform, leaves the scroll
// where it is.
void StoreLayout::MoveTo(engine::Component* group) {
    auto* target = group ? dynamic_cast<engine::RectTransform*>(group->transform()) : nullptr;
    if (target && scrollMovetoTarget) scrollMovetoTarget->OnMoveToCenter(target);
}

void StoreLayout::MoveToCoin() {
    MoveTo(coinsLayout.Get());
}
void StoreLayout::MoveToSkipit() {
    MoveTo(skipitsLayout.Get());
}
void StoreLayout::MoveToBooster() {
    MoveTo(boostersLayout.Get());
}

// Scrolls to the first free item and returns it, with coins taking precedence over boosters. The
// skipits group is not searched, and null means the page has not moved.
StoreItem* StoreLayout::MoveToFreeItem() {
    if (StoreItem* free = coinsLayout ? coinsLayout->GetFreeItemCamCollect() : nullptr) {
        MoveToCoin();
        return free;
    }
    if (StoreItem* free = boostersLayout ? boostersLayout->GetFreeItemCamCollect() : nullptr) {
        MoveToBooster();
        return free;
    }
    return nullptr;
}

// ---------------------------------------------------------------- no-ads offer

void StoreNoAdsPackage::Awake() {
    engine::Ref<StoreNoAdsPackage> self(this);
    if (btPurchase)
        btPurchase->onClick.AddListener(this, [self] {
            if (self) self->ClickPurchase();
        });
}

void StoreNoAdsPackage::OnEnable() {
    engine::Ref<StoreNoAdsPackage> self(this);
    // Hides the offer as soon as the ads are removed, and shows it again if the callback reports
    // false.
    UserStoreDatas::onRemoveAdsCallback.Add(this, [self](bool removed) {
        if (self) self->gameObject()->SetActive(!removed);
    });
    if (LanguageManager* language = LanguageManager::Instance())
        language->OnLanguageReloaded.Add(this, [self] {
            if (self) self->SetTextContents();
        });
}

void StoreNoAdsPackage::OnDisable() {
    StopLanguage(this);
}

// An entry given to ParseData wins; otherwise the catalogue's no-ads package is used. Null is
// possible only while neither the entry nor the catalogue is set.
const StoreConfig* StoreNoAdsPackage::Config() const {
    if (config) return config;
    return catalogue_ ? &catalogue_->noAdsPackage : nullptr;
}

// entry may be null, which selects the catalogue's package. When the ads are already removed the
// offer hides and returns before storing anything, so isLoadDoneData stays as it was.
void StoreNoAdsPackage::ParseData(const StoreConfig* entry, std::function<void()> buySucessCb) {
    UserStoreDatas* store = UserStoreDatas::Instance();
    if (store && store->IsRemoveAds()) {
        gameObject()->SetActive(false);
        return;
    }
    if (!catalogue_) catalogue_ = StoreConfigs::Instance();
    config = entry;
    buySuccessCb = std::move(buySucessCb);
    isLoadDoneData = true;
    // Read only after config and catalogue_ are set, as Config() depends on both.
    const StoreConfig* package = Config();
    // The last reward is shown as an extra unless it is the ad removal itself: No_Ads plus coins
    // shows the coins, No_Ads alone shows nothing more.
    const bool extra =
        package && !package->rewards.empty() && package->rewards.back().type != RewardType::No_Ads;
    if (_rewardExtra) {
        _rewardExtra->gameObject()->SetActive(extra);
        if (extra) _rewardExtra->ParseData(&package->rewards.back(), false);
    }
    SetTextContents();
}

// Also runs on a language reload. Without a package there is nothing to sell, so the offer hides
// itself.
void StoreNoAdsPackage::SetTextContents() {
    const StoreConfig* package = Config();
    if (!package) {
        gameObject()->SetActive(false);
        return;
    }
    const std::string id = std::to_string(package->id);
    if (txtName)
        txtName->SetText(LanguageManager::GetString(engine::FormatText("STORE_GROUP_{0}_TITLE", {id}),
                                                    LanguageCategory::Feature));
    if (txtDescription)
        txtDescription->SetText(LanguageManager::GetString(engine::FormatText("STORE_GROUP_{0}_DES", {id}),
                                                           LanguageCategory::Feature));
    if (txtPrice) txtPrice->SetText(package->GetCost());
}

void StoreNoAdsPackage::ClickPurchase() {
    ClickSound();
    Purchase();
}

void StoreNoAdsPackage::Purchase() {
    const StoreConfig* package = Config();
    if (!package) return;
    GameManager::OnButtonClicked.Invoke(engine::FormatText("Package_{0}", {std::string("RemoveAdsOffer")}));
    engine::Ref<StoreNoAdsPackage> self(this);
    // Unlike a StoreItem's callback, this one runs only after a granted purchase. The widget may
    // be gone by then, hence the test of self.
    StoreHandler::PurchaseItem(*package, [self](bool ok) {
        if (ok && self && self->buySuccessCb) self->buySuccessCb();
    });
}

// ---------------------------------------------------------------- store packages

void StorePackageItem::Awake() {
    engine::Ref<StorePackageItem> self(this);
    if (btPurchase)
        btPurchase->onClick.AddListener(this, [self] {
            if (self) self->ClickPurchase();
        });
}

// The value badge shows only for a rate above 0; at 0 or below it is hidden and its text left
// alone.
void StorePackageItem::ParseXValue() {
    if (!config) return;
    Show(goXValue, config->rateValue > 0);
    if (txtXValue && config->rateValue > 0)
        txtXValue->SetText(LanguageManager::GetStringFormat("DES_XVALUE", LanguageCategory::Common,
                                                            engine::PlainNumber(config->rateValue)));
}

void StorePackageItem::ParseData(const StorePackageConfig* entry,
                                 std::function<void(const StorePackageConfig&)> cb) {
    config = entry;
    callback = std::move(cb);
    if (!config) return;
    // Without the asset configs or a matching tier, the background keeps the sprite it already
    // has.
    if (auto assets = PackageAssetConfigs::Instance(); assets && imgBG)
        if (const PackageAssetConfig* tier = assets->GetPackageAssetTier(config->tierBG))
            imgBG->SetSprite(tier->sprBG.Get());
    if (txtDescription) txtDescription->SetText(config->description);
    SetItemNameAndPrice();
    if (txtDiscount) txtDiscount->SetText(config->GetDiscountValue());
    ParseXValue();
    ParseReward();
}

void StorePackageItem::SetItemNameAndPrice() {
    if (!config) return;
    if (txtPrice) txtPrice->SetText(config->GetCost());
    if (txtName) txtName->SetText(config->GetStoreName());
}

void StorePackageItem::ParseReward() {
    if (config && rewardLayout) rewardLayout->ParseData(config->rewards, false);
}

void StorePackageItem::ClickPurchase() {
    if (!config) return;
    ClickSound();
    GameManager::OnButtonClicked.Invoke(
        engine::FormatText("Package_{0}", {BlanksToUnderscores(config->StoreName())}));
    engine::Ref<StorePackageItem> self(this);
    // The entry is captured now because the row may be given another package before the payment
    // ends; the callback then still names the one that was bought.
    const StorePackageConfig* entry = config;
    StoreHandler::PurchaseItem(*config, [self, entry](bool ok) {
        if (ok && self && self->callback) self->callback(*entry);
    });
}

// Runs the base parse first, then replaces the value text it wrote. A rate of exactly 1 shows the
// package's description in place of the usual multiplier text.
void StorePackageItemVerT::ParseData(const StorePackageConfig* entry,
                                     std::function<void(const StorePackageConfig&)> cb) {
    StorePackageItem::ParseData(entry, std::move(cb));
    if (!config || !txtXValue || config->rateValue <= 0) return;
    std::string text = config->rateValue == 1
                           ? config->description
                           : LanguageManager::GetStringFormat("DES_XVALUE", LanguageCategory::Common,
                                                              engine::PlainNumber(config->rateValue));
    // Removes each line-break tag that is followed by a blank, five characters together, so the
    // text stays on one line. The search restarts from the beginning after each cut, so it ends
    // only when none is left.
    for (std::size_t at; (at = text.find("<br> ")) != std::string::npos;) text.erase(at, 5);
    txtXValue->SetText(text);
}

// Spreads the rewards over three layouts: the first, the middle ones, and the last. With A, B, C,
// D they show A, then B and C, then D; with A and B the middle is empty; with A alone only the
// first is filled. When the first reward is No_Ads, its own panel takes the place of the first
// layout.
void StorePackageItemVerT::ParseReward() {
    if (!config) return;
    const RewardList& rewards = config->rewards;
    const bool noAdsFirst = !rewards.empty() && rewards.front().type == RewardType::No_Ads;
    Show(_gNoAds, noAdsFirst);
    if (rewardLayout) {
        rewardLayout->gameObject()->SetActive(!noAdsFirst && !rewards.empty());
        if (!noAdsFirst && !rewards.empty()) rewardLayout->ParseData(RewardList{rewards.front()}, false);
    }
    if (rewardLayout2)
        rewardLayout2->ParseData(
            rewards.size() > 2 ? RewardList(rewards.begin() + 1, rewards.end() - 1) : RewardList{}, false);
    if (rewardLayout3)
        rewardLayout3->ParseData(rewards.size() > 1 ? RewardList{rewards.back()} : RewardList{}, false);
}

void StorePackageGroup::Awake() {
    if (itemTemplate) itemTemplate->gameObject()->SetActive(false);
}

// Fills itself from the catalogue's packages, so no page has to do it. The callback does nothing.
void StorePackageGroup::Start() {
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    if (!catalogue) return;
    std::vector<const StorePackageConfig*> all;
    for (const StorePackageConfig& entry : catalogue->packages) all.push_back(&entry);
    ParseData(all, [](const StorePackageConfig&) {});
}

// Reuses rows by index and adds new ones only at the end. If a row cannot be made the whole call
// stops there, without the final layout rebuild; an existing slot whose row has gone is skipped.
void StorePackageGroup::ParseData(const std::vector<const StorePackageConfig*>& configs,
                                  std::function<void(const StorePackageConfig&)> callback) {
    for (std::size_t i = 0; i < configs.size(); ++i) {
        if (i >= items.size()) {
            StorePackageItem* row = itemTemplate && panelPackage
                                        ? engine::Instantiate(itemTemplate.Get(), panelPackage->gameObject())
                                        : nullptr;
            if (!row) return;
            row->gameObject()->SetActive(true);
            items.emplace_back(row);
        }
        if (StorePackageItem* row = items[i].Get()) row->ParseData(configs[i], callback);
    }
    if (panelPackage) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panelPackage.Get());
}

void StorePackageGroup::MoveToPage(int page) {
    // The pager clamps the page itself.
    if (scrollSnap) scrollSnap->GoToScreen(page);
}

// ---------------------------------------------------------------- ads-bonus banner

namespace {
// Passed both to the payment and to the reward list, so the two carry the same placement.
constexpr const char* kAdsBonusWhere = "Store_AdsBonus";
}  // namespace

void BannerCoinAdsRewards::Awake() {
    // The button sits on the container that ParseWatchState shows and hides, so hiding the
    // container takes the click away as well.
    auto* button = btnWatchAdsContain ? btnWatchAdsContain->GetComponent<engine::Button>() : nullptr;
    engine::Ref<BannerCoinAdsRewards> self(this);
    if (button)
        button->onClick.AddListener(this, [self] {
            if (self) self->ClickWatchAds();
        });
}

// Three events lead to the same refresh: the home scene being set up, the save data being loaded,
// and an ads reward being reported. The step passed by the last one is ignored, as ParseData reads
// the current step itself.
void BannerCoinAdsRewards::OnEnable() {
    engine::Ref<BannerCoinAdsRewards> self(this);
    auto parse = [self] {
        if (self) self->ParseData();
    };
    HomeScene::onSceneInitCallback.Add(this, parse);
    SaveManager::RegisterCallbackOnDataLoaded(this, parse);
    UserAdsBonusDatas::callbackAdsReward.Add(this, [self](int32_t) {
        if (self) self->ParseData();
    });
}

void BannerCoinAdsRewards::OnDisable() {
    HomeScene::onSceneInitCallback.Remove(this);
    SaveManager::UnRegisterCallbackOnDataLoaded(this);
    UserAdsBonusDatas::callbackAdsReward.Remove(this);
}

// The config of the step now due, or null once all are done: with 5 configs, step 4 gives the last
// and step 5 gives null. It is also null before ParseData has loaded the configs. The range test
// must precede the cast, as a negative step would become a huge index.
const AdsBonusConfig* BannerCoinAdsRewards::CurrentAdsBonusConfig() const {
    const UserAdsBonusDatas* datas = UserAdsBonusDatas::Instance();
    if (!adsBonusConfigs || !datas) return nullptr;
    const int32_t step = datas->currentStep;
    if (step < 0 || step >= static_cast<int32_t>(adsBonusConfigs->configs.size())) return nullptr;
    return &adsBonusConfigs->configs[static_cast<std::size_t>(step)];
}

void BannerCoinAdsRewards::ParseData() {
    if (!adsBonusConfigs) adsBonusConfigs = AdsBonusConfigs::Instance();
    ParseWatchState();
    ParseRewardState();
}

// Switches the banner between its two faces: the button and reward while steps remain, the reset
// timer and closing text once all are used.
void BannerCoinAdsRewards::ParseWatchState() {
    UserAdsBonusDatas* datas = UserAdsBonusDatas::Instance();
    if (!datas || !adsBonusConfigs) return;
    const int32_t steps = static_cast<int32_t>(adsBonusConfigs->configs.size());
    const bool remaining = datas->currentStep < steps;
    Show(btnWatchAdsContain, remaining);
    Show(timerResetContain, !remaining);
    Show(desTitle, remaining);
    Show(desComplete, !remaining);
    if (rewardUI) rewardUI->gameObject()->SetActive(remaining);
    if (remaining) {
        const AdsBonusConfig* current = CurrentAdsBonusConfig();
        const bool free = current && current->cost.type == CostType::FREE;
        const std::string tail = free ? LanguageManager::GetString("DES_CLAIM", LanguageCategory::Common)
                                      : GameUtils::GetTextMeshSpriteIcon("ads", 40);
        if (tmpWatchAdsLeft)
            tmpWatchAdsLeft->SetText(engine::FormatText(
                "{0}/{1} {2}", {std::to_string(steps - datas->currentStep), std::to_string(steps), tail}));
        // A negative time keeps Update idle while there are steps to watch.
        remainTime = -1;
    } else {
        remainTime = datas->GetTimeRemain();
    }
}

// Having no steps left is a normal state and returns quietly; the errors below are for bad data
// only. Since remaining already covers a missing instance and the upper bound, a null current
// there means a negative step.
void BannerCoinAdsRewards::ParseRewardState() {
    const AdsBonusConfig* current = CurrentAdsBonusConfig();
    UserAdsBonusDatas* datas = UserAdsBonusDatas::Instance();
    const bool remaining = datas && adsBonusConfigs &&
                           datas->currentStep < static_cast<int32_t>(adsBonusConfigs->configs.size());
    if (!remaining) return;
    if (!current) {
        engine::Log::Error("AdsBonusCf Null");
        return;
    }
    if (!current->hasReward) {
        engine::Log::Error("RewardCf Null");
        return;
    }
    if (rewardUI) rewardUI->ParseData(&current->reward, false);
}

// Runs only while the reset countdown is above zero. At its end the banner is parsed again, which
// either shows the new steps or takes up the time still left.
void BannerCoinAdsRewards::Update() {
    if (remainTime <= 0) return;
    remainTime -= engine::Time::deltaTime();
    // One second is added before formatting, so 0.4 s left is formatted as 1.4 and the display
    // does not reach zero early.
    if (tmpRemainTimer) tmpRemainTimer->SetText(GameUtils::ConvertFloatToTimeLargestTwoUnit(remainTime + 1));
    if (remainTime > 0) return;
    if (UserAdsBonusDatas* datas = UserAdsBonusDatas::Instance()) remainTime = datas->GetTimeRemain();
    ParseData();
}

// Pays the step's cost, then shows the reward, claims the step and counts a watched video. Nothing
// is given when the payment fails.
void BannerCoinAdsRewards::ClickWatchAds() {
    ClickSound();
    const AdsBonusConfig* current = CurrentAdsBonusConfig();
    if (!current) return;
    // Step and reward are copied before paying because the result may arrive after the current
    // step or the banner has changed. The claim then still applies to the step that was tapped.
    const int32_t step = UserAdsBonusDatas::Instance() ? UserAdsBonusDatas::Instance()->currentStep : 0;
    const RewardConfig reward = current->reward;
    engine::Ref<BannerCoinAdsRewards> self(this);
    current->cost.Use(kAdsBonusWhere, [self, reward, step](bool paid) {
        if (!paid) return;
        RewardDisplay::ShowRewards(RewardConfig::GetUIFinalListReward(reward, kAdsBonusWhere));
        if (UserAdsBonusDatas* datas = UserAdsBonusDatas::Instance()) datas->ClaimStep(step);
        MissionRouter::DoMissionStep(MissionType::WATCH_VIDEO, 1);
        // Comes after ClaimStep so the banner draws the new step. Only this refresh needs the
        // banner to be alive; the reward and the claim go through without it.
        if (self) self->ParseData();
    });
}
