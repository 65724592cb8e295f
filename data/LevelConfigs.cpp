/*
 * Reads the player-level track and carries out what a level unlocks. DoAction walks a level's
 * entries; each entry supplies the action object of its kind, and that action calls the handler
 * installed for the kind. Handlers are shared by all entries and must be installed before a
 * level's actions run, or the unlock is only logged. The shop is the exception: its action unlocks
 * the store data directly.
 */
#include "data/LevelConfigs.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/HomeSceneSignals.h"
#include "data/UserStoreDatas.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "shell/LoaderUtility.h"

engine::Event<> HomeSceneSignals::onSceneInitCallback;

// A new kind needs a row here, and its number must fit the handler table below.
DEFINE_ENUM_TYPES(LevelUnlockType, LevelUnlockAction,
                  ENUM_TYPE(LevelUnlockType, LevelUnlockAction, ROOM, LevelUnlockRoomAction),
                  ENUM_TYPE(LevelUnlockType, LevelUnlockAction, EVENT, LevelUnlockEventAction),
                  ENUM_TYPE(LevelUnlockType, LevelUnlockAction, FEATURE, LevelUnlockFeatureAction),
                  ENUM_TYPE(LevelUnlockType, LevelUnlockAction, GAME_BOOSTER, LevelUnlockGameBoosterAction))

namespace {

// Indexed by the number of the LevelUnlockType, so it serves the numbers 0 to 4.
std::array<LevelUnlockAction::Handler, 5>& Handlers() {
    static engine::Fresh<std::array<LevelUnlockAction::Handler, 5>> handlers;
    return handlers;
}

// Kept apart from the table because the shop is one id within FEATURE and not a kind of its own.
LevelUnlockAction::Handler& ShopUnlocked() {
    static engine::Fresh<LevelUnlockAction::Handler> handler;
    return handler;
}

LevelUnlockAction::Handler* HandlerOf(LevelUnlockType type) {
    // A negative number turns into a huge unsigned one, so the single comparison below rejects
    // both ends of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < Handlers().size() ? &Handlers()[index] : nullptr;
}

// A member name or its number, clamped to the enumeration's width.
using economy::EnumField;

}  // namespace

// ---------------------------------------------------------------- unlock entries

UnlockLevelConfig::UnlockLevelConfig() = default;
UnlockLevelConfig::~UnlockLevelConfig() = default;

// The action is left out because its config points back at the entry it was made for. The copy
// starts without one and gets its own on first use.
UnlockLevelConfig::UnlockLevelConfig(const UnlockLevelConfig& other)
    : type(other.type),
      id(other.id),
      sprIcon(other.sprIcon),
      nameKey(other.nameKey),
      descriptionKey(other.descriptionKey) {}

UnlockLevelConfig& UnlockLevelConfig::operator=(const UnlockLevelConfig& other) {
    if (this == &other) return *this;
    type = other.type;
    id = other.id;
    sprIcon = other.sprIcon;
    nameKey = other.nameKey;
    descriptionKey = other.descriptionKey;
    action.reset();  // the kind may have changed; the next use makes the right one
    return *this;
}

LevelUnlockAction* UnlockLevelConfig::UnlockAction() const {
    // The callback ties the action to this entry; without config the derived actions return
    // without doing anything.
    return EnumUtility::LazyBehaviour(action, type, [this](LevelUnlockAction& a) { a.config = this; });
}

void LevelUnlockAction::UnlockAction() {}

void LevelUnlockAction::Install(LevelUnlockType type, Handler handler) {
    // A later handler replaces the earlier one, and a kind outside the table is ignored.
    if (Handler* slot = HandlerOf(type)) *slot = std::move(handler);
}

void LevelUnlockAction::InstallShopUnlocked(Handler handler) {
    ShopUnlocked() = std::move(handler);
}

bool LevelUnlockAction::IsInstalled(LevelUnlockType type) {
    const Handler* handler = HandlerOf(type);
    return handler && *handler;
}

bool LevelUnlockAction::IsShopUnlockedInstalled() {
    return static_cast<bool>(ShopUnlocked());
}

void LevelUnlockAction::RunInstalled(LevelUnlockType type, const char* actionName) {
    if (!config) return;
    Handler* handler = HandlerOf(type);
    if (!handler || !*handler) {
        engine::Log::Warning(std::string(actionName) + ": nothing handles the unlock of id " +
                             std::to_string(config->id) + " yet; it switches nothing on");
        return;
    }
    (*handler)(*config);
}

void LevelUnlockRoomAction::UnlockAction() {
    RunInstalled(LevelUnlockType::ROOM, "LevelUnlockRoomAction");
}

void LevelUnlockEventAction::UnlockAction() {
    RunInstalled(LevelUnlockType::EVENT, "LevelUnlockEventAction");
}

void LevelUnlockFeatureAction::UnlockAction() {
    if (!config) return;
    if (config->id == static_cast<int32_t>(LevelUnlockFeature::Shop)) {
        if (UserStoreDatas* store = UserStoreDatas::Instance()) store->UnlockStore(true);
        // Runs after the store data is unlocked, so the handler finds it open. This handler is
        // optional and its absence is not logged; the general FEATURE handler is not called for
        // the shop.
        if (ShopUnlocked()) ShopUnlocked()(*config);
        return;
    }
    RunInstalled(LevelUnlockType::FEATURE, "LevelUnlockFeatureAction");
}

void LevelUnlockGameBoosterAction::UnlockAction() {
    RunInstalled(LevelUnlockType::GAME_BOOSTER, "LevelUnlockGameBoosterAction");
}

// ---------------------------------------------------------------- levels

void LevelConfig::DoAction() const {
    for (std::size_t i = 0; i < featureUnlocks.size(); ++i) {
        const UnlockLevelConfig& entry = featureUnlocks[i];
        // A designer's repeated entry would queue the same walk-through twice in one visit.
        bool repeated = false;
        // Only the kind and id are compared, so entries that differ just in icon or text count as
        // repeats. With FEATURE 2, FEATURE 3, FEATURE 2, the third is skipped.
        for (std::size_t j = 0; j < i && !repeated; ++j)
            repeated = featureUnlocks[j].type == entry.type && featureUnlocks[j].id == entry.id;
        if (repeated) continue;
        if (LevelUnlockAction* action = entry.UnlockAction()) action->UnlockAction();
    }
}

bool LevelConfig::IsContainUnlock(LevelUnlockType type, int32_t id) const {
    if (!IsHaveUnlock()) return false;
    for (const UnlockLevelConfig& entry : featureUnlocks)
        if (entry.type == type && entry.id == id) return true;
    return false;
}

std::shared_ptr<LevelConfigs> LevelConfigs::Instance() {
    // Nothing is held here; each call asks the loader.
    return LoaderUtility::GetAsset<LevelConfigs>(PATH);
}

int32_t LevelConfigs::GetLevelUnlockFeature(int32_t featureType) const {
    return GetLevelUnlock(LevelUnlockType::FEATURE, featureType);
}

// Gives the position in the list, counted from 0, and not the level's step. The first level with
// the unlock wins; -1 means that no level has it.
int32_t LevelConfigs::GetLevelUnlock(LevelUnlockType type, int32_t id) const {
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].IsContainUnlock(type, id)) return static_cast<int32_t>(i);
    return -1;
}

int32_t LevelConfigs::GetLevelUnlockGameBooster(int32_t boosterType) const {
    // Adding one makes the position count from 1 and turns "none" into 0: position 4 gives 5, and
    // -1 gives 0.
    return GetLevelUnlock(LevelUnlockType::GAME_BOOSTER, boosterType) + 1;
}

// Searches by the step field, which need not equal the position that GetLevelUnlock returns.
const LevelConfig* LevelConfigs::GetLevelByStep(int32_t step) const {
    for (const LevelConfig& config : levels)
        if (config.step == step) return &config;
    return nullptr;
}

bool LevelConfigs::TryGetLevelConfigByStep(int32_t step, const LevelConfig*& config) const {
    config = GetLevelByStep(step);
    return config != nullptr;
}

// ---------------------------------------------------------------- file form

void from_json(const nlohmann::json& json, UnlockLevelConfig& config) {
    config.type = EnumField(json, "type", LevelUnlockType::NONE);
    config.id = json.value("id", 0);
    config.sprIcon = json.value("sprIcon", std::string());
    config.nameKey = json.value("nameKey", std::string());
    config.descriptionKey = json.value("descriptionKey", std::string());
}

void from_json(const nlohmann::json& json, LevelConfig& config) {
    // The cast selects the overload for the base class; without it this function would call itself
    // without end.
    from_json(json, static_cast<RewardStepConfig&>(config));
    auto unlocks = json.find("featureUnlocks");
    if (unlocks != json.end() && !unlocks->is_null())
        config.featureUnlocks = unlocks->get<std::vector<UnlockLevelConfig>>();
    // This single entry is separate from the featureUnlocks list, and DoAction does not run it. A
    // missing key or an explicit null leaves it as constructed.
    auto shown = json.find("unlocks");
    if (shown != json.end() && !shown->is_null()) config.unlocks = shown->get<UnlockLevelConfig>();
}

void from_json(const nlohmann::json& json, LevelConfigs& configs) {
    auto levels = json.find("levels");
    // The order in the file is kept, and it matters: GetLevelUnlock answers with positions in this
    // list.
    if (levels != json.end() && !levels->is_null()) configs.levels = levels->get<std::vector<LevelConfig>>();
    configs.sprIcon = json.value("sprIcon", std::string());
}
