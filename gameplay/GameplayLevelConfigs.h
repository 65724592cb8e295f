#pragma once
// A level as the board builds it: one ParkingConfig per board record, in record order, and the
// passenger colour queue. Owned by whoever built it; the board keeps the level it plays.
//
// Two ways to build one, which differ in two points only: from level text (the level loader),
// where every record takes the first entries of "t" and "c"; and from an already read root (the
// join records and the snapshot restore), where "pc" is copied and a garage takes the garage
// template id and colour 1, so a garage whose queue has run empty can be rebuilt. A record that
// cannot be built (a vehicle without a type or colour, a position or rotation piece that is not a
// number) refuses the whole level: no model with some of its records is ever handed out.
#include <optional>
#include <string_view>
#include <vector>

#include "gameplay/LevelRawConfig.h"
#include "platform/codec/Result.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

class GameplayLevelConfigs {
public:
    // The vehicle catalogue id of the garage template.
    static constexpr int ID_VEH_GARAGE = -1;

    struct ParkingConfig {
        std::vector<int> ListVehType;
        std::vector<int> ListColorType;
        int VehType = 0;
        int ColorType = 0;
        engine::Vector3 Pos;
        engine::Quaternion Rotation;
        bool G = false;
    };

    LevelRawConfig RawConfig;
    std::vector<ParkingConfig> ParkingConfigs;
    std::vector<int> PassengerTypes;

    // From level text. Empty text logs "game json is error!" and gives a model without records.
    static engine::Result<GameplayLevelConfigs> FromText(std::string_view gameJson);
    // From a root already read.
    static engine::Result<GameplayLevelConfigs> FromRaw(const LevelRawConfig& rawCf);
    // Reads and builds from the root. Empty text logs "INVALID JSON DATA " and the text, and gives
    // none (not a failure).
    static engine::Result<std::optional<GameplayLevelConfigs>> DesearializeLevelFromJson(
        std::string_view textLevel);

private:
    static engine::Result<GameplayLevelConfigs> Build(LevelRawConfig raw, bool fromRoot);
};
