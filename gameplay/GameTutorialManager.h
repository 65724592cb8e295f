#pragma once
// The in-game tutorials: at each level start the manager decides which run (the tap tutorial of
// the first level; the first-use introduction of a booster on the level that unlocks it), and the
// shared overlay with its hand pointer and text panel that they draw with. Nothing here is saved
// but the booster introductions' first-use flags.
#include <string>

#include "gameplay/LevelType.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector.h"
#include "platform/render/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/MonoSingleton.h"

class BusObject;

class GameTutorialMessage : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _tmpText;
    FIELDS(GameTutorialMessage, engine::Behaviour, _tmpText)

    void ParseText(const engine::Vector3& pos, const engine::Vector2& size, const std::string& text);
};

// The overlay: one per game screen, on a screen-space canvas (world positions are screen pixels).
class GameTutorialHighLight : public MonoSingleton<GameTutorialHighLight> {
    ENGINE_TYPE_NAME("GameTutorialHighLight")

public:
    engine::Ref<engine::GameObject> tutStart;
    engine::Ref<engine::GameObject> tutEnd;
    engine::Ref<GameTutorialMessage> tutMessage;
    engine::Ref<engine::Transform> panelhand;
    engine::Ref<engine::Animator> animator;

    FIELDS(GameTutorialHighLight, MonoSingleton<GameTutorialHighLight>, tutStart, tutEnd, tutMessage,
           panelhand, animator)

    void ShowHand(bool isOn, const engine::Vector3& pos);
    void ShowTutMessage(const std::string& text, const engine::Vector3& pos, const engine::Vector2& size);
    void Clear();
    void RotateHand(const engine::Vector3& eulerAngle);
    void PlayAnimator(bool isPlay);
    void DoLeftSideTutorialAnim(const engine::Vector3& position);
    bool IsHandShown() const;
};

class GameTutorialManager : public engine::Behaviour {
public:
    FIELDS(GameTutorialManager, engine::Behaviour)

    virtual int CurrentLevel() const;
    virtual ::LevelType LevelType() const;
    virtual void SetupLevelTutorial();

protected:
    void Awake() override;
};

class GameTutorialManagerTest : public GameTutorialManager {
public:
    FIELDS(GameTutorialManagerTest, GameTutorialManager)
    int CurrentLevel() const override;
};

// The first level's tap tutorial: the hand points at a vehicle that can go, four times.
class GameTutorialPickBus : public engine::Behaviour {
public:
    static constexpr int kLastStep = 3;
    int step = 0;

    FIELDS(GameTutorialPickBus, engine::Behaviour)

    void OnBusStartMove(BusObject* bus, bool isMoveSuccess);
    void OnLevelChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine ShowFirstStep();
    static void PointAt(const BusObject& bus, const std::string& text, const engine::Vector2& size);
};
