#pragma once
// Bars: a fill image with its "current/total" text, the animated colour bar, the slider bar and
// the player-level widget. Components on template objects; they own no game data.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Color.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class ProgressUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtProgress;

    FIELDS(ProgressUI, engine::Behaviour, imgProgress, txtProgress)

    // The caller passes a positive total.
    virtual void UpdateFill(float current, float total);
    virtual void UpdateFillAndProgress(float current, float total, const std::string& progress);
    virtual void UpdateFill(float fill);
    virtual void UpdateProgress(const std::string& value);

    // "3/10", "2.5/10": the shortest text of each float.
    static std::string ProgressText(float current, float total);
};

// Every colour bar shares the tween id, so starting one animation stops any other.
class ProgressColorUI : public ProgressUI {
public:
    std::vector<engine::Color> colors;  // designer data no operation reads
    std::string tweenId = "colorAnim";
    bool isAnimate = false;
    float currentFill = 0.0f;
    float duration = 0.7f;

    FIELDS(ProgressColorUI, ProgressUI, colors, tweenId, isAnimate, duration)

    ProgressColorUI* SetAnimate(bool value) {
        isAnimate = value;
        return this;
    }
    void UpdateFill(float current, float total) override;
    void UpdateFillAndProgress(float current, float total, const std::string& progress) override;
    void UpdateFill(float fill) override;
    engine::Sequence AnimateColorPorgress(float targetFill);
};

class ProgressSliderUI : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> imgProgress;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::GameObject> sliderHandler;  // optional

    FIELDS(ProgressSliderUI, engine::Behaviour, imgProgress, txtProgress, sliderHandler)

    virtual void ShowHandler(bool isShow);
    virtual void UpdateFill(float current, float total);
    virtual void UpdateFillAndProgress(float current, float total, const std::string& progress);
    virtual void UpdateFill(float fill);
    virtual void UpdateProgress(const std::string& value);
};

// The player-level track's step and experience. Shows the 0-based step the level callback
// passes, as the track reports it.
class LevelUI : public engine::Behaviour {
public:
    static constexpr const char* kLevelDialog = "Dialogs/LevelRewardDialogs";

    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Image> imgProgress;
    // The red dot: a level reward waits to be claimed in the level reward dialog. Optional.
    engine::Ref<engine::GameObject> panelNoti;

    FIELDS(LevelUI, engine::Behaviour, txtLevel, imgProgress, panelNoti)

    void OnUpdateLevel(int level, int64_t currentExp, int64_t totalExp);
    void LoadDoneData();
    void ClickLevel();
    // Some step of the track is passed and its reward not claimed.
    static bool IsCanClaimReward();
    void CheckNoti();

protected:
    // A button on the same object opens the level reward dialog.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
