#pragma once
// How template files write the world layer's shared assets: a mesh as the name of a built-in
// primitive ("Cube"), a material as its main colour ("r,g,b,a" or "#RRGGBB"), which gives the
// shared material of that colour. Copies share the same mesh and material, as renderers do.
#include <memory>
#include <string>

#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<const Mesh>> : PlainCopy<std::shared_ptr<const Mesh>> {
    static bool Read(const FieldJson& json, std::shared_ptr<const Mesh>& out, FieldReader& reader) {
        out.reset();
        if (json.is_null()) return true;
        PrimitiveType type{};
        if (!FieldCodec<PrimitiveType>::Read(json, type, reader)) return false;
        out = Mesh::Primitive(type);
        return true;
    }
    // A mesh of its own (not a primitive) cannot be written: null.
    static FieldJson Write(const std::shared_ptr<const Mesh>& mesh, FieldWriter& writer) {
        if (!mesh) return nullptr;
        for (const auto& entry : EnumEntries(PrimitiveType{}))
            if (Mesh::Primitive(entry.value) == mesh)
                return FieldCodec<PrimitiveType>::Write(entry.value, writer);
        return nullptr;
    }
};

template <>
struct FieldCodec<std::shared_ptr<Material>> : PlainCopy<std::shared_ptr<Material>> {
    static bool Read(const FieldJson& json, std::shared_ptr<Material>& out, FieldReader& reader) {
        out.reset();
        if (json.is_null()) return true;
        Color color;
        if (!FieldCodec<Color>::Read(json, color, reader)) return false;
        out = Material::ForColor(color);
        return true;
    }
    static FieldJson Write(const std::shared_ptr<Material>& material, FieldWriter& writer) {
        if (!material) return nullptr;
        return FieldCodec<Color>::Write(material->color(), writer);
    }
};

}  // namespace engine
