/*
 * Works out what picture and sound files hold, mostly without decoding them: a PNG's size from its
 * fixed header, an SVG's from its root element, and a WAV's format and length from its chunk
 * headers. The SVG side is a chain: SkipPrologue finds the root, ReadRootAttributes cuts out its
 * size attributes, and SvgLength or ViewBoxSize turns them into numbers that are rounded up to
 * whole pixels. The attribute views point into the caller's text, so that text must outlive them.
 * Full decoding goes through SDL2_image, and a sprite puts it off until its pixels are asked for.
 */
#include "platform/core/AssetKinds.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {
namespace {

// PNG stores numbers high byte first: 00 00 01 00 is 256. The casts come before the shifts because
// a byte of 0x80 or more shifted by 24 would not fit a signed int.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// RIFF stores numbers low byte first: 00 01 00 00 is 256.
std::uint32_t LittleEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::uint16_t LittleEndian16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// ---- SVG: just enough XML to reach the root element's attributes.

std::size_t SkipPrologue(std::string_view t) {
    // Yields the offset of the first thing that is not white space, a comment, a processing
    // instruction or a document type; npos when one of these is never closed or the text runs out.
    std::size_t i = 0;
    // A UTF-8 byte order mark is not white space to IsSpace, so it is stepped over here.
    if (t.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    while (i < t.size()) {
        while (i < t.size() && IsSpace(t[i])) ++i;
        // Comments must be tested before the document type, since "<!--" also begins with "<!".
        if (t.compare(i, 4, "<!--") == 0) {
            std::size_t end = t.find("-->", i + 4);
            if (end == std::string_view::npos) return std::string_view::npos;
            i = end + 3;
        } else if (t.compare(i, 2, "<?") == 0) {
            std::size_t end = t.find("?>", i + 2);
            if (end == std::string_view::npos) return std::string_view::npos;
            i = end + 2;
        } else if (t.compare(i, 2, "<!") == 0) {
            // A document type, possibly with an internal subset in brackets.
            int depth = 0;
            std::size_t j = i + 2;
            // In <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' is met at depth 1 and passed over;
            // the one after ']' ends the declaration.
            for (; j < t.size(); ++j) {
                if (t[j] == '[') ++depth;
                if (t[j] == ']') --depth;
                if (t[j] == '>' && depth <= 0) break;
            }
            if (j >= t.size()) return std::string_view::npos;
            i = j + 1;
        } else {
            // With nothing but white space left this is t.size(), where the callers' comparison
            // with "<svg" simply fails.
            return i;
        }
    }
    return std::string_view::npos;
}

struct SvgAttributes {
    std::optional<std::string_view> width, height, viewBox;
};

// Gives nothing when the root is not <svg>, when an attribute lacks '=' or quotes, or when the tag
// never ends. Missing attributes are not an error: their fields stay empty.
std::optional<SvgAttributes> ReadRootAttributes(std::string_view t) {
    std::size_t i = SkipPrologue(t);
    if (i == std::string_view::npos || t.compare(i, 4, "<svg") != 0) return std::nullopt;
    i += 4;
    // The name must end here, so that a longer one such as <svgfoo> is not taken for the root.
    if (i < t.size() && !IsSpace(t[i]) && t[i] != '>' && t[i] != '/') return std::nullopt;
    SvgAttributes out;
    while (i < t.size()) {
        while (i < t.size() && IsSpace(t[i])) ++i;
        if (i >= t.size() || t[i] == '>' || t[i] == '/') return out;
        std::size_t nameStart = i;
        while (i < t.size() && !IsSpace(t[i]) && t[i] != '=' && t[i] != '>' && t[i] != '/') ++i;
        std::string_view name = t.substr(nameStart, i - nameStart);
        while (i < t.size() && IsSpace(t[i])) ++i;
        if (i >= t.size() || t[i] != '=') return std::nullopt;
        ++i;
        while (i < t.size() && IsSpace(t[i])) ++i;
        if (i >= t.size() || (t[i] != '"' && t[i] != '\'')) return std::nullopt;
        char quote = t[i++];
        // The value runs to the same kind of quote that opened it, so a '>', a '/' or the other
        // quote inside it does not end the tag.
        std::size_t end = t.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view value = t.substr(i, end - i);
        i = end + 1;
        // Names match by exact case, and a repeated attribute keeps its last value.
        if (name == "width") out.width = value;
        if (name == "height") out.height = value;
        if (name == "viewBox") out.viewBox = value;
    }
    return std::nullopt;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A length in pixels at 96 dots an inch, as SDL2_image rasterises; nothing for relative units.
std::optional<double> SvgLength(std::string_view text) {
    text = Trim(text);
    double value = 0;
    // from_chars ignores the locale, so the decimal sign is a point on every machine. It takes no
    // leading space, hence the Trim before it.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || !std::isfinite(value) || value <= 0) return std::nullopt;
    // What follows the number is the unit: "72pt" gives 72 * 96 / 72 = 96 pixels, and "25.4mm"
    // gives 96 too. "10em" leaves "em", which matches none of the units below and gives nothing.
    std::string_view unit = Trim(text.substr(end - text.data()));
    constexpr double dpi = 96.0;
    if (unit.empty() || unit == "px") return value;
    if (unit == "pt") return value * dpi / 72.0;
    if (unit == "pc") return value * dpi / 6.0;
    if (unit == "mm") return value * dpi / 25.4;
    if (unit == "cm") return value * dpi / 2.54;
    if (unit == "in") return value * dpi;
    return std::nullopt;
}

// Whole pixels covering the length; the small allowance keeps 16.000001 at 16.
int Pixels(double length) {
    // A real fraction still rounds up, so that the edge of the drawing is covered: 16.3 becomes
    // 17.
    return static_cast<int>(std::ceil(length - 1e-4));
}

// Reads four numbers parted by spaces or commas; the first two are parsed just to get past them.
// "0 0 24 16" gives 24 by 16, and fewer than four numbers give nothing.
std::optional<ImageSize> ViewBoxSize(std::string_view text) {
    double numbers[4];
    int count = 0;
    std::size_t i = 0;
    while (count < 4) {
        while (i < text.size() && (IsSpace(text[i]) || text[i] == ',')) ++i;
        if (i >= text.size()) return std::nullopt;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), numbers[count]);
        if (ec != std::errc()) return std::nullopt;
        i = end - text.data();
        ++count;
    }
    // from_chars accepts "nan" and "inf". NaN fails the comparison because it is written as !(x >
    // 0), and infinity is caught by isfinite.
    if (!(numbers[2] > 0) || !(numbers[3] > 0) || !std::isfinite(numbers[2]) || !std::isfinite(numbers[3]))
        return std::nullopt;
    return ImageSize{Pixels(numbers[2]), Pixels(numbers[3])};
}

// A percentage depends on the surroundings the picture is drawn in, so it says as little about the
// size as a missing attribute.
bool RelativeOrAbsent(const std::optional<std::string_view>& length) {
    return !length || Trim(*length).ends_with('%');
}

}  // namespace

std::string AssetSource::name() const {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<ImageSize> ReadPngSize(std::string_view bytes) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature takes 8 bytes, the first chunk's length and type 4 each, then width and height
    // 4 each: 24 in all. Checking this first keeps the fixed offsets below within the buffer.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (std::memcmp(p + 12, "IHDR", 4) != 0) return std::nullopt;
    std::uint32_t w = BigEndian32(p + 16), h = BigEndian32(p + 20);
    // PNG allows sizes from 1 to 2^31 - 1, which is also what fits the int fields.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<ImageSize> ReadSvgSize(std::string_view text) {
    auto attributes = ReadRootAttributes(text);
    if (!attributes) return std::nullopt;
    // Two absolute lengths win over the view box. With width="20" and no height neither branch
    // applies, and the caller has to measure the drawing.
    if (attributes->width && attributes->height) {
        auto w = SvgLength(*attributes->width), h = SvgLength(*attributes->height);
        if (w && h) return ImageSize{Pixels(*w), Pixels(*h)};
    }
    // Without an absolute size the picture takes its view box's; a half-given size is left to
    // the decoder.
    if (RelativeOrAbsent(attributes->width) && RelativeOrAbsent(attributes->height) && attributes->viewBox)
        return ViewBoxSize(*attributes->viewBox);
    return std::nullopt;
}

bool SvgComplete(std::string_view text) {
    std::string_view rest = Trim(text);
    // Comments may follow the root's end, so they are peeled off from the back, one a turn, until
    // the last real tag is at the end.
    while (rest.ends_with("-->")) {
        const std::size_t open = rest.rfind("<!--");
        if (open == std::string_view::npos) return false;
        rest = Trim(rest.substr(0, open));
    }
    if (!rest.ends_with('>')) return false;
    const std::size_t open = rest.rfind('<');
    if (open == std::string_view::npos) return false;
    // From "</svg>" the substr takes "svg"; the Trim also lets "</svg >" pass. For a self-closing
    // tag the offset must be where the root starts: "<svg><svg/>" ends in a closed inner element
    // at offset 5, not 0, and is incomplete.
    const std::string_view last = rest.substr(open);
    if (last.starts_with("</")) return Trim(last.substr(2, last.size() - 3)) == "svg";
    // A root that closes itself is the whole drawing.
    return last.starts_with("<svg") && last.ends_with("/>") && open == SkipPrologue(rest);
}

// Expects the stream at the start of the file and needs to seek in it. On success the stream is
// left at the first byte of the sample data.
std::optional<WavInfo> ReadWavInfo(std::istream& in) {
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12)) return std::nullopt;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return std::nullopt;
    WavInfo info;
    int blockAlign = 0;
    bool haveFormat = false;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        // The size counts the chunk's body, without these 8 header bytes.
        std::uint32_t size = LittleEndian32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            info.channels = LittleEndian16(fmt + 2);
            // A rate above the int range turns negative here and is refused once the data chunk is
            // reached.
            info.frequency = static_cast<int>(LittleEndian32(fmt + 4));
            blockAlign = LittleEndian16(fmt + 12);
            info.bitsPerSample = LittleEndian16(fmt + 14);
            haveFormat = true;
            // Skips what is left of a longer format chunk, plus the pad byte that follows an odd
            // size: 18 skips 2 more bytes, 17 also skips 2.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
            continue;
        }
        if (std::memcmp(chunk, "data", 4) == 0) {
            // The length is computed from the format, so a data chunk that comes before it cannot
            // be used. The test also keeps both divisions below from dividing by zero.
            if (!haveFormat || info.frequency <= 0 || blockAlign <= 0) return std::nullopt;
            info.dataBytes = size;
            // A frame is one sample for each channel. 176400 bytes at 4 bytes a frame are 44100
            // frames, which at 44100 Hz last 1 second; a partial frame at the end is dropped.
            std::int64_t frames = info.dataBytes / blockAlign;
            info.length = static_cast<double>(frames) / info.frequency;
            return info;
        }
        // Other chunks are passed over with their padding: a size of 5 moves 6 bytes on.
        in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
    return std::nullopt;
}

std::shared_ptr<const ImagePixels> DecodeImageFile(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    // RGBA32 names the byte order in memory, not in a packed integer, so the bytes come out as R,
    // G, B, A on either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a new surface, so the loaded one is released here, before the check, and
    // a failed conversion does not leak it.
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto image = std::make_shared<ImagePixels>();
    image->width = rgba->w;
    image->height = rgba->h;
    image->rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    // A surface's pitch may be wider than its pixels, so rows are copied one at a time into a
    // buffer that has no gaps.
    for (int y = 0; y < rgba->h; ++y) std::memcpy(image->rgba.data() + y * row, src + y * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::shared_ptr<const ImagePixels> Sprite::Pixels() const {
    if (decoded_) return pixels_;
    // Set before the attempt, so a failed decode is remembered as well: later calls return null
    // without reading the file or logging again.
    decoded_ = true;
    pixels_ = DecodeImageFile(file);
    if (!pixels_) Log::Error("Cannot decode the picture '" + file + "': " + IMG_GetError());
    return pixels_;
}

}  // namespace engine
