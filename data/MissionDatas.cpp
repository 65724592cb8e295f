/*
 * Turns mission configs into progress records and carries progress to them from the rest of the
 * game. The asset loader supplies the parsed lists, a day's selection is copied into MissionData
 * records, and the router passes each step to the daily, battle-pass, achievement and wheel data
 * in turn. A record holds its progress, while goal, icon and rewards come from a shared config
 * that must be attached again when saved data is opened. The three seams at the end depend on
 * Install calls: without a go-to handler the button does nothing, and features reach the router
 * through MissionRouter.
 */
#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/FeatureSeams.h"
#include "data/MissionActions.h"
#include "data/MissionConfigs.h"
#include "data/UserAchievementDatas.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserMissionDatas.h"
#include "data/UserWheelDatas.h"
#include "platform/codec/Guid.h"
#include "platform/core/Clock.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/LoaderUtility.h"

// Ties each mission kind to the class MissionData::Action creates for it. A new kind needs its row
// here as well as its class, and the helper macro is dropped right after the table so that it
// cannot leak further down.
#define MISSION_KIND(member, Class) ENUM_TYPE(MissionType, MissionAction, member, Class)
DEFINE_ENUM_TYPES(
    MissionType, MissionAction, MISSION_KIND(LOGIN, MissionLogin), MISSION_KIND(OPEN_BAG, MissionOpenBag),
    MISSION_KIND(PLAY_GAME, MissionPlayGame), MISSION_KIND(WATCH_VIDEO, MissionWatchVideo),
    MISSION_KIND(WIN_GAME, MissionWinGame), MISSION_KIND(PLAYER_REACH_LEVEL, MissionPlayerReachLevel),
    MISSION_KIND(USING_GEM, MissionUsingGem), MISSION_KIND(USING_COIN, MissionUsingCoin),
    MISSION_KIND(COMPLETE_MISSIONS, MissionCompleteMissions),
    MISSION_KIND(PURCHASE_ANY_ITEM, MissionPurchase), MISSION_KIND(PLAY_EVENT, MissionPlayEvent),
    MISSION_KIND(SPIN_WHEEL, MissionSpinWheel), MISSION_KIND(WIN_STREAK, MissionWinStreak),
    MISSION_KIND(REACH_STAR_POINT, MissionEventStarReachPoint),
    MISSION_KIND(REACH_BRACKET_POINT, MissionEventBracketReachPoint),
    MISSION_KIND(REACH_WINSTREAK_POINT, MissionEventWinStreakReachPoint),
    MISSION_KIND(COINS_EARN, MissionTotalCoinEarn), MISSION_KIND(COLLECT_AVATAR, MissionCollectAvatar),
    MISSION_KIND(COLLECT_FRAME, MissionCollectAvatarFrame), MISSION_KIND(COLLECT_ITEM, MissionCollectItem),
    MISSION_KIND(COLLECT_CHARACTER, MissionCollectCharacter),
    MISSION_KIND(ITEM_REACH_LEVEL, MissionItemReachLevel), MISSION_KIND(UPGRADE_ITEM, MissionUpgradeItem),
    MISSION_KIND(UNLOCK_ROOM, MissionUnlockRoom), MISSION_KIND(COLLECT_GEM, MissionCollectGem))
#undef MISSION_KIND

engine::Event<MissionData*> UserMissionDatas::onChangeMissionCallback;
// Both events are static, so every mission list raises the same ones; a listener receives the
// record and has to work out for itself which list it belongs to.
engine::Event<MissionData*> UserMissionDatas::onClaimMissionCallback;

namespace {

// Looks a text up and turns the two forms of a failed lookup into an empty string. For the key
// "MISSION_DES_X" in MissionPass, both "MISSION_DES_X" and "MissionPass/MISSION_DES_X" count as
// missing. A real text equal to its own key would be dropped too.
std::string TextOrEmpty(const std::string& key, LanguageCategory category) {
    std::string text = LanguageManager::GetString(key, category);
    // A missing term comes back as its own path.
    const std::string path = std::string(engine::EnumName(category)) + "/" + key;
    return text == key || text == path ? std::string() : text;
}

}  // namespace

// ---------------------------------------------------------------- configs

void MissionConfig::Claim() const {
    // The list shown is the one the grant returns, not the configured one, so the player sees what
    // was really given.
    RewardList granted = RewardConfig::GetUIFinalListReward(rewards, "Popup_Mission");
    RewardDisplay::ShowRewards(granted);
}

// An empty path gives none without asking the loader. The result is shared with the loader, so
// callers that want to alter a list should work on a copy, as the Get...Mission selections do.
std::shared_ptr<MissionConfigs> MissionConfigs::GetInstance(const std::string& path) {
    if (path.empty()) return nullptr;
    return LoaderUtility::GetAsset<MissionConfigs>(path);
}

// The kinds always kept, then others in shuffled order inserted from index 1 up to `numMission`.
std::vector<MissionConfig> MissionConfigs::CreateListMissionQuaranteeType(
    int numMission, const std::vector<MissionType>& requireMission) const {
    // A negative or zero count becomes 0 before the conversion to an unsigned type, where -1 would
    // turn into a huge limit and pull in every config.
    const std::size_t count = numMission > 0 ? static_cast<std::size_t>(numMission) : 0;
    std::vector<MissionConfig> out;
    std::vector<MissionConfig> others;
    for (const MissionConfig& config : missions) {
        if (std::find(requireMission.begin(), requireMission.end(), config.type) != requireMission.end())
            out.push_back(config);
        else
            others.push_back(config);
    }
    // Required configs are never cut: with five of them and a count of 4, all five come back and
    // nothing is shuffled.
    if (out.size() >= count) return out;
    GameUtils::Shuffle(others);
    // The first required config keeps the top place and the fillers go in right behind it. With
    // LOGIN and WATCH_VIDEO required and a count of 4, the result is LOGIN, filler, filler,
    // WATCH_VIDEO. When no required config exists, insertion starts at 0, since index 1 would lie
    // past the end of an empty list.
    std::size_t at = std::min<std::size_t>(1, out.size());
    for (const MissionConfig& config : others) {
        // Running out of fillers also ends the loop, so a short asset gives fewer configs than
        // asked for.
        if (out.size() >= count) break;
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at++), config);
    }
    return out;
}

std::vector<MissionConfig> MissionConfigs::GetAllMissionByType(MissionType type) const {
    std::vector<MissionConfig> found;
    for (const MissionConfig& config : missions)
        if (config.type == type) found.push_back(config);
    return found;
}

std::vector<MissionConfig> MissionConfigs::GetDailyMission() const {
    return CreateListMissionQuaranteeType(4, {MissionType::LOGIN, MissionType::WATCH_VIDEO});
}
std::vector<MissionConfig> MissionConfigs::GetWeeklyMission() const {
    return CreateListMissionQuaranteeType(3, {MissionType::PURCHASE_ANY_ITEM});
}
std::vector<MissionConfig> MissionConfigs::GetPurchaseMission() const {
    return CreateListMissionQuaranteeType(1, {MissionType::COMPLETE_MISSIONS});
}

// The first match wins when ids repeat. The pointer leads into the missions vector, so it is valid
// only while this object lives and its list is not changed.
const MissionConfig* MissionConfigs::GetMissionById(int32_t id) const {
    for (const MissionConfig& config : missions)
        if (config.missionId == id) return &config;
    return nullptr;
}

bool MissionConfigs::TryGetMissionById(int32_t id, const MissionConfig*& config) const {
    config = GetMissionById(id);
    return config != nullptr;
}

void from_json(const nlohmann::json& json, MissionConfig& config) {
    config.type = economy::EnumField(json, "type", MissionType::LOGIN);
    config.missionId = economy::Int32Field(json, "missionId");
    config.goalValue = economy::Int64Field(json, "goalValue");
    config.sprIcon = json.value("sprIcon", std::string());
    config.missionName = json.value("missionName", std::string());
    config.missionDescription = json.value("missionDescription", std::string());
    config.rewards = economy::ListField<RewardConfig>(json, "rewards");
}

namespace {
// A kind this game does not know: the entry is left out rather than failing the whole list.
bool IsKnownKind(const nlohmann::json& entry) {
    // A missing or null type counts as known, because the config parser has LOGIN to fall back on.
    // A string must be the name of a kind and an integer must map to a named one; a fraction,
    // boolean, array or object is refused.
    auto it = entry.find("type");
    if (it == entry.end() || it->is_null()) return true;
    if (it->is_string())
        return engine::EnumFromName<MissionType>(it->get_ref<const std::string&>()).has_value();
    if (!it->is_number_integer()) return false;
    return !engine::EnumName(static_cast<MissionType>(it->get<int64_t>())).empty();
}
}  // namespace

void from_json(const nlohmann::json& json, MissionConfigs& configs) {
    // Clearing first keeps entries of an earlier parse from mixing with the new ones when the
    // object is reused.
    configs.missions.clear();
    for (const nlohmann::json& entry : economy::ArrayField(json, "missions")) {
        if (!IsKnownKind(entry)) {
            engine::Log::Warning("MissionConfigs: mission " +
                                 entry.value("missionId", nlohmann::json()).dump() + " of unknown kind " +
                                 entry.value("type", nlohmann::json()).dump() + " is skipped");
            continue;
        }
        configs.missions.push_back(entry.get<MissionConfig>());
    }
}

std::string MissionAction::GetMissionName() const {
    // An action can exist before a config is attached, or after its config was taken away, so a
    // missing one gives an empty name.
    if (!config) return {};
    return LanguageManager::GetString(
        engine::FormatText("MISSION_{0}", {std::string(engine::EnumName(config->type))}),
        LanguageCategory::MissionPass);
}

std::string MissionAction::GetMissionDescription() const {
    if (!config) return {};
    return TextOrEmpty(engine::FormatText("MISSION_DES_{0}", {std::string(engine::EnumName(config->type))}),
                       LanguageCategory::MissionPass);
}

// ---------------------------------------------------------------- one mission

MissionData::MissionData() = default;
// Defined where MissionAction is a complete type, which deleting the owned action requires.
MissionData::~MissionData() = default;

// Starts a new record with a random guid, so two records made from the same config can still be
// told apart. Without a config it gets id 0 and kind LOGIN. Members are initialised in declaration
// order, so config_ has to stay declared after missionId and type, which read the argument before
// it is moved away.
MissionData::MissionData(std::shared_ptr<const MissionConfig> config)
    : missionId(config ? config->missionId : 0),
      type(config ? config->type : MissionType::LOGIN),
      guidId(engine::Guid::NewRandom().ToString()),
      config_(std::move(config)) {}

// The action is left out of the copy: it belongs to the other record, and this one makes its own
// when first asked.
MissionData::MissionData(const MissionData& other)
    : missionId(other.missionId),
      type(other.type),
      currentValue(other.currentValue),
      isClaim(other.isClaim),
      guidId(other.guidId),
      config_(other.config_) {}

MissionData& MissionData::operator=(const MissionData& other) {
    if (this == &other) return *this;
    missionId = other.missionId;
    type = other.type;
    currentValue = other.currentValue;
    isClaim = other.isClaim;
    guidId = other.guidId;
    config_ = other.config_;
    // The old action was built for the previous type and holds the previous config, so it is
    // dropped and the next Action() call builds a fitting one.
    action_.reset();
    return *this;
}

void MissionData::Config(std::shared_ptr<const MissionConfig> config) {
    config_ = std::move(config);
    // The action keeps its own pointer to the config, so one that already exists must be given the
    // new config or it would go on naming the old mission.
    if (action_) action_->Init(config_);
}

int64_t MissionData::GoalValue() const {
    return config_ ? config_->goalValue : 0;
}

// Sort key for the mission list, highest first: 1 for a reward ready to claim, 0 for a mission in
// progress, -1 for one already claimed.
int32_t MissionData::SortIndex() const {
    if (IsCanClaim()) return 1;
    return isClaim ? -1 : 0;
}

bool MissionData::IsCanClaim() const {
    return !isClaim && currentValue >= GoalValue();
}

void MissionData::ClaimMission() {
    // The rewards live in the config, so without one nothing is granted and the record stays
    // unclaimed.
    if (!config_) return;
    config_->Claim();
    isClaim = true;
}

// Creates the behaviour object of the record's kind on first use and hands it the current config;
// later calls return the same object. It is const because the name and description getters need
// it, and callers check the result for null.
MissionAction* MissionData::Action() const {
    if (action_) return action_.get();
    return EnumUtility::LazyBehaviour(action_, type, [this](MissionAction& a) { a.Init(config_); });
}

void MissionData::DoActionMission() {
    if (MissionAction* action = Action()) action->DoMission();
}

std::string MissionData::GetMissionName() const {
    MissionAction* action = Action();
    return action ? action->GetMissionName() : std::string();
}

std::string MissionData::GetMissionDescription() const {
    MissionAction* action = Action();
    return action ? action->GetMissionDescription() : std::string();
}

std::string MissionData::GetProgress() const {
    return engine::FormatText("{0}/{1}", {currentValue, GoalValue()});
}

float MissionData::GetFill() const {
    const int64_t goal = GoalValue();
    // Guards the division for a zero goal, which is also what a record without a config reports.
    // Otherwise 3 of 4 gives 0.75, and nothing here caps the result at 1.
    if (goal == 0) return 0;
    return static_cast<float>(currentValue) / static_cast<float>(goal);
}

std::string MissionData::GetMissionIcon() const {
    return config_ ? config_->sprIcon : std::string();
}

// ---------------------------------------------------------------- mission lists

std::vector<std::unique_ptr<MissionData>>& UserMissionDatas::GetActiveMissions() {
    // Creates the list if there is none yet, then sorts the stored list itself, so the order on
    // screen is also the order kept. Only the owning pointers move, so MissionData pointers held
    // elsewhere stay valid. Records with equal keys may change places between calls, as std::sort
    // is not stable.
    if (!missions) missions.emplace();
    std::sort(missions->begin(), missions->end(), [](const auto& a, const auto& b) {
        // Empty slots get -2, below the -1 of claimed missions, and so end up last without being
        // dereferenced.
        const int32_t ia = a ? a->SortIndex() : -2;
        const int32_t ib = b ? b->SortIndex() : -2;
        return ia > ib;
    });
    return *missions;
}

bool UserMissionDatas::IsCanClaim() const {
    if (!missions) return false;
    return std::any_of(missions->begin(), missions->end(),
                       [](const auto& m) { return m && m->IsCanClaim(); });
}

void UserMissionDatas::AddMission(std::shared_ptr<const MissionConfig> config, bool isSaving) {
    if (!missions) missions.emplace();
    missions->push_back(std::make_unique<MissionData>(std::move(config)));
    if (isSaving) Save();
}

MissionData* UserMissionDatas::GetMissionDataById(const std::string& guidId) {
    if (!missions) return nullptr;
    for (auto& m : *missions)
        if (m && m->guidId && *m->guidId == guidId) return m.get();
    return nullptr;
}

bool UserMissionDatas::TryGetMissionById(const std::string& guidId, MissionData*& data) {
    data = GetMissionDataById(guidId);
    return data != nullptr;
}

void UserMissionDatas::DoMission(const std::string& guidId, int64_t value) {
    MissionData* record = GetMissionDataById(guidId);
    if (!record) return;
    record->DoMission(value);
    // Listeners run after the value has changed but before the save, so anything they alter in
    // this data is saved with it.
    onChangeMissionCallback.Invoke(record);
    Save();
}

// Advances every record of the kind, not just the first, and tells listeners about each. The save
// waits until the loop is done, so three matching records cost one save, and a kind without
// records costs none.
void UserMissionDatas::DoMissionByType(MissionType type, int64_t value) {
    if (!missions) return;
    bool any = false;
    for (auto& m : *missions) {
        if (!m || m->type != type) continue;
        m->DoMission(value);
        onChangeMissionCallback.Invoke(m.get());
        any = true;
    }
    if (any) Save();
}

void UserMissionDatas::SetMissionValue(MissionType type, int64_t value) {
    if (!missions) return;
    bool any = false;
    for (auto& m : *missions) {
        if (!m || m->type != type) continue;
        m->SetMission(value);
        onChangeMissionCallback.Invoke(m.get());
        any = true;
    }
    if (any) Save();
}

bool UserMissionDatas::ClaimMission(const std::string& guidId) {
    MissionData* record = GetMissionDataById(guidId);
    if (!record) return false;
    record->ClaimMission();
    // Claiming raises both events, the general change first, so a listener to both hears about one
    // claim twice.
    onChangeMissionCallback.Invoke(record);
    onClaimMissionCallback.Invoke(record);
    Save();
    return true;
}

// Gives loaded records their configs back, matched by mission id. When the asset or the id is gone
// the config is cleared, and the record then reports goal 0 and an empty icon.
void UserMissionDatas::AttachConfigs(const std::shared_ptr<MissionConfigs>& configs) {
    if (!missions) return;
    for (auto& m : *missions) {
        if (!m) continue;
        const MissionConfig* found = configs ? configs->GetMissionById(m->missionId) : nullptr;
        // The record shares the loader's asset, so the config lives as long as the record.
        m->Config(found ? std::shared_ptr<const MissionConfig>(configs, found) : nullptr);
    }
}

// Throws the old records away, which invalidates every MissionData pointer taken from this list.
// Each new record owns a copy of its config, independent of the loader's asset, and starts under a
// new guid.
void UserMissionDatas::Rebuild(const std::vector<MissionConfig>& configs, bool isSaving) {
    missions.emplace();
    for (const MissionConfig& config : configs) AddMission(std::make_shared<MissionConfig>(config), isSaving);
}

// ---------------------------------------------------------------- daily missions

void UserDailyMissionDatas::Init() {
    timeLogin = GameUtils::GetLocalLongTime();
    // The records must exist before the login step below, which would otherwise find nothing to
    // advance.
    CreateDailyMission(false);
    firstLoginOfDay = true;
    DoMissionByType(MissionType::LOGIN, 1);
}

bool UserDailyMissionDatas::IsNewDay() const {
    return engine::Clock::Now().DayOfYear() != GameUtils::GetLocalTimeByLong(timeLogin).DayOfYear();
}

void UserDailyMissionDatas::CreateDailyMission(bool isSaving) {
    auto configs = MissionConfigs::GetInstance(CONFIG_PATH);
    // A missing asset still rebuilds, leaving an empty list rather than yesterday's missions.
    Rebuild(configs ? configs->GetDailyMission() : std::vector<MissionConfig>{}, isSaving);
}

void UserDailyMissionDatas::OpenGame() {
    BaseUserData::OpenGame();
    // The check reads timeLogin, so it has to come before the new login time is stored.
    if (IsNewDay()) {
        firstLoginOfDay = true;
        CreateDailyMission(true);
        timeLogin = GameUtils::GetLocalLongTime();
        // Rebuilt records already carry their configs; only records kept from an earlier run need
        // attaching.
        return;
    }
    AttachConfigs(MissionConfigs::GetInstance(CONFIG_PATH));
}

double UserDailyMissionDatas::GetTotalTimeRemain() const {
    const engine::DateTime now = engine::Clock::Now();
    // Seconds until the next midnight: at 23:00 the result is 3600.
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

// ---------------------------------------------------------------- router

void MissionHandler::DoMissionStep(MissionType type, int64_t value) {
    // Each kind of data may be absent; a missing one is passed over and the rest still get the
    // step.
    if (auto* daily = UserDailyMissionDatas::Instance()) daily->DoMissionByType(type, value);
    if (auto* pass = UserBattlePassDatas::Instance()) pass->DoMission(type, value);
    if (auto* achievements = UserAchievementDatas::Instance()) achievements->DoAchievementByType(type, value);
    if (auto* wheels = UserWheelDatas::Instance()) wheels->DoMissionByType(type, value);
}

void MissionHandler::SetMissionValue(MissionType type, int64_t value) {
    if (auto* daily = UserDailyMissionDatas::Instance()) daily->SetMissionValue(type, value);
    if (auto* pass = UserBattlePassDatas::Instance()) pass->SetMission(type, value);
    if (auto* achievements = UserAchievementDatas::Instance())
        achievements->SetAchievementByType(type, value);
    if (auto* wheels = UserWheelDatas::Instance()) wheels->SetMissionByType(type, value);
}

void MissionHandler::CheckNewDay() {
    auto* daily = UserDailyMissionDatas::Instance();
    // Nothing here clears the flag, so every call during such a run counts one more login.
    if (daily && daily->firstLoginOfDay) DoMissionStep(MissionType::LOGIN, 1);
}

namespace {
// The handler is built on first use, so Install works however early it is called.
MissionGoTo::Handler& GoToHandler() {
    static engine::Fresh<MissionGoTo::Handler> handler;
    return handler;
}
}  // namespace

void MissionGoTo::Install(Handler handler) {
    GoToHandler() = std::move(handler);
}

bool MissionGoTo::IsInstalled() {
    return static_cast<bool>(GoToHandler());
}

void MissionGoTo::Go(MissionType type) {
    // Calling an empty std::function throws, so the check is what makes a go-to without a handler
    // harmless.
    if (GoToHandler()) GoToHandler()(type);
}

// Until this has run, steps sent through MissionRouter do not reach the functions above.
void MissionHandler::Install() {
    MissionRouter::Install(&MissionHandler::DoMissionStep, &MissionHandler::SetMissionValue);
}
