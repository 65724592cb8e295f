/*
 * Copies the loading progress sent through LoadingManager::callbackProgress to a bar and a whole
 * percentage, and the cover image's alpha to the content group on every late update.
 */
#include "shell/LoadingCoverContent.h"

#include <string>

#include "shell/LoadingManager.h"

void LoadingCoverContent::Awake() {
    LoadingManager::callbackProgress.Add(this, [this](float progress) { ShowProgress(progress); });
}

void LoadingCoverContent::ShowProgress(float progress) {
    if (fill) fill->SetFillAmount(progress);
    if (percent) percent->SetText(std::to_string(static_cast<int>(progress * 100.0f)) + "%");
}

void LoadingCoverContent::LateUpdate() {
    if (cover && group) group->SetAlpha(cover->color().a);
}
