#include "app/AppOptions.h"

#include <charconv>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"

namespace {

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseZoneOffset(const std::string& text) { return engine::Clock::ParseZone(text); }

std::string AppUsage() {
    return "usage: kelvora [--headless] [--frames N] [--script FILE] [--screenshot FILE@FRAME]...\n"
           "               [--data-dir DIR] [--clock ISO-8601-INSTANT] [--tz +HH:MM] [--seed N]\n"
           "               [--log FILE] [--level N] [--no-startup] [--frame-stats]\n";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    ParseResult r;
    auto& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-startup") {
            o.noStartup = true;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            auto n = ParseNumber<long>(v);
            if (!n || *n < 0) return r.error = "--frames takes a whole number of frames, not '" + v + "'", r;
            o.frames = *n;
        } else if (a == "--script") {
            if (!value(v)) return r;
            o.script = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return r;
            auto at = v.rfind('@');
            auto frame = at == std::string::npos ? std::nullopt : ParseNumber<long>(v.substr(at + 1));
            if (!frame || at == 0 || *frame < 0)
                return r.error = "--screenshot takes FILE@FRAME, not '" + v + "'", r;
            o.screenshots.push_back({v.substr(0, at), *frame});
        } else if (a == "--data-dir") {
            if (!value(v)) return r;
            if (v.empty()) return r.error = "--data-dir needs a folder", r;
            o.dataDir = v;
        } else if (a == "--clock") {
            if (!value(v)) return r;
            if (!engine::DateTime::Parse(v))
                return r.error = "--clock takes an ISO-8601 instant such as 2026-12-26T09:00:00Z, not '" + v + "'", r;
            o.clock = v;
        } else if (a == "--tz") {
            if (!value(v)) return r;
            auto tz = ParseZoneOffset(v);
            if (!tz) return r.error = "--tz takes +HH:MM or -HH:MM, not '" + v + "'", r;
            o.tzOffsetMinutes = *tz;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            auto n = ParseNumber<unsigned long long>(v);
            if (!n) return r.error = "--seed takes a whole number, not '" + v + "'", r;
            o.seed = *n;
        } else if (a == "--log") {
            if (!value(v)) return r;
            o.logFile = v;
        } else if (a == "--level") {
            if (!value(v)) return r;
            auto n = ParseNumber<int>(v);
            if (!n || *n < 1) return r.error = "--level takes a level number from 1, not '" + v + "'", r;
            o.level = *n;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    if (o.frameStats && o.headless)
        r.error = "--frame-stats times the window's frames; it cannot go with --headless";
    return r;
}
