// libFuzzer target for the template reader: any text either loads as a tree or is refused with
// an error, and a tree that loads can be instantiated, dumped and destroyed. Memory faults and
// exceptions escaping are the findings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"

namespace {

// Gives the reader an enum field, written in the text through the names Coin and Gem.
enum class Kind { Coin, Gem };
ENUM_NAMES(Kind, Coin, Gem)

struct Reward {
    // Element type of FuzzPanel's rewards, so that one list entry mixes an enum, a number and an
    // object reference.
    Kind kind = Kind::Coin;
    int amount = 0;
    engine::Ref<engine::GameObject> target;
    STRUCT_FIELDS(Reward, kind, amount, target)
};

// Also the target type of FuzzPanel's title, which makes the reader resolve a reference to a
// specific component.
class FuzzLabel : public engine::Behaviour {
    ENGINE_TYPE_NAME("Fuzz.Label")
public:
    std::string text;
    engine::Color color;
    FIELDS(FuzzLabel, engine::Behaviour, text, color)
};

class FuzzPanel : public engine::Behaviour {
    ENGINE_TYPE_NAME("Fuzz.Panel")
public:
    bool open = false;
    // Eight bits wide, so a number such as 300 in the text does not fit.
    unsigned char alpha = 0;
    double delay = 0;
    engine::Vector3 offset;
    engine::Quaternion turn;
    engine::Ref<engine::Transform> panel;
    engine::Ref<FuzzLabel> title;
    engine::AssetRef<engine::Sprite> icon;
    std::vector<engine::Ref<engine::GameObject>> items;
    std::vector<Reward> rewards;
    // A list of lists, which takes the field reader one level deeper than items does.
    std::vector<std::vector<int>> grid;
    FIELDS(FuzzPanel, engine::Behaviour, open, alpha, delay, offset, turn, panel, title, icon, items, rewards,
           grid)
};

class FuzzMarker : public engine::Component {
    ENGINE_TYPE_NAME("Fuzz.Marker")
public:
    // Typed as the base Object, so the field itself does not narrow what the reference may point
    // at.
    engine::Ref<engine::Object> any;
    FIELDS(FuzzMarker, engine::Component, any)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built by the first call and kept for the whole run, with logging to stderr off; later inputs
    // share this application.
    static engine::Application* app = [] {
        engine::Log::SetStderr(false);
        return new engine::Application();
    }();
    (void)app;
    std::string error;
    auto t = engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json",
                                     error);
    if (!t) return 0;
    for (engine::GameObject* root : t->roots()) {
        engine::GameObject* copy = engine::Instantiate(root);
        (void)engine::Dump(copy).dump();
        // Destroyed at once, so copies do not pile up in the shared application from one input to
        // the next.
        engine::DestroyImmediate(copy);
    }
    return 0;
}
