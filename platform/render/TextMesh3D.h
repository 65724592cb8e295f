#pragma once
// A text label in the 3D world (a count on a board tile): drawn by the world layer centred on
// the projected position of its object, facing the screen, over the meshes of its camera. Its
// size is the height of a line in world units (times the object's scale), so it shrinks and
// grows with the camera's view. Owned by its object.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Color.h"

namespace engine {

class TextMesh3D : public Behaviour {
public:
    ~TextMesh3D() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // World units of one line's height.
    float size() const { return size_; }
    void SetSize(float size) { size_ = size; }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    // Drawn around the glyphs so the count reads over any roof; alpha 0 (the default) draws none.
    Color outline() const { return outline_; }
    void SetOutline(const Color& outline) { outline_ = outline; }
    // A font file; empty: the display's default font.
    const std::string& fontPath() const { return fontPath_; }
    void SetFontPath(std::string path) { fontPath_ = std::move(path); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string text_;
    Color color_ = Color::white;
    float size_ = 1.0f;
    bool bold_ = true;
    Color outline_{0, 0, 0, 0};
    std::string fontPath_;

    NAMED_FIELDS(TextMesh3D, Behaviour, (text, text_), (color, color_), (size, size_), (bold, bold_),
                 (outline, outline_), (fontPath, fontPath_))
};

}  // namespace engine
