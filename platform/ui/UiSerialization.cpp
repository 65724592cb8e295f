// The UI components' field lists (see UiFields.h) and the "rectTransform" transform kind.
#include <functional>
#include <memory>

#include "platform/core/Fields.h"
#include "platform/core/TransformKinds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace engine {

// These name lists stand ahead of the field lists below, whose properties use the enums. The names
// are the enumerators' own spellings, so renaming an enumerator has to be done here as well.
ENUM_NAMES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)
ENUM_NAMES(CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
ENUM_NAMES(CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
ENUM_NAMES(Image::Type, Simple, Sliced, Tiled, Filled)
ENUM_NAMES(Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
ENUM_NAMES(FontStyle, Normal, Bold, Italic, BoldAndItalic)
ENUM_NAMES(HorizontalWrapMode, Wrap, Overflow)
ENUM_NAMES(VerticalWrapMode, Truncate, Overflow)
ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight)
ENUM_NAMES(Selectable::Transition, None, ColorTint, SpriteSwap, Animation)
ENUM_NAMES(ScrollRect::MovementType, Unrestricted, Elastic, Clamped)
ENUM_NAMES(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
ENUM_NAMES(GridLayoutGroup::Axis, Horizontal, Vertical)
ENUM_NAMES(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)
ENUM_NAMES(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)

// A sprite is written as its asset path.
template <>
struct FieldCodec<SpriteRef> : PlainCopy<SpriteRef> {
    // Null clears the sprite, and a string is checked as an asset path before it is loaded. An
    // empty string skips the check and goes to Sprites::Load as it is. On a failure out keeps the
    // value it had.
    static bool Read(const FieldJson& json, SpriteRef& out, FieldReader& reader) {
        if (json.is_null()) {
            out = nullptr;
            return true;
        }
        if (!json.is_string()) return reader.Fail("expected a sprite's asset path or null");
        const auto& path = json.get_ref<const std::string&>();
        if (!path.empty() && !Assets::IsValidPath(path))
            return reader.Fail("'" + path + "' is not an asset path");
        out = Sprites::Load(path);
        return true;
    }
    // No sprite becomes a JSON null, which Read turns back into no sprite, so the two directions
    // mirror each other.
    static FieldJson Write(const SpriteRef& sprite, FieldWriter&) {
        if (!sprite) return nullptr;
        return sprite->path;
    }
};

namespace {

// An object of named values, each optional when read; unknown names are errors.
template <class T>
struct NamedValues {
    using Entry = std::shared_ptr<const FieldInfo>;
    // Writes into the value that out already holds, so a key that is not given leaves its member
    // alone. Keys are applied as they come: when a later one fails, the earlier ones have already
    // changed out, and a caller that needs all or nothing must pass a copy, as PropertyField does.
    static bool Read(const FieldJson& json, T& out, FieldReader& reader, const std::vector<Entry>& entries) {
        if (!json.is_object()) return reader.Fail("expected an object");
        for (const auto& [key, value] : json.items()) {
            // Held in a variable for the whole turn of the loop, so that it covers both the
            // unknown-key error and the nested read.
            auto at = reader.At(key);
            const FieldInfo* field = nullptr;
            for (const auto& e : entries)
                if (e->name() == key) field = e.get();
            // A misspelt key stops the read with an error, where skipping it would leave the
            // member silently unchanged.
            if (!field) return reader.Fail("unknown key '" + key + "'");
            if (!field->Read(&out, value, reader)) return false;
        }
        return true;
    }
    // Writes all entries, including those that hold default values, so the result describes the
    // value fully and Read accepts it back.
    static FieldJson Write(const T& value, FieldWriter& writer, const std::vector<Entry>& entries) {
        FieldJson out = FieldJson::object();
        for (const auto& e : entries) out[e->name()] = e->Write(&value, writer);
        return out;
    }
};

}  // namespace

// Written as a nested object with one key per member. Since Read leaves missing keys alone, an
// object with just pressedColor changes that one colour and keeps the others, the multiplier and
// the fade time.
template <>
struct FieldCodec<ColorBlock> : PlainCopy<ColorBlock> {
    // Built at the first call and then shared by Read and Write, so a key cannot be readable
    // without also being written. A new member of ColorBlock needs an entry here to take part.
    static const std::vector<std::shared_ptr<const FieldInfo>>& Entries() {
        static const std::vector<std::shared_ptr<const FieldInfo>> entries = {
            MakeField<ColorBlock>("normalColor", &ColorBlock::normalColor),
            MakeField<ColorBlock>("highlightedColor", &ColorBlock::highlightedColor),
            MakeField<ColorBlock>("pressedColor", &ColorBlock::pressedColor),
            MakeField<ColorBlock>("selectedColor", &ColorBlock::selectedColor),
            MakeField<ColorBlock>("disabledColor", &ColorBlock::disabledColor),
            MakeField<ColorBlock>("colorMultiplier", &ColorBlock::colorMultiplier),
            MakeField<ColorBlock>("fadeDuration", &ColorBlock::fadeDuration),
        };
        return entries;
    }
    static bool Read(const FieldJson& json, ColorBlock& out, FieldReader& reader) {
        return NamedValues<ColorBlock>::Read(json, out, reader, Entries());
    }
    static FieldJson Write(const ColorBlock& value, FieldWriter& writer) {
        return NamedValues<ColorBlock>::Write(value, writer, Entries());
    }
};

template <>
struct FieldCodec<SpriteState> : PlainCopy<SpriteState> {
    // The same scheme as for ColorBlock. A missing key keeps the present sprite, while an explicit
    // null removes it, so the two are not interchangeable.
    static const std::vector<std::shared_ptr<const FieldInfo>>& Entries() {
        static const std::vector<std::shared_ptr<const FieldInfo>> entries = {
            MakeField<SpriteState>("highlightedSprite", &SpriteState::highlightedSprite),
            MakeField<SpriteState>("pressedSprite", &SpriteState::pressedSprite),
            MakeField<SpriteState>("selectedSprite", &SpriteState::selectedSprite),
            MakeField<SpriteState>("disabledSprite", &SpriteState::disabledSprite),
        };
        return entries;
    }
    static bool Read(const FieldJson& json, SpriteState& out, FieldReader& reader) {
        return NamedValues<SpriteState>::Read(json, out, reader, Entries());
    }
    static FieldJson Write(const SpriteState& value, FieldWriter& writer) {
        return NamedValues<SpriteState>::Write(value, writer, Entries());
    }
};

// This specialisation has to stand before the LayoutGroup list, which reads its padding through
// FieldCodec<RectOffset>; C++ requires an explicit specialisation to be declared before its first
// use.
template <>
struct FieldCodec<RectOffset> : PlainCopy<RectOffset> {
    static const std::vector<std::shared_ptr<const FieldInfo>>& Entries() {
        static const std::vector<std::shared_ptr<const FieldInfo>> entries = {
            MakeField<RectOffset>("left", &RectOffset::left),
            MakeField<RectOffset>("right", &RectOffset::right),
            MakeField<RectOffset>("top", &RectOffset::top),
            MakeField<RectOffset>("bottom", &RectOffset::bottom),
        };
        return entries;
    }
    static bool Read(const FieldJson& json, RectOffset& out, FieldReader& reader) {
        return NamedValues<RectOffset>::Read(json, out, reader, Entries());
    }
    static FieldJson Write(const RectOffset& value, FieldWriter& writer) {
        return NamedValues<RectOffset>::Write(value, writer, Entries());
    }
};

namespace {

// A field read and written through a component's accessors, so its setter's side effects (dirty
// marks, cached layouts) happen as they do for code.
template <class Owner, class T>
class PropertyField final : public FieldInfo {
public:
    using Getter = std::function<T(const Owner&)>;
    using Setter = std::function<void(Owner&, const T&)>;
    // Both callables are moved in and must not be empty, since Read, Write and Copy call them
    // without a check.
    PropertyField(std::string name, Getter get, Setter set)
        : FieldInfo(std::move(name)), get_(std::move(get)), set_(std::move(set)) {}

    // The owner arrives untyped and is cast without a check, so this field may be used only with
    // an object that really is an Owner.
    bool Read(void* owner, const FieldJson& value, FieldReader& reader) const override {
        Owner& o = *static_cast<Owner*>(owner);
        // Starts from the current value, so a codec that accepts partial objects changes just the
        // keys it is given. The codec works on this local copy, and a failed read returns before
        // the setter, leaving the owner untouched.
        T v = get_(o);
        if (!FieldCodec<T>::Read(value, v, reader)) return false;
        // Called once with the finished value, and also when the value equals the old one; whether
        // equal values cause work is up to the setter.
        set_(o, v);
        return true;
    }
    FieldJson Write(const void* owner, FieldWriter& writer) const override {
        return FieldCodec<T>::Write(get_(*static_cast<const Owner*>(owner)), writer);
    }
    // Goes from getter to setter with no JSON in between. The FieldCopier is not consulted, so the
    // target receives just what the source's getter returned.
    void Copy(const void* from, void* to, FieldCopier&) const override {
        set_(*static_cast<Owner*>(to), get_(*static_cast<const Owner*>(from)));
    }

private:
    Getter get_;
    Setter set_;
};

// T comes first here and Owner second, the reverse of PropertyField's order. Both are named by the
// caller, while the types of the getter and setter are deduced from the arguments.
template <class T, class Owner, class G, class S>
std::shared_ptr<const FieldInfo> Property(const char* name, G get, S set) {
    // std::invoke lets the same code take member function pointers and lambdas. The getter's
    // explicit return type T makes a copy even when the accessor returns a reference, so Read
    // never edits the component's own storage.
    return std::make_shared<PropertyField<Owner, T>>(
        name, [get](const Owner& o) -> T { return std::invoke(get, o); },
        [set](Owner& o, const T& v) { std::invoke(set, o, v); });
}

}  // namespace

// Shorthand for a property of the class whose list is being written.
#define UI_PROPERTY(Class, Type, name, getter, setter) \
    Property<Type, Class>(name, &Class::getter, &Class::setter)

// The pattern for all the lists below: a local static, built at the first call, that names the
// class and then its direct base. Both properties go through setters, so reading a colour has the
// same effect as code setting it.
const FieldList& Graphic::SerializedFields() {
    static const FieldList list = MakeFieldList<Graphic, Behaviour>({
        UI_PROPERTY(Graphic, Color, "color", color, SetColor),
        UI_PROPERTY(Graphic, bool, "raycastTarget", raycastTarget, SetRaycastTarget),
    });
    return list;
}

// The sprite is set through a lambda that passes SetSprite one argument. UI_PROPERTY would hand
// over the member pointer itself, which must then be callable with nothing more than the object
// and the value.
const FieldList& Image::SerializedFields() {
    static const FieldList list = MakeFieldList<Image, Graphic>({
        Property<SpriteRef, Image>("sprite", &Image::sprite,
                                   [](Image& i, const SpriteRef& s) { i.SetSprite(s); }),
        UI_PROPERTY(Image, Image::Type, "type", type, SetType),
        UI_PROPERTY(Image, bool, "preserveAspect", preserveAspect, SetPreserveAspect),
        UI_PROPERTY(Image, bool, "fillCenter", fillCenter, SetFillCenter),
        UI_PROPERTY(Image, Image::FillMethod, "fillMethod", fillMethod, SetFillMethod),
        UI_PROPERTY(Image, float, "fillAmount", fillAmount, SetFillAmount),
        UI_PROPERTY(Image, bool, "fillClockwise", fillClockwise, SetFillClockwise),
        UI_PROPERTY(Image, int, "fillOrigin", fillOrigin, SetFillOrigin),
        UI_PROPERTY(Image, float, "pixelsPerUnitMultiplier", pixelsPerUnitMultiplier,
                    SetPixelsPerUnitMultiplier),
    });
    return list;
}

// The font is a plain string here and reaches SetFont as written, unlike an image's sprite, whose
// path is checked and loaded during the read. A template with several keys runs several setters,
// one per key, so no setter may rely on the others having run.
const FieldList& Text::SerializedFields() {
    static const FieldList list = MakeFieldList<Text, Graphic>({
        UI_PROPERTY(Text, std::string, "text", text, SetText),
        UI_PROPERTY(Text, std::string, "font", font, SetFont),
        UI_PROPERTY(Text, int, "fontSize", fontSize, SetFontSize),
        UI_PROPERTY(Text, FontStyle, "fontStyle", fontStyle, SetFontStyle),
        UI_PROPERTY(Text, float, "lineSpacing", lineSpacing, SetLineSpacing),
        UI_PROPERTY(Text, bool, "supportRichText", supportRichText, SetSupportRichText),
        UI_PROPERTY(Text, TextAnchor, "alignment", alignment, SetAlignment),
        UI_PROPERTY(Text, HorizontalWrapMode, "horizontalOverflow", horizontalOverflow,
                    SetHorizontalOverflow),
        UI_PROPERTY(Text, VerticalWrapMode, "verticalOverflow", verticalOverflow, SetVerticalOverflow),
        UI_PROPERTY(Text, bool, "resizeTextForBestFit", resizeTextForBestFit, SetResizeTextForBestFit),
        UI_PROPERTY(Text, int, "resizeTextMinSize", resizeTextMinSize, SetResizeTextMinSize),
    });
    return list;
}

// Has nothing of its own to store, and its base is Graphic, which lists the colour and the raycast
// flag. The mesh is not among the fields, so code has to supply it.
const FieldList& MeshGraphic::SerializedFields() {
    static const FieldList list = MakeFieldList<MeshGraphic, Graphic>({});
    return list;
}

// overrideSorting and sortingOrder feed the draw walk directly: a nested canvas with
// overrideSorting on gets a layer of its own, placed by sortingOrder. With it off, the canvas's
// graphics stay in the layer of the canvas above.
const FieldList& Canvas::SerializedFields() {
    static const FieldList list = MakeFieldList<Canvas, Behaviour>({
        UI_PROPERTY(Canvas, RenderMode, "renderMode", renderMode, SetRenderMode),
        UI_PROPERTY(Canvas, bool, "overrideSorting", overrideSorting, SetOverrideSorting),
        UI_PROPERTY(Canvas, int, "sortingOrder", sortingOrder, SetSortingOrder),
        UI_PROPERTY(Canvas, float, "referencePixelsPerUnit", referencePixelsPerUnit,
                    SetReferencePixelsPerUnit),
    });
    return list;
}

// Bound straight to data members with MakeField, not through accessors, so no setter runs when
// these are read. Code that adds a setter with side effects to one of them should turn its entry
// into a UI_PROPERTY.
const FieldList& CanvasScaler::SerializedFields() {
    static const FieldList list = MakeFieldList<CanvasScaler, Behaviour>({
        MakeField<CanvasScaler>("uiScaleMode", &CanvasScaler::uiScaleMode),
        MakeField<CanvasScaler>("referenceResolution", &CanvasScaler::referenceResolution),
        MakeField<CanvasScaler>("screenMatchMode", &CanvasScaler::screenMatchMode),
        MakeField<CanvasScaler>("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight),
        MakeField<CanvasScaler>("scaleFactor", &CanvasScaler::scaleFactor),
        MakeField<CanvasScaler>("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit),
    });
    return list;
}

// alpha, blocksRaycasts and ignoreParentGroups are what the draw walk folds together on its way
// down. The values stored here are the group's own, not the combined ones: a group of 0.5 under
// another of 0.5 is written as 0.5, although its graphics draw at 0.25.
const FieldList& CanvasGroup::SerializedFields() {
    static const FieldList list = MakeFieldList<CanvasGroup, Behaviour>({
        UI_PROPERTY(CanvasGroup, float, "alpha", alpha, SetAlpha),
        UI_PROPERTY(CanvasGroup, bool, "interactable", interactable, SetInteractable),
        UI_PROPERTY(CanvasGroup, bool, "blocksRaycasts", blocksRaycasts, SetBlocksRaycasts),
        UI_PROPERTY(CanvasGroup, bool, "ignoreParentGroups", ignoreParentGroups, SetIgnoreParentGroups),
    });
    return list;
}

// The one setting decides whether the mask's own graphic shows. The shape that clips is not
// stored, since the walk takes it from the object's rectangle.
const FieldList& Mask::SerializedFields() {
    static const FieldList list = MakeFieldList<Mask, Behaviour>({
        UI_PROPERTY(Mask, bool, "showMaskGraphic", showMaskGraphic, SetShowMaskGraphic),
    });
    return list;
}

// Nothing to set: its presence on an object is the whole setting, and the clip is worked out from
// the rectangle at each draw walk. The empty list still has to be defined, because the class
// declares the function.
const FieldList& RectMask2D::SerializedFields() {
    static const FieldList list = MakeFieldList<RectMask2D, Behaviour>({});
    return list;
}

// Only interactable goes through accessors; the other entries name data members, so reading them
// runs no setter. targetGraphic_ is reached by its member name, which works because this function
// belongs to the class.
const FieldList& Selectable::SerializedFields() {
    static const FieldList list = MakeFieldList<Selectable, Behaviour>({
        UI_PROPERTY(Selectable, bool, "interactable", interactable, SetInteractable),
        MakeField<Selectable>("transition", &Selectable::transition),
        MakeField<Selectable>("colors", &Selectable::colors),
        MakeField<Selectable>("spriteState", &Selectable::spriteState),
        MakeField<Selectable>("targetGraphic", &Selectable::targetGraphic_),
    });
    return list;
}

// Adds nothing to Selectable. Click listeners are not among the fields, so an instantiated button
// has to be given its listeners by code.
const FieldList& Button::SerializedFields() {
    static const FieldList list = MakeFieldList<Button, Selectable>({});
    return list;
}

// All entries name data members, so no setter runs for any of them. content_ and viewport_ appear
// under names without the underscore; those strings are what data files use and must stay as they
// are if the members are renamed.
const FieldList& ScrollRect::SerializedFields() {
    static const FieldList list = MakeFieldList<ScrollRect, Behaviour>({
        MakeField<ScrollRect>("content", &ScrollRect::content_),
        MakeField<ScrollRect>("viewport", &ScrollRect::viewport_),
        MakeField<ScrollRect>("horizontal", &ScrollRect::horizontal),
        MakeField<ScrollRect>("vertical", &ScrollRect::vertical),
        MakeField<ScrollRect>("movementType", &ScrollRect::movementType),
        MakeField<ScrollRect>("elasticity", &ScrollRect::elasticity),
        MakeField<ScrollRect>("inertia", &ScrollRect::inertia),
        MakeField<ScrollRect>("decelerationRate", &ScrollRect::decelerationRate),
        MakeField<ScrollRect>("scrollSensitivity", &ScrollRect::scrollSensitivity),
    });
    return list;
}

// Padding is read as a whole and set once. With 4 on all sides, a value holding only left = 8 is
// laid over the current padding, and SetPadding receives 8 for left and 4 for right, top and
// bottom.
const FieldList& LayoutGroup::SerializedFields() {
    static const FieldList list = MakeFieldList<LayoutGroup, Behaviour>({
        UI_PROPERTY(LayoutGroup, RectOffset, "padding", padding, SetPadding),
        UI_PROPERTY(LayoutGroup, TextAnchor, "childAlignment", childAlignment, SetChildAlignment),
    });
    return list;
}

// Shared by the horizontal and vertical groups, which name this class as their base, so a property
// added here reaches both. Padding and alignment belong one level further up, in LayoutGroup.
const FieldList& HorizontalOrVerticalLayoutGroup::SerializedFields() {
    using G = HorizontalOrVerticalLayoutGroup;
    static const FieldList list = MakeFieldList<G, LayoutGroup>({
        UI_PROPERTY(G, float, "spacing", spacing, SetSpacing),
        UI_PROPERTY(G, bool, "childForceExpandWidth", childForceExpandWidth, SetChildForceExpandWidth),
        UI_PROPERTY(G, bool, "childForceExpandHeight", childForceExpandHeight, SetChildForceExpandHeight),
        UI_PROPERTY(G, bool, "childControlWidth", childControlWidth, SetChildControlWidth),
        UI_PROPERTY(G, bool, "childControlHeight", childControlHeight, SetChildControlHeight),
        UI_PROPERTY(G, bool, "childScaleWidth", childScaleWidth, SetChildScaleWidth),
        UI_PROPERTY(G, bool, "childScaleHeight", childScaleHeight, SetChildScaleHeight),
        UI_PROPERTY(G, bool, "reverseArrangement", reverseArrangement, SetReverseArrangement),
    });
    return list;
}

// Empty, yet needed: the class has its own list function, and its fields are found through the
// base named here.
const FieldList& HorizontalLayoutGroup::SerializedFields() {
    static const FieldList list = MakeFieldList<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>({});
    return list;
}

// Differs from the horizontal group's list in its type alone, so the same set of keys serves both.
const FieldList& VerticalLayoutGroup::SerializedFields() {
    static const FieldList list = MakeFieldList<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>({});
    return list;
}

// spacing is a Vector2 here but a single float in the horizontal and vertical groups, under the
// same key. A block of settings can therefore not be moved from one kind to the other unchanged.
const FieldList& GridLayoutGroup::SerializedFields() {
    using G = GridLayoutGroup;
    static const FieldList list = MakeFieldList<G, LayoutGroup>({
        UI_PROPERTY(G, G::Corner, "startCorner", startCorner, SetStartCorner),
        UI_PROPERTY(G, G::Axis, "startAxis", startAxis, SetStartAxis),
        UI_PROPERTY(G, Vector2, "cellSize", cellSize, SetCellSize),
        UI_PROPERTY(G, Vector2, "spacing", spacing, SetSpacing),
        UI_PROPERTY(G, G::Constraint, "constraint", constraint, SetConstraint),
        UI_PROPERTY(G, int, "constraintCount", constraintCount, SetConstraintCount),
    });
    return list;
}

// The two axes are set apart from each other, so a text can keep a fixed width and still take its
// height from its content.
const FieldList& ContentSizeFitter::SerializedFields() {
    using F = ContentSizeFitter;
    static const FieldList list = MakeFieldList<F, Behaviour>({
        UI_PROPERTY(F, F::FitMode, "horizontalFit", horizontalFit, SetHorizontalFit),
        UI_PROPERTY(F, F::FitMode, "verticalFit", verticalFit, SetVerticalFit),
    });
    return list;
}

// The sizes are passed to the setters as they were read. This list applies no range, so any limit
// on a negative or very large number is for the setters to keep.
const FieldList& LayoutElement::SerializedFields() {
    using E = LayoutElement;
    static const FieldList list = MakeFieldList<E, Behaviour>({
        UI_PROPERTY(E, bool, "ignoreLayout", ignoreLayout, SetIgnoreLayout),
        UI_PROPERTY(E, float, "minWidth", minWidth, SetMinWidth),
        UI_PROPERTY(E, float, "minHeight", minHeight, SetMinHeight),
        UI_PROPERTY(E, float, "preferredWidth", preferredWidth, SetPreferredWidth),
        UI_PROPERTY(E, float, "preferredHeight", preferredHeight, SetPreferredHeight),
        UI_PROPERTY(E, float, "flexibleWidth", flexibleWidth, SetFlexibleWidth),
        UI_PROPERTY(E, float, "flexibleHeight", flexibleHeight, SetFlexibleHeight),
        UI_PROPERTY(E, int, "layoutPriority", layoutPriority, SetLayoutPriority),
    });
    return list;
}

// ---------------------------------------------------------------- the rect transform kind

namespace {

// Handed to ReadPose below as the keys dealt with here. A new rectangle key has to be added in
// this array, in that call, which names the elements by index, and in ReadRect, WriteRect and
// CopyRect.
constexpr const char* kRectKeys[] = {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"};

// A missing key is a success: given is false and out keeps what the caller put in it. False is
// returned only for a key that is there but cannot be read. When keys is not an object, all keys
// count as missing.
bool ReadVector2(const FieldJson& keys, const char* key, FieldReader& reader, Vector2& out, bool& given) {
    given = keys.is_object() && keys.contains(key);
    if (!given) return true;
    auto at = reader.At(key);
    return FieldCodec<Vector2>::Read(keys[key], out, reader);
}

// Reads the five rectangle values into locals before the first setter runs, so a bad one among
// them leaves the transform untouched. The locals start from the current values, so keys that are
// not given are set back to what they were.
bool ReadRect(RectTransform& t, const FieldJson& keys, FieldReader& reader) {
    Vector2 anchorMin = t.anchorMin(), anchorMax = t.anchorMax(), pivot = t.pivot(), size = t.sizeDelta();
    // Has no starting value taken from the transform, because it is applied only when its key was
    // given.
    Vector2 position;
    bool hasMin = false, hasMax = false, hasPivot = false, hasSize = false, hasPosition = false;
    if (!ReadVector2(keys, "anchorMin", reader, anchorMin, hasMin)) return false;
    if (!ReadVector2(keys, "anchorMax", reader, anchorMax, hasMax)) return false;
    if (!ReadVector2(keys, "pivot", reader, pivot, hasPivot)) return false;
    if (!ReadVector2(keys, "sizeDelta", reader, size, hasSize)) return false;
    if (!ReadVector2(keys, "anchoredPosition", reader, position, hasPosition)) return false;
    // Anchors, pivot and size are in place before any position is applied, as the position of a
    // rectangle is expressed relative to them.
    t.SetAnchorMin(anchorMin);
    t.SetAnchorMax(anchorMax);
    t.SetPivot(pivot);
    t.SetSizeDelta(size);
    // A local position (a pose key) places the rectangle as code does; an anchored one wins.
    if (!TransformKinds::ReadPose(t, keys, reader,
                                  {kRectKeys[0], kRectKeys[1], kRectKeys[2], kRectKeys[3], kRectKeys[4]}))
        return false;
    // Skipped when the key is missing; otherwise the untouched local would replace the place that
    // the pose keys have just set.
    if (hasPosition) t.SetAnchoredPosition(position);
    return true;
}

FieldJson WriteRect(const RectTransform& t, FieldWriter&) {
    // A writer of its own, made with a null argument, serves these plain numbers, so the caller's
    // writer is left unused.
    FieldWriter plain(nullptr);
    FieldJson out = FieldJson::object();
    out["anchorMin"] = FieldCodec<Vector2>::Write(t.anchorMin(), plain);
    out["anchorMax"] = FieldCodec<Vector2>::Write(t.anchorMax(), plain);
    out["pivot"] = FieldCodec<Vector2>::Write(t.pivot(), plain);
    // The rectangle's place is written in this form only. No local position goes out beside it, so
    // reading the result back never has two positions to choose between.
    out["anchoredPosition"] = FieldCodec<Vector2>::Write(t.anchoredPosition(), plain);
    out["sizeDelta"] = FieldCodec<Vector2>::Write(t.sizeDelta(), plain);
    // Rotation and scale are not in kRectKeys: reading them back is left to ReadPose.
    out["rotation"] = FieldCodec<Quaternion>::Write(t.localRotation(), plain);
    out["scale"] = FieldCodec<Vector3>::Write(t.localScale(), plain);
    return out;
}

// The pose is copied first and the anchored position last, in the same order as ReadRect. The
// steps between change what the position is measured from, so setting it earlier could leave the
// copy in another place.
void CopyRect(const RectTransform& from, RectTransform& to, FieldCopier&) {
    TransformKinds::CopyPose(from, to);
    to.SetAnchorMin(from.anchorMin());
    to.SetAnchorMax(from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetSizeDelta(from.sizeDelta());
    to.SetAnchoredPosition(from.anchoredPosition());
}

// Exists for its initialiser, which registers the kind while static objects are being set up; the
// value itself carries nothing. The language fixes no order between the initialisers of different
// source files, so none of them may count on the kind being registered already.
const bool kRectKindRegistered = [] {
    TransformKinds::Register<RectTransform>("rectTransform", ReadRect, WriteRect, CopyRect);
    return true;
}();

}  // namespace

}  // namespace engine
