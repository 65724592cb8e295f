#pragma once
// kelvora-events: the desktop analytics service's events file (analytics.jsonl in the data
// folder) as a table for a person outside the game: time, event, parameters, one row a call.
//   kelvora-events FILE [--event NAME]... [--full]
// --event keeps the calls of that name (repeatable; a trailing * matches a prefix, as in
// "level_end_*"). User properties show as "property:NAME". Parameter values longer than 60
// characters are cut unless --full is given; line breaks inside values show as \n. A line that
// is not a call is reported on the error stream and skipped. Exit codes: 0 done, 2 bad usage or
// an unreadable file.
#include <iosfwd>
#include <string>
#include <vector>

namespace EventsTable {

struct Options {
    std::vector<std::string> events;  // empty: every call
    bool full = false;
};

// Reads the lines of in and writes the table to out; bad lines are named on errors.
void Print(std::istream& in, const Options& options, std::ostream& out, std::ostream& errors);
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors);

}  // namespace EventsTable
