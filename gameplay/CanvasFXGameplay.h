#pragma once
// The warning overlay of the gameplay user interface: a pulse when one usable parking slot or
// none is left, with a warning over the board's top path, and the losing text when the board is
// full. On its panel in the "Gameplay_UI" scene; it follows the slots and the core flow through
// their static events.
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class CanvasFXGameplay : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.6f;
    // Half the HUD's top row and a margin, in the canvas's reference units; the text hangs from
    // its top edge (GameplayStartup gives it that pivot).
    static constexpr float kBelowTopRow = 52.0f;

    engine::Ref<engine::CanvasGroup> fxGroup;
    engine::Ref<engine::RectTransform> _txtWarning;
    engine::Ref<engine::Text> _tmpWarning;
    float fadeFrom = 0.0f;
    float fadfeTo = 1.0f;

    void OnActiveFX(int rest);
    void OnInitLosingGame();
    void OnHideFX();

    FIELDS(CanvasFXGameplay, engine::Behaviour, fxGroup, _txtWarning, _tmpWarning, fadeFrom, fadfeTo)

protected:
    void Start() override;

private:
    void SetText(const char* key);
};
