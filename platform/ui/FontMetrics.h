#pragma once
// How wide and tall text is, for layout and wrapping. The renderer installs an implementation
// over SDL2_ttf; until then (and headless) a deterministic stand-in answers: every code point
// advances half the font size (0.55 bold), ascent 0.8 and descent 0.2 of the size, and lines are
// one font size apart. Fonts are named as text components name them ("" is the default font).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(const std::string& font, float size, bool bold, std::string_view utf8) = 0;
    virtual float Ascent(const std::string& font, float size) = 0;
    virtual float Descent(const std::string& font, float size) = 0;  // a positive distance
    // Baseline to baseline of two lines at line spacing 1.
    virtual float LineHeight(const std::string& font, float size) = 0;

    static FontMetrics& Current();
    // None puts the headless stand-in back. Text layouts made with the old metrics are redone.
    static void SetCurrent(std::shared_ptr<FontMetrics> metrics);
    static std::uint64_t generation();
};

class HeadlessFontMetrics : public FontMetrics {
public:
    float Advance(const std::string& font, float size, bool bold, std::string_view utf8) override;
    float Ascent(const std::string&, float size) override { return 0.8f * size; }
    float Descent(const std::string&, float size) override { return 0.2f * size; }
    float LineHeight(const std::string&, float size) override { return size; }
};

// The number of code points in UTF-8 text (continuation bytes are not counted).
std::size_t Utf8Length(std::string_view utf8);
// The byte length of the code point starting at byte i.
std::size_t Utf8CharLength(std::string_view utf8, std::size_t i);

}  // namespace engine
