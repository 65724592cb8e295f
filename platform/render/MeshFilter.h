#pragma once
// Which mesh an object shows: a built-in primitive or a mesh of its own. The object's
// MeshRenderer draws it. Owned by its object.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFields.h"

namespace engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    void SetPrimitive(PrimitiveType type) { mesh_ = Mesh::Primitive(type); }

private:
    std::shared_ptr<const Mesh> mesh_;

    NAMED_FIELDS(MeshFilter, Component, (mesh, mesh_))
};

}  // namespace engine
