/*
 * Drives the level's top menu, the level caption and the lives widget, mostly in answer to events.
 * The manager shows the menu that fits the loader's level type, and that menu counts its
 * passengers down as the bus manager reports full vehicles. The badge, the counter and the slot
 * unlocking run as tweens linked to the menu's object, and callbacks that reach back into an
 * object hold a Ref and test it first. The lives widget counts down by itself each frame and goes
 * back to the saved lives when the time runs out.
 */
#include "gameplay/InGameMenuManager.h"

#include <cmath>
#include <cstdio>

#include "data/GameAssetsConfigs.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserGameDatas.h"
#include "data/UserLevelDatas.h"
#include "gameplay/BusManager.h"
#include "gameplay/BusObject.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/JoinGameData.h"
#include "gameplay/LevelLoader.h"
#include "gameplay/ParkingLotManager.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/input/Screen.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/DOVirtual.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

namespace {
LevelType TrueType() {
    const LevelLoader* loader = LevelLoader::Instance();
    return loader ? loader->TrueLevelType : LevelType::NONE;
}
}  // namespace

// ---------------------------------------------------------------- manager

void InGameMenuManager::OnEnable() {
    engine::Ref<InGameMenuManager> self(this);
    // Removing first keeps a single registration under this key, however often the object is
    // enabled.
    CoreGameManager::onInitGameCallback.Remove(this);
    CoreGameManager::onInitGameCallback.Add(this, [self] {
        if (self) self->InitGame();
    });
    CoreGameManager::OnStartGame.Remove(this);
    CoreGameManager::OnStartGame.Add(this, [self] {
        if (self) self->OnStartGame();
    });
}

void InGameMenuManager::OnDisable() {
    CoreGameManager::onInitGameCallback.Remove(this);
    CoreGameManager::OnStartGame.Remove(this);
}

void InGameMenuManager::InitGame() {
    // Left set after an init event, so the start event that follows does not build the menu again.
    // OnStartGame clears it only when it had to call InitGame itself.
    checkInit = true;
    levelType = TrueType();
    // Every menu is hidden before one is chosen, so a type of NONE or a mode without a template
    // leaves none of them showing.
    for (auto& [type, menu] : menus)
        if (menu) menu->gameObject()->SetActive(false);
    if (levelType == LevelType::NONE) return;
    auto found = menus.find(levelType);
    if (found != menus.end() && found->second) {
        found->second->gameObject()->SetActive(true);
        found->second->InitGame();
        return;
    }
    const std::string path = std::string(kTemplatePrefix) + std::string(engine::EnumName(levelType));
    auto prefab = engine::Assets::Get<engine::Template>(path);
    TopGameMenuNormal* menu = prefab ? prefab->Instantiate<TopGameMenuNormal>(gameObject()) : nullptr;
    // A failed load stores nothing in the map, so the next init of this mode tries the template
    // again.
    if (!menu) return;
    menu->InitGame();
    menus[levelType] = menu;
}

void InGameMenuManager::OnStartGame() {
    if (checkInit) return;
    InitGame();
    checkInit = false;
}

// A menu that was built but is now hidden counts as none. The lookup uses find, because operator[]
// would add an empty entry for an unknown mode.
TopGameMenuNormal* InGameMenuManager::CurrentMenu() const {
    auto found = menus.find(levelType);
    return found != menus.end() && found->second && found->second->gameObject()->activeSelf()
               ? found->second.Get()
               : nullptr;
}

// ---------------------------------------------------------------- menu

void TopGameMenuNormal::OnEnable() {
    UnregisterCallback();
    RegisterCallback();
    // Templates hold no click bindings: the wallet counter's button is wired here (under the
    // menu's key, so once however often the menu is shown).
    if (!currencyBoosterUI) return;
    auto* button = currencyBoosterUI->gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<CurrencyBoosterUI> counter = currencyBoosterUI;
    button->onClick.AddListener(this, [counter] {
        if (counter) counter->ClickBoosterInGame();
    });
}

void TopGameMenuNormal::OnDisable() {
    UnregisterCallback();
}

void TopGameMenuNormal::RegisterCallback() {
    engine::Ref<TopGameMenuNormal> self(this);
    BusManager::OnBusFullSeat.Add(this, [self](BusObject* bus) {
        if (self) self->OnBusFullSeatDo(bus);
    });
}

void TopGameMenuNormal::UnregisterCallback() {
    BusManager::OnBusFullSeat.Remove(this);
}

void TopGameMenuNormal::InitGame() {
    // ticketLeft is the number on screen and finalTicketLeft the number it is heading for. Both
    // drop to zero first, so no count from an earlier level remains when there is no level config.
    ticketLeft = finalTicketLeft = 0;
    if (iconDifficultyLevel) iconDifficultyLevel->transform()->SetLocalScale(engine::Vector3::zero);
    const CoreGameManager* core = CoreGameManager::Instance();
    if (!core || !core->CurrentLevelConfig) return;
    ticketLeft = finalTicketLeft = static_cast<int>(core->CurrentLevelConfig->PassengerTypes.size());
    if (tmpTicket) tmpTicket->SetText(std::to_string(ticketLeft));
    const auto catalogue = GameLevelConfigs::Instance();
    AnimationShowIconLevelDifficulty(catalogue ? catalogue->GetLevelDifficulty(UserLevelDatas::ShownLevel())
                                               : LevelDifficulty::EASY);
}

void TopGameMenuNormal::AnimationShowIconLevelDifficulty(LevelDifficulty diff) {
    if (!iconDifficultyLevel) return;
    // These levels get no badge, so the privilege check that otherwise follows the badge's
    // sequence is called at once.
    if (diff == LevelDifficulty::NONE || diff == LevelDifficulty::EASY) {
        CheckPriveledgeStartGame();
        return;
    }
    if (const auto configs = GameDiffultyConfigs::Instance())
        iconDifficultyLevel->SetSprite(configs->GetSpriteIcon(diff));
    engine::Transform* badge = iconDifficultyLevel->transform();
    // Drops what an earlier show left running on the badge before its parent, scale and position
    // are reset, or two sequences would move it at once. The sequence below names the badge as its
    // target so that this call can find it.
    engine::DOKill(badge);
    badge->SetParent(transform(), true);
    badge->SetLocalScale(engine::Vector3::zero);
    // The screen centre, rounded to whole units: a width of 1125 gives 562.5, which becomes 563.
    badge->SetPosition(
        {std::round(engine::Screen::width() / 2.0f), std::round(engine::Screen::height() / 2.0f), 0});
    engine::Ref<TopGameMenuNormal> self(this);
    engine::Ref<engine::Transform> badgeRef(badge);
    // The badge waits 0.2 s, grows to scale 5 in 0.25 s, holds for 0.4 s, then shrinks and slides
    // into place together in 0.35 s, and ends with a 0.1 s punch. That makes 1.3 s before the
    // privilege check is called.
    engine::DOTween::Sequence()
        .AppendInterval(0.2f)
        .Append(
            engine::DOScale(badge, 5.0f, 0.25f).SetEase(engine::Ease::OutBack).OnComplete([self, badgeRef] {
                // Once the badge sits under desIconDiffculty, its local zero is that spot, which
                // is what the later move to zero aims for.
                if (self && badgeRef && self->desIconDiffculty)
                    badgeRef->SetParent(self->desIconDiffculty.Get(), true);
            }))
        .AppendInterval(0.4f)
        .Append(engine::DOScale(badge, 1.0f, 0.35f).SetEase(engine::Ease::OutBack))
        .Join(engine::DOLocalMove(badge, engine::Vector3::zero, 0.35f).SetEase(engine::Ease::Linear))
        .Append(engine::DOPunchScale(badge, {0.2f, 0.2f, 0.2f}, 0.1f, 10, 1.0f))
        .OnComplete([self] {
            if (self) self->CheckPriveledgeStartGame();
        })
        .SetTarget(badge)
        .SetLink(gameObject());
}

void TopGameMenuNormal::CheckPriveledgeStartGame() {
    engine::DOTween::Sequence()
        .AppendInterval(0.2f)
        .AppendCallback([] {
            // The pass is read when the 0.2 s delay ends, not when the check is called. A missing
            // pass record counts as not purchased.
            const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
            if (!pass || !pass->IsPurchasePro()) return;
            if (ParkingLotManager* slots = ParkingLotManager::Instance()) slots->UnlockAllParkingSlotIfCan();
        })
        .SetLink(gameObject());
}

void TopGameMenuNormal::OnBusFullSeatDo(BusObject* bus) {
    if (!bus) return;
    // The target falls at once while the text catches up. With 40 left, two vehicles of 6 seats in
    // quick succession aim for 34 and then 28, even if the text still reads 36 when the second one
    // fills.
    finalTicketLeft -= bus->Seat;
    AnimatedText(finalTicketLeft, kCounterSeconds);
}

engine::Tween TopGameMenuNormal::AnimatedText(int targetValue, float duration) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("PotDissappear");
    // A count still running is dropped, and the new one starts from ticketLeft, the value last
    // shown, so the number carries on from where it stood instead of jumping.
    if (ticketTween.IsActive()) ticketTween.Kill();
    engine::Ref<TopGameMenuNormal> self(this);
    ticketTween = engine::DOVirtual::Int(ticketLeft, targetValue, duration,
                                         [self](int value) {
                                             if (!self) return;
                                             self->ticketLeft = value;
                                             if (self->tmpTicket)
                                                 self->tmpTicket->SetText(std::to_string(value));
                                         })
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([self] {
                          if (self) self->ticketTween = {};
                      })
                      .SetLink(gameObject());
    return ticketTween;
}

void TopGameMenuDaily::InitGame() {
    TopGameMenuNormal::InitGame();
    // Done after the base call, which sets the count and may start the badge's sequence. That
    // sequence is linked to the menu's object, so only the image is switched off here.
    if (iconDifficultyLevel) iconDifficultyLevel->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- lives

int64_t LiveTopBarUI::CurrentLive() const {
    const UserLiveDatas* lives = UserLiveDatas::Instance();
    return lives ? lives->currentLive : 0;
}

bool LiveTopBarUI::IsLimitedTime() const {
    const UserLiveDatas* lives = UserLiveDatas::Instance();
    return lives && lives->IsLimitTime();
}

bool LiveTopBarUI::IsMaxLive() const {
    const UserLiveDatas* lives = UserLiveDatas::Instance();
    // Without a lives record the count is treated as full, which also keeps Update from running a
    // countdown.
    return !lives || lives->IsMaxLive();
}

// Fractions are dropped and minutes are not carried into hours: 125.9 gives "02:05" and 3725 gives
// "62:05". Zero or less gives an empty string.
std::string LiveTopBarUI::StrLimitTime(double timeRemain) {
    if (timeRemain <= 0) return {};
    const auto whole = static_cast<int64_t>(timeRemain);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(whole / 60),
                  static_cast<long long>(whole % 60));
    return text;
}

void LiveTopBarUI::Awake() {
    if (!btnLive) btnLive = gameObject()->GetComponent<engine::Button>();
    if (!btnLive) return;
    engine::Ref<LiveTopBarUI> self(this);
    btnLive->onClick.AddListener(this, [self] {
        if (self) self->ClickLive();
    });
}

void LiveTopBarUI::OnEnable() {
    engine::Ref<LiveTopBarUI> self(this);
    UserLiveDatas::onCallbackLive.Remove(this);
    UserLiveDatas::onCallbackLive.Add(this, [self](int64_t live, float total) {
        if (self) self->OnUpdateLive(live, total);
    });
    ParseData();
}

void LiveTopBarUI::OnDisable() {
    UserLiveDatas::onCallbackLive.Remove(this);
}

void LiveTopBarUI::ParseData() {
    UserLiveDatas* lives = UserLiveDatas::Instance();
    // Comes before the reads below, since it can credit lives and so change the count, the maximum
    // test and the time left.
    if (lives) lives->CheckLive();
    currentTime = 0;
    isMaxLive = IsMaxLive();
    const bool limited = IsLimitedTime();
    if (limited) {
        currentTime = lives ? lives->TimeRemain() : 0;
        if (txtValueWaitingTime) txtValueWaitingTime->gameObject()->SetActive(false);
    } else {
        if (!isMaxLive && lives) currentTime = lives->TimeRemainAddLive();
        if (txtValueWaitingTime) {
            txtValueWaitingTime->gameObject()->SetActive(!isMaxLive);
            txtValueWaitingTime->SetText(std::to_string(CurrentLive()));
        }
    }
    // The main text shows the time whenever a countdown runs, and the count only at the maximum
    // without a time limit. Below the maximum the count moves to txtValueWaitingTime, so both stay
    // visible.
    if (txtValue)
        txtValue->SetText(limited || !isMaxLive ? StrLimitTime(currentTime) : std::to_string(CurrentLive()));
    isLimitedTime = limited;
    if (panelLimited) panelLimited->SetActive(isLimitedTime);
}

void LiveTopBarUI::OnUpdateLive(int64_t /*currentLive*/, float totalTimeLimit) {
    currentTime = totalTimeLimit;
    ParseData();
}

void LiveTopBarUI::Update() {
    // At the maximum without a time limit there is nothing to count down, and the text set by
    // ParseData stays.
    if (!isLimitedTime && isMaxLive) return;
    currentTime -= engine::Time::deltaTime();
    if (txtValue) txtValue->SetText(StrLimitTime(currentTime));
    if (currentTime > 0) return;
    // The refresh already credits a whole period that has passed; a second life for the same
    // period would give two lives per 300 s.
    const int64_t before = CurrentLive();
    ParseData();
    if (CurrentLive() == before)
        if (UserLiveDatas* lives = UserLiveDatas::Instance()) lives->ReviceOneLive();
}

void LiveTopBarUI::ClickLive() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    GameManager* manager = GameManager::Instance();
    BaseDialog* dialog = manager ? manager->OnShowDialog<BaseDialog>(kRefillPath) : nullptr;
    // The dialog opens even when no parser is installed. The empty function is passed because this
    // widget has nothing to do afterwards.
    if (dialog && parseRefill) parseRefill(dialog, [] {});
}

// ---------------------------------------------------------------- caption

void TextLevel::OnEnable() {
    engine::Ref<TextLevel> self(this);
    auto refresh = [self] {
        if (self) self->OnGameInit();
    };
    CoreGameManager::OnStartGame.Remove(this);
    CoreGameManager::OnStartGame.Add(this, refresh);
    CoreGameManager::onBeforeInitGameCallback.Remove(this);
    CoreGameManager::onBeforeInitGameCallback.Add(this, refresh);
    // The caption's format string is looked up in SetLevel, so a language reload has to build the
    // whole text again.
    if (LanguageManager* language = LanguageManager::Instance()) {
        language->OnLanguageReloaded.Remove(this);
        language->OnLanguageReloaded.Add(this, [self] {
            if (self) self->OnChangeLang();
        });
    }
}

void TextLevel::SetLevel(int level) {
    char digits[16];
    // Pads to at least two digits and never cuts: 7 gives "07" and 123 stays "123".
    std::snprintf(digits, sizeof digits, "%02d", level);
    if (_tmp)
        _tmp->SetText(
            LanguageManager::GetStringFormat("DES_LEVEL_FM", LanguageCategory::Common, std::string(digits)));
}

void TextLevel::OnGameInit() {
    const LevelLoader* loader = LevelLoader::Instance();
    SetLevel(loader ? loader->LevelID : 0);
}

void TextLevelTest::OnGameInit() {
    const auto* scene = engine::SceneManager::FindFirstObjectOfType<GameSceneTest>();
    SetLevel(scene ? scene->level : 0);
}

void GameSceneTest::Start() {
    CoreGameManager* core = CoreGameManager::Instance();
    if (!core) return;
    // The level has to be set before InitGame starts it. The enum is written with a leading ::
    // because the member LevelType hides its name inside this class.
    core->SetLevel(level, JoinPuzzleGame::GetJsonLevel(level, LevelType), LevelType, ::LevelType::NORMAL);
    core->InitGame();
}
