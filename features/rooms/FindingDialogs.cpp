/*
 * Plays the search for an opponent and then hands over to the match through stored callbacks.
 * ParseData fills both cards, moves their panels to the start positions and keeps the callbacks;
 * AnimationShow then runs StartFinding, a single tween sequence that slides, rolls and reveals the
 * cards. When that sequence completes, onSuccess runs and Update counts three seconds down before
 * calling onJoinGame and closing. ClickCancel works only while isCanCancel holds, which ends when
 * the rolling stops.
 */
#include "features/rooms/FindingDialogs.h"

#include <cmath>

#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "data/UserStatsDatas.h"
#include "platform/core/Application.h"
#include "platform/core/TextFormat.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"
#include "widgets/UiBind.h"

namespace {
SoundManager* Sound() {
    return SoundManager::Instance();
}
}  // namespace

// ---------------------------------------------------------------- cards

std::string FindingPlayerItem::AvatarPath(const PlayerJoinGameModel& model) {
    const auto me = PlayerJoinGameModel::CreateMainPlayer();
    const std::string id = model.userId.value_or("");
    int avatar = 100;
    if (me && id == me->userId.value_or("")) {
        if (UserInfoDatas* info = UserInfoDatas::Instance()) {
            const std::string id = info->CurAvatarID();
            // Only one to four digits get through, so std::stoi can neither throw nor overflow;
            // any other saved id leaves the default of 100.
            if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id.size() < 5)
                avatar = std::stoi(id);
        }
    } else {
        // The opponent's picture follows from its id, so a seeded run shows the same one.
        int n = 0;
        // The modulo at each step keeps n small, so a long id cannot overflow it. For the id "12",
        // n becomes 1, then 1 * 31 + 2 = 33, and 33 % 18 = 15 gives avatar 115.
        for (char c : id) n = (n * 31 + (c - '0')) % 1000;
        avatar = 100 + n % 18;
    }
    // A character below '0' can turn n and its remainder negative. Such a result, like a saved id
    // outside 100 to 117, falls back to 100.
    if (avatar < 100 || avatar > 117) avatar = 100;
    return engine::FormatText("Sprites/Avatars/avatar_{0}", {avatar});
}

void FindingPlayerItem::ParseData(PlayerJoinGameModel& model) {
    if (!playerUI) return;
    playerUI->ParseData(model);
    // A player who has not named themselves yet is shown as such, not as a blank card.
    if (playerUI->txtNickname && model.nickname.value_or("").empty()) playerUI->txtNickname->SetText("You");
}

engine::Tween FindingPlayerItem::DoRollAvatar(float timeSpin) {
    if (!panelRoll) return engine::DOTween::Sequence().AppendInterval(timeSpin);
    panelRoll->SetLocalPosition({0, 0, 0});
    panelRoll->gameObject()->SetActive(true);
    if (playerUI) playerUI->gameObject()->SetActive(false);
    // Only whole passes of 0.4 seconds are played, and at least one: a timeSpin of 5 gives 12
    // loops, so the roll really takes 4.8 seconds.
    const int loops = timeSpin <= 0.4f ? 1 : static_cast<int>(std::floor(timeSpin / 0.4f));
    engine::Ref<FindingPlayerItem> self(this);
    return engine::DOLocalMoveY(panelRoll.Get(), 640, 0.4f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(loops, engine::LoopType::Restart)
        .OnComplete([self] {
            if (!self) return;
            if (self->panelRoll) {
                self->panelRoll->SetLocalPosition({0, 0, 0});
                self->panelRoll->gameObject()->SetActive(false);
            }
            if (self->playerUI) self->playerUI->gameObject()->SetActive(true);
        });
}

engine::Tween FindingPlayerItem::DoShowStats() {
    // A pause as long as the slide replaces it when there is no panel, so the caller's sequence
    // keeps its timing.
    if (!statsUI || !statsUI->panel) return engine::DOTween::Sequence().AppendInterval(0.2f);
    return engine::DOLocalMoveX(statsUI->panel.Get(), 0, 0.2f);
}

// ---------------------------------------------------------------- dialog

void FindingDialogs::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btCancel, this, &FindingDialogs::ClickCancel);
}

// Decides whether the cancel button is shown at all. Missing statistics count as permission;
// otherwise a player with 2 finished games gets no button and one with 3 does.
bool FindingDialogs::IsCanCancelFinding() {
    UserProfileDatas* profile = UserProfileDatas::Instance();
    UserStatsDatas* stats = profile ? profile->StatsDatas() : nullptr;
    UserStatsModeData* all = nullptr;
    if (!stats || !stats->TryGetStatsModeData(StatsMode::USER_PROFILE_ALL_MODES, all) || !all) return true;
    StatsFieldAction* total = nullptr;
    if (!all->TryGetStatsFieldAction(StatsFieldActionType::USER_PROFILE_TOTAL_GAMES, total) || !total)
        return true;
    return total->value >= 3;
}

std::string FindingDialogs::CountdownText(float seconds) {
    // Rounds to the nearest second instead of up, so 2.6 reads as 3, while 2.5 and 1.5 both read
    // as 2.
    const double whole = std::nearbyint(static_cast<double>(seconds));  // half to even by default
    return LanguageManager::GetStringFormat("DES_CONTINUEIN", LanguageCategory::Common,
                                            std::to_string(static_cast<int64_t>(whole)));
}

void FindingDialogs::AnimationShow() {
    if (panelPlayer) panelPlayer->SetLocalPosition({0, 0, 0});
    OnCompleteShow();
    StartFinding();
}

void FindingDialogs::ParseData(PlayerJoinGameModel& main, PlayerJoinGameModel& rival,
                               std::function<void()> success, std::function<void()> join,
                               std::function<void()> cancel) {
    onSuccess = std::move(success);
    onJoinGame = std::move(join);
    onCancel = std::move(cancel);
    for (auto* item : {player.Get(), opponent.Get()}) {
        if (!item) continue;
        item->ParseData(item == player.Get() ? main : rival);
        if (item->panel) item->panel->SetLocalPosition({item->posStart, 0, 0});
        if (item->statsUI && item->statsUI->panel)
            item->statsUI->panel->SetLocalPosition({static_cast<float>(item->statsUI->posX), 0, 0});
    }
    isCanCancel = true;
    if (btCancel) btCancel->gameObject()->SetActive(IsCanCancelFinding());
    if (panelTip) panelTip->SetActive(false);
    if (panelVs) panelVs->SetActive(false);
}

void FindingDialogs::StartFinding() {
    counting_ = false;
    timeWaiting = 0;
    engine::Ref<FindingDialogs> self(this);
    engine::Sequence seq = engine::DOTween::Sequence();
    if (player && player->panel) seq.Append(engine::DOLocalMoveX(player->panel.Get(), 0, 0.2f));
    // Joined rather than appended, so the matching loop starts together with the player's slide
    // instead of after it.
    seq.JoinCallback([] {
        if (auto* sound = Sound()) sound->PlayLoop("snd_matching");
    });
    if (opponent) seq.Append(opponent->DoRollAvatar(5));
    seq.AppendCallback([self] {
        if (!self) return;
        // From here the match counts as found: clearing the flag makes ClickCancel return early,
        // so onCancel cannot follow onSuccess.
        self->isCanCancel = false;
        if (self->btCancel) self->btCancel->gameObject()->SetActive(false);
        if (self->panelVs) self->panelVs->SetActive(true);
        if (auto* sound = Sound()) {
            sound->StopSoundLoop("snd_matching");
            sound->Play("snd_match_found");
        }
    });
    seq.AppendInterval(0.5f);
    if (panelPlayer) seq.Append(engine::DOLocalMoveY(panelPlayer.Get(), 300, 0.5f));
    // The first card present is appended and the next joined, so both stats panels slide in
    // together after the players have risen, even if one card is missing.
    bool first = true;
    for (auto* item : {player.Get(), opponent.Get()}) {
        if (!item) continue;
        if (first)
            seq.Append(item->DoShowStats());
        else
            seq.Join(item->DoShowStats());
        first = false;
    }
    // The id lets ClickCancel find and kill this sequence.
    seq.SetId(engine::TweenId(GetInstanceID())).OnComplete([self] {
        if (!self) return;
        self->timeWaiting = 3;
        self->counting_ = true;
        if (self->txtTime) self->txtTime->SetText(CountdownText(self->timeWaiting));
        if (self->onSuccess) self->onSuccess();
        if (self->panelTip) self->panelTip->SetActive(true);
    });
}

void FindingDialogs::Update() {
    if (!counting_ || timeWaiting <= 0) return;
    timeWaiting -= static_cast<float>(engine::Time::deltaTime());
    if (txtTime) txtTime->SetText(CountdownText(std::max(0.0f, timeWaiting)));
    if (timeWaiting > 0) return;
    // Cleared before the callback so that the join is triggered once per countdown.
    counting_ = false;
    if (onJoinGame) onJoinGame();
    OnCloseDialog();
}

void FindingDialogs::ClickCancel() {
    if (!isCanCancel) return;
    // The loop has to be stopped here, because killing the sequence also drops the callback that
    // would have stopped it. Killing without completing likewise keeps onSuccess and the countdown
    // from running.
    if (auto* sound = Sound()) sound->StopSoundLoop("snd_matching");
    engine::DOTween::Kill(engine::TweenId(GetInstanceID()), false);
    counting_ = false;
    if (onCancel) onCancel();
    OnCloseDialog();
}
