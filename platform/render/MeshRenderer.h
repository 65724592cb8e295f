#pragma once
// Draws the mesh of its object's MeshFilter with its material, flat-shaded by the world light.
// Composite models (a vehicle of a few boxes and wheels, a figure of a capsule and a sphere)
// are child objects that each carry a filter and a renderer. Owned by its object.
#include "platform/core/Ref.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    const Mesh* drawMesh() const override;

private:
    mutable Ref<MeshFilter> filter_;

    NAMED_FIELDS(MeshRenderer, Renderer)
};

}  // namespace engine
