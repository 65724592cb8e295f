/*
 * Turns a JSON clip into tracks of sorted keys, and writes the values of those tracks into game
 * objects at a given time. Reading does the checking: it sorts the keys and makes sure that all
 * keys of a track hold equally many numbers, and sampling relies on both. In playback, LocalTime
 * maps elapsed seconds to a time in the clip, and Apply samples each track there and hands the
 * numbers to the transform, the active flag or a component's field.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// Every kind of value becomes a plain list of floats, so sampling needs to know nothing of types.
// A colour gives four numbers even without alpha digits, so it can share a track with arrays of
// four but not of three.
std::vector<float> ReadValue(const nlohmann::json& v, const std::string& where) {
    if (v.is_boolean()) return {v.get<bool>() ? 1.0f : 0.0f};
    if (v.is_number()) return {v.get<float>()};
    if (v.is_string() && v.get_ref<const std::string&>().starts_with('#')) {
        auto color = Color::FromHex(v.get_ref<const std::string&>());
        if (!color) throw std::invalid_argument(where + ": '" + v.get<std::string>() + "' is not a colour");
        return {color->r, color->g, color->b, color->a};
    }
    float values[4];
    // Counts are tried from four down, and the largest one ReadFloats accepts decides the size.
    // Each attempt has its own reader, so a failed try leaves nothing behind for the next.
    for (int count = 4; count >= 1; --count) {
        FieldReader attempt;
        if (ReadFloats(FieldJson(v), values, count, attempt)) return {values, values + count};
    }
    throw std::invalid_argument(where + ": a key's value is not a number, numbers or a colour");
}

bool IsTransformProperty(const std::string& p) {
    return p == "localPosition" || p == "localEulerAngles" || p == "localScale" || p == "anchoredPosition" ||
           p == "sizeDelta" || p == "active";
}

// Missing components take the fill, not the object's present value: {2, 3} with fill 1 gives (2,
// 3, 1).
Vector3 AsVector3(const std::vector<float>& v, float fill) {
    return {v.size() > 0 ? v[0] : fill, v.size() > 1 ? v[1] : fill, v.size() > 2 ? v[2] : fill};
}

void ApplyField(GameObject& target, const std::string& property, const std::vector<float>& value) {
    // The last dot splits the name, since a type may contain dots itself: "engine.Image.color"
    // gives type "engine.Image" and field "color". Only the first component of a matching type is
    // written.
    const auto dot = property.rfind('.');
    if (dot == std::string::npos) return;
    const std::string type = property.substr(0, dot);
    const std::string field = property.substr(dot + 1);
    for (Component* component : target.GetComponents<Component>()) {
        if (!ComponentRegistry::Matches(*component, type)) continue;
        const ComponentType* registered = ComponentRegistry::Of(*component);
        if (!registered || !registered->fields) return;
        void* object = registered->FieldsObject(component);
        const FieldInfo* info = registered->fields->Find(field, object);
        if (!info) return;
        // The value goes through JSON so that the field's own reader converts it. A lone number is
        // passed bare, not as a list of one.
        FieldJson json = value.size() == 1 ? FieldJson(value[0]) : FieldJson(value);
        FieldReader reader;
        info->Read(object, json, reader);
        return;
    }
}

}  // namespace

std::vector<float> AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than the time. The two checks above guarantee that it
    // exists and has a key before it. With (0,80) at 0 and (-200,80) at 1.5, time 0.75 gives f =
    // 0.5 and the result (-100,80).
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& key) { return t < key.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    if (step || property == "active") return a.value;
    const float span = b.time - a.time;
    const float f = span > 0 ? (time - a.time) / span : 1.0f;
    std::vector<float> out(a.value.size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return out;
}

// A looping clip of length 2 is at 1 after 5 seconds. The remainder is taken in double, before
// narrowing, so a long run does not lose precision. A zero length returns early, as fmod by zero
// gives NaN.
float AnimationClip::LocalTime(double elapsed) const {
    if (length <= 0) return 0;
    if (!loop) return static_cast<float>(std::min<double>(elapsed, length));
    return static_cast<float>(std::fmod(elapsed, static_cast<double>(length)));
}

// Tracks are written in list order, so of two tracks on the same property the later one wins.
void AnimationClip::Apply(GameObject& root, float time) const {
    for (const AnimationTrack& track : tracks) {
        GameObject* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) continue;
        const std::vector<float> v = track.Sample(time);
        if (v.empty()) continue;
        Transform* t = target->transform();
        const std::string& p = track.property;
        if (p == "active") {
            target->SetActive(v[0] >= 0.5f);
        } else if (p == "localPosition") {
            t->SetLocalPosition(AsVector3(v, 0));
        } else if (p == "localEulerAngles") {
            t->SetLocalEulerAngles(AsVector3(v, 0));
        } else if (p == "localScale") {
            // A single number scales evenly: 2 gives (2, 2, 2). Otherwise missing axes are filled
            // with 1, because 0 would flatten the object.
            t->SetLocalScale(v.size() == 1 ? Vector3(v[0], v[0], v[0]) : AsVector3(v, 1));
        } else if (p == "anchoredPosition" || p == "sizeDelta") {
            // These two properties exist only on a RectTransform and need both x and y; otherwise
            // the track is skipped.
            auto* rect = dynamic_cast<RectTransform*>(t);
            if (!rect || v.size() < 2) continue;
            if (p == "anchoredPosition")
                rect->SetAnchoredPosition({v[0], v[1]});
            else
                rect->SetSizeDelta({v[0], v[1]});
        } else {
            ApplyField(*target, p, v);
        }
    }
}

// Fills the clip as it goes, so after a throw it may hold only some of its tracks and should be
// discarded.
void from_json(const nlohmann::json& json, AnimationClip& clip) {
    if (!json.is_object()) throw std::invalid_argument("a clip is a JSON object");
    clip.name = json.value("name", std::string());
    clip.length = json.value("length", 0.0f);
    clip.loop = json.value("loop", false);
    // The negated comparison also refuses NaN, which fails every ordering test. Zero is allowed.
    if (!(clip.length >= 0) || !std::isfinite(clip.length))
        throw std::invalid_argument("a clip's length is a number of seconds");
    clip.tracks.clear();
    const auto& tracks = json.value("tracks", nlohmann::json::array());
    if (!tracks.is_array()) throw std::invalid_argument("'tracks' is a list");
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const auto& t = tracks[i];
        const std::string where = "track " + std::to_string(i);
        if (!t.is_object()) throw std::invalid_argument(where + " is not an object");
        AnimationTrack track;
        track.path = t.value("path", std::string());
        track.property = t.value("property", std::string());
        track.step = t.value("step", false);
        // A name with a dot is accepted unchecked here; its type and field are looked up only when
        // the clip is applied.
        if (!IsTransformProperty(track.property) && track.property.find('.') == std::string::npos)
            throw std::invalid_argument(where + ": no property '" + track.property + "'");
        const auto& keys = t.value("keys", nlohmann::json::array());
        if (!keys.is_array() || keys.empty()) throw std::invalid_argument(where + " has no keys");
        for (const auto& k : keys) {
            if (!k.is_object() || !k.contains("t") || !k["t"].is_number() || !k.contains("v"))
                throw std::invalid_argument(where + ": a key is {\"t\": seconds, \"v\": value}");
            AnimationKey key{k["t"].get<float>(), ReadValue(k["v"], where)};
            // Sample indexes both neighbouring keys by the size of the earlier one, so sizes must
            // agree.
            if (!track.keys.empty() && key.value.size() != track.keys.front().value.size())
                throw std::invalid_argument(where + ": its keys hold different numbers of values");
            track.keys.push_back(std::move(key));
        }
        // Stability matters for keys at equal times, which make a sudden jump: the blend runs
        // towards the first of them and continues from the last, in file order.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
        clip.tracks.push_back(std::move(track));
    }
}

}  // namespace engine
