#pragma once
// The SDK host: the component on the one scene object "Orvex", kept across scene loads. It gives
// the SDK a per-frame event, runs routines and sequences for the SDK and the game, and turns the
// application's focus, pause and quit notices into one stop (OnGameStop, then the terminal
// services) and one continue (the pioneer services, then OnGameContinue): a loss of focus
// followed by a pause is one stop, and a quit after a pause adds none. Only the host instance
// reports; another object carrying the component is not the host and stays quiet.
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "online/sdk/FEvent.h"
#include "online/sdk/IPioneerService.h"
#include "online/sdk/ITerminalService.h"
#include "online/sdk/Sequence.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class FGameObj : public engine::Behaviour {
public:
    static constexpr const char* HostObjectName = "Orvex";

    // The host, found or created on first use: the object "Orvex" (created when there is none)
    // with its FGameObj (added when missing), enabled and kept across loads. None without a
    // running application.
    static FGameObj* Instance();

    // The component of that type on the host object, added first if missing.
    template <class T>
    static T* AddIfNotExist() {
        FGameObj* host = Instance();
        if (!host) return nullptr;
        if (T* existing = host->GetComponent<T>()) return existing;
        return host->gameObject()->AddComponent<T>();
    }

    // True once a host component exists; false from the quit on.
    static inline std::atomic<bool> ApplicationRunning{false};
    static inline FEvent<> OnGameStop;
    static inline FEvent<> OnGameContinue;
    static inline FEvent<> OnUpdate;

    // Built on first use from the registration table.
    const std::vector<std::shared_ptr<IPioneerService>>& PioneerServices();
    const std::vector<std::shared_ptr<ITerminalService>>& TerminalServices();
    // True between a stop and the next continue.
    bool IsGameStop() const { return gameStop; }

    using engine::Behaviour::StartCoroutine;
    // Runs a sequence on the host, one step a frame until it ends; the first step runs now.
    engine::Coroutine StartCoroutine(std::shared_ptr<Sequence<>> sequence);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool IsHost() const;
    bool Playing() const;
    void StopCheck();
    void ContinueCheck();
    void Guarded(void (FGameObj::*check)());

    static inline engine::Ref<FGameObj> instance;

    bool gameStop = false;
    std::optional<std::vector<std::shared_ptr<IPioneerService>>> pioneerServices;
    std::optional<std::vector<std::shared_ptr<ITerminalService>>> terminalServices;
};
