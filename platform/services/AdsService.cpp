/*
 * Keeps the one installed ad service and implements the scripted form. A scripted Show turns the
 * answer set beforehand into a result and queues it in ServiceFrames, tied to a weak reference to
 * the service.
 */
#include "platform/services/AdsService.h"

#include <algorithm>

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceFrames.h"

namespace engine {
namespace {

std::shared_ptr<AdsService>& Installed() {
    static Fresh<std::shared_ptr<AdsService>> service;
    return service;
}

}  // namespace

AdsService* AdsService::Current() {
    // A plain pointer that shares no ownership; null when nothing is installed.
    return Installed().get();
}

void AdsService::Install(std::shared_ptr<AdsService> service) {
    Installed() = std::move(service);
}

void ScriptedAdsService::SetAnswer(Answer answer, int frames) {
    answer_ = answer;
    // Zero or a negative count becomes 1, which keeps the answer out of the Show call itself.
    frames_ = std::max(1, frames);
}

void ScriptedAdsService::Show(const std::string& placement, std::function<void(AdResult)> done) {
    std::weak_ptr<const void> owner = weak_from_this();
    if (answer_ == Answer::NotReady) {
        // This answer takes one frame, whatever frames_ says.
        ServiceFrames::After(1, owner, [done = std::move(done)] {
            if (done) done(AdResult::NotReady);
        });
        return;
    }
    shown_.push_back(placement);
    Log::Info("Scripted rewarded ad at " + placement);
    if (answer_ == Answer::Never) return;
    // Fixed at the time of the show, so a later SetAnswer does not change an answer already
    // queued. Only Close reaches the last branch.
    const AdResult result = answer_ == Answer::Complete ? AdResult::Completed
                            : answer_ == Answer::Fail   ? AdResult::Failed
                                                        : AdResult::Closed;
    ServiceFrames::After(frames_, owner, [done = std::move(done), result] {
        if (done) done(result);
    });
}

std::shared_ptr<ScriptedAdsService> ScriptedAdsService::InstallNew() {
    auto service = std::make_shared<ScriptedAdsService>();
    Install(service);
    return service;
}

}  // namespace engine
