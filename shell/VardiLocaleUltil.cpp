/*
 * Answers region questions at once from the settings or the device, and looks the region up over
 * the network in the background. A successful lookup is stored, and later calls use it instead of
 * the device's code. Failures are logged and leave the stored region unset, so another call can
 * start a new lookup.
 */
#include "shell/VardiLocaleUltil.h"

#include <nlohmann/json.hpp>

#include "platform/net/HttpClient.h"
#include "platform/services/DeviceLocale.h"
#include "platform/storage/Settings.h"

namespace {

std::string& Url() {
    static std::string url = "http://ip-api.com/json";
    return url;
}

}  // namespace

// Takes effect for requests sent after it; Lookup reads the address when it sends.
void VardiLocaleUltil::SetUrl(std::string url) { Url() = std::move(url); }
const std::string& VardiLocaleUltil::url() { return Url(); }

VardiLocaleUltil::VardiLocaleUltil() = default;
// Defined here, where HttpClient is a complete type, as destroying the owned client requires.
VardiLocaleUltil::~VardiLocaleUltil() = default;

void VardiLocaleUltil::Init() {
    // Its object outlives the scene loads.
    if (!gameObject()->parent()) engine::DontDestroyOnLoad(gameObject());
}

// Does not wait for the lookup it starts: the first answer is the device's code, and a later call
// may return a different, stored one.
std::string VardiLocaleUltil::CurrentRegion() {
    std::string stored = engine::Settings::Shared().GetString(KEY_REGION);
    if (!stored.empty()) return stored;
    if (auto* self = Instance()) self->UpdateRegion();
    return engine::DeviceLocale::RegionCode();
}

// The region under KEY_ORVEX_REGION wins, then the looked-up one, then the device's. An empty
// string counts as not set.
std::string VardiLocaleUltil::OrvexCurrentRegion() {
    std::string server = engine::Settings::Shared().GetString(KEY_ORVEX_REGION);
    return server.empty() ? CurrentRegion() : server;
}

void VardiLocaleUltil::OpenGame() {
    if (auto* self = Instance()) self->UpdateRegion();
}

void VardiLocaleUltil::UpdateRegion() { StartCoroutine(Lookup()); }

engine::Routine VardiLocaleUltil::Lookup() {
    co_await engine::WaitForEndOfFrame();
    // Tested after the wait, so a region stored in the meantime saves the request.
    if (!engine::Settings::Shared().GetString(KEY_REGION).empty()) co_return;
    if (!http_) http_ = std::make_unique<engine::HttpClient>();
    // Shared by the routine and the callback, so the callback still has a valid place to write if
    // the routine is gone when the answer comes.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    http_->Get(url(), [answer](const engine::HttpResponse& r) { *answer = r; });
    co_await engine::WaitUntil([answer] { return answer->has_value(); });
    const engine::HttpResponse& r = **answer;
    if (r.IsTransportError()) {
        engine::Log::Error(r.transportMessage);
        co_return;
    }
    if (r.IsHttpError()) {
        engine::Log::Error("HTTP/1.1 " + std::to_string(r.status) + " " + r.statusName);
        co_return;
    }
    if (r.body.empty()) {
        engine::Log::Error("Response null");
        co_return;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which the next test catches
    // together with arrays and plain values.
    auto json = nlohmann::json::parse(r.body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("Region answer is not a JSON object: " + r.body.substr(0, 200));
        co_return;
    }
    VardiRegionResponse response;
    // The type is checked first because converting a non-string would throw. Without a usable
    // countryCode, the response is stored as it was constructed.
    if (auto it = json.find("countryCode"); it != json.end() && it->is_string()) response.countryCode = *it;
    auto& settings = engine::Settings::Shared();
    settings.SetString(KEY_REGION, response.countryCode);
    settings.Save();
}
