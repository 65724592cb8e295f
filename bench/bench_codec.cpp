// MessagePack of a save-sized tree, and the level-file text form (Brotli, then Base64) of a 50 kB
// JSON.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/codec/Brotli.h"
#include "platform/codec/MsgPack.h"

namespace {

// Records of mixed members, the shape of a large save: 24 parts of 400 records each.
std::vector<uint8_t> LargeTree() {
    // Builds the input by hand: 24 x 400 = 9,600 records, with no tree made first.
    engine::msgpack::Writer w;
    w.ArrayHeader(24);
    for (int part = 0; part < 24; ++part) {
        w.ArrayHeader(400);
        for (int i = 0; i < 400; ++i) {
            // A MessagePack array states its length up front and has no end mark, so this 6 must
            // match the six values written below; the 24 and 400 above are tied to their loops in
            // the same way.
            w.ArrayHeader(6);
            w.Int(i * 977);
            w.Float64(i * 0.5);
            w.Float32(static_cast<float>(i));
            w.String("record_" + std::to_string(i));
            w.Bool(i % 2 == 0);
            // Too large for 32 bits, so each of these takes MessagePack's nine-byte integer form.
            w.Int(638000000000000000LL + i);
        }
    }
    return w.Take();
}

void BM_MsgPackEncodeLargeTree(benchmark::State& state) {
    const auto bytes = LargeTree();
    // Decoded once before the loop, so that only encoding is timed.
    const auto tree = *engine::msgpack::Decode(bytes);
    for (auto _ : state) {
        // A new writer for each pass keeps one pass's output out of the next.
        engine::msgpack::Writer w;
        engine::msgpack::Encode(tree, w);
        benchmark::DoNotOptimize(w.Bytes().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_MsgPackEncodeLargeTree)->Unit(benchmark::kMicrosecond);

void BM_MsgPackDecodeLargeTree(benchmark::State& state) {
    const auto bytes = LargeTree();
    for (auto _ : state) {
        // The tree dies at the end of each pass, so freeing it is part of the time.
        auto tree = engine::msgpack::Decode(bytes);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_MsgPackDecodeLargeTree)->Unit(benchmark::kMicrosecond);

// The size is tested only between batches of 50 cars, so the text ends at 50,000 bytes or over, by
// less than one batch.
std::string Json50kB() {
    nlohmann::ordered_json level;
    level["level"] = 42;
    int i = 0;
    while (level.dump().size() < 50000) {
        // Only k restarts with each batch; i runs on, so the ids stay unique.
        for (int k = 0; k < 50; ++k, ++i) {
            level["cars"].push_back(
                {{"id", i}, {"color", i % 7}, {"x", i * 1.25}, {"y", -i * 0.5}, {"dir", "left"}});
        }
    }
    return level.dump();
}

void BM_BrotliBase64Encode50kB(benchmark::State& state) {
    const std::string json = Json50kB();
    const auto quality = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto text = engine::Brotli::CompressToBase64(
            std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), quality);
        benchmark::DoNotOptimize(text);
    }
    // Throughput counts the JSON's bytes, not the compressed ones, here and in the decode below.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
}
// Runs once at quality 5 and once at 11, Brotli's highest.
BENCHMARK(BM_BrotliBase64Encode50kB)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_BrotliBase64Decode50kB(benchmark::State& state) {
    const std::string json = Json50kB();
    const std::string text = *engine::Brotli::CompressToBase64(
        std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), 5);
    for (auto _ : state) {
        auto bytes = engine::Brotli::DecompressBase64(text);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
    // Length of the Base64 text, which is about 4/3 of the Brotli bytes: 3,000 bytes become 4,000
    // characters.
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_BrotliBase64Decode50kB)->Unit(benchmark::kMicrosecond);

}  // namespace
