#pragma once
// The kinds of asset the engine store reads besides configuration records and templates: text
// assets, sprites and fonts. Each is a small record of what the file says; the store
// (Assets) builds and caches them, and shares them with whoever asks.
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"

namespace engine {

// The file of an asset: its path in the store (without extension) and where it lies on disk.
struct AssetSource {
    std::string path;  // "Sprites/coin"
    std::string file;  // the file on disk
    // The last segment of the path, as the engine names assets ("coin").
    std::string name() const;
};

struct TextAsset : AssetSource {
    std::string text;  // the file's bytes, as they are
};

// Decoded pixels, 8 bits a channel in R, G, B, A byte order, rows top to bottom. (Not "Image":
// that is the UI's image component, which draws sprites.)
struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A PNG or SVG picture, and the one sprite type of the engine: what the UI's images draw and
// size themselves by. The size comes from the file's header, so headless runs never decode; the
// pixels are decoded (through SDL2_image, no video needed) on the first call to Pixels(). The
// border (for sliced images), pivot and pixels-per-unit are the defaults the store gives; sprites
// made in code (tests, the UI's headless table) set them. A sprite without a file draws as a
// plain rectangle.
class Sprite : public AssetSource {
public:
    int width = 0;
    int height = 0;
    Vector4 border;  // left, bottom, right, top, pixels
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    Vector2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    // None when the file cannot be decoded (logged once).
    std::shared_ptr<const ImagePixels> Pixels() const;

private:
    mutable std::shared_ptr<const ImagePixels> pixels_;
    mutable bool decoded_ = false;
};

// Sound clips are the audio facility's (platform/audio/AudioClip.h); the store reads them there.
class AudioClip;

struct Font : AssetSource {};

// Header readers, for the store and for tests. Each gives nothing for a file it cannot read.
struct ImageSize {
    int width = 0;
    int height = 0;
};
// From the first bytes of a PNG file (24 are enough).
std::optional<ImageSize> ReadPngSize(std::string_view bytes);
// From the root element's width and height (px, pt, pc, mm, cm, in), else its viewBox; nothing
// when neither gives a size (the picture's content would have to be measured).
std::optional<ImageSize> ReadSvgSize(std::string_view text);
// The drawing runs to the root's closing tag (or its root closes itself); a file cut short
// would otherwise rasterise as nothing at all, without a word from the decoder.
bool SvgComplete(std::string_view text);

struct WavInfo {
    int frequency = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::int64_t dataBytes = 0;
    double length = 0.0;  // seconds
};
// Walks the RIFF chunks up to the sample data; reads no samples.
std::optional<WavInfo> ReadWavInfo(std::istream& in);

// Decodes a picture file through SDL2_image; none when it cannot.
std::shared_ptr<const ImagePixels> DecodeImageFile(const std::string& file);

}  // namespace engine
