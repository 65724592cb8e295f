#pragma once
// How the UI's components take part in templates, instantiation and dumps. Their state sits
// behind setters that keep caches and dirty marks right, so their field lists are written by
// hand in UiSerialization.cpp (properties read and written through the accessors, under the
// names designers write: "color", "sprite", "fontSize", ...), and a class body only declares
// them with UI_FIELDS(Class) at its end. The declaration registers the type, as FIELDS does,
// from every file that includes the header. The same source registers the "rectTransform"
// transform kind.
#include "platform/core/ComponentRegistry.h"

namespace engine {

class FieldList;

template <class C>
struct UiFieldsRegistrar {
    UiFieldsRegistrar() { ComponentRegistry::Register<C>(); }
};

}  // namespace engine

// At the end of a class body (it leaves the access at public).
#define UI_FIELDS(Class)                                  \
public:                                                   \
    using SerializedFieldsOwner = Class;                  \
    static const ::engine::FieldList& SerializedFields(); \
    inline static const ::engine::UiFieldsRegistrar<Class> serializedFieldsRegistrar_{};
