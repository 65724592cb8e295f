// Template cost: a 200-object dialog-like tree (ten rows of nineteen items, each item with a
// label, each row with a behaviour pointing at its items) read from text, instantiated and
// destroyed, and dumped.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"

namespace {

// Generates a template as JSON text and measures parsing it, instantiating it and dumping an
// instance. The two behaviours here exist only to give the template fields of several kinds to
// fill: text, colour, vector, number, references and a list of references. Their type names and
// field names must match the strings written by TreeText, which all three benchmarks use as input.
// Parsing is timed only in the first benchmark; the other two parse once beforehand and skip with
// the parser's message if that fails.
class BenchLabel : public engine::Behaviour {
    ENGINE_TYPE_NAME("Bench.Label")
public:
    std::string text;
    engine::Color color;
    engine::Vector3 offset;
    FIELDS(BenchLabel, engine::Behaviour, text, color, offset)
};

class BenchRow : public engine::Behaviour {
    ENGINE_TYPE_NAME("Bench.Row")
public:
    // Filled from paths such as "Row3/Item5", one for each of the row's nineteen items.
    std::vector<engine::Ref<BenchLabel>> items;
    engine::Ref<engine::Transform> root;
    // Absent from the generated text, unlike the other two fields.
    float spacing = 1.0f;
    FIELDS(BenchRow, engine::Behaviour, items, root, spacing)
};

std::string TreeText() {
    constexpr int kRows = 10, kItems = 19;  // 1 + 10 * (1 + 19) = 201 objects
    std::string rows;
    for (int r = 0; r < kRows; ++r) {
        std::string items, refs;
        for (int i = 0; i < kItems; ++i) {
            const std::string name = "Item" + std::to_string(i);
            // The comma goes before every entry but the first, because JSON allows none after the
            // last.
            if (i) items += ",", refs += ",";
            // Item7, for instance, gets the position "7,0,0" and its own name as the label's text.
            items += R"({"name": ")" + name + R"(", "transform": {"position": ")" + std::to_string(i) +
                     R"(,0,0"}, "components": [{"type": "Bench.Label", "fields": {"text": ")" + name +
                     R"(", "color": "#FFCC00", "offset": "1,2,3"}}]})";
            // The reference path begins with the row's name, although the component holding it
            // sits on that same row.
            refs += "\"Row" + std::to_string(r) + "/" + name + "\"";
        }
        if (r) rows += ",";
        rows += R"({"name": "Row)" + std::to_string(r) +
                R"(", "components": [{"type": "Bench.Row", "fields": {"items": [)" + refs +
                R"(], "root": "."}}], "children": [)" + items + "]}";
    }
    return R"({"name": "Board", "children": [)" + rows + "]}";
}

void BM_ParseTemplate200(benchmark::State& state) {
    engine::Application app;
    const std::string text = TreeText();
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Template::Parse(text, "bench.json", error));
}
BENCHMARK(BM_ParseTemplate200)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplate200(benchmark::State& state) {
    engine::Application app;
    std::string error;
    auto t = engine::Template::Parse(TreeText(), "bench.json", error);
    if (!t) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Created once, outside the loop, so that only the copies beneath it are timed.
    engine::GameObject* parent = engine::GameObject::Create("Canvas");
    for (auto _ : state) {
        engine::GameObject* copy = t->Instantiate(parent);
        // Destroyed within the iteration, so copies do not pile up under the parent and
        // destruction is part of the figure.
        engine::DestroyImmediate(copy);
    }
    // Counts objects, not trees: the board, ten rows and 190 items make 201.
    state.SetItemsProcessed(state.iterations() * 201);
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

void BM_DumpTree200(benchmark::State& state) {
    engine::Application app;
    std::string error;
    auto t = engine::Template::Parse(TreeText(), "bench.json", error);
    if (!t) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::GameObject* copy = t->Instantiate();
    // Covers both building the dump of the one live copy and turning it into a string.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Dump(copy).dump());
}
BENCHMARK(BM_DumpTree200)->Unit(benchmark::kMicrosecond);

}  // namespace
