#pragma once
// Components and records the field, template and asset tests share: one of each field kind, a
// small dialog-like tree, and a derived transform kind standing in for the UI's rect transform.
#include <map>
#include <string>
#include <vector>

#include "platform/core/AssetRef.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/core/TransformKinds.h"

namespace fieldtest {

enum class Suit { Hearts = 0, Spades = 5 };
ENUM_NAMES(Suit, Hearts, Spades)

enum class Plain { A, B };

struct Prize {
    int amount = 0;
    engine::AssetRef<engine::Sprite> icon;
    engine::Ref<engine::GameObject> target;
    STRUCT_FIELDS(Prize, amount, icon, target)
};

class Label : public engine::Behaviour {
    ENGINE_TYPE_NAME("Test.Label")
public:
    std::string text;
    engine::Color color = engine::Color::white;
    FIELDS(Label, engine::Behaviour, text, color)
};

// Every kind of field once.
class Everything : public engine::Behaviour {
    ENGINE_TYPE_NAME("Test.Everything")
public:
    bool flag = false;
    int number = 0;
    unsigned char small = 0;
    long long big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string words;
    Suit suit = Suit::Hearts;
    Plain plain = Plain::A;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Quaternion q;
    engine::Color color;
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Transform> transformRef;
    engine::Ref<Label> label;
    engine::AssetRef<engine::Sprite> sprite;
    std::vector<int> numbers;
    std::vector<bool> flags;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<Prize> prizes;
    Prize prize;
    FIELDS(Everything, engine::Behaviour, flag, number, small, big, ratio, precise, words, suit, plain, v2,
           v3, v4, q, color, object, transformRef, label, sprite, numbers, flags, objects, prizes, prize)
};

// A dialog-like root: its creation hook notes what its references already reach.
class Dialog : public engine::Behaviour {
    ENGINE_TYPE_NAME("Test.Dialog")
public:
    engine::Ref<engine::Transform> panel;
    engine::Ref<Label> title;
    float transitionTime = 0.2f;
    FIELDS(Dialog, engine::Behaviour, panel, title, transitionTime)

    bool sawTitleInAwake = false;
    int awakeCount = 0;

protected:
    void Awake() override {
        ++awakeCount;
        sawTitleInAwake = static_cast<bool>(title) && title->text == "Hello";
    }
};

class BigDialog : public Dialog {
    ENGINE_TYPE_NAME("Test.BigDialog")
public:
    int pages = 1;
    FIELDS(BigDialog, Dialog, pages)
};

// Not a behaviour: it has no enabled flag.
class Marker : public engine::Component {
    ENGINE_TYPE_NAME("Test.Marker")
public:
    engine::Ref<engine::GameObject> other;
    FIELDS(Marker, engine::Component, other)
};

// Counts its live instances, to show that a refused template leaves nothing behind.
class Counted : public engine::Behaviour {
    ENGINE_TYPE_NAME("Test.Counted")
public:
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    FIELDS(Counted, engine::Behaviour)
    inline static int alive = 0;
};

// A live map kept in fields as two plain lists, converted at the serialisation hooks.
struct Mirror {
    std::map<std::string, int> live;
    std::vector<std::string> keys;
    std::vector<int> values;
    int afterReads = 0;
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [k, v] : live) keys.push_back(k), values.push_back(v);
    }
    void OnAfterDeserialize() {
        ++afterReads;
        live.clear();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) live[keys[i]] = values[i];
    }
    STRUCT_FIELDS(Mirror, keys, values)
};

class Inventory : public engine::Behaviour {
    ENGINE_TYPE_NAME("Test.Inventory")
public:
    Mirror counts;
    FIELDS(Inventory, engine::Behaviour, counts)
};

// Has no FIELDS: instantiation cannot copy it.
class Unlisted : public engine::Behaviour {};

// A derived transform kind with a key of its own, as the UI registers its rect transform.
class SizedTransform : public engine::Transform {
public:
    engine::Vector2 size;
};

inline void RegisterSizedTransform() {
    engine::TransformKinds::Register<SizedTransform>(
        "sizedTransform",
        [](SizedTransform& t, const engine::FieldJson& keys, engine::FieldReader& r) {
            if (!engine::TransformKinds::ReadPose(t, keys, r, {"size"})) return false;
            if (!keys.contains("size")) return true;
            auto at = r.At("size");
            return engine::FieldCodec<engine::Vector2>::Read(keys["size"], t.size, r);
        },
        [](const SizedTransform& t, engine::FieldWriter& w) {
            engine::FieldJson out = engine::TransformKinds::WritePose(t);
            out["size"] = engine::FieldCodec<engine::Vector2>::Write(t.size, w);
            return out;
        },
        [](const SizedTransform& from, SizedTransform& to, engine::FieldCopier&) {
            engine::TransformKinds::CopyPose(from, to);
            to.size = from.size;
        });
}

}  // namespace fieldtest
