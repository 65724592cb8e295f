#pragma once
// The attribution network the game reports ad revenue to, and the store's install-referrer
// query. Neither is on this machine: the local form keeps every event and ad-revenue record in
// memory (tests read them) and writes one log line each, which is also what a person at the
// desktop sees. The install referrer answers what it is told, on a later frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AttributionEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
};

struct AttributionAdRevenue {
    std::string source;  // the attribution network's name for the mediation in use
    double revenue = 0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackEvent(const AttributionEvent& event);
    virtual void TrackAdRevenue(const AttributionAdRevenue& record);

    const std::vector<AttributionEvent>& events() const { return events_; }
    const std::vector<AttributionAdRevenue>& adRevenues() const { return adRevenues_; }
    void Clear();

    // Always one installed: the local form until another is put in place.
    static AttributionService& Installed();
    static void Install(std::shared_ptr<AttributionService> service);

private:
    std::vector<AttributionEvent> events_;
    std::vector<AttributionAdRevenue> adRevenues_;
};

struct InstallReferrerError {
    std::optional<std::string> exceptionMessage;
    int responseCode = 0;
};

struct InstallReferrerResult {
    std::optional<InstallReferrerError> error;
    std::optional<std::string> referrer;
};

class InstallReferrerService {
public:
    virtual ~InstallReferrerService() = default;
    virtual void GetInstallReferrer(std::function<void(const InstallReferrerResult&)> done);

    InstallReferrerResult answer;  // what the next query hears

    static InstallReferrerService& Installed();
    static void Install(std::shared_ptr<InstallReferrerService> service);
};

}  // namespace engine
