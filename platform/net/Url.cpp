/*
 * Splits an address into scheme, host, port, path and query, and joins them again for requests.
 * Parse cuts the text at "://", then at the first "/" or "?", and works on the two pieces
 * separately; a part that breaks a rule makes the whole result nullopt. HostAndPort and Target
 * rebuild their strings from the stored parts.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // Takes unsigned char because tolower is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::uint16_t DefaultPort(const std::string& scheme) {
    return scheme == "https" || scheme == "wss" ? 443 : 80;
}

bool ValidHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string Url::HostAndPort() const {
    // Only an IPv6 host can contain a colon, so a colon decides the brackets.
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return h + ":" + std::to_string(port);
}

std::string Url::Target() const {
    return query.empty() ? path : path + "?" + query;
}

std::optional<Url> Url::Parse(std::string_view text) {
    auto sep = text.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    Url url;
    url.scheme = Lower(text.substr(0, sep));
    if (url.scheme != "http" && url.scheme != "https" && url.scheme != "ws" && url.scheme != "wss")
        return std::nullopt;
    std::string_view rest = text.substr(sep + 3);
    if (rest.find('#') != std::string_view::npos) return std::nullopt;
    auto authorityEnd = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail =
        authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view portText;
    // Brackets keep the colons of an IPv6 address apart from the port's: "[::1]:8080" gives host
    // "::1" and port text "8080".
    if (authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        url.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
        }
        if (url.host.empty() || url.host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string::npos)
            return std::nullopt;
    } else {
        auto colon = authority.find(':');
        url.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
        if (url.host.empty() || !std::all_of(url.host.begin(), url.host.end(), ValidHostChar))
            return std::nullopt;
    }
    url.host = Lower(url.host);
    url.port = DefaultPort(url.scheme);
    if (!portText.empty()) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
        // The end test refuses trailing characters such as "80x"; zero and values above 65535 are
        // refused too.
        if (ec != std::errc() || end != portText.data() + portText.size() || value == 0 || value > 65535)
            return std::nullopt;
        // Reached only after the range test, so the narrowing loses nothing.
        url.port = static_cast<std::uint16_t>(value);
    } else if (authority.back() == ':') {
        return std::nullopt;
    }

    auto q = tail.find('?');
    std::string_view path = tail.substr(0, q);
    if (!path.empty()) url.path = std::string(path);
    if (q != std::string_view::npos) url.query = std::string(tail.substr(q + 1));
    // Spaces and control characters, CR and LF among them, would break the HTTP request line built
    // from Target.
    for (char c : url.path + url.query)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return std::nullopt;
    return url;
}

}  // namespace engine
