/*
 * Reads the JSON catalogues of achievements, battle pass, bags, wheels, ads bonus, VIP, piggy
 * bank, idle income and daily rewards, and computes from them: lookups, random draws, boosted
 * amounts and display texts. Each catalogue's Instance() asks the asset loader for it by path, and
 * the from_json overloads fill it, replacing the lists of an earlier load and logging the bad
 * values they check for. Lookups hand out pointers into these catalogues. The bag and wheel
 * handlers add the shared state: the queue of bags that waits while a dialog shows, the bag
 * presenter, and two tables of wheel callbacks. Bags drawn here go on to the presenter or the
 * reward display; a wheel draw is returned to its caller.
 */
#include "data/FeatureConfigs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/FeatureSeams.h"
#include "data/UserBagDatas.h"
#include "data/UserBoosters.h"
#include "platform/core/Clock.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TextFormat.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/LoaderUtility.h"

engine::Event<int32_t> DailyRewardHandler::_cbOnDailyChangeDataCb;

namespace {

std::vector<std::string> Strings(const nlohmann::json& json, const char* key) {
    return economy::ListField<std::string>(json, key);
}

// Index of a weighted pick among `weights`; -1 when they sum to zero or less.
int32_t PickWeighted(const std::vector<float>& weights) {
    // Zero and negative weights take no share, neither in this sum nor in the walk below. With
    // weights 1, 0 and 3 the total is 4; a roll of 2.5 passes the first (1.5 is left), skips the
    // second and lands on index 2.
    double total = 0;
    for (float w : weights)
        if (w > 0) total += w;
    if (total <= 0) return -1;
    double roll = static_cast<double>(engine::Random::Range(0.0f, 1.0f)) * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        if (roll < weights[i]) return static_cast<int32_t>(i);
        roll -= weights[i];
    }
    // Reached when the roll equals the total or rounding leaves a remainder: a roll of 4 on
    // weights 1 and 3 is never below the weight it meets. The last slot with a positive weight
    // then takes it.
    for (std::size_t i = weights.size(); i-- > 0;)
        if (weights[i] > 0) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

// ---------------------------------------------------------------- achievements

std::shared_ptr<AchievementConfigs> AchievementConfigs::Instance() {
    return LoaderUtility::GetAsset<AchievementConfigs>(PATH);
}

// The result points into the list, so it is good only while the catalogue stays loaded and is not
// read again. Of entries sharing an id the first wins.
const AchievementConfig* AchievementConfigs::GetMissionById(int32_t id) const {
    for (const AchievementConfig& config : achievemets)
        if (config.missionId == id) return &config;
    return nullptr;
}

void from_json(const nlohmann::json& json, AchievementConfigs& configs) {
    configs.achievemets.clear();
    for (const nlohmann::json& entry : economy::ArrayField(json, "achievemets")) {
        AchievementConfig config;
        // The cast picks the overload for the mission part, which reads the shared fields; `goals`
        // is the one field added here.
        from_json(entry, static_cast<MissionConfig&>(config));
        config.goals = economy::ListField<int64_t>(entry, "goals");
        configs.achievemets.push_back(std::move(config));
    }
}

// ---------------------------------------------------------------- battle pass

std::shared_ptr<BattlePassConfigs> BattlePassConfigs::Instance() {
    return LoaderUtility::GetAsset<BattlePassConfigs>(PATH);
}

// None when the catalogue lists no bonus. The index is used unchecked, which relies on the integer
// Range leaving out its upper bound: with 3 entries it must give 0, 1 or 2.
std::optional<RewardConfig> BattlePassConfigs::GetDailyRewardBonus() const {
    if (dailyBonus.empty()) return std::nullopt;
    return dailyBonus[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(dailyBonus.size())))];
}

// Searches by the `step` number written in the entry, not by position, so steps may start at any
// number or have gaps.
const BattlePassConfig* BattlePassConfigs::GetBattlePassConfigByStep(int32_t stepNumber) const {
    for (const BattlePassConfig& config : batllePass)
        if (config.step == stepNumber) return &config;
    return nullptr;
}

// The extra reward is optional, but when present it needs a positive goal like the steps. Nothing
// is remembered between calls, so a bad season logs its error at each one.
bool BattlePassConfigs::IsValid() const {
    bool valid = !batllePass.empty() && dayActive > 0;
    for (const BattlePassConfig& step : batllePass) valid = valid && step.goalValue > 0;
    if (extraReward && extraReward->goalValue <= 0) valid = false;
    if (!valid)
        engine::Log::Error(
            std::string(PATH) +
            ": a season needs steps, positive goals and a positive number of days; the battle pass "
            "stays closed");
    return valid;
}

void from_json(const nlohmann::json& json, BattlePassConfigs& configs) {
    configs.passID = economy::Int32Field(json, "passID");
    configs.passName = json.value("passName", std::string("Golden Pass"));
    configs.dayActive = economy::Int64Field(json, "dayActive");
    if (const nlohmann::json* it = economy::ObjectField(json, "_price"))
        configs._price = it->get<CostConfig>();
    configs.batllePass.clear();
    for (const nlohmann::json& entry : economy::ArrayField(json, "batllePass")) {
        BattlePassConfig step;
        step.step = economy::Int32Field(entry, "step");
        step.goalValue = economy::Int64Field(entry, "goalValue");
        step.proConfigs = economy::ListField<RewardConfig>(entry, "proConfigs");
        step.freeConfigs = economy::ListField<RewardConfig>(entry, "freeConfigs");
        configs.batllePass.push_back(std::move(step));
    }
    // Cleared first, so that a season without an extra reward does not keep the one from an
    // earlier load.
    configs.extraReward.reset();
    if (const nlohmann::json* it = economy::ObjectField(json, "extraReward")) {
        BattlePassExtraReward extra;
        extra.goalValue = economy::Int64Field(*it, "goalValue");
        extra.rewards = economy::ListField<RewardConfig>(*it, "rewards");
        configs.extraReward = std::move(extra);
    }
    configs.dailyBonus = economy::ListField<RewardConfig>(json, "dailyBonus");
    configs.passIcon = json.value("passIcon", std::string());
    configs.x2PointRewardIcon = json.value("x2PointRewardIcon", std::string());
}

// ---------------------------------------------------------------- bags

float BagRewardConfig::GetRatioBonusUI() const {
    // The result is a share of the amount, 0.1 standing for 10%, which GetReward multiplies in.
    // Card tiers get it whatever their id, boosters only for Coin and Gem; other rows get 0.
    if (type == RewardType::CardTier)
        return PrivilegeBoostHandler::GetCurrentBoostValue(PrivilegeBoostingType::Card_In_Chest);
    if (type == RewardType::Booster && id == static_cast<int32_t>(BoosterType::Coin))
        return PrivilegeBoostHandler::GetCurrentBoostValue(PrivilegeBoostingType::Chest_Coin);
    if (type == RewardType::Booster && id == static_cast<int32_t>(BoosterType::Gem))
        return PrivilegeBoostHandler::GetCurrentBoostValue(PrivilegeBoostingType::Gem_In_Chest);
    return 0;
}

// A ranged amount is drawn as a float and then truncated, so a range of 10 to 20 gives 20 only if
// the draw hits the upper bound exactly. The boost is worked out on the drawn amount, not on the
// row's own value.
RewardConfig BagRewardConfig::GetReward(int64_t& valueAddingByBoost) const {
    RewardConfig reward(type, id, value, bonusRate);
    // A range needs a real upper bound: equal bounds, or none, keep the row's own value.
    if (maxValue >= 1 && maxValue != minValue)
        reward.value = static_cast<int64_t>(
            std::trunc(engine::Random::Range(static_cast<float>(minValue), static_cast<float>(maxValue))));
    // The boost is a single-precision share, truncated: 10% of 95 adds 9.
    valueAddingByBoost = static_cast<int64_t>(GetRatioBonusUI() * static_cast<float>(reward.value));
    // The boost is now part of the amount: 95 with 9 added returns 104. The out parameter only
    // tells how much of it came from the boost, so a caller must not add it again.
    reward.value += valueAddingByBoost;
    return reward;
}

bool BagRewardConfig::TryDropRateGetRewardWithChecked(RewardConfig& reward,
                                                      int64_t& valueAddingByBoost) const {
    // Set before the roll, so a failed roll leaves 0 here and `reward` as the caller had it.
    valueAddingByBoost = 0;
    // Written as a negated comparison so that a rate that is not a number fails the roll as well.
    if (!(engine::Random::Value() <= dropRate)) return false;
    reward = GetReward(valueAddingByBoost);
    return true;
}

// Ordinary rows each make their own roll, so one opening can give several of them or none. The
// guaranteed rows follow without a roll. `boost` is only a place for the out value, as each amount
// already includes it.
RewardList BagConfig::GetRewardWhenOpen() const {
    RewardList out;
    int64_t boost = 0;
    for (const BagRewardConfig& row : rewards) {
        RewardConfig reward;
        if (row.TryDropRateGetRewardWithChecked(reward, boost)) out.push_back(std::move(reward));
    }
    for (const BagRewardConfig& row : quaranteeReward) {
        // Only card tiers are guaranteed; a guaranteed row of another type is passed over.
        if (row.type != RewardType::CardTier) continue;
        RewardConfig reward = row.GetReward(boost);
        // A guaranteed card that was also rolled is merged into that entry: 2 rolled and 1
        // guaranteed of the same tier come out as one entry of 3. Without this the same tier would
        // be listed twice.
        auto same = std::find_if(out.begin(), out.end(), [&row](const RewardConfig& r) {
            return r.type == row.type && r.id == row.id;
        });
        if (same != out.end())
            same->value += reward.value;
        else
            out.push_back(std::move(reward));
    }
    return out;
}

// Each call draws anew. The list returned is the one GetUIFinalListReward made of the draw, and
// the same list goes to the presenter, so the caller and the display agree.
RewardList BagConfig::OpenBag() const {
    RewardList granted = RewardConfig::GetUIFinalListReward(GetRewardWhenOpen(), "Chest");
    BagHandler::ShowOpenedBag(bagId, granted);
    return granted;
}

std::shared_ptr<BagConfigs> BagConfigs::Instance() {
    return LoaderUtility::GetAsset<BagConfigs>(PATH);
}

const BagConfig* BagConfigs::GetBagConfigById(int32_t id) const {
    for (const BagConfig& bag : bags)
        if (bag.bagId == id) return &bag;
    return nullptr;
}

// `config` is overwritten in either case and is null when the id is unknown.
bool BagConfigs::TryGetBagConfig(int32_t bagId, const BagConfig*& config) const {
    config = GetBagConfigById(bagId);
    return config != nullptr;
}

namespace {
struct BagQueue {
    // True while a bag dialog is up. Kept in memory only, so a new run starts with false even if
    // saved bags are waiting.
    bool showing = false;
    std::vector<int32_t> unsaved;  // the queue while no player data exists (data-only runs)
};
BagQueue& Bags() {
    static BagQueue queue;
    return queue;
}

// Gives the live list, creating the saved one on first use, even when only its size is asked for.
// Fetch it anew each time instead of holding the reference: which list is meant depends on whether
// player data exists at that moment.
std::vector<int32_t>& Waiting() {
    UserBagDatas* datas = UserBagDatas::Instance();
    if (!datas) return Bags().unsaved;
    if (!datas->queuedBags) datas->queuedBags.emplace();
    return *datas->queuedBags;
}

// To be called after each change to the waiting list. Without player data the queue lives in
// memory and there is nothing to save.
void QueueChanged() {
    if (UserBagDatas* datas = UserBagDatas::Instance()) datas->Save();
}
}  // namespace

// The id is looked up before the queue is considered, so an unknown bag is dropped without
// waiting. A known one opens at once, or joins the end of the queue while a dialog shows; its
// rewards are drawn when it opens, not when it is queued.
void BagHandler::OpenBag(int32_t bagId, const RewardConfig& /*reward*/) {
    auto configs = BagConfigs::Instance();
    const BagConfig* bag = configs ? configs->GetBagConfigById(bagId) : nullptr;
    if (!bag) return;
    if (Bags().showing) {
        Waiting().push_back(bagId);
        QueueChanged();
        return;
    }
    bag->OpenBag();
}

// Passing false closes the dialog and lets the next waiting bag open; passing true only sets the
// flag, since the loop in OpenWaitingBags then ends before its first step.
void BagHandler::SetDialogShowing(bool showing) {
    Bags().showing = showing;
    OpenWaitingBags();
}

void BagHandler::OpenWaitingBags() {
    // An id the catalogue no longer has opens nothing, so the loop goes on to the next one.
    while (!Bags().showing && !Waiting().empty()) {
        // Taken by value, because the erase below destroys the element. The id leaves the queue
        // before the bag opens, as the presenter may call SetDialogShowing and come back into this
        // loop; the same bag would otherwise open twice.
        const int32_t next = Waiting().front();
        Waiting().erase(Waiting().begin());
        QueueChanged();
        // The flag was false at the loop test, so this opens the bag instead of queueing it again.
        // The loop stops once an opening sets the flag: of three waiting bags, a presenter that
        // sets it at the first leaves two for the next close, while one that never does gets all
        // three in a row.
        OpenBag(next, RewardConfig());
    }
}

std::size_t BagHandler::WaitingCount() {
    return Waiting().size();
}

// Clears the dialog flag and the in-memory queue. Bags queued in the player data and the installed
// presenter are not touched here.
void BagHandler::Reset() {
    Bags() = BagQueue{};
}

namespace {
BagHandler::Presenter& BagPresenter() {
    static engine::Fresh<BagHandler::Presenter> presenter;
    return presenter;
}
}  // namespace

// Replaces the presenter installed before. An empty one hands opened bags back to RewardDisplay,
// see ShowOpenedBag.
void BagHandler::SetPresenter(Presenter presenter) {
    BagPresenter() = std::move(presenter);
}

bool BagHandler::HasPresenter() {
    return static_cast<bool>(BagPresenter());
}

void BagHandler::ShowOpenedBag(int32_t bagId, const RewardList& rewards) {
    if (BagPresenter())
        BagPresenter()(bagId, rewards);
    else
        RewardDisplay::ShowRewards(rewards);
}

void from_json(const nlohmann::json& json, BagConfigs& configs) {
    // Used for both lists of a bag, so guaranteed rows pass the same checks as rolled ones.
    auto rewardsOf = [](const nlohmann::json& entry, const char* key, int32_t bagId) {
        std::vector<BagRewardConfig> out;
        for (const nlohmann::json& r : economy::ArrayField(entry, key)) {
            BagRewardConfig reward;
            // Assigns the base part only; the range and the drop rate belong to the bag row and
            // are read separately below.
            static_cast<RewardConfig&>(reward) = r.get<RewardConfig>();
            reward.minValue = economy::Int64Field(r, "minValue");
            reward.maxValue = economy::Int64Field(r, "maxValue");
            reward.dropRate = economy::FloatField(r, "dropRate");
            // A negative amount would take from the wallet at every opening.
            if (reward.value < 0 || reward.minValue < 0 || reward.maxValue < 0) {
                engine::Log::Error(
                    engine::FormatText("{0}: bag {1} has a row with a negative amount; it is left out",
                                       {BagConfigs::PATH, bagId}));
                continue;
            }
            // Logged, but the row stays and is rolled with the rate as written: for a draw between
            // 0 and 1, a rate of 1.5 works like 1 and a rate of -0.5 never drops.
            if (reward.dropRate < 0 || reward.dropRate > 1)
                engine::Log::Error(engine::FormatText("{0}: bag {1} has a drop rate outside 0 to 1 ({2})",
                                                      {BagConfigs::PATH, bagId, reward.dropRate}));
            out.push_back(std::move(reward));
        }
        return out;
    };
    configs.bags.clear();
    for (const nlohmann::json& entry : economy::ArrayField(json, "bags")) {
        BagConfig bag;
        bag.bagId = economy::Int32Field(entry, "bagId");
        bag.bagName = entry.value("bagName", std::string());
        bag.bagDescription = entry.value("bagDescription", std::string());
        bag.sprIcon = entry.value("sprIcon", std::string());
        bag.sprOpen = entry.value("sprOpen", std::string());
        bag.timeUnlock = economy::FloatField(entry, "timeUnlock");
        if (bag.timeUnlock < 0) {
            engine::Log::Error(engine::FormatText("{0}: bag {1} has a negative unlock time; it opens at once",
                                                  {BagConfigs::PATH, bag.bagId}));
            bag.timeUnlock = 0;
        }
        bag.rewards = rewardsOf(entry, "rewards", bag.bagId);
        bag.quaranteeReward = rewardsOf(entry, "quaranteeReward", bag.bagId);
        configs.bags.push_back(std::move(bag));
    }
}

// ---------------------------------------------------------------- wheels

int32_t WheelTypePanelConfig::PickSection() const {
    // One weight per section, zero ones included, so that the index picked among the weights is
    // also the index in `sections`. The result is -1 when no weight is positive, so check it
    // before indexing.
    std::vector<float> weights;
    for (const WheelSectionConfig& s : sections) weights.push_back(s.weight);
    const int32_t index = PickWeighted(weights);
    if (index < 0)
        engine::Log::Error(
            engine::FormatText("{0}: the section weights of wheel {1} sum to zero; the wheel cannot spin",
                               {WheelConfigs::PATH, std::string(engine::EnumName(wheelType))}));
    return index;
}

std::shared_ptr<WheelConfigs> WheelConfigs::Instance() {
    return LoaderUtility::GetAsset<WheelConfigs>(PATH);
}

const WheelTypePanelConfig* WheelConfigs::GetWheelTypePanelConfig(EventWheelType type) const {
    for (const WheelTypePanelConfig& panel : wheelTypePanels)
        if (panel.wheelType == type) return &panel;
    return nullptr;
}

// Days are counted from the local midnight of the day the section began, not from the moment
// itself. A one-day section begun at 23:50 is over ten minutes later, and one of 7 days begun on
// Monday at 15:00 ends as the next Monday begins. The end moment itself counts as over.
bool WheelConfigs::IsEndSection(int64_t timeBeginWheelSection) const {
    const engine::DateTime end =
        GameUtils::GetLocalTimeByLong(timeBeginWheelSection).Date().AddDays(durationSectionByDay);
    return !(end > engine::Clock::Now());
}

void from_json(const nlohmann::json& json, WheelConfigs& configs) {
    configs.durationSectionByDay = economy::Int32Field(json, "durationSectionByDay");
    configs.lvPass2ClaimFreeSpin = economy::Int32Field(json, "lvPass2ClaimFreeSpin");
    // With 0 days the end would be the midnight before the start, and IsEndSection would be true
    // from the outset.
    if (configs.durationSectionByDay < 1) {
        engine::Log::Error(std::string(WheelConfigs::PATH) +
                           ": a wheel section lasts at least one day; 1 is used");
        configs.durationSectionByDay = 1;
    }
    configs.wheelTypePanels.clear();
    for (const nlohmann::json& entry : economy::ArrayField(json, "wheelTypePanels")) {
        WheelTypePanelConfig panel;
        panel.wheelType = economy::EnumField(entry, "wheelType", EventWheelType::LUCKY_SPIN);
        if (const nlohmann::json* cost = economy::ObjectField(entry, "spinCost"))
            panel.spinCost = cost->get<CostConfig>();
        for (const nlohmann::json& s : economy::ArrayField(entry, "sections")) {
            WheelSectionConfig section;
            if (const nlohmann::json* reward = economy::ObjectField(s, "reward"))
                section.reward = reward->get<RewardConfig>();
            section.weight = economy::FloatField(s, "weight");
            // The size before the push is the slice's position. It is stored because the draw
            // orders slices by weight, and the one drawn must still tell where on the wheel it
            // sits.
            section.indexInWheel = static_cast<int32_t>(panel.sections.size());
            panel.sections.push_back(std::move(section));
        }
        if (const nlohmann::json* d = economy::ObjectField(entry, "description")) {
            panel.description.title = d->value("title", std::string());
            // A title colour that is absent, not a string or not readable as hex leaves the
            // default colour in place.
            if (auto colour = d->find("titleColor"); colour != d->end() && colour->is_string())
                if (auto parsed = engine::Color::FromHex(colour->get<std::string>()))
                    panel.description.titleColor = *parsed;
            panel.description.topDescription = Strings(*d, "topDescription");
            panel.description.botDescription = Strings(*d, "botDescription");
        }
        configs.wheelTypePanels.push_back(std::move(panel));
    }
}

namespace {
// A wheel is drawn from only with slices, a positive total weight and no negative weight (which
// would push the draw back up the list) or amount (which would take from the wallet).
bool IsDrawable(const WheelTypePanelConfig* panel) {
    // Accepts null, so the result of the panel lookup can be passed straight in; an unknown wheel
    // is simply not drawable.
    if (!panel || panel->sections.empty()) return false;
    float total = 0;
    for (const WheelSectionConfig& s : panel->sections) {
        if (s.weight < 0 || s.reward.value < 0) return false;
        total += s.weight;
    }
    return total > 0;
}
}  // namespace

// Null, with an error logged, when the wheel is unknown or IsDrawable turns it down. Otherwise the
// result is a slice inside the catalogue, which has to stay loaded while the slice is in use.
const WheelSectionConfig* WheelConfigs::GetRandomReward(EventWheelType type) const {
    const WheelTypePanelConfig* panel = GetWheelTypePanelConfig(type);
    if (!IsDrawable(panel)) {
        engine::Log::Error(engine::FormatText("{0}: wheel {1} has no slice to draw; the wheel cannot spin",
                                              {PATH, std::string(engine::EnumName(type))}));
        return nullptr;
    }
    return PickByWinRate(panel->sections, engine::Random::Value());
}

const WheelSectionConfig* WheelConfigs::PickByWinRate(const std::vector<WheelSectionConfig>& sections,
                                                      float r) {
    if (sections.empty()) return nullptr;
    std::vector<const WheelSectionConfig*> ordered;
    for (const WheelSectionConfig& s : sections) ordered.push_back(&s);
    // A stable sort keeps slices of equal weight in wheel order, so the same `r` gives the same
    // slice.
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const WheelSectionConfig* a, const WheelSectionConfig* b) { return a->weight < b->weight; });
    for (const WheelSectionConfig* s : ordered) {
        if (r <= 0) return s;
        r -= s->weight;
        if (r <= 0) return s;
    }
    // Weights that add up to less than `r` end here: with a sum of 0.9 and `r` at 0.95 the
    // heaviest slice takes the rest.
    return ordered.back();
}

std::vector<WheelDescriptionData> WheelConfigs::GetWheelDescriptionDatas() const {
    std::vector<WheelDescriptionData> out;
    for (const WheelTypePanelConfig& panel : wheelTypePanels) {
        WheelDescriptionData data;
        data.wheelType = panel.wheelType;
        // Rewards are listed in slice order, so a position in this list matches the slice's
        // `indexInWheel`.
        for (const WheelSectionConfig& slice : panel.sections) data.rewardConfigs.push_back(slice.reward);
        data.wheelTypeDescriptionConfig = panel.description;
        out.push_back(std::move(data));
    }
    return out;
}

std::optional<CostConfig> WheelConfigs::CostToSpin(EventWheelType type) const {
    const WheelTypePanelConfig* panel = GetWheelTypePanelConfig(type);
    if (!panel) return std::nullopt;
    return panel->spinCost;
}

namespace {
std::map<EventWheelType, WheelHandler::Callback>& WheelCallbacks() {
    // One slot per wheel: a later SetCanSpinCallback replaces the callback set before.
    static engine::Fresh<std::map<EventWheelType, WheelHandler::Callback>> callbacks;
    return callbacks;
}
std::map<EventWheelType, engine::Event<>>& AssignedWheelCallbacks() {
    // Here a wheel can have many listeners, each under its own key.
    static std::map<EventWheelType, engine::Event<>> callbacks;
    return callbacks;
}
}  // namespace

void WheelHandler::OnWheelChangeDataInvoke(EventWheelType type) {
    // Looked up with find, so telling a wheel nobody listens to adds no entry. The single callback
    // runs first, the keyed listeners after it; an empty callback is skipped.
    auto it = WheelCallbacks().find(type);
    if (it != WheelCallbacks().end() && it->second) it->second();
    if (auto assigned = AssignedWheelCallbacks().find(type); assigned != AssignedWheelCallbacks().end())
        assigned->second.Invoke();
}

void WheelHandler::SetCanSpinCallback(EventWheelType type, Callback callback) {
    WheelCallbacks()[type] = std::move(callback);
}

void WheelHandler::AssignOnWheelDataChangeCallback(EventWheelType type, engine::EventKey key, Callback cb) {
    engine::Event<>& entry = AssignedWheelCallbacks()[type];
    // Removing the key first makes a repeated assignment replace the old callback; otherwise the
    // listener could be called twice for one change.
    entry.Remove(key);
    entry.Add(key, std::move(cb));
}

void WheelHandler::UnassignOnWheelDataChangeCallback(EventWheelType type, engine::EventKey key) {
    if (auto it = AssignedWheelCallbacks().find(type); it != AssignedWheelCallbacks().end())
        it->second.Remove(key);
}

void WheelHandler::OnResetWheelDatas() {
    // Reset first, then notify, so that listeners reading the wheel data see the new state. The
    // notification goes out even when there is no player data.
    if (UserWheelDatas* wheels = UserWheelDatas::Instance()) wheels->ResetDatas(1);
    OnWheelChangeDataInvoke(EventWheelType::LUCKY_SPIN);
}

UserWheelData* WheelHandler::GetWheelData(EventWheelType type) {
    UserWheelDatas* wheels = UserWheelDatas::Instance();
    return wheels ? wheels->GetUserWheelData(type) : nullptr;
}

std::optional<CostConfig> WheelHandler::CostToSpinFree(EventWheelType type) {
    auto configs = WheelConfigs::Instance();
    return configs ? configs->CostToSpin(type) : std::nullopt;
}

bool WheelHandler::IsCanSpinFree(EventWheelType type) {
    // "Free" here means that the wheel's own spin cost can be used right now; the player's wheel
    // data is not consulted. Without a catalogue or such a wheel there is no cost, and the answer
    // is false.
    std::optional<CostConfig> cost = CostToSpinFree(type);
    return cost && cost->IsCanUse();
}

// The spin cost is tried first. A wheel whose cost cannot be used still counts as spinnable when
// its free ticket bonus can be claimed.
bool WheelHandler::IsCanSpin(EventWheelType type) {
    if (IsCanSpinFree(type)) return true;
    UserWheelData* data = GetWheelData(type);
    return data && data->CanClaimFreeTicketBonus();
}

const WheelSectionConfig* WheelHandler::OnStartSpinWheel(bool isFree, EventWheelType type) {
    auto configs = WheelConfigs::Instance();
    if (!configs) return nullptr;
    // A wheel that cannot be drawn from (logged by the draw) is not recorded as spun either.
    if (!IsDrawable(configs->GetWheelTypePanelConfig(type))) return configs->GetRandomReward(type);
    // Recorded before the draw. The wheel was found drawable just above, so a recorded spin always
    // yields a slice. `isFree` goes to the player's record only and does not change the odds.
    if (UserWheelDatas* wheels = UserWheelDatas::Instance()) wheels->OnStartSpinWheel(isFree, type);
    return configs->GetRandomReward(type);
}

// ---------------------------------------------------------------- ads bonus

std::shared_ptr<AdsBonusConfigs> AdsBonusConfigs::Instance() {
    return LoaderUtility::GetAsset<AdsBonusConfigs>(PATH);
}

float AdsBonusConfigs::GetAdsBonusResetTime() const {
    // from_json stores the time unchecked, so a negative one is caught here, at each read, and
    // counts as 0.
    if (adsBonusResetTime < 0) {
        engine::Log::Error("Invalid ads bonus reset time - negative value");
        return 0;
    }
    return adsBonusResetTime;
}

void from_json(const nlohmann::json& json, AdsBonusConfigs& configs) {
    configs.adsBonusResetTime = economy::FloatField(json, "adsBonusResetTime");
    configs.configs.clear();
    for (const nlohmann::json& entry : economy::ArrayField(json, "configs")) {
        AdsBonusConfig step;
        step.step = economy::Int32Field(entry, "step");
        if (const nlohmann::json* r = economy::ObjectField(entry, "reward")) {
            step.reward = r->get<RewardConfig>();
            // Lets a step without a reward be told from one whose reward happens to hold default
            // values.
            step.hasReward = true;
        }
        if (const nlohmann::json* c = economy::ObjectField(entry, "cost")) step.cost = c->get<CostConfig>();
        configs.configs.push_back(std::move(step));
    }
}

// ---------------------------------------------------------------- VIP

std::shared_ptr<VIPConfigs> VIPConfigs::Instance() {
    return LoaderUtility::GetAsset<VIPConfigs>(PATH);
}

const VIPLevelConfig* VIPConfigs::GetVIPLevel(int32_t level) const {
    for (const VIPLevelConfig& config : configs)
        if (config.step == level) return &config;
    return nullptr;
}

std::string GetBoostString(const PrivilegeBoostingData& data) {
    // Rounded to the nearest whole percent, halves away from zero: a boost of 0.125 is 12.5 and
    // shows as "13%".
    return engine::FormatText("{0}%", {static_cast<int>(std::lround(data.boost * 100.0f))});
}

void from_json(const nlohmann::json& json, VIPConfigs& configs) {
    configs.sprIcon = json.value("sprIcon", std::string());
    configs.configs.clear();
    for (const nlohmann::json& entry : economy::ArrayField(json, "configs")) {
        VIPLevelConfig level;
        // The step fields are read by the base overload; only the privileges are added here.
        from_json(entry, static_cast<RewardStepConfig&>(level));
        for (const nlohmann::json& p : economy::ArrayField(entry, "privileges"))
            level.privileges.push_back({economy::EnumField(p, "type", PrivilegeBoostingType::None),
                                        economy::FloatField(p, "boost")});
        configs.configs.push_back(std::move(level));
    }
}

// ---------------------------------------------------------------- piggy bank

std::shared_ptr<PiggyBankConfig> PiggyBankConfig::Instance() {
    return LoaderUtility::GetAsset<PiggyBankConfig>(PATH);
}

int32_t PiggyBankConfig::GetBankCapacity() const {
    // The capacity is the amount of the last level in catalogue order, not the largest one, so
    // levels must be listed in rising order. A bank without levels holds 0, and an amount beyond
    // 32 bits is clamped.
    return levelEarnes.empty() ? 0 : economy::ClampToInt32(levelEarnes.back().reward.value);
}

// `level` is an index from 0; outside the list there is no reward. `bonusPercent` is a fraction
// despite its name: 500 with 0.25 gives 625, and any remainder is cut off. The bonus goes into a
// copy, so the catalogue keeps the base amount.
std::optional<RewardConfig> PiggyBankConfig::GetReward(int32_t level) const {
    if (level < 0 || level >= static_cast<int32_t>(levelEarnes.size())) return std::nullopt;
    const PiggyBankLevelConfig& buy = levelEarnes[static_cast<std::size_t>(level)];
    RewardConfig copy = buy.reward;
    copy.value = static_cast<int64_t>(static_cast<double>(copy.value) * (1.0 + buy.bonusPercent));
    return copy;
}

// Same index as in GetReward, null outside the list. The pointer leads into the catalogue and is
// good only while that stays loaded.
const CostConfig* PiggyBankConfig::GetCost(int32_t level) const {
    if (level < 0 || level >= static_cast<int32_t>(levelEarnes.size())) return nullptr;
    return &levelEarnes[static_cast<std::size_t>(level)].cost;
}

std::string PiggyBankConfig::GetDetail() const {
    std::string text;
    // Each entry is the tail of a language key: an entry INFO asks for PIGGY_BANK_INFO. The break
    // is put before each further line, so the text does not end with one.
    for (const std::string& key : detail) {
        if (!text.empty()) text += "\n";
        text += LanguageManager::GetString("PIGGY_BANK_" + key, LanguageCategory::Feature);
    }
    return text;
}

void from_json(const nlohmann::json& json, PiggyBankConfig& configs) {
    configs.duringTimeByDay = economy::Int64Field(json, "duringTimeByDay");
    if (configs.duringTimeByDay < 0) {
        engine::Log::Error(std::string(PiggyBankConfig::PATH) + ": a negative period; the bank ends at once");
        configs.duringTimeByDay = 0;
    }
    configs.levelEarnes.clear();
    for (const nlohmann::json& entry : economy::ArrayField(json, "levelEarnes")) {
        PiggyBankLevelConfig level;
        if (const nlohmann::json* r = economy::ObjectField(entry, "reward"))
            level.reward = r->get<RewardConfig>();
        level.bonusPercent = economy::FloatField(entry, "bonusPercent");
        if (const nlohmann::json* c = economy::ObjectField(entry, "cost")) level.cost = c->get<CostConfig>();
        configs.levelEarnes.push_back(std::move(level));
    }
    configs.fullGemDes = Strings(json, "fullGemDes");
    configs.canClaimDes = Strings(json, "canClaimDes");
    configs.cannotClaimDes = Strings(json, "cannotClaimDes");
    configs.detail = Strings(json, "detail");
    configs.vippoint.reset();
    if (const nlohmann::json* v = economy::ObjectField(json, "vippoint"))
        configs.vippoint = v->get<RewardConfig>();
}

// ---------------------------------------------------------------- idle income

std::shared_ptr<IdleIncomeConfigs> IdleIncomeConfigs::Instance() {
    return LoaderUtility::GetAsset<IdleIncomeConfigs>(PATH);
}

namespace {
bool IsCoin(const RewardConfig& reward) {
    return reward.type == RewardType::Booster && reward.id == 0;
}
}  // namespace

// `rewards` accrue by the second, `sources` by whole periods, and the results are not merged, so
// one reward may appear twice. The stacking limit is not applied here: a caller has to cap the
// time by `defaultMaxStackSecond` itself. Zero, negative or not-a-number time yields nothing.
RewardList IdleIncomeConfigs::GenerateRewardByTimeIdle(float timeIdleInSecond) const {
    RewardList out;
    if (!(timeIdleInSecond > 0) || !isValid) return out;
    for (const IdleIncomeConfig& source : rewards) {
        // Single precision, as the rate is stored.
        float value = source._rateChangeValuePerSecond * timeIdleInSecond;
        // The boost is multiplied in before the fraction is cut. At 0.05 a second, 90 seconds make
        // 4.5; a factor of 1.2 gives 5.4, paid as 5, where cutting first would give 4.8 and pay 4.
        if (IsCoin(source._reward))
            value *=
                PrivilegeBoostHandler::GetCurrentBoostValueFinal(PrivilegeBoostingType::Coin_Idle_Income);
        const int64_t whole = economy::TruncToInt64(static_cast<double>(value));
        // Less than one whole unit gives no entry, so the list holds no empty rewards.
        if (whole < 1) continue;
        out.emplace_back(source._reward.type, source._reward.id, whole, source._reward.bonusRate);
    }
    for (const IdleIncomeSource& source : sources) {
        // from_json logs a source without a positive period but keeps it in the list; skipping it
        // here also avoids a division by zero.
        if (!(source.periodSecond > 0)) continue;
        // Only full periods pay: 100 seconds at a period of 30 are 3 periods, so a reward of 5
        // gives 15 and the last 10 seconds give nothing.
        const double periods = std::floor(static_cast<double>(timeIdleInSecond) / source.periodSecond);
        double value = periods * static_cast<double>(source.reward.value);
        if (source.reward.type == RewardType::Booster && source.reward.id == 0)
            value *=
                PrivilegeBoostHandler::GetCurrentBoostValueFinal(PrivilegeBoostingType::Coin_Idle_Income);
        const int64_t whole = economy::TruncToInt64(value);
        if (whole <= 0) continue;
        out.emplace_back(source.reward.type, source.reward.id, whole, source.reward.bonusRate);
    }
    return out;
}

int64_t IdleIncomeConfig::RateChangeValuePerMinute() const {
    // Rounded down and without the boost: 0.03 a second is 1.8 a minute and reads 1.
    // GetStringIncome shows the boost next to it.
    return economy::TruncToInt64(std::floor(static_cast<double>(_rateChangeValuePerSecond) * 60.0));
}

// The bare share, 0.1 for 10%, meant for display; GenerateRewardByTimeIdle multiplies by the Final
// value instead. Rewards other than coins have none.
float IdleIncomeConfig::BoostPrivilege() const {
    if (!IsCoin(_reward)) return 0;
    return PrivilegeBoostHandler::GetCurrentBoostValue(PrivilegeBoostingType::Coin_Idle_Income);
}

std::string IdleIncomeConfig::GetStringIncome() const {
    RewardAction* action = _reward.Reward();
    // A reward without an action object leaves the icon blank; the rate is still shown.
    const std::string icon = action ? action->GetRewardRichText() : std::string();
    const std::string text = engine::FormatText("{0} {1}/m", {icon, RateChangeValuePerMinute()});
    const float boost = BoostPrivilege();
    if (boost <= 0) return text;
    // With 12 a minute and a share of 0.1 the text is the icon followed by "12/m +10%".
    return engine::FormatText("{0} +{1}%", {text, static_cast<int>(std::lround(boost * 100.0f))});
}

// Looks only at the entries paid by the second; a reward found solely in `sources` gives null.
const IdleIncomeConfig* IdleIncomeConfigs::GetConfig(RewardType type, int32_t id) const {
    for (const IdleIncomeConfig& config : rewards)
        if (config._reward.type == type && config._reward.id == id) return &config;
    return nullptr;
}

RewardList IdleIncomeConfigs::GenerateRewardByAdsWatch(const RewardList& current) const {
    // DOUBLE hands back `current` unchanged, so the income doubles only if the caller pays this
    // list besides the first one. SPECIFY ignores `current` and gives the fixed list; NONE, or a
    // value outside the enum, gives an empty list.
    switch (_adsBuffMode) {
        case IdleIncomeAdsBuffMode::DOUBLE:
            return current;
        case IdleIncomeAdsBuffMode::SPECIFY:
            return rewardsAdsEarn;
        case IdleIncomeAdsBuffMode::NONE:
            break;
    }
    return {};
}

void from_json(const nlohmann::json& json, IdleIncomeConfigs& configs) {
    configs.defaultMaxStackSecond = economy::FloatField(json, "defaultMaxStackSecond");
    if (configs.defaultMaxStackSecond < 0) {
        engine::Log::Error(std::string(IdleIncomeConfigs::PATH) +
                           ": a negative stacking limit; nothing accrues");
        configs.defaultMaxStackSecond = 0;
    }
    configs.sources.clear();
    for (const nlohmann::json& entry : economy::ArrayField(json, "sources")) {
        IdleIncomeSource source;
        if (const nlohmann::json* r = economy::ObjectField(entry, "reward"))
            source.reward = r->get<RewardConfig>();
        source.periodSecond = economy::FloatField(entry, "periodSecond");
        if (!(source.periodSecond > 0))
            engine::Log::Error(std::string(IdleIncomeConfigs::PATH) +
                               ": an income source without a positive period yields nothing");
        configs.sources.push_back(std::move(source));
    }
    configs.rewards.clear();
    // Set anew at each load and cleared by a single bad rate below. That stops the whole
    // catalogue, the period sources included, since GenerateRewardByTimeIdle tests it before
    // either list.
    configs.isValid = true;
    for (const nlohmann::json& entry : economy::ArrayField(json, "rewards")) {
        IdleIncomeConfig source;
        source._rateChangeValuePerSecond = economy::FloatField(entry, "_rateChangeValuePerSecond");
        if (const nlohmann::json* r = economy::ObjectField(entry, "_reward"))
            source._reward = r->get<RewardConfig>();
        // The finite test is needed besides the sign test, because a rate that is not a number
        // compares false with 0 and would slip through.
        if (!std::isfinite(source._rateChangeValuePerSecond) || source._rateChangeValuePerSecond < 0) {
            engine::Log::Error(std::string(IdleIncomeConfigs::PATH) +
                               ": an income rate that is negative or not a number; idle income stays closed");
            configs.isValid = false;
        }
        configs.rewards.push_back(std::move(source));
    }
    configs._adsBuffMode =
        economy::EnumField(json, "_adsBuffMode", IdleIncomeConfigs::IdleIncomeAdsBuffMode::DOUBLE);
    configs.rewardsAdsEarn = economy::ListField<RewardConfig>(json, "rewardsAdsEarn");
}

// ---------------------------------------------------------------- daily reward

std::shared_ptr<DailyRewardConfigs> DailyRewardConfigs::Instance() {
    return LoaderUtility::GetAsset<DailyRewardConfigs>(PATH);
}

void from_json(const nlohmann::json& json, DailyRewardConfigs& configs) {
    configs.missingActionType =
        economy::EnumField(json, "missingActionType", MissingDayActionType::MISSING_1_DAY_RESET_ALL);
    configs.dailyReward.clear();
    // Each entry is kept in order, so its position in the list is its day in the calendar.
    for (const nlohmann::json& entry : economy::ArrayField(json, "dailyReward"))
        configs.dailyReward.push_back({economy::ListField<RewardConfig>(entry, "rewards")});
    if (configs.dailyReward.empty())
        engine::Log::Error(std::string(DailyRewardConfigs::PATH) +
                           ": a calendar of no days; the daily login stays closed");
}

namespace {
// A fresh game has no bag queued.
const engine::FreshGame::Entry freshGame{&BagHandler::Reset};
}  // namespace
