/*
 * Holds the code behind two server switches, a keyed list of authentication callbacks and a lazily
 * made list of player ids. What is asked for here is answered from memory, before the call
 * returns.
 */
#include "online/backend/CPSocialManager.h"

#include <nlohmann/json.hpp>

// Text that is not a JSON object leaves both switches as they were. Inside an object, a missing or
// non-boolean entry takes the record's default, not the current value:
// {"_isPreventSendToServer":true} also sets the fetch switch to true.
void CPSocialManager::ReceiveRemoteConfig(const std::string& json) {
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return;
    auto flag = [&](const char* name, bool fallback) {
        auto it = j.find(name);
        return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
    };
    const SocialServerRemote remote{
        flag("_isPreventFetchFromServer", SocialServerRemote{}._isPreventFetchFromServer),
        flag("_isPreventSendToServer", SocialServerRemote{}._isPreventSendToServer)};
    _isPreventFetchFromServer = remote._isPreventFetchFromServer;
    _isPreventSendToServer = remote._isPreventSendToServer;
}

void CPSocialManager::AssignCallbackOnCompleteAuthenticate(const void* key, Callback callback) {
    // Removing first keeps one entry per key, so an empty callback simply unregisters.
    UnAssignCallbackOnCompleteAuthenticate(key);
    if (!callback) return;
    onCompleteAuthenticated.emplace_back(key, callback);
    if (_isAuthenticated) callback();
}

void CPSocialManager::UnAssignCallbackOnCompleteAuthenticate(const void* key) {
    std::erase_if(onCompleteAuthenticated, [key](const auto& entry) { return entry.first == key; });
}

std::vector<std::string>& CPSocialManager::OtherPlayersIDsFetched() {
    if (!othersPlayersIDsFetched) othersPlayersIDsFetched.emplace();
    return *othersPlayersIDsFetched;
}

// An empty list means no call at all.
void CPSocialManager::FetchOtherUserID(
    const std::function<void(const std::vector<std::string>&)>& onSuccess) {
    if (OtherPlayersIDsFetched().empty()) return;
    if (onSuccess) onSuccess(OtherPlayersIDsFetched());
}

void CPSocialManager::ApplyToGroup(const std::string&, const Callback&, const Callback& onErrorClient) {
    if (onErrorClient) onErrorClient();
}
