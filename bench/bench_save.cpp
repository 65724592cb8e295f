// Encoding and decoding a whole profile through the key tables, beside a plain msgpack-cxx pack
// and unpack of the same values; decoding at a small, a medium and a large profile.
#include <benchmark/benchmark.h>
#include <msgpack.hpp>

#include <stdlib.h>

#include <filesystem>
#include <map>

#include "data/GameDatas.h"
#include "data/SaveManager.h"
#include "data/UniversalFileIO.h"
#include "platform/codec/SaveKeys.h"
#include "platform/storage/DataFolder.h"
#include "tests/data/SampleProfile.h"

namespace {

// Hundreds of records in the match log, the ladders and the battle pass: a long-time player.
constexpr int kScale = 300;
// The profiles players have early: a few records of each (about 3.6 KB) and some tens (about
// 13 KB). A decode of those is mostly its fixed cost.
constexpr int kSmallScale = 1;
constexpr int kMediumScale = 30;

const GameDatas& Profile(int scale = kScale) {
    static std::map<int, std::unique_ptr<GameDatas>> profiles;
    auto& profile = profiles[scale];
    if (!profile) profile = sample::Profile(scale);
    return *profile;
}

const std::vector<uint8_t>& Bytes(int scale = kScale) {
    static std::map<int, std::vector<uint8_t>> bytes;
    auto& encoded = bytes[scale];
    if (encoded.empty()) encoded = *engine::save::Encode(Profile(scale));
    return encoded;
}

// The three profiles, each run with its file size beside its figure.
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("scale")->Arg(kSmallScale)->Arg(kMediumScale)->Arg(kScale);
}

// The same walk over the key tables, with msgpack-cxx's packer (its own integer and float forms).
template <class Packer, class T>
void Pack(Packer& p, const T& value);

template <class Packer>
void PackAny(Packer& p, const engine::AnyValue& value) {
    using Kind = engine::AnyValue::Kind;
    switch (value.kind()) {
        case Kind::Null:
            p.pack_nil();
            break;
        case Kind::Bool:
            p.pack(*value.Get<bool>());
            break;
        case Kind::Int8:
            p.pack_fix_int8(*value.Get<int8_t>());
            break;
        case Kind::UInt8:
            p.pack_fix_uint8(*value.Get<uint8_t>());
            break;
        case Kind::Int16:
            p.pack_fix_int16(*value.Get<int16_t>());
            break;
        case Kind::UInt16:
            p.pack_fix_uint16(*value.Get<uint16_t>());
            break;
        case Kind::Int32:
            p.pack_fix_int32(*value.Get<int32_t>());
            break;
        case Kind::UInt32:
            p.pack_fix_uint32(*value.Get<uint32_t>());
            break;
        case Kind::Int64:
            p.pack_fix_int64(*value.Get<int64_t>());
            break;
        case Kind::UInt64:
            p.pack_fix_uint64(*value.Get<uint64_t>());
            break;
        case Kind::Float32:
            p.pack_float(*value.Get<float>());
            break;
        case Kind::Float64:
            p.pack_double(*value.Get<double>());
            break;
        case Kind::String:
            p.pack(*value.Get<std::string>());
            break;
        case Kind::Bytes: {
            const auto& b = *value.Get<engine::AnyValue::Bytes>();
            p.pack_bin(static_cast<uint32_t>(b.size()));
            p.pack_bin_body(reinterpret_cast<const char*>(b.data()), static_cast<uint32_t>(b.size()));
            break;
        }
        case Kind::DateTime: {
            const auto& t = *value.Get<engine::AnyValue::DateTime>();
            using Clock = std::chrono::system_clock;
            p.pack(Clock::time_point(std::chrono::duration_cast<Clock::duration>(
                std::chrono::seconds(t.seconds) + std::chrono::nanoseconds(t.nanoseconds))));
            break;
        }
        case Kind::Array: {
            const auto& items = *value.Get<engine::AnyValue::Array>();
            p.pack_array(static_cast<uint32_t>(items.size()));
            for (const auto& item : items) PackAny(p, item);
            break;
        }
        case Kind::Map: {
            const auto& pairs = *value.Get<engine::AnyValue::Map>();
            p.pack_map(static_cast<uint32_t>(pairs.size()));
            for (const auto& [k, v] : pairs) {
                PackAny(p, k);
                PackAny(p, v);
            }
            break;
        }
    }
}

template <class Packer, class T>
void Pack(Packer& p, const T& value) {
    namespace d = engine::save::detail;
    if constexpr (engine::save::Saved<T>) {
        constexpr auto table = T::SaveKeyTable();
        p.pack_array(static_cast<uint32_t>(table.count));
        std::apply(
            [&](const auto&... entry) {
                auto one = [&](const auto& e) {
                    if constexpr (std::decay_t<decltype(e)>::retired) {
                        p.pack_nil();
                    } else {
                        Pack(p, value.*(e.member));
                    }
                };
                (one(entry), ...);
            },
            table.entries);
    } else if constexpr (std::is_enum_v<T>) {
        p.pack(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, engine::AnyValue>) {
        PackAny(p, value);
    } else if constexpr (d::IsOptional<T>::value || d::IsPointer<T>::value) {
        if (!value) return p.pack_nil(), void();
        Pack(p, *value);
    } else if constexpr (d::IsSequence<T>::value) {
        p.pack_array(static_cast<uint32_t>(value.size()));
        for (const auto& item : value) Pack(p, item);
    } else {
        p.pack(value);
    }
}

void BM_SaveEncode(benchmark::State& state) {
    const auto& profile = Profile();
    for (auto _ : state) {
        auto bytes = engine::save::Encode(profile);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes().size()));
    state.counters["file_bytes"] = static_cast<double>(Bytes().size());
}
BENCHMARK(BM_SaveEncode);

void BM_SaveDecode(benchmark::State& state) {
    const auto& bytes = Bytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<GameDatas> root;
        const bool ok = engine::save::Decode<GameDatas>(bytes, root);
        if (!ok) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveDecode)->Apply(Sizes);

// The value-tree step of decoding alone, to show what the mapping onto the classes costs.
void BM_SaveDecodeTreeOnly(benchmark::State& state) {
    const auto& bytes = Bytes();
    for (auto _ : state) {
        auto tree = engine::msgpack::Decode(bytes, nullptr, engine::save::DefaultOptions().limits);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SaveDecodeTreeOnly);

// What each autosave costs the frame that makes it: the encode and the atomic, flushed write of
// the whole file.
void BM_SaveManagerWrite(benchmark::State& state) {
    char folder[] = "/tmp/kelvora-bench-save-XXXXXX";
    if (!mkdtemp(folder)) return state.SkipWithError("no temporary folder");
    engine::DataFolder::SetPath(folder);
    UniversalFileIO::isInitialized = false;
    const auto& profile = Profile();
    for (auto _ : state) SaveManager::SaveData(profile, "save/player.dat");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes().size()));
    UniversalFileIO::isInitialized = false;
    engine::DataFolder::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveManagerWrite)->Unit(benchmark::kMillisecond);

void BM_MsgpackCxxPack(benchmark::State& state) {
    const auto& profile = Profile();
    for (auto _ : state) {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        Pack(packer, profile);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes().size()));
}
BENCHMARK(BM_MsgpackCxxPack);

void BM_MsgpackCxxUnpack(benchmark::State& state) {
    const auto& bytes = Bytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        benchmark::DoNotOptimize(handle.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_MsgpackCxxUnpack)->Apply(Sizes);

// A fresh profile (every part as its constructor makes it, 171 bytes): nearly all of its decode
// is what any decode costs whatever the profile holds.
const std::vector<uint8_t>& FreshBytes() {
    static const auto bytes = *engine::save::Encode(GameDatas());
    return bytes;
}

void BM_SaveDecodeFreshProfile(benchmark::State& state) {
    const auto& bytes = FreshBytes();
    for (auto _ : state) {
        std::unique_ptr<GameDatas> root;
        if (!engine::save::Decode<GameDatas>(bytes, root)) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(root);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveDecodeFreshProfile);

void BM_MsgpackCxxUnpackFreshProfile(benchmark::State& state) {
    const auto& bytes = FreshBytes();
    for (auto _ : state) {
        auto handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        benchmark::DoNotOptimize(handle.get());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_MsgpackCxxUnpackFreshProfile);

// Each reader passing over the same bytes and keeping nothing: msgpack-cxx's visitor parser with
// its null visitor, and the cursor the save's decoding is built on. The floor of a decoder on
// either.
void BM_MsgpackCxxParseOnly(benchmark::State& state) {
    const auto& bytes = Bytes();
    for (auto _ : state) {
        msgpack::null_visitor visitor;
        const bool ok = msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), visitor);
        if (!ok) state.SkipWithError("parse failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MsgpackCxxParseOnly);

void BM_SaveCursorSkipOnly(benchmark::State& state) {
    const auto& bytes = Bytes();
    for (auto _ : state) {
        engine::msgpack::Cursor cursor(bytes, engine::save::DefaultOptions().limits);
        if (!cursor.Skip(0)) state.SkipWithError("skip failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SaveCursorSkipOnly);

}  // namespace
