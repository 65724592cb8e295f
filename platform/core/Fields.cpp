/*
 * Turns the fields of objects into JSON and back, and copies them from object to object. A
 * FieldList walks its base's list and its own fields, and hands each value to the codec for its
 * type. While reading, FieldReader tracks the JSON pointer of the current value and keeps the
 * first error. Reference codecs parse their text at once but queue the lookup, so
 * ResolveReferences has to run after the objects have been read and the whole tree exists. Writing
 * goes the other way: FieldWriter turns objects and components into paths relative to the dumped
 * tree.
 */
#include "platform/core/Fields.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Escapes one key for use in a JSON pointer, where '/' separates tokens and '~' starts an escape.
// Working character by character keeps an inserted '~' from being escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string EscapePointerToken(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The whole trimmed text must be one number: " 1.5 " gives 1.5, while "1.5x" and "" give nothing.
// The finiteness test is needed because from_chars also accepts "inf" and "nan".
std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Numbers from "a,b,c" or a JSON array; nothing when any element is not a finite number.
std::optional<std::vector<float>> FloatList(const FieldJson& json) {
    std::vector<float> out;
    if (json.is_string()) {
        std::string_view text = json.get_ref<const std::string&>();
        std::size_t start = 0;
        while (true) {
            std::size_t comma = text.find(',', start);
            // The last part runs to the end of the text, since substr takes npos as "the rest". An
            // empty part fails to parse, so "1,2," and "1,,2" are rejected rather than shortened.
            auto value =
                ParseFloat(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
            if (!value) return std::nullopt;
            out.push_back(*value);
            if (comma == std::string_view::npos) return out;
            start = comma + 1;
        }
    }
    if (json.is_array()) {
        for (const auto& element : json) {
            if (!element.is_number()) return std::nullopt;
            // A finite double can be too large for a float, so finiteness is tested after the
            // narrowing.
            const float value = static_cast<float>(element.get<double>());
            if (!std::isfinite(value)) return std::nullopt;
            out.push_back(value);
        }
        // An empty array yields an empty list, not a failure; the callers' count checks turn it
        // down.
        return out;
    }
    return std::nullopt;
}

const char* ShapeOf(int count) {
    switch (count) {
        case 2:
            return "\"x,y\"";
        case 3:
            return "\"x,y,z\"";
        default:
            return "\"x,y,z,w\"";
    }
}

std::string FormatFloat(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The names from `ancestor` (excluded) down to `object`; nothing when it is not below it.
std::optional<std::string> PathBelow(const GameObject* ancestor, const GameObject* object) {
    // The climb from child to parent meets the names in reverse, so they are gathered first and
    // joined from the back. Pointers avoid copying names that a failed search would throw away.
    std::vector<const std::string*> names;
    for (const GameObject* g = object; g; g = g->parent()) {
        if (g == ancestor) {
            std::string out;
            for (auto it = names.rbegin(); it != names.rend(); ++it) {
                if (!out.empty()) out += '/';
                out += **it;
            }
            return out;
        }
        names.push_back(&g->name());
    }
    return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------- reader

FieldReader::Scope FieldReader::At(std::string_view key) {
    // The token stays on the path until the returned Scope is destroyed, so the caller must hold
    // the Scope in a variable while it reads the value.
    path_.push_back(EscapePointerToken(key));
    return Scope(*this);
}

FieldReader::Scope FieldReader::At(std::size_t index) {
    path_.push_back(std::to_string(index));
    return Scope(*this);
}

// Joins the tokens of the open scopes: key "rewards", then index 0, then key "icon" give
// "/rewards/0/icon". With no scope open the result is empty, which ErrorText shows as "/".
std::string FieldReader::Pointer() const {
    std::string out;
    for (const auto& token : path_) out += "/" + token;
    return out;
}

static std::string ErrorText(const std::string& source, const std::string& pointer,
                             std::string_view message) {
    std::string out = source.empty() ? std::string() : source + ": ";
    out += pointer.empty() ? "/" : pointer;
    out += ": ";
    out += message;
    return out;
}

bool FieldReader::Fail(std::string_view message) {
    // Later failures don't replace the first error. Returning false lets a codec write "return
    // reader.Fail(...)".
    if (error_.empty()) error_ = ErrorText(source_, Pointer(), message);
    return false;
}

void FieldReader::DeferReference(Resolve resolve) {
    // The pointer is stored as text now because the scopes that make it up will have closed by the
    // time the reference is resolved.
    deferred_.push_back({Pointer(), std::move(resolve)});
}

bool FieldReader::ResolveReferences(const ReferenceResolver& resolver) {
    // Taking the list out first means each entry is tried at most once. After a failure the
    // remaining entries are dropped.
    auto deferred = std::move(deferred_);
    deferred_.clear();
    for (auto& d : deferred) {
        std::string message = d.resolve(resolver);
        if (!message.empty()) {
            if (error_.empty()) error_ = ErrorText(source_, d.pointer, message);
            return false;
        }
    }
    // An error recorded earlier, while reading, still makes the result false even when every
    // reference resolves.
    return ok();
}

// ---------------------------------------------------------------- writer

std::string FieldWriter::PathOf(const GameObject* object) const {
    if (root_) {
        if (object == root_) return ".";
        if (auto below = PathBelow(root_, object)) return *below;
    }
    // Here the root's own name starts the path, as several roots need telling apart: "Title" under
    // "Panel" in root "Menu" is written "Menu/Panel/Title".
    for (const GameObject* r : roots_) {
        if (object == r) return r->name();
        if (auto below = PathBelow(r, object)) return r->name() + "/" + *below;
    }
    return "/" + object->HierarchyPath();
}

std::string FieldWriter::PathOf(const Component* component, bool typeImplied) const {
    std::string path = component->gameObject() ? PathOf(component->gameObject()) : "/";
    if (typeImplied) return path;
    return path + ":" + ComponentRegistry::NameOf(*component);
}

// ---------------------------------------------------------------- values

bool ReadFloats(const FieldJson& json, float* out, int count, FieldReader& reader) {
    auto values = FloatList(json);
    // The count is checked before anything is stored, so `out` is untouched on failure.
    if (!values || static_cast<int>(values->size()) != count)
        return reader.Fail(std::string("expected ") + ShapeOf(count) + " or an array of " +
                           std::to_string(count) + " numbers");
    for (int i = 0; i < count; ++i) out[i] = (*values)[i];
    return true;
}

std::string FormatFloats(const float* values, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        out += FormatFloat(values[i]);
    }
    return out;
}

FieldJson FloatJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    // Widening the float directly would expose its binary rounding: 0.1f would be written as
    // 0.10000000149011612. Parsing its shortest text as a double gives 0.1 instead.
    const std::string text = FormatFloat(value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

bool FieldCodec<Color>::Read(const FieldJson& json, Color& out, FieldReader& reader) {
    // Hex is recognised only by a leading '#'; other text goes on to the number list. Both
    // branches set `out` only on success, and three numbers give an alpha of 1.
    if (json.is_string() && json.get_ref<const std::string&>().starts_with('#')) {
        auto color = Color::FromHex(json.get_ref<const std::string&>());
        if (!color) return reader.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        out = *color;
        return true;
    }
    auto values = FloatList(json);
    if (!values || values->size() < 3 || values->size() > 4)
        return reader.Fail("expected a colour \"r,g,b,a\", \"r,g,b\" or \"#RRGGBB\"");
    out = Color((*values)[0], (*values)[1], (*values)[2], values->size() == 4 ? (*values)[3] : 1.0f);
    return true;
}

FieldJson FieldCodec<Color>::Write(const Color& value, FieldWriter&) {
    const float v[4] = {value.r, value.g, value.b, value.a};
    return FormatFloats(v, 4);
}

// When several members share a value, the first one listed supplies the name. ValueOf accepts all
// of their names, matching case exactly.
std::optional<std::string_view> EnumNameTable::NameOf(long long value) const {
    for (const auto& [v, name] : entries)
        if (v == value) return name;
    return std::nullopt;
}

std::optional<long long> EnumNameTable::ValueOf(std::string_view name) const {
    for (const auto& [v, n] : entries)
        if (n == name) return v;
    return std::nullopt;
}

// ---------------------------------------------------------------- references

std::optional<ReferenceText> ParseReferenceText(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "empty reference path (null is none, \".\" the root)";
        return std::nullopt;
    }
    ReferenceText out;
    std::string_view path = text;
    // Splits at the last colon: "Panel/Title:Text" gives path "Panel/Title" and type "Text". With
    // nothing before the colon, as in ":Text", the path becomes "." and the component is sought on
    // the root.
    if (auto colon = text.rfind(':'); colon != std::string_view::npos) {
        out.type = std::string(text.substr(colon + 1));
        path = text.substr(0, colon);
        if (out.type.empty()) {
            error = "a component type is missing after ':' in '" + std::string(text) + "'";
            return std::nullopt;
        }
    }
    if (path.empty() || path == ".") {
        out.path = ".";
        return out;
    }
    if (path.front() == '/') {
        error = "a reference must be a path inside the template, not '" + std::string(text) + "'";
        return std::nullopt;
    }
    std::size_t start = 0;
    // The "<=" allows one more pass when the path ends in a slash. For "Panel/" `start` reaches 6,
    // the size, and the empty last part is then rejected.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part.empty() || part == "..") {
            error = "bad reference path '" + std::string(text) + "'";
            return std::nullopt;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    out.path = std::string(path);
    return out;
}

Component* PickComponent(GameObject* object, const ReferenceText& text, const std::string& fieldType,
                         const std::function<bool(Component*)>& fits, std::string& error) {
    // Remembers that some live component matched the requested type but `fits` refused it, so the
    // error can tell a wrong type from a missing component.
    bool named = false;
    for (const auto& owned : object->components()) {
        Component* c = owned.get();
        if (c->IsDestroyed()) continue;
        if (!text.type.empty()) {
            if (!ComponentRegistry::Matches(*c, text.type)) continue;
            named = true;
        }
        if (fits(c)) return c;
    }
    if (text.type.empty())
        error = "'" + text.path + "' has no component of type '" + fieldType + "'";
    else if (named)
        error = "the component '" + text.type + "' at '" + text.path + "' does not fit a field of type '" +
                fieldType + "'";
    else
        error = "no component '" + text.type + "' at '" + text.path + "'";
    return nullptr;
}

// ---------------------------------------------------------------- lists

const FieldInfo* FieldList::Find(std::string_view name, void*& object) const {
    // Own fields come first, so a name declared in both classes finds the derived one. `object`
    // changes only on success, and it must then be used with the returned field, because the base
    // part may lie at a different address.
    for (const auto& f : fields_)
        if (f->name() == name) return f.get();
    if (!base_) return nullptr;
    void* inBase = toBase_(object);
    const FieldInfo* found = base_->Find(name, inBase);
    if (found) object = inBase;
    return found;
}

bool FieldList::ReadObject(void* object, const FieldJson& values, FieldReader& reader) const {
    if (!values.is_object()) return reader.Fail("expected an object of field values");
    for (const auto& [key, value] : values.items()) {
        // Keeps the key in the pointer for the unknown-field error as well as for errors inside
        // the value.
        auto at = reader.At(key);
        void* target = object;
        const FieldInfo* field = Find(key, target);
        if (!field) return reader.Fail("unknown field '" + key + "' of '" + owner_ + "'");
        // Stops at the first bad value. Fields already read keep their new values, and the
        // after-read hook is not run.
        if (!field->Read(target, value, reader)) return false;
    }
    // Fields absent from `values` keep what they held. References that were read are still empty
    // when the hook runs, since they are set later by ResolveReferences.
    if (afterRead_) afterRead_(object);
    return true;
}

// The hooks belong to the most derived class, so only the outermost call runs them.
FieldJson FieldList::WriteObject(const void* object, FieldWriter& writer) const {
    if (beforeWrite_) beforeWrite_(const_cast<void*>(object));
    return WriteFields(object, writer);
}

FieldJson FieldList::WriteFields(const void* object, FieldWriter& writer) const {
    // Recurses through WriteFields, not WriteObject, so a base's hooks don't run a second time.
    // Starting from the base's object puts inherited keys first; a derived field of the same name
    // replaces the value under that key.
    FieldJson out =
        base_ ? base_->WriteFields(toBase_(const_cast<void*>(object)), writer) : FieldJson::object();
    for (const auto& f : fields_) out[f->name()] = f->Write(object, writer);
    return out;
}

void FieldList::CopyObject(const void* from, void* to, FieldCopier& copier) const {
    // The source's hook must run before the copy, so that its fields are up to date, and the
    // target's after it, once they have all arrived. As in WriteObject, the hook gets a mutable
    // pointer and may change the source although it is passed as const.
    if (beforeWrite_) beforeWrite_(const_cast<void*>(from));
    CopyFields(from, to, copier);
    if (afterRead_) afterRead_(to);
}

void FieldList::CopyFields(const void* from, void* to, FieldCopier& copier) const {
    // Both pointers are moved to their base part, since the base's fields expect an object of the
    // base class.
    if (base_) base_->CopyFields(toBase_(const_cast<void*>(from)), toBase_(to), copier);
    for (const auto& f : fields_) f->Copy(from, to, copier);
}

}  // namespace engine
