/*
 * Keeps two host addresses, filled from the environment when first asked for and shared under one
 * mutex. An optional without a value means not read yet; once filled, even with an empty text, it
 * stays until a setter or Reset changes it.
 */
#include "online/sdk/SdkSettings.h"

#include <cstdlib>
#include <optional>
#include "platform/core/FreshGame.h"

namespace {

std::mutex mutex;
std::optional<std::string> gateway;
std::optional<std::string> logHost;

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    std::string text = value ? value : "";
    while (!text.empty() && text.back() == '/') text.pop_back();  // paths are appended with their slash
    return text;
}

}  // namespace

std::string SdkSettings::GatewayHost() {
    std::lock_guard lock(mutex);
    if (!gateway) gateway = FromEnvironment(GatewayVariable);
    return *gateway;
}

std::string SdkSettings::LogHost() {
    std::lock_guard lock(mutex);
    if (!logHost) logHost = FromEnvironment(LogHostVariable);
    return *logHost;
}

// The host is kept as given; only values from the environment lose their trailing slashes.
void SdkSettings::SetGatewayHost(std::string host) {
    std::lock_guard lock(mutex);
    gateway = std::move(host);
}

void SdkSettings::SetLogHost(std::string host) {
    std::lock_guard lock(mutex);
    logHost = std::move(host);
}

void SdkSettings::Reset() {
    std::lock_guard lock(mutex);
    gateway.reset();
    logHost.reset();
}

namespace {
// A fresh game has the SDK's default gateway and log host.
const engine::FreshGame::Entry freshGame{&SdkSettings::Reset};
}  // namespace
