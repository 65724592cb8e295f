/*
 * Both parsers share one template that differs only in the nlohmann type; exceptions thrown while
 * parsing are caught and returned as a failed Result carrying the library's message.
 */
#include "platform/codec/Json.h"

namespace engine {
namespace {

template <class J>
Result<J> ParseAs(std::string_view text) {
    try {
        return Result<J>::Ok(J::parse(text.begin(), text.end()));
    } catch (const std::exception& e) {
        return Result<J>::Fail(std::string("invalid JSON: ") + e.what());
    }
}

}  // namespace

Result<nlohmann::json> Json::Parse(std::string_view text) {
    return ParseAs<nlohmann::json>(text);
}

Result<nlohmann::ordered_json> Json::ParseOrdered(std::string_view text) {
    return ParseAs<nlohmann::ordered_json>(text);
}

}  // namespace engine
