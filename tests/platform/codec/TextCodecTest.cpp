/*
 * Checks the text-side codecs with known vectors, round trips and damaged input: Base64, Brotli
 * and its Base64 form, SHA-1, GUIDs, version numbers, byte order marks and JSON. Failures come
 * back as results that test false, and several tests also look at the error text. The Brotli tests
 * share a generated JSON payload, which is turned into bytes, compressed, restored and compared
 * with the original.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/codec/Base64.h"
#include "platform/codec/Brotli.h"
#include "platform/codec/Guid.h"
#include "platform/codec/Json.h"
#include "platform/codec/Sha1.h"
#include "platform/codec/TextEncoding.h"
#include "platform/codec/Version.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A level-like JSON text of about the size the server sends.
std::string LevelJson(int cars) {
    // The ordered type keeps keys as inserted, which lets a later test compare the dumped text
    // exactly.
    nlohmann::ordered_json level;
    level["level"] = 42;
    level["timeLimit"] = 120.5;
    for (int i = 0; i < cars; ++i) {
        // The first push_back turns the null "cars" entry into an array, so with zero cars the key
        // does not appear.
        level["cars"].push_back(
            {{"id", i}, {"color", i % 7}, {"x", i * 1.25}, {"y", -i * 0.5}, {"dir", "left"}});
    }
    return level.dump();
}

TEST(Base64, Rfc4648VectorsBothWays) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, ToBytes(plain));
    }
    // The 24 bits split into the six-bit values 62, 63, 62, 63, the two places where the standard
    // and URL alphabets differ.
    const Bytes high = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(Base64::Encode(high), "+/+/") << "standard alphabet, not the URL one";
}

TEST(Base64, StrictDecodeRefusesDamagedTexts) {
    // Besides wrong lengths, whitespace and misplaced padding, the list has unused bits that are
    // not zero. "f" encodes as "Zg=="; "Zh==" would give the same byte but sets a bit below it, so
    // it is refused, as is "Zm9=".
    for (const char* bad : {"Zm9", "Zm=v", "Zm9v\n", "Zm 9v",
                            "Zg=", "====", "Z===", "Zm9v====", "Zh==", "Zm9=", "Zm-_", "Zg==Zg=="}) {
        auto result = Base64::Decode(bad);
        EXPECT_FALSE(result) << bad;
        EXPECT_FALSE(result.error().empty());
    }
}

TEST(Brotli, RoundTripsAtEveryQualityIncludingEmpty) {
    const std::string json = LevelJson(40);
    for (int quality = Brotli::kMinQuality; quality <= Brotli::kMaxQuality; ++quality) {
        // Empty input still compresses to a stream of its own; zero bytes are not a valid stream,
        // as a later test checks.
        for (const std::string& input : {std::string(), json}) {
            auto text = Brotli::CompressToBase64(ToBytes(input), quality);
            ASSERT_TRUE(text) << text.error();
            auto back = Brotli::DecompressBase64(*text);
            ASSERT_TRUE(back) << back.error();
            EXPECT_EQ(*back, ToBytes(input)) << "quality " << quality;
        }
    }
    // Repeats the round trip on raw bytes with the smallest window, and expects under a quarter of
    // the original size.
    auto small = Brotli::Compress(ToBytes(json), 5, Brotli::kMinWindow);
    ASSERT_TRUE(small);
    EXPECT_LT(small->size(), json.size() / 4);
    EXPECT_EQ(*Brotli::Decompress(*small), ToBytes(json));
}

TEST(Brotli, LevelTextSurvivesTheTextForm) {
    const std::string json = LevelJson(1000);
    ASSERT_GT(json.size(), 30000u);
    auto text = Brotli::CompressToBase64(ToBytes(json), 5);
    ASSERT_TRUE(text);
    auto bytes = Brotli::DecompressBase64(*text);
    ASSERT_TRUE(bytes);
    // ParseOrdered is needed for the comparison below: sorted keys would put "cars" before "level"
    // and change the dump.
    auto parsed = Json::ParseOrdered(std::string(bytes->begin(), bytes->end()));
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(parsed->dump(), json);
}

TEST(Brotli, BadParametersAndDamagedStreamsAreErrors) {
    const Bytes input = ToBytes(LevelJson(20));
    // Brotli qualities run from 0 to 11 and window sizes from 10 to 24 bits, so these four calls
    // each step just outside one end.
    EXPECT_FALSE(Brotli::Compress(input, 12));
    EXPECT_FALSE(Brotli::Compress(input, -1));
    EXPECT_FALSE(Brotli::Compress(input, 5, 9));
    EXPECT_FALSE(Brotli::Compress(input, 5, 25));

    const Bytes stream = *Brotli::Compress(input, 9);
    EXPECT_FALSE(Brotli::Decompress({})) << "no stream at all";
    // Cuts after the first byte, in the middle and just before the last byte; even one missing
    // byte must be an error.
    for (size_t cut : {size_t{1}, stream.size() / 2, stream.size() - 1}) {
        auto r = Brotli::Decompress(std::span(stream).first(cut));
        EXPECT_FALSE(r) << "cut at " << cut;
    }
    Bytes trailing = stream;
    // The stream itself is complete here, so the extra byte must be reported by its own message.
    trailing.push_back(0);
    EXPECT_EQ(Brotli::Decompress(trailing).error(), "data after the end of the Brotli stream");
    Bytes garbage = ToBytes("this is not a brotli stream at all");
    EXPECT_FALSE(Brotli::Decompress(garbage));
    EXPECT_FALSE(Brotli::DecompressBase64("not base64!"));
}

TEST(Brotli, OutputCapStopsABomb) {
    // 4 MiB of zeros shrink to under 2000 bytes, so the input size gives no hint of the output
    // size.
    const Bytes zeros(4u << 20, 0);
    const Bytes bomb = *Brotli::Compress(zeros, 5);
    ASSERT_LT(bomb.size(), 2000u);
    // 1 << 20 is the 1048576 named in the message. The cap is inclusive, as the last check passes
    // with a limit equal to the output size.
    auto capped = Brotli::Decompress(bomb, 1u << 20);
    ASSERT_FALSE(capped);
    EXPECT_EQ(capped.error(), "Brotli output larger than 1048576 bytes");
    EXPECT_EQ(Brotli::Decompress(bomb, zeros.size())->size(), zeros.size()) << "exactly the cap is allowed";
}

TEST(Sha1, KnownVectorsAsLowerCaseHex) {
    // The last text contains multi-byte UTF-8 characters, written as escapes so that the hashed
    // bytes are fixed.
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {"h\xc3\xa9llo w\xc3\xb6rld \xe2\x9c\x93", "a5e7f35caea50aa6f3bc37d2f24a540fc0b3cb32"},
    };
    for (const auto& [text, hex] : vectors) EXPECT_EQ(Sha1::HexOfText(text), hex) << text;
}

TEST(Guid, RandomV4TextFormAndParse) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = Guid::NewRandom().ToString();
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text[8], '-');
        EXPECT_EQ(text[13], '-');
        // Index 14 is the version digit. Index 19 carries the variant, whose top two bits are 10,
        // leaving only 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        for (char c : text) EXPECT_TRUE(c == '-' || std::isdigit(c) || (c >= 'a' && c <= 'f')) << text;
        seen.insert(text);
        EXPECT_EQ(Guid::Parse(text)->ToString(), text);
    }
    EXPECT_EQ(seen.size(), 200u);

    uint32_t next = 0;
    // The generator supplies 32-bit words: the first becomes the first eight digits, the rest are
    // all ones. Two places still change, ffff to 4fff for the version and ffff to bfff for the
    // variant, where 1111 becomes 1011.
    const Guid scripted = Guid::NewRandom([&next] { return next++ == 0 ? 0x01234567u : 0xffffffffu; });
    EXPECT_EQ(scripted.ToString(), "01234567-ffff-4fff-bfff-ffffffffffff");
    EXPECT_EQ(scripted.Version(), 4);

    EXPECT_EQ(Guid::Parse("0123ABCD-0000-4000-8000-00000000FFFF")->ToString(),
              "0123abcd-0000-4000-8000-00000000ffff");
    // Only the plain 36-character form parses: no missing or shifted dashes, braces, short text or
    // non-hex digits. Upper case is accepted but printed in lower case.
    for (const char* bad : {"", "0123abcd00004000800000000000ffff", "0123abcd-0000-4000-8000-00000000fff",
                            "{0123abcd-0000-4000-8000-00000000ffff}", "0123abcd-0000-4000-8000-00000000fffg",
                            "0123abc-d0000-4000-8000-00000000ffff"}) {
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
    }
}

struct VersionCase {
    const char* a;
    const char* b;
    // The default result, where a missing part ranks below any written one, even 0: "1.2" against
    // "1.2.0" gives -1.
    int lowerThanAny;
    // The result when a missing part counts as 0, which makes "1.2" and "1.2.0" equal.
    int zero;
};

TEST(Version, ComparesPartByPartAsNumbers) {
    const std::vector<VersionCase> cases = {
        {"1.10.0", "1.9.3", 1, 1},  {"1.9.3", "1.10.0", -1, -1}, {"2.0", "2.0", 0, 0},
        {"1.2", "1.2.0", -1, 0},    {"1.2.0.0", "1.2", 1, 0},    {"1.2.1", "1.2", 1, 1},
        {"0.0.1", "0.0.0.9", 1, 1}, {"10", "9.99", 1, 1},        {"01.2", "1.2", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Version::CompareText(c.a, c.b), c.lowerThanAny) << c.a << " vs " << c.b;
        EXPECT_EQ(Version::CompareText(c.a, c.b, Version::MissingPart::Zero), c.zero) << c.a << " vs " << c.b;
    }
    // As numbers 9 is below 10; comparing the text would give the opposite order.
    EXPECT_LT(*Version::Parse("1.9.3"), *Version::Parse("1.10.0"));
    EXPECT_EQ(Version::Parse("1.02.3")->ToString(), "1.2.3");
}

TEST(Version, NonNumericTextIsNotAVersion) {
    // Five parts are one too many, and 2147483648 is one above the largest 32-bit signed integer,
    // which is accepted below.
    for (const char* bad :
         {"", "1.", ".1", "1..2", "1.2a", "v1.2", "1.-2", " 1.2", "1.2.3.4.5", "1.2147483648"}) {
        EXPECT_FALSE(Version::Parse(bad)) << bad;
    }
    // Text that does not parse yields no ordering at all, rather than counting as lower or equal.
    EXPECT_EQ(Version::CompareText("1.2", "beta"), std::nullopt);
    EXPECT_TRUE(Version::Parse("1.2147483647"));
}

TEST(TextEncoding, ByteOrderMarkSelectsTheEncoding) {
    const std::string expected = "A\xc3\xa9\xf0\x9f\x98\x80";  // A, e-acute, an emoji
    // Without a mark the bytes are read as UTF-8. The UTF-32 little-endian mark ff fe 00 00 begins
    // with the UTF-16 one, so the longer mark has to be recognised first. In UTF-16 the emoji is
    // the surrogate pair d83d de00.
    const std::vector<Bytes> inputs = {
        {'A', 0xc3, 0xa9, 0xf0, 0x9f, 0x98, 0x80},
        {0xef, 0xbb, 0xbf, 'A', 0xc3, 0xa9, 0xf0, 0x9f, 0x98, 0x80},
        {0xff, 0xfe, 'A', 0, 0xe9, 0, 0x3d, 0xd8, 0x00, 0xde},
        {0xfe, 0xff, 0, 'A', 0, 0xe9, 0xd8, 0x3d, 0xde, 0x00},
        {0xff, 0xfe, 0, 0, 'A', 0, 0, 0, 0xe9, 0, 0, 0, 0x00, 0xf6, 0x01, 0},
        {0, 0, 0xfe, 0xff, 0, 0, 0, 'A', 0, 0, 0, 0xe9, 0, 0x01, 0xf6, 0x00},
    };
    for (const auto& input : inputs) EXPECT_EQ(TextEncoding::DecodeWithBom(input), expected);
    // The code unit d800 has no partner and the final 'C' is half a unit; each becomes U+FFFD,
    // while the B between them survives.
    const Bytes loneSurrogate = {0xff, 0xfe, 0x00, 0xd8, 'B', 0, 'C'};
    EXPECT_EQ(TextEncoding::DecodeWithBom(loneSurrogate),
              "\xef\xbf\xbd"
              "B\xef\xbf\xbd");
}

TEST(Json, MalformedTextIsAnErrorNotAnException) {
    EXPECT_FALSE(Json::Parse("{\"a\": "));
    EXPECT_FALSE(Json::Parse(""));
    // "b" stays ahead of "a", showing that input order is kept and not sorted.
    auto ok = Json::ParseOrdered(R"({"b":1,"a":2})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->dump(), R"({"b":1,"a":2})");
}

}  // namespace
}  // namespace engine
