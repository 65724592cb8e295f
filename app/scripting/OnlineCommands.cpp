/*
 * Checks online values from a script and drives the data-sync panel. Two tables map a name to a
 * getter that returns JSON, and Same compares that with the text the script wrote. ExpectAbConfig
 * and ExpectNotice step the game until a real-time deadline, while ExpectRemote compares at once.
 * The panel commands act on the Debugger instance, which has to exist before it can be switched or
 * written to.
 */
#include "app/scripting/OnlineCommands.h"

#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/scripting/ScriptRunner.h"
#include "app/scripting/WholeNumber.h"
#include "online/backend/Debugger.h"
#include "online/config/CRemoteConfigManager.h"
#include "online/config/ConfigRecords.h"
#include "online/server/ServerLevels.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace {

using Args = std::vector<std::string>;

// The typed A/B fields a script may name. The table is built once, but it holds getters and not
// values, so each call through it reads the config as it is then; ExpectAbConfig relies on this
// while it polls. A new field can be checked only after it gets an entry here.
const std::map<std::string, std::function<nlohmann::json()>>& AbFields() {
    static const std::map<std::string, std::function<nlohmann::json()>> fields = {
        {"f_ecpm_show_inter",
         [] { return nlohmann::json(OrvexConfig::Instance<OrvexMediationConfig>().f_ecpm_show_inter); }},
        {"f_ump_consent",
         [] { return nlohmann::json(OrvexConfig::Instance<OrvexUMPConfig>().f_ump_consent); }},
        {"f_reset_cmp", [] { return nlohmann::json(OrvexConfig::Instance<OrvexUMPConfig>().f_reset_cmp); }},
        {"AB_LEVELS_VALUE",
         [] { return nlohmann::json(OrvexConfig::Instance<FLevelConfig>().AB_LEVELS_VALUE); }},
        {"levelVersion", [] { return nlohmann::json(OrvexConfig::Instance<FLevelConfig>().levelVersion); }},
    };
    return fields;
}

// Remote values by their config key. A script writes the text of the key constant, not the
// getter's name, and the two can differ: KEY_join_game_type is read through
// JoinGameDailyForNormalMode. As in AbFields, the getter runs at the time of the check.
const std::map<std::string, std::function<nlohmann::json()>>& RemoteValues() {
    using M = CRemoteConfigManager;
    static const std::map<std::string, std::function<nlohmann::json()>> values = {
        {CRemoteConfigKey::KEY_COUNT_ADS, [] { return nlohmann::json(M::CountAds()); }},
        {CRemoteConfigKey::KEY_level_not_back_to_main,
         [] { return nlohmann::json(M::Level_Not_Back_To_Main()); }},
        {CRemoteConfigKey::KEY_show_button_pause, [] { return nlohmann::json(M::ShowButtonPause()); }},
        {CRemoteConfigKey::KEY_inter_ad_show_at_level,
         [] { return nlohmann::json(M::InterAdShowAtLevel()); }},
        {CRemoteConfigKey::KEY_no_internet_popup_enable,
         [] { return nlohmann::json(M::NoInternetPopupEnable()); }},
        {CRemoteConfigKey::KEY_show_app_review_at_level,
         [] { return nlohmann::json(M::ShowAppReviewAtLevel()); }},
        {CRemoteConfigKey::KEY_banner_show_at_level, [] { return nlohmann::json(M::BannerShowAtLevel()); }},
        {CRemoteConfigKey::KEY_banner_enable, [] { return nlohmann::json(M::BannerEnable()); }},
        {CRemoteConfigKey::KEY_join_game_type,
         [] { return nlohmann::json(M::JoinGameDailyForNormalMode()); }},
        {CRemoteConfigKey::KEY_time_delay_show_inter,
         [] { return nlohmann::json(M::TimeFloatDelayShowInter()); }},
        {CRemoteConfigKey::KEY_time_delay_show_banner,
         [] { return nlohmann::json(M::TimeFloatDelayShowBanner()); }},
    };
    return values;
}

// Compares a value with the script's text read as JSON, so the type matters: 5 matches the number
// 5 but not the text "5", which the script has to pass with its quotes. An unquoted word such as
// abc is not valid JSON and is compared as text.
bool Same(const nlohmann::json& actual, const std::string& expected) {
    // The last argument turns exceptions off; bad input comes back as a discarded value, which the
    // next line tests for.
    auto wanted = nlohmann::json::parse(expected, nullptr, false);
    if (wanted.is_discarded()) wanted = expected;  // a bare word is a text
    // Numbers meet as doubles, so 30 in the script matches a stored 30.0.
    if (actual.is_number() && wanted.is_number()) return actual.get<double>() == wanted.get<double>();
    return actual == wanted;
}

// Waits for the download to end, then compares the field. An unknown field or a bad number of
// seconds fails before any waiting.
ScriptResult ExpectAbConfig(const Args& a, ScriptContext& ctx) {
    if (a.size() < 2 || a.size() > 3)
        return ScriptResult::Fail("usage: expect-ab-config FIELD VALUE [SECONDS]");
    auto field = AbFields().find(a[0]);
    if (field == AbFields().end()) return ScriptResult::Fail("no typed A/B field '" + a[0] + "'");
    double seconds = 20;
    if (a.size() == 3 && !ParseWhole(a[2], seconds)) return ScriptResult::Fail("seconds, not '" + a[2] + "'");
    // The download runs on a pool thread against a real peer, so the wait is in real time; the
    // game steps frames meanwhile, as it would while the request is out.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Counts the frames that still show a wrong value after the download has ended.
    int framesAfterEnd = 0;
    while (std::chrono::steady_clock::now() < until && ctx.app.isPlaying()) {
        // Read once per pass, so both comparisons below judge the same state even if the download
        // ends between them.
        const ExecState state = OrvexConfig::UpdateFromNet;
        const bool ended = state == ExecState::Succeed || state == ExecState::Failed;
        // A match ends the wait only once the download has ended, by success or by failure; an
        // earlier match keeps waiting. After the end, a value that differs gets ten more frames to
        // arrive: the counter goes from 1 to 10 without stopping the loop, and the eleventh miss
        // breaks out.
        if (ended && (Same(field->second(), a[1]) || ++framesAfterEnd > 10)) break;
        ctx.app.Step();
        std::this_thread::yield();
    }
    // The loop can also end by the deadline or because the app stopped playing. In every case the
    // value is read afresh and it alone decides the result.
    const nlohmann::json actual = field->second();
    if (!Same(actual, a[1])) return ScriptResult::Fail(a[0] + " is " + actual.dump() + ", not " + a[1]);
    return ScriptResult::Ok();
}

// Has no wait of its own: the value must already be in place when the command runs.
ScriptResult ExpectRemote(const Args& a, ScriptContext&) {
    if (a.size() != 2) return ScriptResult::Fail("usage: expect-remote KEY VALUE");
    auto value = RemoteValues().find(a[0]);
    if (value == RemoteValues().end()) return ScriptResult::Fail("no remote value '" + a[0] + "'");
    const nlohmann::json actual = value->second();
    if (!Same(actual, a[1])) return ScriptResult::Fail(a[0] + " is " + actual.dump() + ", not " + a[1]);
    return ScriptResult::Ok();
}

// The game server's notices come over the network in real time, so the wait is in real time
// while the game steps frames. "none" waits for no notice shown.
ScriptResult ExpectNotice(const Args& a, ScriptContext& ctx) {
    if (a.empty() || a.size() > 2) return ScriptResult::Fail("usage: expect-notice TITLE|none [SECONDS]");
    double seconds = 20;
    if (a.size() == 2 && !ParseWhole(a[1], seconds)) return ScriptResult::Fail("seconds, not '" + a[1] + "'");
    // Folds a missing notice object and a hidden notice into the same word "none", so one string
    // comparison serves both forms of the command. IsNull is asked before Instance is used.
    auto shown = []() -> std::string {
        if (NotifyFromServer::IsNull() || !NotifyFromServer::Instance()->Shown()) return "none";
        return NotifyFromServer::Instance()->Title();
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (shown() != a[0] && std::chrono::steady_clock::now() < until && ctx.app.isPlaying()) {
        ctx.app.Step();
        std::this_thread::yield();
    }
    // Leaving the loop does not tell whether the notice came or time ran out, so the shown title
    // is read again.
    if (shown() != a[0])
        return ScriptResult::Fail("the notice shown is '" + shown() + "', not '" + a[0] + "'");
    return ScriptResult::Ok();
}

// The data-sync panel stands in the first scene from the start; this builds it only for a run
// without the game's start-up.
ScriptResult DebuggerOpen(const Args& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: debugger-open");
    if (!Debugger::CreateInScene()) return ScriptResult::Fail("the data-sync panel cannot be built");
    return ScriptResult::Ok();
}

// Works only on an existing panel and never builds one, so a script without the panel gets a
// failure that names the command to run first.
ScriptResult DebuggerOnOff(const Args& a, ScriptContext&) {
    if (!a.empty()) return ScriptResult::Fail("usage: debugger-onoff");
    Debugger* debugger = Debugger::Instance();
    if (!debugger) return ScriptResult::Fail("no data-sync panel; debugger-open first");
    debugger->ClickOnOff();
    return ScriptResult::Ok();
}

// The text must arrive as a single argument; several separate words are refused as wrong usage.
ScriptResult DebuggerLine(const Args& a, ScriptContext&) {
    if (a.size() != 1) return ScriptResult::Fail("usage: debugger-debug TEXT");
    Debugger* debugger = Debugger::Instance();
    if (!debugger) return ScriptResult::Fail("no data-sync panel; debugger-open first");
    debugger->Debug(a[0]);
    return ScriptResult::Ok();
}

}  // namespace

// These names are what scripts write; the usage texts above repeat them, so a renamed command
// needs both changed.
void RegisterOnlineCommands() {
    ScriptRunner::Register("debugger-open", DebuggerOpen);
    ScriptRunner::Register("debugger-onoff", DebuggerOnOff);
    ScriptRunner::Register("debugger-debug", DebuggerLine);
    ScriptRunner::Register("expect-ab-config", ExpectAbConfig);
    ScriptRunner::Register("expect-remote", ExpectRemote);
    ScriptRunner::Register("expect-notice", ExpectNotice);
}
