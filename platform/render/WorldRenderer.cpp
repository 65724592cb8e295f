/*
 * Draws the 3D world as flat-shaded, depth-sorted triangles, without a depth buffer. DrawScreen,
 * DrawCamera and DrawTexture each reset the frame counters and pass one or more cameras to
 * DrawView. DrawView gathers visible meshes and particles in view space, sorts them back to front,
 * turns them into one triangle list and submits it, then draws the texts on top. The working
 * buffers, pose map and counters are static and shared by all views, so views must be drawn one
 * after another. EnsureAttached connects DrawScreen to the current display's world layer.
 */
#include "platform/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh3D.h"

namespace engine {

namespace {

// Reset at the start of each public drawing call and added to by every view within it, so it
// describes the latest call only.
WorldFrameStats g_stats;

// Remembers which display holds the world layer, so that it is added once per display.
struct Attachment {
    Display* display = nullptr;
    std::weak_ptr<int> alive;  // expires with the display's layer list
};

Attachment& Attached() {
    static Attachment attachment;
    return attachment;
}

void AttachToCurrentDisplay() {
    Display* display = Display::Current();
    if (!display) return;
    Attachment& a = Attached();
    // Comparing addresses is not enough: a new display may be created where a destroyed one stood.
    // The expired token tells the two apart.
    if (a.display == display && !a.alive.expired()) return;
    // Only the token's lifetime matters, not its value. Once this function returns, the layer's
    // callback holds the sole strong reference, so the weak one expires when the display drops
    // that callback.
    auto token = std::make_shared<int>(0);
    a.display = display;
    a.alive = token;
    display->AddLayer(Display::kWorldLayer,
                      [token](RenderContext& context) { WorldRenderer::DrawScreen(context); });
}

// ------------------------------------------------------------------ the view of one camera

// Carries view-space points to screen pixels of the destination rectangle.
struct View {
    Matrix4x4 worldToView;
    Quaternion inverseRotation;
    bool orthographic = true;
    float halfHeight = 1.0f;  // orthographic: in world units; perspective: per unit of depth
    float aspect = 1.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    ScreenRect dest;
    Vector3 lightInView;

    // Takes a snapshot of the camera and the light direction, so a View serves one drawing pass.
    // The light is turned into view space because EmitMesh works out its normals from view-space
    // points.
    View(const Camera& camera, const ScreenRect& rect) : dest(rect) {
        CameraProjection p = camera.projection();
        p.pixelWidth = std::max(1, static_cast<int>(std::lround(rect.width)));
        p.pixelHeight = std::max(1, static_cast<int>(std::lround(rect.height)));
        // The camera's own aspect (its screen rect or target texture), so that the picture
        // matches what its point conversions say even when drawn into another shape.
        p.aspect = camera.aspect();
        worldToView = p.worldToCameraMatrix();
        inverseRotation = Quaternion::Inverse(p.rotation);
        orthographic = p.orthographic;
        // For perspective this is the half height at depth 1: a 60 degree field of view gives
        // tan(30°), about 0.577, and so 5.77 units at depth 10.
        halfHeight = orthographic ? p.orthographicSize : std::tan(p.fieldOfView * Mathf::Deg2Rad * 0.5f);
        aspect = p.Aspect();
        nearClip = p.nearClipPlane;
        farClip = p.farClipPlane;
        lightInView = (inverseRotation * WorldRenderer::light().direction).normalized();
    }

    // Half the view's height in world units at a depth.
    float HalfHeightAt(float depth) const { return orthographic ? halfHeight : halfHeight * depth; }
    // An orthographic half height of 5 on a destination 600 pixels high gives 60 pixels per unit.
    // A view with next to no height at this depth gives 0 instead of a division by zero.
    float PixelsPerUnit(float depth) const {
        const float h = HalfHeightAt(depth);
        return h > 1e-6f ? dest.height / (2.0f * h) : 0.0f;
    }
    // The middle of the view lands in the middle of the destination, y up: at half height 5 and
    // 600 pixels, a y of 2.5 becomes 0.75 * 600 = 450 above the bottom edge. Depth has a tiny
    // floor because EmitMesh projects all vertices, even those behind the camera whose faces it
    // later drops.
    Vector2 ToScreen(const Vector3& v) const {
        const float hh = HalfHeightAt(std::max(v.z, 1e-6f));
        const float hw = hh * aspect;
        return {dest.x + (0.5f + 0.5f * v.x / hw) * dest.width,
                dest.y + (0.5f + 0.5f * v.y / hh) * dest.height};
    }
    // A sphere in view space outside the view volume.
    bool Outside(const Vector3& c, float radius) const {
        if (c.z + radius < nearClip || c.z - radius > farClip) return true;
        // Measured at the sphere's far side, where a perspective view is widest, so the test errs
        // towards keeping. For a sphere at depth 10 with radius 2, the sides are taken at depth
        // 12.
        const float hh = HalfHeightAt(std::max(c.z + radius, nearClip));
        return std::fabs(c.x) - radius > hh * aspect || std::fabs(c.y) - radius > hh;
    }
    // Turned towards the camera; faces seen edge-on (within rounding) count as turned away.
    bool Facing(const Vector3& normal, const Vector3& a) const {
        // In view space the eye is at the origin, so the point a is itself the direction from eye
        // to face. Orthographic rays all run straight forward.
        const Vector3 toFace = orthographic ? Vector3::forward : a;
        const float d = Vector3::Dot(normal, toFace);
        // Comparing squares makes the tolerance independent of triangle size: the cosine must
        // exceed about 1e-5. A degenerate triangle has a zero normal and fails, so the faces
        // EmitMesh lights have a normal that can be normalised.
        return d < 0.0f && d * d > 1e-10f * normal.sqrMagnitude() * toFace.sqrMagnitude();
    }
};

// One thing the painter places: a renderer or a particle.
struct Unit {
    // The first sorting key; depth only decides between units of equal order.
    int order = 0;
    float depth = 0.0f;
    int index = 0;  // into the renderer items, or -1 - particle index
};

// The mesh is borrowed from its renderer for the length of one pass.
struct RenderItem {
    const Mesh* mesh = nullptr;
    Matrix4x4 toView;
    Color color;
    // True when the world matrix flips handedness, which reverses the apparent winding of the
    // triangles.
    bool mirrored = false;
};

struct ParticleItem {
    Vector3 center;  // view space
    float halfSize = 0.0f;
    Color color;
};

struct PlacedText {
    float depth;
    const TextMesh3D* text;
    Vector3 view;
};

// Cleared, not freed, between views, so the vectors keep their capacity. units refers to items and
// particles by index, as those vectors may move while they grow. viewPoints, screenPoints and
// faceOrder are refilled for each mesh, while out collects the whole view.
struct Scratch {
    std::vector<Unit> units;
    std::vector<PlacedText> texts;
    std::vector<RenderItem> items;
    std::vector<ParticleItem> particles;
    std::vector<Vector3> viewPoints;
    std::vector<Vector2> screenPoints;
    std::vector<std::pair<float, int>> faceOrder;
    std::vector<Vertex2D> out;
};

Scratch& Buffers() {
    static Scratch scratch;
    return scratch;
}

// lit runs from 0 for a face turned from the light to 1 for one facing it. With ambient 0.4,
// intensity 0.6 and lit 0.5 the factor is 0.7, so a red of 0.8 under white light becomes 0.56.
// Each channel is capped at 1, and alpha passes through unchanged.
Color Shade(const Color& base, float lit) {
    const WorldLight& light = WorldRenderer::light();
    const float k = light.ambient + light.intensity * lit;
    return {std::min(1.0f, base.r * light.color.r * k), std::min(1.0f, base.g * light.color.g * k),
            std::min(1.0f, base.b * light.color.b * k), base.a};
}

// The pose an animator adds to the renderers below it, in its object's own space.
Matrix4x4 LocalPose(const Animator& animator) {
    switch (animator.pose()) {
        case AnimatorPose::Sit:
            return Matrix4x4::Scale({1.0f, 0.6f, 1.0f});
        case AnimatorPose::Walk: {
            // Two steps a second, each lifting the figure a little; figures out of step.
            const float phase = static_cast<float>(animator.GetInstanceID() % 7) * 0.13f;
            const float t = static_cast<float>(Time::time()) + phase;
            // The sine completes one cycle a second; taking its absolute value makes two bumps of
            // it, peaking at 0.25 and 0.75 seconds.
            const float bob = 0.12f * std::fabs(std::sin(t * 2.0f * Mathf::PI));
            return Matrix4x4::TRS({0, bob, 0}, Quaternion::Euler(8.0f, 0, 0), Vector3::one);
        }
        case AnimatorPose::Idle:
            break;
    }
    return Matrix4x4::identity;
}

using PoseMap = std::unordered_map<const GameObject*, Matrix4x4>;

// Into a map kept from frame to frame: clearing it keeps its buckets, so a frame allocates nothing.
const PoseMap& Poses(const RenderRegistry& registry) {
    static PoseMap poses;
    poses.clear();
    for (const Animator* animator : registry.animators) {
        // Idle adds nothing, and leaving it out keeps the map empty in a still scene, which
        // PoseFor answers at once.
        if (animator->pose() == AnimatorPose::Idle) continue;
        const Matrix4x4 at = animator->transform()->localToWorldMatrix();
        // Goes from world space into the animator's space, applies the pose and comes back, so the
        // result can be put in front of any renderer's world matrix. For an unrotated, unscaled
        // animator at height 2, sitting takes a point at height 4 to 2 locally, then 1.2, then 3.2
        // in the world.
        poses[animator->gameObject()] = at * LocalPose(*animator) * at.inverse();
    }
    return poses;
}

// Climbs from the object itself to its root and stops at the first posed one, so nested animators
// do not add up: the nearest wins. The pointer leads into the map of Poses and holds only until
// the next call there.
const Matrix4x4* PoseFor(const PoseMap& poses, const GameObject* object) {
    if (poses.empty()) return nullptr;
    for (const GameObject* g = object; g; g = g->parent()) {
        const auto it = poses.find(g);
        if (it != poses.end()) return &it->second;
    }
    return nullptr;
}

// Determinant of the rotation and scale part; only its sign is used. A scale of (-1, 1, 1) gives
// -1, a mirrored object.
float Determinant3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

void CollectRenderers(const View& view, const RenderRegistry& registry, LayerMask mask, const PoseMap& poses,
                      Scratch& s, WorldFrameStats& stats) {
    for (const Renderer* r : registry.renderers) {
        const GameObject* go = r->gameObject();
        if (!go || !mask.Contains(go->layer())) continue;
        const Mesh* mesh = r->drawMesh();
        if (!mesh || mesh->triangles.empty()) continue;
        Matrix4x4 world = r->transform()->localToWorldMatrix();
        // Applied before the bounds are taken, so culling and sorting see the figure where the
        // pose puts it.
        if (const Matrix4x4* pose = PoseFor(poses, go)) world = *pose * world;
        const Bounds b = TransformBounds(mesh->bounds(), world);
        const Vector3 c = view.worldToView.MultiplyPoint3x4(b.center);
        // The bounds are treated as a sphere reaching to the box's corners, which holds for any
        // rotation of the view.
        if (view.Outside(c, b.extents.magnitude())) {
            ++stats.culled;
            continue;
        }
        const Color color = r->color();
        if (color.a <= 0.0f) continue;
        // The whole mesh is sorted by the depth of its bounds' centre. The index is read before
        // the push below, so it names the item about to be added.
        s.units.push_back({r->sortingOrder(), c.z, static_cast<int>(s.items.size())});
        s.items.push_back({mesh, view.worldToView * world, color, Determinant3(world) < 0.0f});
        ++stats.renderers;
    }
}

void CollectParticles(const View& view, const RenderRegistry& registry, LayerMask mask, Scratch& s,
                      WorldFrameStats& stats) {
    for (const ParticleSystem* system : registry.particles) {
        if (!mask.Contains(system->gameObject()->layer())) continue;
        for (const Particle& p : system->particles()) {
            const Vector3 c = view.worldToView.MultiplyPoint3x4(p.position);
            const float half = p.size * 0.5f;
            const Color color = p.CurrentColor();
            // Outside keeps a sphere that merely touches the near plane, but a particle is
            // projected from its centre, so the centre itself must lie beyond that plane.
            if (color.a <= 0.0f || c.z < view.nearClip || view.Outside(c, half)) continue;
            // Particles are stored as negative numbers starting at -1, so particle 0 cannot be
            // mistaken for renderer item 0. Their order of 0 mixes them by depth with renderers of
            // order 0.
            s.units.push_back({0, c.z, -1 - static_cast<int>(s.particles.size())});
            s.particles.push_back({c, half, color});
            ++stats.particles;
        }
    }
}

void PushTriangle(std::vector<Vertex2D>& out, const Vector2& a, const Vector2& b, const Vector2& c,
                  const Color& color) {
    const std::size_t at = out.size();
    out.resize(at + 3);
    // Taken after the resize, which may have moved the storage.
    Vertex2D* v = out.data() + at;
    v[0].position = a;
    v[1].position = b;
    v[2].position = c;
    v[0].color = v[1].color = v[2].color = color;
}

void EmitMesh(const View& view, const RenderItem& item, Scratch& s) {
    const Mesh& mesh = *item.mesh;
    const std::size_t n = mesh.vertices.size();
    s.viewPoints.resize(n);
    s.screenPoints.resize(n);
    // Each vertex is transformed once, however many triangles share it.
    for (std::size_t i = 0; i < n; ++i) {
        s.viewPoints[i] = item.toView.MultiplyPoint3x4(mesh.vertices[i]);
        s.screenPoints[i] = view.ToScreen(s.viewPoints[i]);
    }
    s.faceOrder.clear();
    const auto& tri = mesh.triangles;
    for (std::size_t t = 0; t + 2 < tri.size(); t += 3) {
        const Vector3& a = s.viewPoints[tri[t]];
        const Vector3& b = s.viewPoints[tri[t + 1]];
        const Vector3& c = s.viewPoints[tri[t + 2]];
        // A triangle that crosses the near or far plane is dropped whole, not cut, so the faces
        // that remain lie fully between the two.
        if (std::min({a.z, b.z, c.z}) < view.nearClip || std::max({a.z, b.z, c.z}) > view.farClip) continue;
        Vector3 normal = Vector3::Cross(b - a, c - a);
        // Mirroring reverses the winding and with it the cross product; negating restores the
        // outward side for both the facing test and the lighting.
        if (item.mirrored) normal = -normal;
        if (!view.Facing(normal, a)) continue;
        // The sum of the three depths sorts just as their average would, without the division.
        s.faceOrder.emplace_back(a.z + b.z + c.z, static_cast<int>(t));
    }
    // The camera-facing triangles of a convex mesh cannot cover one another, so their order does
    // not matter and the sort is saved.
    if (!mesh.convex) {
        std::stable_sort(s.faceOrder.begin(), s.faceOrder.end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
    }
    for (const auto& [depth, t] : s.faceOrder) {
        const Vector3& a = s.viewPoints[tri[t]];
        Vector3 normal = Vector3::Cross(s.viewPoints[tri[t + 1]] - a, s.viewPoints[tri[t + 2]] - a);
        if (item.mirrored) normal = -normal;
        // The light's direction is the way it travels, hence the minus: a face looking straight
        // back at it gets 1, one turned away gets 0. The normal belongs to the triangle, so the
        // shading is flat.
        const float lit = std::max(0.0f, -Vector3::Dot(normal.normalized(), view.lightInView));
        PushTriangle(s.out, s.screenPoints[tri[t]], s.screenPoints[tri[t + 1]], s.screenPoints[tri[t + 2]],
                     Shade(item.color, lit));
    }
}

void EmitParticle(const View& view, const ParticleItem& p, Scratch& s) {
    // A round puff: an octagon fan reads as smoke where a square read as a stray tile.
    static constexpr float kRim[8][2] = {{1, 0},           {0.7071f, 0.7071f},  {0, 1},  {-0.7071f, 0.7071f},
                                         {-1, 0},          {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}};
    const Vector2 c = view.ToScreen(p.center);
    // Half the particle's size in pixels at its depth: 0.5 units at 60 pixels per unit gives a rim
    // 30 pixels from the centre.
    const float h = p.halfSize * view.PixelsPerUnit(p.center.z);
    for (int i = 0; i < 8; ++i) {
        const int j = (i + 1) % 8;
        PushTriangle(s.out, c, {c.x + kRim[i][0] * h, c.y + kRim[i][1] * h}, {c.x + kRim[j][0] * h, c.y + kRim[j][1] * h},
                     p.color);
    }
}

// Runs after the view's triangles have been submitted, so a text is painted over meshes even when
// it stands behind them. Among themselves texts go farthest first.
void DrawTexts(const View& view, const RenderRegistry& registry, LayerMask mask, RenderContext& context,
               WorldFrameStats& stats) {
    std::vector<PlacedText>& placed = Buffers().texts;
    placed.clear();
    for (const TextMesh3D* text : registry.texts) {
        if (text->text().empty() || !mask.Contains(text->gameObject()->layer())) continue;
        const Vector3 v = view.worldToView.MultiplyPoint3x4(text->transform()->position());
        if (v.z < view.nearClip || v.z > view.farClip) continue;
        placed.push_back({v.z, text, v});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PlacedText& a, const PlacedText& b) { return a.depth > b.depth; });
    for (const PlacedText& p : placed) {
        // The absolute value keeps the size positive under a mirrored parent.
        const float scale = std::fabs(p.text->transform()->lossyScale().y);
        const float pixels = p.text->size() * scale * view.PixelsPerUnit(p.depth);
        if (pixels < 4.0f) continue;  // too small to read
        TextStyle style;
        style.fontPath = p.text->fontPath();
        // Capped at 400 pixels, so a text very close to the camera does not ask for an enormous
        // texture.
        style.size = static_cast<int>(std::lround(std::min(pixels, 400.0f)));
        style.bold = p.text->bold();
        style.color = p.text->color();
        const TextureHandle texture = context.RenderText(p.text->text(), style);
        if (!texture) continue;
        const Vector2 at = view.ToScreen(p.view);
        const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
        // Eight copies in the outline colour, shifted to the sides and corners, go down first and
        // the text itself covers their middle. The shift is 6 percent of the text's height and at
        // least one pixel: 3 at 50 pixels. Text and size are the same, so the rim reuses w and h.
        if (p.text->outline().a > 0.0f) {
            style.color = p.text->outline();
            const TextureHandle rim = context.RenderText(p.text->text(), style);
            const float o = std::max(1.0f, std::round(pixels * 0.06f));
            if (rim)
                for (const Vector2 d : {Vector2{-o, 0}, Vector2{o, 0}, Vector2{0, -o}, Vector2{0, o},
                                        Vector2{-o, -o}, Vector2{o, -o}, Vector2{-o, o}, Vector2{o, o}})
                    context.DrawTexture(rim, {at.x - w * 0.5f + d.x, at.y - h * 0.5f + d.y, w, h});
        }
        context.DrawTexture(texture, {at.x - w * 0.5f, at.y - h * 0.5f, w, h});
        ++stats.texts;
    }
}

void DrawView(const Camera& camera, RenderContext& context, const ScreenRect& dest, WorldFrameStats& stats) {
    if (dest.width < 1.0f || dest.height < 1.0f) return;
    ++stats.cameras;
    // Half a pixel of tolerance absorbs rounding, so a destination that fills the context needs no
    // clip.
    const bool partial = dest.x > 0.5f || dest.y > 0.5f || dest.width < context.width() - 0.5f ||
                         dest.height < context.height() - 0.5f;
    // Set before the clear and kept until after the texts, so that meshes reaching past the view's
    // edge do not spill into a neighbouring view.
    if (partial) context.SetClip(dest);
    if (camera.clearFlags() == CameraClearFlags::SolidColor) context.FillRect(dest, camera.backgroundColor());

    const View view(camera, dest);
    const RenderRegistry& registry = RenderRegistry::Current();
    const LayerMask mask = camera.cullingMask();
    // The buffers still hold the previous view's contents. DrawTexts clears its own list.
    Scratch& s = Buffers();
    s.units.clear();
    s.items.clear();
    s.particles.clear();
    s.out.clear();
    CollectRenderers(view, registry, mask, Poses(registry), s, stats);
    CollectParticles(view, registry, mask, s, stats);
    // Back to front: lower orders first, then farther first; ties keep the registry's order.
    std::stable_sort(s.units.begin(), s.units.end(), [](const Unit& a, const Unit& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    for (const Unit& u : s.units) {
        // Undoes the encoding of CollectParticles: -1 gives particle 0, and -4 gives particle 3.
        if (u.index >= 0)
            EmitMesh(view, s.items[u.index], s);
        else
            EmitParticle(view, s.particles[-1 - u.index], s);
    }
    stats.triangles += static_cast<int>(s.out.size() / 3);
    // One call for the whole view: the order of the vertices is the painting order, so no indices
    // are passed.
    context.DrawTriangles(s.out, {});
    DrawTexts(view, registry, mask, context, stats);
    if (partial) context.SetClip(std::nullopt);
}

}  // namespace

// One light shared by all views, handed out by reference so callers can change it. Each View
// copies the direction when it is built, while Shade reads the colour and strengths for every
// face.
WorldLight& WorldRenderer::light() {
    static WorldLight light;
    return light;
}

// Attaches at once if a display exists and leaves a hook behind to try again. Repeated calls add
// no second layer, as AttachToCurrentDisplay checks first.
void WorldRenderer::EnsureAttached() {
    Application::Install(HookSlot::WorldDisplay, [] { AttachToCurrentDisplay(); });
    AttachToCurrentDisplay();
}

void WorldRenderer::DrawScreen(RenderContext& context) {
    g_stats = {};
    std::vector<Camera*> cameras;
    for (Camera* c : RenderRegistry::Current().cameras)
        if (!c->targetTexture()) cameras.push_back(c);
    // Lower depths are drawn first and so end up beneath; cameras of equal depth keep the
    // registry's order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    const float w = static_cast<float>(context.width()), h = static_cast<float>(context.height());
    for (const Camera* camera : cameras) {
        const Rect r = camera->rect();
        // The camera's rectangle is in fractions of the screen: 0.5 to 1 on an 800-pixel width
        // becomes 400 to 800. One lying wholly off the screen collapses to no width or height, and
        // DrawView skips it.
        const float x0 = std::clamp(r.xMin(), 0.0f, 1.0f) * w, x1 = std::clamp(r.xMax(), 0.0f, 1.0f) * w;
        const float y0 = std::clamp(r.yMin(), 0.0f, 1.0f) * h, y1 = std::clamp(r.yMax(), 0.0f, 1.0f) * h;
        DrawView(*camera, context, {x0, y0, x1 - x0, y1 - y0}, g_stats);
    }
}

// Draws exactly the camera given into dest, whatever its target texture, screen rectangle or
// depth.
void WorldRenderer::DrawCamera(const Camera& camera, RenderContext& context, const ScreenRect& dest) {
    g_stats = {};
    DrawView(camera, context, dest, g_stats);
}

// Reads no stored pixels: the cameras that target this texture are drawn afresh straight into
// dest, in depth order. With no such camera nothing is drawn.
void WorldRenderer::DrawTexture(const RenderTexture& texture, RenderContext& context,
                                const ScreenRect& dest) {
    g_stats = {};
    std::vector<Camera*> cameras;
    for (Camera* c : RenderRegistry::Current().cameras)
        if (c->targetTexture().get() == &texture) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (const Camera* camera : cameras) DrawView(*camera, context, dest, g_stats);
}

// Refers to the live counters, so the values change with the next drawing call; copy them to keep
// them.
const WorldFrameStats& WorldRenderer::lastStats() {
    return g_stats;
}

}  // namespace engine
