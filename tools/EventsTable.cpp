/*
 * Turns a file of JSON lines into a padded text table. Run reads the arguments, opens the file and
 * hands the stream to Print, which parses each line, drops the events the options do not ask for
 * and collects the rest as rows. Nothing goes to the output until the last line is read, because
 * each column is as wide as its longest cell. Bad lines go to the error stream at once, under
 * their own line number.
 */
#include "tools/EventsTable.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

namespace EventsTable {

namespace {

constexpr std::size_t kCutAt = 60;

struct Row {
    std::string time, event, parameters;
};

bool Wanted(const Options& options, const std::string& name) {
    if (options.events.empty()) return true;
    return std::any_of(options.events.begin(), options.events.end(), [&name](const std::string& pattern) {
        // "level_end_*" compares the first 10 characters. A shorter name compares as different,
        // and a lone "*" compares nothing and so matches every name.
        if (!pattern.empty() && pattern.back() == '*')
            return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
        return name == pattern;
    });
}

// One table cell: line breaks and tabs visible, long values cut.
std::string Cell(const std::string& text, bool full) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    // Measured after the escaping, so a line break counts as two characters. A text of 61 becomes
    // 60 plus the three dots.
    if (!full && out.size() > kCutAt) out = out.substr(0, kCutAt) + "...";
    return out;
}

std::string ValueText(const nlohmann::ordered_json& value) {
    // Strings come without their quotes. The replace handler keeps dump from throwing on invalid
    // UTF-8.
    return value.is_string() ? value.get<std::string>()
                             : value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Parameters(const nlohmann::ordered_json& value, bool full) {
    if (!value.is_object()) return value.is_null() ? "" : Cell(ValueText(value), full);
    std::string text;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!text.empty()) text += ", ";
        text += it.key() + "=" + Cell(ValueText(it.value()), full);
    }
    return text;
}

void Pad(std::ostream& out, const std::string& text, std::size_t width) {
    out << text << std::string(width > text.size() ? width - text.size() : 0, ' ');
}

}  // namespace

void Print(std::istream& in, const Options& options, std::ostream& out, std::ostream& errors) {
    std::vector<Row> rows;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty()) continue;
        // With exceptions off, broken JSON comes back as a discarded value, which fails the
        // is_object test below and is reported like any other bad line.
        const auto call = nlohmann::ordered_json::parse(line, nullptr, false);
        if (!call.is_object() || !call.contains("name") || !call["name"].is_string()) {
            errors << "line " << number << ": not an analytics call\n";
            continue;
        }
        const std::string kind = call.value("kind", std::string("event"));
        const std::string name = call["name"].get<std::string>();
        if (!Wanted(options, name)) continue;
        // A kind other than these two is shown itself in place of the name; the name then serves
        // the filter alone.
        const std::string event = kind == "event"           ? name
                                  : kind == "user_property" ? "property:" + name
                                                            : kind;
        const std::string time =
            call.contains("time") && call["time"].is_string() ? call["time"].get<std::string>() : "";
        rows.push_back({time, Cell(event, true),
                        Parameters(call.contains("value") ? call["value"] : nullptr, options.full)});
    }
    // The lengths of the headings TIME and EVENT, so an empty table still lines up.
    std::size_t timeWidth = 4, eventWidth = 5;
    for (const Row& row : rows) {
        timeWidth = std::max(timeWidth, row.time.size());
        eventWidth = std::max(eventWidth, row.event.size());
    }
    Pad(out, "TIME", timeWidth + 2);
    Pad(out, "EVENT", eventWidth + 2);
    out << "PARAMETERS\n";
    for (const Row& row : rows) {
        Pad(out, row.time, timeWidth + 2);
        Pad(out, row.event, eventWidth + 2);
        out << row.parameters << '\n';
    }
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    Options options;
    std::string file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An --event with no name after it fails this test and, starting with a dash, ends in the
        // usage message.
        if (args[i] == "--event" && i + 1 < args.size()) {
            options.events.push_back(args[++i]);
        } else if (args[i] == "--full") {
            options.full = true;
        } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
            file = args[i];
        } else {
            errors << "usage: kelvora-events FILE [--event NAME]... [--full]\n";
            return 2;
        }
    }
    if (file.empty()) {
        errors << "usage: kelvora-events FILE [--event NAME]... [--full]\n";
        return 2;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors << "kelvora-events: cannot read " << file << "\n";
        return 2;
    }
    Print(in, options, out, errors);
    return 0;
}

}  // namespace EventsTable
