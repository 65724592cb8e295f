/*
 * Turns typed messages into JSON and back by walking a class's Visit with a lambda: Write passes
 * each member to WriteField, Read looks up each key and passes what it finds to ReadField, and
 * both recurse through optionals, vectors and nested records. Outgoing classes build on CSMessage,
 * or on CSMessageWaitLoginSuccess when they have to wait for the login; incoming ones build on
 * SCMessage and act in OnData. An incoming event gets a fresh object from FClientManager, and its
 * values may be used only if reading succeeded. KV_MESSAGE and KV_FIELDS generate the per-class
 * overrides, so a new member needs a field and one v call.
 */
#pragma once
// The game server's messages: one record class per Socket.IO event, each carrying one JSON object.
// Every message has the three envelope members (_id, ts, r); each class lists its own members once,
// in Visit, and that list drives both the writer and the reader. A missing member keeps the value
// the class starts with; a member of the wrong type makes the whole message unreadable, so a
// handler never runs on half a message.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/codec/EnumNames.h"

// A forward declaration is enough, since the signatures below only name it inside a shared_ptr.
class FFuture;

// The JSON side of the member lists.
namespace msgjson {

// True for a type whose Visit, its own or an inherited one, accepts a generic visitor. The probe
// lambda does nothing; it takes auto&, so Visit has to pass the members themselves and not
// temporaries.
template <class T>
concept Visitable = requires(T& t) {
    t.Visit([](const char*, auto&) {});
};

// Declared ahead of the field functions because the two levels call each other: ClientData holds
// an optional GameData, which holds a vector of ServerDailyModeData.
template <class T>
nlohmann::json Write(const T& value);

template <class T>
bool Read(const nlohmann::json& j, T& value);

// Picks the JSON form from the member's type at compile time. The string is kept out of the
// container branch because it has a value_type too, and would otherwise go out as an array of
// character codes.
template <class T>
nlohmann::json WriteField(const T& value) {
    if constexpr (Visitable<T>) {
        return Write(value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
    } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
        // An optional and a vector both have a value_type; has_value tells them apart. An empty
        // optional is written as null, so its key is still present in the object.
        if constexpr (requires { value.has_value(); }) {
            return value ? WriteField(*value) : nlohmann::json(nullptr);
        } else {
            // Started as an explicit array so that an empty vector gives []. A default json would
            // stay null, which ReadField refuses for a plain vector.
            nlohmann::json array = nlohmann::json::array();
            for (const auto& item : value) array.push_back(WriteField(item));
            return array;
        }
    } else {
        return nlohmann::json(value);
    }
}

// Reads one value by the type of the target and returns false on a mismatch. The order of the
// branches matters: string has to come before the container case, and bool before the integers,
// because is_integral is true for bool as well. On false, out may already be changed.
template <class T>
bool ReadField(const nlohmann::json& j, T& out) {
    if constexpr (Visitable<T>) {
        return j.is_object() && Read(j, out);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // Null is a value of its own here, unlike in the plain string branch below, where null and
        // "" both end as an empty string.
        if (j.is_null()) return out = std::nullopt, true;
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) return out.clear(), true;
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        // Accepts signed and unsigned integers alike, but no fractions and no text: 5 passes,
        // while 5.0 and "5" make the read fail.
        if (!j.is_number_integer()) return false;
        if (j.is_number_unsigned()) {
            // Compared at full 64-bit width before narrowing, so a large number is refused instead
            // of wrapping: 300 for a uint8_t is above 255 and returns false, where a bare cast
            // would give 44.
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(v);
            return true;
        }
        auto v = j.get<std::int64_t>();
        // The parser keeps non-negative numbers as unsigned, but a json built in code from a
        // signed int reaches this branch with a positive value, so both ends are checked. The v >
        // 0 test guards the cast: without it, -5 for an int32 would become 2^64 - 5, exceed the
        // maximum and be refused.
        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 &&
             static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (requires {
                             out.has_value();
                             out.emplace();
                         }) {
        if (j.is_null()) return out.reset(), true;
        // The inner value is rebuilt from its defaults, so nothing of an earlier value survives.
        // Null, by contrast, leaves the optional empty.
        out.emplace();
        return ReadField(j, *out);
    } else {
        if (!j.is_array()) return false;
        // An array replaces the old contents rather than adding to them. One unreadable item fails
        // the whole list, and the items before it stay in out.
        out.clear();
        for (const auto& item : j) {
            typename T::value_type v{};
            if (!ReadField(item, v)) return false;
            out.push_back(std::move(v));
        }
        return true;
    }
}

template <class T>
nlohmann::json Write(const T& value) {
    nlohmann::json j = nlohmann::json::object();
    // Visit is a non-const template because the reader needs to assign through it. The writer
    // casts const away to share that one member list, and its lambda must therefore only read the
    // fields.
    const_cast<T&>(value).Visit([&](const char* key, auto& field) { j[key] = WriteField(field); });
    return j;
}

template <class T>
bool Read(const nlohmann::json& j, T& value) {
    if (!j.is_object()) return false;
    bool ok = true;
    // Visit cannot be stopped halfway, so after the first failure ok turns the remaining calls
    // into no-ops. Members read before the failure keep their new values: a caller that gets false
    // has to discard the object. Keys in j that no member asks for are ignored.
    value.Visit([&](const char* key, auto& field) {
        auto it = j.find(key);
        if (ok && it != j.end()) ok = ReadField(*it, field);
    });
    return ok;
}

}  // namespace msgjson

// --- Base classes -------------------------------------------------------------------------------

class FMessage {
public:
    // Messages are owned through pointers to their bases, as Clone and FClientManager return them,
    // so deletion has to reach the derived class.
    virtual ~FMessage() = default;
    std::optional<std::string> _id;  // null on every ordinary client send
    // 64 bits wide, unlike r: a number above 2147483647 is accepted here, but in an int32 member
    // it fails the whole message.
    std::int64_t ts = 0;
    std::int32_t r = 0;

    virtual const char* GetEvent() const = 0;
    virtual const char* ClassName() const = 0;
    virtual bool IsServerMessage() const = 0;
    // Visit is a template and cannot be virtual. This virtual call reaches the concrete class
    // first, and the override then walks that class's own member list.
    virtual nlohmann::json ToJson() const = 0;
    // Returns false for anything but an object and for any member of the wrong type. It does not
    // reset the members first, so read into a fresh object if values from an earlier message must
    // not show through.
    virtual bool FromJson(const nlohmann::json& j) = 0;
    // The caller owns the copy. It is made by the copy constructor, not through JSON, so it also
    // carries members that are not in Visit, such as CSSCResponse::sendAsClient.
    virtual std::unique_ptr<FMessage> Clone() const = 0;

    template <class V>
    void VisitEnvelope(V&& v) {
        v("_id", _id);
        v("ts", ts);
        v("r", r);
    }
};

class CSMessage : public FMessage {
public:
    // Being a scoped enum, it does not convert to bool, so Send(TransportType::UDP) cannot end up
    // in Send(bool).
    enum class TransportType { TCP = 0, UDP = 1 };
    bool IsServerMessage() const override { return false; }

    void Send();
    void Send(bool important);
    std::shared_ptr<FFuture> Send(const std::shared_ptr<FFuture>& future, int timeOut);
    std::shared_ptr<FFuture> Send(const std::shared_ptr<FFuture>& future);
    void Send(TransportType transport);
    void Broadcast(const std::string& roomId);
    void Broadcast(const std::string& roomId, TransportType transport);
};

class SCMessage : public FMessage {
public:
    bool IsServerMessage() const override { return true; }
    // Pure, so each concrete server message has to say what its arrival does; those with nothing
    // to do give an empty body.
    virtual void OnData() = 0;
};

// Sent only once the login has succeeded (the gate of SendMessageWorker).
class CSMessageWaitLoginSuccess : public CSMessage {
public:
    // Hides every Send overload of CSMessage and is not virtual, so the static type of the object
    // decides. Called on the concrete class it takes the gate; called through a CSMessage
    // reference or pointer it is the base's Send(). The overloads with a future or a transport
    // need a CSMessage:: qualifier.
    void Send();     // through the login gate
    void SendNow();  // plain send, past the gate
};

// One message class: its event and class names, and the member list (envelope first).
#define KV_MESSAGE(Class, Event)                       \
    static constexpr const char* kEvent = Event;       \
    const char* GetEvent() const override {            \
        return kEvent;                                 \
    }                                                  \
    const char* ClassName() const override {           \
        return #Class;                                 \
    }                                                  \
    nlohmann::json ToJson() const override {           \
        return msgjson::Write(*this);                  \
    }                                                  \
    bool FromJson(const nlohmann::json& j) override {  \
        return msgjson::Read(j, *this);                \
    }                                                  \
    std::unique_ptr<FMessage> Clone() const override { \
        return std::make_unique<Class>(*this);         \
    }

// --- Shared records -----------------------------------------------------------------------------

struct LevelItem {
    // The key strings in Visit are the wire names and are not tied to the C++ names by the
    // compiler: renaming a member is harmless, while changing a key breaks the exchange with the
    // server.
    std::int32_t level = 0;
    std::string levelData;
    template <class V>
    void Visit(V&& v) {
        v("level", level);
        v("levelData", levelData);
    }
};

struct PopupAction {
    std::string actionType;
    std::string data;
    template <class V>
    void Visit(V&& v) {
        v("actionType", actionType);
        v("data", data);
    }
};

// The common player row of the friend and ranking lists. An array of these is read row by row, and
// one bad member in one row makes the whole message unreadable.
struct PlayerEntry {
    std::int32_t code = 0;
    std::string displayName;
    std::string country_code;
    std::int32_t avatar_id = 0;
    std::string avatar_url;
    std::int32_t frame_id = 0;
    std::int64_t frame_expiration = 0;
    std::int32_t name_style = 0;
    template <class V>
    void Visit(V&& v) {
        v("code", code);
        v("displayName", displayName);
        v("country_code", country_code);
        v("avatar_id", avatar_id);
        v("avatar_url", avatar_url);
        v("frame_id", frame_id);
        v("frame_expiration", frame_expiration);
        v("name_style", name_style);
    }
};
// This and the four types after it inherit Visit, which is enough for Visitable. A member added to
// one of them would be neither written nor read until that type has a Visit of its own that also
// covers the base members.
struct CountryRank : PlayerEntry {};
struct TeamRankData : PlayerEntry {};
struct UserFound : PlayerEntry {};
struct UserRank : PlayerEntry {};
struct UserRequest : PlayerEntry {};

// The sync record (kept by UserDataManager). One daily-challenge entry of its game part, known to
// the progress push as OrvexServerUserDataSyncHandler::UserDailyModeData (distinct from the saved
// daily entry of the player's data).
struct ServerDailyModeData {
    std::int32_t levelID = 0;
    std::int32_t clearCount = 0;
    template <class V>
    void Visit(V&& v) {
        v("levelID", levelID);
        v("clearCount", clearCount);
    }
};

// When it is read as an optional part, absent keys fall back to the values given here. An object
// with just booster_coin 50 yields 50 coins, level 0 and every flag false, so a receiver cannot
// tell a key left out from a real zero.
struct GameData {
    std::int32_t booster_coin = 0, booster_skipit = 0, booster_kelvora = 0, booster_mobsort = 0,
                 booster_helicopter = 0, booster_wheelticket = 0;
    std::int32_t pass_currentStep = 0, pass_claimedStep = 0;
    bool pass_isBought = false;
    std::int32_t level_currentID = 0;
    bool store_isNoAds = false;
    std::int32_t game_streak = 0;
    std::int32_t daily_totalPoint = 0;
    // A plain vector, so [] and a missing key both give no entries, but null fails the whole
    // message.
    std::vector<ServerDailyModeData> dailyDatas;
    bool rate_isRated = false;
    template <class V>
    void Visit(V&& v) {
        v("booster_coin", booster_coin);
        v("booster_skipit", booster_skipit);
        v("booster_kelvora", booster_kelvora);
        v("booster_mobsort", booster_mobsort);
        v("booster_helicopter", booster_helicopter);
        v("booster_wheelticket", booster_wheelticket);
        v("pass_currentStep", pass_currentStep);
        v("pass_claimedStep", pass_claimedStep);
        v("pass_isBought", pass_isBought);
        v("level_currentID", level_currentID);
        v("store_isNoAds", store_isNoAds);
        v("game_streak", game_streak);
        v("daily_totalPoint", daily_totalPoint);
        v("dailyDatas", dailyDatas);
        v("rate_isRated", rate_isRated);
    }
};

// Null is accepted for the text members and becomes "", which is also how it is written back. The
// numeric members have no such leniency: null there fails the read.
struct UserInfo {
    std::int32_t code = 0;
    std::string token;
    std::int32_t accountId = 0;
    std::string device_id, fb_id, google_id, apple_id;
    std::int32_t avatar_id = 0;
    std::string avatar_url;
    std::int32_t team_avatar = 0, team_code = 0;
    std::string userName, password, displayName, advertising_id, bind_type, bind_id, bind_data, uuid;
    template <class V>
    void Visit(V&& v) {
        v("code", code);
        v("token", token);
        v("accountId", accountId);
        v("device_id", device_id);
        v("fb_id", fb_id);
        v("google_id", google_id);
        v("apple_id", apple_id);
        v("avatar_id", avatar_id);
        v("avatar_url", avatar_url);
        v("team_avatar", team_avatar);
        v("team_code", team_code);
        v("userName", userName);
        v("password", password);
        v("displayName", displayName);
        v("advertising_id", advertising_id);
        v("bind_type", bind_type);
        v("bind_id", bind_id);
        v("bind_data", bind_data);
        v("uuid", uuid);
    }
};

struct DeviceInfo {
    std::string deviceModel, operatingSystem, systemLanguage, systemLanguageISO, resolution;
    std::int32_t deviceMemory = 0, graphicsMemorySize = 0;
    std::string platform;
    template <class V>
    void Visit(V&& v) {
        v("deviceModel", deviceModel);
        v("operatingSystem", operatingSystem);
        v("systemLanguage", systemLanguage);
        v("systemLanguageISO", systemLanguageISO);
        v("resolution", resolution);
        v("deviceMemory", deviceMemory);
        v("graphicsMemorySize", graphicsMemorySize);
        v("platform", platform);
    }
};

struct ApkInfo {
    std::string app_version;
    std::int32_t app_version_int = 0;
    std::string install_vendor, package_name;
    std::int32_t last_version_of_level = 0, original_version_of_level = 0;
    template <class V>
    void Visit(V&& v) {
        v("app_version", app_version);
        v("app_version_int", app_version_int);
        v("install_vendor", install_vendor);
        v("package_name", package_name);
        v("last_version_of_level", last_version_of_level);
        v("original_version_of_level", original_version_of_level);
    }
};

// The parts are optional so that an update can carry some of them. An unset part is written as
// null. On reading, null clears a part, while a missing key leaves it as it was, which in a fresh
// record is also empty.
struct ClientData {
    std::int32_t sequence = 0;
    std::optional<DeviceInfo> deviceInfo;
    std::optional<UserInfo> userInfo;
    std::optional<GameData> gameData;
    std::optional<ApkInfo> apkInfo;
    template <class V>
    void Visit(V&& v) {
        v("sequence", sequence);
        v("deviceInfo", deviceInfo);
        v("userInfo", userInfo);
        v("gameData", gameData);
        v("apkInfo", apkInfo);
    }
};

// The sign-in kinds a bind names; sent by member name.
enum class BindType { facebook = 0, google = 1, apple = 2 };
ENUM_NAMES(BindType, facebook, google, apple)

struct BindData {
    std::string fb_id, google_id, apple_id, avatar_url;
    template <class V>
    void Visit(V&& v) {
        v("fb_id", fb_id);
        v("google_id", google_id);
        v("apple_id", apple_id);
        v("avatar_url", avatar_url);
    }
};

// --- Session level ------------------------------------------------------------------------------

#define KV_FIELDS(...)    \
    template <class V>    \
    void Visit(V&& v) {   \
        VisitEnvelope(v); \
        __VA_ARGS__       \
    }

class CSInitSession : public CSMessage {
public:
    // The first argument has to be the enclosing class: it gives the text of ClassName and the
    // type that Clone creates. The second is the event name, which is also available without an
    // object as kEvent.
    KV_MESSAGE(CSInitSession, "f_cs_init_session")
    std::string sessionId;
    // The v calls go in as statements, each with its semicolon. KV_FIELDS calls VisitEnvelope
    // ahead of them, so the envelope needs no mention here.
    KV_FIELDS(v("sessionId", sessionId);)
};

class SCInitSession : public SCMessage {
public:
    KV_MESSAGE(SCInitSession, "f_sc_init_session")
    static constexpr int STATE_NEW_SESSION = 0;
    static constexpr int STATE_OLD_SESSION = 1;
    // Starts equal to STATE_NEW_SESSION, so an event that has no state key counts as a new
    // session.
    std::int32_t state = 0;
    KV_FIELDS(v("state", state);)
    void OnData() override {}
};

class SCCloseSession : public SCMessage {
public:
    KV_MESSAGE(SCCloseSession, "f_sc_close_session")
    std::int32_t reason = 0;
    KV_FIELDS(v("reason", reason);)
    void OnData() override {}
};

class FPing : public CSMessage {
public:
    // With no members of its own, a default ping is written as {"_id":null,"r":0,"ts":0}; the JSON
    // library sorts the keys, whatever the order of the v calls.
    KV_MESSAGE(FPing, "f_ping")
    KV_FIELDS()
};

class FPong : public SCMessage {
public:
    KV_MESSAGE(FPong, "f_pong")
    KV_FIELDS()
    void OnData() override {}
};

class CSSCResponse : public SCMessage {
public:
    KV_MESSAGE(CSSCResponse, "cs_sc_response")
    bool success = false;
    // Text, unlike the integer code of the login and friend messages: a numeric code in the JSON
    // makes the whole response unreadable.
    std::string code;
    std::string message;
    KV_FIELDS(v("success", success); v("code", code); v("message", message);)
    void OnData() override;  // resolves a future
    // The acknowledgement of a received server message.
    static CSSCResponse AckFor(const FMessage& received);
    // Sent as a client message; GetEvent is the same in both directions.
    bool sendAsClient = false;
    // The direction is a property of the object here, not of the class. The flag is not in the
    // member list, so it never travels, and a response read from JSON keeps the default and counts
    // as a server message.
    bool IsServerMessage() const override { return !sendAsClient; }
};

// --- Account, sync and server moves -------------------------------------------------------------

class CsLogin : public CSMessage {
public:
    KV_MESSAGE(CsLogin, "cs_login")
    std::int32_t code = 0;
    std::string token;
    std::string device_id;
    std::int32_t sequence = 0;
    KV_FIELDS(v("code", code); v("token", token); v("device_id", device_id); v("sequence", sequence);)
};

class ScLogin : public SCMessage {
public:
    KV_MESSAGE(ScLogin, "sc_login")
    std::int32_t login_status = 0;
    std::int32_t update_status = 0;
    std::string error_message;
    KV_FIELDS(v("login_status", login_status); v("update_status", update_status);
              v("error_message", error_message);)
    void OnData() override;
};

class ScNewAccount : public SCMessage {
public:
    KV_MESSAGE(ScNewAccount, "sc_new_account")
    std::int32_t code = 0;
    std::string token;
    std::string countryCode;
    KV_FIELDS(v("code", code); v("token", token); v("countryCode", countryCode);)
    void OnData() override;
};

class CsUpdateData : public CSMessage {
public:
    // The part is optional inside an optional record: clientData itself may be null, and so may
    // each section in it, so check both levels before use.
    KV_MESSAGE(CsUpdateData, "cs_update_data")
    std::optional<ClientData> clientData;
    KV_FIELDS(v("clientData", clientData);)
};

class ScUpdateAllData : public SCMessage {
public:
    KV_MESSAGE(ScUpdateAllData, "sc_update_all_data")
    std::optional<ClientData> clientData;
    KV_FIELDS(v("clientData", clientData);)
    void OnData() override;
};

class ScUpdateGameData : public SCMessage {
public:
    // The sequence stands beside gameData here, while in the messages that carry a ClientData it
    // is inside that record.
    KV_MESSAGE(ScUpdateGameData, "sc_update_game_data")
    std::int32_t sequence = 0;
    std::optional<GameData> gameData;
    KV_FIELDS(v("sequence", sequence); v("gameData", gameData);)
    void OnData() override;
};

class CsBindData : public CSMessage {
public:
    KV_MESSAGE(CsBindData, "cs_bind_data")
    std::string bind_type, bind_id, bind_data;
    // All three are plain strings. The reader has no branch for enums, so a BindType has to be
    // turned into its name before it is stored in bind_type.
    KV_FIELDS(v("bind_type", bind_type); v("bind_id", bind_id); v("bind_data", bind_data);)
};

class ScBindRsp : public SCMessage {
public:
    KV_MESSAGE(ScBindRsp, "sc_bind_data_rsp")
    std::string bind_type, bind_id, bind_data, bind_status;
    KV_FIELDS(v("bind_type", bind_type); v("bind_id", bind_id); v("bind_data", bind_data);
              v("bind_status", bind_status);)
    void OnData() override;
};

class ScBindDataUpdate : public SCMessage {
public:
    KV_MESSAGE(ScBindDataUpdate, "sc_bind_data_update")
    std::optional<ClientData> clientData;
    KV_FIELDS(v("clientData", clientData);)
    void OnData() override;
};

class ScChangeServer : public SCMessage {
public:
    KV_MESSAGE(ScChangeServer, "sc_change_server")
    std::string server_ip;
    // A port missing from the event stays 0. The reader holds the number to the int32 range only,
    // not to that of a port.
    std::int32_t server_tcp_port = 0;
    std::int32_t server_udp_port = 0;
    std::string server_name;
    KV_FIELDS(v("server_ip", server_ip); v("server_tcp_port", server_tcp_port);
              v("server_udp_port", server_udp_port); v("server_name", server_name);)
    void OnData() override;
};

// --- Levels, results and notices ----------------------------------------------------------------

class CsCheckLevel : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CsCheckLevel, "cs_check_levels")
    std::int32_t last_version = 0;
    std::int32_t original_version = 0;
    std::string app_version;
    std::int32_t max_level_of_client = 0;
    std::int32_t max_level_get_from_server = 0;
    KV_FIELDS(v("last_version", last_version); v("original_version", original_version);
              v("app_version", app_version); v("max_level_of_client", max_level_of_client);
              v("max_level_get_from_server", max_level_get_from_server);)
};

class ScUpdateLevels : public SCMessage {
public:
    KV_MESSAGE(ScUpdateLevels, "sc_update_levels")
    std::int32_t last_version = 0;
    // Three outcomes to tell apart: null or a missing key gives no list, [] gives an empty list,
    // and otherwise there is one LevelItem per element.
    std::optional<std::vector<LevelItem>> levels_data;
    KV_FIELDS(v("last_version", last_version); v("levels_data", levels_data);)
    void OnData() override;
};

class CSCheckABLevel : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CSCheckABLevel, "cs_check_ab_levels")
    std::string md5_text_levels, ab_levels_value, app_version;
    KV_FIELDS(v("md5_text_levels", md5_text_levels); v("ab_levels_value", ab_levels_value);
              v("app_version", app_version);)
};

class SCUpdateABLevels : public SCMessage {
public:
    KV_MESSAGE(SCUpdateABLevels, "sc_update_ab_levels")
    std::string md5_text_levels, ab_levels_value;
    // Stays false when the key is missing, so deletion has to be asked for explicitly. Only a JSON
    // true or false is read; 1 fails the message.
    bool delete_all_old_txts = false;
    std::optional<std::vector<LevelItem>> levels_data;
    KV_FIELDS(v("md5_text_levels", md5_text_levels); v("ab_levels_value", ab_levels_value);
              v("delete_all_old_txts", delete_all_old_txts); v("levels_data", levels_data);)
    void OnData() override;
};

class CsLevelError : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CsLevelError, "cs_level_error")
    CsLevelError();
    std::int32_t last_version = 0;
    std::int32_t level = 0;
    KV_FIELDS(v("last_version", last_version); v("level", level);)
};

class CsCompleteLevel : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CsCompleteLevel, "cs_complete_level")
    CsCompleteLevel() = default;
    // The second argument goes out under the key attempts: CsCompleteLevel(12, 3) is written with
    // level 12 and attempts 3.
    CsCompleteLevel(int levelNumber, int stars) : level(levelNumber), attempts(stars) {}
    std::int32_t level = 0;
    std::int32_t attempts = 0;
    KV_FIELDS(v("level", level); v("attempts", attempts);)
};

class SCPopupData : public SCMessage {
public:
    KV_MESSAGE(SCPopupData, "sc_popup_data")
    std::string type, title, content;
    // Empty when the event has null or no action. An empty object {} still gives an action, with
    // both of its strings empty, so test actionType as well.
    std::optional<PopupAction> action;
    KV_FIELDS(v("type", type); v("title", title); v("content", content); v("action", action);)
    void OnData() override;
};

// --- Rooms and chat (nothing in the game sends these) -------------------------------------------

class CSJoinRoom : public CSMessage {
public:
    KV_MESSAGE(CSJoinRoom, "cs_join_room")
    KV_FIELDS()
};
class CSLeftRoom : public CSMessage {
public:
    KV_MESSAGE(CSLeftRoom, "left_room")
    KV_FIELDS()
};
class CSChat : public CSMessage {
public:
    KV_MESSAGE(CSChat, "c0.3")
    std::string t;
    KV_FIELDS(v("t", t);)
};
class SCChat : public SCMessage {
public:
    KV_MESSAGE(SCChat, "s0.3")
    std::int64_t id = 0;
    std::string t;
    // The narrowest integer among the messages: 0 to 255 is read, while 256 or -1 makes the whole
    // message unreadable.
    std::uint8_t p = 0;
    KV_FIELDS(v("id", id); v("t", t); v("p", p);)
    void OnData() override {}
};
class CSUDPInit : public CSMessage {
public:
    KV_MESSAGE(CSUDPInit, "f_cs_udp_init")
    KV_FIELDS()
};

// --- Leaderboards and friends -------------------------------------------------------------------

class CSFriendRequests : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CSFriendRequests, "cs_friend_requests")
    KV_FIELDS()
};
class CSListFriendsSortByRank : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CSListFriendsSortByRank, "cs_list_friends_sort_by_rank")
    KV_FIELDS()
};
class CSResponseFriendRequest : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CSResponseFriendRequest, "cs_response_friend_request")
    std::int32_t code = 0;
    std::int32_t accept = 0;
    KV_FIELDS(v("code", code); v("accept", accept);)
};
class CSSearchUser : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CSSearchUser, "cs_search_user")
    std::string search;
    KV_FIELDS(v("search", search);)
};
class CSSendFriendRequest : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CSSendFriendRequest, "cs_send_friend_request")
    std::int32_t code = 0;
    KV_FIELDS(v("code", code);)
};
class CSTopCountry : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CSTopCountry, "cs_top_country")
    std::int32_t rank_type = 0;
    KV_FIELDS(v("rank_type", rank_type);)
};
class CSTopCountryUsers : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CSTopCountryUsers, "cs_top_country_users")
    CSTopCountryUsers();
    std::int32_t rank_type = 0;
    std::string country_code;
    KV_FIELDS(v("rank_type", rank_type); v("country_code", country_code);)
};
class CSTopTeamPerRank : public CSMessageWaitLoginSuccess {
public:
    KV_MESSAGE(CSTopTeamPerRank, "cs_top_team_per_rank")
    std::int32_t rank_type = 0;
    KV_FIELDS(v("rank_type", rank_type);)
};
class SCFriendRequests : public SCMessage {
public:
    KV_MESSAGE(SCFriendRequests, "sc_friend_requests")
    std::optional<std::vector<UserRequest>> users;
    KV_FIELDS(v("users", users);)
    void OnData() override {}
};
class SCListFriendsSortByRank : public SCMessage {
public:
    KV_MESSAGE(SCListFriendsSortByRank, "sc_list_friends_sort_by_rank")
    std::optional<std::vector<UserRank>> friends;
    // Separate from the friends list and optional: it is empty when the event carries no own row,
    // so test it before reading a rank.
    std::optional<UserRank> my_rank;
    KV_FIELDS(v("friends", friends); v("my_rank", my_rank);)
    void OnData() override {}
};
class SCSearchUser : public SCMessage {
public:
    KV_MESSAGE(SCSearchUser, "sc_search_user")
    std::optional<std::vector<UserFound>> users;
    KV_FIELDS(v("users", users);)
    void OnData() override {}
};
class SCTopCountry : public SCMessage {
public:
    KV_MESSAGE(SCTopCountry, "sc_top_country")
    std::int32_t rank_type = 0;
    // Null and an empty list stay distinct here too, so a handler has to check the optional before
    // walking the rows.
    std::optional<std::vector<CountryRank>> countries;
    std::optional<CountryRank> my_rank;
    KV_FIELDS(v("rank_type", rank_type); v("countries", countries); v("my_rank", my_rank);)
    void OnData() override {}
};
class SCTopCountryUsers : public SCMessage {
public:
    KV_MESSAGE(SCTopCountryUsers, "sc_top_country_users")
    std::int32_t rank_type = 0;
    std::optional<std::vector<UserRank>> users;
    std::optional<UserRank> my_rank;
    std::string country_code;
    KV_FIELDS(v("rank_type", rank_type); v("users", users); v("my_rank", my_rank);
              v("country_code", country_code);)
    void OnData() override;
};
class SCTopTeamPerRank : public SCMessage {
public:
    KV_MESSAGE(SCTopTeamPerRank, "sc_top_team_per_rank")
    std::int32_t rank_type = 0;
    std::optional<std::vector<TeamRankData>> teams;
    std::optional<TeamRankData> my_rank;
    // Missing counts read as 0, which looks the same as a server that sends 0.
    std::int32_t num_of_promote = 0;
    std::int32_t num_of_demote = 0;
    KV_FIELDS(v("rank_type", rank_type); v("teams", teams); v("my_rank", my_rank);
              v("num_of_promote", num_of_promote); v("num_of_demote", num_of_demote);)
    void OnData() override {}
};

// --- Registry -----------------------------------------------------------------------------------

// Every server message class by its event name (one instance of each is asked for its event).
class FClientManager {
public:
    using Factory = std::function<std::unique_ptr<SCMessage>()>;
    // The constructor is private, so the registry is reached through this call.
    static FClientManager& instance();
    // A new, empty message of the class registered for the event; nullptr for other names.
    std::unique_ptr<SCMessage> getEventType(const std::string& evt) const;
    // A reference to the manager's own list, not a copy; callers can walk it but not change it.
    const std::vector<std::string>& Events() const { return events_; }

    // The payload of a received event (the JSON array after the name, or the whole event array
    // with the name at 0) read into its class; nullptr with one warning when it cannot be read.
    static std::unique_ptr<SCMessage> ReadEvent(const std::string& evt, const nlohmann::json& args);

private:
    FClientManager();
    // Holds factories, not shared objects, so that each event gets an instance of its own. Read
    // leaves members without a key as they are, so a reused instance would show values of the
    // previous message.
    std::unordered_map<std::string, Factory> evt2Type_;
    std::vector<std::string> events_;
};
