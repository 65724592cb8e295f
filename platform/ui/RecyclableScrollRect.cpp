/*
 * Shows a long list through a small pool of row views, moving and refilling them as the content
 * scrolls. Initialize binds the source, returns to the top and forces a refresh; after that
 * LateUpdate refreshes on every call. Refresh sizes the content for all rows, lets EnsurePool top
 * up the views, then assigns rows to views by index modulo the pool size. Each view remembers the
 * row it shows, and setting that index to -1 is how the other methods request a refill.
 */
#include "platform/ui/RecyclableScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Built on first use, so it can be set even while other static objects are still being
// initialised.
RecyclableScrollRect::CellFactory& DefaultFactory() {
    static RecyclableScrollRect::CellFactory factory;
    return factory;
}

ICell* FindCell(GameObject* g) {
    for (auto& c : g->components())
        if (auto* cell = dynamic_cast<ICell*>(c.get())) return cell;
    return nullptr;
}

}  // namespace

void RecyclableScrollRect::SetDefaultCellFactory(CellFactory factory) {
    DefaultFactory() = std::move(factory);
}

void RecyclableScrollRect::SetPrototypeCell(GameObject* prototype) {
    prototype_.Reset(prototype);
    // The prototype is only a template and must not appear as a row; Refresh activates the copies
    // itself.
    if (prototype) prototype->SetActive(false);
}

IRecyclableScrollRectDataSource* RecyclableScrollRect::source() const {
    // source_ is a raw pointer and would dangle once an engine object behind it is destroyed; the
    // reference going empty reveals that.
    if (sourceIsObject_ && !sourceObject_) return nullptr;
    return source_;
}

// Distance from one row's top to the next. With cellHeight 0, a prototype 80 high and spacing 10
// it is 90. The minimum of 1 applies to the height before spacing is added.
float RecyclableScrollRect::Stride() const {
    float h = cellHeight;
    if (h <= 0)
        if (auto* rt = prototype_ ? dynamic_cast<RectTransform*>(prototype_->transform()) : nullptr)
            h = rt->rect().height;
    return std::max(1.0f, h) + spacing;
}

void RecyclableScrollRect::Initialize(IRecyclableScrollRectDataSource* dataSource) {
    source_ = dataSource;
    auto* asObject = dynamic_cast<Object*>(dataSource);
    // An empty reference alone cannot tell a source that was never an engine object from one that
    // has been destroyed, hence the flag.
    sourceIsObject_ = asObject != nullptr;
    sourceObject_.Reset(asObject);
    vertical = true;
    horizontal = false;
    for (auto& v : views_) v.index = -1;
    ScrollToTop();
    Refresh(true);
}

void RecyclableScrollRect::ReloadData() {
    // Refresh skips views whose index already matches, so without this reset, changed data under
    // an unchanged row count would stay stale.
    for (auto& v : views_) v.index = -1;
    Refresh(true);
}

void RecyclableScrollRect::ScrollToTop() {
    if (RectTransform* c = content()) {
        StopMovement();
        Vector2 ap = c->anchoredPosition();
        ap.y = 0;
        c->SetAnchoredPosition(ap);
    }
}

std::vector<int> RecyclableScrollRect::VisibleIndices() const {
    std::vector<int> out;
    for (auto& v : views_) out.push_back(v.object ? v.index : -1);
    return out;
}

std::vector<GameObject*> RecyclableScrollRect::cells() const {
    std::vector<GameObject*> out;
    for (auto& v : views_)
        if (v.object) out.push_back(v.object.Get());
    return out;
}

void RecyclableScrollRect::EnsurePool() {
    RectTransform* c = content();
    RectTransform* view = viewRect();
    if (!c || !view || !prototype_) return;
    // A view 500 high with stride 90 needs ceil(5.56) + 1 = 7 views. The extra one covers the
    // moment when rows are cut off at both top and bottom.
    const int wanted = static_cast<int>(std::ceil(view->rect().height / Stride())) + 1;
    // Removing destroyed views shifts the later ones to other slots; Refresh then refills those
    // whose index no longer fits. The pool never shrinks otherwise.
    std::erase_if(views_, [](const View& v) { return !v.object; });
    CellFactory& factory = factory_ ? factory_ : DefaultFactory();
    if (!factory && static_cast<int>(views_.size()) < wanted) {
        Log::Error("RecyclableScrollRect on '" + gameObject()->name() + "' has no cell factory.");
        return;
    }
    while (static_cast<int>(views_.size()) < wanted) {
        GameObject* copy = factory(prototype_.Get(), c->gameObject());
        if (!copy) return;
        EnsureRectTransform(copy);
        View v;
        v.object.Reset(copy);
        v.cell = FindCell(copy);
        if (!v.cell) Log::Error("The cell '" + copy->name() + "' of a recyclable list carries no ICell.");
        views_.push_back(v);
    }
}

void RecyclableScrollRect::Refresh(bool force) {
    RectTransform* c = content();
    IRecyclableScrollRectDataSource* ds = source();
    if (!c || !ds) return;
    const int count = std::max(0, ds->GetItemCount());
    const float stride = Stride();
    // The content hangs from the view's top, as tall as the rows.
    if (force || count != count_) {
        count_ = count;
        c->SetAnchorMin({0, 1});
        c->SetAnchorMax({1, 1});
        c->SetPivot({0.5f, 1});
        Vector2 sd = c->sizeDelta();
        sd.x = 0;
        // There is one gap fewer than there are rows: 3 rows at stride 90 with spacing 10 take
        // 260. An empty list gets 0 rather than a negative height.
        sd.y = count > 0 ? stride * static_cast<float>(count) - spacing : 0;
        c->SetSizeDelta(sd);
    }
    EnsurePool();
    if (views_.empty()) return;
    const int pool = static_cast<int>(views_.size());
    // The content hangs by its top edge, so scrolling down raises y. Pulling past the top makes y
    // negative, which counts as 0.
    const float scrolled = std::max(0.0f, c->anchoredPosition().y);
    const int first = std::clamp(static_cast<int>(std::floor(scrolled / stride)), 0, std::max(0, count - 1));
    const float height = stride - spacing;
    for (int i = first; i < first + pool; ++i) {
        // Modulo keeps a row in the same view while it stays in range. With 7 views, going from
        // rows 2..8 to 3..9 refills only slot 2, where row 9 replaces row 2.
        View& v = views_[static_cast<std::size_t>(i % pool)];
        GameObject* g = v.object.Get();
        if (!g) continue;
        if (i >= count) {
            g->SetActive(false);
            // Forgetting the row makes this view get filled again if the list grows back.
            v.index = -1;
            continue;
        }
        if (v.index == i && g->activeSelf()) continue;
        auto* rt = static_cast<RectTransform*>(g->transform());
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, height});
        rt->SetAnchoredPosition({0, -stride * static_cast<float>(i)});
        g->SetActive(true);
        v.index = i;
        if (v.cell) ds->SetCell(v.cell, i);
    }
}

void RecyclableScrollRect::LateUpdate() {
    // The base class goes first so that Refresh picks rows from the content position it leaves
    // behind.
    ScrollRect::LateUpdate();
    Refresh(false);
}

}  // namespace engine
