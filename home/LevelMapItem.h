#pragma once
// One row of the home page's level map: the level's number, its difficulty (text, frame and the
// hard badges), a lock above the player's level and the highlight on the current one. Rows are
// built from the map's row template and reused by LevelMapLayout; the row owns nothing else.
#include "gameplay/GameLevelConfigs.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Vector.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/CLanguageLocalizeItem.h"

class LevelMapItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtDifficulty;
    engine::Ref<engine::Image> imgLevelType;
    engine::Ref<engine::Transform> panel;
    engine::Ref<engine::GameObject> iconLock;
    engine::Ref<CLanguageLocalizeItem> langDifficulty;  // optional
    engine::Ref<engine::Image> imgHighlightFrame;       // optional
    engine::Ref<engine::CanvasGroup> canvasGroup;       // optional
    engine::Ref<engine::Image> imgHardIcon;
    engine::Ref<engine::Image> imgVeryHardIcon;

    FIELDS(LevelMapItem, engine::Behaviour, txtLevel, txtDifficulty, imgLevelType, panel, iconLock,
           langDifficulty, imgHighlightFrame, canvasGroup, imgHardIcon, imgVeryHardIcon)

    // Sizes taken when the row is created, the base of ResizeHighlight.
    engine::Vector2 iconOrgSize;
    engine::Vector2 orgOffsetMin;
    engine::Vector2 orgOffsetMax;
    bool hasConfig = false;
    GameLevelConfig config;

    void ParseData(const GameLevelConfig* value);
    void ShowUI(bool isOn);
    void ResizeHighlight(float ratio);
    int Level() const { return hasConfig ? config.level : -2; }

    void ClickLevel() {}
    // Developer shortcut: plays this row's level as a normal game.
    void Cheat_JoinLevel();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::RectTransform* HardIconGroup() const;
};
