#pragma once
// The base of everything the world layer draws from a mesh: its material, its draw order and
// its world bounds. A renderer is drawn while it is enabled, its object is active in the
// hierarchy and the camera's culling mask holds the object's layer. Owned by its object.
//
// Draw order: renderers with a lower sortingOrder are drawn first (give the ground and other
// backdrops a negative one); among equal orders, farther renderers first (painter's order).
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFields.h"

namespace engine {

class GameObject;
class Mesh;

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a copy of the shared one, made on first use, so changing
    // it paints only this renderer. None when the renderer has no material.
    Material* material();
    // The colour the renderer is painted with (white without a material).
    Color color() const { return material_ ? material_->color() : Color::white; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The world-aligned box around what the renderer draws (its mesh through the object's
    // transform); centred on the object with no size when there is nothing to draw.
    Bounds bounds() const;
    // The geometry drawn, in the object's space; none draws nothing.
    virtual const Mesh* drawMesh() const { return nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    int sortingOrder_ = 0;

    NAMED_FIELDS(Renderer, Behaviour, (material, material_), (sortingOrder, sortingOrder_))
};

// The mesh's box carried through a transform, as the world-aligned box around it.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

// The union of the bounds of every enabled renderer on the active objects of a tree (the
// object and its descendants); none when the tree has no such renderer.
std::optional<Bounds> GetBoundsOfChildren(const GameObject* root);

}  // namespace engine
