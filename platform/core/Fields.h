#pragma once
// Serialised fields: one FIELDS(...) line beside a class's members lists the members that
// templates set, that instantiation copies and that dumps write; nothing else is written per
// type. Components also get registered by it (ComponentRegistry.h says how and why that works
// with static libraries).
//
//   class BaseDialog : public engine::Behaviour {
//   public:
//       engine::Ref<engine::CanvasGroup> canvasGroup;
//       engine::Ref<engine::Transform> panel;
//       float transitionTime = 0.2f;
//       FIELDS(BaseDialog, engine::Behaviour, canvasGroup, panel, transitionTime)
//   };
//   struct RewardEntry { int amount = 0; engine::AssetRef<engine::Sprite> icon;
//                        STRUCT_FIELDS(RewardEntry, amount, icon) };
//   enum class Kind { Coin, Gem };  ENUM_NAMES(Kind, Coin, Gem)   // at namespace scope
//
// The base named in FIELDS is the class's direct base; its fields (if it lists any) come first.
// A class with public OnBeforeSerialize() / OnAfterDeserialize() has them called before its
// fields are written or copied from it, and after they are read or copied into it.
// The macro leaves the class's access at public. Field types must be complete where FIELDS is
// written. A class template's FIELDS registers nothing by itself: register the concrete classes.
//
// Member types and their text in template files:
//   bool, integers, float, double, std::string    JSON booleans, numbers, strings
//   enumerations                                  a number, or a name once ENUM_NAMES gives a table
//   Vector2/3/4, Quaternion                       "x,y" / "x,y,z" / "x,y,z,w" (or an array)
//   Color                                         "r,g,b,a", "r,g,b" or "#RRGGBB[AA]"
//   engine::Ref<T> (T a GameObject or component)  a path of child names from the template's root
//                                                 ("Panel/Title", "." for the root), with ":Type"
//                                                 to choose a component ("Panel/Title:Text");
//                                                 without it, the object's first component of the
//                                                 field's type; null for none
//   engine::AssetRef<T>                           the asset path ("Sprites/coin"); null for none
//   std::vector<any of these>, STRUCT_FIELDS structs   arrays, objects of field values
// Configuration records read the math values and ENUM_NAMES enumerations in the same text.
#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/AssetRef.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/EnumTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

// Template files and dumps keep their keys in file order.
using FieldJson = nlohmann::ordered_json;

// How the paths written in a file find objects once the whole tree exists.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual GameObject* FindObject(std::string_view path) const = 0;
};

// Reading state: where in the file the value being read is (a JSON pointer), the first error,
// and the references left to resolve when every object exists.
class FieldReader {
public:
    explicit FieldReader(std::string source = {}) : source_(std::move(source)) {}

    class [[nodiscard]] Scope {
    public:
        ~Scope() { reader_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class FieldReader;
        explicit Scope(FieldReader& reader) : reader_(reader) {}
        FieldReader& reader_;
    };
    Scope At(std::string_view key);
    Scope At(std::size_t index);

    // Keeps the first error, with the file and the pointer of the value being read. Always false.
    bool Fail(std::string_view message);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::string Pointer() const;
    const std::string& source() const { return source_; }

    // Returns an error text, empty when the reference was set.
    using Resolve = std::function<std::string(const ReferenceResolver&)>;
    void DeferReference(Resolve resolve);
    bool ResolveReferences(const ReferenceResolver& resolver);

private:
    std::string source_;
    std::vector<std::string> path_;
    std::string error_;
    struct Deferred {
        std::string pointer;
        Resolve resolve;
    };
    std::vector<Deferred> deferred_;
};

// Writing state: how references are written relative to the tree being dumped.
class FieldWriter {
public:
    // Paths from this object ("." for itself).
    explicit FieldWriter(const GameObject* root) : root_(root) {}
    // Paths that start with one of these roots' names (scene files).
    explicit FieldWriter(std::vector<const GameObject*> roots) : roots_(std::move(roots)) {}

    // Objects outside the tree are written "/" + their hierarchy path, which no file can read
    // back: a template can only point inside itself.
    std::string PathOf(const GameObject* object) const;
    // With ":Type" unless `typeImplied` (the object's first component of the field's type).
    std::string PathOf(const Component* component, bool typeImplied) const;

private:
    const GameObject* root_ = nullptr;
    std::vector<const GameObject*> roots_;
};

// Copying state: the copy of each object and component of the tree being instantiated.
class FieldCopier {
public:
    explicit FieldCopier(const std::unordered_map<const Object*, Object*>& copies) : copies_(copies) {}
    // None for an object outside the copied tree.
    Object* CopyOf(const Object* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }

private:
    const std::unordered_map<const Object*, Object*>& copies_;
};

// ---------------------------------------------------------------- value text

// "a,b,c" (spaces allowed) or a JSON array of exactly `count` numbers.
bool ReadFloats(const FieldJson& json, float* out, int count, FieldReader& reader);
std::string FormatFloats(const float* values, int count);
// The shortest decimal that reads back as the same float, as a JSON number.
FieldJson FloatJson(float value);

// ---------------------------------------------------------------- codecs

template <class T>
inline constexpr bool kAlwaysFalse = false;

// Read(json, value, reader) -> bool; Write(value, writer) -> json; Copy(from, to, copier).
template <class T>
struct FieldCodec {
    static_assert(kAlwaysFalse<T>, "this member type cannot be a serialised field");
};

template <class T>
struct PlainCopy {
    static void Copy(const T& from, T& to, FieldCopier&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static bool Read(const FieldJson& json, bool& out, FieldReader& reader) {
        if (!json.is_boolean()) return reader.Fail("expected true or false");
        out = json.get<bool>();
        return true;
    }
    static FieldJson Write(bool value, FieldWriter&) { return value; }
};

template <class T>
requires(std::integral<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> : PlainCopy<T> {
    static bool Read(const FieldJson& json, T& out, FieldReader& reader) {
        if (!json.is_number_integer()) return reader.Fail("expected a whole number");
        bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<unsigned long long>())
                                              : std::in_range<T>(json.get<long long>());
        if (!fits) return reader.Fail("number out of range for this field");
        out = json.is_number_unsigned() ? static_cast<T>(json.get<unsigned long long>())
                                        : static_cast<T>(json.get<long long>());
        return true;
    }
    static FieldJson Write(T value, FieldWriter&) { return value; }
};

template <std::floating_point T>
struct FieldCodec<T> : PlainCopy<T> {
    static bool Read(const FieldJson& json, T& out, FieldReader& reader) {
        if (!json.is_number()) return reader.Fail("expected a number");
        const double value = json.get<double>();
        if (!std::isfinite(static_cast<T>(value))) return reader.Fail("number out of range for this field");
        out = static_cast<T>(value);
        return true;
    }
    static FieldJson Write(T value, FieldWriter&) {
        if constexpr (std::is_same_v<T, float>)
            return FloatJson(value);
        else
            return static_cast<double>(value);
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static bool Read(const FieldJson& json, std::string& out, FieldReader& reader) {
        if (!json.is_string()) return reader.Fail("expected a string");
        out = json.get<std::string>();
        return true;
    }
    static FieldJson Write(const std::string& value, FieldWriter&) { return value; }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> : PlainCopy<E> {
    using Underlying = std::underlying_type_t<E>;
    static const EnumNameTable* Names() {
        if constexpr (requires(E e) { EngineEnumNames(e); })
            return &EngineEnumNames(E{});
        else
            return nullptr;
    }
    static bool Read(const FieldJson& json, E& out, FieldReader& reader) {
        const EnumNameTable* names = Names();
        if (json.is_string()) {
            auto value = names ? names->ValueOf(json.get_ref<const std::string&>()) : std::nullopt;
            if (!value) return reader.Fail("unknown name '" + json.get<std::string>() + "' for this field");
            out = static_cast<E>(*value);
            return true;
        }
        Underlying raw{};
        if (!FieldCodec<Underlying>::Read(json, raw, reader)) return false;
        out = static_cast<E>(raw);
        return true;
    }
    static FieldJson Write(E value, FieldWriter&) {
        const auto raw = static_cast<long long>(value);
        if (const EnumNameTable* names = Names())
            if (auto name = names->NameOf(raw)) return std::string(*name);
        return static_cast<Underlying>(value);
    }
};

template <class V, int N>
struct FloatsCodec : PlainCopy<V> {
    static bool Read(const FieldJson& json, V& out, FieldReader& reader) {
        float v[N];
        if (!ReadFloats(json, v, N, reader)) return false;
        for (int i = 0; i < N; ++i) Element(out, i) = v[i];
        return true;
    }
    static FieldJson Write(const V& value, FieldWriter&) {
        float v[N];
        for (int i = 0; i < N; ++i) v[i] = Element(const_cast<V&>(value), i);
        return FormatFloats(v, N);
    }

private:
    static float& Element(V& value, int i) {
        if constexpr (std::is_same_v<V, Quaternion>)
            return i == 0 ? value.x : i == 1 ? value.y : i == 2 ? value.z : value.w;
        else
            return value[i];
    }
};

template <>
struct FieldCodec<Vector2> : FloatsCodec<Vector2, 2> {};
template <>
struct FieldCodec<Vector3> : FloatsCodec<Vector3, 3> {};
template <>
struct FieldCodec<Vector4> : FloatsCodec<Vector4, 4> {};
template <>
struct FieldCodec<Quaternion> : FloatsCodec<Quaternion, 4> {};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static bool Read(const FieldJson& json, Color& out, FieldReader& reader);
    static FieldJson Write(const Color& value, FieldWriter&);
};

// References: the text form, and its resolution against the finished tree.
struct ReferenceText {
    std::string path;  // "." for the root
    std::string type;  // empty: the first component of the field's type
};
std::optional<ReferenceText> ParseReferenceText(std::string_view text, std::string& error);
// The component of `object` that the text names and that `fits` accepts; an error otherwise.
Component* PickComponent(GameObject* object, const ReferenceText& text, const std::string& fieldType,
                         const std::function<bool(Component*)>& fits, std::string& error);

template <class T>
struct FieldCodec<Ref<T>> {
    static_assert(std::is_base_of_v<Object, T>, "Ref fields point at engine objects");

    static bool Read(const FieldJson& json, Ref<T>& out, FieldReader& reader) {
        out.Reset();
        if (json.is_null()) return true;
        if (!json.is_string()) return reader.Fail("expected a reference path or null");
        std::string error;
        auto text = ParseReferenceText(json.get_ref<const std::string&>(), error);
        if (!text) return reader.Fail(error);
        reader.DeferReference(
            [&out, text = *text](const ReferenceResolver& resolver) { return Resolve(resolver, text, out); });
        return true;
    }

    static FieldJson Write(const Ref<T>& ref, FieldWriter& writer) {
        T* target = ref.Get();
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            GameObject* owner = target->gameObject();
            return writer.PathOf(target, owner && owner->template GetComponent<T>() == target);
        } else if constexpr (std::is_same_v<T, GameObject>) {
            return writer.PathOf(target);
        } else {
            if (auto* g = dynamic_cast<GameObject*>(target)) return writer.PathOf(g);
            if (auto* c = dynamic_cast<Component*>(target)) return writer.PathOf(c, false);
            return nullptr;
        }
    }

    static void Copy(const Ref<T>& from, Ref<T>& to, FieldCopier& copier) {
        T* target = from.Get();
        if (!target) {
            to.Reset();
            return;
        }
        Object* copy = copier.CopyOf(target);
        to.Reset(copy ? dynamic_cast<T*>(copy) : target);
    }

private:
    static std::string Resolve(const ReferenceResolver& resolver, const ReferenceText& text, Ref<T>& out) {
        GameObject* object = resolver.FindObject(text.path);
        if (!object) return "no object at '" + text.path + "'";
        if constexpr (std::is_same_v<T, GameObject>) {
            if (!text.type.empty()) return "a reference to an object takes no component type";
            out.Reset(object);
            return {};
        } else {
            if constexpr (!std::is_base_of_v<Component, T>) {
                if (text.type.empty()) {
                    out.Reset(object);
                    return {};
                }
            }
            std::string error;
            Component* c = PickComponent(
                object, text, TypeNameOf<T>(),
                [](Component* candidate) { return dynamic_cast<T*>(candidate) != nullptr; }, error);
            if (!c) return error;
            out.Reset(dynamic_cast<T*>(c));
            return {};
        }
    }
};

template <class T>
struct FieldCodec<AssetRef<T>> : PlainCopy<AssetRef<T>> {
    static bool Read(const FieldJson& json, AssetRef<T>& out, FieldReader& reader) {
        if (json.is_null()) {
            out = AssetRef<T>();
            return true;
        }
        if (!json.is_string()) return reader.Fail("expected an asset path or null");
        const auto& path = json.get_ref<const std::string&>();
        if (!path.empty() && !Assets::IsValidPath(path))
            return reader.Fail("'" + path + "' is not an asset path");
        out = AssetRef<T>(path);
        return true;
    }
    static FieldJson Write(const AssetRef<T>& ref, FieldWriter&) {
        if (ref.empty()) return nullptr;
        return ref.path();
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const FieldJson& json, std::vector<T>& out, FieldReader& reader) {
        if (!json.is_array()) return reader.Fail("expected an array");
        // Sized once and read in place: deferred references hold the elements' addresses.
        out.clear();
        out.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            auto at = reader.At(i);
            if constexpr (std::is_same_v<T, bool>) {
                bool value = false;
                if (!FieldCodec<bool>::Read(json[i], value, reader)) return false;
                out[i] = value;
            } else {
                if (!FieldCodec<T>::Read(json[i], out[i], reader)) return false;
            }
        }
        return true;
    }
    static FieldJson Write(const std::vector<T>& values, FieldWriter& writer) {
        FieldJson out = FieldJson::array();
        for (const auto& v : values) out.push_back(FieldCodec<T>::Write(v, writer));
        return out;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, FieldCopier& copier) {
        if constexpr (std::is_same_v<T, bool>) {
            to = from;
        } else {
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], copier);
        }
    }
};

// Configuration records (nlohmann-json) take the math values in the same text as templates.
template <class BasicJson, class V>
requires(std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4> ||
         std::is_same_v<V, Quaternion> ||
         std::is_same_v<V, Color>) void to_json(BasicJson& json, const V& value) {
    FieldWriter writer(nullptr);
    json = FieldCodec<V>::Write(value, writer).template get<std::string>();
}

template <class BasicJson, class V>
requires(std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4> ||
         std::is_same_v<V, Quaternion> ||
         std::is_same_v<V, Color>) void from_json(const BasicJson& json, V& value) {
    FieldReader reader;
    if (!FieldCodec<V>::Read(FieldJson(json), value, reader)) throw std::invalid_argument(reader.error());
}

// ---------------------------------------------------------------- field lists

class FieldInfo {
public:
    explicit FieldInfo(std::string name) : name_(std::move(name)) {}
    virtual ~FieldInfo() = default;
    const std::string& name() const { return name_; }
    // `owner` is the object of the list that declares the field.
    virtual bool Read(void* owner, const FieldJson& value, FieldReader& reader) const = 0;
    virtual FieldJson Write(const void* owner, FieldWriter& writer) const = 0;
    virtual void Copy(const void* from, void* to, FieldCopier& copier) const = 0;

private:
    std::string name_;
};

template <class Owner, class C, class M>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string name, M C::*member) : FieldInfo(std::move(name)), member_(member) {}
    bool Read(void* owner, const FieldJson& value, FieldReader& reader) const override {
        return FieldCodec<M>::Read(value, As(owner)->*member_, reader);
    }
    FieldJson Write(const void* owner, FieldWriter& writer) const override {
        return FieldCodec<M>::Write(As(const_cast<void*>(owner))->*member_, writer);
    }
    void Copy(const void* from, void* to, FieldCopier& copier) const override {
        FieldCodec<M>::Copy(As(const_cast<void*>(from))->*member_, As(to)->*member_, copier);
    }

private:
    static C* As(void* owner) { return static_cast<Owner*>(owner); }
    M C::*member_;
};

template <class Owner, class C, class M>
std::shared_ptr<const FieldInfo> MakeField(const char* name, M C::*member) {
    static_assert(!std::is_const_v<M>, "a serialised field cannot be const");
    return std::make_shared<MemberField<Owner, C, M>>(name, member);
}

class FieldList {
public:
    using ToBase = void* (*)(void*);
    FieldList(std::string owner, std::vector<std::shared_ptr<const FieldInfo>> fields, const FieldList* base,
              ToBase toBase)
        : owner_(std::move(owner)), fields_(std::move(fields)), base_(base), toBase_(toBase) {}

    const std::string& owner() const { return owner_; }
    const FieldList* base() const { return base_; }
    const std::vector<std::shared_ptr<const FieldInfo>>& fields() const { return fields_; }

    // A field by name, own or inherited; `object` moves to the list that declares it.
    const FieldInfo* Find(std::string_view name, void*& object) const;
    // An object of field values; a name the list does not know is an error.
    bool ReadObject(void* object, const FieldJson& values, FieldReader& reader) const;
    // Every field, inherited ones first.
    FieldJson WriteObject(const void* object, FieldWriter& writer) const;
    void CopyObject(const void* from, void* to, FieldCopier& copier) const;

    // The class's serialisation hooks: OnBeforeSerialize() runs before its fields are written or
    // copied from it, OnAfterDeserialize() after they are read or copied into it (a container
    // keeps a plain mirror of itself in its fields and converts at these two points).
    using Hook = void (*)(void*);
    void SetHooks(Hook beforeWrite, Hook afterRead) {
        beforeWrite_ = beforeWrite;
        afterRead_ = afterRead;
    }

private:
    FieldJson WriteFields(const void* object, FieldWriter& writer) const;
    void CopyFields(const void* from, void* to, FieldCopier& copier) const;

    std::string owner_;
    std::vector<std::shared_ptr<const FieldInfo>> fields_;
    const FieldList* base_;
    ToBase toBase_;
    Hook beforeWrite_ = nullptr;
    Hook afterRead_ = nullptr;
};

template <class C>
void SetSerializationHooks(FieldList& list) {
    FieldList::Hook before = nullptr, after = nullptr;
    if constexpr (requires(C & c) { c.OnBeforeSerialize(); })
        before = [](void* p) { static_cast<C*>(p)->OnBeforeSerialize(); };
    if constexpr (requires(C & c) { c.OnAfterDeserialize(); })
        after = [](void* p) { static_cast<C*>(p)->OnAfterDeserialize(); };
    list.SetHooks(before, after);
}

template <class C, class Base>
FieldList MakeFieldList(std::vector<std::shared_ptr<const FieldInfo>> fields) {
    if constexpr (requires { Base::SerializedFields(); }) {
        static_assert(std::is_base_of_v<Base, C>, "FIELDS names a base the class does not derive from");
        using BaseOwner = typename Base::SerializedFieldsOwner;
        FieldList list(TypeNameOf<C>(), std::move(fields), &Base::SerializedFields(),
                       [](void* p) -> void* { return static_cast<BaseOwner*>(static_cast<C*>(p)); });
        SetSerializationHooks<C>(list);
        return list;
    } else {
        static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, C>,
                      "FIELDS names a base the class does not derive from");
        FieldList list(TypeNameOf<C>(), std::move(fields), nullptr, nullptr);
        SetSerializationHooks<C>(list);
        return list;
    }
}

template <class T>
requires requires {
    T::SerializedFields();
}
void* FieldsObjectOf(T& value) {
    return static_cast<typename T::SerializedFieldsOwner*>(&value);
}

// Plain structs with STRUCT_FIELDS nest as JSON objects.
template <class T>
requires(requires { T::SerializedFields(); } && !std::is_base_of_v<Object, T>) struct FieldCodec<T> {
    static bool Read(const FieldJson& json, T& out, FieldReader& reader) {
        return T::SerializedFields().ReadObject(FieldsObjectOf(out), json, reader);
    }
    static FieldJson Write(const T& value, FieldWriter& writer) {
        return T::SerializedFields().WriteObject(FieldsObjectOf(const_cast<T&>(value)), writer);
    }
    static void Copy(const T& from, T& to, FieldCopier& copier) {
        T::SerializedFields().CopyObject(FieldsObjectOf(const_cast<T&>(from)), FieldsObjectOf(to), copier);
    }
};

template <class C>
struct FieldsRegistrar {
    FieldsRegistrar() {
        if constexpr (std::is_base_of_v<Component, C>) ComponentRegistry::Register<C>();
    }
};

}  // namespace engine

// ---------------------------------------------------------------- macros

#define ENGINE_FIELD_ENTRY(Class, member) ::engine::MakeField<Class>(#member, &Class::member),

// Inside a class body, after the members: the class, its direct base, and the serialised members.
#define FIELDS(Class, Base, ...)                                                      \
public:                                                                               \
    using SerializedFieldsOwner = Class;                                              \
    static const ::engine::FieldList& SerializedFields() {                            \
        static const ::engine::FieldList list = ::engine::MakeFieldList<Class, Base>( \
            {ENGINE_PP_FOR_EACH(ENGINE_FIELD_ENTRY, Class, __VA_ARGS__)});            \
        return list;                                                                  \
    }                                                                                 \
    inline static const ::engine::FieldsRegistrar<Class> serializedFieldsRegistrar_{};

// Inside a plain struct that nests in fields: the struct and its serialised members.
#define STRUCT_FIELDS(Struct, ...) FIELDS(Struct, void, __VA_ARGS__)

// Like FIELDS, for members whose C++ names are not the names files should use (engine classes
// keep their state in members with a trailing underscore): each item is (name, member).
//   NAMED_FIELDS(BoxCollider, engine::Behaviour, (center, center_), (size, size_))
#define ENGINE_PP_UNPARENS(...) __VA_ARGS__
#define ENGINE_NAMED_FIELD_ENTRY(Class, pair) ENGINE_NAMED_FIELD_ENTRY_UNPACK(Class, ENGINE_PP_UNPARENS pair)
#define ENGINE_NAMED_FIELD_ENTRY_UNPACK(Class, ...) ENGINE_NAMED_FIELD_ENTRY_NAMED(Class, __VA_ARGS__)
#define ENGINE_NAMED_FIELD_ENTRY_NAMED(Class, name, member) ::engine::MakeField<Class>(#name, &Class::member),
#define NAMED_FIELDS(Class, Base, ...)                                                \
public:                                                                               \
    using SerializedFieldsOwner = Class;                                              \
    static const ::engine::FieldList& SerializedFields() {                            \
        static const ::engine::FieldList list = ::engine::MakeFieldList<Class, Base>( \
            {ENGINE_PP_FOR_EACH(ENGINE_NAMED_FIELD_ENTRY, Class, __VA_ARGS__)});      \
        return list;                                                                  \
    }                                                                                 \
    inline static const ::engine::FieldsRegistrar<Class> serializedFieldsRegistrar_{};
