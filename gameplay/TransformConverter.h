#pragma once
// The text form of positions ("x,y,z") and rotations ("x,y,z,w") in level texts and board
// snapshots: "." as the decimal point on every device, up to 7 significant digits when written.
// A text with the wrong number of pieces is logged and read as the origin or the identity (the
// level still loads); a piece that is not a number fails the read, so the caller drops the level.
#include <string>
#include <string_view>

#include "platform/codec/Result.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

class TransformConverter {
public:
    static engine::Result<engine::Vector3> StringToVector3(std::string_view s);
    static engine::Result<engine::Quaternion> StringToQuaternion(std::string_view s);
    static std::string Vector3ToString(float x, float y, float z);
    static std::string QuaternionToString(float x, float y, float z, float w);
};
