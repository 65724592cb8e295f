/*
 * Draws one level on the level map: number, difficulty, frame, lock and highlight. Awake records
 * the designed sizes, ParseData fills the item by comparing its level with the player's shown
 * level, and ResizeHighlight scales from the recorded sizes. Nearly every control is optional and
 * is tested before use.
 */
#include "home/LevelMapItem.h"

#include <algorithm>
#include <string>

#include "data/GameAssetsConfigs.h"
#include "data/UserLevelDatas.h"
#include "gameplay/JoinGameManager.h"
#include "platform/codec/EnumNames.h"
#include "platform/tween/ShortcutExtensions.h"
#include "platform/ui/RectTransform.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "widgets/Shown.h"

namespace {
using widgets::Show;

}  // namespace

void LevelMapItem::Awake() {
    if (auto* frame = imgHighlightFrame ? dynamic_cast<engine::RectTransform*>(imgHighlightFrame->transform())
                                        : nullptr) {
        // Recorded once as the base for ResizeHighlight, so repeated resizing does not compound.
        // Awake must run before the first resize, or the base is not the designed one.
        orgOffsetMin = frame->offsetMin();
        orgOffsetMax = frame->offsetMax();
    }
    if (engine::RectTransform* group = HardIconGroup()) iconOrgSize = group->rect().size();
}

// The group is whatever holds the hard icon; it is null when the icon is unset, has no parent or
// the parent is not a RectTransform.
engine::RectTransform* LevelMapItem::HardIconGroup() const {
    if (!imgHardIcon) return nullptr;
    engine::Transform* parent = imgHardIcon->transform()->parent();
    return parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
}

void LevelMapItem::ParseData(const GameLevelConfig* value) {
    // A null config leaves the item showing its former data.
    if (!value) return;
    hasConfig = true;
    config = *value;
    const int current = UserLevelDatas::ShownLevel();
    const int level = config.level;
    const LevelDifficulty difficulty = config.difficulty;
    // The enumerator's name becomes part of the text key, so renaming a difficulty changes which
    // text is looked up.
    const std::string member(engine::EnumName(difficulty));
    // With the player at level 7, item 8 is locked, item 7 is highlighted and item 6 is neither.
    Show(iconLock.Get(), current < level);
    if (txtLevel) txtLevel->SetText(std::to_string(level));
    if (txtDifficulty) txtDifficulty->SetText(LanguageManager::GetString("DES_" + member, LanguageCategory::Common));
    if (langDifficulty) langDifficulty->mKey = "Common/DES_" + member;
    if (imgLevelType) {
        // An easy level ahead of the player keeps the plain frame.
        const LevelDifficulty frame =
            current < level && difficulty == LevelDifficulty::EASY ? LevelDifficulty::NONE : difficulty;
        auto assets = GameDiffultyConfigs::Instance();
        imgLevelType->SetSprite(assets ? assets->GetSpriteLevelFrame(frame) : nullptr);
    }
    Show(imgHighlightFrame, current == level);
    const bool hard = difficulty == LevelDifficulty::HARD;
    const bool veryHard = difficulty == LevelDifficulty::VERY_HARD;
    Show(imgHardIcon, hard);
    Show(imgVeryHardIcon, veryHard);
    // The group is shown for either icon, and hidden otherwise so that no empty holder remains.
    if (engine::RectTransform* group = HardIconGroup()) group->gameObject()->SetActive(hard || veryHard);
}

void LevelMapItem::ShowUI(bool isOn) {
    if (!canvasGroup) return;
    // A fade still running would overwrite the alpha set below, so it is stopped first. Hiding is
    // immediate; only showing fades, over 0.5 s.
    engine::DOKill(canvasGroup.Get());
    canvasGroup->SetAlpha(0.0f);
    if (isOn) engine::DOFade(canvasGroup.Get(), 1.0f, 0.5f);
}

void LevelMapItem::ResizeHighlight(float ratio) {
    if (imgHighlightFrame) {
        if (auto* frame = dynamic_cast<engine::RectTransform*>(imgHighlightFrame->transform())) {
            // Anchors at the parent's corners make the offsets distances from its edges, so ratio
            // 1 gives the designed frame and ratio 0 the parent's exact rectangle.
            frame->SetAnchorMin({0, 0});
            frame->SetAnchorMax({1, 1});
            frame->SetOffsetMin(orgOffsetMin * ratio);
            frame->SetOffsetMax(orgOffsetMax * ratio);
        }
    }
    // Unlike the frame, the icons do not grow past their designed size: ratio 1.2 scales the
    // frame's offsets by 1.2 but leaves the icons at 1.
    if (engine::RectTransform* group = HardIconGroup())
        group->SetSizeDelta(iconOrgSize * std::clamp(ratio, 0.0f, 1.0f));
}

void LevelMapItem::Update() {
    // Reset on every update, so a scale set on the panel elsewhere does not last.
    if (panel) panel->SetLocalScale({1, 1, 1});
}

// Joins straight away, without the life check and the 0.3 s wait of HomePage's Play button.
void LevelMapItem::Cheat_JoinLevel() {
    JoinGameManager* join = JoinGameManager::Instance();
    if (!join) return;
    join->PreloadGameScene();
    join->JoinGameNormal(Level());
}
