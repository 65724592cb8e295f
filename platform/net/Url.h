#pragma once
// The parts of an http(s) or ws(s) address that the network clients need. A plain value; parsing
// checks the form only (no name lookup).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
    std::string scheme;      // lower case: "http", "https", "ws" or "wss"
    std::string host;        // an IPv6 address without its brackets
    std::uint16_t port = 0;  // the scheme's default when the address gives none
    std::string path = "/";  // always starts with "/"
    std::string query;       // without the "?"

    bool Secure() const { return scheme == "https" || scheme == "wss"; }
    // "host:port", with brackets around an IPv6 address: the Host header's form.
    std::string HostAndPort() const;
    // path, then "?" and the query when there is one.
    std::string Target() const;

    // Accepts http, https, ws and wss; no user part, no fragment.
    static std::optional<Url> Parse(std::string_view text);
};

}  // namespace engine
