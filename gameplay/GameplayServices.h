#pragma once
// What the puzzle needs of subsystems that are built elsewhere (the shell's input blocker,
// loading cover, sounds, texts and button analytics; the economy's prices; the player's level;
// the A/B configuration of the online layer) and of platform facts that have no engine interface
// yet (frame pacing, the screen's dots per inch). Each is a settable hook with the neighbour's
// documented default, so the puzzle runs and tests on its own; the owning layer sets the hook
// when it starts. Main thread only.
#include <functional>
#include <string>

#include "shell/LanguageDefine.h"

// What the level loader asks of the display when it is created.
struct FrameSettings {
    bool vSync = false;
    int targetFrameRate = 60;
    bool batching = true;
};

// A price as the puzzle names it to the economy (a `CostConfig` there): its kind, id and value.
struct GameplayCost {
    enum class Kind { ADS, BOOSTER };
    Kind kind = Kind::ADS;
    int id = 0;
    double value = 0;
};

class GameplayServices {
public:
    // The A/B level folder (`AB_LEVELS_VALUE` of the A/B record `FLevelConfig`).
    static std::function<std::string()> abLevelsValue;
    // Applies frame pacing and batching; without a hook the request is only kept (LastFrameSettings).
    static std::function<void(const FrameSettings&)> applyFrameSettings;
    // `BlockerEveryThing::Block`: the full-screen panel that keeps every touch from the game and
    // the UI (no counting: one unblock ends any number of blocks).
    static std::function<void(bool isOn)> blockInput;
    // `LoadingManager::LoadScene`: fades the loading cover in (true) or out, then calls back.
    static std::function<void(bool isShow, std::function<void()> done)> fadeLoadingCover;
    // `SoundManager::Play`: one play of the named effect clip.
    static std::function<void(const std::string& name)> playSound;
    // `GameManager::OnButtonClicked`: analytics of a paid button's impression.
    static std::function<void(const std::string& where)> buttonClicked;
    // `CostConfig::Use`: pays the price at the placement and later reports success or failure;
    // a price that cannot be paid now does nothing and never calls back.
    static std::function<void(const GameplayCost&, const std::string& where, std::function<void(bool)>)>
        useCost;
    // `CostConfig::GetCostNameNoLanguage`: what the price takes, untranslated.
    static std::function<std::string(const GameplayCost&)> costName;
    // `LogMatch_BoosterUsage::HelperGetSink`: "Monetize" or "Own", from the wallet as it is now.
    static std::function<std::string(const GameplayCost&)> costSink;
    // `LanguageManager::GetString`: the term's text, or the key when it has none.
    static std::function<std::string(const std::string& key, LanguageCategory category)> getString;
    // `UserLevelDatas::CurrentLevelUI`: the player's level, from 1.
    static std::function<int()> currentLevelUI;
    // The screen's dots per inch, as the platform reports it (0 when it does not).
    static std::function<float()> screenDpi;
    // `JoinGameManager::ReplayGame`: the launcher announces the same level again.
    static std::function<void()> replayGame;

    // "None" until the A/B configuration sets the hook.
    static std::string AbLevelsValue();
    static void ApplyFrameSettings(const FrameSettings& settings);
    static const FrameSettings* LastFrameSettings();
    // Without a blocker, the UI's event system is told to let no press through.
    static void BlockInput(bool isOn);
    static bool IsInputBlocked();
    // Without a loading cover, calls back at once.
    static void FadeLoadingCover(bool isShow, std::function<void()> done = nullptr);
    static void PlaySound(const std::string& name);
    static void ButtonClicked(const std::string& where);
    static void UseCost(const GameplayCost& cost, const std::string& where, std::function<void(bool)> done);
    // "Ads" for a rewarded ad, "Booster_{id}" otherwise, until the economy says.
    static std::string CostName(const GameplayCost& cost);
    // "Monetize" for an ad, "Own" otherwise, until the economy says.
    static std::string CostSink(const GameplayCost& cost);
    static std::string GetString(const std::string& key, LanguageCategory category);
    // From the saved level track (its current step + 1; 1 without one) until hooked.
    static int CurrentLevelUI();
    static float ScreenDpi();
    static void ReplayGame();

    // Back to the defaults (tests, and a new run of the application).
    static void Reset();
};
