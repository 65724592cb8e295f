/*
 * Chooses which tutorials a level start needs and drives the tap tutorial of level one. The
 * manager listens for the start event and adds tutorial components to its own game object, at most
 * one of each kind. The tap tutorial then advances on successful vehicle moves, drawing through
 * the shared overlay, which it looks up each time and does without when absent. Event callbacks
 * hold a Ref to their owner and test it before use.
 */
#include "gameplay/GameTutorialManager.h"

#include "data/UserLevelDatas.h"
#include "gameplay/BoosterButtonIcon.h"
#include "gameplay/BoosterUnlockSeam.h"
#include "gameplay/BusManager.h"
#include "gameplay/BusObject.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/GameBoosterTutorial.h"
#include "gameplay/InGameMenuManager.h"
#include "gameplay/LevelLoader.h"
#include "gameplay/TutorialManagerSeam.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/storage/Settings.h"
#include "platform/tween/DOTween.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

namespace {
const engine::Vector3 kMessagePos{0, -325, 0};
const engine::Vector3 kHandLift{0, 5, 0};

// Builds the key from the step number: step 2 reads GAMES_TUT_2.
std::string StepText(int step) {
    return LanguageManager::GetString("GAMES_TUT_" + std::to_string(step), LanguageCategory::Games);
}
}  // namespace

// ---------------------------------------------------------------- overlay

void GameTutorialMessage::ParseText(const engine::Vector3& pos, const engine::Vector2& size,
                                    const std::string& text) {
    if (_tmpText) _tmpText->SetText(text);
    // The size applies only when the transform is a RectTransform; the position is set in either
    // case.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetSizeDelta(size);
    transform()->SetLocalPosition(pos);
}

void GameTutorialHighLight::ShowHand(bool isOn, const engine::Vector3& pos) {
    if (!panelhand) return;
    // Tweens registered under the hand's instance id are ended first; one still running could move
    // the hand away from the position set next.
    engine::DOTween::Kill(panelhand->gameObject()->GetInstanceID());
    panelhand->SetPosition(pos);
    panelhand->gameObject()->SetActive(isOn);
}

void GameTutorialHighLight::ShowTutMessage(const std::string& text, const engine::Vector3& pos,
                                           const engine::Vector2& size) {
    if (!tutMessage) return;
    tutMessage->gameObject()->SetActive(true);
    tutMessage->ParseText(pos, size, text);
}

// Hides all overlay parts and also resets the hand's position to zero, so whoever shows the hand
// again must pass a position.
void GameTutorialHighLight::Clear() {
    if (tutStart) tutStart->SetActive(false);
    if (tutEnd) tutEnd->SetActive(false);
    if (tutMessage) tutMessage->gameObject()->SetActive(false);
    ShowHand(false, engine::Vector3::zero);
}

void GameTutorialHighLight::RotateHand(const engine::Vector3& eulerAngle) {
    if (panelhand) panelhand->SetLocalRotation(engine::Quaternion::Euler(eulerAngle));
}

void GameTutorialHighLight::PlayAnimator(bool isPlay) {
    if (animator) animator->SetEnabled(isPlay);
}

void GameTutorialHighLight::DoLeftSideTutorialAnim(const engine::Vector3& position) {
    // Clear has to come first, since it hides the hand that is shown two lines below. The animator
    // is enabled before Play because PlayAnimator may have switched it off earlier.
    Clear();
    PlayAnimator(true);
    ShowHand(true, position);
    if (animator) animator->Play("Hand Left");
}

bool GameTutorialHighLight::IsHandShown() const {
    return panelhand && panelhand->gameObject()->activeSelf();
}

// ---------------------------------------------------------------- manager

void GameTutorialManager::Awake() {
    engine::Ref<GameTutorialManager> self(this);
    CoreGameManager::OnStartGame.Remove(this);
    // Removing before adding keeps a single subscription for this owner.
    CoreGameManager::OnStartGame.Add(this, [self] {
        if (self) self->SetupLevelTutorial();
    });
}

int GameTutorialManager::CurrentLevel() const {
    return UserLevelDatas::ShownLevel();
}

// Without a loader the answer is NONE, which makes SetupLevelTutorial do nothing.
LevelType GameTutorialManager::LevelType() const {
    const LevelLoader* loader = LevelLoader::Instance();
    return loader ? loader->TrueLevelType : ::LevelType::NONE;
}

namespace {
template <class T>
void AddOnce(engine::GameObject* host) {
    // A retry of the same level would otherwise run a second copy beside the first.
    if (!host->GetComponent<T>()) host->AddComponent<T>();
}
}  // namespace

// Runs at each level start and goes through the virtual CurrentLevel and LevelType, so a subclass
// can change the inputs without repeating the rule. Ranking and daily levels get no tutorial.
void GameTutorialManager::SetupLevelTutorial() {
    if (LevelType() != ::LevelType::NORMAL) return;
    const int level = CurrentLevel();
    if (level == 1) AddOnce<GameTutorialPickBus>(gameObject());
    // Each booster is judged on its own, so two that unlock on the same level both get their
    // introduction.
    for (InGameBoosterType type :
         {InGameBoosterType::SortCar, InGameBoosterType::SortPassenger, InGameBoosterType::Helicopter}) {
        if (level != BoosterUnlockSeam::GetLevelUnlockGameBooster(static_cast<int>(type))) continue;
        // The flag is stored under the booster's enum name; a value of 1 means the introduction is
        // not shown again, and a missing flag reads as 0.
        if (engine::Settings::Shared().GetInt(std::string(engine::EnumName(type)), 0) == 1) continue;
        switch (type) {
            case InGameBoosterType::SortCar:
                AddOnce<GameShuffleBoosterTutorial>(gameObject());
                break;
            case InGameBoosterType::SortPassenger:
                AddOnce<GameSortBoosterTutorial>(gameObject());
                break;
            case InGameBoosterType::Helicopter:
                AddOnce<GameHelicopterBoosterTutorial>(gameObject());
                break;
            default:
                break;
        }
    }
}

// Takes the level from the test scene instead of the player's data. With no such scene the level
// is 0, which does not start the tap tutorial.
int GameTutorialManagerTest::CurrentLevel() const {
    const auto* scene = engine::SceneManager::FindFirstObjectOfType<GameSceneTest>();
    return scene ? scene->level : 0;
}

// ---------------------------------------------------------------- level-one tap tutorial

void GameTutorialPickBus::OnEnable() {
    // Both subscriptions are keyed by this component and dropped in OnDisable, so switching it off
    // and on again leaves one of each.
    engine::Ref<GameTutorialPickBus> self(this);
    BusManager::OnBusStartMove.Remove(this);
    BusManager::OnBusStartMove.Add(this, [self](BusObject* bus, bool isMoveSuccess) {
        if (self) self->OnBusStartMove(bus, isMoveSuccess);
    });
    UserLevelDatas::onLevelCallback.Remove(this);
    UserLevelDatas::onLevelCallback.Add(this, [self](int32_t, int64_t, int64_t) {
        if (self) self->OnLevelChanged();
    });
}

void GameTutorialPickBus::OnDisable() {
    BusManager::OnBusStartMove.Remove(this);
    UserLevelDatas::onLevelCallback.Remove(this);
}

void GameTutorialPickBus::Start() {
    StartCoroutine(ShowFirstStep());
}

engine::Routine GameTutorialPickBus::ShowFirstStep() {
    co_await engine::WaitForEndOfFrame();
    step = 0;
    const BusManager* buses = BusManager::Instance();
    // With no vehicle to point at, the routine ends before step 0 is reported as complete.
    if (!buses || buses->BusObjects.empty() || !buses->BusObjects.front()) co_return;
    PointAt(*buses->BusObjects.front(), LanguageManager::GetString("GAMES_TUT_0", LanguageCategory::Games),
            {500, 100});
    TutorialManagerSeam::CompleteTutorial(0);
}

// Converts the vehicle's world position to screen pixels, drops the depth and lifts the hand by 5.
// A vehicle at screen (400, 600) puts the hand at (400, 605, 0). Without an overlay or a main
// camera nothing is drawn.
void GameTutorialPickBus::PointAt(const BusObject& bus, const std::string& text,
                                  const engine::Vector2& size) {
    GameTutorialHighLight* overlay = GameTutorialHighLight::Instance();
    const engine::Camera* camera = engine::Camera::main();
    if (!overlay || !camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(bus.transform()->position());
    overlay->ShowHand(true, engine::Vector3{screen.x, screen.y, 0} + kHandLift);
    overlay->ShowTutMessage(text, kMessagePos, size);
}

void GameTutorialPickBus::OnBusStartMove(BusObject* /*bus*/, bool isMoveSuccess) {
    // A tap on a blocked vehicle does not count, so the hand and text stay as they are.
    if (!isMoveSuccess) return;
    ++step;
    if (GameTutorialHighLight* overlay = GameTutorialHighLight::Instance()) overlay->Clear();
    // The first prompt is step 0, so successful moves one to three show steps 1 to 3. The fourth
    // makes step 4, which only clears the overlay.
    if (step > kLastStep) return;
    const BusObject* target = nullptr;
    if (const BusManager* buses = BusManager::Instance())
        for (const auto& bus : buses->BusObjects)
            if (bus && bus->BusStates == BusObject::BusState::Free) {
                target = bus.Get();
                break;
            }
    const std::string text = StepText(step);
    // The step is reported even when no free vehicle or text is found; only the drawing depends on
    // those.
    TutorialManagerSeam::CompleteTutorial(step);
    if (target && !text.empty()) PointAt(*target, text, {450, 100});
}

// The tutorial stays active while the displayed level is below 2. From 2 on it switches itself
// off, so later moves no longer bring up the hand.
void GameTutorialPickBus::OnLevelChanged() {
    const UserLevelDatas* level = UserLevelDatas::Instance();
    if (!level || level->CurrentLevelUI() < 2) return;
    SetEnabled(false);
    BusManager::OnBusStartMove.Remove(this);
}
