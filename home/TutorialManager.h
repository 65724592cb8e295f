#pragma once
// The home tutorial: a new player is walked through the home screen one step at a time. A step
// darkens the screen except the rectangle of one control (TutorialFaceImage); a click on that
// control (its TutorialHighLight) moves the tutorial to the step its config names next, or ends
// the sequence. Steps are numbered in hundreds by feature and begun by home actions; the last
// step begun is a stored setting. The manager also takes the in-level tutorials' step reports
// and says whether the player is past the tutorial stage. It lives on the tutorial overlay's
// canvas, a first-scene object kept across scene loads ("Prefabs/TutorialCanvas"). Main thread
// only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectTransform.h"
#include "shell/MonoSingleton.h"

class TutorialConfig {
public:
    int step = 0;
    std::string title;    // designer text no operation reads
    std::string message;  // designer text no operation reads
    int nextStep = -1;    // -1 ends the sequence
};

// "Configs/TutorialConfigs", loaded on first use and kept.
class TutorialConfigs {
public:
    static constexpr const char* kPath = "Configs/TutorialConfigs";

    int completeStep = 0;  // designer data no operation reads
    std::vector<TutorialConfig> tutorials;

    // None when the asset is missing.
    static std::shared_ptr<TutorialConfigs> Instance();
    // Replaces the kept asset (none: read again on the next use); for tests and data reloads.
    static void SetInstance(std::shared_ptr<TutorialConfigs> configs);
    const TutorialConfig* GetTutorialByStep(int step) const;
    bool TryGetTutorialConfig(int step, const TutorialConfig*& config) const;
};

void from_json(const nlohmann::json& json, TutorialConfig& config);
void from_json(const nlohmann::json& json, TutorialConfigs& configs);

// The darkening overlay with a hole around the highlighted control. Touches inside the hole reach
// the control below; every other touch is swallowed. The hole follows the control every frame.
class TutorialFaceImage : public engine::MeshGraphic {
public:
    engine::Ref<engine::RectTransform> _target;  // whose bounds form the hole
    engine::Vector2 _targetMin;                  // hole corners last drawn, in local space
    engine::Vector2 _targetMax;
    engine::Ref<engine::RectTransform> _targetArea;  // mirrors the highlighted control
    engine::Ref<engine::RectTransform> targetPanel;  // the highlighted control
    // Optional decoration kept on the hole (a ring and the pointing hand); a sibling of the area,
    // since the hole is the box around the area and everything below it.
    engine::Ref<engine::RectTransform> highlightFrame;
    // The frame's own pointing hand. A walk-through that brings a hand of its own to the
    // overlay's layer hides this one while its hand points, so the player never sees two.
    engine::Ref<engine::GameObject> frameHand;

    FIELDS(TutorialFaceImage, engine::MeshGraphic, _targetArea, highlightFrame, frameHand)

    void Play(engine::RectTransform* target);
    void ShowFrameHand(bool isOn);
    void Close();
    void UpdateTargetArea();
    void RefreshView();
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;

protected:
    void LateUpdate() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

class TutorialHighLight;

class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    static constexpr int FIRST_TUTORIAL = 100;
    static constexpr int COMPLETE_TUTORIAL = 100;
    static constexpr const char* TUTORIAL_KEY = "Tutorial_Key";

    engine::Ref<TutorialFaceImage> panelFace;
    int currentStep = -1;  // -1: not set since the application started
    int nextStep = -1;     // the begun step while a sequence runs; -1 once it has ended
    bool isShow = false;
    std::map<int, std::vector<engine::Ref<TutorialHighLight>>> dicHightLights;

    FIELDS(TutorialManager, engine::Behaviour, panelFace)

    static engine::Event<int> tutorialCallback;          // a step begun
    static engine::Event<int> tutorialCompleteCallback;  // an in-level tutorial step reported

    // The step in progress: the stored "Tutorial_Key" (100 when absent) until one is set here.
    int TutorialCurrentStep() const;
    void TutorialCurrentStep(int value);
    int NextStepTutorial() const { return nextStep; }
    bool IsShow() const { return isShow; }
    // The config of the current step, or none.
    const TutorialConfig* config() const;

    void BeginTutorial(int step);
    // Only a highlight's click calls it.
    void DoTutorial(int step);
    void RegisterHighlight(int step, TutorialHighLight* highLight);
    void ShowTutorial();
    void ShowFace(bool isOn);
    void ShowHighLight(int step, bool isShow);
    void CompleteTutorial(int step);
    // Past the tutorial stage: more than two levels cleared, whatever the stored step.
    static bool IsCompleteTutorial();

    // How long a shown step waits for its control to be on screen before it is passed over.
    static constexpr double kTargetWaitSeconds = 3.0;
    // The control the current step points at: the last one registered for it that is shown,
    // has a size and lies on the screen; none when the step has nothing to tap through.
    engine::RectTransform* LiveTarget() const;

protected:
    void Update() override;

private:
    void EndSequence();

    std::vector<int> visited_;  // the steps of the running sequence, to catch a looping chain
    double waitedForTarget_ = 0;
};

// A marker on a control of a tutorial step. It registers itself each time it is enabled; when
// its object has a button, a click on that button also advances the tutorial.
class TutorialHighLight : public engine::Behaviour {
public:
    int step = 0;

    FIELDS(TutorialHighLight, engine::Behaviour, step)

    void ClickAction();
    // The control's rectangle, looked up on first use and kept.
    engine::RectTransform* Rect();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::RectTransform> _rect;
};
