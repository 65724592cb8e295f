#pragma once
// A keyframe clip: for objects below an animator, values over time, which the animator samples
// each frame while it plays the clip's state. Designer data, read from a JSON asset by path
// ("Animations/SortBoosterDemo"):
//
//   { "name": "SortBoosterDemo",           the state it plays under (default: the file's name)
//     "length": 3.2, "loop": true,           seconds; a clip that does not loop holds its end
//     "tracks": [
//       { "path": "Viewport/Heli",           child names from the animator's object ("" itself)
//         "property": "anchoredPosition",    see below
//         "step": false,                     true: each key holds until the next (no blending)
//         "keys": [ {"t": 0, "v": "0,80"}, {"t": 1.5, "v": "-200,80"} ] } ] }
//
// Properties: localPosition, localEulerAngles (blended as angles, so 0 to 360 is a full turn),
// localScale, anchoredPosition, sizeDelta, active (a key of true or false, always stepped), or
// "<component type>.<field>" for a serialised field of numbers or a colour ("engine.Image.color").
// Values: a number, "x,y[,z[,w]]", an array of numbers, "#RRGGBB[AA]", or a boolean; every key
// of a track has as many numbers as its first.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

struct AnimationKey {
    float time = 0;
    std::vector<float> value;
};

struct AnimationTrack {
    std::string path;
    std::string property;
    bool step = false;
    std::vector<AnimationKey> keys;  // by time

    // The value at a time inside the clip; empty for a track without keys.
    std::vector<float> Sample(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    // The time inside the clip after `elapsed` seconds of playing: wrapped when it loops, held at
    // the end when it does not.
    float LocalTime(double elapsed) const;
    // Writes every track's value at that time into the objects below `root`; a track whose object
    // or property is missing is skipped.
    void Apply(GameObject& root, float time) const;
};

// Throws std::invalid_argument with the reason for a clip that cannot be read (the asset store
// reports it and gives none).
void from_json(const nlohmann::json& json, AnimationClip& clip);

}  // namespace engine
