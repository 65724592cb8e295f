/*
 * Supplies the mesh to draw from a MeshFilter looked up lazily and then cached.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"

namespace engine {

const Mesh* MeshRenderer::drawMesh() const {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_ ? filter_->sharedMesh().get() : nullptr;
}

}  // namespace engine
