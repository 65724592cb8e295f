#pragma once
// A placeholder rectangle the size of a standard 350 x 50 density-independent banner on this
// screen, for laying out a screen around a banner in the editor. Nothing in the game places it.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/RectTransform.h"

class AdsBannerSample : public engine::Behaviour {
public:
    static constexpr float BANNER_WIDTH_DP = 350.0f;
    static constexpr float BANNER_HEIGHT_DP = 50.0f;
    FIELDS(AdsBannerSample, engine::Behaviour)

    // Screen dpi x 350 / 160 by screen dpi x 50 / 160; 0 by 0 when the platform reports no dpi.
    static engine::Vector2 BannerSize();
    void UpdateSize();

protected:
    void Awake() override { UpdateSize(); }
};
