/*
 * Keeps each renderer in the registry's list while it is enabled and works out world boxes from
 * its mesh and matrix. bounds() goes through TransformBounds, and GetBoundsOfChildren joins the
 * results over a tree.
 */
#include "platform/render/Renderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

Renderer::~Renderer() {
    RenderRegistry::Leave(RenderRegistry::Current().renderers, this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Makes the next material() call copy the new material instead of repainting it for everyone
    // who shares it.
    ownsMaterial_ = false;
}

Material* Renderer::material() {
    if (!material_) return nullptr;
    if (!ownsMaterial_) {
        // The copy replaces the shared pointer, so later calls return this same instance.
        material_ = std::make_shared<Material>(*material_);
        material_->SetName(material_->name() + " (Instance)");
        ownsMaterial_ = true;
    }
    return material_.get();
}

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    const Mesh* mesh = drawMesh();
    if (!t) return {};
    if (!mesh) return Bounds(t->position(), Vector3::zero);
    return TransformBounds(mesh->bounds(), t->localToWorldMatrix());
}

void Renderer::OnEnable() {
    RenderRegistry::Join(RenderRegistry::Current().renderers, this);
}

void Renderer::OnDisable() {
    RenderRegistry::Leave(RenderRegistry::Current().renderers, this);
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    Bounds out;
    out.center = m.MultiplyPoint3x4(local.center);
    for (int row = 0; row < 3; ++row) {
        // Absolute values keep the terms from cancelling: turned 45 degrees about z, extents (1,
        // 1, 0) become about (1.41, 1.41, 0).
        out.extents[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
                           std::fabs(m(row, 2)) * local.extents.z;
    }
    return out;
}

namespace {

void Collect(const GameObject* object, std::optional<Bounds>& total) {
    // An inactive object ends the walk for its whole subtree.
    if (!object->activeInHierarchy()) return;
    for (const Renderer* r : object->GetComponents<Renderer>()) {
        if (!r->enabled()) continue;
        const Bounds b = r->bounds();
        // The first box starts the union, so no default box at the origin is drawn in.
        if (total)
            total->Encapsulate(b);
        else
            total = b;
    }
    for (const auto& child : object->children()) Collect(child.get(), total);
}

}  // namespace

std::optional<Bounds> GetBoundsOfChildren(const GameObject* root) {
    std::optional<Bounds> total;
    if (root) Collect(root, total);
    return total;
}

}  // namespace engine
