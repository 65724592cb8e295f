#pragma once
// What the loading cover shows above its backdrop (the game's name, a bar and its percentage):
// it fades with the cover image and shows the same loading progress as the panel. Part of
// "Prefabs/LoadingCanvas"; layout only, no state of the game.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LoadingCoverContent : public engine::Behaviour {
public:
    engine::Ref<engine::Image> cover;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> percent;

    FIELDS(LoadingCoverContent, engine::Behaviour, cover, group, fill, percent)

    void ShowProgress(float progress);

protected:
    void Awake() override;
    void LateUpdate() override;
};
