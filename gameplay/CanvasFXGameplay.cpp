/*
 * Shows a pulsing warning when parking slots run short and a steady text when the game is being
 * lost, both driven by static events that Start subscribes to. The pulse, the losing fade and the
 * hiding all change the alpha of one canvas group, so the latter two first stop what is running on
 * it.
 */
#include "gameplay/CanvasFXGameplay.h"

#include "gameplay/CoreGameManager.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PathManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

void CanvasFXGameplay::Start() {
    // Removing first keeps a repeated Start from subscribing twice.
    CoreGameManager::OnLoadLevel.Remove(this);
    CoreGameManager::OnLoadLevel.Add(this, [this] { OnHideFX(); });
    ParkingLotManager::OnParkinglotAvaibleChange.Remove(this);
    ParkingLotManager::OnParkinglotAvaibleChange.Add(this, [this](int rest) { OnActiveFX(rest); });
    CoreGameManager::OnInitLoseGame.Remove(this);
    CoreGameManager::OnInitLoseGame.Add(this, [this] { OnInitLosingGame(); });
}

void CanvasFXGameplay::OnActiveFX(int rest) {
    if (rest > 1) {
        OnHideFX();
        return;
    }
    engine::CanvasGroup* group = fxGroup.Get();
    // A pulse already running is left alone, so going from 1 free slot to 0 does not restart it.
    // One swing up and back takes 1.2 seconds.
    if (group && !engine::DOTween::IsTweening(group)) {
        group->SetAlpha(fadeFrom);
        engine::DOFade(group, fadfeTo, kFadeSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(this);
    }
    SetText("GAMES_WARNING");
    const PathManager* paths = PathManager::Instance();
    const engine::GameObject* topPath = paths ? paths->topPath() : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    if (!_txtWarning || !topPath || !camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(topPath->transform()->position());
    _txtWarning->SetPosition({screen.x, screen.y, 0.0f});
    // The HUD's row of lives, coins and level stands on that road: the warning hangs from the
    // row's lower edge over the board instead of covering it.
    engine::Vector3 local = _txtWarning->localPosition();
    local.y -= kBelowTopRow;
    _txtWarning->SetLocalPosition(local);
}

void CanvasFXGameplay::OnInitLosingGame() {
    engine::DOTween::Kill(this);
    if (engine::CanvasGroup* group = fxGroup.Get()) engine::DOFade(group, fadfeTo, kFadeSeconds);
    SetText("GAMES_LOSING");
}

void CanvasFXGameplay::OnHideFX() {
    engine::CanvasGroup* group = fxGroup.Get();
    if (!group) return;
    // The tween goes before the alpha is set, or the endless pulse would overwrite the 0 on its
    // next step.
    engine::DOKill(group);
    group->SetAlpha(0.0f);
}

void CanvasFXGameplay::SetText(const char* key) {
    if (_tmpWarning) _tmpWarning->SetText(LanguageManager::GetString(key, LanguageCategory::Games));
}
