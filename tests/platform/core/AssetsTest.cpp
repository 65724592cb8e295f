/*
 * Checks how extensionless asset paths under one root folder become typed objects, and what is
 * logged when they cannot. The fixture points the process-wide Assets root at its own temporary
 * folder and captures the log; its tests write small files there, load them through Get, Read,
 * List or AssetRef, and compare values and messages. Pictures and sounds are assembled byte by
 * byte by the helpers, so their dimensions and lengths are known exactly. The SVG tests use no
 * files and pass text straight to the functions that inspect it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/AssetRef.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "tests/platform/core/FieldTestTypes.h"
#include "tests/support/TempDir.h"

namespace fieldtest {

struct SoundEntry {
    std::string name;
    float volume = 1.0f;
    engine::AssetRef<engine::AudioClip> clip;
};
// Keys absent from the JSON are taken from a default-constructed SoundEntry, so the member
// initialisers above are the file format's defaults. A field left out of this list would be
// neither read nor written. The macro has to sit in the type's own namespace for the JSON library
// to find its functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SoundEntry, name, volume, clip)

struct SoundConfigs {
    std::vector<SoundEntry> sounds;
    // Deliberately not zero: a key that is missing must give 3, which a merely zeroed field could
    // not imitate.
    int version = 3;
    std::string title = "Sounds";
    Suit suit = Suit::Spades;
    engine::Color tint = engine::Color::red;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SoundConfigs, sounds, version, title, suit, tint)

namespace {

using engine::Assets;

class AssetsTest : public ::testing::Test {
protected:
    // Runs before each test body, when the new folder already exists. The cache test compares
    // fileReads() with absolute numbers, so it relies on the count starting from zero after this
    // call.
    void SetUp() override { Assets::SetRoot(dir.Path()); }

    testkit::TempDir dir;
    engine::LogCapture log;
};

// ---- small file writers

void Put32BigEndian(std::string& out, std::uint32_t v) {
    // The shift must be signed, since the loop ends when it reaches -8; an unsigned one would wrap
    // and never go below zero. 0x01020304 is written as 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Put32LittleEndian(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift <= 24; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Put16LittleEndian(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// The bitwise CRC-32 that PNG chunks carry. Reading the data as unsigned char keeps bytes from
// 0x80 up from being sign-extended into the high bits. Empty data gives 0.
std::uint32_t Crc32(const std::string& data) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        c ^= byte;
        // The subtraction yields all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// The length counts the data alone, while the checksum covers type and data together. An empty
// chunk such as IEND therefore takes 12 bytes: length 0, four letters and the CRC.
std::string PngChunk(const std::string& type, const std::string& data) {
    std::string out;
    Put32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    out += type + data;
    Put32BigEndian(out, Crc32(type + data));
    return out;
}

// An RGBA picture with every pixel `rgba`, its samples in one stored (uncompressed) deflate block.
std::string Png(int width, int height, std::uint32_t rgba) {
    // Each row is one filter byte plus four bytes per pixel, so a 3 by 2 picture makes 2 * (1 +
    // 12) = 26 bytes.
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < width; ++x) Put32BigEndian(raw, rgba);
    }
    std::string z = "\x78\x01";
    // Marks the block as the last one and as stored. Its length field has 16 bits, so the rows
    // together must not exceed 65535 bytes; keep test pictures small.
    z += '\x01';
    Put16LittleEndian(z, static_cast<std::uint16_t>(raw.size()));
    // A stored block repeats its length with the bits inverted, and decoders reject a mismatch.
    // For 26 bytes the pair is 0x001A and 0xFFE5.
    Put16LittleEndian(z, static_cast<std::uint16_t>(~raw.size()));
    z += raw;
    // Adler-32 of the uncompressed rows, which closes the zlib stream. Unlike the block lengths
    // above, it is stored big-endian.
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32BigEndian(z, (b << 16) | a);
    std::string header;
    Put32BigEndian(header, static_cast<std::uint32_t>(width));
    Put32BigEndian(header, static_cast<std::uint32_t>(height));
    // Eight bits per sample, colour type 6 (RGBA), and zeros for compression, filter and
    // interlace. The explicit count of 5 is needed because the text would otherwise end at the
    // first zero byte.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", z) +
           PngChunk("IEND", "");
}

// Mono 16-bit PCM with a chunk of odd size before the samples, as editors leave them.
std::string Wav(int frequency, int frames) {
    std::string fmt;
    Put16LittleEndian(fmt, 1);
    Put16LittleEndian(fmt, 1);
    Put32LittleEndian(fmt, static_cast<std::uint32_t>(frequency));
    // Bytes per second: one channel of two-byte samples, so 8000 Hz gives 16000.
    Put32LittleEndian(fmt, static_cast<std::uint32_t>(frequency * 2));
    Put16LittleEndian(fmt, 2);
    Put16LittleEndian(fmt, 16);
    std::string body = "WAVE";
    body += "fmt ";
    Put32LittleEndian(body, 16);
    body += fmt;
    body += "LIST";
    // The declared size is 3, but four bytes follow: RIFF pads odd chunks to an even offset
    // without counting the pad. A reader that skips just 3 bytes lands on the zero and misses the
    // data chunk.
    Put32LittleEndian(body, 3);
    body += std::string("abc\0", 4);
    body += "data";
    Put32LittleEndian(body, static_cast<std::uint32_t>(frames * 2));
    body += std::string(static_cast<std::size_t>(frames) * 2, '\0');
    std::string out = "RIFF";
    // Counts everything after this field, including the WAVE tag, but not the first eight bytes of
    // the file.
    Put32LittleEndian(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

// ---- tests

TEST_F(AssetsTest, ListsAFolderInNameOrderOncePerAsset) {
    // The contents do not matter here: even a.png holds "{}", so listing goes by names. a.json and
    // a.png share one entry, the hidden file and the subfolder's file drop out, and "Level
    // 1.5.txt" loses just its last extension. Capitals sort before small letters, as in byte
    // order.
    for (const char* name :
         {"b.json", "a.json", "C.json", "a.png", "Level 1.5.txt", ".hidden.json", "sub/x.json"})
        dir.WriteFile(std::string("GUI/Dialogs/Preloads/") + name, "{}");
    EXPECT_EQ(Assets::List("GUI/Dialogs/Preloads"),
              (std::vector<std::string>{"GUI/Dialogs/Preloads/C", "GUI/Dialogs/Preloads/Level 1.5",
                                        "GUI/Dialogs/Preloads/a", "GUI/Dialogs/Preloads/b"}));
    // A trailing slash on the folder is accepted and not doubled in the results. Asking for a type
    // narrows the list to the extensions that type loads.
    EXPECT_EQ(Assets::List<engine::Template>("GUI/Dialogs/Preloads/"),
              (std::vector<std::string>{"GUI/Dialogs/Preloads/C", "GUI/Dialogs/Preloads/a",
                                        "GUI/Dialogs/Preloads/b"}));
    EXPECT_EQ(Assets::List<engine::Sprite>("GUI/Dialogs/Preloads"),
              (std::vector<std::string>{"GUI/Dialogs/Preloads/a"}));
    EXPECT_TRUE(Assets::List("Nowhere").empty());
}

TEST_F(AssetsTest, ConfigurationKeysTheFileLeavesOutKeepTheirDefaults) {
    dir.WriteFile("Configs/SoundConfigs.json", R"({
      // designers may comment
      "sounds": [{"name": "click"}, {"name": "bgm", "volume": 0.5, "clip": "Sounds/bgm"}],
      "suit": "Hearts", "tint": "#00FF00"})");
    auto config = Assets::Get<SoundConfigs>("Configs/SoundConfigs");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->version, 3);
    EXPECT_EQ(config->title, "Sounds");
    EXPECT_EQ(config->suit, Suit::Hearts);
    EXPECT_EQ(config->tint.g, 1.0f);
    ASSERT_EQ(config->sounds.size(), 2u);
    EXPECT_EQ(config->sounds[0].volume, 1.0f);
    EXPECT_TRUE(config->sounds[0].clip.empty());
    EXPECT_EQ(config->sounds[1].clip.path(), "Sounds/bgm");
    EXPECT_TRUE(log.Texts().empty());

    // The text "x" cannot become an int, so the whole record is refused instead of falling back to
    // the default version. Defaults cover missing keys, not wrong ones.
    dir.WriteFile("Configs/Numbers.json", R"({"suit": 5, "version": "x"})");
    EXPECT_FALSE(Assets::Get<SoundConfigs>("Configs/Numbers"));
    EXPECT_TRUE(log.ContainsSubstring("Cannot read the configuration asset 'Configs/Numbers.json': "));
    dir.WriteFile("Configs/Broken.json", "{");
    EXPECT_FALSE(Assets::Get<SoundConfigs>("Configs/Broken"));
    EXPECT_TRUE(log.Contains("Cannot read the configuration asset 'Configs/Broken.json': not valid JSON"));
}

TEST_F(AssetsTest, AConfigurationThatCannotBeARecordIsNamedWithWhatWasExpected) {
    // Puts nested arrays inside an object, so the top level has the right shape and the depth
    // check is what stops the file.
    const auto deep = [](int depth) {
        return "{\"sounds\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    struct Case {
        std::string text;
        std::string message;  // after the file's name
    };
    const Case cases[] = {
        {std::string(2000, '[') + std::string(2000, ']'), "expected an object at the top, found an array"},
        {"7", "expected an object at the top, found a number"},
        {deep(2000), "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        dir.WriteFile("Configs/Shape.json", c.text);
        log.Clear();
        // Read is used because the same path is rewritten for each case and Read bypasses the
        // cache. The first case is 2000 levels deep yet reports the wrong top-level type, so that
        // message takes precedence over the depth one.
        EXPECT_FALSE(Assets::Read<SoundConfigs>("Configs/Shape")) << c.message;
        EXPECT_TRUE(log.Contains("Cannot read the configuration asset 'Configs/Shape.json': " + c.message))
            << c.message;
    }
    // Sixty arrays inside the object make 61 levels, under the limit of 64. The record itself need
    // not load; the test only rules out the depth message.
    dir.WriteFile("Configs/Shape.json", deep(60));  // as deep as a record could sensibly go
    log.Clear();
    Assets::Read<SoundConfigs>("Configs/Shape");
    EXPECT_FALSE(log.ContainsSubstring("nested deeper"));
}

TEST_F(AssetsTest, SpriteSizesComeFromTheHeadersAndMatchTheDecodedPictures) {
    dir.WriteFile("Sprites/coin.png", Png(3, 2, 0xFF000080));
    dir.WriteFile(
        "Sprites/star.svg",
        R"(<?xml version="1.0"?><!-- a star --><svg xmlns="http://www.w3.org/2000/svg" width="40.5" height="12pt"><rect width="5" height="5"/></svg>)");
    dir.WriteFile(
        "Sprites/box.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" viewBox="0 0 64 48"><rect width="5" height="5"/></svg>)");
    struct Expect {
        const char* path;
        int width, height;
    };
    // Fractions round up, so 40.5 becomes 41; points convert at 96/72, so 12pt becomes 16. The
    // box's percentage width gives no pixel size, so its viewBox supplies 64 by 48.
    for (Expect e :
         {Expect{"Sprites/coin", 3, 2}, Expect{"Sprites/star", 41, 16}, Expect{"Sprites/box", 64, 48}}) {
        auto sprite = Assets::Get<engine::Sprite>(e.path);
        ASSERT_TRUE(sprite) << e.path;
        EXPECT_EQ(sprite->width, e.width) << e.path;
        EXPECT_EQ(sprite->height, e.height) << e.path;
        // Drops the eight characters of "Sprites/", leaving the bare asset name.
        EXPECT_EQ(sprite->name(), std::string(e.path).substr(8));
        auto pixels = sprite->Pixels();
        ASSERT_TRUE(pixels) << e.path;
        EXPECT_EQ(pixels->width, e.width) << e.path;
        EXPECT_EQ(pixels->height, e.height) << e.path;
    }
    auto pixels = Assets::Get<engine::Sprite>("Sprites/coin")->Pixels();
    // The colour keeps its full 0xFF beside an alpha of 0x80, so samples are not premultiplied.
    EXPECT_EQ(std::vector<std::uint8_t>(pixels->rgba.begin(), pixels->rgba.begin() + 4),
              (std::vector<std::uint8_t>{0xFF, 0x00, 0x00, 0x80}));

    // An SVG cut short has its size in its first line but draws nothing: it is named instead.
    const std::string star = dir.ReadFile("Sprites/star.svg");
    dir.WriteFile("Sprites/cut.svg", star.substr(0, star.size() / 2));
    EXPECT_FALSE(Assets::Get<engine::Sprite>("Sprites/cut"));
    EXPECT_TRUE(
        log.Contains("Cannot read the picture 'Sprites/cut.svg': it ends before its closing </svg> tag"));
    dir.WriteFile("Sprites/fake.png", "not a picture");
    EXPECT_FALSE(Assets::Get<engine::Sprite>("Sprites/fake"));
    EXPECT_TRUE(log.Contains("Cannot read the picture 'Sprites/fake.png'"));
}

TEST(SvgSize, ReadsTheRootElementsSize) {
    struct Case {
        std::string svg;
        std::optional<std::pair<int, int>> size;
    };
    // Units become pixels at 96 per inch: 10mm is 37.8 and gives 38, while 20.2 gives 21. A
    // viewBox counts when neither side has a usable length; one absolute side alone yields no
    // size. The long prologue checks that a byte order mark and a DOCTYPE containing its own ">"
    // are skipped.
    const Case cases[] = {
        {R"(<svg width="40" height="30">)", std::pair{40, 30}},
        {R"(<svg height='30px' width='40px'/>)", std::pair{40, 30}},
        {"\xEF\xBB\xBF<!DOCTYPE svg [<!ENTITY a 'b'>]>\n<svg\nwidth=\"1in\" height=\"10mm\">",
         std::pair{96, 38}},
        {R"(<svg viewBox="0,0,20.2,10">)", std::pair{21, 10}},
        {R"(<svg width="50%" height="100%" viewBox="0 0 20 10">)", std::pair{20, 10}},
        {R"(<svg width="20" viewBox="0 0 20 10">)", std::nullopt},  // half a size: the decoder decides
        {R"(<svg width="3em" height="2em">)", std::nullopt},
        {R"(<svg>)", std::nullopt},
        {R"(<html><svg width="1" height="1">)", std::nullopt},
        {R"(<svg width="40" height=)", std::nullopt},
    };
    for (const auto& c : cases) {
        auto size = engine::ReadSvgSize(c.svg);
        // Must stop the test on a mismatch, because the next line dereferences the expected size
        // whenever a size was read.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.svg;
        if (size) EXPECT_EQ(std::pair(size->width, size->height), *c.size) << c.svg;
    }
}

// Accepts white space inside the closing tag, a trailing comment and a self-closing root. A closed
// inner group, a partial closing tag or an unfinished comment does not count as the end.
TEST(SvgComplete, TheDrawingRunsToItsRootsClosingTag) {
    EXPECT_TRUE(engine::SvgComplete(R"(<svg width="1" height="1"><rect/></svg>)"));
    EXPECT_TRUE(engine::SvgComplete("<svg width=\"1\" height=\"1\"><rect/></svg >\n<!-- made by hand -->\n"));
    EXPECT_TRUE(engine::SvgComplete(R"(<?xml version="1.0"?><svg width="1" height="1"/>)"));
    EXPECT_FALSE(engine::SvgComplete(R"(<svg width="1" height="1"><rect/>)"));
    EXPECT_FALSE(engine::SvgComplete(R"(<svg width="1" height="1"><rect/></sv)"));
    EXPECT_FALSE(engine::SvgComplete(R"(<svg width="1" height="1"><g><rect/></g>)"));
    EXPECT_FALSE(engine::SvgComplete(R"(<svg width="1" height="1"><rect/><!-- cut)"));
}

TEST_F(AssetsTest, TextsAndFontsByPath) {
    dir.WriteFile("Levels/Level 1.txt", "level text");
    dir.WriteFile("Fonts/Main.ttf", "font");
    EXPECT_EQ(Assets::Get<engine::TextAsset>("Levels/Level 1")->text, "level text");
    // The file holds just the word "font", so loading a Font does not validate the font data.
    EXPECT_TRUE(Assets::Get<engine::Font>("Fonts/Main"));

    std::istringstream whole(Wav(8000, 12000));
    auto info = engine::ReadWavInfo(whole);
    ASSERT_TRUE(info);
    // 12000 frames at 8000 per second last 1.5 seconds, which also requires the odd chunk before
    // the samples to be skipped properly.
    EXPECT_DOUBLE_EQ(info->length, 1.5);
    // Thirty bytes end inside the fmt chunk: its 16 bytes of content start at offset 20.
    std::istringstream truncated(Wav(8000, 10).substr(0, 30));
    EXPECT_FALSE(engine::ReadWavInfo(truncated));
}

TEST_F(AssetsTest, MissingAssetsGiveNoneSilentlyAndPathsStayInside) {
    EXPECT_FALSE(Assets::Get<engine::TextAsset>("Texts/Missing"));
    EXPECT_FALSE(Assets::Get<engine::Template>("Dialogs/Missing"));
    EXPECT_FALSE(Assets::Get<SoundConfigs>("Configs/Missing"));
    EXPECT_TRUE(log.Texts().empty());

    testkit::TempDir outside;
    outside.WriteFile("secret.txt", "secret");
    std::filesystem::create_directories(dir / "Texts");
    std::filesystem::create_symlink(outside / "secret.txt", dir / "Texts/link.txt");
    dir.WriteFile("Texts/ok.txt", "fine");
    // Several of these name the existing Texts/ok.txt in another spelling, so they are refused for
    // their form, not for a missing file. A refused path logs exactly one warning, whereas a
    // well-formed path to nothing logs none.
    for (std::string path : {"../secret", "Texts/../../secret", "/etc/passwd", "Texts//ok", "./Texts/ok",
                             "Texts\\ok", "C:/Texts/ok", ""}) {
        log.Clear();
        EXPECT_FALSE(Assets::Get<engine::TextAsset>(path)) << path;
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u) << path;
    }
    // A link inside the folder that leads out of it is no way out either.
    EXPECT_FALSE(Assets::Get<engine::TextAsset>("Texts/link"));
    EXPECT_EQ(Assets::Get<engine::TextAsset>("Texts/ok")->text, "fine");
    EXPECT_EQ(Assets::List("Texts"), (std::vector<std::string>{"Texts/ok"}));
}

TEST_F(AssetsTest, TheCacheReadsOncePerKindAndPathUntilTheRootChanges) {
    dir.WriteFile("Sprites/coin.png", Png(1, 1, 0));
    dir.WriteFile("Sprites/coin.json", R"({"version": 9})");
    auto first = Assets::Get<engine::Sprite>("Sprites/coin");
    EXPECT_EQ(Assets::Get<engine::Sprite>("Sprites/coin"), first);
    EXPECT_EQ(Assets::fileReads(), 1);
    // The same path as another kind is another asset.
    EXPECT_EQ(Assets::Get<SoundConfigs>("Sprites/coin")->version, 9);
    EXPECT_EQ(Assets::fileReads(), 2);
    // Read bypasses the cache.
    EXPECT_NE(Assets::Read<engine::Sprite>("Sprites/coin"), first);
    EXPECT_EQ(Assets::fileReads(), 3);

    // Entries still held elsewhere survive, so the next Get returns the same object. The later
    // total of 4, not 5, shows that this lookup did not reread the file.
    Assets::UnloadUnused();  // `first` is still held
    EXPECT_EQ(Assets::Get<engine::Sprite>("Sprites/coin"), first);
    first.reset();
    Assets::UnloadUnused();
    Assets::Get<engine::Sprite>("Sprites/coin");
    EXPECT_EQ(Assets::fileReads(), 4);

    engine::AssetRef<engine::Sprite> ref("Sprites/coin");
    EXPECT_EQ(ref.Get()->width, 1);
    EXPECT_FALSE(engine::AssetRef<engine::Sprite>().Get());
}

}  // namespace
}  // namespace fieldtest
