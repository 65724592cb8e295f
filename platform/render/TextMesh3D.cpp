/*
 * Joins the registry's list of texts on enable and leaves it on disable and destruction; leaving
 * twice does no harm.
 */
#include "platform/render/TextMesh3D.h"

#include "platform/render/RenderRegistry.h"

namespace engine {

TextMesh3D::~TextMesh3D() {
    RenderRegistry::Leave(RenderRegistry::Current().texts, this);
}

void TextMesh3D::OnEnable() {
    RenderRegistry::Join(RenderRegistry::Current().texts, this);
}

void TextMesh3D::OnDisable() {
    RenderRegistry::Leave(RenderRegistry::Current().texts, this);
}

}  // namespace engine
