/*
 * Changes to a balance all follow one path: GetBoosterCommodity finds or makes the entry, the
 * amount is altered in place, and callbackBoosters hears the result. Rewards and payments in coins
 * or gems also report whole numbers to MissionRouter, while the plain AddValueBooster by kind does
 * not. Amounts are held as doubles, so fractions can stay in an entry although GetValue shows it
 * truncated. Because entries are made on demand, even a question or a refused payment can add one.
 */
#include "data/UserBoosters.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/EconomyNumbers.h"
#include "data/FeatureSeams.h"
#include "data/GameAssetsConfigs.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "shell/GameDefine.h"

engine::Event<BoosterCommodity> UserBoosters::callbackBoosters;

namespace {
// A number that has no listed name is written as digits, so an unlisted kind 7 gives "7" and log
// lines still identify it.
std::string KindName(BoosterType kind) {
    const std::string_view name = engine::EnumName(kind);
    return name.empty() ? std::to_string(static_cast<int32_t>(kind)) : std::string(name);
}

std::string LowerKindName(BoosterType kind) {
    std::string name = KindName(kind);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values. STAR_TICKET becomes star_ticket.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string AmountText(double amount) {
    return engine::PlainNumber(amount);
}
}  // namespace

// ---------------------------------------------------------------- entry

int64_t BoosterCommodity::GetValue() const {
    // 2.9 reads as 2; the fraction stays in the entry and counts again in later sums.
    return economy::TruncToInt64(value);
}

void BoosterCommodity::Add(double amount) {
    // Holding 5 and adding -8 gives 0, not -3. The constant comes first in std::max, so a sum that
    // is not a number also ends as 0.
    value = std::max(0.0, value + amount);
}

bool BoosterCommodity::Use(double amount) {
    // Written as a negated <= so that a price that is not a number is refused too; a plain "amount
    // > value" would let it through.
    if (!(amount <= value)) return false;
    value = std::max(0.0, value - amount);
    return true;
}

const BoosterConfig* BoosterCommodity::Config() const {
    if (!_configLooked) {
        // The flag is raised before the lookup, so a miss is remembered as well: later calls
        // return none without asking the catalogue again.
        _configLooked = true;
        if (auto catalogue = BoosterConfigs::Instance()) {
            // The catalogue owns the record, so the stored pointer shares ownership of the
            // catalogue while pointing at the record inside it. Owning the record directly would
            // delete it twice.
            if (const BoosterConfig* found = catalogue->GetBooster(type))
                _config = std::shared_ptr<const BoosterConfig>(catalogue, found);
        }
    }
    return _config.get();
}

std::string BoosterCommodity::GetBoosterName() const {
    const BoosterConfig* config = Config();
    return config ? config->GetName() : std::string();
}

std::string BoosterCommodity::GetSpriteBoosterIcon(BoosterType kind) {
    return "<sprite name=" + LowerKindName(kind) + ">";
}

std::string BoosterCommodity::GetScaleSpriteIcon(float scale) const {
    return engine::FormatText("<size={0}><sprite name={1}></size>", {scale, LowerKindName(type)});
}

std::string BoosterCommodity::ToString() const {
    return KindName(type) + ": " + std::to_string(GetValue());
}

// ---------------------------------------------------------------- wallet

std::unique_ptr<UserBoosters> UserBoosters::Create() {
    auto wallet = std::make_unique<UserBoosters>();
    wallet->boosters.emplace();
    return wallet;
}

void UserBoosters::Init() {
    // These calls add rather than set, so the stated amounts hold only for an empty wallet. Each
    // call first creates its entry at 0, which raises the event twice: for gems, once with 0 and
    // once with 10.
    AddValueBooster(BoosterType::Coin, GameDefine::COIN_DEFAULT);
    AddValueBooster(BoosterType::Gem, 10);
    AddValueBooster(BoosterType::WheelTicket, 1);
}

bool UserBoosters::TryGetBoosterCommodityByType(BoosterType kind, BoosterCommodity*& entry) const {
    entry = nullptr;
    if (!boosters) return false;
    // A linear scan that skips null records; if two records share a kind, the earlier one answers
    // and the later one is not reached.
    for (const auto& held : *boosters) {
        if (held && held->type == kind) {
            entry = held.get();
            return true;
        }
    }
    return false;
}

BoosterCommodity& UserBoosters::GetBoosterCommodity(BoosterType kind) {
    BoosterCommodity* entry = nullptr;
    if (TryGetBoosterCommodityByType(kind, entry)) return *entry;
    if (!boosters) boosters.emplace();
    boosters->push_back(std::make_unique<BoosterCommodity>(kind, 0));
    // Each entry is its own allocation, so this pointer and the returned reference stay valid when
    // the list grows.
    entry = boosters->back().get();
    Save(kind);
    callbackBoosters.Invoke(*entry);
    return *entry;
}

BoosterCommodity& UserBoosters::AddValueBooster(BoosterType kind, int64_t amount) {
    BoosterCommodity& entry = GetBoosterCommodity(kind);
    entry.Add(static_cast<double>(amount));
    Save(kind);
    callbackBoosters.Invoke(entry);
    return entry;
}

BoosterCommodity& UserBoosters::AddValueBooster(const BoosterCommodity& added) {
    if (!economy::IsValidAmount(added.value)) {
        engine::Log::Error("Wallet grant refused: the amount " + AmountText(added.value) + " of " +
                           KindName(added.type) + " is negative or not a number");
        // Callers get a valid entry even after a refusal, with its amount unchanged.
        return GetBoosterCommodity(added.type);
    }
    BoosterCommodity& entry = GetBoosterCommodity(added.type);
    // Only whole units are granted: 2.9 gems add 2 and advance the mission by 2. The balance and
    // the mission use the same truncated number, so they cannot drift apart.
    const int64_t n = economy::TruncToInt64(added.value);
    entry.Add(static_cast<double>(n));
    if (added.type == BoosterType::Gem) MissionRouter::DoMissionStep(MissionType::COLLECT_GEM, n);
    if (added.type == BoosterType::Coin) MissionRouter::DoMissionStep(MissionType::COINS_EARN, n);
    Save(added.type);
    callbackBoosters.Invoke(entry);
    return entry;
}

BoosterCommodity& UserBoosters::SetValueBooster(BoosterType kind, double amount) {
    BoosterCommodity& entry = GetBoosterCommodity(kind);
    // Without this test a stored value that is not a number would make "value < amount" false in
    // UseBooster, and every valid price would pass.
    if (!std::isfinite(amount)) {
        engine::Log::Error("Wallet set refused: the amount " + AmountText(amount) + " of " + KindName(kind) +
                           " is not a number");
        return entry;
    }
    entry.Set(amount);
    Save(kind);
    callbackBoosters.Invoke(entry);
    return entry;
}

BoosterCommodity& UserBoosters::AddBooster(BoosterType kind, int64_t /*amount*/) {
    return GetBoosterCommodity(kind);
}

bool UserBoosters::UseBooster(BoosterType kind, double amount) {
    if (!economy::IsValidAmount(amount)) {
        engine::Log::Error("Wallet payment refused: the price " + AmountText(amount) + " of " +
                           KindName(kind) + " is negative or not a number");
        return false;
    }
    BoosterCommodity& entry = GetBoosterCommodity(kind);
    // An equal amount is enough: with 10 held, a price of 10 succeeds and leaves 0. A price of 0
    // also succeeds and still raises the event.
    if (entry.value < amount) return false;
    entry.value = std::max(0.0, entry.value - amount);
    // Listeners run after the deduction, so they see what is left, and before the mission step and
    // the save.
    callbackBoosters.Invoke(entry);
    // The full price is deducted but missions count whole units: paying 2.5 from 10 leaves 7.5 and
    // reports 2.
    const int64_t paid = economy::TruncToInt64(amount);
    if (kind == BoosterType::Gem) {
        MissionRouter::DoMissionStep(MissionType::USING_GEM, paid);
        Save(kind);
    } else if (kind == BoosterType::Coin) {
        // No save is asked for here, in line with Save(kind), which skips coins.
        MissionRouter::DoMissionStep(MissionType::USING_COIN, paid);
    } else {
        Save(kind);
    }
    return true;
}

bool UserBoosters::UseBooster(const BoosterCommodity& price) {
    return UseBooster(price.type, price.value);
}

bool UserBoosters::IsHasBooster(BoosterType kind, int64_t amount) {
    // Asking about a kind not yet held creates its entry, with the event and save that brings;
    // TryGetBoosterCommodityByType asks without side effects.
    return GetBoosterCommodity(kind).value >= static_cast<double>(amount);
}

bool UserBoosters::IsHasBoosterValue(const BoosterCommodity& amount) {
    return GetBoosterCommodity(amount.type).value >= amount.value;
}

void UserBoosters::Save(BoosterType kind) {
    if (kind != BoosterType::Coin) BaseUserData::Save();
}

std::string UserBoosters::ToString() const {
    if (!boosters) return "Boosters: []NULL";
    if (boosters->empty()) return "Boosters: [ ]";
    std::string text = "Boosters: [";
    // The separator follows each entry, the last included: "Boosters: [Coin: 1000 ,Gem: 10 ,]".
    for (const auto& entry : *boosters) text += entry ? entry->ToString() + " ," : std::string("NULL, ");
    return text + "]";
}
