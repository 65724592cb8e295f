#include "app/GameStartup.h"

#include "platform/core/Log.h"

void StartGame(const AppOptions& options) {
    (void)options;
    engine::Log::Info(options.headless ? "kelvora: headless run" : "kelvora: window run");
}
