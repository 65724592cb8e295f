#pragma once
// The progress push: listens to the change events of the player's saved parts, copies the changed
// values into the game part of the sync record, stores the record and sends it whole. The push is
// not gated: it leaves whenever a session is active, logged in or not. Bound once, after the
// player's data has loaded, for the rest of the run.
#include <optional>

#include "online/server/GameMessages.h"
#include "platform/core/Component.h"

class BoosterCommodity;

class OrvexServerUserDataSyncHandler : public engine::Behaviour {
    ENGINE_TYPE_NAME("OrvexServerUserDataSyncHandler")

public:
    using UserDailyModeData = ServerDailyModeData;
    static void BeginSessionAndBindCallback();
    static void UnbindCallback();
    static void BindBooster(const BoosterCommodity& entry);
    static void BindBattlePass();
    static void BindLevel();
    static void BindStore();
    static void BindWinstreak();
    static void BindDailyChallenge();
    static void BindRate();
    static GameData* GetOrvexClientData();
    // The reverse copy: a server game part written into the player's saved parts. Each part is
    // saved; only the wallet raises its change event (its counters show at once).
    static void SyncServerToClient(const GameData& gameData);

protected:
    void Awake() override;
};
