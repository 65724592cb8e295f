/*
 * Converts vectors and quaternions to and from text by way of MathText. Both reads pass their
 * parse result through Finish, which decides whether an error fails the read or is only logged.
 */
#include "gameplay/TransformConverter.h"

#include "platform/core/Log.h"
#include "platform/math/MathText.h"

using engine::MathText;
using engine::TextFormError;

namespace {

// Turns a parse into a Result. "1,x,3" fails with the text quoted in the message, while "1,2" read
// as a vector is logged with countError and still returns Ok, so a caller cannot tell a count
// error from the Result.
template <class T>
engine::Result<T> Finish(const engine::TextParse<T>& parsed, std::string_view text, const char* countError) {
    if (parsed.error == TextFormError::NotANumber)
        return engine::Result<T>::Fail("not a number in \"" + std::string(text) + "\"");
    if (parsed.error == TextFormError::PieceCount) engine::Log::Error(countError);
    return engine::Result<T>::Ok(parsed.value);  // the neutral value after a count error
}

}  // namespace

engine::Result<engine::Vector3> TransformConverter::StringToVector3(std::string_view s) {
    return Finish(MathText::ParseVector3(s), s, "Input string is not in the correct format!");
}

engine::Result<engine::Quaternion> TransformConverter::StringToQuaternion(std::string_view s) {
    return Finish(MathText::ParseQuaternion(s), s,
                  "Input string is not in the correct format! Expected format: x,y,z,w");
}

std::string TransformConverter::Vector3ToString(float x, float y, float z) {
    return MathText::FormatVector3({x, y, z});
}

std::string TransformConverter::QuaternionToString(float x, float y, float z, float w) {
    return MathText::FormatQuaternion({x, y, z, w});
}
