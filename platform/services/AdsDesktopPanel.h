#pragma once
// The desktop form of the rewarded-video service: an ad is always ready, and showing one opens a
// full-screen panel ("GUI/Services/RewardedAdPanel") that counts down the ad's length. Closing
// it once the countdown is over earns the reward (Completed); closing it earlier forfeits it
// (Closed). The countdown runs on unscaled time, so a paused game does not stop it.
#include <memory>

#include "platform/core/Ref.h"
#include "platform/services/AdsService.h"

namespace engine {

class GameObject;

class AdsDesktopPanel : public AdsService, public std::enable_shared_from_this<AdsDesktopPanel> {
public:
    static constexpr const char* kTemplate = "GUI/Services/RewardedAdPanel";

    explicit AdsDesktopPanel(double seconds = 5.0) : seconds_(seconds) {}

    bool IsReady() const override { return !showing_; }
    void Show(const std::string& placement, std::function<void(AdResult)> done) override;

    // The open panel, none when no ad is showing (for tests and screenshots).
    GameObject* panel() const { return panel_.Get(); }
    double remaining() const { return remaining_; }

private:
    void Finish(AdResult result);

    double seconds_;
    double remaining_ = 0;
    bool showing_ = false;
    Ref<GameObject> panel_;
    std::function<void(AdResult)> done_;
};

}  // namespace engine
