/*
 * Builds a graphic's mesh on demand and tests touches against its triangles. A mesh is stale when
 * it is marked dirty or when the rectangle differs from the one it was built for; the hit test
 * goes through mesh(), so it sees the present shape.
 */
#include "platform/ui/MeshGraphic.h"

#include <cmath>

#include "platform/ui/RectTransformUtility.h"

namespace engine {

Color32 Color32::From(const Color& c) {
    // Clamping first keeps 1.2 at 255 instead of letting it wrap; 0.5 becomes 127.5 and rounds to
    // 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool VertexHelper::AddTriangle(int a, int b, int c) {
    const int n = currentVertCount();
    // Refuses indices of vertices not yet added, so vertices must come before their triangles. The
    // hit test relies on this when it looks vertices up without a range check.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) return false;
    indices_.insert(indices_.end(), {a, b, c});
    return true;
}

void MeshGraphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = rectTransform() ? rectTransform()->rect() : Rect();
    const Color32 c = Color32::From(color());
    // Corners run from the lower left through the upper left, and the two triangles share the
    // diagonal from 0 to 2.
    vh.AddVert(Vector3(r.xMin(), r.yMin()), c, {0, 0});
    vh.AddVert(Vector3(r.xMin(), r.yMax()), c, {0, 1});
    vh.AddVert(Vector3(r.xMax(), r.yMax()), c, {1, 1});
    vh.AddVert(Vector3(r.xMax(), r.yMin()), c, {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void MeshGraphic::Rebuild() {
    mesh_.Clear();
    // The flag and the rectangle are settled before the mesh is filled, so an override that calls
    // mesh() does not start another rebuild.
    verticesDirty_ = false;
    builtRect_ = rectTransform() ? rectTransform()->rect() : Rect();
    OnPopulateMesh(mesh_);
}

const VertexHelper& MeshGraphic::mesh() const {
    const Rect now = rectTransform() ? rectTransform()->rect() : Rect();
    if (verticesDirty_ || !(now == builtRect_)) const_cast<MeshGraphic*>(this)->Rebuild();
    return mesh_;
}

namespace {

// The sign tells on which side of the line from a to b the point lies: a (0,0), b (4,0), p (1,2)
// give 8, and p (1,-2) gives -8.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Inside or on the edge, whichever way the triangle winds.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

}  // namespace

bool MeshGraphic::IsRaycastLocationValid(Vector2 screenPoint) const {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, local))
        return false;
    const VertexHelper& m = mesh();
    const auto& v = m.vertices();
    const auto& idx = m.indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector2 a = v[idx[i]].position.xy(), b = v[idx[i + 1]].position.xy(),
                      c = v[idx[i + 2]].position.xy();
        if (InTriangle(local, a, b, c)) return true;
    }
    return false;
}

}  // namespace engine
