#pragma once
// Non-throwing JSON parsing over nlohmann-json, for engine code that reads files and messages
// from outside and must turn a malformed text into an error, not an exception. Stateless.
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/codec/Result.h"

namespace engine {

class Json {
public:
    static Result<nlohmann::json> Parse(std::string_view text);
    // Keeps the members in file order, for texts whose order matters (written back or compared).
    static Result<nlohmann::ordered_json> ParseOrdered(std::string_view text);
};

}  // namespace engine
