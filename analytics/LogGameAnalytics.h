#pragma once
// The game's catalogue of analytics events: it listens to the end of start-up, the data-loaded
// event, the start and end of a level, booster use, tutorial steps and player-level changes,
// turns each into named events with text parameters and hands them to CFirebaseManager, which
// drops them until the analytics service is up. For normal levels it also writes the warehouse's
// start and level funnels and its level log. It keeps the session counter in stored settings and
// a touch counter and running clock for its parameters. Every other part of the game logs its
// own analytics through the static logging operations here (the behaviour counters and the
// puzzle through LogGameAnalyticsSeam, which Install fills).
//
// One application-wide instance on the kept object "LogGameAnalytics"; its handlers stay bound
// for the whole run (disabling it removes none). Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "shell/MonoSingleton.h"

class LogMatchData;
enum class LevelType : int32_t;

class LogGameAnalytics : public MonoSingleton<LogGameAnalytics> {
    ENGINE_TYPE_NAME("LogGameAnalytics")

public:
    static constexpr const char* kObjectName = "LogGameAnalytics";
    // The number of the next session (default 1), stored at once when it changes.
    static constexpr const char* KEY_SESSION = "KEY_SESSION";

    using Pairs = std::vector<std::pair<std::string, std::string>>;

    int currentSession = -1;     // the stored counter's cache; 0 or less: not read yet
    bool isFirstSesion = false;  // true when the session that started last was 1
    int touchCount = 0;          // frames with at least one touch since creation; never reset
    float timeTutorial = 0;      // scaled seconds since creation; never reset; sent as "Time"

    // Every event logged here, as (event name, parameters as a JSON object text), for the
    // debug viewer of logged events.
    static engine::Event<const std::string&, const std::string&> onSomethingLogCallback;

    // Builds the kept object once.
    static LogGameAnalytics* Create();
    // Fills LogGameAnalyticsSeam and registers the debug viewer's component types. Once a run.
    static void Install();

    // ---- logging operations
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& parameterName,
                         const std::string& value);
    static void LogEvent(const std::string& eventName, const std::string& parameterName, const char* value);
    static void LogEvent(const std::string& eventName, const std::string& parameterName, int64_t value);
    static void LogEvent(const std::string& eventName, const std::string& parameterName, int32_t value);
    static void LogEvent(const std::string& eventName, const std::string& parameterName, double value);
    // One parameter per pair, in order; a key given twice keeps its first place and last value.
    static void LogEvent(const std::string& nameEvent, const Pairs& values);
    // The lists zipped; lists of different lengths log an error and send nothing.
    static void LogEvent(const std::string& nameEvent, const std::vector<std::string>& keys,
                         const std::vector<std::string>& correspondingValues);
    static void SetUserProperty(const std::string& propertyName, const std::string& value);
    static void SetUserPropertyAndValue(const std::string& propertyName, const std::string& propertyValue);
    static void SetUserPropertyAndValue(const Pairs& properties);
    static void LogLevelUp(int32_t level, const std::string& character);
    static void Purchase(const std::string& productId, float cost);
    // The home tutorial reports every step change here; the steps are logged by OnTutorialComplete.
    static void LogTutorialStep(int tutorialStep) { (void)tutorialStep; }
    static bool IsLogPlacePot(int count) { return count < 10 || count % 10 == 0; }

    // ---- the session counter
    int CurrentSession();
    void CurrentSession(int value);

    // "Pass", "NoAds", both joined with "_", or an empty text.
    static std::string GetStartGameBoosting();

    // ---- listeners
    void OnInitGame();
    void OnStartSession();
    void OnLoadingFinish();
    void OnGameStart();
    void OnGameFail(LogMatchData& matchData, const std::string& jsonGameSnapshot);
    void OnGameComplete(LogMatchData& matchData, const std::string& jsonGameSnapshot);
    void OnBoostingUsed(int levelID, LevelType levelType, const std::string& boostingType, int passengerIndex,
                        const std::string& reason, const std::string& sink);
    void OnTutorialComplete(int step);
    void OnLevelUp(int32_t level, int64_t exp, int64_t expGoal);

protected:
    void OnEnable() override;
    void Update() override;

private:
    // "Touch_Count" and "Time".
    void AddTouchAndTime(Pairs& parameters) const;
    // From "Continue_time" to "Start_Game_Boost".
    Pairs EndParameters(LogMatchData& matchData, const std::string& jsonGameSnapshot) const;
};
