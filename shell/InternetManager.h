#pragma once
// Watches the platform's reachability every frame and announces each change.
#include "platform/core/Event.h"
#include "shell/MonoSingleton.h"

class InternetManager : public MonoSingleton<InternetManager> {
public:
    static engine::Event<bool> internetCallback;

    bool IsInternet() const { return isInternet; }
    // A different value is stored and announced; the same value does nothing.
    void SetIsInternet(bool value);

protected:
    void Update() override;

private:
    bool isInternet = false;
};
