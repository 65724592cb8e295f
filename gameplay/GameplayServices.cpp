/*
 * Routes each request of the puzzle through a static hook and falls back to a fixed answer or to
 * nothing when that hook is empty. Callers use the capitalised methods, while the owning layer
 * assigns the lower-case function objects, so either side can exist without the other. Two pieces
 * of state live here beside the hooks: the last frame settings and the input-blocked flag, which
 * are recorded whether or not a hook is set.
 */
#include "gameplay/GameplayServices.h"

#include <optional>

#include "data/RewardStepDatas.h"
#include "data/UserLevelDatas.h"
#include "platform/ui/EventSystem.h"

namespace {
std::optional<FrameSettings> lastFrameSettings;
bool inputBlocked = false;
}  // namespace

std::function<std::string()> GameplayServices::abLevelsValue;
std::function<void(const FrameSettings&)> GameplayServices::applyFrameSettings;
std::function<void(bool)> GameplayServices::blockInput;
std::function<void(bool, std::function<void()>)> GameplayServices::fadeLoadingCover;
std::function<void(const std::string&)> GameplayServices::playSound;
std::function<void(const std::string&)> GameplayServices::buttonClicked;
std::function<void(const GameplayCost&, const std::string&, std::function<void(bool)>)>
    GameplayServices::useCost;
std::function<std::string(const GameplayCost&)> GameplayServices::costName;
std::function<std::string(const GameplayCost&)> GameplayServices::costSink;
std::function<std::string(const std::string&, LanguageCategory)> GameplayServices::getString;
std::function<int()> GameplayServices::currentLevelUI;
std::function<float()> GameplayServices::screenDpi;
std::function<void()> GameplayServices::replayGame;

std::string GameplayServices::AbLevelsValue() {
    return abLevelsValue ? abLevelsValue() : std::string("None");
}

void GameplayServices::ApplyFrameSettings(const FrameSettings& settings) {
    // Kept before the hook runs, so LastFrameSettings already gives this request inside the hook.
    // A hook assigned later is not called with it and has to read it from there.
    lastFrameSettings = settings;
    if (applyFrameSettings) applyFrameSettings(settings);
}

const FrameSettings* GameplayServices::LastFrameSettings() {
    // The pointer refers to the stored copy: a later ApplyFrameSettings changes what it shows, and
    // Reset ends its validity. Null means nothing was requested yet.
    return lastFrameSettings ? &*lastFrameSettings : nullptr;
}

void GameplayServices::BlockInput(bool isOn) {
    // The flag is set on both paths, so IsInputBlocked answers the same with or without a hook.
    inputBlocked = isOn;
    if (blockInput) {
        blockInput(isOn);
        return;
    }
    engine::EventSystem::current().SetInputBlocked(isOn);
}

bool GameplayServices::IsInputBlocked() {
    return inputBlocked;
}

void GameplayServices::FadeLoadingCover(bool isShow, std::function<void()> done) {
    if (fadeLoadingCover) {
        // The callback is handed over with the call, so the return is needed: from here on the
        // hook alone decides when it runs.
        fadeLoadingCover(isShow, std::move(done));
        return;
    }
    if (done) done();
}

void GameplayServices::PlaySound(const std::string& name) {
    if (playSound) playSound(name);
}

void GameplayServices::ButtonClicked(const std::string& where) {
    if (buttonClicked) buttonClicked(where);
}

void GameplayServices::UseCost(const GameplayCost& cost, const std::string& where,
                               std::function<void(bool)> done) {
    // Without a hook the callback is dropped, not called with false, so a caller must not hold
    // state that only the callback releases.
    if (useCost) useCost(cost, where, std::move(done));
}

std::string GameplayServices::CostName(const GameplayCost& cost) {
    if (costName) return costName(cost);
    // A booster with id 3 gives "Booster_3"; the price's value plays no part.
    return cost.kind == GameplayCost::Kind::ADS ? "Ads" : "Booster_" + std::to_string(cost.id);
}

std::string GameplayServices::CostSink(const GameplayCost& cost) {
    if (costSink) return costSink(cost);
    return cost.kind == GameplayCost::Kind::ADS ? "Monetize" : "Own";
}

std::string GameplayServices::GetString(const std::string& key, LanguageCategory category) {
    return getString ? getString(key, category) : key;
}

int GameplayServices::CurrentLevelUI() {
    if (currentLevelUI) return currentLevelUI();
    const UserLevelDatas* levels = UserLevelDatas::Instance();
    if (!levels || !levels->rewardDatas) return 1;
    // The stored step counts from 0, so step 4 is shown as level 5.
    return levels->rewardDatas->currentStep + 1;
}

float GameplayServices::ScreenDpi() {
    return screenDpi ? screenDpi() : 0.0f;
}

void GameplayServices::ReplayGame() {
    if (replayGame) replayGame();
}

void GameplayServices::Reset() {
    abLevelsValue = nullptr;
    applyFrameSettings = nullptr;
    blockInput = nullptr;
    fadeLoadingCover = nullptr;
    playSound = nullptr;
    buttonClicked = nullptr;
    useCost = nullptr;
    costName = nullptr;
    costSink = nullptr;
    getString = nullptr;
    currentLevelUI = nullptr;
    screenDpi = nullptr;
    replayGame = nullptr;
    lastFrameSettings.reset();
    inputBlocked = false;
}
