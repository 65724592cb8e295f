#pragma once
// The mesh a custom graphic builds: vertices (local position, 8-bit RGBA colour, texture
// coordinate) and triangles as index triples. Filled by MeshGraphic::OnPopulateMesh and read by
// the renderer.
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(const Color& c);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;
};

struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;
};

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(const Vector3& position, Color32 color, Vector2 uv0) {
        vertices_.push_back({position, color, uv0});
    }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    // Indices that name no vertex are refused, so a bad mesh never reaches the renderer.
    bool AddTriangle(int a, int b, int c);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
