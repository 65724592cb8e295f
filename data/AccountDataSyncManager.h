#pragma once
// The account-backup facade: the player's whole data as one compressed text (Brotli at quality
// 5 over the save's MessagePack bytes, then Base64) and back. The transfer to an online account
// service is a placeholder: the push makes the text and drops it, the pull does nothing, and
// nothing in the game calls either yet. A scene manager; it owns only its push routine.
#include <functional>
#include <memory>
#include <string>

#include "data/GameDatas.h"
#include "platform/core/Routine.h"
#include "shell/MonoSingleton.h"

class AccountDataSyncManager : public MonoSingleton<AccountDataSyncManager> {
public:
    // Started at most once per launch; the handle is kept after the routine ends.
    engine::Coroutine corPushToServer;

    // The push: makes the backup text; a failure is already logged by CompressGameData.
    void PushDataToServer();
    // The pull: the account service is not part of the game, so the callback is never called.
    void PullDataFromServer(std::function<void(std::unique_ptr<::GameDatas>)> callback);

    // The backup text of the current data (returned for the caller; nothing keeps it), and the
    // push routine when none has been started. Errors are logged and thrown on.
    std::string CompressGameData();
    // Null, logged, when the text holds no data; errors are logged and thrown on.
    static std::unique_ptr<::GameDatas> DeCompressGameData(const std::string& base64Data);

    engine::Routine OnWaitingPushToServer(std::string key, std::string data);
};
