/*
 * Sends each message, under one lock, to standard error, an optional file and the registered
 * sinks, in that order. The level helpers all go through Write, and the settings sit in one static
 * LogState guarded by the same lock. LogCapture is built on a sink: it keeps entries in a state
 * shared with the sink's closure, and its queries work on a copy of them.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool toStderr = true;
    FILE* file = nullptr;
    // Only counts up, so a removed sink's id is not handed to a later one.
    int nextSink = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

// Some of the game's log lines carry rich-text colour tags, which an editor's console would draw; a
// terminal shows them as noise, so the console gets the text without them. Only the tags the UI
// understands are taken out: a line may well hold other angle brackets.
std::string Log::WithoutMarkup(std::string_view text) {
    static constexpr std::string_view kOpenTags[] = {"<color=", "<size=", "<b>", "<i>", "</color>", "</size>", "</b>",
                                                     "</i>"};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t skip = 0;
        if (text[i] == '<') {
            for (auto tag : kOpenTags) {
                if (text.substr(i, tag.size()) != tag) continue;
                // A tag listed with its closing bracket ends at its own last character; one ending
                // in '=' runs to the next bracket. A color tag with the value red ends at i + 10,
                // so 11 characters are skipped.
                auto close = tag.back() == '>' ? i + tag.size() - 1 : text.find('>', i + tag.size());
                // With no closing bracket skip stays 0, and the text is copied out as it stands.
                if (close != std::string_view::npos) skip = close + 1 - i;
                break;
            }
        }
        if (skip) {
            i += skip;
        } else {
            out += text[i++];
        }
    }
    return out;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
    }
    // Reached only by a value outside the enum.
    return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Exception(std::string_view text) { Write(LogLevel::Exception, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    LogEntry entry{level, std::string(text)};
    const char* tag = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "[warning] " : level == LogLevel::Error ? "[error] " : "[exception] ";
    // Only the console copy loses its tags; the file and the sinks get the full text.
    if (s.toStderr) std::fprintf(stderr, "%s%s\n", tag, WithoutMarkup(entry.text).c_str());
    if (s.file) {
        std::fprintf(s.file, "%s%s\n", tag, entry.text.c_str());
        // Flushed after each line, so the text is already out if the process ends without flushing
        // its streams, as KillPoint::Reach does.
        std::fflush(s.file);
    }
    // The mutex is held and is not recursive, so a sink must not log or add or remove sinks.
    for (auto& [id, sink] : s.sinks) sink(entry);
}

void Log::SetStderr(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

bool Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed before the new one is tried, so after a failed open nothing goes to a
    // file until a later call succeeds.
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An unknown id matches nothing and is ignored.
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

// Has its own mutex because the queries read the entries without taking the log's lock.
struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
    // The closure holds its own reference to the state and does not use this.
    auto st = state_;
    sinkId_ = Log::AddSink([st](const LogEntry& e) {
        std::lock_guard lock(st->mutex);
        st->entries.push_back(e);
    });
}

// RemoveSink waits for the log's lock, so once it returns no Write is still inside this sink.
LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (auto& e : Entries()) out.push_back(e.text);
    return out;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& e : Entries())
        if (e.level == level) out.push_back(e.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::ContainsSubstring(std::string_view fragment) const {
    for (auto& e : Entries())
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Compares whole texts with their rich-text tags, so a tagged entry does not equal its plain
// wording.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& e : Entries())
        if (e.text == text) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->entries.clear();
}

}  // namespace engine
