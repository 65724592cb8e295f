/*
 * Connects the game server's messages to the code that sends and handles them. Outgoing ones go to
 * SocketClient or, for UDP, to UDPNetworkManager, while those that wait for login pass through
 * SendMessageWorker first. For incoming ones, FClientManager finds the type by event name, creates
 * an empty message and fills it from JSON. The message's OnData then hands it to the object that
 * keeps the matching state, such as UserDataManager or ServerLevels.
 */
#include "online/server/GameMessages.h"

#include "online/server/GameSession.h"
#include "online/server/NetMonobehavior.h"
#include "online/server/SendMessageWorker.h"
#include "online/server/ServerLevels.h"
#include "online/server/UDPNetworkManager.h"
#include "online/server/UserDataManager.h"
#include "platform/core/Log.h"
#include "shell/VardiLocaleUltil.h"

// --- Sends --------------------------------------------------------------------------------------

void CSMessage::Send() {
    SocketClient::instance().Send(*this);
}

void CSMessage::Send(bool important) {
    SocketClient::instance().Send(*this, important);
}

std::shared_ptr<FFuture> CSMessage::Send(const std::shared_ptr<FFuture>& future, int timeOut) {
    return SocketClient::instance().Send(*this, future, timeOut);
}

std::shared_ptr<FFuture> CSMessage::Send(const std::shared_ptr<FFuture>& future) {
    return Send(future, 5);
}

void CSMessage::Send(TransportType transport) {
    if (transport == TransportType::TCP) Send();
    if (transport == TransportType::UDP) UDPNetworkManager::Instance().Send(*this);
}

// The string is ignored: a broadcast is an ordinary send to the server.
void CSMessage::Broadcast(const std::string&) {
    Send();
}

void CSMessage::Broadcast(const std::string&, TransportType transport) {
    Send(transport);
}

void CSMessageWaitLoginSuccess::Send() {
    SendMessageWorker::GatedSend(*this);
}

void CSMessageWaitLoginSuccess::SendNow() {
    // The qualified call matters: a plain Send() here would enter the gate again.
    CSMessage::Send();
}

// --- Handlers -----------------------------------------------------------------------------------

CSSCResponse CSSCResponse::AckFor(const FMessage& received) {
    CSSCResponse ack;
    // The ack takes over the id of the message it answers, which ties the two together.
    ack._id = received._id;
    ack.success = true;
    ack.sendAsClient = true;
    return ack;
}

void CSSCResponse::OnData() {
    FFutureManager::instance().OnResponse(*this);
}

void ScLogin::OnData() {
    UserDataManager::Instance()->ScLoginResponse(*this);
}

void ScNewAccount::OnData() {
    UserDataManager::Instance()->InitToken(*this);
}

void ScUpdateAllData::OnData() {
    UserDataManager::Instance()->UpdateAllDataFromServer(clientData);
}

void ScBindDataUpdate::OnData() {
    UserDataManager::Instance()->BindDataFromServer(clientData);
}

void ScUpdateGameData::OnData() {
    UserDataManager::Instance()->UpdateGameDataFromServer(*this);
}

void ScBindRsp::OnData() {
    UserDataManager::Instance()->BindReponse(*this);
}

void ScChangeServer::OnData() {
    NetMonobehavior::Instance()->OnChangeServer(*this);
}

void ScUpdateLevels::OnData() {
    ServerLevels::OnUpdateLevels(*this);
}

void SCUpdateABLevels::OnData() {
    ServerLevels::OnUpdateAbLevels(*this);
}

void SCPopupData::OnData() {
    ServerLevels::OnNotice(*this);
}

void SCTopCountryUsers::OnData() {
    engine::Log::Error("Ranking response");
}

// The version is read when the message is built, not when it is sent.
CsLevelError::CsLevelError() : last_version(UserDataManager::StoredLevelSetVersion()) {}

CSTopCountryUsers::CSTopCountryUsers() : country_code(VardiLocaleUltil::OrvexCurrentRegion()) {}

// --- Registry -----------------------------------------------------------------------------------

namespace {

// Runs the lambda once per type, in the order listed. Each type must be default-constructible and
// derive from SCMessage, and its constructor should have no side effects, since a probe is built
// just to ask for the event name.
template <class... T>
void RegisterAll(std::unordered_map<std::string, FClientManager::Factory>& map,
                 std::vector<std::string>& events) {
    (
        [&] {
            T probe;
            events.emplace_back(probe.GetEvent());
            // emplace keeps the first entry, so a second type with the same event name would be
            // listed in events but never created.
            map.emplace(probe.GetEvent(), [] { return std::unique_ptr<SCMessage>(std::make_unique<T>()); });
        }(),
        ...);
}

}  // namespace

FClientManager::FClientManager() {
    // A new incoming message type has to be added here, or ReadEvent returns null for its event.
    RegisterAll<SCInitSession, SCCloseSession, FPong, CSSCResponse, ScLogin, ScNewAccount, ScUpdateAllData,
                ScUpdateGameData, ScBindRsp, ScBindDataUpdate, ScChangeServer, ScUpdateLevels,
                SCUpdateABLevels, SCPopupData, SCChat, SCFriendRequests, SCListFriendsSortByRank,
                SCSearchUser, SCTopCountry, SCTopCountryUsers, SCTopTeamPerRank>(evt2Type_, events_);
}

FClientManager& FClientManager::instance() {
    static FClientManager manager;
    return manager;
}

// Each call creates a new, empty message owned by the caller; an unknown name gives null.
std::unique_ptr<SCMessage> FClientManager::getEventType(const std::string& evt) const {
    auto it = evt2Type_.find(evt);
    return it == evt2Type_.end() ? nullptr : it->second();
}

std::unique_ptr<SCMessage> FClientManager::ReadEvent(const std::string& evt, const nlohmann::json& args) {
    auto message = instance().getEventType(evt);
    // An unknown event is dropped without a log line, unlike an unreadable one below.
    if (!message) return nullptr;
    // Element 1 of the event array is the message; an event without one reads as an empty object.
    nlohmann::json body = nlohmann::json::object();
    // args starts after the event name, so its index 0 is the event array's element 1; further
    // elements are ignored.
    if (args.is_array() && !args.empty()) body = args[0];
    // The object test comes first, so FromJson is never handed a bare number, text or array.
    if (!body.is_object() || !message->FromJson(body)) {
        engine::Log::Warning(std::string("Game server: \"") + evt + "\" could not be read and is dropped");
        return nullptr;
    }
    return message;
}
