#include "platform/ui/UISystem.h"

#include <algorithm>
#include <memory>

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

struct State {
    std::vector<Canvas*> canvases;  // enabled, in the order they were enabled
    std::vector<LayoutGroup*> groups;
    std::vector<Ref<RectTransform>> layoutQueue;
    std::vector<Ref<Graphic>> graphicQueue;
    Application* app = nullptr;
    std::weak_ptr<int> token;
};

State& S() {
    static State s;
    return s;
}

int Depth(const GameObject* g) {
    int d = 0;
    for (; g && g->parent(); g = g->parent()) ++d;
    return d;
}

Rect ScreenBox(const RectTransform* rt) {
    const auto corners = rt->GetWorldCorners();
    Vector2 mn = corners[0].xy(), mx = corners[0].xy();
    for (const auto& c : corners) {
        mn = Vector2::Min(mn, c.xy());
        mx = Vector2::Max(mx, c.xy());
    }
    return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax())),
                y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

template <class T>
T* EnabledOn(const GameObject* g) {
    for (auto* c : g->GetComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

struct WalkState {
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

class DrawWalker {
public:
    std::vector<UIDrawItem> Run() {
        for (Canvas* root : UISystem::RootCanvases()) {
            const std::size_t layer = NewLayer(root);
            Walk(root->gameObject(), WalkState(), layer);
        }
        std::stable_sort(layers_.begin(), layers_.end(),
                         [](const Layer& a, const Layer& b) { return a.order < b.order; });
        std::vector<UIDrawItem> out;
        for (auto& l : layers_) out.insert(out.end(), l.items.begin(), l.items.end());
        return out;
    }

private:
    std::size_t NewLayer(Canvas* c) {
        layers_.push_back(Layer{c, c->sortingOrder(), {}});
        return layers_.size() - 1;
    }

    void Walk(GameObject* go, WalkState st, std::size_t layer) {
        if (!go->activeSelf() || go->IsDestroyed()) return;
        for (auto* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (g->ignoreParentGroups()) {
                st.alpha = g->alpha();
                st.blocks = g->blocksRaycasts();
            } else {
                st.alpha *= g->alpha();
                st.blocks = st.blocks && g->blocksRaycasts();
            }
        }
        if (go != layers_[layer].canvas->gameObject()) {
            if (Canvas* c = EnabledOn<Canvas>(go); c && c->overrideSorting()) {
                const std::size_t own = NewLayer(c);
                Visit(go, st, own);
                return;
            }
        }
        Visit(go, st, layer);
    }

    void Visit(GameObject* go, WalkState st, std::size_t layer) {
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        Graphic* graphic = nullptr;
        for (auto* g : go->GetComponents<Graphic>())
            if (g->enabled()) {
                graphic = g;
                break;
            }
        Mask* mask = EnabledOn<Mask>(go);
        if (graphic) {
            UIDrawItem item;
            item.graphic = graphic;
            item.canvas = layers_[layer].canvas;
            const Color alpha(1, 1, 1, st.alpha);
            item.tint = graphic->tintColor() * alpha;
            item.color = graphic->color() * item.tint;
            item.visible = !(mask && mask->MaskEnabled() && !mask->showMaskGraphic());
            item.clipped = st.clipped;
            item.clipRect = st.clip;
            item.sortingOrder = layers_[layer].order;
            item.blocksRaycasts = st.blocks;
            layers_[layer].items.push_back(item);
        }
        const bool clips = rt && ((mask && mask->MaskEnabled()) || EnabledOn<RectMask2D>(go));
        if (clips) {
            const Rect box = ScreenBox(rt);
            st.clip = st.clipped ? Intersect(st.clip, box) : box;
            st.clipped = true;
        }
        for (auto& child : go->children()) Walk(child.get(), st, layer);
    }

    std::vector<Layer> layers_;
};

}  // namespace

void UISystem::Ensure() {
    auto& s = S();
    Application* app = Application::Current();
    if (!app) return;
    if (s.app == app && !s.token.expired()) return;
    Input::Ensure();  // so that pointer routing sees this frame's input
    auto token = std::make_shared<int>(0);
    s.app = app;
    s.token = token;
    s.layoutQueue.clear();
    s.graphicQueue.clear();
    EventSystem::current().Reset();
    app->AddHook(Phase::Input, [token] { EventSystem::current().Process(); });
    app->AddHook(Phase::Layout, [token] { UISystem::Update(); });
}

void UISystem::RegisterCanvas(Canvas* c) {
    Ensure();
    auto& v = S().canvases;
    if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}

void UISystem::UnregisterCanvas(Canvas* c) {
    std::erase(S().canvases, c);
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
    auto& q = S().graphicQueue;
    for (auto& r : q)
        if (r.Get() == g) return;
    q.emplace_back(g);
}

void UISystem::RectSizeChanged(RectTransform* rt) {
    LayoutRebuilder::MarkLayoutForRebuild(rt);
    if (rt->gameObject())
        if (auto* g = rt->gameObject()->GetComponent<Graphic>()) g->SetVerticesDirty();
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

    auto groups = s.groups;
    for (LayoutGroup* g : groups)
        if (g->isActiveAndEnabled() && g->ChildrenChanged()) g->SetDirty();

    // Rebuilds may queue more (a size change outside the rebuilt tree): run until quiet, bounded
    // so that a layout that never settles cannot hang the frame.
    for (int round = 0; round < 4 && !s.layoutQueue.empty(); ++round) {
        auto queue = std::move(s.layoutQueue);
        s.layoutQueue.clear();
        std::vector<RectTransform*> roots;
        for (auto& r : queue)
            if (RectTransform* rt = r.Get(); rt && rt->gameObject() && rt->gameObject()->activeInHierarchy())
                roots.push_back(rt);
        std::stable_sort(roots.begin(), roots.end(), [](RectTransform* a, RectTransform* b) {
            return Depth(a->gameObject()) < Depth(b->gameObject());
        });
        std::vector<Ref<RectTransform>> alive(roots.begin(), roots.end());
        for (auto& r : alive)
            if (RectTransform* rt = r.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }

    auto graphics = std::move(s.graphicQueue);
    s.graphicQueue.clear();
    for (auto& g : graphics)
        if (Graphic* graphic = g.Get()) graphic->Rebuild();
}

std::vector<UIDrawItem> UISystem::BuildDrawList() {
    return DrawWalker().Run();
}

std::vector<RaycastResult> UISystem::RaycastAll(Vector2 screenPoint) {
    const auto items = BuildDrawList();
    std::vector<RaycastResult> out;
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UIDrawItem& item = items[i];
        if (!item.blocksRaycasts || !item.graphic->raycastTarget()) continue;
        if (item.canvas->renderMode() == RenderMode::WorldSpace) continue;
        if (!item.graphic->Raycast(screenPoint)) continue;
        RaycastResult r;
        r.gameObject.Reset(item.graphic->gameObject());
        r.graphic.Reset(item.graphic);
        r.screenPosition = screenPoint;
        r.sortingOrder = item.sortingOrder;
        r.depth = i;
        out.push_back(r);
    }
    return out;
}

}  // namespace engine
