#pragma once
// The layout contracts. An element reports minimum, preferred and flexible sizes per axis (-1:
// no opinion) after its CalculateLayoutInput pass; a controller sets sizes and positions in its
// SetLayout pass. Groups (LayoutGroup) control their children; self controllers
// (ContentSizeFitter) control their own rectangle and run before the groups of the same object.
// LayoutRebuilder drives the passes: inputs children first, then control parents first,
// horizontal before vertical.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // The highest priority with a value (>= 0) wins among an object's elements.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children.
class ILayoutGroup : public ILayoutController {};
// A controller of its own rectangle.
class ILayoutSelfController : public ILayoutController {};

// An element that asks its parent group to leave it alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
