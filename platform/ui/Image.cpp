/*
 * Holds what an image shows and works out its sizes: the preferred size for layout, the rectangle
 * drawn and the part of it a fill covers. Sprite pixels become layout units through PixelsPerUnit,
 * which the native and preferred sizes share. The rectangles are computed from the current fields
 * at each call, with filledRect building on drawRect.
 */
#include "platform/ui/Image.h"

#include "platform/ui/Canvas.h"

namespace engine {

void Image::SetSprite(SpriteRef value) {
    if (value == sprite_) return;
    sprite_ = std::move(value);
    SetAllDirty();
}

void Image::SetSprite(const std::string& path) {
    SetSprite(Sprites::Load(path));
}

void Image::SetOverrideSprite(SpriteRef value) {
    if (value == overrideSprite_) return;
    overrideSprite_ = std::move(value);
    SetAllDirty();
}

void Image::SetType(Type value) {
    if (value == type_) return;
    type_ = value;
    SetAllDirty();
}

// Clamping to 0..1 keeps the filled part inside drawRect.
void Image::SetFillAmount(float value) {
    fillAmount_ = Mathf::Clamp01(value);
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The multiplier ends up in a divisor, so zero, negative values and NaN (which fails the
    // comparison) become 0.01.
    pixelsPerUnitMultiplier_ = value > 0.01f ? value : 0.01f;
    SetAllDirty();
}

// Sprite pixels per layout unit. A sprite at 200 on a canvas with reference 100 and multiplier 1
// gives 2, so 64 pixels take 32 units. Both densities fall back to 100.
float Image::PixelsPerUnit() const {
    const float spritePpu = sprite_ && sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100.0f;
    const Canvas* c = canvas();
    const float referencePpu = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / referencePpu * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!sprite_ || !rt) return;
    const float ppu = PixelsPerUnit();
    // The anchors are brought together first, because sizeDelta equals the size only when they
    // coincide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->size() / ppu);
}

float Image::preferredWidth() const {
    if (!sprite_) return 0;
    // A sliced or tiled image can stretch its middle, so it asks only for its two borders: 12 + 12
    // pixels at 2 per unit give 12.
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (sprite_->border.x + sprite_->border.z) / PixelsPerUnit();
    return sprite_->size().x / PixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!sprite_) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (sprite_->border.y + sprite_->border.w) / PixelsPerUnit();
    return sprite_->size().y / PixelsPerUnit();
}

Rect Image::drawRect() const {
    const auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    const bool aspectApplies = type_ == Type::Simple || type_ == Type::Filled;
    if (!preserveAspect_ || !aspectApplies || !sprite_ || sprite_->size().x <= 0 || sprite_->size().y <= 0)
        return r;
    const float spriteRatio = sprite_->size().x / sprite_->size().y;
    const float rectRatio = r.height != 0 ? r.width / r.height : 0;
    const Vector2 pivot = rt->pivot();
    // The sprite is relatively wider than the rectangle, so the width stays and the height
    // shrinks. A 200x100 sprite in a 100x100 rectangle is 50 high, and a pivot of 0.5 moves it up
    // by 25.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

Rect Image::filledRect() const {
    Rect r = drawRect();
    if (type_ != Type::Filled) return r;
    if (fillMethod_ == FillMethod::Horizontal) {
        const float w = r.width * fillAmount_;
        // A fill from the far side keeps that edge in place: width 200 at 0.25 leaves 50, shifted
        // by 150. Radial fills skip both branches and return the whole drawRect.
        if (fillOrigin_ == 1) r.x += r.width - w;
        r.width = w;
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float h = r.height * fillAmount_;
        if (fillOrigin_ == 1) r.y += r.height - h;
        r.height = h;
    }
    return r;
}

}  // namespace engine
