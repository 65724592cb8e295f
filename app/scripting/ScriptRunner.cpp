/*
 * Turns script text into calls on named commands. RunFile reads the whole file and hands it to
 * RunText, which cuts comments, splits each line into words, looks up the first word in one
 * process-wide table and passes the rest to the command found there. Commands answer with a
 * ScriptResult, and the first one with an error is logged with its line and ends the run. The
 * built-in commands join the table at the first RunText, so a name that a subsystem registered
 * earlier stays with that subsystem. RunText steps no frames itself: game time moves when a
 * command such as frames, wait or tap steps the application.
 */
#include "app/scripting/ScriptRunner.h"

#include <fstream>
#include <sstream>

#include "app/scripting/WholeNumber.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Display.h"

namespace {

// The count must match exactly. Commands return this result at once when it holds an error, so
// their later reads of a[0] and a[1] stay in range.
ScriptResult NeedArgs(const std::vector<std::string>& args, std::size_t n, const char* usage) {
    if (args.size() != n) return ScriptResult::Fail(std::string("usage: ") + usage);
    return ScriptResult::Ok();
}

void RegisterBuiltins() {
    ScriptRunner::Register("frames", [](const auto& a, ScriptContext& ctx) {
        if (auto r = NeedArgs(a, 1, "frames N"); !r.error.empty()) return r;
        double n = 0;
        if (!ParseWhole(a[0], n) || n < 0)
            return ScriptResult::Fail("frames takes a whole number, not '" + a[0] + "'");
        ctx.app.StepFrames(static_cast<int>(n));
        return ScriptResult::Ok();
    });
    ScriptRunner::Register("wait", [](const auto& a, ScriptContext& ctx) {
        if (auto r = NeedArgs(a, 1, "wait SECONDS"); !r.error.empty()) return r;
        double s = 0;
        if (!ParseWhole(a[0], s) || s < 0)
            return ScriptResult::Fail("wait takes seconds, not '" + a[0] + "'");
        ctx.app.StepSeconds(s);
        return ScriptResult::Ok();
    });
    ScriptRunner::Register("tap", [](const auto& a, ScriptContext& ctx) {
        if (auto r = NeedArgs(a, 2, "tap X Y"); !r.error.empty()) return r;
        double x = 0, y = 0;
        if (!ParseWhole(a[0], x) || !ParseWhole(a[1], y)) return ScriptResult::Fail("tap takes two numbers");
        // Scripts give reference-resolution pixels while the input service is handed a screen
        // point, so the conversion must come before the tap.
        engine::Vector2 screen =
            engine::Screen::ReferenceToScreenPoint({static_cast<float>(x), static_cast<float>(y)});
        engine::Input::InjectTap(screen);
        ctx.app.StepFrames(2);  // the press and the release each get a frame
        return ScriptResult::Ok();
    });
    ScriptRunner::Register("expect-active", [](const auto& a, ScriptContext&) {
        if (auto r = NeedArgs(a, 2, "expect-active PATH true|false"); !r.error.empty()) return r;
        if (a[1] != "true" && a[1] != "false") return ScriptResult::Fail("expect-active takes true or false");
        engine::GameObject* g = ScriptRunner::FindByPath(a[0]);
        // A missing object counts as inactive: "expect-active Canvas/Gone false" passes when
        // nothing is at that path, and with "true" the message adds that there is no such object.
        bool active = g && g->activeInHierarchy();
        if (active != (a[1] == "true"))
            return ScriptResult::Fail("expected '" + a[0] + "' to be " +
                                      (a[1] == "true" ? "active" : "inactive") +
                                      (g ? "" : " (no such object)"));
        return ScriptResult::Ok();
    });
    ScriptRunner::Register("screenshot", [](const auto& a, ScriptContext& ctx) {
        if (auto r = NeedArgs(a, 1, "screenshot FILE"); !r.error.empty()) return r;
        if (!ctx.display) return ScriptResult::Fail("no display to take a screenshot from");
        if (!ctx.display->SaveScreenshot(a[0]))
            return ScriptResult::Fail("could not write the screenshot " + a[0]);
        return ScriptResult::Ok();
    });
}

}  // namespace

// The table is a local static, built at the first call, so Register works even when it is called
// before this file's own globals would have been set up.
std::map<std::string, ScriptCommand>& ScriptRunner::Commands() {
    static std::map<std::string, ScriptCommand> commands;
    return commands;
}

bool ScriptRunner::Register(const std::string& name, ScriptCommand command) {
    // try_emplace leaves an existing entry as it was and returns false in .second, which is how
    // the first command keeps its name.
    if (!Commands().try_emplace(name, std::move(command)).second) {
        engine::Log::Error("Script command '" + name +
                           "' is registered already; the second registration is refused");
        return false;
    }
    return true;
}

bool ScriptRunner::Has(const std::string& name) {
    return Commands().count(name) > 0;
}

// Quotes switch a mode instead of delimiting a word, so a"b c"d is the single word "ab cd". There
// is no escape for a quote character, and an unclosed quote runs to the end of the line.
std::vector<std::string> ScriptRunner::Split(const std::string& line) {
    std::vector<std::string> words;
    std::string current;
    // "any" records that a word has begun, even one with no characters: "" yields an empty
    // argument, while a run of blanks yields nothing.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) words.push_back(current);
    return words;
}

// "Canvas/Panel/Title" is split at the first slash into the root name "Canvas" and the rest
// "Panel/Title". A root that has the right name but lacks the rest does not end the search, since
// several roots may share a name. Returns null when nothing matches.
engine::GameObject* ScriptRunner::FindByPath(const std::string& path) {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    std::vector<engine::Scene*> scenes;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        scenes.push_back(engine::SceneManager::GetSceneAt(i));
    // Added last, so a match in an indexed scene wins over one here.
    scenes.push_back(engine::SceneManager::DontDestroyOnLoadScene());
    for (engine::Scene* s : scenes)
        for (engine::GameObject* root : s->GetRootGameObjects()) {
            if (root->name() != first) continue;
            if (rest.empty()) return root;
            if (engine::GameObject* found = root->Find(rest)) return found;
        }
    return nullptr;
}

int ScriptRunner::RunText(const std::string& name, const std::string& text, ScriptContext& ctx) {
    // The static's initialiser runs once per process. Registering again on a later run would log a
    // refusal for each built-in name.
    static const bool builtins = (RegisterBuiltins(), true);
    (void)builtins;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment-only lines are skipped, so the logged number matches
        // the line in the file.
        ++number;
        auto hash = line.find('#');
        if (hash != std::string::npos) line = line.substr(0, hash);
        auto words = Split(line);
        if (words.empty()) continue;
        std::string where = name + ":" + std::to_string(number) + ": ";
        auto it = Commands().find(words[0]);
        if (it == Commands().end()) {
            engine::Log::Error(where + "unknown command '" + words[0] + "'");
            return 1;
        }
        std::vector<std::string> args(words.begin() + 1, words.end());
        ScriptResult result;
        // An exception derived from std::exception becomes an ordinary failure, so it is logged
        // with the script's line and the run returns 1.
        try {
            result = it->second(args, ctx);
        } catch (const std::exception& e) {
            result = ScriptResult::Fail(e.what());
        }
        if (!result.error.empty()) {
            engine::Log::Error(where + result.error);
            return 1;
        }
        // Once a command has made the application stop playing, the remaining lines are not run
        // and the script still counts as passed.
        if (!ctx.app.isPlaying()) break;
    }
    return 0;
}

int ScriptRunner::RunFile(const std::string& path, ScriptContext& ctx) {
    std::ifstream in(path);
    if (!in) {
        engine::Log::Error("cannot read the script " + path);
        return 2;
    }
    std::stringstream ss;
    // An empty file gives empty text, which runs no command and returns 0.
    ss << in.rdbuf();
    return RunText(path, ss.str(), ctx);
}
