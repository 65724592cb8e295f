/*
 * Runs the developer panel and the pieces around it. The hidden-section list and the event that
 * announces a change to it are static, so they outlive any one dialog. A section switch goes
 * through Switch, which edits the list and then raises the event with the section's type; a marker
 * handed that type looks itself up in the list and sets its alpha. InitPanel fills the list, and
 * OnShow copies it into the switches. The level box takes a separate path, from checked text to
 * the game launcher.
 */
#include "settings/DevPanelDialogs.h"

#include <algorithm>
#include <charconv>

#include "data/UserBoosters.h"
#include "data/UserLevelDatas.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "settings/LevelMapLayoutSeam.h"
#include "shell/DeveloperBuild.h"
#include "shell/EnumUtility.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "widgets/UiBind.h"

// A section counts as hidden while its type is listed here. Each type appears at most once, and
// the lookups ignore the order.
std::vector<DevPanelType> DevPanelDialogs::panelHidden;
// Carries only the section's type, so a listener asks CheckHiddenPanel for the new state.
engine::Event<DevPanelType> DevPanelDialogs::onHiddenPanelCallback;
std::string DevPanelDialogs::GameChossing = "Production";

using widgets::Bind;

namespace {

// The two level counts the full-level switch can ask the map for: 50 when on, 10 when off.
constexpr int kFullLevelAmount = 50;
constexpr int kShortLevelAmount = 10;

// A level number from 1 to 100, the whole text and nothing else.
std::optional<int> LevelFromText(const std::string& text) {
    int level = 0;
    // from_chars skips no blanks, takes no plus sign and stops at the first character that does
    // not fit, so the end pointer is checked as well as the error. "12" gives 12 and "007" gives
    // 7, while "12a", " 12", an empty text and a number too big for int give nothing.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), level);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return std::nullopt;
    // "0", "-3" and "101" parse as numbers and are turned away here; 1 and 100 themselves pass.
    if (level < DevPanelDialogs::kMinLevel || level > DevPanelDialogs::kMaxLevel) return std::nullopt;
    return level;
}

}  // namespace

DevPanelDialogs* DevPanelDialogs::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<DevPanelDialogs>(kPath) : nullptr;
}

void DevPanelDialogs::InitPanel() {
    // An empty list is taken as not filled yet. A second call therefore keeps the switches'
    // changes, unless every section has been switched off, in which case all of them are listed
    // again.
    if (!panelHidden.empty()) return;
    for (DevPanelType type : GameUtils::ParseEnumToList<DevPanelType>())
        if (!CheckHiddenPanel(type)) panelHidden.push_back(type);
}

bool DevPanelDialogs::CheckHiddenPanel(DevPanelType type) {
    return std::find(panelHidden.begin(), panelHidden.end(), type) != panelHidden.end();
}

// Leaves the list empty, which is also the state InitPanel needs before it will fill it.
void DevPanelDialogs::ResetRunState() {
    panelHidden.clear();
    GameChossing = "Production";
}

void DevPanelDialogs::Awake() {
    BaseDialog::Awake();
    Bind(toggleTop, this, &DevPanelDialogs::OnChangeShowTop);
    Bind(toggleBot, this, &DevPanelDialogs::OnChangeShowBot);
    Bind(toggleWheel, this, &DevPanelDialogs::OnChangeShowWheel);
    Bind(toggleBattlePass, this, &DevPanelDialogs::OnChangeShowBattlePass);
    Bind(togglePointChest, this, &DevPanelDialogs::OnChangeShowPointChest);
    Bind(toggleAvatar, this, &DevPanelDialogs::OnChangeShowAvatar);
    Bind(toggleSetting, this, &DevPanelDialogs::OnChangeShowSetting);
    Bind(toggleFreeAds, this, &DevPanelDialogs::OnChangeShowFreeAds);
    Bind(togglePiggyBank, this, &DevPanelDialogs::OnChangePiggyBank);
    Bind(toggleTopInGame, this, &DevPanelDialogs::OnChangeShowTopInGame);
    Bind(toggleRightHome, this, &DevPanelDialogs::OnChangeShowRightHome);
    Bind(toggleLeftHome, this, &DevPanelDialogs::OnChangeShowLeftHome);
    Bind(toggleFullLevel, this, &DevPanelDialogs::OnChangeShowFullLevel);
    Bind(btnPlayLevel, this, &DevPanelDialogs::OnCheatPlayLevel);
    Bind(btnFullMoney, this, &DevPanelDialogs::OnCheatFullMoney);
    Bind(btnResetMoney, this, &DevPanelDialogs::OnCheatReset0Money);
    if (_dropdownGameLevel) {
        // The listener holds a Ref and tests it, so a choice that arrives after the dialog is gone
        // is ignored.
        engine::Ref<DevPanelDialogs> self(this);
        _dropdownGameLevel->onValueChanged.AddListener(this, [self](int index) {
            if (self) self->OnChoseGameLevel(index);
        });
    }
}

void DevPanelDialogs::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    // The section switches show the list as it stands; quietly, so opening the panel raises no
    // section change of its own.
    const std::pair<engine::Ref<SettingsToggle>*, DevPanelType> sections[] = {
        {&toggleTop, DevPanelType::Top_Home},          {&toggleBot, DevPanelType::Bot_Home},
        {&toggleWheel, DevPanelType::Wheel},           {&toggleBattlePass, DevPanelType::BattlePass},
        {&togglePointChest, DevPanelType::PointChest}, {&toggleAvatar, DevPanelType::Avatar},
        {&toggleSetting, DevPanelType::Setting},       {&toggleFreeAds, DevPanelType::FreeAds},
        {&togglePiggyBank, DevPanelType::Piggy_Bank},  {&toggleTopInGame, DevPanelType::Top_In_Game},
        {&toggleRightHome, DevPanelType::Right_Home},  {&toggleLeftHome, DevPanelType::Left_Home},
    };
    // A switch that is on means its section is in panelHidden. Controls the template leaves out
    // are skipped, and toggleFullLevel has no row because its state is not kept in the list.
    for (const auto& [toggle, type] : sections) {
        if (!*toggle) continue;
        (*toggle)->SetIsOnWithoutNotify(CheckHiddenPanel(type));
        (*toggle)->ParseData(CheckHiddenPanel(type));
    }
    for (auto& toggle : toggleHidden) {
        if (!toggle) continue;
        // The lambda keeps its own Ref, because toggle only names an element of the vector, which
        // may have changed by the time the switch is moved.
        engine::Ref<SettingsToggle> each = toggle;
        toggle->onValueChanged.AddListener(toggle.Get(), [each](bool isOn) {
            if (each) each->OnValueChangedAnimHandler(isOn);
        });
    }
}

// Edits the list without raising the event; Switch adds that. Asking for the state a section
// already has changes nothing, which keeps entries unique and lets a single erase be enough.
// push_back may invalidate the iterator, but the second test reads isOn first and so never touches
// it after an insertion.
void DevPanelDialogs::ChangeStatusPanel(DevPanelType type, bool isOn) {
    const auto at = std::find(panelHidden.begin(), panelHidden.end(), type);
    if (isOn && at == panelHidden.end()) panelHidden.push_back(type);
    if (!isOn && at != panelHidden.end()) panelHidden.erase(at);
}

void DevPanelDialogs::Switch(DevPanelType type, bool isOn) {
    ChangeStatusPanel(type, isOn);
    // Raised after the edit, since DevPanelItem reads the list again when told; the other way
    // round it would draw the old state.
    onHiddenPanelCallback.Invoke(type);
}

void DevPanelDialogs::OnChangeShowFullLevel(bool isOn) {
    LevelMapLayoutSeam::SetAmountLevelShow(isOn ? kFullLevelAmount : kShortLevelAmount);
}

void DevPanelDialogs::OnCheatFullMoney() {
    if (UserBoosters* wallet = UserBoosters::Instance()) wallet->EditorAddAllBoosterInGame();
}

void DevPanelDialogs::OnCheatReset0Money() {
    if (UserBoosters* wallet = UserBoosters::Instance()) wallet->EditorResetAllBoosterInGame();
}

void DevPanelDialogs::OnCheatPlayLevel() {
    if (!_inputLevelWantToPlay) return;
    const std::optional<int> level = LevelFromText(_inputLevelWantToPlay->text());
    // Text that is no valid level stops here, before the current level is changed or a dialog is
    // closed.
    if (!level) return;
    if (UserLevelDatas* track = UserLevelDatas::Instance()) track->SetCurrentLevelUi(*level);
    if (GameManager* manager = GameManager::Instance()) {
        // The panel and the settings dialog are both closed before the launcher starts the level.
        manager->CloseDialog<DevPanelDialogs>();
        manager->CloseDialog<SettingsDialog>();
    }
    if (JoinGameManager* launcher = JoinGameManager::Instance()) {
        launcher->PreloadGameScene();
        launcher->JoinGameNormal(*level);
    }
}

void DevPanelDialogs::OnChoseGameLevel(int index) {
    (void)index;  // the caption already shows the chosen entry
    engine::Text* caption = _dropdownGameLevel ? _dropdownGameLevel->captionText() : nullptr;
    // Without a dropdown or a caption the choice becomes an empty string, not the starting
    // "Production".
    GameChossing = caption ? caption->text() : std::string();
    engine::Log::Info("Chose Level of Game: " + GameChossing);
}

// ---- DevPanelButton

void DevPanelButton::CheckDevPanel() {
    gameObject()->SetActive(false);
}

void DevPanelButton::ClickButton() {
    BaseButton::ClickButton();
    DevPanelDialogs::ShowDialog();
}

// ---- DevPanelItem

void DevPanelItem::OnEnable() {
    StartCoroutine(RemoveSoon());
}

void DevPanelItem::OnDisable() {
    // The event is static and outlives the markers, so a listener held under this one must go when
    // it is disabled.
    DevPanelDialogs::onHiddenPanelCallback.Remove(this);
}

engine::Routine DevPanelItem::RemoveSoon() {
    co_await engine::WaitForSeconds(0.1f);
    // Passes the marker component itself, not its gameObject().
    engine::Destroy(this);
}

void DevPanelItem::UpdateHiddenPanel() {
    // A hidden section is the one drawn transparent.
    if (canvasGroup) canvasGroup->SetAlpha(isHidden() ? 0.0f : 1.0f);
}

void DevPanelItem::OnHiddenPanel(DevPanelType type) {
    // The event reaches listeners for every section, so other types are filtered out here.
    if (type == panelType) UpdateHiddenPanel();
}

// ---- DevPanelKey

void DevPanelKey::Update() {
    // The players' builds have no key for the panel.
    if (IsDeveloperBuild() && engine::Input::GetKeyDown(engine::KeyCode::F12)) DevPanelDialogs::ShowDialog();
}

namespace {
// A fresh game hides no panel and plays the production game.
const engine::FreshGame::Entry freshGame{&DevPanelDialogs::ResetRunState};
}  // namespace
