/*
 * Walks the player through configured home steps and draws the overlay that leaves one control
 * uncovered. BeginTutorial stores a step and raises the overlay; a click on a registered highlight
 * calls DoTutorial, which follows the config's nextStep until the chain ends, repeats itself or
 * names a step without a config. Update checks that the current step still has a usable control,
 * and hides the overlay or moves on when it has none. The overlay copies the control's box into
 * its own space, measures the hole from that copy and redraws only when the hole moves.
 */
#include "home/TutorialManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/UserLevelDatas.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Screen.h"
#include "platform/math/Bounds.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransformUtility.h"
#include "shell/LoaderUtility.h"

engine::Event<int> TutorialManager::tutorialCallback;
engine::Event<int> TutorialManager::tutorialCompleteCallback;

// ---------------------------------------------------------------- configs

void from_json(const nlohmann::json& json, TutorialConfig& config) {
    config.step = json.value("step", 0);
    config.title = json.value("title", std::string());
    config.message = json.value("message", std::string());
    config.nextStep = json.value("nextStep", -1);
}

void from_json(const nlohmann::json& json, TutorialConfigs& configs) {
    configs.completeStep = json.value("completeStep", 0);
    configs.tutorials.clear();
    // The list was cleared first, so reading into a filled object replaces its steps instead of
    // adding to them.
    for (const nlohmann::json& entry : economy::ArrayField(json, "tutorials"))
        configs.tutorials.push_back(entry.get<TutorialConfig>());
}

namespace {
std::shared_ptr<TutorialConfigs>& KeptConfigs() {
    static std::shared_ptr<TutorialConfigs> instance;
    return instance;
}
}  // namespace

std::shared_ptr<TutorialConfigs> TutorialConfigs::Instance() {
    std::shared_ptr<TutorialConfigs>& instance = KeptConfigs();
    // An empty result is not remembered as a failure: the pointer stays null and the next call
    // tries the load again.
    if (!instance) instance = LoaderUtility::GetAsset<TutorialConfigs>(kPath);
    return instance;
}

// TutorialConfig pointers handed out earlier point into the old object and die with its last
// owner, so look steps up again after a swap.
void TutorialConfigs::SetInstance(std::shared_ptr<TutorialConfigs> configs) {
    KeptConfigs() = std::move(configs);
}

// The first entry wins when two share a step. The pointer leads into the vector and holds only
// while the vector is unchanged.
const TutorialConfig* TutorialConfigs::GetTutorialByStep(int step) const {
    for (const TutorialConfig& config : tutorials)
        if (config.step == step) return &config;
    return nullptr;
}

bool TutorialConfigs::TryGetTutorialConfig(int step, const TutorialConfig*& config) const {
    config = GetTutorialByStep(step);
    return config != nullptr;
}

namespace {
const TutorialConfig* ConfigOf(int step) {
    // This local share ends on return; the result stays valid because KeptConfigs still owns the
    // object.
    auto configs = TutorialConfigs::Instance();
    return configs ? configs->GetTutorialByStep(step) : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- manager

int TutorialManager::TutorialCurrentStep() const {
    if (currentStep != -1) return currentStep;
    return engine::Settings::Shared().GetInt(TUTORIAL_KEY, FIRST_TUTORIAL);
}

void TutorialManager::TutorialCurrentStep(int value) {
    currentStep = value;
    engine::Settings::Shared().SetInt(TUTORIAL_KEY, value);
}

const TutorialConfig* TutorialManager::config() const {
    return ConfigOf(TutorialCurrentStep());
}

// The step is stored, and tutorialCallback raised, even when it has no config. For step 100 with a
// config, the current step and nextStep become 100 and visited_ becomes {100}.
void TutorialManager::BeginTutorial(int step) {
    TutorialCurrentStep(step);
    nextStep = TutorialCurrentStep();
    visited_.assign(1, step);
    if (!config()) {
        // Nothing would ever end this sequence, and the home queue waits for its end.
        engine::Log::Warning("TutorialManager: no config for step " + std::to_string(step) +
                             "; the step is stored and nothing is shown");
        nextStep = -1;
    }
    ShowTutorial();
    tutorialCallback.Invoke(step);
}

void TutorialManager::ShowTutorial() {
    if (!config()) return;
    // From here on Update watches the step's control.
    isShow = true;
    ShowFace(true);
    ShowHighLight(TutorialCurrentStep(), true);
}

void TutorialManager::DoTutorial(int step) {
    // A click on a control of another step is ignored: with step 100 current, a highlight of step
    // 200 changes nothing.
    if (step != TutorialCurrentStep()) return;
    const TutorialConfig* current = config();
    if (!current) return;
    if (current->nextStep == -1) {
        EndSequence();
        return;
    }
    const int target = current->nextStep;
    // With 100 leading to 101 and 101 back to 100, the click on 101 finds 100 in visited_ {100,
    // 101} and stops. The second test catches a step that names itself even when visited_ does not
    // hold it.
    if (std::find(visited_.begin(), visited_.end(), target) != visited_.end() || target == step) {
        engine::Log::Error("TutorialManager: step " + std::to_string(step) + " leads back to step " +
                           std::to_string(target) + "; the tutorial ends");
        EndSequence();
        return;
    }
    const TutorialConfig* following = ConfigOf(target);
    if (!following) {
        // The overlay would stay up with nothing to click through.
        engine::Log::Error("TutorialManager: step " + std::to_string(step) + " leads to step " +
                           std::to_string(target) + ", which has no config; the tutorial ends");
        EndSequence();
        return;
    }
    visited_.push_back(following->step);
    // Each advance is written to the settings, while nextStep keeps the step the sequence was
    // begun with.
    TutorialCurrentStep(following->step);
    ShowHighLight(following->step, true);
}

// The current step stays on the last one reached, in memory and in the settings. Clearing isShow
// stops Update from raising the overlay again.
void TutorialManager::EndSequence() {
    nextStep = -1;
    ShowFace(false);
    isShow = false;
    visited_.clear();
}

void TutorialManager::RegisterHighlight(int step, TutorialHighLight* highLight) {
    // New entries go to the end, which is the order LiveTarget relies on to prefer the latest
    // control.
    dicHightLights[step].emplace_back(highLight);
}

void TutorialManager::ShowFace(bool isOn) {
    if (!panelFace) return;
    if (isOn)
        panelFace->gameObject()->SetActive(true);
    else
        panelFace->Close();
}

void TutorialManager::ShowHighLight(int step, bool show) {
    if (!show || !panelFace) return;
    auto found = dicHightLights.find(step);
    if (found == dicHightLights.end()) return;
    // Each Play replaces the target of the one before, so the last live entry keeps the hole.
    // Visibility is not tested here; Update corrects the choice through LiveTarget.
    for (const auto& highLight : found->second) {
        if (!highLight) continue;  // its object is gone
        if (engine::RectTransform* rect = highLight->Rect()) panelFace->Play(rect);
    }
}

engine::RectTransform* TutorialManager::LiveTarget() const {
    auto found = dicHightLights.find(TutorialCurrentStep());
    if (found == dicHightLights.end()) return nullptr;
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) {
        TutorialHighLight* highLight = it->Get();
        if (!highLight || !highLight->gameObject()->activeInHierarchy()) continue;
        engine::RectTransform* rect = highLight->Rect();
        if (!rect) continue;
        // Corners 0 and 2 are opposite: (100, 200) and (300, 260) give centre (200, 230) and size
        // (200, 60). They are compared directly with the screen's width and height, so the canvas
        // must use pixels as world units.
        const auto corners = rect->GetWorldCorners();
        const engine::Vector2 centre = ((corners[0] + corners[2]) * 0.5f).xy();
        const engine::Vector2 size = (corners[2] - corners[0]).xy();
        if (size.x < 1 || size.y < 1) continue;
        // Only the centre has to be on the screen; a control cut off at the edge still counts.
        if (centre.x < 0 || centre.y < 0 || centre.x > engine::Screen::width() || centre.y > engine::Screen::height())
            continue;
        return rect;
    }
    return nullptr;
}

// A shown step whose control is gone, hidden, empty or off the screen would dim the screen and
// swallow every touch with nothing to tap through. The overlay steps aside (touches pass) until
// the control is back; a step whose control does not come back in time is passed over as if
// it had been tapped, so the walk-through goes on.
void TutorialManager::Update() {
    if (!isShow || !panelFace) {
        waitedForTarget_ = 0;
        return;
    }
    if (engine::RectTransform* target = LiveTarget()) {
        waitedForTarget_ = 0;
        // Play runs only when the overlay was hidden or the target changed; otherwise LateUpdate
        // alone keeps the hole in place.
        if (!panelFace->gameObject()->activeSelf() || panelFace->targetPanel.Get() != target) panelFace->Play(target);
        return;
    }
    if (panelFace->gameObject()->activeSelf()) panelFace->Close();
    // Unscaled time keeps the wait running while the game's time scale is zero. One frame with a
    // live target starts the count again.
    waitedForTarget_ += engine::Time::unscaledDeltaTime();
    if (waitedForTarget_ < kTargetWaitSeconds) return;
    // Reset before advancing, so the following step gets its own full three seconds.
    waitedForTarget_ = 0;
    const int step = TutorialCurrentStep();
    engine::Log::Warning("TutorialManager: step " + std::to_string(step) +
                         " has had nothing on screen to point at for " +
                         std::to_string(static_cast<int>(kTargetWaitSeconds)) + " s; the step is passed over");
    DoTutorial(step);
}

void TutorialManager::CompleteTutorial(int step) {
    tutorialCompleteCallback.Invoke(step);
}

bool TutorialManager::IsCompleteTutorial() {
    const UserLevelDatas* level = UserLevelDatas::Instance();
    // Level 2 still gives false and level 3 gives true; without level data the player counts as
    // not past the tutorial.
    return level && level->CurrentLevel() > 2;
}

// ---------------------------------------------------------------- highlight

void TutorialHighLight::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // The listener holds a checked reference rather than a bare pointer, so a click after this
        // object is gone does nothing.
        engine::Ref<TutorialHighLight> self(this);
        button->onClick.AddListener(this, [self] {
            if (self) self->ClickAction();
        });
    }
}

void TutorialHighLight::OnEnable() {
    // Registering again on each enable makes a control that comes back the newest entry, the first
    // one LiveTarget tries.
    if (TutorialManager* manager = TutorialManager::Instance()) manager->RegisterHighlight(step, this);
}

void TutorialHighLight::ClickAction() {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->DoTutorial(step);
}

engine::RectTransform* TutorialHighLight::Rect() {
    if (!_rect) _rect = engine::EnsureRectTransform(gameObject());
    return _rect.Get();
}

// ---------------------------------------------------------------- overlay

void TutorialFaceImage::Play(engine::RectTransform* target) {
    // Activation comes first: the area lies under this object, and RefreshView finds no hole while
    // the area is inactive in the hierarchy.
    gameObject()->SetActive(true);
    targetPanel = target;
    UpdateTargetArea();
    UpdateTargetArea();
    RefreshView();
}

void TutorialFaceImage::ShowFrameHand(bool isOn) {
    if (frameHand) frameHand->SetActive(isOn);
}

void TutorialFaceImage::Close() {
    gameObject()->SetActive(false);
}

void TutorialFaceImage::UpdateTargetArea() {
    // When the control is gone, the area and the hole stay where they were last placed.
    if (!targetPanel) return;
    engine::RectTransform* self = rectTransform();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(targetPanel->position());
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(self, screen, local)) {
        Close();
        return;
    }
    if (!_targetArea) return;
    // The area sits straight under the overlay, so it takes the control's size in the overlay's
    // units around the control's pivot; copying a stretched control's anchors would size it
    // against the overlay instead of the control's own parent.
    const float ratio =
        self && self->lossyScale().x != 0 ? targetPanel->lossyScale().x / self->lossyScale().x : 1;
    // With both anchors on one point, the size delta set below is the full size and not an
    // addition to the parent's.
    _targetArea->SetAnchorMin({0.5f, 0.5f});
    _targetArea->SetAnchorMax({0.5f, 0.5f});
    _targetArea->SetPivot(targetPanel->pivot());
    // A control of 200 by 60 at scale 2 under an overlay of scale 1 has ratio 2 and gets an area
    // of 400 by 120.
    _targetArea->SetSizeDelta(targetPanel->rect().size() * ratio);
    _targetArea->SetLocalPosition({local.x, local.y, 0});
    _targetArea->ForceUpdateRectTransforms();
    _target = _targetArea;
    _targetArea->ForceUpdateRectTransforms();
    if (highlightFrame) {
        highlightFrame->SetAnchorMin({0.5f, 0.5f});
        highlightFrame->SetAnchorMax({0.5f, 0.5f});
        highlightFrame->SetPivot(_targetArea->pivot());
        highlightFrame->SetSizeDelta(_targetArea->sizeDelta());
        highlightFrame->SetLocalPosition(_targetArea->localPosition());
    }
}

void TutorialFaceImage::RefreshView() {
    engine::Vector2 min;
    engine::Vector2 max;
    if (_target && _target->gameObject()->activeInHierarchy()) {
        const engine::Bounds bounds =
            engine::RectTransformUtility::CalculateRelativeRectTransformBounds(transform(), _target.Get());
        // A centre of (10, 20) with extents (100, 30) gives the corners (-90, -10) and (110, 50).
        min = {bounds.center.x - bounds.extents.x, bounds.center.y - bounds.extents.y};
        max = {bounds.center.x + bounds.extents.x, bounds.center.y + bounds.extents.y};
    }
    // Moves under about 0.00001 units skip the mesh rebuild. The comparison is with the corners
    // last accepted, so a slow drift adds up and is still drawn.
    if ((min - _targetMin).sqrMagnitude() < 1e-10f && (max - _targetMax).sqrMagnitude() < 1e-10f) return;
    _targetMin = min;
    _targetMax = max;
    SetVerticesDirty();
}

void TutorialFaceImage::LateUpdate() {
    // Runs after the frame's Update calls, so the hole follows moves made there without lagging a
    // frame.
    UpdateTargetArea();
    RefreshView();
}

void TutorialFaceImage::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::RectTransform* rect = rectTransform();
    const float w = rect ? rect->rect().width : 0;
    const float h = rect ? rect->rect().height : 0;
    const engine::Color32 c = engine::Color32::From(color());
    // The triangles below index this order: 0, 3, 5 and 7 are the overlay's corners, 1, 2, 4 and 6
    // the hole's. An 800 by 600 overlay puts vertex 0 at (-400, -300), which fits only a centred
    // pivot. If the hole shrinks to a point, the four bands meet and cover everything.
    const engine::Vector2 corners[] = {
        {-w / 2, -h / 2},
        {_targetMin.x, _targetMin.y},
        {_targetMax.x, _targetMin.y},
        {w / 2, -h / 2},
        {_targetMax.x, _targetMax.y},
        {w / 2, h / 2},
        {_targetMin.x, _targetMax.y},
        {-w / 2, h / 2},
    };
    for (const engine::Vector2& p : corners) vh.AddVert(engine::Vector3(p.x, p.y, 0), c, {0, 0});
    // Bottom, right, top and left bands of a frame around the hole.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    vh.AddTriangle(3, 2, 4);
    vh.AddTriangle(4, 5, 3);
    vh.AddTriangle(6, 7, 5);
    vh.AddTriangle(5, 4, 6);
    vh.AddTriangle(7, 6, 1);
    vh.AddTriangle(1, 0, 7);
}

bool TutorialFaceImage::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    // Without a shown hole every touch is swallowed.
    if (!_target || !_target->gameObject()->activeInHierarchy() || !_targetArea) return true;
    // True means the overlay takes the touch, hence the negation: a point inside the area gives
    // false and falls through.
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(_targetArea.Get(), screenPoint);
}
