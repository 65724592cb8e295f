#pragma once
// The engine log. Every message goes to standard error and, when set, a log file; tests capture
// the entries to check the exact texts the game writes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Where the log goes besides the capture list. stderr is on by default.
    static void SetStderr(bool on);
    static bool SetFile(const std::string& path);  // false when the file cannot be opened
    static void CloseFile();

    // A sink sees every entry (from any thread, under the log's lock).
    using Sink = std::function<void(const LogEntry&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static const char* LevelName(LogLevel level);
    // The text as the console shows it: the UI's rich-text tags (color, size, b, i) taken out.
    static std::string WithoutMarkup(std::string_view text);
};

// Collects every log entry while it lives; the test kit's way to check exact log texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view text) const;                  // an entry equal to text
    bool ContainsSubstring(std::string_view fragment) const;
    int Count(std::string_view text) const;
    void Clear();

private:
    int sinkId_;
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
