#pragma once
// Turns the bytes of a text file into UTF-8 the way the game's text reads expect: a byte-order
// mark, when present, selects UTF-8, UTF-16 or UTF-32 (little or big endian) and is dropped;
// without one the bytes are taken as UTF-8 unchanged. Ill-formed units of a BOM-marked UTF-16
// or UTF-32 text become U+FFFD. Stateless.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace engine {

class TextEncoding {
public:
    static std::string DecodeWithBom(std::span<const uint8_t> bytes);
    static void AppendUtf8(std::string& out, uint32_t codePoint);
};

}  // namespace engine
