#include "ads/AdsBannerSample.h"

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"

engine::Vector2 AdsBannerSample::BannerSize() {
    // One density-independent pixel is one pixel on a 160 dpi screen.
    const float dpi = engine::Screen::dpi();
    return {dpi * BANNER_WIDTH_DP / 160.0f, dpi * BANNER_HEIGHT_DP / 160.0f};
}

void AdsBannerSample::UpdateSize() {
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(BannerSize());
}
