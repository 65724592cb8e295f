#pragma once
// What the player data and the puzzle ask of the game's analytics catalogue (LogGameAnalytics)
// and of the warehouse's resource record, which sit above them in the build. The analytics layer
// installs itself here when it starts; until then nothing is logged, nothing is sent and the
// behaviour counters bind only the events of the layers below analytics. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class LogGameAnalyticsSeam {
public:
    // Parameters and user properties in the order they are given, every value already text.
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    // A warehouse resource record: a gain (Source) or a spending (Sink) of one kind.
    struct Resource {
        bool sink = false;
        std::string itemType, currency, itemId;
        int64_t amount = 0;
        int currentLevel = 0;
    };

    struct Handlers {
        std::function<void(const std::string& name, const Pairs& parameters)> logEvent;
        std::function<void(const Pairs& properties)> setUserProperties;
        std::function<void(const Resource& record)> sendResourceLog;
        // Binds the behaviour counters to the events of the layers above the player data (the
        // ad facade, the offers, the settings dialog); run on every binding of the counters.
        std::function<void()> bindUpperHandlers;
    };

    static void LogEvent(const std::string& name, const Pairs& parameters = {});
    static void SetUserPropertyAndValue(const Pairs& properties);
    static void SendResourceLog(const Resource& record);
    static void BindUpperHandlers();
    // Empty members go back to doing nothing.
    static void Install(Handlers handlers);
    static const Handlers& InstalledHandlers();

    // The text forms analytics takes: booleans "True"/"False", fractional numbers in the general
    // form with 7 (float) or 15 (double) significant digits ("4.99", "0.3333333").
    static std::string Text(bool value) { return value ? "True" : "False"; }
    static std::string Text(float value);
    static std::string Text(double value);
};
