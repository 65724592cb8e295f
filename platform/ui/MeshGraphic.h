#pragma once
// A graphic with a mesh of its own: a derived class fills the mesh in OnPopulateMesh (local
// coordinates of its rectangle), rebuilt in the frame's layout phase after SetVerticesDirty (and
// after a size or colour change). Touches hit it only where the mesh covers (a point-in-triangle
// test), unless a derived class replaces IsRaycastLocationValid with its own hit filter. The
// default mesh is the rectangle in the graphic's colour. Owned by its object.
#include "platform/ui/Graphic.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/VertexHelper.h"
#include "platform/ui/UiFields.h"

namespace engine {

class MeshGraphic : public Graphic, public ICanvasRaycastFilter {
public:
    // The mesh as last built (rebuilt on the spot when marked dirty).
    const VertexHelper& mesh() const;
    void Rebuild() override;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

protected:
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    mutable VertexHelper mesh_;
    Rect builtRect_;

    UI_FIELDS(MeshGraphic)
};

}  // namespace engine
