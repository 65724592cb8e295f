#include "data/LogGameAnalyticsSeam.h"

#include <charconv>
#include <cmath>
#include "platform/core/FreshGame.h"

namespace {

LogGameAnalyticsSeam::Handlers& Installed() {
    static engine::Fresh<LogGameAnalyticsSeam::Handlers> handlers;
    return handlers;
}

// The general form with as many significant digits as the type holds reliably (7 for a float,
// 15 for a double), so a sum of prices reads "5.98" rather than its binary neighbour
// "5.9799995"; never the locale's decimal comma.
template <class T>
std::string General(T value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    const auto done = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    return std::string(text, done.ptr);
}

}  // namespace

void LogGameAnalyticsSeam::LogEvent(const std::string& name, const Pairs& parameters) {
    if (Installed().logEvent) Installed().logEvent(name, parameters);
}

void LogGameAnalyticsSeam::SetUserPropertyAndValue(const Pairs& properties) {
    if (Installed().setUserProperties) Installed().setUserProperties(properties);
}

void LogGameAnalyticsSeam::SendResourceLog(const Resource& record) {
    if (Installed().sendResourceLog) Installed().sendResourceLog(record);
}

void LogGameAnalyticsSeam::BindUpperHandlers() {
    if (Installed().bindUpperHandlers) Installed().bindUpperHandlers();
}

void LogGameAnalyticsSeam::Install(Handlers handlers) {
    Installed() = std::move(handlers);
}

const LogGameAnalyticsSeam::Handlers& LogGameAnalyticsSeam::InstalledHandlers() {
    return Installed();
}

std::string LogGameAnalyticsSeam::Text(float value) {
    return General(value, 7);
}

std::string LogGameAnalyticsSeam::Text(double value) {
    return General(value, 15);
}
