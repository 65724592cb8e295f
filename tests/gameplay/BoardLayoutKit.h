#pragma once
// Level texts for the boarding tests, written in the board's own frame: x across, z toward the
// parking row, a heading in degrees (0 faces the parking row, 90 the right edge), turned into
// the world positions and rotations level records hold.
#include <string>
#include <vector>

#include "gameplay/TransformConverter.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace boardlayout {

// The board is turned about y by this much in the gameplay scene.
inline constexpr float kBoardYaw = 37.967254f;

struct Piece {
    int type;       // vehicle type; ignored for a garage
    int colour;     // ignored for a garage
    float x, z;     // board frame
    float heading;  // degrees, 0 = toward the parking row
    std::vector<int> garageTypes = {};
    std::vector<int> garageColours = {};
};

inline std::string Record(const Piece& piece) {
    const engine::Quaternion yaw = engine::Quaternion::Euler(0, kBoardYaw, 0);
    const engine::Vector3 world = yaw * engine::Vector3(piece.x, 0, piece.z);
    const engine::Quaternion r = engine::Quaternion::Euler(0, kBoardYaw + piece.heading, 0);
    const bool garage = !piece.garageTypes.empty();
    auto list = [](const std::vector<int>& values) {
        std::string out;
        for (int v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
        return "[" + out + "]";
    };
    const std::string t = garage ? list(piece.garageTypes) : "[" + std::to_string(piece.type) + "]";
    const std::string c = garage ? list(piece.garageColours) : "[" + std::to_string(piece.colour) + "]";
    return R"({"t":)" + t + R"(,"p":")" + TransformConverter::Vector3ToString(world.x, world.y, world.z) +
           R"(","r":")" + TransformConverter::QuaternionToString(r.x, r.y, r.z, r.w) + R"(","c":)" + c +
           R"(,"g":)" + (garage ? "true" : "false") + "}";
}

inline std::string Level(const std::vector<Piece>& pieces, const std::vector<int>& passengers) {
    std::string vd;
    for (const Piece& piece : pieces) vd += (vd.empty() ? "" : ",") + Record(piece);
    std::string pc;
    for (int c : passengers) pc += (pc.empty() ? "" : ",") + std::to_string(c);
    return R"({"VD":[)" + vd + R"(],"pc":[)" + pc + "]}";
}

inline std::vector<int> Repeat(int colour, int count) {
    return std::vector<int>(static_cast<std::size_t>(count), colour);
}

inline std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace boardlayout
