#pragma once
// The text forms of positions ("x,y,z") and rotations ("x,y,z,w") that level files and board
// snapshots store. Numbers always use "." as the decimal point, whatever the process locale.
#include <string>
#include <string_view>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

enum class TextFormError {
    None,
    PieceCount,  // not the expected number of comma-separated pieces
    NotANumber,  // a piece that is not a finite decimal number
};

// A parsed value or why the text was refused. On failure value holds the neutral value of its
// type (the zero vector, the identity rotation), the fallback the level format prescribes.
template <class T>
struct TextParse {
    T value{};
    TextFormError error = TextFormError::None;

    bool ok() const { return error == TextFormError::None; }
    explicit operator bool() const { return ok(); }
};

struct MathText {
    // A decimal number with "." as the decimal point: optional sign, digits, fraction and
    // exponent; spaces around it are allowed. Infinity, NaN and values beyond float range are
    // refused; values too small for a float read as the nearest float (zero).
    static TextParse<float> ParseFloat(std::string_view text);
    // Split at every comma (empty pieces kept), then each piece as ParseFloat.
    static TextParse<Vector3> ParseVector3(std::string_view text);
    static TextParse<Quaternion> ParseQuaternion(std::string_view text);

    // The general format with at most 7 significant digits ("1.5", "-3", "1E+07").
    static std::string FormatFloat(float value);
    static std::string FormatVector3(const Vector3& v);
    static std::string FormatQuaternion(const Quaternion& q);
};

}  // namespace engine
