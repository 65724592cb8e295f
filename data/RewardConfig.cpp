/*
 * Carries a reward record through its claim: the record creates the behaviour for its kind on
 * demand and passes claims, names and icons on to it. The behaviour points back at its record, so
 * the two live and die together and copies start without one. A claim may answer with records to
 * show instead, which the GetUIFinalListReward pair collects for display. The list helpers work on
 * copies and leave their inputs alone.
 */
#include "data/RewardConfig.h"

#include "data/EconomyNumbers.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Log.h"
#include "shell/GameUtils.h"

engine::Event<std::string, std::string, std::string, double> RewardConfig::_onRewardsIncomeCallback;

RewardConfig::RewardConfig() = default;

RewardConfig::RewardConfig(RewardType type, int32_t id, int64_t value, int32_t bonusRate)
    : type(type), id(id), value(value), bonusRate(bonusRate) {}

// The behaviour is left behind because its config points at the source record. Moves also land
// here, so a vector that regrows drops its records' behaviours, and a pointer taken from Reward()
// earlier is then dead.
RewardConfig::RewardConfig(const RewardConfig& other)
    : type(other.type), id(other.id), value(other.value), bonusRate(other.bonusRate) {}

RewardConfig& RewardConfig::operator=(const RewardConfig& other) {
    // Without this test, assigning a record to itself would destroy its behaviour for nothing,
    // along with any pointer from Reward() still in use.
    if (this == &other) return *this;
    type = other.type;
    id = other.id;
    value = other.value;
    bonusRate = other.bonusRate;
    _reward.reset();  // the kind may have changed; the next use makes the matching object
    return *this;
}

// Defined here because RewardAction is still incomplete where the header declares the record, and
// unique_ptr needs the full type to delete it.
RewardConfig::~RewardConfig() = default;

RewardAction* RewardConfig::Reward() const {
    // Init has to bind the new behaviour to this record before anyone uses it, since the kinds
    // read their id and amount through config.
    RewardAction* action =
        EnumUtility::LazyBehaviour(_reward, type, [this](RewardAction& made) { made.Init(*this); });
    // Reached for a number the registry does not know, for instance one from newer data. The
    // callers below turn the null into an empty text, no sprite or no grant.
    if (!action) {
        const std::string_view name = engine::EnumName(type);
        engine::Log::Error("No reward class for the reward kind " +
                           (name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name)) +
                           ": nothing is granted");
    }
    return action;
}

std::string RewardConfig::GetNameReward() const {
    RewardAction* action = Reward();
    return action ? action->GetRewardName() : std::string();
}

std::string RewardConfig::GetNameRewardNoLanguage() const {
    RewardAction* action = Reward();
    return action ? action->GetRewardName_NoLanguage() : std::string();
}

std::string RewardConfig::GetRewardValue() const {
    RewardAction* action = Reward();
    return action ? action->GetRewardValue() : std::string();
}

std::shared_ptr<engine::Sprite> RewardConfig::GetSpriteIconReward() const {
    RewardAction* action = Reward();
    return action ? action->GetRewardIcon() : nullptr;
}

std::shared_ptr<engine::Sprite> RewardConfig::GetSpritetBG() const {
    RewardAction* action = Reward();
    return action ? action->GetBackground() : nullptr;
}

std::optional<RewardList> RewardConfig::ClaimReward(const std::string& where) const {
    RewardAction* action = Reward();
    if (!action) return std::nullopt;
    return action->OnClaim(where);
}

void RewardConfig::ShowDetail() const {
    if (RewardAction* action = Reward()) action->ShowDetail();
}

RewardList RewardConfig::GetUIFinalListReward(const RewardConfig& reward, const std::string& where) {
    RewardList result;
    std::optional<RewardList> extra = reward.ClaimReward(where);
    // Tests whether a list was given, not whether it has entries: an empty list replaces the
    // record with nothing, while no list keeps the record on show.
    if (extra)
        result = std::move(*extra);
    else
        result.push_back(reward);
    return result;
}

RewardList RewardConfig::GetUIFinalListReward(const RewardList& rewards, const std::string& where) {
    RewardList result;
    for (const RewardConfig& record : rewards) {
        // Claims run one after the other, so a later record sees the effects of earlier ones.
        // Replacement records take their source's place in the order.
        std::optional<RewardList> extra = record.ClaimReward(where);
        if (extra)
            result.insert(result.end(), extra->begin(), extra->end());
        else
            result.push_back(record);
    }
    return result;
}

RewardList RewardConfig::CombineListRewards(const RewardList& a, const RewardList& b) {
    RewardList result;
    // Duplicates inside one list merge too. With a = {id 1 x5, id 1 x2} and b = {id 1 x3, id 2
    // x4}, all of one type, the result is id 1 x10, id 2 x4. The first record's bonusRate stays
    // and those of later matches are dropped.
    auto merge = [&result](const RewardConfig& record) {
        for (RewardConfig& held : result) {
            if (held.type == record.type && held.id == record.id) {
                // Plain addition could overflow int64, which is undefined behaviour for signed
                // values.
                held.value = economy::SaturatingAdd(held.value, record.value);
                return;
            }
        }
        result.push_back(record);
    };
    for (const RewardConfig& record : a) merge(record);
    for (const RewardConfig& record : b) merge(record);
    return result;
}

RewardList RewardConfig::GetRewardIgnoreBag(const RewardList& rewards) {
    RewardList result;
    for (const RewardConfig& record : rewards)
        if (record.type != RewardType::Bag) result.push_back(record);
    return result;
}

RewardList RewardConfig::GetRewardIgnoreStatItems(const RewardList& rewards) {
    return rewards;
}

// ---------------------------------------------------------------- behaviour base

void RewardAction::Init(const RewardConfig& owner) {
    config = &owner;
    isCompleteReward = false;
}

void RewardAction::CompleteReward() {
    isCompleteReward = true;
}

std::optional<RewardList> RewardAction::OnClaim(const std::string& /*where*/) {
    return std::nullopt;
}

std::string RewardAction::GetRewardRichText() {
    return {};
}

std::string RewardAction::GetRewardName() {
    return {};
}

std::string RewardAction::GetRewardName_NoLanguage() {
    if (!config) return {};
    return std::string(engine::EnumName(config->type));
}

std::string RewardAction::GetRewardValue() {
    if (!config) return {};
    // The bare amount; kinds that want a leading "x" override this.
    return GameUtils::ToIddleUnitString(config->value);
}

std::shared_ptr<engine::Sprite> RewardAction::GetRewardIcon() {
    return nullptr;
}

std::shared_ptr<engine::Sprite> RewardAction::GetBackground() {
    return nullptr;
}

void RewardAction::ShowDetail() {}

void RewardAction::ReportIncome(const std::string& where, const std::string& currencyType,
                                const std::string& specificID, double value) const {
    if (RewardConfig::_onRewardsIncomeCallback.Count() == 0) return;
    RewardConfig::_onRewardsIncomeCallback.Invoke(where, currencyType, specificID, value);
}
