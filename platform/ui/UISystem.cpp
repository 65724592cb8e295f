/*
 * Keeps the UI's shared state in one process-wide State and turns it into frame work, a flat draw
 * list and hit tests. Enable and disable hooks fill a table of nodes keyed by object, while
 * setters queue dirty rectangles and graphics. Update drains those queues, layouts before
 * graphics, so that graphics rebuild against the sizes the layouts gave them. BuildDrawList walks
 * the trees under the root canvases anew at each call, and hit tests read that list from its end.
 * There is no locking here, so all callers must share one thread.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"

namespace engine {
namespace {

// What the walks need to know of one object. Pointers are dropped by the disable hooks, which
// run before a component or its object goes.
struct UINode {
    // The first graphic enabled on the object holds this place until it is disabled.
    Graphic* graphic = nullptr;
    // In the order they were enabled, which is the order the walk applies them in.
    std::vector<CanvasGroup*> groups;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    Canvas* canvas = nullptr;
    // Tells NoteEnabled when the entry can leave the table.
    bool empty() const { return !graphic && groups.empty() && !mask && !rectMask && !canvas; }
};

struct State {
    std::unordered_map<const GameObject*, UINode> nodes;
    std::vector<Canvas*> canvases;  // enabled, in the order they were enabled
    std::vector<LayoutGroup*> groups;
    std::vector<Ref<RectTransform>> layoutQueue;
    std::vector<Ref<Graphic>> graphicQueue;
};

// Built on first use, so a registration made during static initialisation finds it ready.
State& S() {
    static State s;
    return s;
}

// Counts the ancestors: 0 for a root or for null, 2 for a label in a panel in a canvas.
int Depth(const GameObject* g) {
    int d = 0;
    for (; g && g->parent(); g = g->parent()) ++d;
    return d;
}

// The upright box around the four world corners. For a rotated rectangle it is larger than the
// rectangle: a 100 x 100 square turned by 45 degrees gives a box about 141 wide.
Rect ScreenBox(const RectTransform* rt) {
    const auto corners = rt->GetWorldCorners();
    Vector2 mn = corners[0].xy(), mx = corners[0].xy();
    for (const auto& c : corners) {
        mn = Vector2::Min(mn, c.xy());
        mx = Vector2::Max(mx, c.xy());
    }
    return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

// Rectangles that do not meet give a zero size, not a negative one: x ranges 0..10 and 20..30 give
// x0 = 20 and x1 = max(20, 10) = 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax())),
                y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// parent x TRS(local pose); most UI objects are not rotated, and for them the product is a
// scale of three columns and one moved origin.
Matrix4x4 Compose(const Matrix4x4& parent, const Transform* t) {
    const Quaternion q = t->localRotation();
    const Vector3 p = t->localPosition(), s = t->localScale();
    // The comparison is exact, so the slightest rotation takes the general product; the short path
    // holds for the identity alone.
    if (q.x != 0 || q.y != 0 || q.z != 0 || q.w != 1) return parent * Matrix4x4::TRS(p, q, s);
    Matrix4x4 out = parent;
    for (int row = 0; row < 4; ++row) {
        // The matrix is stored by columns. With a parent scale of 2 and origin 100 in x, a local x
        // of 10 and scale of 3 give a first column of 6 and an origin of 2 * 10 + 100 = 120.
        out.m[row] = parent.m[row] * s.x;
        out.m[4 + row] = parent.m[4 + row] * s.y;
        out.m[8 + row] = parent.m[8 + row] * s.z;
        out.m[12 + row] =
            parent.m[row] * p.x + parent.m[4 + row] * p.y + parent.m[8 + row] * p.z + parent.m[12 + row];
    }
    return out;
}

// Passed by value down the walk, so what one child adds never reaches its siblings.
struct WalkState {
    // The parent's matrix on entry to Walk; from there on the object's own, which its children
    // then receive as their parent's.
    Matrix4x4 parentWorld = Matrix4x4::identity;
    bool root = true;  // the canvas itself: its own world matrix, whatever is above it
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

struct Layer {
    Canvas* canvas;
    int order;
    std::vector<UIDrawItem> items;
};

// Good for one Run, since layers_ is not emptied; BuildDrawList makes a new walker at each call.
class DrawWalker {
public:
    std::vector<UIDrawItem> Run() {
        for (Canvas* root : UISystem::RootCanvases()) {
            // Layers are passed by index because a nested canvas may grow layers_ during the walk,
            // which would invalidate references into it.
            const std::size_t layer = NewLayer(root);
            Walk(root->gameObject(), WalkState(), layer);
        }
        // The stable sort keeps equal orders as they were found. A nested canvas gets its layer
        // after its parent's, so with both at 0 it draws over the parent's whole layer, and with
        // -1 under it.
        std::stable_sort(layers_.begin(), layers_.end(),
                         [](const Layer& a, const Layer& b) { return a.order < b.order; });
        std::size_t total = 0;
        for (auto& l : layers_) total += l.items.size();
        std::vector<UIDrawItem> out;
        out.reserve(total);
        for (auto& l : layers_) out.insert(out.end(), l.items.begin(), l.items.end());
        return out;
    }

private:
    std::size_t NewLayer(Canvas* c) {
        layers_.push_back(Layer{c, c->sortingOrder(), {}});
        if (layers_.size() == 1) layers_.back().items.reserve(S().nodes.size());
        return layers_.size() - 1;
    }

    void Walk(GameObject* go, WalkState st, std::size_t layer) {
        // Returning here leaves out the whole subtree, so testing the object's own active flag is
        // enough for everything below the root.
        if (!go->activeSelf() || go->IsDestroyed()) return;
        // World matrices are built down the walk, one product per object.
        const Transform* t = go->transform();
        st.parentWorld = st.root ? t->localToWorldMatrix() : Compose(st.parentWorld, t);
        st.root = false;
        auto it = S().nodes.find(go);
        const UINode* node = it == S().nodes.end() ? nullptr : &it->second;
        if (node) {
            // Under a parent alpha of 0.5, a group with alpha 0.5 gives 0.25. With
            // ignoreParentGroups it gives 0.5, and also discards what earlier groups on this same
            // object added.
            for (CanvasGroup* g : node->groups) {
                if (g->ignoreParentGroups()) {
                    st.alpha = g->alpha();
                    st.blocks = g->blocksRaycasts();
                } else {
                    st.alpha *= g->alpha();
                    st.blocks = st.blocks && g->blocksRaycasts();
                }
            }
            // The last test stops the canvas that owns the current layer from opening another for
            // itself. A nested canvas that does open one still inherits alpha, raycast blocking
            // and clip through st.
            if (node->canvas && node->canvas->overrideSorting() &&
                go != layers_[layer].canvas->gameObject()) {
                const std::size_t own = NewLayer(node->canvas);
                Visit(go, node, st, own);
                return;
            }
        }
        Visit(go, node, st, layer);
    }

    // The object's item goes in before its children are walked, so parents are drawn behind their
    // children.
    void Visit(GameObject* go, const UINode* node, WalkState st, std::size_t layer) {
        if (node) {
            Graphic* graphic = node->graphic;
            // A Mask clips only when its object also has an enabled graphic; a RectMask2D needs
            // none.
            const bool maskOn = node->mask && graphic;
            if (graphic) {
                UIDrawItem item;
                item.graphic = graphic;
                item.canvas = layers_[layer].canvas;
                const Color alpha(1, 1, 1, st.alpha);
                item.tint = graphic->tintColor() * alpha;
                item.color = graphic->color() * item.tint;
                // A hidden mask graphic stays in the list, because the hit test does not look at
                // visible and can still find it.
                item.visible = !(maskOn && !node->mask->showMaskGraphic());
                // Taken before this object's own mask is applied below, so a mask cuts its
                // descendants but not its own graphic.
                item.clipped = st.clipped;
                item.clipRect = st.clip;
                item.sortingOrder = layers_[layer].order;
                item.blocksRaycasts = st.blocks;
                item.localToWorld = st.parentWorld;
                layers_[layer].items.push_back(item);
            }
            if (maskOn || node->rectMask) {
                if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
                    const Rect box = ScreenBox(rt);
                    st.clip = st.clipped ? Intersect(st.clip, box) : box;
                    st.clipped = true;
                }
            }
        }
        for (auto& child : go->children()) Walk(child.get(), st, layer);
    }

    std::vector<Layer> layers_;
};

}  // namespace

void UISystem::Ensure() {
    Input::Ensure();  // pointer routing reads the input service; its slot runs before ours
    // The rest runs only when the slot is accepted, which keeps repeated calls from registering
    // canvases cheap and from emptying the queues.
    if (!Application::Install(HookSlot::UIEvents, [] { EventSystem::current().Process(); })) return;
    Application::Install(HookSlot::UILayout, [] { UISystem::Update(); });
    // A new application: nothing queued for the last one carries over.
    auto& s = S();
    s.layoutQueue.clear();
    // The flags must be cleared along with the queue: a graphic left marked as queued would be
    // turned away by QueueGraphicRebuild from then on.
    for (auto& g : s.graphicQueue)
        if (Graphic* graphic = g.Get()) graphic->rebuildQueued_ = false;
    s.graphicQueue.clear();
    EventSystem::current().Reset();
}

void UISystem::RegisterCanvas(Canvas* c) {
    Ensure();
    NoteEnabled(c, true);
    auto& v = S().canvases;
    if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}

void UISystem::UnregisterCanvas(Canvas* c) {
    std::erase(S().canvases, c);
    NoteEnabled(c, false);
}

void UISystem::NoteEnabled(Component* c, bool enabled) {
    GameObject* go = c->gameObject();
    if (!go) return;
    auto& nodes = S().nodes;
    if (enabled) {
        UINode& n = nodes[go];
        // A second graphic does not displace the first, whereas a later mask replaces the one
        // noted before it.
        if (auto* g = dynamic_cast<Graphic*>(c); g && !n.graphic) n.graphic = g;
        if (auto* g = dynamic_cast<CanvasGroup*>(c);
            g && std::find(n.groups.begin(), n.groups.end(), g) == n.groups.end())
            n.groups.push_back(g);
        if (auto* m = dynamic_cast<Mask*>(c)) n.mask = m;
        if (auto* m = dynamic_cast<RectMask2D*>(c)) n.rectMask = m;
        if (auto* cv = dynamic_cast<Canvas*>(c); cv && !n.canvas) n.canvas = cv;
        return;
    }
    auto it = nodes.find(go);
    if (it == nodes.end()) return;
    UINode& n = it->second;
    // The component being disabled is left out of the search, as it may still count as enabled
    // during its own hook. Among several candidates the last one listed wins.
    if (n.graphic == c) {
        n.graphic = nullptr;
        // Another enabled graphic on the object takes over.
        for (auto* g : go->GetComponents<Graphic>())
            if (g != c && g->isActiveAndEnabled()) n.graphic = g;
    }
    std::erase(n.groups, static_cast<CanvasGroup*>(dynamic_cast<CanvasGroup*>(c)));
    if (n.mask == c) n.mask = nullptr;
    if (n.rectMask == c) n.rectMask = nullptr;
    if (n.canvas == c) n.canvas = nullptr;
    if (n.empty()) nodes.erase(it);
}

// The pointer leads into the node table, so it must not be kept across a NoteEnabled call, which
// can change or erase the entry.
const std::vector<CanvasGroup*>* UISystem::GroupsOn(const GameObject* object) {
    auto& nodes = S().nodes;
    auto it = nodes.find(object);
    if (it == nodes.end() || it->second.groups.empty()) return nullptr;
    return &it->second.groups;
}

void UISystem::RegisterLayoutGroup(LayoutGroup* g) {
    auto& v = S().groups;
    if (std::find(v.begin(), v.end(), g) == v.end()) v.push_back(g);
}

void UISystem::UnregisterLayoutGroup(LayoutGroup* g) {
    std::erase(S().groups, g);
}

void UISystem::QueueLayoutRebuild(RectTransform* root) {
    auto& q = S().layoutQueue;
    for (auto& r : q)
        if (r.Get() == root) return;
    q.emplace_back(root);
}

void UISystem::QueueGraphicRebuild(Graphic* g) {
    // The flag spares a search of the queue. It must be true exactly while an entry is waiting.
    if (g->rebuildQueued_) return;
    g->rebuildQueued_ = true;
    S().graphicQueue.emplace_back(g);
}

void UISystem::RectSizeChanged(RectTransform* rt) {
    LayoutRebuilder::MarkLayoutForRebuild(rt);
}

std::vector<Canvas*> UISystem::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : S().canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

void UISystem::Update() {
    auto& s = S();
    for (Canvas* c : RootCanvases()) c->UpdateRootRect();

    // Works on a copy, so that a group registered or unregistered meanwhile cannot upset the
    // iteration.
    auto groups = s.groups;
    for (LayoutGroup* g : groups)
        if (g->isActiveAndEnabled() && g->ChildrenChanged()) g->SetDirty();

    // Rebuilds may queue more (a size change outside the rebuilt tree): run until quiet, bounded
    // so that a layout that never settles cannot hang the frame.
    for (int round = 0; round < 4 && !s.layoutQueue.empty(); ++round) {
        // Taking the queue out lets requests made during the rebuilds collect for the next round.
        // What is left after four rounds waits for the next Update.
        auto queue = std::move(s.layoutQueue);
        s.layoutQueue.clear();
        std::vector<RectTransform*> roots;
        for (auto& r : queue)
            if (RectTransform* rt = r.Get(); rt && rt->gameObject() && rt->gameObject()->activeInHierarchy())
                roots.push_back(rt);
        // Outer layouts go first, since they can resize the inner ones.
        std::stable_sort(roots.begin(), roots.end(), [](RectTransform* a, RectTransform* b) {
            return Depth(a->gameObject()) < Depth(b->gameObject());
        });
        // Held by Ref again, because one rebuild may destroy a rectangle that comes later in the
        // list.
        std::vector<Ref<RectTransform>> alive(roots.begin(), roots.end());
        for (auto& r : alive)
            if (RectTransform* rt = r.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }

    auto graphics = std::move(s.graphicQueue);
    s.graphicQueue.clear();
    for (auto& g : graphics) {
        if (Graphic* graphic = g.Get()) {
            // Cleared before Rebuild, so a graphic that marks itself dirty while rebuilding is
            // queued for the next Update.
            graphic->rebuildQueued_ = false;
            graphic->Rebuild();
        }
    }
}

std::vector<UIDrawItem> UISystem::BuildDrawList() {
    return DrawWalker().Run();
}

namespace {

// A quick test with the walk's matrix before the graphic's own, which also asks its filters.
bool InsideRect(const UIDrawItem& item, Vector2 screenPoint) {
    const auto* rt = item.graphic->rectTransform();
    if (!rt) return false;
    // Sends a ray from the screen point along z into the graphic's space and meets its z = 0
    // plane. Without rotation d has no x or y part, so the point is simply o's x and y.
    const Matrix4x4 toLocal = item.localToWorld.inverse();
    const Vector3 o = toLocal.MultiplyPoint3x4(Vector3(screenPoint.x, screenPoint.y, 0));
    const Vector3 d = toLocal.MultiplyVector(Vector3::forward);
    // The graphic is seen edge-on: the ray runs along its plane and the division below would blow
    // up.
    if (std::fabs(d.z) < 1e-6f) return false;
    const float t = -o.z / d.z;
    const Rect r = rt->rect();
    const float x = o.x + d.x * t, y = o.y + d.y * t;
    // Grows with the coordinates, as float error does: at x = 500, y = 300 it is 0.001 * 801,
    // about 0.8 units.
    const float slack = 1e-3f * (1 + std::fabs(x) + std::fabs(y));  // the graphic's own test decides edges
    return x >= r.xMin() - slack && x <= r.xMax() + slack && y >= r.yMin() - slack && y <= r.yMax() + slack;
}

// Walks the draw list front to back; stops when visit returns false.
template <class F>
void HitTest(Vector2 screenPoint, F&& visit) {
    const auto items = UISystem::BuildDrawList();
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UIDrawItem& item = items[static_cast<std::size_t>(i)];
        if (!item.blocksRaycasts || !item.graphic->raycastTarget()) continue;
        if (item.canvas->renderMode() == RenderMode::WorldSpace) continue;
        if (!InsideRect(item, screenPoint) || !item.graphic->Raycast(screenPoint)) continue;
        RaycastResult r;
        r.gameObject.Reset(item.graphic->gameObject());
        r.graphic.Reset(item.graphic);
        r.screenPosition = screenPoint;
        r.sortingOrder = item.sortingOrder;
        // The index in the whole draw list, so a larger depth is further in front; it compares
        // only with results from the same list.
        r.depth = i;
        if (!visit(r)) return;
    }
}

}  // namespace

std::vector<RaycastResult> UISystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    HitTest(screenPoint, [&](const RaycastResult& r) {
        out.push_back(r);
        return true;
    });
    return out;
}

// The first hit ends the walk. With no hit, only screenPosition is filled in.
RaycastResult UISystem::RaycastTopmost(Vector2 screenPoint) {
    RaycastResult top;
    top.screenPosition = screenPoint;
    HitTest(screenPoint, [&](const RaycastResult& r) {
        top = r;
        return false;
    });
    return top;
}

}  // namespace engine
