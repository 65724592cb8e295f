#include "platform/render/Mesh.h"

#include <array>
#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

namespace {

// Segments around the round primitives: few enough for a board of small figures, enough to
// read as round at the board's scale.
constexpr int kRoundSegments = 10;

class Builder {
public:
    explicit Builder(Mesh& mesh) : mesh_(mesh) {}

    int Vertex(const Vector3& p) {
        mesh_.vertices.push_back(p);
        return static_cast<int>(mesh_.vertices.size()) - 1;
    }
    // Winds the triangle so that its front faces `outward`.
    void Triangle(int a, int b, int c, const Vector3& outward) {
        const auto& v = mesh_.vertices;
        const Vector3 n = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        if (n.sqrMagnitude() < 1e-14f) return;  // degenerate (a pole's collapsed quad)
        if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
        mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c});
    }
    // Outward from the shape's centre line, for closed convex shapes around the y axis.
    void TriangleAwayFrom(int a, int b, int c, const Vector3& inside) {
        const auto& v = mesh_.vertices;
        Triangle(a, b, c, (v[a] + v[b] + v[c]) / 3.0f - inside);
    }
    void Quad(int a, int b, int c, int d, const Vector3& outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }

private:
    Mesh& mesh_;
};

void AddCube(Mesh& mesh) {
    Builder b(mesh);
    std::array<int, 8> corner{};
    for (int i = 0; i < 8; ++i)
        corner[i] = b.Vertex({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    // Each face: the four corners whose bit `axis` equals `side`, in a ring.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const int u = 1 << ((axis + 1) % 3), w = 1 << ((axis + 2) % 3), s = side ? (1 << axis) : 0;
            Vector3 outward;
            outward[axis] = side ? 1.0f : -1.0f;
            b.Quad(corner[s], corner[s | u], corner[s | u | w], corner[s | w], outward);
        }
    }
    mesh.convex = true;
}

// Rings of a surface of revolution about y, from the bottom up; each ring is (y, radius).
// A ring of radius 0 is a pole. Caps close flat rings at the ends.
void AddRevolution(Mesh& mesh, const std::vector<std::pair<float, float>>& rings, bool capEnds) {
    Builder b(mesh);
    std::vector<std::vector<int>> ids;
    for (auto [y, r] : rings) {
        std::vector<int> ring;
        for (int s = 0; s < kRoundSegments; ++s) {
            const float a = 2.0f * Mathf::PI * s / kRoundSegments;
            ring.push_back(b.Vertex({r * std::cos(a), y, r * std::sin(a)}));
        }
        ids.push_back(std::move(ring));
    }
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        const float midY = (rings[i].first + rings[i + 1].first) * 0.5f;
        for (int s = 0; s < kRoundSegments; ++s) {
            const int n = (s + 1) % kRoundSegments;
            const Vector3 inside(0, midY, 0);
            b.TriangleAwayFrom(ids[i][s], ids[i][n], ids[i + 1][n], inside);
            b.TriangleAwayFrom(ids[i][s], ids[i + 1][n], ids[i + 1][s], inside);
        }
    }
    if (!capEnds) return;
    for (std::size_t end : {std::size_t{0}, ids.size() - 1}) {
        const float y = rings[end].first;
        const Vector3 outward(0, end == 0 ? -1.0f : 1.0f, 0);
        const int centre = b.Vertex({0, y, 0});
        for (int s = 0; s < kRoundSegments; ++s)
            b.Triangle(centre, ids[end][s], ids[end][(s + 1) % kRoundSegments], outward);
    }
}

std::vector<std::pair<float, float>> Hemisphere(float centreY, float radius, int steps, bool top) {
    std::vector<std::pair<float, float>> rings;
    for (int i = 0; i <= steps; ++i) {
        // From the equator to the pole for the top half, pole to equator for the bottom half.
        const float t = top ? static_cast<float>(i) / steps : static_cast<float>(steps - i) / steps;
        const float a = t * Mathf::PI * 0.5f;
        const float y = centreY + (top ? 1.0f : -1.0f) * radius * std::sin(a);
        rings.emplace_back(y, radius * std::cos(a));
    }
    return rings;
}

void AddSphere(Mesh& mesh) {
    auto rings = Hemisphere(0, 0.5f, 2, false);
    auto top = Hemisphere(0, 0.5f, 2, true);
    rings.insert(rings.end(), top.begin() + 1, top.end());
    AddRevolution(mesh, rings, false);
    mesh.convex = true;
}

void AddCapsule(Mesh& mesh) {
    auto rings = Hemisphere(-0.5f, 0.5f, 2, false);
    auto top = Hemisphere(0.5f, 0.5f, 2, true);
    rings.insert(rings.end(), top.begin(), top.end());
    AddRevolution(mesh, rings, false);
    mesh.convex = true;
}

void AddCylinder(Mesh& mesh) {
    AddRevolution(mesh, {{-1.0f, 0.5f}, {1.0f, 0.5f}}, true);
    mesh.convex = true;
}

void AddPlane(Mesh& mesh) {
    // A 10 x 10 grid, so that a perspective camera close to the ground loses only the cells
    // behind its near plane.
    Builder b(mesh);
    constexpr int kCells = 10;
    std::vector<int> ids;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) ids.push_back(b.Vertex({x - 5.0f, 0, z - 5.0f}));
    for (int z = 0; z < kCells; ++z) {
        for (int x = 0; x < kCells; ++x) {
            const int i = z * (kCells + 1) + x;
            b.Quad(ids[i], ids[i + 1], ids[i + kCells + 2], ids[i + kCells + 1], Vector3::up);
        }
    }
    mesh.convex = true;
}

void AddQuad(Mesh& mesh) {
    Builder b(mesh);
    const int a = b.Vertex({-0.5f, -0.5f, 0}), c = b.Vertex({0.5f, -0.5f, 0});
    const int d = b.Vertex({0.5f, 0.5f, 0}), e = b.Vertex({-0.5f, 0.5f, 0});
    b.Quad(a, c, d, e, Vector3::back);
    mesh.convex = true;
}

std::shared_ptr<const Mesh> Build(PrimitiveType type) {
    auto mesh = std::make_shared<Mesh>();
    switch (type) {
        case PrimitiveType::Sphere:
            AddSphere(*mesh);
            break;
        case PrimitiveType::Capsule:
            AddCapsule(*mesh);
            break;
        case PrimitiveType::Cylinder:
            AddCylinder(*mesh);
            break;
        case PrimitiveType::Cube:
            AddCube(*mesh);
            break;
        case PrimitiveType::Plane:
            AddPlane(*mesh);
            break;
        case PrimitiveType::Quad:
            AddQuad(*mesh);
            break;
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 mn = vertices[0], mx = vertices[0];
    for (const Vector3& v : vertices) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    bounds_.SetMinMax(mn, mx);
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static const std::array<std::shared_ptr<const Mesh>, 6> meshes = [] {
        std::array<std::shared_ptr<const Mesh>, 6> all;
        for (int i = 0; i < 6; ++i) all[i] = Build(static_cast<PrimitiveType>(i));
        return all;
    }();
    return meshes[static_cast<int>(type)];
}

}  // namespace engine
