/*
 * Builds the events page, keeps its cards in step with the saved event records, and implements the
 * countdown and leaderboard tabs that events share. The list makes or refills one card per record,
 * keyed by event id, when the home scene's init callback fires; a card then counts down by itself
 * from the time it read. A claim goes from the card to the saved events and then through the
 * card's callback to the list, which drops the card and builds a new one if the id still has a
 * record. Unlock animations start from the page's delayed focus or right after such a rebuild.
 */
#include "data/EventConfigs.h"
#include "data/UserEventDatas.h"
#include "events/common/UiBind.h"
#include "events/page/EventLayout.h"
#include "events/page/EventScreens.h"
#include "gameplay/HomeScene.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

namespace {
void ClickSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
std::string Common(const char* key) {
    return LanguageManager::GetString(key, LanguageCategory::Common);
}
}  // namespace

// ---------------------------------------------------------------- card

void EventItemUI::Awake() {
    eventsui::Bind(btnInfo, this, &EventItemUI::ClickInfo);
    eventsui::Bind(btnJoin, this, &EventItemUI::ClickJoin);
    eventsui::Bind(btnClaim, this, &EventItemUI::ClickClaimReward);
}

bool EventItemUI::isCanJoin() const {
    if (!data || data->state == EventState::STARTING) return false;
    return data->IsEndEvent();
}

bool EventItemUI::isCanClaim() const {
    return data && data->state == EventState::STARTING && data->IsEndEvent();
}

void EventItemUI::ParseData(UserEventData* record, std::function<void(EventItemUI*)> onClaim) {
    data = record;
    onClaimRewardCallback = std::move(onClaim);
    if (!data) return;
    const EventConfig* entry = config();
    if (txtName) txtName->SetText(entry ? entry->eventName : std::string());
    // A started event stays covered while it is still new, so that DoAnimationUnlock has a lock to
    // take away; otherwise the card would open before its animation.
    if (panelLock)
        panelLock->SetActive(data->state == EventState::WAITING ||
                             (data->state == EventState::STARTING && data->isNew));
    if (panelJoin) panelJoin->SetActive(!isCanJoin());
    if (panelClaim) panelClaim->SetActive(isCanClaim());
    if (data->IsEndEvent()) {
        // Zero stops Update from counting, so the ended text written here is not replaced by a
        // countdown.
        timeRemain = 0;
        if (txtTime) txtTime->SetText(Common("DES_ENDED"));
    } else {
        timeRemain = data->GetTotalSecondTimeRemain();
        WriteTime();
    }
}

void EventItemUI::WriteTime() {
    if (!txtTime || !data || timeRemain <= 0) return;
    std::string word;
    if (data->state == EventState::STARTING) word = Common("DES_END_IN");
    if (data->state == EventState::WAITING) word = Common("DES_START_IN");
    txtTime->SetText(word + " " + GameUtils::FormatTime(timeRemain));
}

void EventItemUI::Update() {
    if (timeRemain <= 0) return;
    // The countdown runs on frame time from the value ParseData read; the record is not asked
    // again until the card is refilled.
    timeRemain -= engine::Time::deltaTime();
    WriteTime();
}

void EventItemUI::ClickInfo() {
    ClickSound();
    if (GameManager* manager = GameManager::Instance())
        if (auto* rules = manager->OnShowDialog<EventRuleDialogs>(EventRuleDialogs::kPath))
            rules->ParseData(config());
}

void EventItemUI::ClickJoin() {
    ClickSound();
    if (data) data->ClickEvent();
}

void EventItemUI::ClickClaimReward() {
    ClickSound();
    if (!isCanClaim()) return;
    UserEventDatas* events = UserEventDatas::Instance();
    // Read before the claim, while the record still exists. EventID falls back to the copy kept in
    // claimedEventId, which the list needs to find the card in its map.
    const int id = EventID();
    if (!events || !events->ClaimEvent(id)) return;
    // The claim has removed the record: the card no longer points at it.
    data = nullptr;
    claimedEventId = id;
    timeRemain = 0;
    // Last step, since the list destroys this card's object from inside the callback.
    if (onClaimRewardCallback) onClaimRewardCallback(this);
}

void EventItemUI::DoAnimationUnlock() {
    if (!data || data->state != EventState::STARTING || !data->isNew) return;
    // The block lasts for the whole sequence: 0.2 s pause, 0.3 s punch and 0.3 s shrink, 0.8 s
    // together, or just the pause when there is no object to animate.
    BlockerEveryThing::Block(true);
    engine::Ref<EventItemUI> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.AppendInterval(0.2f);
    if (unlockAnimation) {
        sequence.Append(
            engine::DOPunchScale(unlockAnimation.Get(), engine::Vector3(0.2f, 0.2f, 0), 0.3f, 4, 0.5f));
        sequence.Append(engine::DOScale(unlockAnimation.Get(), 0.0f, 0.3f));
    }
    sequence.AppendCallback([self] {
        // Released before the check on the card, so a card destroyed meanwhile does not leave the
        // block on.
        BlockerEveryThing::Block(false);
        if (!self) return;
        if (self->data) self->data->ShowUnlockEvent(false);
        if (self->panelLock) self->panelLock->SetActive(false);
        // The shrink ended at scale 0; without this the object would still have no size when the
        // card is refilled.
        if (self->unlockAnimation) self->unlockAnimation->SetLocalScale(engine::Vector3::one);
    });
}

// ---------------------------------------------------------------- list

void EventLayout::OnEnable() {
    // Removed first so that enabling twice in a row leaves one listener, not two.
    HomeScene::onSceneInitCallback.Remove(this);
    HomeScene::onSceneInitCallback.Add(this, [this] { LoadDoneData(); });
}

void EventLayout::OnDisable() {
    HomeScene::onSceneInitCallback.Remove(this);
}

EventItemUI* EventLayout::GetEventItem(int eventId) const {
    auto found = items.find(eventId);
    return found == items.end() ? nullptr : found->second.Get();
}

// An id that already has a card is refilled in place, so running this over all records again makes
// no duplicates. The result is null when the event has no config, its template or the panel is
// absent, or the copy carries no card component; nothing is stored then, and a later call tries
// again.
EventItemUI* EventLayout::MakeOrFill(UserEventData* record) {
    engine::Ref<EventLayout> self(this);
    auto onClaim = [self](EventItemUI* card) {
        if (self) self->OnClaimEvent(card);
    };
    if (EventItemUI* card = GetEventItem(record->eventID)) {
        card->ParseData(record, onClaim);
        return card;
    }
    const EventConfig* entry = record->Config();
    if (!entry) return nullptr;
    auto found = engine::Assets::Get<engine::Template>(entry->cardTemplate);
    engine::GameObject* copy = found && panel ? found->Instantiate(panel->gameObject()) : nullptr;
    auto* card = copy ? copy->GetComponent<EventItemUI>() : nullptr;
    if (!card) return nullptr;
    card->ParseData(record, onClaim);
    items[record->eventID] = card;
    return card;
}

void EventLayout::LoadDoneData() {
    UserEventDatas* events = UserEventDatas::Instance();
    if (!events) return;
    for (UserEventData* record : events->GetAllEventDatas()) MakeOrFill(record);
}

void EventLayout::OnPageFocus() {
    for (auto& [id, card] : items)
        if (card) card->DoAnimationUnlock();
}

void EventLayout::OnClaimEvent(EventItemUI* card) {
    const int id = card ? card->EventID() : -1;
    // Erased before MakeOrFill runs below, which would otherwise find the old card and refill it
    // although it is being destroyed.
    items.erase(id);
    if (card) engine::Destroy(card->gameObject());
    UserEventDatas* events = UserEventDatas::Instance();
    UserEventData* again = events ? events->GetEventById(id) : nullptr;
    if (!again) return;
    again->UpdateCanEventStart();
    if (EventItemUI* fresh = MakeOrFill(again)) fresh->DoAnimationUnlock();
}

// ---------------------------------------------------------------- page

EventPage* EventPage::Create(engine::GameObject* parent) {
    auto found = engine::Assets::Get<engine::Template>(kTemplate);
    engine::GameObject* copy = found ? found->Instantiate(parent) : nullptr;
    EventPage* page = copy ? copy->GetComponent<EventPage>() : nullptr;
    // The cards are made at once; without this the page would stay empty until the next scene init
    // callback.
    if (page && page->eventLayout) page->eventLayout->LoadDoneData();
    return page;
}

void EventPage::ParseData() {
    StartCoroutine(FocusLater());
}

engine::Routine EventPage::FocusLater() {
    co_await engine::WaitForSeconds(0.3f);
    if (eventLayout) eventLayout->OnPageFocus();
}

EventItemUI* EventPage::GetEventItem(int eventType) const {
    return eventLayout ? eventLayout->GetEventItem(eventType) : nullptr;
}

// ---------------------------------------------------------------- shared tabs

void EventRankingsTab::OnInit() {
    tmpTimerFormat = LanguageManager::GetString("DES_END_IN_FM", LanguageCategory::Common);
}

void EventRankingsTab::ParseData(UserEventData* data, double totalTimeRemain) {
    eventData = data;
    eventTimerLeft = totalTimeRemain;
}

void EventRankingsTab::Update() {
    eventTimerLeft = std::max(0.0, eventTimerLeft - engine::Time::deltaTime());
    if (!txtTimer) return;
    std::string text = tmpTimerFormat;
    const std::string time = GameUtils::ConvertFloatToTimeLargestTwoUnit(eventTimerLeft);
    // The placeholder is three characters long: "Ends in {0}" becomes "Ends in " followed by the
    // time. A format without it is shown as it stands.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, time);
    txtTimer->SetText(text);
}

void EventTabContentLeaderBoard::ParseData(int64_t playerScore) {
    StartCoroutine(Loading(playerScore));
}

engine::Routine EventTabContentLeaderBoard::Loading(int64_t playerScore) {
    if (!leaderBoardLayout) co_return;
    // The enumerator's name is the board key, so BEST_ROUND_BOARD asks for "BEST_ROUND_BOARD".
    // After the first completed load the list stays bound as it is, and the score of a later call
    // is not passed on.
    if (!isInit) leaderBoardLayout->ParseKey(std::string(engine::EnumName(typeBoard())), playerScore);
    // Also ends when the layout is gone, as its flag could then never turn true.
    co_await engine::WaitUntil([this] { return !leaderBoardLayout || leaderBoardLayout->IsInitDone(); });
    isInit = true;
}

void SidePackageUI::Awake() {
    if (btnOpen)
        btnOpen->onClick.AddListener(this, [] {
            if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
        });
}

void SidePackageUI::Update() {
    if (timerLeft >= 0)
        timerLeft -= engine::Time::deltaTime();
    else
        timerLeft = 0;
    if (txtTimer) txtTimer->SetText(GameUtils::ConvertFloatToTimeLargestTwoUnit(timerLeft));
}
