#pragma once
// The first-use introductions of the in-game boosters: once no dialog is open, a dialog names the
// booster and plays its demonstration; on continue a small copy of the booster's button flies onto
// the real one, one booster is granted, and a stored flag keeps the introduction from coming back.
#include <functional>
#include <string>
#include <vector>

#include "data/LevelDifficulty.h"
#include "data/UserBoosters.h"
#include "gameplay/BoosterButtonIcon.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "shell/HomeActionQueueSeam.h"

class BoosterTutorialDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/BoosterTutorialDialog";
    static inline engine::Event<> OnContinueTutorial;

    engine::Ref<engine::Text> txtBoosterName;
    engine::Ref<engine::Text> txtBoosterDetail;
    engine::Ref<engine::Image> imgBoosterIcon;
    engine::Ref<engine::RectTransform> imgBoosterIllus;
    engine::AssetRef<engine::Template> shuffleDemo;
    engine::AssetRef<engine::Template> sortDemo;
    engine::AssetRef<engine::Template> helicopterDemo;
    engine::AssetRef<engine::Template> completeBusDemo;
    engine::Ref<engine::Button> btnContinue;
    std::vector<engine::Ref<engine::GameObject>> cleanUpList;

    FIELDS(BoosterTutorialDialog, BaseDialog, txtBoosterName, txtBoosterDetail, imgBoosterIcon,
           imgBoosterIllus, shuffleDemo, sortDemo, helicopterDemo, completeBusDemo, btnContinue)

    bool IsCompleteShow() const { return isCompleteShow_; }
    void ParseData(InGameBoosterType type, std::shared_ptr<engine::Sprite> icon, const std::string& name,
                   const std::string& detail);
    void ClickContinue();
    void CleanUp();
    void OnCompleteShow() override;
    void AnimationHide() override;
    void OnCompleteHide() override;

protected:
    void Awake() override;

private:
    void BuildDemo(const engine::AssetRef<engine::Template>& demo);
    bool isCompleteShow_ = false;
};

// The home action of a first-use booster tutorial: queued from the level and run at once, on the
// game screen, once no dialog is open.
class DoIngameBoosterTutorial : public HomeQueueAction {
public:
    explicit DoIngameBoosterTutorial(std::function<void()> action) : showTutorialAction(std::move(action)) {}
    engine::Routine DoAction() override;
    const char* Name() const override { return "DoIngameBoosterTutorial"; }
    bool WaitsForHomeScreen() const override { return false; }
    // Whether the tutorial waits a moment first on the shown level of that difficulty.
    static bool PausesFirst(int levelUI, LevelDifficulty difficulty);

    std::function<void()> showTutorialAction;
};

class GameBoosterTutorial : public engine::Behaviour {
public:
    engine::Ref<BoosterTutorialDialog> tutorialDialog;
    engine::Ref<BoosterButtonIcon> btnBooster;

    FIELDS(GameBoosterTutorial, engine::Behaviour)

    virtual void RegisterCallbacks();
    virtual void UnregisterCallbacks();
    virtual void ShowTutorial() {}
    template <class T>
    void ShowTutorial(InGameBoosterType ingameBoosterType);
    virtual void AddBooster() {}
    virtual void CompleteTutorial();
    virtual void SavePlayPref() {}
    void OnPlayerContinueTutorial();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The shared part of showing, once the button is found.
    void ShowFor(BoosterButtonIcon* button, InGameBoosterType type);
    void Grant(BoosterType type);
    void Store(InGameBoosterType type);
};

template <class T>
void GameBoosterTutorial::ShowTutorial(InGameBoosterType ingameBoosterType) {
    ShowFor(engine::SceneManager::FindFirstObjectOfType<T>(), ingameBoosterType);
}

class GameShuffleBoosterTutorial : public GameBoosterTutorial {
public:
    FIELDS(GameShuffleBoosterTutorial, GameBoosterTutorial)
    void ShowTutorial() override {
        GameBoosterTutorial::ShowTutorial<ShuffleBoosterIcon>(InGameBoosterType::SortCar);
    }
    void AddBooster() override { Grant(BoosterType::SortCar); }
    void SavePlayPref() override { Store(InGameBoosterType::SortCar); }
};

class GameSortBoosterTutorial : public GameBoosterTutorial {
public:
    FIELDS(GameSortBoosterTutorial, GameBoosterTutorial)
    void ShowTutorial() override {
        GameBoosterTutorial::ShowTutorial<SortBoosterIcon>(InGameBoosterType::SortPassenger);
    }
    void AddBooster() override { Grant(BoosterType::SortPassenger); }
    void SavePlayPref() override { Store(InGameBoosterType::SortPassenger); }
};

class GameHelicopterBoosterTutorial : public GameBoosterTutorial {
public:
    FIELDS(GameHelicopterBoosterTutorial, GameBoosterTutorial)
    void ShowTutorial() override {
        GameBoosterTutorial::ShowTutorial<VipHeliBoosterIcon>(InGameBoosterType::Helicopter);
    }
    void AddBooster() override { Grant(BoosterType::Helicopter); }
    void SavePlayPref() override { Store(InGameBoosterType::Helicopter); }
};

// The animator-clip demonstrations of the re-colouring booster and the helicopter.
class SortBoosterDemo : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> viewport;
    engine::Ref<engine::Animator> animator;
    FIELDS(SortBoosterDemo, engine::Behaviour, viewport, animator)

protected:
    void Start() override;
};

class HelicopterBoosterDemo : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> heliWing;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> viewport;
    FIELDS(HelicopterBoosterDemo, engine::Behaviour, heliWing, animator, viewport)

protected:
    void Start() override;
};
