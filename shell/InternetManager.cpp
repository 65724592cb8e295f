/*
 * Polls reachability each frame and raises internetCallback on a change.
 */
#include "shell/InternetManager.h"

#include "platform/net/Reachability.h"

engine::Event<bool> InternetManager::internetCallback;

void InternetManager::SetIsInternet(bool value) {
    if (value == isInternet) return;
    // Stored before the event, so listeners calling IsInternet see the new value.
    isInternet = value;
    internetCallback.Invoke(value);
}

void InternetManager::Update() {
    SetIsInternet(engine::Reachability::internetReachability() != engine::NetworkReachability::NotReachable);
}
