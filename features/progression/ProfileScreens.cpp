/*
 * Shows a player's avatar, frame and statistics in a tabbed dialog, for the player or an opponent,
 * and lets the player choose or buy pictures. UserProfileHandler sits between the screens and the
 * saved data: it resolves saved ids to catalogue entries and carries out selections. A tab pairs
 * catalogue entries with saved records, sorts them and lends each slot a pointer to its entry. A
 * tap on a slot only previews; the buy button goes through Select, which pays if needed, saves and
 * raises the change event. Badges and icons follow the events while enabled.
 */
#include "features/progression/ProfileScreens.h"

#include <algorithm>
#include <charconv>

#include "data/SaveManager.h"
#include "features/progression/ProgressionUi.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "settings/SettingsDialogs.h"
#include "shell/GameManager.h"
#include "shell/LanguageManager.h"

using progression::Bind;
using progression::PlayClick;
using progression::Show;
using progression::Write;

// The two selection events below announce a slot picked for preview. The saved picture's change
// has its own events, raised in Select.
engine::Event<> UserProfileHandler::_onAnyDataChangeCb;
engine::Event<std::shared_ptr<engine::Sprite>> UserProfileTabAvatar::_onAvatarSelectCb;
engine::Event<std::shared_ptr<engine::Sprite>> UserProfileTabFrame::_onAvatarFrameSelectCb;

namespace {

// Set either by the load callback or, when the data was there first, directly in OnEnable;
// disabling the handler does not clear it.
bool loadDone = false;

// Empty until SetVipDialogOpener is called; until then the VIP button plays its click and opens
// nothing.
std::function<void()>& VipOpener() {
    static engine::Fresh<std::function<void()>> opener;
    return opener;
}

// The whole text must be one number: "12" gives 12, while "12a", " 12", an empty text or a value
// beyond 32 bits gives none.
std::optional<int32_t> ParseId(const std::string& text) {
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Null covers both an absent catalogue and an unknown id, so callers need only one test.
const AvatarFrameConfig* Lookup(AvatarConfigType type, int32_t id) {
    auto catalogue = AvatarFrameConfigs::GetInstance(type);
    const AvatarFrameConfig* found = nullptr;
    if (!catalogue || !catalogue->TryGetAvatarFrameConfig(id, found)) return nullptr;
    return found;
}

// The entry owned: a record of its id in the player's profile, or a free price.
bool IsOwnedByPlayer(const AvatarFrameConfig& config) {
    if (config.costConfig.type == CostType::FREE) return true;
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    return profile && profile->GetAvatarNFrameDataById(config.Id);
}

// Selects an owned entry at once, or starts its payment and selects it when that succeeds. For an
// owned entry the result is whether the saved id was set: if the setter reports no change, the
// answer is false and no event goes out.
bool Select(const AvatarFrameConfig& config, bool isFrame) {
    UserInfoDatas* info = UserInfoDatas::Instance();
    if (!info) return false;
    auto makeSelected = [isFrame](const AvatarFrameConfig& entry) {
        // Looked up again instead of captured, because this can run long after Select has
        // returned, when a payment completes.
        UserInfoDatas* data = UserInfoDatas::Instance();
        if (!data) return false;
        // Frame ids are saved as numbers, avatar ids as text.
        const bool changed =
            isFrame ? data->SetUserFrameId(entry.Id) : data->SetUserAvatarId(std::to_string(entry.Id));
        if (!changed) return false;
        (isFrame ? UserProfileHandler::_onAvatarFrameChangeCb : UserProfileHandler::_onAvatarChangeCb)
            .Invoke(entry.Spr());
        return true;
    };
    if (IsOwnedByPlayer(config)) return makeSelected(config);
    // Only a payment that completes within the call gives its answer; a later completion (an ad,
    // a purchase) still unlocks and selects, and the caller has had false.
    struct Answer {
        bool returned = false;
        bool value = false;
    };
    auto answer = std::make_shared<Answer>();
    // A copy, because the caller's reference points into a tab's entry list, which the next
    // ParseData clears; a late payment would otherwise read a dead entry.
    const AvatarFrameConfig entry = config;
    config.costConfig.Use(
        isFrame ? "Booster_Frame" : "Booster_Avatar", [answer, entry, isFrame, makeSelected](bool paid) {
            bool result = false;
            if (!paid) {
                engine::Log::Error("Missing Resource or not have Ads");
            } else if (UserProfileDatas* profile = UserProfileDatas::Instance()) {
                const bool added =
                    isFrame ? profile->UnlockAvatarFrame(entry.Id) : profile->UnlockAvatar(entry.Id);
                if (added) {
                    // Clears the new mark, since the player has just picked this entry and needs
                    // no badge for it.
                    profile->SetAvatarFrameNew(entry.Id, false);
                    makeSelected(entry);
                    // True for the unlock itself, whatever makeSelected answered: the player has
                    // paid and owns the entry.
                    result = true;
                }
            }
            if (!answer->returned) answer->value = result;
        });
    answer->returned = true;
    return answer->value;
}

}  // namespace

// ---------------------------------------------------------------- entries

bool AvatarFrameEntry::IsUnlock() const {
    // Judged by the record attached to this entry, not by a fresh look at the profile. A record
    // with id 0 does not count, and a free entry needs none.
    return (_sortData && _sortData->_id != 0) || config.costConfig.type == CostType::FREE;
}

bool AvatarFrameEntry::ForceCheckIsUnlock() {
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    // Replaces the attached record with the one in the player's own profile, even if the entry was
    // filled from an opponent's. Unlike IsUnlock, a free entry without a record answers false.
    _sortData = profile ? profile->GetAvatarNFrameDataById(config.Id) : nullptr;
    return _sortData != nullptr;
}

std::string AvatarFrameEntry::GetTierName() const {
    return ::GetTierName(config._tier);
}

// Wider than its name: ads and in-app purchases count as well as boosters. A locked entry with
// some other price gets no buy button.
bool AvatarFrameEntry::IsCanBuyByBooster() const {
    const CostType type = config.costConfig.type;
    return type == CostType::BOOSTER || type == CostType::ADS || type == CostType::IAP;
}

std::string GetTierName(int32_t tier) {
    // Tiers are stored from zero and shown from one: tier 0 reads "TIER 1".
    return engine::FormatText("TIER {0}", {tier + 1});
}

// ---------------------------------------------------------------- handler

void UserProfileHandler::OnEnable() {
    SaveManager::RegisterCallbackOnDataLoaded(this, [] { loadDone = true; });
    // Checked after registering, so a load that finished before this handler was enabled still
    // counts.
    if (SaveManager::isLoadDataDone) loadDone = true;
    // The shared widgets below this library read the current pictures through these.
    UserProfileHandlerSeam::Install({
        [] { return sprAvatar(); },
        [] { return sprFrameAvatar(); },
        [] { return IsLoadDone(); },
        [](PlayerModel* model) { Button_ShowOpponentDialog(model); },
    });
}

void UserProfileHandler::OnDisable() {
    SaveManager::UnRegisterCallbackOnDataLoaded(this);
}

bool UserProfileHandler::IsLoadDone() {
    return loadDone;
}

std::shared_ptr<AvatarFrameConfigs> UserProfileHandler::AvatarAssets() {
    return AvatarFrameConfigs::GetInstance(AvatarConfigType::AVATARCONFIG);
}

std::shared_ptr<AvatarFrameConfigs> UserProfileHandler::AvatarFrameAssets() {
    return AvatarFrameConfigs::GetInstance(AvatarConfigType::FRAMECONFIG);
}

// Null when the saved id is not a number or the catalogue has no such entry, so callers must be
// ready for no picture.
std::shared_ptr<engine::Sprite> UserProfileHandler::sprAvatar() {
    const AvatarFrameConfig* avatar = GetCurrentAvatarUI();
    return avatar ? avatar->Spr() : nullptr;
}

std::shared_ptr<engine::Sprite> UserProfileHandler::sprFrameAvatar() {
    const AvatarFrameConfig* frame = GetCurrentFrameUI();
    return frame ? frame->Spr() : nullptr;
}

void UserProfileHandler::AssignOnAnyDataChangeCallback(const engine::EventKey& key, std::function<void()> cb) {
    // Removed first, so one key holds one callback and assigning again replaces the old one.
    _onAnyDataChangeCb.Remove(key);
    _onAnyDataChangeCb.Add(key, std::move(cb));
}

void UserProfileHandler::AssignOnAvatarChangeCallback(const engine::EventKey& key,
                                                      std::function<void(std::shared_ptr<engine::Sprite>)> cb) {
    UserProfileHandlerSeam::AssignOnAvatarChangeCallback(key, std::move(cb));
}

void UserProfileHandler::AssignOnAvatarFrameChangeCallback(
    const engine::EventKey& key, std::function<void(std::shared_ptr<engine::Sprite>)> cb) {
    UserProfileHandlerSeam::AssignOnAvatarFrameChangeCallback(key, std::move(cb));
}

bool UserProfileHandler::GetRandomAvatarNFrameConfig(const AvatarFrameConfig*& avatar,
                                                     const AvatarFrameConfig*& frame) {
    auto avatars = AvatarAssets();
    auto frames = AvatarFrameAssets();
    avatar = avatars ? avatars->GetRandomConfig() : nullptr;
    frame = frames ? frames->GetRandomConfig() : nullptr;
    // True even if a catalogue is absent; the two output pointers are what tell the caller whether
    // anything was found.
    return true;
}

std::string UserProfileHandler::CurrentAvatarID() {
    const ::UserInfoDatas* info = ::UserInfoDatas::Instance();
    return info ? info->CurAvatarID() : std::string();
}

int32_t UserProfileHandler::CurrentFrameID() {
    const ::UserInfoDatas* info = ::UserInfoDatas::Instance();
    return info ? info->CurFrameID() : 0;
}

const AvatarFrameConfig* UserProfileHandler::GetCurrentAvatarUI() {
    // The avatar id is free text in the save, so it has to pass ParseId before the catalogue can
    // be asked.
    const std::optional<int32_t> id = ParseId(CurrentAvatarID());
    return id ? Lookup(AvatarConfigType::AVATARCONFIG, *id) : nullptr;
}

const AvatarFrameConfig* UserProfileHandler::GetCurrentFrameUI() {
    const AvatarFrameConfig* found = Lookup(AvatarConfigType::FRAMECONFIG, CurrentFrameID());
    // This lookup is not silent: each success raises the frame change event, also when reached
    // through sprFrameAvatar. A listener of that event must therefore not ask for the current
    // frame from inside its callback, or it would call itself without end.
    if (found) _onAvatarFrameChangeCb.Invoke(found->Spr());
    return found;
}

bool UserProfileHandler::SelectThisAvatar(const AvatarFrameConfig& config) {
    return Select(config, false);
}

bool UserProfileHandler::SelectThisFrame(const AvatarFrameConfig& config) {
    return Select(config, true);
}

void UserProfileHandler::SetNewAvatarNFrame(int32_t id, bool isNew) {
    if (auto* profile = UserProfileDatas::Instance()) profile->SetAvatarFrameNew(id, isNew);
}

std::vector<int32_t> UserProfileHandler::GetNewAvatarIds() {
    const ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    return profile ? profile->GetNewAvatarIds() : std::vector<int32_t>{};
}

std::vector<int32_t> UserProfileHandler::GetNewFrameIds() {
    const ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    return profile ? profile->GetNewFrameIds() : std::vector<int32_t>{};
}

bool UserProfileHandler::HaveSomethingNew() {
    const ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    return profile && profile->IsHasAnythingNew();
}

bool UserProfileHandler::UnlockAvatar(int32_t id) {
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    // The general change event follows only an unlock the profile accepted, so a refused one
    // causes no redraw.
    if (!profile || !profile->UnlockAvatar(id)) return false;
    _onAnyDataChangeCb.Invoke();
    return true;
}

bool UserProfileHandler::UnlockFrame(int32_t id) {
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    return profile && profile->UnlockAvatarFrame(id);
}

void UserProfileHandler::SetUserName(const std::string& name) {
    if (auto* info = UserInfoDatas::Instance()) info->SetUserName(name);
}

void UserProfileHandler::Button_ShowDialog() {
    PlayClick();
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<UserProfileDialog>(kDialogPath) : nullptr;
    // The player's own data, with the opponent flag off, so the slots get their callbacks and the
    // tabs follow tab changes.
    if (dialog) dialog->ParseData(::UserProfileDatas::Instance(), ::UserInfoDatas::Instance(), false);
}

void UserProfileHandler::Button_ShowOpponentDialog(PlayerModel* model) {
    PlayClick();
    if (!model) return;
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<OpponentProfileDialog>(kOpponentPath) : nullptr;
    // The same fill as the player's dialog, but from the model's data; the flag makes the grids
    // view-only.
    if (dialog) dialog->ParseData(model->ProfileData(), model->InfoData(), true);
}

bool UserProfileHandler::SetStatsWhenEndGameWithPoint(StatsMode mode, bool winGame, int point) {
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    return profile && profile->SetStatsWhenEndGameWithPoint(mode, winGame, point);
}
bool UserProfileHandler::SetStatsWhenJoinGame(StatsMode mode) {
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    return profile && profile->SetStatsWhenJoinGame(mode, 1);
}
bool UserProfileHandler::SetStatsByModeAndField(StatsMode mode, StatsFieldActionType field, double value,
                                                bool isSetAllModes) {
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    if (!profile) return false;
    return isSetAllModes ? profile->SetStatsByModeAndFieldAlongAllModes(mode, field, value)
                         : profile->SetStatsByModeAndField(mode, field, value);
}
bool UserProfileHandler::AddStatsByModeAndField(StatsMode mode, StatsFieldActionType field, double value) {
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    return profile && profile->AddStatsByModeAndField(mode, field, value);
}
bool UserProfileHandler::SetMaxStatsByModeAndField(StatsMode mode, StatsFieldActionType field, double value) {
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    return profile && profile->SetMaxStatsByModeAndField(mode, field, value);
}

// ---------------------------------------------------------------- slots

void AvatarSlot::Awake() {
    Bind(button, this, &AvatarSlot::Button_Selected);
}

// A slot filled while its tab was hidden missed the marks cleared meanwhile: it redraws them.
void AvatarSlot::OnEnable() {
    UserProfileDatas::_onUnlockAvatarCb.Add(this, [this](int32_t id) { OnUnlockAvatar(id); });
    if (_config) OnUnlockAvatar(_myId);
}

// Stands in place of AvatarSlot's version without calling it: avatar and frame unlocks have
// separate events, and a frame slot must hear only its own.
void FrameSlot::OnEnable() {
    UserProfileDatas::_onUnlockAvatarFrameCb.Add(this, [this](int32_t id) { OnUnlockAvatar(id); });
    if (_config) OnUnlockAvatar(_myId);
}

void AvatarSlot::IsSelected(bool on) {
    _isSelected = on;
    Show(selectedObj, on);
}

// Asks the profile directly, so it sees an unlock made after the slot was filled, which the record
// attached to the entry may not show.
bool AvatarSlot::ForceCheckIsUnlocked() const {
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    return _config && profile && profile->GetAvatarNFrameDataById(_myId);
}

const UserAvatarFrameData* AvatarSlot::Data() const {
    const UserAvatarFrameData* record = _config ? _config->Data() : nullptr;
    // The id must match, so a record that does not belong to this slot is treated as none.
    return record && record->_id == _myId ? record : nullptr;
}

bool AvatarSlot::IsNew() const {
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    // Looked up on every call, so a mark cleared elsewhere is gone at the next redraw.
    const UserAvatarFrameData* record = profile ? profile->GetAvatarNFrameDataById(_myId) : nullptr;
    return record && record->isNew;
}

void AvatarSlot::ParseData(const AvatarFrameEntry* config, std::function<void(AvatarSlot*)> callback) {
    _onSelectAvatarCallback = std::move(callback);
    ShowEntry(config);
}

void AvatarSlot::ShowEntry(const AvatarFrameEntry* config) {
    // Kept as a pointer into the tab's entry list, not as a copy: the list must not be resized or
    // sorted while slots are showing it. A null entry leaves the old pictures, but the slot then
    // ignores taps.
    _config = config;
    if (!config) return;
    _myId = config->config.Id;
    Show(lockedObj, !IsUnlocked());
    if (avatarImg) avatarImg->SetSprite(config->config.Spr());
    Show(notiNew, IsNew());
}

void AvatarSlot::Button_Selected() {
    if (!_config) return;
    IsSelected(true);
    if (_onSelectAvatarCallback) _onSelectAvatarCallback(this);
}

void FrameSlot::ParseData(const AvatarFrameEntry* config, std::function<void(AvatarSlot*)> callback) {
    // The base callback is cleared so that a reused slot cannot report a tap through both paths;
    // the caller's function is wrapped to fit the frame slot's own callback type.
    _onSelectAvatarCallback = nullptr;
    _onSelectAvatarFrameCallback = nullptr;
    if (callback)
        _onSelectAvatarFrameCallback = [callback = std::move(callback)](FrameSlot* slot) { callback(slot); };
    ShowEntry(config);
}

void FrameSlot::Button_Selected() {
    if (!_config) return;
    IsSelected(true);
    if (_onSelectAvatarFrameCallback) _onSelectAvatarFrameCallback(this);
}

void AvatarSlot::OnUnlockAvatar(int32_t id) {
    // The unlock event reaches all listening slots, so each one drops ids that are not its own.
    if (id != _myId) return;
    Show(lockedObj, !ForceCheckIsUnlocked());
    Show(notiNew, IsNew());
}

// ---------------------------------------------------------------- avatar and frame tabs

void UserProfileTabAvatar::Awake() {
    TabContent::Awake();
    Bind(btnBuy, this, &UserProfileTabAvatar::Button_SelectThisAvatar);
}

void UserProfileTabAvatar::SortConfigByUnlockedNTier(std::vector<AvatarFrameEntry>& entries,
                                                     const engine::save::List<UserAvatarFrameData>& records) {
    std::map<int32_t, const UserAvatarFrameData*> byId;
    if (records)
        for (const auto& record : *records)
            if (record) byId.emplace(record->_id, record.get());  // the first record of an id wins
    for (AvatarFrameEntry& entry : entries) {
        auto it = byId.find(entry.config.Id);
        // Written for every entry, so one whose id has no record loses any pointer left from an
        // earlier sort.
        entry._sortData = it == byId.end() ? nullptr : it->second;
    }
    // Lower unlock index first, then lower tier index. With keys A (1,0), B (0,2) and C (0,1) the
    // order becomes C, B, A; equal keys keep the catalogue's order because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const AvatarFrameEntry& a, const AvatarFrameEntry& b) {
                         if (a.SortIndexUnlock() != b.SortIndexUnlock())
                             return a.SortIndexUnlock() < b.SortIndexUnlock();
                         return a.SortIndexTier() < b.SortIndexTier();
                     });
}

void UserProfileTabAvatar::ParseData(const engine::save::List<UserAvatarFrameData>* records,
                                     const std::string& currentId, bool isOpponent) {
    avatarConfigs.clear();
    if (auto catalogue = AvatarFrameConfigs::GetInstance(IsFrame() ? AvatarConfigType::FRAMECONFIG
                                                                   : AvatarConfigType::AVATARCONFIG))
        for (const AvatarFrameConfig& config : catalogue->avatarFrameConfigs)
            avatarConfigs.push_back({config, nullptr});
    // Forgotten so that the selection at the end counts as new; otherwise, picking the same slot
    // again would skip the texts and the preview.
    curSelectAvatarSlot = nullptr;
    if (!records) return;
    // Sorting must come before the loop below, which hands out pointers to the entries by
    // position.
    SortConfigByUnlockedNTier(avatarConfigs, *records);
    engine::GameObject* parent = avaRectContent ? avaRectContent->gameObject() : gameObject();
    for (std::size_t i = 0; i < avatarConfigs.size(); ++i) {
        AvatarSlot* slot = i < avatarSlots.size() ? avatarSlots[i].Get() : nullptr;
        if (!slot) {
            slot = progression::MakeRow(avatarSlotPf, parent);
            if (!slot) break;
            avatarSlots.emplace_back(slot);
        }
        slot->gameObject()->SetActive(true);
        slot->IsSelected(false);
        std::function<void(AvatarSlot*)> callback;
        // An opponent's slots get an empty callback, so a tap on one never reaches this tab.
        if (!isOpponent) callback = [this](AvatarSlot* picked) { OnClickChangeAvatar(picked); };
        slot->ParseData(&avatarConfigs[i], std::move(callback));
    }
    // Slots are kept for reuse, not destroyed: with 12 slots and 10 entries, slots 10 and 11 are
    // hidden.
    for (std::size_t i = avatarConfigs.size(); i < avatarSlots.size(); ++i)
        if (avatarSlots[i]) avatarSlots[i]->gameObject()->SetActive(false);
    const std::optional<int32_t> id = ParseId(currentId);
    // A saved id that is not a number ends the fill with nothing selected; the first-slot fallback
    // is not reached.
    if (!id) return;
    AvatarSlot* target = nullptr;
    for (std::size_t i = 0; i < avatarConfigs.size() && i < avatarSlots.size(); ++i)
        if (avatarSlots[i] && avatarSlots[i]->Id() == *id) target = avatarSlots[i].Get();
    // The avatar grid falls back to its first slot; the frame grid selects nothing.
    if (!target && !IsFrame() && !avatarSlots.empty() && !avatarConfigs.empty())
        target = avatarSlots.front().Get();
    if (!target) return;
    target->IsSelected(true);
    // Called directly, not through the slot, so an opponent's grid gets its texts and preview too
    // although its slots have no callback.
    OnClickChangeAvatar(target);
}

bool UserProfileTabAvatar::IsInUse(const AvatarSlot* slot) const {
    if (!slot) return false;
    // Compared in the form each id is saved in, so avatar 7 is matched as the text "7". The
    // comparison is with the player's current picture, not the one the dialog was opened for.
    if (IsFrame()) return slot->Id() == UserProfileHandler::CurrentFrameID();
    return std::to_string(slot->Id()) == UserProfileHandler::CurrentAvatarID();
}

void UserProfileTabAvatar::OnClickChangeAvatar(AvatarSlot* slot) {
    PlayClick();
    // A second tap on the selected slot changes nothing here and only refreshes the buttons below.
    if (slot && slot != curSelectAvatarSlot) {
        // Looking at an entry is enough to clear its new mark; it need not be bought or used.
        UserProfileHandler::SetNewAvatarNFrame(slot->Id(), false);
        if (curSelectAvatarSlot) curSelectAvatarSlot->IsSelected(false);
        curSelectAvatarSlot = slot;
        slot->IsSelected(true);
        if (slot->_config) {
            Write(tmpTier, GetTierName(slot->_config->config._tier));
            Write(tmpDetail, slot->_config->config.detailDescribe);
            if (preview) preview->SetSprite(slot->_config->config.Spr());
            (IsFrame() ? UserProfileTabFrame::_onAvatarFrameSelectCb : _onAvatarSelectCb)
                .Invoke(slot->_config->config.Spr());
        }
    }
    UpdateButtons();
}

void UserProfileTabAvatar::UpdateButtons() {
    AvatarSlot* slot = curSelectAvatarSlot;
    const bool inUse = IsInUse(slot);
    Show(textInUseObj, inUse);
    // Take a locked entry priced in ads: it is not in use and can be bought, so the button shows
    // with its cost. Once it is bought and selected it is in use, and the button gives way to the
    // in-use text.
    Show(btnBuy, slot && !inUse && (slot->IsCanBuyByBooster() || slot->IsUnlocked()));
    if (!slot) {
        Write(tmpPrice, "");
    } else if (slot->IsUnlocked()) {
        Write(tmpPrice,
              IsFrame() ? std::string("OK") : LanguageManager::GetString("DES_OK", LanguageCategory::Common));
    } else if (slot->_config) {
        Write(tmpPrice, slot->_config->config.costConfig.GetCost());
    }
}

void UserProfileTabAvatar::Button_SelectThisAvatar() {
    // A tab that is not showing ignores the press, which matters when several tabs are given the
    // same button object.
    if (!isCurrentTab || !curSelectAvatarSlot || !curSelectAvatarSlot->_config) return;
    const AvatarFrameConfig& config = curSelectAvatarSlot->_config->config;
    const bool done = IsFrame() ? UserProfileHandler::SelectThisFrame(config)
                                : UserProfileHandler::SelectThisAvatar(config);
    if (!done) return;
    // The record bought just now is attached to this dialog's copy too.
    if (UserProfileDatas* profile = UserProfileDatas::Instance())
        for (AvatarFrameEntry& entry : avatarConfigs)
            if (entry.config.Id == config.Id && !entry._sortData)
                entry._sortData = profile->GetAvatarNFrameDataById(config.Id);
    // Uses the same redraw as the unlock event, so the lock and the new mark follow the profile.
    // The records are attached first because UpdateButtons asks the slot whether it is unlocked.
    curSelectAvatarSlot->OnUnlockAvatar(config.Id);
    UpdateButtons();
}

void UserProfileTabAvatar::SetCurrentTab(int index) {
    isCurrentTab = index == tabIndex;
    if (isCurrentTab) {
        // Remembers which ids are new on entering the tab. If these are 4 and 9, leaving clears
        // just those two, and an entry unlocked in the meantime keeps its mark.
        newAvatarIds =
            IsFrame() ? UserProfileHandler::GetNewFrameIds() : UserProfileHandler::GetNewAvatarIds();
        UpdateButtons();
        return;
    }
    // Runs for any index that is not this tab's; a tab that was never opened has an empty list, so
    // its marks stay.
    for (int32_t id : newAvatarIds) UserProfileHandler::SetNewAvatarNFrame(id, false);
    newAvatarIds.clear();
}

// ---------------------------------------------------------------- statistics

void StatsField::ParseData(const StatsFieldAction* field) {
    if (!field) return;
    // The enumerator's name is also the text key, so renaming one needs a language entry with the
    // new name.
    Write(tmpFieldName,
          LanguageManager::GetString(engine::EnumName(field->fieldType), LanguageCategory::Feature));
    Write(tmpValue, field->GetFieldValue());
}

void StatsFrame::ParseData(UserStatsModeData* data) {
    modeData = data;
    if (!data) return;
    Write(tmpTitleFrame,
          LanguageManager::GetString(engine::EnumName(data->_statsMode), LanguageCategory::Feature));
    // The rows are limited to the fields the mode chooses to show, in the order it gives them.
    std::vector<StatsFieldAction*> shown = data->StatsFieldActionsShow();
    engine::GameObject* parent = fieldsContent ? fieldsContent->gameObject() : gameObject();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        StatsField* row = i < fieldsList.size() ? fieldsList[i].Get() : nullptr;
        if (!row) {
            row = progression::MakeRow(statsFieldPf, parent);
            if (!row) break;
            fieldsList.emplace_back(row);
        }
        row->ParseData(shown[i]);
    }
}

UserStatsDatas* UserProfileTabStats::StatsDatas() const {
    // Without data of its own the tab answers with the player's statistics, or null if there is no
    // profile.
    if (_statsDatas) return _statsDatas;
    ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    return profile ? profile->StatsDatas() : nullptr;
}

void UserProfileTabStats::ParseData(UserStatsDatas* stats) {
    // Stored before the checks, so passing null also makes StatsDatas fall back to the player's
    // own.
    _statsDatas = stats;
    if (!stats || !stats->_statsModeDatas) return;
    engine::GameObject* parent = frameContent ? frameContent->gameObject() : gameObject();
    auto& modes = *stats->_statsModeDatas;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        StatsFrame* panel = i < statsFramesList.size() ? statsFramesList[i].Get() : nullptr;
        if (!panel) {
            panel = progression::MakeRow(statsFramePf, parent);
            if (!panel) break;
            statsFramesList.emplace_back(panel);
        }
        panel->ParseData(modes[i].get());
    }
}

void UserProfileTabStats::SetCurrentTab(int index) {
    if (index != tabIndex) return;
    // The statistics have nothing to buy or use, so on entering, this tab hides what the avatar or
    // frame tab may have left showing.
    Show(btnBuy, false);
    Show(textInUseObj, false);
}

// ---------------------------------------------------------------- dialogs

void UserProfileDialog::SetVipDialogOpener(std::function<void()> opener) {
    VipOpener() = std::move(opener);
}

bool UserProfileDialog::HasVipDialogOpener() {
    return static_cast<bool>(VipOpener());
}

void UserProfileDialog::Awake() {
    BaseDialog::Awake();
    Bind(btnEditName, this, &UserProfileDialog::Button_EditUserName);
    Bind(btnVip, this, &UserProfileDialog::Button_ShowVIP);
}

void UserProfileDialog::ParseData(UserProfileDatas* profile, UserInfoDatas* info, bool isOpponent) {
    // Both parts are needed; without either one the dialog keeps whatever it showed before.
    if (!profile || !info) return;
    Write(tmpUserId, "ID: " + info->GetUserId());
    if (tabAvatar) tabAvatar->ParseData(&profile->AvatarDatas(), info->CurAvatarID(), isOpponent);
    // The frame and statistics tabs get the same profile's data, so every tab of the dialog shows
    // the one player.
    if (tabFrame) tabFrame->ParseData(&profile->FrameDatas(), std::to_string(info->CurFrameID()), isOpponent);
    if (tabStats) tabStats->ParseData(profile->StatsDatas());
    // An opponent's dialog gets no listener, so changing tabs there does not lead to SetCurrentTab
    // and the work it does on the player's new marks and buttons.
    if (!isOpponent && tabBase)
        tabBase->changeTabEvent.AddListener(engine::EventKey(this),
                                            [this](int index) { OnChangeTab(index); });
    // Comes last, so that a tab change raised by this call finds the listener attached and the
    // slots filled.
    if (tabBase) tabBase->ChangeTab(1);
}

void UserProfileDialog::OnChangeTab(int index) {
    // Each tab gets the index and compares it with its own. Those being left need the call as much
    // as the one being entered, as that is when they clear their new marks.
    if (tabAvatar) tabAvatar->SetCurrentTab(index);
    if (tabFrame) tabFrame->SetCurrentTab(index);
    if (tabStats) tabStats->SetCurrentTab(index);
}

void UserProfileDialog::ClickCloseDialog() {
    BaseDialog::ClickCloseDialog();
    UserProfileHandler::OnAnyUserDataChangeInvoke();
}

void UserProfileDialog::Button_EditUserName() {
    PlayClick();
    GameManager* manager = GameManager::Instance();
    auto* input =
        manager ? manager->OnShowDialog<UserInputFieldDialog>(UserInputFieldDialog::kPath) : nullptr;
    if (!input) return;
    // The name dialog may answer after this one is gone; the Ref lets the callback notice that.
    engine::Ref<UserProfileDialog> self(this);
    input->ParseData(LanguageManager::GetString("USER_PROFILE_USER_NAME", LanguageCategory::Feature),
                     LanguageManager::GetString("USER_PROFILE_ENTER_NAME", LanguageCategory::Feature),
                     LanguageManager::GetString("DES_OK", LanguageCategory::Common),
                     [self](const std::string& name) {
                         if (self) self->OnEditUserName(name);
                     });
}

void UserProfileDialog::OnEditUserName(const std::string& name) {
    UserProfileHandler::SetUserName(name);
}

void UserProfileDialog::Button_ShowVIP() {
    PlayClick();
    if (VipOpener()) VipOpener()();
}

void OpponentProfileDialog::ParseData(UserProfileDatas* profile, UserInfoDatas* info, bool isOpponent) {
    UserProfileDialog::ParseData(profile, info, isOpponent);
    // The base fill stops if the profile is null, but the name and pictures need only the info, so
    // they are still drawn.
    if (!info) return;
    Write(tmpUserName, info->GetUserName());
    // Looked up from the opponent's own ids: the handler's current-picture methods read the
    // player's data, and the frame one would also raise the change event.
    if (const std::optional<int32_t> id = ParseId(info->CurAvatarID()))
        if (const AvatarFrameConfig* avatar = Lookup(AvatarConfigType::AVATARCONFIG, *id);
            avatar && iconAvatar)
            iconAvatar->SetSprite(avatar->Spr());
    if (const AvatarFrameConfig* frame = Lookup(AvatarConfigType::FRAMECONFIG, info->CurFrameID());
        frame && iconFrame)
        iconFrame->SetSprite(frame->Spr());
}

// ---------------------------------------------------------------- home button, previews, badges

void AvatarIcon::OnEnable() {
    UserProfileHandler::_onAnyDataChangeCb.Add(this, [this] { CheckNoti(); });
    // Changes made while the icon was disabled raised no call here, so it checks once on its own.
    CheckNoti();
}

void AvatarIcon::OnDisable() {
    UserProfileHandler::_onAnyDataChangeCb.Remove(this);
}

void AvatarIcon::ClickButton() {
    BaseButton::ClickButton();
    UserProfileHandler::Button_ShowDialog();
}

PlayerModel* OpponentIcon::Model() {
    // Created on first request and then kept, so repeated taps show the same opponent until
    // ChangeProfile draws another.
    if (!playerModel) playerModel = PlayerModel::CreateRandomBotData();
    return playerModel.get();
}

void OpponentIcon::ChangeProfile() {
    playerModel = PlayerModel::CreateRandomBotData();
}

void OpponentIcon::AssignCallback() {
    ChangeProfile();
    // Works once: after the first data change has given this icon its profile, later changes no
    // longer touch it.
    UserProfileHandler::_onAnyDataChangeCb.Remove(this);
}

void OpponentIcon::OnEnable() {
    // Only a bot, or a model with an avatar entry, is later given a random profile; any other
    // model stays as it was set.
    if ((playerModel && playerModel->AvatarConfig()) || isBot)
        UserProfileHandler::_onAnyDataChangeCb.Add(this, [this] { AssignCallback(); });
}

void OpponentIcon::Start() {
    // Covers the case where the data loaded before this icon started, without waiting for a change
    // event.
    if (UserProfileHandler::IsLoadDone() && ((playerModel && playerModel->AvatarConfig()) || isBot))
        ChangeProfile();
}

void OpponentIcon::ClickButton() {
    BaseButton::ClickButton();
    UserProfileHandler::Button_ShowOpponentDialog(Model());
}

void AvatarDialogUI::OnEnable() {
    engine::Ref<AvatarDialogUI> self(this);
    // Removed before adding, so being enabled twice in a row still leaves a single listener.
    UserProfileTabAvatar::_onAvatarSelectCb.Remove(this);
    UserProfileTabAvatar::_onAvatarSelectCb.Add(this, [self](std::shared_ptr<engine::Sprite> sprite) {
        if (self) self->OnChangeIcon(std::move(sprite));
    });
}

void AvatarDialogUI::OnDisable() {
    UserProfileTabAvatar::_onAvatarSelectCb.Remove(this);
}

void FrameDialogUI::OnEnable() {
    engine::Ref<FrameDialogUI> self(this);
    // The same single-listener rule, on the frame tab's event, so the avatar preview and the frame
    // preview change independently.
    UserProfileTabFrame::_onAvatarFrameSelectCb.Remove(this);
    UserProfileTabFrame::_onAvatarFrameSelectCb.Add(this, [self](std::shared_ptr<engine::Sprite> sprite) {
        if (self) self->OnChangeIcon(std::move(sprite));
    });
}

void FrameDialogUI::OnDisable() {
    UserProfileTabFrame::_onAvatarFrameSelectCb.Remove(this);
}

void TabAvatarNoti::CheckNoti() {
    const ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    ShowNoti(profile && profile->IsHasAvatarNew());
}

void TabAvatarNoti::OnEnable() {
    UserProfileDatas::_onUnlockAvatarCb.Add(this, [this](int32_t) { CheckNoti(); });
    // The event reports only later unlocks, so marks already in the profile need this first check.
    CheckNoti();
}

void TabAvatarNoti::OnDisable() {
    UserProfileDatas::_onUnlockAvatarCb.Remove(this);
}

void TabFrameNoti::CheckNoti() {
    const ::UserProfileDatas* profile = ::UserProfileDatas::Instance();
    ShowNoti(profile && profile->IsHasFrameNew());
}

void TabFrameNoti::OnEnable() {
    // Frame unlocks have their own event; the id is ignored because the badge asks whether any
    // frame is new, not which one.
    UserProfileDatas::_onUnlockAvatarFrameCb.Add(this, [this](int32_t) { CheckNoti(); });
    CheckNoti();
}

void TabFrameNoti::OnDisable() {
    UserProfileDatas::_onUnlockAvatarFrameCb.Remove(this);
}
