#pragma once
// What a renderer paints a mesh with: a main colour (the "_Color" / "_BaseColor" property) and
// any other named colours a template sets. Materials are shared by pointer: every renderer that
// holds the same material changes with it. Material::ForColor keeps one shared material per
// colour, so all renderers of one colour share one material; those shared materials must not
// be changed (take a renderer's own copy, Renderer::material(), to paint one renderer).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(const Color& color, std::string name = {}) : name_(std::move(name)), color_(color) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Named colours; "_Color" and "_BaseColor" are the main colour.
    void SetColor(std::string_view property, const Color& color);
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The shared material of a colour (equal channels: the same material), made on first use.
    static std::shared_ptr<Material> ForColor(const Color& color);
    // How many colours ForColor holds (tests and tools).
    static std::size_t cachedColorCount();

private:
    static bool IsMainColor(std::string_view property);

    std::string name_;
    Color color_ = Color::white;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
