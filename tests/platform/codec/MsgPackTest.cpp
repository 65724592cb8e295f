/*
 * Pins the MessagePack Writer and decoder to fixed byte strings, so that each side is held to the
 * wire format and not merely to the other. Tables give a value or a callback, its bytes in hex and
 * the expected type; the tests write the value into a fresh Writer, compare the bytes, then decode
 * the table's bytes and compare what comes back. Further tests cover reading values out of nested
 * data, the error offset for broken input, reuse of one Writer and the limits given to the
 * decoder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/codec/MsgPack.h"

namespace engine::msgpack {
namespace {

using Bytes = std::vector<uint8_t>;
using Type = Value::Type;

// Spaces are removed before pairing, so tables may group digits freely: "00c0 01c0" gives the
// bytes 00 c0 01 c0. A literal needs an even number of digits, because a last single digit does
// not become a byte.
Bytes Hex(std::string_view text) {
    Bytes out;
    std::string digits;
    for (char c : text) {
        if (c != ' ') digits += c;
    }
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// Takes head by value so it can be extended and returned without touching the caller's vector. The
// tables use it to join a short header with a long payload.
Bytes Concat(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Parentheses choose the count-and-value constructor; braces would be read as a list of two
// elements.
Bytes Filler(size_t n, uint8_t byte) {
    return Bytes(n, byte);
}

// Each call has its own Writer, so no bytes from an earlier case can reach the result.
Bytes Encoded(const std::function<void(Writer&)>& write) {
    Writer w;
    write(w);
    return w.Take();
}

// Smallest integer forms at every boundary, as written and as read back.
struct IntCase {
    // Signed, so the largest uint64 cannot be a row here and is checked after the loop.
    int64_t value;
    const char* hex;
    // The type after decoding. Non-negative rows expect UInt even though they are written through
    // the signed Int call.
    Type type;
};

// Rows sit on both sides of each size change. 127 still fits the one-byte form 7f, while 128 needs
// the marker cc and a byte. On the negative side -32 is the single byte e0, and -33 becomes d0 df,
// where df is 223 - 256 = -33.
TEST(MsgPack, IntegersTakeTheSmallestFormBothWays) {
    const std::vector<IntCase> cases = {
        {0, "00", Type::UInt},
        {127, "7f", Type::UInt},
        {128, "cc 80", Type::UInt},
        {255, "cc ff", Type::UInt},
        {256, "cd 01 00", Type::UInt},
        {65535, "cd ff ff", Type::UInt},
        {65536, "ce 00 01 00 00", Type::UInt},
        {4294967295LL, "ce ff ff ff ff", Type::UInt},
        {4294967296LL, "cf 00 00 00 01 00 00 00 00", Type::UInt},
        {638000000000000000LL, "cf 08 da a1 9e a6 b3 00 00", Type::UInt},
        {std::numeric_limits<int64_t>::max(), "cf 7f ff ff ff ff ff ff ff", Type::UInt},
        {-1, "ff", Type::Int},
        {-32, "e0", Type::Int},
        {-33, "d0 df", Type::Int},
        {-128, "d0 80", Type::Int},
        {-129, "d1 ff 7f", Type::Int},
        {-32768, "d1 80 00", Type::Int},
        {-32769, "d2 ff ff 7f ff", Type::Int},
        {std::numeric_limits<int32_t>::min(), "d2 80 00 00 00", Type::Int},
        {int64_t{std::numeric_limits<int32_t>::min()} - 1, "d3 ff ff ff ff 7f ff ff ff", Type::Int},
        {std::numeric_limits<int64_t>::min(), "d3 80 00 00 00 00 00 00 00", Type::Int},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Encoded([&](Writer& w) { w.Int(c.value); }), Hex(c.hex));
        // Decodes the table's bytes, not the Writer's output, so the same mistake on both sides
        // cannot cancel out.
        auto decoded = Decode(Hex(c.hex));
        // ASSERT leaves the test at once, which keeps the lines below from dereferencing a failed
        // result.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->type(), c.type);
        EXPECT_EQ(decoded->GetInt64(), c.value);
    }
    EXPECT_EQ(Encoded([](Writer& w) { w.UInt(std::numeric_limits<uint64_t>::max()); }),
              Hex("cf ff ff ff ff ff ff ff ff"));
    auto big = Decode(Hex("cf ff ff ff ff ff ff ff ff"));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->GetUInt64(), std::numeric_limits<uint64_t>::max());
    EXPECT_FALSE(big->GetInt64()) << "a uint64 above int64's range does not fit a signed member";
    EXPECT_FALSE(Decode(Hex("ff"))->GetUInt64()) << "a negative value does not fit an unsigned member";
}

// Every other form, written and read back to the same bytes with the same marker.
struct FormCase {
    const char* name;
    // Some callbacks capture the test's local strings by reference, so they may run only while
    // those locals are alive.
    std::function<void(Writer&)> write;
    // Used three times: as the Writer's expected output, as the decoder's input and as the
    // expected result of encoding the decoded value again.
    Bytes expected;
    Type type;
};

TEST(MsgPack, EveryFormRoundTripsByteForByte) {
    // Lengths on either side of each string header change. 31 is the last to fit the five length
    // bits of a one-byte header (a0 + 1f = bf), 32 needs d9 20, 256 needs da 01 00 and 65536 needs
    // db with four length bytes.
    const std::string s31(31, 'x'), s32(32, 'y'), s255(255, 'z'), s256(256, 'w'), s65535(65535, 'v'),
        s65536(65536, 'u');
    const Bytes b3 = {1, 2, 3};
    const std::vector<FormCase> cases = {
        {"nil", [](Writer& w) { w.Nil(); }, Hex("c0"), Type::Nil},
        {"false", [](Writer& w) { w.Bool(false); }, Hex("c2"), Type::Bool},
        {"true", [](Writer& w) { w.Bool(true); }, Hex("c3"), Type::Bool},
        {"float32", [](Writer& w) { w.Float32(1.5f); }, Hex("ca 3f c0 00 00"), Type::Float32},
        {"float32 whole", [](Writer& w) { w.Float32(2.0f); }, Hex("ca 40 00 00 00"), Type::Float32},
        {"float64 whole", [](Writer& w) { w.Float64(1000.0); }, Hex("cb 40 8f 40 00 00 00 00 00"),
         Type::Float64},
        {"float64 one", [](Writer& w) { w.Float64(1.0); }, Hex("cb 3f f0 00 00 00 00 00 00"), Type::Float64},
        {"float64 zero", [](Writer& w) { w.Float64(0.0); }, Hex("cb 00 00 00 00 00 00 00 00"), Type::Float64},
        {"float64 -0", [](Writer& w) { w.Float64(-0.0); }, Hex("cb 80 00 00 00 00 00 00 00"), Type::Float64},
        {"fixstr empty", [](Writer& w) { w.String(""); }, Hex("a0"), Type::String},
        {"fixstr", [](Writer& w) { w.String("a"); }, Hex("a1 61"), Type::String},
        {"fixstr 31", [&](Writer& w) { w.String(s31); }, Concat(Hex("bf"), Filler(31, 'x')), Type::String},
        {"str8 32", [&](Writer& w) { w.String(s32); }, Concat(Hex("d9 20"), Filler(32, 'y')), Type::String},
        {"str8 255", [&](Writer& w) { w.String(s255); }, Concat(Hex("d9 ff"), Filler(255, 'z')),
         Type::String},
        {"str16 256", [&](Writer& w) { w.String(s256); }, Concat(Hex("da 01 00"), Filler(256, 'w')),
         Type::String},
        {"str16 65535", [&](Writer& w) { w.String(s65535); }, Concat(Hex("da ff ff"), Filler(65535, 'v')),
         Type::String},
        {"str32", [&](Writer& w) { w.String(s65536); }, Concat(Hex("db 00 01 00 00"), Filler(65536, 'u')),
         Type::String},
        {"bin8", [&](Writer& w) { w.Binary(b3); }, Hex("c4 03 01 02 03"), Type::Binary},
        {"bin16", [&](Writer& w) { w.Binary(Filler(256, 7)); }, Concat(Hex("c5 01 00"), Filler(256, 7)),
         Type::Binary},
        {"bin32", [&](Writer& w) { w.Binary(Filler(65536, 8)); },
         Concat(Hex("c6 00 01 00 00"), Filler(65536, 8)), Type::Binary},
        {"fixarray empty", [](Writer& w) { w.ArrayHeader(0); }, Hex("90"), Type::Array},
        {"fixarray 15",
         [](Writer& w) {
             // The header holds only the count. The elements come from the calls that follow, and
             // their number must match it.
             w.ArrayHeader(15);
             for (int i = 0; i < 15; ++i) w.Nil();
         },
         Concat(Hex("9f"), Filler(15, 0xc0)), Type::Array},
        {"array16 16",
         [](Writer& w) {
             // 16 does not fit the four count bits of a 9x marker, so the header grows to dc 00
             // 10.
             w.ArrayHeader(16);
             for (int i = 0; i < 16; ++i) w.Nil();
         },
         Concat(Hex("dc 00 10"), Filler(16, 0xc0)), Type::Array},
        {"array16 24 (the save root)",
         [](Writer& w) {
             w.ArrayHeader(24);
             for (int i = 0; i < 24; ++i) w.Int(i);
         },
         Concat(Hex("dc 00 18"),
                Hex("00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 15 16 17")),
         Type::Array},
        {"array32",
         [](Writer& w) {
             // One more than 16 bits can hold, which forces the dd header with a four-byte count.
             w.ArrayHeader(65536);
             for (int i = 0; i < 65536; ++i) w.Nil();
         },
         Concat(Hex("dd 00 01 00 00"), Filler(65536, 0xc0)), Type::Array},
        {"fixmap",
         [](Writer& w) {
             // A map header counts pairs, not items: 1 here is followed by two writes, the key and
             // then its value.
             w.MapHeader(1);
             w.String("a");
             w.Int(1);
         },
         Hex("81 a1 61 01"), Type::Map},
        {"map16",
         [](Writer& w) {
             w.MapHeader(16);
             for (int i = 0; i < 16; ++i) {
                 w.Int(i);
                 w.Nil();
             }
         },
         Concat(Hex("de 00 10"),
                Hex("00c0 01c0 02c0 03c0 04c0 05c0 06c0 07c0 08c0 09c0 0ac0 0bc0 0cc0 0dc0 0ec0 0fc0")),
         Type::Map},
        // The any-value member writes each kind at its full width, whatever the value.
        {"int8 fixed", [](Writer& w) { w.Int8Fixed(1); }, Hex("d0 01"), Type::Int},
        {"uint8 fixed", [](Writer& w) { w.UInt8Fixed(1); }, Hex("cc 01"), Type::UInt},
        {"int16 fixed", [](Writer& w) { w.Int16Fixed(-2); }, Hex("d1 ff fe"), Type::Int},
        {"uint16 fixed", [](Writer& w) { w.UInt16Fixed(2); }, Hex("cd 00 02"), Type::UInt},
        {"int32 fixed zero", [](Writer& w) { w.Int32Fixed(0); }, Hex("d2 00 00 00 00"), Type::Int},
        {"uint32 fixed", [](Writer& w) { w.UInt32Fixed(3); }, Hex("ce 00 00 00 03"), Type::UInt},
        {"int64 fixed", [](Writer& w) { w.Int64Fixed(4); }, Hex("d3 00 00 00 00 00 00 00 04"), Type::Int},
        {"uint64 fixed", [](Writer& w) { w.UInt64Fixed(5); }, Hex("cf 00 00 00 00 00 00 00 05"), Type::UInt},
        {"timestamp32", [](Writer& w) { w.Timestamp(1, 0); }, Hex("d6 ff 00 00 00 01"), Type::Ext},
        {"timestamp64", [](Writer& w) { w.Timestamp(1, 1); }, Hex("d7 ff 00 00 00 04 00 00 00 01"),
         Type::Ext},
        {"timestamp96", [](Writer& w) { w.Timestamp(-1, 0); },
         Hex("c7 0c ff 00 00 00 00 ff ff ff ff ff ff ff ff"), Type::Ext},
        {"ext8", [&](Writer& w) { w.Ext(5, b3); }, Hex("c7 03 05 01 02 03"), Type::Ext},
        // Worked records of the save layout.
        {"booster commodity",
         [](Writer& w) {
             // The integer 0 takes one byte, but the double keeps its nine-byte form even though
             // 1000.0 is whole, giving 1 + 1 + 9 = 11 bytes.
             w.ArrayHeader(2);
             w.Int(0);
             w.Float64(1000.0);
         },
         Hex("92 00 cb 40 8f 40 00 00 00 00 00"), Type::Array},
        {"record with retired key",
         [](Writer& w) {
             // The nil holds position 0, so the three values after it stay at positions 1 to 3.
             w.ArrayHeader(4);
             w.Nil();
             w.ArrayHeader(0);
             w.Int(0);
             w.Bool(false);
         },
         Hex("94 c0 90 00 c2"), Type::Array},
        {"event value",
         [](Writer& w) {
             w.ArrayHeader(2);
             // Int32Fixed spends five bytes on 5 where Int would write the single byte 05, so the
             // width survives in the data.
             w.String("a");
             w.Int32Fixed(5);
         },
         Hex("92 a1 61 d2 00 00 00 05"), Type::Array},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes written = Encoded(c.write);
        EXPECT_EQ(written, c.expected);
        size_t used = 0;
        auto decoded = DecodeOne(c.expected, &used);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(used, c.expected.size());
        EXPECT_EQ(decoded->type(), c.type);
        // The marker tells apart forms that hold the same number, such as 00 and d2 00 00 00 00.
        EXPECT_EQ(decoded->Marker(), c.expected[0]);
        // Encoding again must follow the form that was read, not the smallest one: the fixed int32
        // zero has to come back as five bytes.
        EXPECT_EQ(Encoded([&](Writer& w) { Encode(*decoded, w); }), c.expected);
    }
}

TEST(MsgPack, DecodedValuesReadBack) {
    auto record = Decode(Hex("92 00 cb 40 8f 40 00 00 00 00 00"));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->AsArray().size(), 2u);
    EXPECT_EQ(record->AsArray()[1].AsDouble(), 1000.0);
    // Offsets count from the start of the input: 92 is at 0, 00 at 1 and the cb marker at 2.
    EXPECT_EQ(record->AsArray()[1].Offset(), 2u);
    EXPECT_EQ(record->AsArray()[0].AsDouble(), 0.0) << "AsDouble accepts integers";

    auto f = Decode(Hex("ca 3f c0 00 00"));
    EXPECT_EQ(f->AsFloat(), 1.5f);
    auto negZero = Decode(Hex("cb 80 00 00 00 00 00 00 00"));
    // The sign bit is tested because -0.0 == 0.0 is true, so a plain comparison would not notice a
    // lost sign.
    EXPECT_TRUE(std::signbit(negZero->AsDouble()));

    auto map = Decode(Hex("82 a1 62 02 a1 61 01"));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->AsMap().size(), 2u);
    EXPECT_EQ(map->AsMap()[0].first.AsString(), "b") << "map order is kept";
    ASSERT_NE(map->Find("a"), nullptr);
    EXPECT_EQ(map->Find("a")->AsInt64(), 1);
    EXPECT_EQ(map->Find("c"), nullptr);

    // In the 64-bit form the top 30 bits are nanoseconds and the low 34 are seconds. The upper
    // word 00000004 is 1 shifted left by 2, hence 1 nanosecond, and the lower word is 1 second.
    auto ts = Decode(Hex("d7 ff 00 00 00 04 00 00 00 01"));
    ASSERT_TRUE(ts && ts->GetTimestamp());
    EXPECT_EQ(ts->GetTimestamp()->seconds, 1);
    EXPECT_EQ(ts->GetTimestamp()->nanoseconds, 1u);
    // Negative seconds need the 96-bit form: four bytes of nanoseconds, then eight of signed
    // seconds, all ff for -1.
    EXPECT_EQ(Decode(Hex("c7 0c ff 00 00 00 00 ff ff ff ff ff ff ff ff"))->GetTimestamp()->seconds, -1);

    // Type mismatches give neutral values, never a crash.
    auto str = Decode(Hex("a1 61"));
    EXPECT_EQ(str->AsInt64(), 0);
    EXPECT_FALSE(str->GetBool());
    EXPECT_TRUE(str->AsArray().empty());
    EXPECT_TRUE(record->AsString().empty());
}

TEST(MsgPack, TrailingBytesAreIgnoredAndCounted) {
    size_t used = 0;
    auto v = DecodeOne(Hex("93 01 02 03 ff ff"), &used);
    ASSERT_TRUE(v);
    // The array ends after 93 01 02 03. Both ff bytes would be valid values of -1, yet they are
    // neither read nor counted.
    EXPECT_EQ(used, 4u);
    EXPECT_TRUE(Decode(Hex("c0 01")));
}

struct BadCase {
    const char* name;
    Bytes bytes;
    // Where the failing value starts, not where the input ran out. In 92 00 92 01 the inner array
    // at offset 2 promises two elements with one byte left, so 2 is expected.
    size_t offset;
};

// The huge lengths and counts are reported at the container or string that claims them. 82 00 00
// 00 fails at 0 too: two pairs need at least four bytes and only three follow.
TEST(MsgPack, MalformedInputFailsCleanlyWithTheOffset) {
    const std::vector<BadCase> cases = {
        {"empty", {}, 0},
        {"reserved byte", Hex("c1"), 0},
        {"uint16 cut", Hex("cd 01"), 0},
        {"float64 cut", Hex("cb 40 8f"), 0},
        {"fixstr cut", Hex("a3 61 62"), 0},
        {"str32 huge length", Hex("db ff ff ff ff 61"), 0},
        {"bin32 huge length", Hex("c6 7f ff ff ff"), 0},
        {"array32 huge count", Hex("dd ff ff ff ff 00"), 0},
        {"map32 huge count", Hex("df 80 00 00 00 00 00"), 0},
        {"map count needs two bytes each", Hex("82 00 00 00"), 0},
        {"element missing inside the root", Hex("dc 00 18 00 01"), 0},
        {"nested cut", Hex("92 00 92 01"), 2},
        {"cut inside nested string", Hex("92 00 91 a5 61"), 3},
        {"ext cut", Hex("d7 ff 00 00"), 0},
        {"ext32 huge", Hex("c9 ff ff ff ff 01"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so an offset or message left by the previous case cannot
        // satisfy the checks.
        DecodeError error;
        EXPECT_FALSE(Decode(c.bytes, &error));
        EXPECT_EQ(error.offset, c.offset);
        EXPECT_FALSE(error.message.empty());
    }
}

TEST(MsgPack, EveryProperPrefixOfARecordFails) {
    const Bytes record = Hex("91 92 92 00 cb 40 8f 40 00 00 00 00 00 92 14 cb 3f f0 00 00 00 00 00 00");
    // Shows that the full 24 bytes decode, so each failure below comes from the cut alone.
    ASSERT_TRUE(Decode(record));
    for (size_t n = 0; n < record.size(); ++n) {
        DecodeError error;
        EXPECT_FALSE(Decode(std::span(record).first(n), &error)) << n;
        // The offset may equal n but not pass it; for the empty prefix it must be 0.
        EXPECT_LE(error.offset, n);
    }
}

// The writer grows its buffer ahead; what callers see is only what was written.
TEST(MsgPack, WriterShowsOnlyWhatWasWrittenAndKeepsGoing) {
    Writer w;
    w.UInt(5);
    EXPECT_EQ(w.Bytes(), Hex("05"));
    w.String(std::string(40, 'x'));
    w.Float64(1.0);
    const auto bytes = w.Take();
    // 05 takes 1 byte, the string header d9 28 takes 2, the text 40, and the double 9. The
    // string's marker is therefore at index 1.
    ASSERT_EQ(bytes.size(), 1u + 2 + 40 + 9);
    EXPECT_EQ(bytes[1], 0xd9);
    // Take hands over the content and leaves the Writer empty and ready for further writes.
    EXPECT_TRUE(w.Bytes().empty());
    w.Nil();
    // Discards the nil just written, so only the c3 of the next call remains.
    w.Clear();
    w.Bool(true);
    EXPECT_EQ(w.Take(), Hex("c3"));
}

TEST(MsgPack, LimitsAreEnforced) {
    // 65 one-element arrays around a nil. The 65th marker, at offset 64, is the first one too
    // deep; removing one marker leaves the 64 levels that pass.
    Bytes deep(65, 0x91);
    deep.push_back(0xc0);
    DecodeError error;
    EXPECT_FALSE(Decode(deep, &error));
    EXPECT_EQ(error.message, "nesting deeper than the limit");
    EXPECT_EQ(error.offset, 64u);
    deep.erase(deep.begin());
    EXPECT_TRUE(Decode(deep)) << "64 levels are within the default";

    Limits small;
    small.maxStringBytes = 4;
    EXPECT_FALSE(Decode(Hex("a5 61 62 63 64 65"), &error, small));
    EXPECT_EQ(error.message, "length over the limit");
    EXPECT_TRUE(Decode(Hex("a4 61 62 63 64"), &error, small));

    // The string limit set above stays in force, as the same object is reused. With 3 here an
    // array of three elements is refused and one of two passes, so this is not simply the longest
    // array allowed.
    small.maxElements = 3;
    EXPECT_FALSE(Decode(Hex("93 01 02 03"), &error, small));
    EXPECT_TRUE(Decode(Hex("92 01 02"), &error, small));

    // These three bytes passed under the other limits just above, so only the total of 2 can be
    // what refuses them.
    small.maxTotalBytes = 2;
    EXPECT_FALSE(Decode(Hex("92 01 02"), &error, small));
}

}  // namespace
}  // namespace engine::msgpack
