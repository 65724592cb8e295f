/*
 * Wraps the streaming Brotli encoder and decoder for input that is wholly in memory. Both loops
 * hand the library the full input at once and drain its output through a fixed stack buffer into a
 * growing vector, until the stream ends or an error is returned. The Base64 forms chain these with
 * the text codec: compress then encode, decode then decompress, passing on the first error.
 */
#include "platform/codec/Brotli.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <memory>

#include "platform/codec/Base64.h"

namespace engine {
namespace {

constexpr size_t kChunk = 64 * 1024;

// With these deleters the library state is released on every return path, the error returns
// included.
struct EncoderDeleter {
    void operator()(BrotliEncoderState* s) const { BrotliEncoderDestroyInstance(s); }
};
struct DecoderDeleter {
    void operator()(BrotliDecoderState* s) const { BrotliDecoderDestroyInstance(s); }
};

}  // namespace

Result<std::vector<uint8_t>> Brotli::Compress(std::span<const uint8_t> input, int quality, int window) {
    using R = Result<std::vector<uint8_t>>;
    if (quality < kMinQuality || quality > kMaxQuality) {
        return R::Fail("Brotli quality " + std::to_string(quality) + " out of range 0-11");
    }
    if (window < kMinWindow || window > kMaxWindow) {
        return R::Fail("Brotli window " + std::to_string(window) + " out of range 10-24");
    }
    std::unique_ptr<BrotliEncoderState, EncoderDeleter> encoder(
        BrotliEncoderCreateInstance(nullptr, nullptr, nullptr));
    if (!encoder) return R::Fail("Brotli encoder could not be created");
    BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_QUALITY, static_cast<uint32_t>(quality));
    BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_LGWIN, static_cast<uint32_t>(window));
    // Only a hint for the encoder's tuning, so capping it at 1 GiB to fit the 32-bit parameter
    // does not limit the input.
    BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_SIZE_HINT,
                              static_cast<uint32_t>(std::min<size_t>(input.size(), 1u << 30)));

    std::vector<uint8_t> out;
    size_t availableIn = input.size();
    const uint8_t* nextIn = input.data();
    uint8_t buffer[kChunk];
    while (true) {
        size_t availableOut = kChunk;
        uint8_t* nextOut = buffer;
        // FINISH is right from the first call because no more input will follow. The library moves
        // nextIn and availableIn itself, so repeated calls carry on where the last one stopped.
        if (!BrotliEncoderCompressStream(encoder.get(), BROTLI_OPERATION_FINISH, &availableIn, &nextIn,
                                         &availableOut, &nextOut, nullptr)) {
            return R::Fail("Brotli compression failed");
        }
        out.insert(out.end(), buffer, nextOut);
        if (BrotliEncoderIsFinished(encoder.get())) break;
    }
    return R::Ok(std::move(out));
}

Result<std::vector<uint8_t>> Brotli::Decompress(std::span<const uint8_t> input, size_t maxOutput) {
    using R = Result<std::vector<uint8_t>>;
    std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
    if (!decoder) return R::Fail("Brotli decoder could not be created");

    std::vector<uint8_t> out;
    size_t availableIn = input.size();
    const uint8_t* nextIn = input.data();
    uint8_t buffer[kChunk];
    while (true) {
        size_t availableOut = kChunk;
        uint8_t* nextOut = buffer;
        const BrotliDecoderResult result = BrotliDecoderDecompressStream(decoder.get(), &availableIn, &nextIn,
                                                                         &availableOut, &nextOut, nullptr);
        const size_t produced = static_cast<size_t>(nextOut - buffer);
        // Checked before appending, so out never exceeds maxOutput and the subtraction cannot
        // wrap. With a cap of 100000 and 65536 bytes held, 34464 more are accepted and 34465 are
        // refused; output of exactly the cap passes.
        if (produced > maxOutput - out.size()) {
            return R::Fail("Brotli output larger than " + std::to_string(maxOutput) + " bytes");
        }
        out.insert(out.end(), buffer, nextOut);
        switch (result) {
            case BROTLI_DECODER_RESULT_SUCCESS:
                if (availableIn != 0) return R::Fail("data after the end of the Brotli stream");
                return R::Ok(std::move(out));
            case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
                // Continues the while loop with an emptied buffer; the decoder keeps its own state
                // between rounds.
                continue;
            // The decoder has had the whole input already, so asking for more means the stream is
            // incomplete. Empty input ends here too.
            case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
                return R::Fail("Brotli stream is cut short");
            default:
                return R::Fail(std::string("damaged Brotli stream: ") +
                               BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())));
        }
    }
}

Result<std::string> Brotli::CompressToBase64(std::span<const uint8_t> input, int quality, int window) {
    auto compressed = Compress(input, quality, window);
    if (!compressed) return Result<std::string>::Fail(compressed.error());
    return Result<std::string>::Ok(Base64::Encode(*compressed));
}

// The cap applies to the decompressed bytes; the Base64 step needs none, as it yields at most
// three bytes for four characters.
Result<std::vector<uint8_t>> Brotli::DecompressBase64(std::string_view text, size_t maxOutput) {
    auto bytes = Base64::Decode(text);
    if (!bytes) return bytes;
    return Decompress(*bytes, maxOutput);
}

}  // namespace engine
