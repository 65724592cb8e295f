/*
 * Reads a level's JSON into plain records and writes them back. Parse turns the text into a JSON
 * tree and hands it to FromJson, which reads the board records one by one through ReadRecord and
 * then the colour queue. The small readers check kind and range before they convert, and the first
 * failure travels up as an error text, so a caller gets a complete level or none. ToJson is the
 * way back.
 */
#include "gameplay/LevelRawConfig.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/codec/Json.h"

using nlohmann::json;

namespace {

using IntsResult = engine::Result<std::vector<int>>;

// A whole number in the 32-bit range; an integral float such as 2.0 counts, as JSON writers
// of other languages produce those.
std::optional<int> ReadInt(const json& value) {
    // Both limits fit a double exactly, so the comparisons below are not blurred at the edges of
    // the range.
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (value.is_number_integer()) {
        // Unsigned values are tested apart, because a number above the signed 64-bit range would
        // wrap when read as int64_t: 18446744073709551615 would come out as -1 and pass the range
        // test.
        if (value.is_number_unsigned()) {
            const auto u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        const auto i = value.get<int64_t>();
        if (i < lo || i > hi) return std::nullopt;
        return static_cast<int>(i);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The tests come before the cast, as casting a double that is not finite or is out of
        // range to int is undefined. 2.5 fails because its floor is 2.
        if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

// A missing or null key is an empty list.
IntsResult ReadInts(const json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return IntsResult::Ok({});
    if (!it->is_array()) return IntsResult::Fail(where + "\"" + key + "\" is not a list");
    std::vector<int> out;
    out.reserve(it->size());
    for (const json& entry : *it) {
        const auto value = ReadInt(entry);
        // One bad entry refuses the list instead of being skipped; dropping it would shift the
        // later entries, and "t" and "c" are paired by position.
        if (!value)
            return IntsResult::Fail(where + "\"" + key + "\" holds " + entry.dump() + ", not a whole number");
        out.push_back(*value);
    }
    return IntsResult::Ok(std::move(out));
}

engine::Result<std::string> ReadRequiredText(const json& object, const char* key, const std::string& where) {
    using R = engine::Result<std::string>;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return R::Fail(where + "\"" + key + "\" is missing");
    if (!it->is_string()) return R::Fail(where + "\"" + key + "\" is not a text");
    return R::Ok(it->get<std::string>());
}

engine::Result<VD> ReadRecord(const json& record, std::size_t index) {
    using R = engine::Result<VD>;
    // Prefix for the errors of this record, so a failure names its place, as in: VD[3]: "p" is
    // missing.
    const std::string where = "VD[" + std::to_string(index) + "]: ";
    if (!record.is_object()) return R::Fail(where + "not an object");
    VD out;
    auto t = ReadInts(record, "t", where);
    if (!t) return R::Fail(t.error());
    out.t = std::move(t).value();
    auto c = ReadInts(record, "c", where);
    if (!c) return R::Fail(c.error());
    out.c = std::move(c).value();
    auto p = ReadRequiredText(record, "p", where);
    if (!p) return R::Fail(p.error());
    out.p = std::move(p).value();
    auto r = ReadRequiredText(record, "r", where);
    if (!r) return R::Fail(r.error());
    out.r = std::move(r).value();
    const auto g = record.find("g");
    // A null "g" counts as absent and keeps the field's default of false.
    if (g != record.end() && !g->is_null()) {
        if (!g->is_boolean()) return R::Fail(where + "\"g\" is not true or false");
        out.g = g->get<bool>();
    }
    return R::Ok(std::move(out));
}

}  // namespace

engine::Result<LevelRawConfig> LevelRawConfig::Parse(std::string_view text) {
    auto root = engine::Json::Parse(text);
    if (!root) return engine::Result<LevelRawConfig>::Fail(root.error());
    return FromJson(*root);
}

engine::Result<LevelRawConfig> LevelRawConfig::FromJson(const json& root) {
    using R = engine::Result<LevelRawConfig>;
    if (!root.is_object()) return R::Fail("the level is not a JSON object");
    const auto records = root.find("VD");
    if (records == root.end() || records->is_null()) return R::Fail("\"VD\" is missing");
    if (!records->is_array()) return R::Fail("\"VD\" is not a list");
    LevelRawConfig out;
    out.VD.reserve(records->size());
    for (std::size_t i = 0; i < records->size(); ++i) {
        auto record = ReadRecord((*records)[i], i);
        if (!record) return R::Fail(record.error());
        out.VD.push_back(std::move(record).value());
    }
    // The queue sits at the root, so its errors carry no record prefix.
    auto pc = ReadInts(root, "pc", "");
    if (!pc) return R::Fail(pc.error());
    out.pc = std::move(pc).value();
    return R::Ok(std::move(out));
}

nlohmann::ordered_json LevelRawConfig::ToJson() const {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    // The leading :: is needed because the member VD hides the type of the same name inside this
    // struct.
    for (const ::VD& record : VD) {
        // The JSON library turns a braced list into an object when every element is a pair that
        // starts with a string. Empty lists and a false "g" are written out too, so reading the
        // result gives equal records.
        records.push_back(
            {{"t", record.t}, {"p", record.p}, {"r", record.r}, {"c", record.c}, {"g", record.g}});
    }
    return {{"VD", std::move(records)}, {"pc", pc}};
}
