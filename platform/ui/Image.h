#pragma once
// An image: a sprite (by asset path; none draws a plain rectangle of the colour) drawn simple,
// nine-sliced (the sprite's border), tiled, or filled (fillAmount of it, horizontally,
// vertically or radially from fillOrigin). preserveAspect fits the sprite's aspect inside the
// rectangle (drawRect). Its preferred size is the sprite's size, for layout. Owned by its object.
#include <cstddef>
#include <string>

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFields.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 the
    // corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 the edge 0
    // bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.

    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef value);
    // Loads the sprite by asset path (Sprites::Load); "" clears it.
    void SetSprite(const std::string& path);
    void SetSprite(std::nullptr_t) { SetSprite(SpriteRef()); }
    // The sprite's asset path, "" without one.
    std::string spritePath() const { return sprite_ ? sprite_->path : std::string(); }
    // Shown in place of the sprite while set (a button's sprite-swap transition sets it).
    const SpriteRef& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(SpriteRef value);
    // What is drawn: the override sprite when set, else the sprite.
    const SpriteRef& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    Type type() const { return type_; }
    void SetType(Type value);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value) { fillMethod_ = value; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int value) { fillOrigin_ = value; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value);

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    // The rectangle drawn, in local space: the whole rectangle, or with preserveAspect (simple
    // and filled images) the largest one of the sprite's aspect centred on the pivot's side.
    Rect drawRect() const;
    // For horizontal and vertical fills: the part of drawRect that the fill covers.
    Rect filledRect() const;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

private:
    float PixelsPerUnit() const;

    SpriteRef sprite_;
    SpriteRef overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;

    UI_FIELDS(Image)
};

}  // namespace engine
