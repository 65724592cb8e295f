/*
 * Runs one ad at a time: Show opens the panel and sets showing_, a per-frame step lowers
 * remaining_, and Finish ends the ad, reached from the close button or from the loss of the panel.
 * Answers and steps are queued in ServiceFrames with a weak reference to this service, so the
 * object must be owned by a shared_ptr.
 */
#include "platform/services/AdsDesktopPanel.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceFrames.h"
#include "platform/services/ServiceOverlay.h"

namespace engine {
namespace {

std::string CountdownText(double remaining) {
    if (remaining <= 0) return "Reward earned";
    // Rounds up: 4.2 reads as 5 s, and the last fraction of a second still reads as 1 s.
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
}

}  // namespace

void AdsDesktopPanel::Show(const std::string& placement, std::function<void(AdResult)> done) {
    std::weak_ptr<const void> owner = weak_from_this();
    // A Show during a running ad takes the same NotReady path as a panel that did not open, and
    // leaves the running ad's callback alone.
    GameObject* panel = showing_ ? nullptr : ServiceOverlay::Open(kTemplate);
    if (!panel) {
        ServiceFrames::After(1, owner, [done = std::move(done)] {
            if (done) done(AdResult::NotReady);
        });
        return;
    }
    Log::Info("Rewarded ad panel at " + placement);
    showing_ = true;
    remaining_ = seconds_;
    panel_ = Ref<GameObject>(panel);
    done_ = std::move(done);
    ServiceOverlay::SetText(panel, "Panel/Placement", placement);
    ServiceOverlay::SetText(panel, "Panel/Countdown", CountdownText(remaining_));
    ServiceOverlay::SetText(panel, "BtnClose/Label", "Skip");
    ServiceOverlay::OnClick(panel, "BtnClose", [this, owner] {
        if (owner.expired() || !showing_) return;
        Finish(remaining_ <= 0 ? AdResult::Completed : AdResult::Closed);
    });
    ServiceFrames::EveryFrame(owner, [this](double delta) {
        if (!showing_) return false;
        if (!panel_) {  // the panel went with its scene: nobody watched the end
            Finish(AdResult::Closed);
            return false;
        }
        if (remaining_ <= 0) return true;
        remaining_ -= delta;
        ServiceOverlay::SetText(panel_.Get(), "Panel/Countdown", CountdownText(remaining_));
        if (remaining_ <= 0) ServiceOverlay::SetText(panel_.Get(), "BtnClose/Label", "Close");
        return true;
    });
}

void AdsDesktopPanel::Finish(AdResult result) {
    showing_ = false;
    ServiceOverlay::Close(panel_.Get());
    panel_ = {};
    // Moved out before the answer is queued, so a new Show can fill done_ while this answer is
    // still waiting.
    auto done = std::move(done_);
    done_ = nullptr;
    // The answer comes on the frame after the click, as a network's callback would.
    ServiceFrames::After(1, weak_from_this(), [done = std::move(done), result] {
        if (done) done(result);
    });
}

}  // namespace engine
