#pragma once
// kelvora-save: prints a save file as JSON with member names ("dump"), or tells whether it
// decodes and, when not, where it breaks ("check"). For designers and bug reports; it never
// writes a save file.
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

class SaveInspector {
public:
    // Exit codes: 0 done, 1 the file cannot be read or decoded, 2 bad arguments.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    // The root as indented JSON; false with the error ("byte N: ...") when it does not decode.
    static bool Dump(std::span<const uint8_t> bytes, std::string& json, std::string& error);
    static bool Check(std::span<const uint8_t> bytes, std::string& error);
};
