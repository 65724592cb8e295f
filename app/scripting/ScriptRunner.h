#pragma once
// Runs a script file against the running game, one command a line ("#" starts a comment):
//   frames N | wait SECONDS | tap X Y | click PATH | expect-text PATH TEXT |
//   expect-active PATH true|false | screenshot FILE | dump FILE | ...
// Coordinates are reference-resolution pixels (1080 x 1920, origin top-left). Subsystems add
// their own commands (tap-vehicle, expect-end) through Register. A failed command stops the run
// and names the line.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Application;
class Display;
class GameObject;
}  // namespace engine

struct ScriptContext {
    engine::Application& app;
    engine::Display* display;  // none when the run has no display
};

// A command's outcome: an empty error is success.
struct ScriptResult {
    std::string error;
    static ScriptResult Ok() { return {}; }
    static ScriptResult Fail(std::string e) { return {std::move(e)}; }
};

using ScriptCommand = std::function<ScriptResult(const std::vector<std::string>& args, ScriptContext& ctx)>;

class ScriptRunner {
public:
    // A name registered twice keeps its first command: the second is refused (false, logged), so
    // two subsystems cannot take one name over from each other unnoticed.
    static bool Register(const std::string& name, ScriptCommand command);
    static bool Has(const std::string& name);

    // Splits a line into words; "double quotes" keep spaces inside one word.
    static std::vector<std::string> Split(const std::string& line);

    // Exit code: 0 when every line passed, 1 when one failed (the message names the line), 2 when
    // the file cannot be read.
    static int RunFile(const std::string& path, ScriptContext& ctx);
    static int RunText(const std::string& name, const std::string& text, ScriptContext& ctx);

    // A scene object by its path of names from a root object of any loaded scene ("Canvas/Panel/Title").
    static engine::GameObject* FindByPath(const std::string& path);

private:
    static std::map<std::string, ScriptCommand>& Commands();
};
