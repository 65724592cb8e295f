/*
 * Turns save bytes written as hex text into buffers and back, so a test can state its expected
 * data readably. EncodeHex runs an object through the save encoder and then ToHex, while DecodeOk
 * and DecodeFails feed bytes, usually built with Hex, to the decoder. Both decode helpers record
 * their expectation themselves and do not stop the test, so the caller still has to handle a null
 * result.
 */
#pragma once
// Hex in and out, and encode/decode shorthands for the save tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/SaveKeys.h"

namespace savetest {

using Bytes = std::vector<uint8_t>;

inline Bytes Hex(std::string_view text) {
    Bytes out;
    std::string digits;
    for (char c : text) {
        if (c != ' ') digits += c;
    }
    // Two digits make one byte, so "91 9" gives just 0x91 and drops the last digit.
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return out;
}

inline std::string ToHex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) text += ' ';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0f];
    }
    return text;
}

template <class T>
std::string EncodeHex(const T& value) {
    auto bytes = engine::save::Encode(value);
    if (!bytes) return "<encode failed>";
    return ToHex(*bytes);
}

// Decodes and expects success; the object may be null for a nil input.
template <class T>
std::unique_ptr<T> DecodeOk(const Bytes& bytes) {
    std::unique_ptr<T> out;
    engine::msgpack::DecodeError error;
    EXPECT_TRUE(engine::save::Decode<T>(bytes, out, &error)) << error.message << " at " << error.offset;
    return out;
}

template <class T>
engine::msgpack::DecodeError DecodeFails(const Bytes& bytes) {
    std::unique_ptr<T> out;
    engine::msgpack::DecodeError error;
    // A rejected input must also leave the output pointer null.
    EXPECT_FALSE(engine::save::Decode<T>(bytes, out, &error)) << ToHex(bytes);
    EXPECT_EQ(out, nullptr);
    return error;
}

}  // namespace savetest
