/*
 * Draws by handing itself, the context and the rectangle on to WorldRenderer.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/WorldRenderer.h"

namespace engine {

void RenderTexture::Draw(RenderContext& context, const ScreenRect& dest) const {
    WorldRenderer::DrawTexture(*this, context, dest);
}

}  // namespace engine
