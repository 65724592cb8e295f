/*
 * Turns level text or an already parsed level into the model used in play. All entry points end in
 * Build, which converts the vehicle records one by one and keeps the raw level beside the result.
 * They differ in whether garage records get the garage type and in what empty text yields.
 */
#include "gameplay/GameplayLevelConfigs.h"

#include <string>
#include <utility>

#include "gameplay/TransformConverter.h"
#include "platform/core/Log.h"

namespace {

using ParkingConfig = GameplayLevelConfigs::ParkingConfig;

// A vehicle takes the first entry of its type and colour lists: t of [3, 1] with c of [2, 4] gives
// type 3 and colour 2. With fromRoot, a garage gets the garage id and colour 1 instead, so its
// lists may be empty. The full lists are kept in both cases.
engine::Result<ParkingConfig> BuildParking(const VD& record, std::size_t index, bool fromRoot) {
    using R = engine::Result<ParkingConfig>;
    // Prefixes each error with the record's place, such as VD[4], so the faulty entry can be found
    // in the level file.
    const std::string where = "VD[" + std::to_string(index) + "]: ";
    ParkingConfig out;
    out.ListVehType = record.t;
    out.ListColorType = record.c;
    out.G = record.g;
    if (fromRoot && record.g) {
        out.VehType = GameplayLevelConfigs::ID_VEH_GARAGE;
        out.ColorType = 1;
    } else {
        if (record.t.empty()) return R::Fail(where + "no vehicle type in \"t\"");
        if (record.c.empty()) return R::Fail(where + "no colour in \"c\"");
        out.VehType = record.t.front();
        out.ColorType = record.c.front();
    }
    auto pos = TransformConverter::StringToVector3(record.p);
    if (!pos) return R::Fail(where + "\"p\": " + pos.error());
    out.Pos = *pos;
    auto rotation = TransformConverter::StringToQuaternion(record.r);
    if (!rotation) return R::Fail(where + "\"r\": " + rotation.error());
    out.Rotation = *rotation;
    return R::Ok(std::move(out));
}

}  // namespace

// Empty text is logged but returns a successful, empty model; text that does not parse is a
// failure. Garage records are treated here like ordinary vehicles and need a type and a colour.
engine::Result<GameplayLevelConfigs> GameplayLevelConfigs::FromText(std::string_view gameJson) {
    if (gameJson.empty()) {
        engine::Log::Error("game json is error!");
        return engine::Result<GameplayLevelConfigs>::Ok({});
    }
    auto raw = LevelRawConfig::Parse(gameJson);
    if (!raw) return engine::Result<GameplayLevelConfigs>::Fail(raw.error());
    return Build(std::move(raw).value(), false);
}

engine::Result<GameplayLevelConfigs> GameplayLevelConfigs::FromRaw(const LevelRawConfig& rawCf) {
    // Build takes its level by value, so the caller's copy is left unchanged.
    return Build(rawCf, true);
}

// Has three outcomes: a failure for bad text, success with no value for empty text, and success
// with a model. Callers must test the optional as well as the result.
engine::Result<std::optional<GameplayLevelConfigs>> GameplayLevelConfigs::DesearializeLevelFromJson(
    std::string_view textLevel) {
    using R = engine::Result<std::optional<GameplayLevelConfigs>>;
    if (textLevel.empty()) {
        engine::Log::Error("INVALID JSON DATA " + std::string(textLevel));
        return R::Ok(std::nullopt);
    }
    auto raw = LevelRawConfig::Parse(textLevel);
    if (!raw) return R::Fail(raw.error());
    auto model = Build(std::move(raw).value(), true);
    if (!model) return R::Fail(model.error());
    return R::Ok(std::move(model).value());
}

engine::Result<GameplayLevelConfigs> GameplayLevelConfigs::Build(LevelRawConfig raw, bool fromRoot) {
    GameplayLevelConfigs model;
    model.ParkingConfigs.reserve(raw.VD.size());
    for (std::size_t i = 0; i < raw.VD.size(); ++i) {
        auto parking = BuildParking(raw.VD[i], i, fromRoot);
        // One bad record fails the whole level, so a partly built model is never returned.
        if (!parking) return engine::Result<GameplayLevelConfigs>::Fail(parking.error());
        model.ParkingConfigs.push_back(std::move(parking).value());
    }
    model.PassengerTypes = raw.pc;
    // Moved last, because the loop and the passenger list above still read from raw.
    model.RawConfig = std::move(raw);
    return engine::Result<GameplayLevelConfigs>::Ok(std::move(model));
}
