#pragma once
// Base of the SDK's loggers. Each logger is a singleton with a colour of its own, and wraps every
// line in that colour's tag so the SDK's lines stand out in the engine log. Warnings and errors
// that are only wrappers of other failures are left out.
#include <optional>
#include <string>

#include "online/sdk/FSingleton.h"
#include "online/sdk/OrvexLogObject.h"
#include "platform/core/Log.h"

template <class T>
class OrvexLog : public FSingleton<T> {
public:
    virtual ~OrvexLog() = default;

    // The colour written into the tag; none writes information and warnings untagged.
    virtual std::optional<std::string> GetColor() const = 0;

    static void Info(const OrvexLogObject& info) { engine::Log::Info(InfoText(info)); }

    static void Warning(const OrvexLogObject& info) {
        if (info.IsWrapper()) return;
        engine::Log::Warning(InfoText(info));
    }

    static void Error(const OrvexLogObject& exception) {
        if (exception.IsWrapper()) return;
        engine::Log::Error(Tagged(Color().value_or(""), exception.Text()));
    }

private:
    static std::optional<std::string> Color() { return FSingleton<T>::Instance().GetColor(); }

    static std::string Tagged(const std::string& color, const std::string& text) {
        return "<color=" + color + "> " + text + " </color>";
    }

    static std::string InfoText(const OrvexLogObject& info) {
        auto color = Color();
        return color ? Tagged(*color, info.Text()) : info.Text();
    }
};
