#pragma once
// Triangle geometry in an object's own space: vertex positions and triangles of three vertex
// indices each. Front faces wind clockwise seen from the front (the engine's left-handed
// convention), so the face normal Cross(b - a, c - a) points out of them. Flat-shaded, so no
// normals or texture coordinates are kept. The built-in primitives have the engine's usual
// sizes and are made once and shared by every filter that shows them.
#include <memory>
#include <vector>

#include "platform/core/EnumTable.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector.h"

namespace engine {

// Cube 1 x 1 x 1 and sphere of diameter 1, centred; cylinder and capsule 2 high and 1 across,
// standing on y; plane 10 x 10 on x and z facing up; quad 1 x 1 on x and y facing -z.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };
ENUM_NAMES(PrimitiveType, Sphere, Capsule, Cylinder, Cube, Plane, Quad)

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Its front faces never overlap one another on screen (a closed convex shape, or a flat
    // one), so the painter's order can skip sorting them among themselves.
    bool convex = false;

    Bounds bounds() const { return bounds_; }
    void RecalculateBounds();
    std::size_t triangleCount() const { return triangles.size() / 3; }

    // The shared mesh of a primitive.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

private:
    Bounds bounds_;
};

}  // namespace engine
