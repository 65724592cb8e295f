/*
 * Prepares what the gameplay scenes need before they can be loaded, then builds the overlay scene
 * in code when the scene manager asks for it. Register has to run first, as it enters the
 * component types and the scene builder. The HUD's wanted visibility and the HUD object are kept
 * in two function statics, so ShowHud may be called before or after the overlay is built and the
 * outcome is the same. CreateRoadManagers works apart from this and adds the managers that are
 * missing.
 */
#include "gameplay/GameplayStartup.h"

#include <string>

#include "gameplay/BoosterButtonIcon.h"
#include "gameplay/BoosterDialogs.h"
#include "gameplay/BoundObject.h"
#include "gameplay/BusFXManager.h"
#include "gameplay/BusGarage.h"
#include "gameplay/BusManager.h"
#include "gameplay/BusObject.h"
#include "gameplay/CanvasFXGameplay.h"
#include "gameplay/CompleteBusDemoHandler.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/EndGameHandler.h"
#include "gameplay/EnviromentManager.h"
#include "gameplay/GameBoosterTutorial.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/GameTutorialManager.h"
#include "gameplay/GameplayLifetimeScope.h"
#include "gameplay/HelicopterController.h"
#include "gameplay/InGameMenuManager.h"
#include "gameplay/IngameBoosterHandler.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LevelLoader.h"
#include "gameplay/LevelRankingHandler.h"
#include "gameplay/LoseGameDialog.h"
#include "gameplay/ParkingLot.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerManager.h"
#include "gameplay/PathManager.h"
#include "gameplay/WinGameDialogs.h"
#include "gameplay/WorldLoader.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Task.h"
#include "platform/core/Template.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh3D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/LoadingManager.h"

namespace {

// The fold over the comma operator makes one Register call per type, in the order listed, so
// adding a type means adding its name to a list below.
template <class... T>
void RegisterTypes() {
    (engine::ComponentRegistry::Register<T>(), ...);
}

// Shown unless a screen other than the game screen said otherwise: a board built on its own
// (the board's tests) keeps its HUD.
bool& HudShown() {
    // Kept apart from the HUD object, because the choice can be made before there is one and also
    // has to apply to the next one built.
    static bool shown = true;
    return shown;
}

// A reference and not an owner: the object belongs to the overlay's canvas, so each user has to
// test Get() for null.
engine::Ref<engine::GameObject>& Hud() {
    static engine::Ref<engine::GameObject> hud;
    return hud;
}

// The gameplay overlay: one full-screen canvas with the warning panel, faded out until needed.
void BuildGameplayUi(engine::Scene& scene) {
    engine::GameObject* root = engine::CreateUIObject("Gameplay_UI");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(10);
    root->AddComponent<engine::CanvasScaler>();
    engine::GameObject* panel = engine::CreateUIObject("FX", root);
    auto* panelRect = static_cast<engine::RectTransform*>(panel->transform());
    // Anchors in opposite corners with a zero size delta make the panel as large as its parent at
    // any resolution.
    panelRect->SetAnchorMin({0, 0});
    panelRect->SetAnchorMax({1, 1});
    panelRect->SetSizeDelta({0, 0});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    // Zero alpha only hides the panel. Without this the unseen group could still take the touches
    // meant for the board below it.
    group->SetBlocksRaycasts(false);
    engine::GameObject* warning = engine::CreateUIObject("Warning", panel);
    auto* warningRect = static_cast<engine::RectTransform*>(warning->transform());
    warningRect->SetSizeDelta({900, 140});
    // With the pivot in the middle of the top edge, the warning's position refers to its top and
    // its 140 units of height hang down from there.
    warningRect->SetPivot({0.5f, 1.0f});
    auto* text = warning->AddComponent<engine::Text>();
    text->SetFontSize(64);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor({1.0f, 0.35f, 0.25f, 1.0f});
    text->SetRaycastTarget(false);
    auto* fx = panel->AddComponent<CanvasFXGameplay>();
    // The canvas is made in code, so no scene file fills these references. A new field of
    // CanvasFXGameplay that points into the overlay has to be set here as well.
    fx->fxGroup = group;
    fx->_txtWarning = warningRect;
    fx->_tmpWarning = text;
    // The HUD, the booster bar and the tutorial overlay are designer data over the same canvas.
    const std::string& hudPath = GameplayStartup::hudTemplate;
    // An empty path is a valid choice and logs nothing. A path that yields no HUD object is logged
    // as an error, and the rest of the overlay stays usable.
    if (!hudPath.empty()) {
        if (auto hud = engine::Assets::Get<engine::Template>(hudPath)) Hud() = hud->Instantiate(root);
        // The screen shown before the world loaded decides (a returning player lands at home).
        if (engine::GameObject* made = Hud().Get())
            made->SetActive(HudShown());
        else
            engine::Log::Error("CAN NOT LOAD DATA BY PATH: " + hudPath);
    }
    (void)scene;
}

}  // namespace

// The types are looked up by name when a scene or template is read, so a component used in such a
// file has to be in one of these lists before that file is loaded. The lists are grouped by
// subject only; their order carries no meaning here.
void GameplayStartup::Register() {
    RegisterTypes<BoundObject, BusFXManager, BusGarage, BusManager, BusObject, CanvasFXGameplay,
                  CoreGameManager, EnviromentManager, GameplayLifetimeScope, LevelLoader, ParkingLot,
                  ParkingLotManager, PassengerAnim, PassengerLevelMoveStrategy, PassengerManager,
                  PassengerMoveHandler, PathManager, WorldLoaderScope, engine::Animator, engine::BoxCollider,
                  engine::Camera, engine::MeshFilter, engine::MeshRenderer, engine::ParticleSystem,
                  engine::TextMesh3D>();
    RegisterTypes<JoinGameManager, EndGameHandler, WinGameRewardLayout, WinGameWinstreakLayout,
                  WinGameDialogs, WinGameDailyDialogs, WinGameDailyChallengeDialog, LoseGameDialog,
                  LoseGameDailyDialog, LoseLiveDialog>();
    RegisterTypes<ShuffleBoosterIcon, SortBoosterIcon, VipHeliBoosterIcon, IngameBoosterHandler,
                  IngameBoostersLayout, CompleteBusIconAnim, CompleteBusBoosterNotiDialog,
                  HelicopterInstructionDialog, HelicopterController, HelicopterObject, HelicopterRotor>();
    RegisterTypes<InGameMenuManager, TopGameMenuNormal, TopGameMenuDaily, LiveTopBarUI, TextLevel,
                  TextLevelTest, GameSceneTest>();
    // Ties the scene's name to the function above, so loading the scene by that name runs the
    // code.
    engine::SceneManager::RegisterSceneBuilder(WorldLoader::kGameplayUiScene, BuildGameplayUi);
}

void GameplayStartup::ShowHud(bool shown) {
    // Stored first, even when there is no HUD: ShowHud(false) before the world loads makes
    // BuildGameplayUi create the HUD inactive.
    HudShown() = shown;
    // The comparison skips a SetActive call that would change nothing.
    if (engine::GameObject* hud = Hud().Get(); hud && hud->activeSelf() != shown) hud->SetActive(shown);
}

// Each manager is looked for on its own, so a second call, or a scene that already brings one of
// them, gets only what is missing and no duplicates.
void GameplayStartup::CreateRoadManagers() {
    if (!engine::SceneManager::FindFirstObjectOfType<JoinGameManager>())
        engine::GameObject::Create("JoinGameManager")->AddComponent<JoinGameManager>();
    if (!engine::SceneManager::FindFirstObjectOfType<EndGameHandler>())
        engine::GameObject::Create("EndGameHandler")->AddComponent<EndGameHandler>();
    if (!engine::SceneManager::FindFirstObjectOfType<LevelRankingHandler>())
        engine::GameObject::Create("LevelRankingHandler")->AddComponent<LevelRankingHandler>();
}
