#pragma once
// A vertical scroll list of many rows that keeps only enough row views for the viewport (plus
// one) and fills them as they come into view: the data source says how many rows there are
// (GetItemCount) and fills a recycled view for a row index (SetCell). The views are copies of
// the prototype cell, made by the cell factory (the template layer installs a default that
// instantiates the prototype; tests may set their own); each copy carries a component that is
// an ICell, which is what SetCell receives. Rows are cellHeight tall (the prototype's height
// when 0) with spacing between them. Owned by its object.
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

// Marks the component of a row view that the data source fills.
class ICell {
public:
    virtual ~ICell() = default;
};

class IRecyclableScrollRectDataSource {
public:
    virtual ~IRecyclableScrollRectDataSource() = default;
    virtual int GetItemCount() = 0;
    virtual void SetCell(ICell* cell, int index) = 0;
};

class RecyclableScrollRect : public ScrollRect {
public:
    using CellFactory = std::function<GameObject*(GameObject* prototype, GameObject* parent)>;
    static void SetDefaultCellFactory(CellFactory factory);

    GameObject* prototypeCell() const { return prototype_.Get(); }
    void SetPrototypeCell(GameObject* prototype);
    void SetCellFactory(CellFactory factory) { factory_ = std::move(factory); }
    float cellHeight = 0;
    float spacing = 0;

    // Binds the data source (which must outlive the list, or be an engine object that the list
    // notices is gone), builds the views, and shows the top.
    void Initialize(IRecyclableScrollRectDataSource* dataSource);
    // The row count may have changed ("more rows arrived"): the list keeps its position and
    // fills its views again.
    void ReloadData();
    void ScrollToTop();

    int itemCount() const { return count_; }
    // The row shown by each view (-1: the view is unused), in view order.
    std::vector<int> VisibleIndices() const;
    std::vector<GameObject*> cells() const;

protected:
    void LateUpdate() override;

private:
    IRecyclableScrollRectDataSource* source() const;
    float Stride() const;
    void EnsurePool();
    void Refresh(bool force);

    Ref<GameObject> prototype_;
    CellFactory factory_;
    IRecyclableScrollRectDataSource* source_ = nullptr;
    Ref<Object> sourceObject_;
    bool sourceIsObject_ = false;
    int count_ = 0;
    struct View {
        Ref<GameObject> object;
        ICell* cell = nullptr;
        int index = -1;
    };
    std::vector<View> views_;
};

}  // namespace engine
