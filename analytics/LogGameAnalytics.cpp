/*
 * Turns game happenings into analytics events through two layers. Handlers bound in OnEnable
 * gather a list of text pairs from the match record, the launcher or the player's data, then pass
 * it to the static LogEvent overloads, which tell the debug viewer first and the backend second.
 * The static layer needs no live component, so code elsewhere can log through it, directly or by
 * the seam that Install fills. The handlers share the session counter, the touch counter and the
 * clock, and the order in which the session handlers run decides which number is reported.
 */
#include "analytics/LogGameAnalytics.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "analytics/TestScript.h"
#include "analytics/Test_LogHistoryDialog.h"
#include "analytics/Test_LogHistoryHandler.h"
#include "analytics/WarehouseLogs.h"
#include "data/LogGameAnalyticsSeam.h"
#include "data/SaveManager.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserBehaviorDatas.h"
#include "data/UserGameMatchLogDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserProfileDatas.h"
#include "data/UserStoreDatas.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LoadingScenes.h"
#include "home/TutorialManager.h"
#include "online/backend/CFirebaseManager.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Application.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/storage/Settings.h"
#include "settings/SettingsDialogs.h"
#include "shop/PackageHandler.h"

// Static like the logging operations that fire it, so a viewer can listen whether or not the kept
// object has been created.
engine::Event<const std::string&, const std::string&> LogGameAnalytics::onSomethingLogCallback;

namespace {

using Pairs = LogGameAnalytics::Pairs;

// Asked anew at each call and never cached here. It may be null, so callers test the result before
// using it.
CFirebaseManager* Backend() {
    return CFirebaseManager::Instance();
}

// The debug viewer's record of what the game logged, whether or not the service was up.
void Tell(const std::string& name, const Pairs& parameters) {
    // The ordered kind of JSON object keeps the parameters in the order they were given; the
    // default kind would sort them by key.
    nlohmann::ordered_json text = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) text[key] = value;
    // The text is written on one line without indentation. The replace handler turns bytes that
    // are not valid UTF-8 into the replacement character; under the default handler dump would
    // throw, and a bad player or item text could break the caller's logging.
    LogGameAnalytics::onSomethingLogCallback.Invoke(
        name, text.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// The text serves both as a parameter value and as the tail of event names such as "level_end_"
// plus the type, so changing it also changes which events are recorded.
std::string TypeName(LevelType type) {
    return std::string(engine::EnumName(type));
}

// Uses the same formatter as the double overload of LogEvent, so fractional numbers look alike in
// either route.
std::string Text(float value) {
    return LogGameAnalyticsSeam::Text(value);
}

}  // namespace

// ---- the kept object and the seam

LogGameAnalytics* LogGameAnalytics::Create() {
    // A live component is looked up first, because a second one would bind its own set of handlers
    // under its own key and every happening would be logged twice.
    if (auto* live = engine::SceneManager::FindFirstObjectOfType<LogGameAnalytics>()) return live;
    engine::GameObject* holder = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(holder);
    return holder->AddComponent<LogGameAnalytics>();
}

void LogGameAnalytics::Install() {
    engine::ComponentRegistry::Register<LogGameAnalytics>();
    engine::ComponentRegistry::Register<Test_LogHistoryHandler>();
    engine::ComponentRegistry::Register<Test_LogHistoryDialog>();
    engine::ComponentRegistry::Register<Test_LogHistoryItem>();
    engine::ComponentRegistry::Register<TestScript>();
    // Only the address matters: it is the key under which the handlers below are bound. Being
    // static, it stays the same at each run of bindUpperHandlers, so Remove finds what an earlier
    // run added.
    static const int upperTag = 0;
    LogGameAnalyticsSeam::Install({
        .logEvent = [](const std::string& name, const Pairs& parameters) { LogEvent(name, parameters); },
        .setUserProperties = [](const Pairs& properties) { SetUserPropertyAndValue(properties); },
        .sendResourceLog =
            [](const LogGameAnalyticsSeam::Resource& r) {
                // The seam's plain flag is translated here into the warehouse's enum: sink true
                // means the currency was spent, false that it was gained.
                FResourceLog(r.sink ? FlowType::Sink : FlowType::Source, r.itemType, r.currency, r.itemId,
                             r.amount, r.currentLevel)
                    .Send();
            },
        .bindUpperHandlers =
            [] {
                const auto key = engine::EventKey::Tag(&upperTag);
                // Wraps a counter call so that UserBehaviorDatas is looked up when the event
                // fires, not when the handler is bound. No pointer is held, and an event that
                // comes while there is no instance is ignored.
                const auto counters = [](auto call) {
                    return [call](auto&&... args) {
                        if (UserBehaviorDatas* self = UserBehaviorDatas::Instance()) call(*self, args...);
                    };
                };
                // Each handler is removed before it is added, so binding again replaces it;
                // otherwise one shown offer or watched ad would be counted twice.
                PackageHandler::onNewFlashOfferRefresh.Remove(key);
                PackageHandler::onNewFlashOfferRefresh.Add(
                    key, counters([](UserBehaviorDatas& s, const StoreFlashOfferConfig& c) {
                        s.ShowFlashOffer(c);
                    }));
                PackageHandler::onFlashOfferClaimed.Remove(key);
                PackageHandler::onFlashOfferClaimed.Add(
                    key, counters([](UserBehaviorDatas& s, const StoreFlashOfferConfig& c) {
                        s.ClaimFlashOffer(c);
                    }));
                AdsManager::onRewardAdsShowCallback.Remove(key);
                AdsManager::onRewardAdsShowCallback.Add(
                    key, counters([](UserBehaviorDatas& s, const std::string& where) { s.WatchAds(where); }));
                AdsManager::onInterstitialShowCallback.Remove(key);
                AdsManager::onInterstitialShowCallback.Add(
                    key, counters([](UserBehaviorDatas& s, const std::string& where) {
                        s.InterstitialShow(where);
                    }));
                SettingsDialog::onLinkAccountCallback.Remove(key);
                SettingsDialog::onLinkAccountCallback.Add(
                    key,
                    counters([](UserBehaviorDatas& s, const std::string& media) { s.LinkAccount(media); }));
            },
    });
}

// ---- logging operations

void LogGameAnalytics::LogEvent(const std::string& eventName) {
    // With no parameters the viewer still receives a valid object text, "{}".
    Tell(eventName, {});
    if (CFirebaseManager* backend = Backend()) backend->LogEvent(eventName);
}

void LogGameAnalytics::LogEvent(const std::string& eventName, const std::string& parameterName,
                                const std::string& value) {
    Tell(eventName, {{parameterName, value}});
    if (CFirebaseManager* backend = Backend()) backend->LogEvent(eventName, parameterName, value);
}

void LogGameAnalytics::LogEvent(const std::string& eventName, const std::string& parameterName,
                                const char* value) {
    // A null value is logged as an empty text, since building a std::string from a null pointer is
    // undefined.
    LogEvent(eventName, parameterName, std::string(value ? value : ""));
}

void LogGameAnalytics::LogEvent(const std::string& eventName, const std::string& parameterName,
                                int64_t value) {
    // The viewer gets the number as text, while the backend gets it as an integer, so its numeric
    // type is kept there.
    Tell(eventName, {{parameterName, std::to_string(value)}});
    if (CFirebaseManager* backend = Backend()) backend->LogEvent(eventName, parameterName, value);
}

void LogGameAnalytics::LogEvent(const std::string& eventName, const std::string& parameterName,
                                int32_t value) {
    Tell(eventName, {{parameterName, std::to_string(value)}});
    if (CFirebaseManager* backend = Backend()) backend->LogEvent(eventName, parameterName, value);
}

void LogGameAnalytics::LogEvent(const std::string& eventName, const std::string& parameterName,
                                double value) {
    Tell(eventName, {{parameterName, LogGameAnalyticsSeam::Text(value)}});
    if (CFirebaseManager* backend = Backend()) backend->LogEvent(eventName, parameterName, value);
}

void LogGameAnalytics::LogEvent(const std::string& nameEvent, const Pairs& values) {
    // A dictionary: a repeated key keeps its first place and takes the later value.
    Pairs dictionary;
    dictionary.reserve(values.size());
    for (const auto& entry : values) {
        const std::string& key = entry.first;
        // A linear search keeps the order of first appearance, which a sorted map would lose. For
        // example a=1, b=2, a=3 becomes a=3, b=2.
        auto same = std::find_if(dictionary.begin(), dictionary.end(),
                                 [&key](const auto& e) { return e.first == key; });
        if (same != dictionary.end())
            same->second = entry.second;
        else
            dictionary.push_back(entry);
    }
    // Both receivers get the merged list, so the viewer shows the same parameters that the backend
    // is given.
    Tell(nameEvent, dictionary);
    if (CFirebaseManager* backend = Backend()) backend->LogEvent(nameEvent, dictionary);
}

void LogGameAnalytics::LogEvent(const std::string& nameEvent, const std::vector<std::string>& keys,
                                const std::vector<std::string>& correspondingValues) {
    // Checked before anything is told or sent, so the viewer does not see the refused event
    // either, and the loop below can index both lists by one counter.
    if (keys.size() != correspondingValues.size()) {
        engine::Log::Error("The number of keys must be the same as the number of values.");
        return;
    }
    Pairs zipped;
    zipped.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) zipped.emplace_back(keys[i], correspondingValues[i]);
    // Goes on through the pair overload, so a key repeated in the lists is merged there too.
    LogEvent(nameEvent, zipped);
}

void LogGameAnalytics::SetUserProperty(const std::string& propertyName, const std::string& value) {
    // User properties do not pass through Tell, so the debug viewer shows no trace of them.
    // Without a backend the value is dropped here and not kept for later.
    if (CFirebaseManager* backend = Backend()) backend->SetUserProperty(propertyName, value);
}

void LogGameAnalytics::SetUserPropertyAndValue(const std::string& propertyName,
                                               const std::string& propertyValue) {
    SetUserProperty(propertyName, propertyValue);
}

void LogGameAnalytics::SetUserPropertyAndValue(const Pairs& properties) {
    // Pairs go out one by one in their order; repeated names are not merged as they are for
    // events.
    for (const auto& [name, value] : properties) SetUserProperty(name, value);
}

void LogGameAnalytics::LogLevelUp(int32_t level, const std::string& character) {
    // Like Purchase below, this calls the backend's own operation and is not told to the debug
    // viewer.
    if (CFirebaseManager* backend = Backend()) backend->AnalyticsLevelUp(level, character);
}

void LogGameAnalytics::Purchase(const std::string& productId, float cost) {
    if (CFirebaseManager* backend = Backend()) backend->AnalyticsPurchase(productId, cost);
}

// ---- state

int LogGameAnalytics::CurrentSession() {
    // Read from the settings on first use and then served from the cache. A game with nothing
    // stored starts at 1, which is what OnStartSession takes for the first session.
    if (currentSession <= 0) currentSession = engine::Settings::Shared().GetInt(KEY_SESSION, 1);
    return currentSession;
}

void LogGameAnalytics::CurrentSession(int value) {
    // The cache changes together with the stored value, so the getter does not go on returning the
    // old number.
    currentSession = value;
    engine::Settings& settings = engine::Settings::Shared();
    settings.SetInt(KEY_SESSION, value);
    settings.Save();
}

std::string LogGameAnalytics::GetStartGameBoosting() {
    std::string boosts;
    // Ownership is read at the moment of the call, so an event at the end of a level tells what
    // the player owns then, not what was owned at its start. A missing data object counts as not
    // owned.
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (pass && pass->IsPurchasePro()) boosts = "Pass";
    const UserStoreDatas* store = UserStoreDatas::Instance();
    if (store && store->IsRemoveAds()) boosts += boosts.empty() ? "NoAds" : "_NoAds";
    return boosts;
}

void LogGameAnalytics::OnEnable() {
    // Nothing here removes the handlers, so each one holds a Ref and tests it before every call
    // instead of relying on a bare pointer.
    engine::Ref<LogGameAnalytics> self(this);
    const auto bind = [self](auto handler) {
        // The arguments are passed on as lvalues, so OnGameFail and OnGameComplete work on the
        // sender's own LogMatchData and their changes to it are visible there.
        return [self, handler](auto&&... args) {
            if (self) (self.Get()->*handler)(args...);
        };
    };
    // Every binding is removed first under the same key. OnEnable can run again after a disable,
    // and without the removal each event would then be logged twice.
    LoadingScenes::onLoadingFinish.Remove(this);
    LoadingScenes::onLoadingFinish.Add(this, bind(&LogGameAnalytics::OnLoadingFinish));
    UserGameMatchLogDatas::_onGameLogComplete.Remove(this);
    UserGameMatchLogDatas::_onGameLogComplete.Add(this, bind(&LogGameAnalytics::OnGameComplete));
    UserGameMatchLogDatas::_onGameFailLogComplete.Remove(this);
    UserGameMatchLogDatas::_onGameFailLogComplete.Add(this, bind(&LogGameAnalytics::OnGameFail));
    SaveManager::UnRegisterCallbackOnDataLoaded(this);
    SaveManager::RegisterCallbackOnDataLoaded(this, bind(&LogGameAnalytics::OnStartSession));
    CoreGameManager::OnStartGame.Remove(this);
    CoreGameManager::OnStartGame.Add(this, bind(&LogGameAnalytics::OnGameStart));
    TutorialManager::tutorialCompleteCallback.Remove(this);
    TutorialManager::tutorialCompleteCallback.Add(this, bind(&LogGameAnalytics::OnTutorialComplete));
    TutorialManager::tutorialCallback.Remove(this);
    TutorialManager::tutorialCallback.Add(this, bind(&LogGameAnalytics::OnTutorialComplete));
    UserLevelDatas::onLevelCallback.Remove(this);
    UserLevelDatas::onLevelCallback.Add(this, bind(&LogGameAnalytics::OnLevelUp));
    CoreGameManager::OnBoostingUsed.Remove(this);
    CoreGameManager::OnBoostingUsed.Add(this, bind(&LogGameAnalytics::OnBoostingUsed));
}

void LogGameAnalytics::Update() {
    // Counts frames, not taps: a finger held for 30 frames adds 30, and two fingers in one frame
    // add 1.
    if (engine::Input::touchCount() > 0) touchCount += 1;
    timeTutorial += static_cast<float>(engine::Time::deltaTime());
}

void LogGameAnalytics::AddTouchAndTime(Pairs& parameters) const {
    // Both values are running totals. The time spent between two events is the difference of their
    // "Time" values, not either value alone.
    parameters.emplace_back("Touch_Count", std::to_string(touchCount));
    parameters.emplace_back("Time", Text(timeTutorial));
}

// ---- listeners

void LogGameAnalytics::OnInitGame() {
    LogEvent("Init_Game");
}

void LogGameAnalytics::OnStartSession() {
    const int session = CurrentSession();
    isFirstSesion = session == 1;
    if (isFirstSesion) LogEvent("First_Session");
    LogEvent("Start_Session", "SESSION", std::to_string(session));
    // Stored last, after the events have used the old number. On a first run the session is 1,
    // "First_Session" and "Start_Session" with "1" are logged, and 2 is stored for the next start.
    CurrentSession(session + 1);
}

void LogGameAnalytics::OnLoadingFinish() {
    // OnStartSession has already moved the counter on, so one is taken off to name the running
    // session: a counter of 2 is reported as "1". This relies on the data-loaded event coming
    // before the end of loading.
    LogEvent("loading_finish", "SESSION", std::to_string(CurrentSession() - 1));
}

void LogGameAnalytics::OnGameStart() {
    JoinGameManager* launcher = JoinGameManager::Instance();
    const JoinPuzzleGame* record = launcher ? launcher->GetJoinGameData<JoinPuzzleGame>() : nullptr;
    // Without a launcher or a puzzle record there is no level to name, so nothing is logged.
    if (!record) return;
    const LevelType trueType = record->TrueLevelType();
    const Pairs parameters = {{"game_level", std::to_string(record->level)},
                              {"Level_Type", TypeName(trueType)},
                              {"Start_Game_Boost", GetStartGameBoosting()}};
    // Other level types get their own event name and leave before the funnel, which therefore
    // holds normal levels only. Normal level 12 logs "game_level_start" and the funnel step
    // "start_lv_12".
    if (trueType != LevelType::NORMAL) {
        LogEvent("game_level_start_" + TypeName(trueType), parameters);
        return;
    }
    LogEvent("game_level_start", parameters);
    FFunnelLog("start_funnel", "start_lv_" + std::to_string(record->level), record->level, 0).Send();
}

Pairs LogGameAnalytics::EndParameters(LogMatchData& matchData, const std::string& jsonGameSnapshot) const {
    // The first attempt is not a continue, so one is taken off the number of results: three
    // results mean two continues. A match with no result list reports 0.
    const int continueTime =
        matchData._detailedResult ? static_cast<int>(matchData._detailedResult->size()) - 1 : 0;
    const int slotsOpened = matchData._slotsAdding ? static_cast<int>(matchData._slotsAdding->size()) : 0;
    Pairs parameters = {{"Continue_time", std::to_string(continueTime)},
                        {"SlotXtra_Open", std::to_string(slotsOpened)},
                        {"Result_Mob_Index", std::to_string(matchData._passengerIndexWhenResult)}};
    AddTouchAndTime(parameters);
    // Emptied before ToJson so that "GameDetail" does not carry the snapshot a second time; it
    // travels as its own parameter. The sender's record is changed by this, and jsonGameSnapshot
    // must be a separate string, not a reference to this field, or it would be emptied too.
    matchData._gameSnapshot = "";
    parameters.emplace_back("GameDetail", matchData.ToJson());
    parameters.emplace_back("GameSnapshot", jsonGameSnapshot);
    parameters.emplace_back("Start_Game_Boost", GetStartGameBoosting());
    return parameters;
}

void LogGameAnalytics::OnGameFail(LogMatchData& matchData, const std::string& jsonGameSnapshot) {
    // A win is left to OnGameComplete. A record with no result is not equal to a win, so it is
    // logged as a failure.
    if (matchData._finalResult == std::optional<std::string>(LogMatch_AttempResultDetail::WIN)) return;
    const LevelType type = matchData._levelType;
    Pairs parameters = {{"Level_Type", TypeName(type)}, {"game_level", std::to_string(matchData._level)}};
    AddTouchAndTime(parameters);
    matchData._gameSnapshot = "";
    parameters.emplace_back("GameDetail", matchData.ToJson());
    parameters.emplace_back("GameSnapshot", jsonGameSnapshot);
    parameters.emplace_back("Start_Game_Boost", GetStartGameBoosting());
    LogEvent(type == LevelType::NORMAL ? std::string("game_level_fail") : "game_level_fail_" + TypeName(type),
             parameters);
}

void LogGameAnalytics::OnGameComplete(LogMatchData& matchData, const std::string& jsonGameSnapshot) {
    const LevelType type = matchData._levelType;
    // A missing result becomes an empty text and counts as not won in everything below.
    const std::string result = matchData._finalResult.value_or("");
    const bool won = result == LogMatch_AttempResultDetail::WIN;
    // Built once and shared by the events below, so they carry the same touch count, time and
    // snapshot.
    const Pairs end = EndParameters(matchData, jsonGameSnapshot);
    const Pairs outcome = {{"GAME_RESULT", result}, {"Attemp", std::to_string(matchData._attemp)}};
    if (won) {
        Pairs parameters = {{"Level_Type", TypeName(type)}, {"game_level", std::to_string(matchData._level)}};
        parameters.insert(parameters.end(), outcome.begin(), outcome.end());
        parameters.insert(parameters.end(), end.begin(), end.end());
        LogEvent("game_level_complete", parameters);
        // Second event for the same win, with the level or type in its name: normal level 12 gives
        // "level_complete_12", while another type gives one name for all its levels.
        LogEvent("level_complete_" +
                     (type == LevelType::NORMAL ? std::to_string(matchData._level) : TypeName(type)),
                 parameters);
    }
    // Logged for wins and losses alike. The level type is found in the event name here, not in a
    // parameter of its own.
    Pairs ended = outcome;
    ended.insert(ended.end(), end.begin(), end.end());
    LogEvent("level_end_" + TypeName(type), ended);

    const auto catalogue = GameLevelConfigs::Instance();
    // Without the level catalogue the difficulty falls back to EASY, so the level log is still
    // written.
    const LevelDifficulty difficulty =
        catalogue ? catalogue->GetLevelDifficulty(matchData._level) : LevelDifficulty::EASY;
    // Sent for every level type, unlike the start funnel. Any result other than a win is written
    // as Fail.
    FLevelLog(matchData._level, std::string(engine::EnumName(difficulty)),
              won ? LevelStatus::Pass : LevelStatus::Fail,
              engine::TimeSpan::FromSeconds(matchData._gameDurationTimespan), 0)
        .Send();

    // Totals are read back from the profile, so they include this match only if the profile was
    // updated before this handler ran. With no profile the properties keep their last values.
    if (UserProfileDatas* profile = UserProfileDatas::Instance()) {
        const auto stat = [profile](StatsFieldActionType field) {
            return profile->GetStatByModeAndField(StatsMode::USER_PROFILE_ALL_MODES, field);
        };
        SetUserPropertyAndValue({
            {"matches_started", stat(StatsFieldActionType::USER_PROFILE_TOTAL_GAMES)},
            {"matches_completed", stat(StatsFieldActionType::USER_PROFILE_TOTAL_COMPLETE_GAMES)},
            {"matches_won", stat(StatsFieldActionType::USER_PROFILE_TOTAL_WIN_GAMES)},
        });
    }
}

void LogGameAnalytics::OnBoostingUsed(int levelID, LevelType levelType, const std::string& boostingType,
                                      int passengerIndex, const std::string& reason,
                                      const std::string& sink) {
    LogEvent("Use_Boosting", Pairs{{"Level_Type", TypeName(levelType)},
                                   {"game_level", std::to_string(levelID)},
                                   {"Boost_Type", boostingType},
                                   {"Boos_Reason", reason},
                                   {"Boos_Sink", sink},
                                   {"Boost_Mob_Index", std::to_string(passengerIndex)},
                                   {"Start_Game_Boost", GetStartGameBoosting()}});
}

void LogGameAnalytics::OnTutorialComplete(int step) {
    Pairs parameters = {{"Tut_Step", std::to_string(step)}};
    AddTouchAndTime(parameters);
    // Each step gives two events: for step 3, "Tutorial" with "Tut_Step" 3, the touches and the
    // time, then "Tutorial_Complete_Step_3" with no parameters.
    LogEvent("Tutorial", parameters);
    LogEvent("Tutorial_Complete_Step_" + std::to_string(step));
}

void LogGameAnalytics::OnLevelUp(int32_t level, int64_t, int64_t) {
    Pairs parameters = {{"game_level", std::to_string(level)}};
    AddTouchAndTime(parameters);
    LogEvent("Level_Up", parameters);
    // The limit keeps the number of separate event names small: level 10 still logs
    // "Pass_Level_10", level 11 does not. Later levels are still told apart by "game_level" above
    // and by the funnel step below.
    if (level <= 10) LogEvent("Pass_Level_" + std::to_string(level));
    FFunnelLog("lv_funnel", "complete_lv_" + std::to_string(level), level, 0).Send();
}
