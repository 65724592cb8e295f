#pragma once
// What an SDK logger is handed: a text, a failure, or nothing at all (which is still written).
// A failure reads as its type name and message. Failures that only wrap others are marked so
// the loggers can leave them out. Made on the spot by the caller of a logger.
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

class OrvexLogObject {
public:
    OrvexLogObject(std::nullptr_t) {}
    OrvexLogObject(const char* text);
    OrvexLogObject(std::string_view text) : text(text) {}
    OrvexLogObject(const std::string& text) : text(text) {}
    OrvexLogObject(const std::exception& exception);
    OrvexLogObject(const std::exception_ptr& exception);

    // Empty for nothing.
    const std::string& Text() const { return text; }
    // An aggregate of failures (of any subclass), or exactly the indirect-call wrapper.
    bool IsWrapper() const { return wrapper; }

private:
    std::string text;
    bool wrapper = false;
};
