/*
 * Answers when game events may start and builds the action object for each event kind. Other code
 * installs a factory per kind into one shared table, and the type table near the top reaches those
 * factories through CreateKind. The catalogue is an asset loaded by Instance; the from_json
 * functions fill it, dropping bad entries one by one, so lookups see only checked entries with
 * unique ids. The start rules compare a stored weekday number with today's, read from the engine
 * clock on each call.
 */
#include "data/EventConfigs.h"

#include <array>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/EventTypeAction.h"
#include "platform/core/Clock.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "shell/LoaderUtility.h"

namespace {

int Today() {
    return static_cast<int>(engine::Clock::Now().DayOfWeek());
}

// Indexed by the kind's numeric value. A function-local static is built on first use, so a kind
// can be installed during static initialisation in another file.
std::array<EventTypeAction::Factory, 4>& Factories() {
    static engine::Fresh<std::array<EventTypeAction::Factory, 4>> factories;
    return factories;
}

// Gives each kind a plain function whose address the table below can hold. The factory is looked
// up at call time, so the table doesn't depend on when kinds are installed.
template <GameEventType Kind>
std::unique_ptr<EventTypeAction> CreateKind() {
    return EventTypeAction::CreateInstalled(Kind);
}

}  // namespace

// The parentheses around each entry keep the commas of its template arguments from splitting the
// macro's arguments.
DEFINE_ENUM_TYPES(
    GameEventType, EventTypeAction,
    (EnumTypeEntry<GameEventType, EventTypeAction>{GameEventType::STAR, "EventStarAction",
                                                   &CreateKind<GameEventType::STAR>}),
    (EnumTypeEntry<GameEventType, EventTypeAction>{GameEventType::BRACKET, "EventTourEightBracket",
                                                   &CreateKind<GameEventType::BRACKET>}),
    (EnumTypeEntry<GameEventType, EventTypeAction>{GameEventType::WIN_STREAK, "EventWinStreakAction",
                                                   &CreateKind<GameEventType::WIN_STREAK>}),
    (EnumTypeEntry<GameEventType, EventTypeAction>{GameEventType::RUSH_HOUR, "EventRushHourAction",
                                                   &CreateKind<GameEventType::RUSH_HOUR>}))

void EventTypeAction::InstallKind(GameEventType kind, Factory factory) {
    // A negative value becomes a huge index, so the one size check covers both ends; a kind
    // outside the table is ignored.
    const auto index = static_cast<std::size_t>(kind);
    if (index < Factories().size()) Factories()[index] = std::move(factory);
}

bool EventTypeAction::IsKindInstalled(GameEventType kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < Factories().size() && Factories()[index];
}

// Gives null for a kind outside the table or with no factory installed, so callers must check.
std::unique_ptr<EventTypeAction> EventTypeAction::CreateInstalled(GameEventType kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= Factories().size() || !Factories()[index]) return nullptr;
    return Factories()[index]();
}

// ---------------------------------------------------------------- start rules

bool EventStartConfig::CheckCanStartSoon() const {
    switch (startType) {
        case EventStartType::ALWAY:
            return true;
        // With today 2, ids 2, 3 and 4 pass and 5 doesn't.
        case EventStartType::DAY_OF_WEAK:
            // Unsigned, so a start earlier in the week (a negative difference) is far away.
            return static_cast<unsigned>(id - Today()) < 3u;
        default:
            return false;
    }
}

// Counts the start day as day 0: with id 2 and 3 days it holds on 2, 3 and 4. With 0 days it never
// holds.
bool EventStartConfig::CheckStartButNotEnd(int64_t days) const {
    if (startType != EventStartType::DAY_OF_WEAK) return false;
    const int64_t since = Today() - id;
    return since >= 0 && since < days;
}

bool EventStartConfig::CheckStart(int64_t days) const {
    switch (startType) {
        case EventStartType::ALWAY:
            return true;
        case EventStartType::DAY_OF_WEAK:
            // The equality makes the start day count even when the length is 0.
            return Today() == id || CheckStartButNotEnd(days);
        default:
            return false;
    }
}

double EventStartConfig::GetTotalSecondUpComming() const {
    if (startType != EventStartType::DAY_OF_WEAK || !CheckCanStartSoon()) return 0;
    const engine::DateTime now = engine::Clock::Now();
    const int ahead = ((id - Today()) % 7 + 7) % 7;
    // Counts to midnight at the start of the event's day: id 4 seen on day 2 at 18:00 gives two
    // days less 18 hours, 108000 seconds. On the start day itself the result is zero or negative.
    return (now.Date().AddDays(ahead) - now).TotalSeconds();
}

bool EventConfig::IsCanStart() const {
    return startConfig.CheckCanStartSoon() || startConfig.CheckStartButNotEnd(duringTimeByDay);
}

// ---------------------------------------------------------------- catalogue

std::shared_ptr<EventConfigs> EventConfigs::Instance() {
    return LoaderUtility::GetAsset<EventConfigs>(PATH);
}

// The pointer leads into the catalogue's own vector, so it is good only while the catalogue lives
// and its list is unchanged.
const EventConfig* EventConfigs::GetEventById(int32_t id) const {
    for (const EventConfig& config : eventConfigs)
        if (config.eventId == id) return &config;
    return nullptr;
}

bool EventConfigs::TryGetEventById(int32_t id, const EventConfig*& config) const {
    config = GetEventById(id);
    return config != nullptr;
}

std::vector<const EventConfig*> EventConfigs::GetEventStartSoon() const {
    std::vector<const EventConfig*> out;
    for (const EventConfig& config : eventConfigs)
        if (config.IsCanStart()) out.push_back(&config);
    return out;
}

std::shared_ptr<const EventConfig> EventConfigs::FindShared(int32_t id) {
    std::shared_ptr<EventConfigs> catalogue = Instance();
    if (!catalogue) return nullptr;
    const EventConfig* config = catalogue->GetEventById(id);
    // Shares ownership of the whole catalogue while pointing at one entry, so the entry stays
    // valid for as long as the caller holds the result.
    return config ? std::shared_ptr<const EventConfig>(catalogue, config) : nullptr;
}

// ---------------------------------------------------------------- file form

void from_json(const nlohmann::json& json, EventStartConfig& config) {
    config.startType = economy::EnumField(json, "startType", EventStartType::ALWAY);
    config.id = economy::Int32Field(json, "id");
}

void from_json(const nlohmann::json& json, EventConfig& config) {
    config.type = economy::EnumField(json, "type", GameEventType::STAR);
    // The id is the kind's value, whatever the file says.
    config.eventId = static_cast<int32_t>(config.type);
    // Unlike the economy helpers, value() takes its default only for a missing key: a null text
    // throws, and so does an entry that is itself null.
    config.cardTemplate = json.value("cardTemplate", std::string());
    config.eventName = json.value("eventName", std::string());
    config.description = json.value("description", std::string());
    config.priority = economy::Int32Field(json, "priority");
    config.duringTimeByDay = economy::Int64Field(json, "duringTimeByDay");
    if (auto start = json.find("startConfig"); start != json.end() && !start->is_null())
        config.startConfig = start->get<EventStartConfig>();
    if (auto rewards = json.find("rewardConfig"); rewards != json.end() && !rewards->is_null())
        config.rewardConfig = rewards->get<RewardStepConfigs>();
}

// A wrong kind for the list itself throws to the caller; a fault inside an entry is logged and
// costs only that entry.
void from_json(const nlohmann::json& json, EventConfigs& configs) {
    configs.eventConfigs.clear();
    const nlohmann::json& list = economy::ArrayField(json, "eventConfigs");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = "EventConfigs: entry " + std::to_string(i) + " skipped: ";
        EventConfig config;
        try {
            config = list[i].get<EventConfig>();
        } catch (const std::exception& error) {
            engine::Log::Error(where + error.what());
            continue;
        }
        // EnumField casts numbers without checking them, so a type such as 99 gets this far and is
        // stopped here for having no name.
        if (engine::EnumName(config.type).empty()) {
            engine::Log::Error(where + "unknown event kind " + std::to_string(config.eventId));
            continue;
        }
        if (engine::EnumName(config.startConfig.startType).empty()) {
            engine::Log::Error(where + "unknown start type");
            continue;
        }
        if (config.startConfig.startType == EventStartType::DAY_OF_WEAK &&
            (config.startConfig.id < 0 || config.startConfig.id > 6)) {
            engine::Log::Error(where + "weekday " + std::to_string(config.startConfig.id) + " out of range");
            continue;
        }
        if (config.duringTimeByDay < 0) {
            engine::Log::Error(where + "it ends before it starts");
            continue;
        }
        // Searches the entries accepted so far, so the first of a kind wins.
        if (configs.GetEventById(config.eventId)) {
            engine::Log::Error(where + "a second entry of kind " +
                               std::string(engine::EnumName(config.type)));
            continue;
        }
        configs.eventConfigs.push_back(std::move(config));
    }
}
