/*
 * Turns command-line arguments into one of two jobs on a save file, both built on the same
 * decoding of the root object. Run reads the whole file into memory, hands the bytes to Dump or
 * Check and maps the outcome to an exit code. Results go to out and failures to err, so dumped
 * JSON can be piped without messages mixed in.
 */
#include "tools/SaveInspector.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>

#include "data/GameDatas.h"
#include "platform/codec/SaveJson.h"

namespace {

constexpr const char* kUsage =
    "usage: kelvora-save dump FILE    print a save file as JSON\n"
    "       kelvora-save check FILE   exit 0 when the file decodes, else print where it breaks\n";

std::optional<std::vector<uint8_t>> ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // The inner parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, not nullopt, and so goes on to the decoder.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return bytes;
}

bool DecodeRoot(std::span<const uint8_t> bytes, std::unique_ptr<GameDatas>& root, std::string& error) {
    engine::msgpack::DecodeError failure;
    if (engine::save::Decode<GameDatas>(bytes, root, &failure)) return true;
    error = "byte " + std::to_string(failure.offset) + ": " + failure.message;
    return false;
}

}  // namespace

bool SaveInspector::Dump(std::span<const uint8_t> bytes, std::string& json, std::string& error) {
    std::unique_ptr<GameDatas> root;
    if (!DecodeRoot(bytes, root, error)) return false;
    // A successful decode may still leave the root null; that prints as the JSON value null.
    const auto tree = root ? engine::save::ToJson(*root) : engine::save::Json(nullptr);
    // Saved texts are not checked for UTF-8; show what can be shown rather than fail.
    json = tree.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    return true;
}

bool SaveInspector::Check(std::span<const uint8_t> bytes, std::string& error) {
    std::unique_ptr<GameDatas> root;
    return DecodeRoot(bytes, root, error);
}

int SaveInspector::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // args excludes the program name, so both commands need exactly two entries.
    if (args.size() != 2 || (args[0] != "dump" && args[0] != "check")) {
        err << kUsage;
        return 2;
    }
    const std::string& path = args[1];
    const auto bytes = ReadAll(path);
    if (!bytes) {
        err << path << ": cannot read the file\n";
        return 1;
    }
    std::string error;
    if (args[0] == "check") {
        if (!Check(*bytes, error)) {
            err << path << ": " << error << "\n";
            return 1;
        }
        out << path << ": ok, " << bytes->size() << " bytes\n";
        return 0;
    }
    std::string json;
    if (!Dump(*bytes, json, error)) {
        err << path << ": " << error << "\n";
        return 1;
    }
    out << json << "\n";
    return 0;
}
