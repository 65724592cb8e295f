#include "online/sdk/JsonUtil.h"

#include <stdexcept>

#include "platform/core/Clock.h"

std::string JsonUtil::DateToText(const engine::DateTime& date) {
    engine::DateTime utc = date.Kind() == engine::DateTimeKind::Utc ? date : date.ToUniversalTime();
    engine::TimeSpan offset = engine::Clock::UtcOffsetAt(utc);
    engine::DateTime local(utc.Ticks() + offset.Ticks(), engine::DateTimeKind::Unspecified);
    return local.ToString("yyyy-MM-dd HH:mm:ss") + engine::Clock::FormatZone(offset);
}

engine::DateTime JsonUtil::DateFromText(std::string_view text) {
    if (auto date = engine::DateTime::ParseExact(text, DateFormat)) return *date;
    throw std::invalid_argument("Not a date in the form " + std::string(DateFormat) + ": " +
                                std::string(text));
}
