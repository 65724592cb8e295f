#pragma once
// InAppUpdate: the store's in-app update check, run when the component starts and on request.
// The device's update service is asked and the flow ends at the end of the frame; no service of
// this build reports a newer one, so onNewAppCallback is not raised. A MonoSingleton.
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "shell/MonoSingleton.h"

class InAppUpdate : public MonoSingleton<InAppUpdate> {
public:
    bool isNewApp = false;
    static engine::Event<bool> onNewAppCallback;

    FIELDS(InAppUpdate, engine::Behaviour)

    bool IsNewApp() const { return isNewApp; }
    void RequestCheckUpdate();
    void RequestUpdateApp() {}

protected:
    void Start() override;

private:
    engine::Routine CheckFlow();
};
