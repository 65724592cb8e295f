#pragma once
// The enumerations of the tween facility: eases, loop kinds, rotation modes and path kinds. The
// names are the ones designers and the game code know from the usual tween library.
namespace engine {

enum class Ease {
    Unset,  // "the facility's default" (DOTween::defaultEaseType), resolved when a tween is made
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // Flashes: the overshoot is the number of flashes (whole, at least 1), the period in -1..1
    // how they grow (negative) or die down (positive) towards the end. An odd count ends on the
    // end value, an even one back on the start value.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// What a loop does when it ends: start again, play back the other way, or go on from the end.
enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation to Euler angles travels.
enum class RotateMode {
    Fast,           // the shortest way, never beyond 360 degrees
    FastBeyond360,  // the angles as given, so 720 turns twice
    WorldAxisAdd,   // adds the angles about the world axes
    LocalAxisAdd,   // adds the angles about the object's own axes
};

// How a path joins its points: straight segments or a smooth curve through them.
enum class PathType { Linear, CatmullRom };

}  // namespace engine
