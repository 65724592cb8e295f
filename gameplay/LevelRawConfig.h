#pragma once
// A level text as read: the board records ("VD") and the passenger colour queue ("pc"). The
// same records come back in board snapshots, so they are written under the same keys. Plain
// values, owned by whoever read them.
//
//   {"VD": [{"t": [4], "p": "1.5,0,-3", "r": "0,0,0,1", "c": [2], "g": false}], "pc": [2, 2, 2, 2]}
//
// Reading: other keys are ignored; a missing "t", "c" or "pc" is an empty list and a missing "g"
// is false. A text that is not JSON, a missing "VD", "p" or "r", or a key of the wrong kind (a
// list entry that is not a whole number, say) refuses the whole text.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Result.h"

// One board record: a vehicle, or a garage with its queue ("t" and "c" paired by position).
struct VD {
    std::vector<int> t;  // vehicle type ids
    std::string p;       // position "x,y,z"
    std::string r;       // rotation "x,y,z,w"
    std::vector<int> c;  // colour ids 1 to 10
    bool g = false;      // a garage

    bool operator==(const VD&) const = default;
};

struct LevelRawConfig {
    std::vector<::VD> VD;
    std::vector<int> pc;  // front of the queue first

    bool operator==(const LevelRawConfig&) const = default;

    static engine::Result<LevelRawConfig> Parse(std::string_view text);
    static engine::Result<LevelRawConfig> FromJson(const nlohmann::json& root);
    // Keys in the order the level format lists them.
    nlohmann::ordered_json ToJson() const;
};
