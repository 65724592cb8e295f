/*
 * Loads the rush-hour settings: Instance fetches the asset at PATH through the loader, and
 * from_json fills the object field by field from keys of the same names.
 */
#include "events/rushhour/EventRushHourConfigs.h"

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "shell/LoaderUtility.h"

std::shared_ptr<EventRushHourConfigs> EventRushHourConfigs::Instance() {
    return LoaderUtility::GetAsset<EventRushHourConfigs>(PATH);
}

// A field added to the class needs its own line here, or it keeps its default of 0.
void from_json(const nlohmann::json& json, EventRushHourConfigs& configs) {
    configs.eventDurationInSecs = economy::FloatField(json, "eventDurationInSecs");
    configs.maxSessionRetakes = economy::Int32Field(json, "maxSessionRetakes");
    configs.sessionIntervalInSecs = economy::FloatField(json, "sessionIntervalInSecs");
    configs.totalCompetitors = economy::Int32Field(json, "totalCompetitors");
    configs.minCompetitorsRemain = economy::Int32Field(json, "minCompetitorsRemain");
    configs.maxCompetitorsRemain = economy::Int32Field(json, "maxCompetitorsRemain");
    configs.levelsGoal = economy::Int32Field(json, "levelsGoal");
}
