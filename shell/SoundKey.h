/*
 * Gives features constants for the clip names they pass to the sound calls. Each value is data,
 * not a label: SoundConfigs compares it, case included, with the last segment of a clip's path. A
 * value can therefore change only together with the asset's file name. The compiler does not
 * notice a mismatch; a one-shot with an unknown name is simply not heard.
 */
#pragma once
// The clip names features play by (entries of "Configs/SoundConfigs"). The button click
// ("snd_button_click"), "snd_noti" and the music track are played by their names directly.
struct SoundKey {
    static constexpr const char* UseCost = "snd_use_chips";
    static constexpr const char* CollectBoosterFx = "snd_collect_coin";
    static constexpr const char* WatchAdsSuccess = "purchase_success";
    static constexpr const char* PurchaseSuccess = "HistoricalAntiquesCashRegisterOpenDing";
    static constexpr const char* OfferShow = "ev_shop_pop_up_unlock";
    static constexpr const char* UnlockFeature = "unlockfeature";
    static constexpr const char* LevelUp = "Levelup";
    static constexpr const char* VIPLevelUp = "VIPLevelUp";
    static constexpr const char* WinGame = "spectator_applause_1";
    static constexpr const char* LoseGame = "spectator_lose";
    static constexpr const char* RewardItem = "rewards";
    static constexpr const char* MatchFinding = "snd_matching";
    static constexpr const char* MatchFound = "snd_match_found";
    // The spelling is part of the key and has to stay equal to the file's name.
    static constexpr const char* BracketFinding = "ev_conitinue_timer";
    // Matches an entry such as "Sounds/snd_wheel". The stop sound below is a separate clip, and
    // the shared beginning causes no mix-up because whole names are compared.
    static constexpr const char* WheelSpining = "snd_wheel";
    static constexpr const char* WheelDoneSpin = "snd_wheel_stop";
    static constexpr const char* OpenBox = "BoxOpen";
    static constexpr const char* ClickLockedOrEmptyItem = "ev_shop_select_locked_item";
    static constexpr const char* PlaceNewPot = "PlaceNew";
    // The constant speaks of a bus and the value of a pot; only the value takes part in the
    // lookup.
    static constexpr const char* RemoveBus = "PotDissappear";
    static constexpr const char* PickBusFail = "select_fail";
    static constexpr const char* BusDisappear = "BusLeave";
    static constexpr const char* GetIn = "GetIn";
    static constexpr const char* BusFullSeat = "BusFullSeat";
    static constexpr const char* ClickBusSuccess = "ClickBus";
    static constexpr const char* BusEngine = "BusEngine";
};
