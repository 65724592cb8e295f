/*
 * Builds the country leaderboard from stored or random scores and drives the dialog that shows it
 * and starts the daily game. ShowDialog opens the dialog and ParseData then picks between raising
 * the rows it holds and drawing a new list, after which widgets, buttons and countdown are filled.
 * The settings are the shared state: one integer per country code and one refresh time. Row
 * widgets point into the dialog's models, and models point into the catalogue, so the widgets must
 * be refilled after models is replaced or sorted.
 */
#include "events/ranking/RegionRanking.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/UserDailyModeDatas.h"
#include "events/common/HomePageSeam.h"
#include "events/common/UiBind.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/storage/Settings.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/LoaderUtility.h"
#include "shell/MessageBox.h"

// ---------------------------------------------------------------- catalogue

std::shared_ptr<RegionConfigs> RegionConfigs::Instance() {
    return LoaderUtility::GetAsset<RegionConfigs>(PATH);
}

// Scans in list order, so the first of two entries with the same id wins. The result points into
// regionConfigs and becomes invalid if that vector is changed; null means no match.
const CountryConfig* RegionConfigs::GetRegionConfig(int id) const {
    for (const CountryConfig& country : regionConfigs)
        if (country.id == id) return &country;
    return nullptr;
}

const CountryConfig* RegionConfigs::GetRegionConfig(const std::string& iso2) const {
    for (const CountryConfig& country : regionConfigs)
        if (country.iso2Name == iso2) return &country;
    return nullptr;
}

// The out parameter is written on failure as well: a miss replaces whatever the caller had there
// with null.
bool RegionConfigs::TryGetRegionConfig(int id, const CountryConfig*& config) const {
    config = GetRegionConfig(id);
    return config != nullptr;
}

bool RegionConfigs::TryGetRegionConfig(const std::string& iso2, const CountryConfig*& config) const {
    config = GetRegionConfig(iso2);
    return config != nullptr;
}

// An absent text field becomes an empty string, but one present with another type, such as null,
// makes value() throw.
void from_json(const nlohmann::json& json, CountryConfig& config) {
    config.id = economy::Int32Field(json, "id");
    config.officialName = json.value("officialName", std::string());
    config.iso2Name = json.value("iso2Name", std::string());
    config.iso3Name = json.value("iso3Name", std::string());
    config.region = json.value("region", std::string());
    config.flag = json.value("flag", std::string());
}

void from_json(const nlohmann::json& json, RegionConfigs& configs) {
    configs.regionConfigs = economy::ListField<CountryConfig>(json, "regionConfigs");
}

// This code also serves as the settings key of a score, so the row of an unlisted player must
// return the player's own code and not that of the shared catalogue entry.
std::string RegionRankingModel::Iso2Name() const {
    if (!playerCode.empty()) return playerCode;
    return Config ? Config->Iso2Name() : "";
}

// ---------------------------------------------------------------- simulation

namespace {

engine::Settings& Stored() {
    return engine::Settings::Shared();
}

int RandomScore() {
    return engine::Random::Range(100, 700);
}

// Highest score first, with ties left in their incoming order and given different ranks: scores
// 300, 500, 300 become 500 at index 0, the first 300 at 1 and the second at 2. RankIndex is only a
// position, so it is rewritten after each sort.
void SortByScore(std::vector<RegionRankingModel>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const RegionRankingModel& a, const RegionRankingModel& b) {
        return a.Score > b.Score;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].RankIndex = static_cast<int>(i);
}

// Empty, non-numeric, overflowing, zero and negative text all read as no stored time, which the
// caller treats as a first draw. Digits before other characters are still accepted, since
// from_chars stops at the first character that doesn't fit.
std::optional<int64_t> StoredRefresh() {
    const std::string text = Stored().GetString(RegionRankingUtils::kRefreshKey);
    int64_t ticks = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (text.empty() || parsed.ec != std::errc() || ticks <= 0) return std::nullopt;
    return ticks;
}

void StoreRefresh(int64_t ticks) {
    Stored().SetString(RegionRankingUtils::kRefreshKey, std::to_string(ticks));
}

}  // namespace

std::string RegionRankingUtils::GetPlayerRegion() {
    return GameUtils::UserCountryCode();
}

// Compares dates and not elapsed time: a game at 23:59 yesterday makes 00:01 today a new day. A
// player with no record or no last play counts as new too.
bool RegionRankingUtils::IsNewDay() {
    const UserDailyModeDatas* daily = UserDailyModeDatas::Instance();
    if (!daily || daily->timeLastPlay == 0) return true;
    return GameUtils::GetLocalTimeByLong(daily->timeLastPlay).Date() < engine::Clock::Now().Date();
}

std::vector<RegionRankingModel> RegionRankingUtils::FakeNewRegionsRanking(bool isNewDay) {
    std::vector<RegionRankingModel> rows;
    // Leaving here without a catalogue also leaves the refresh time untouched, so a failed load
    // doesn't use up the day's reset. The rows keep plain pointers into the catalogue after this
    // local pointer is gone, so the loaded object has to outlive them.
    auto catalogue = RegionConfigs::Instance();
    if (!catalogue) return rows;
    const int64_t now = GameUtils::GetLocalLongTime();
    const std::optional<int64_t> refreshed = StoredRefresh();
    // Both tests are needed. isNewDay stays true until the player plays, so without the date of
    // the last refresh each opening before the first game would redraw all scores. On a first draw
    // reset is false, and scores already stored are kept.
    const bool reset = isNewDay && refreshed &&
                       GameUtils::GetLocalTimeByLong(*refreshed).Date() < engine::Clock::Now().Date();
    // The first draw stores its time too, so that a later new day resets the scores.
    if (reset || !refreshed) StoreRefresh(now);
    const std::string player = GetPlayerRegion();
    bool playerListed = false;
    for (const CountryConfig& country : catalogue->regionConfigs) {
        // The entry with id -1 stands for countries outside the list and gets a row only through
        // the unlisted player below.
        if (country.id == -1) continue;
        int score = 0;
        // Checked per country, so one added to the catalogue later draws its first score while the
        // others keep theirs.
        if (!reset && Stored().HasKey(country.iso2Name))
            score = Stored().GetInt(country.iso2Name);
        else
            score = RandomScore();
        Stored().SetInt(country.iso2Name, score);
        rows.push_back({country.id, 0, score, &country, {}});
        playerListed = playerListed || country.iso2Name == player;
    }
    // If the player's code is XX and no entry has it, the row takes name and flag from entry -1
    // but stores its score under XX and carries XX as playerCode. An empty code or a catalogue
    // without entry -1 gives no extra row.
    if (!playerListed && !player.empty())
        if (const CountryConfig* other = catalogue->GetRegionConfig(-1)) {
            int score = !reset && Stored().HasKey(player) ? Stored().GetInt(player) : RandomScore();
            Stored().SetInt(player, score);
            rows.push_back({-1, 0, score, other, player});
        }
    SortByScore(rows);
    return rows;
}

// The current score is the lower bound, so a row at 400 moves within 400 to 450 and doesn't fall.
// Ranks can still change, because each row draws its own step.
void RegionRankingUtils::FakeUpdateRegionRanking(std::vector<RegionRankingModel>& rows) {
    for (RegionRankingModel& row : rows) {
        row.Score = engine::Random::Range(row.Score, row.Score + 50);
        Stored().SetInt(row.Iso2Name(), row.Score);
    }
    SortByScore(rows);
}

// ---------------------------------------------------------------- rows

void RegionRankingItem::ParseData(const RegionRankingModel* row) {
    // Keeps the pointer, not a copy, so the row must stay in place as long as this widget reads
    // it. Null clears the model but leaves the texts and frames as they were.
    model = row;
    if (!row) return;
    if (txtRank) txtRank->SetText(std::to_string(row->RankIndex + 1));
    if (imgFlag) imgFlag->SetSprite(row->Flag());
    if (txtName) txtName->SetText(row->Iso3Name());
    if (txtTrophy) txtTrophy->SetText(std::to_string(row->Score));
    if (frameGold) frameGold->SetActive(row->RankIndex == 0);
    if (frameSilver) frameSilver->SetActive(row->RankIndex == 1);
    if (frameBronze) frameBronze->SetActive(row->RankIndex == 2);
    if (frameDefault) frameDefault->SetActive(row->RankIndex > 2);
    if (txtIso2) {
        // The code label is shown just for the unlisted player's row, whose flag and name come
        // from the shared entry and don't tell the country.
        txtIso2->gameObject()->SetActive(row->RegionId == -1);
        txtIso2->SetText(row->Iso2Name());
    }
}

// ---------------------------------------------------------------- dialog

const CostConfig& RegionRankingDialog::CoinCost() {
    // The price label and the payment both read this one object, so a changed amount reaches both.
    static const CostConfig cost(CostType::BOOSTER, 0, 900);
    return cost;
}

const CostConfig& RegionRankingDialog::AdsCost() {
    static const CostConfig cost(CostType::ADS, 0, 0);
    return cost;
}

RegionRankingDialog* RegionRankingDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<RegionRankingDialog>(kPath) : nullptr;
    if (dialog) dialog->ParseData();
    return dialog;
}

void RegionRankingDialog::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnPlayFree, this, &RegionRankingDialog::ClickPlayFree);
    eventsui::Bind(btnPlayCoins, this, &RegionRankingDialog::ClickPlayCoins);
    eventsui::Bind(btnPlayAds, this, &RegionRankingDialog::ClickPlayAds);
    if (rowTemplate) rowTemplate->SetActive(false);
}

// Scores are raised only if the player has already played today and this dialog object has rows
// from an earlier fill. Otherwise the list is rebuilt from the settings. Either way the old widget
// contents no longer match models until ParseRankingItems has run.
void RegionRankingDialog::ParseData() {
    const bool newDay = RegionRankingUtils::IsNewDay();
    if (!newDay && !rankingItems.empty())
        RegionRankingUtils::FakeUpdateRegionRanking(models);
    else
        models = RegionRankingUtils::FakeNewRegionsRanking(newDay);
    ParseRankingItems();
    ParseActions();
    timer = SecondsToMidnight();
    if (scrollView) {
        // ParseData can run again on the same dialog; removing first keeps a single scroll
        // listener.
        scrollView->onValueChanged.RemoveListener(this);
        scrollView->onValueChanged.AddListener(this, [this](engine::Vector2) { OnUserScroll(); });
    }
}

void RegionRankingDialog::ParseRankingItems() {
    const std::string player = RegionRankingUtils::GetPlayerRegion();
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (i >= rankingItems.size()) {
            engine::GameObject* copy =
                rowTemplate && rowContainer
                    ? engine::Instantiate(rowTemplate.Get(), rowContainer->gameObject())
                    : nullptr;
            auto* row = copy ? copy->GetComponent<RegionRankingItem>() : nullptr;
            // Ends the fill when a copy can't be made, so that index i below always has a widget.
            // Widgets from earlier fills are reused, and only missing ones are created.
            if (!row) break;
            copy->SetActive(true);
            rankingItems.emplace_back(row);
        }
        if (rankingItems[i]) rankingItems[i]->ParseData(&models[i]);
        if (pinnedRow && models[i].Iso2Name() == player) pinnedRow->ParseData(&models[i]);
    }
}

// Three cases: after a win only the free button shows, and its click gives the come-back hint;
// with a free game left it starts that game; otherwise the coin and ad buttons appear. A missing
// daily record falls into the last case.
void RegionRankingDialog::ParseActions() {
    const UserDailyModeDatas* daily = UserDailyModeDatas::Instance();
    const bool free = daily && daily->IsCanPlayFree();
    const bool won = daily && daily->IsWonToday();
    if (btnPlayFree) btnPlayFree->gameObject()->SetActive(won || free);
    if (btnPlayCoins) btnPlayCoins->gameObject()->SetActive(!won && !free);
    if (btnPlayAds) btnPlayAds->gameObject()->SetActive(!won && !free);
    const std::string replay = LanguageManager::GetString("GAMES_REPLAY", LanguageCategory::Games) + "<br>";
    if (txtCoinCost) txtCoinCost->SetText(replay + CoinCost().GetCost());
    if (txtAdsCost) txtAdsCost->SetText(replay + AdsCost().GetCost());
    if (trophyIcon) trophyIcon->SetActive(won);
}

// At 18:30:00, 66600 seconds have passed, so 19800 remain, or 05:30:00. At midnight exactly the
// result is a full day.
double RegionRankingDialog::SecondsToMidnight() {
    const engine::DateTime now = engine::Clock::Now();
    const double left = 86400 - (now - now.Date()).TotalSeconds();
    return left > 0 ? left : 86400;
}

void RegionRankingDialog::Update() {
    // The frame that takes the timer below zero still prints zero through the clamp; after that
    // the label stands still until ParseData sets a new timer.
    if (timer <= 0) return;
    timer -= engine::Time::deltaTime();
    if (!txtRemainTime) return;
    const std::string time = engine::TimeSpan::FromSeconds(std::max(0.0, timer)).ToString("hh':'mm':'ss");
    txtRemainTime->SetText(LanguageManager::GetStringFormat("DES_RESET_IN", LanguageCategory::Common, time));
}

void RegionRankingDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    // Places the pinned row once without waiting for a first scroll event.
    OnUserScroll();
}

void RegionRankingDialog::OnUserScroll() {
    const std::string player = RegionRankingUtils::GetPlayerRegion();
    RegionRankingItem* row = nullptr;
    for (const auto& item : rankingItems)
        if (item && item->Iso2Name() == player) row = item.Get();
    if (!row || !viewport || !pinnedRow || !lowestMarker || !highestMarker) return;
    engine::Vector3 position = pinnedRow->transform()->position();
    const float low = lowestMarker->position().y, high = highestMarker->position().y;
    // The pinned row follows the player's list row but stops at the markers: with markers at 100
    // and 900, a row at 1200 gives 900 and one at 400 gives 400. std::clamp needs its bounds in
    // order, so min and max let the markers be assigned either way round.
    position.y = std::clamp(row->transform()->position().y, std::min(low, high), std::max(low, high));
    pinnedRow->transform()->SetPosition(position);
}

void RegionRankingDialog::Join() {
    HomePageSeam::Button_PlayGameDaily(engine::Clock::Now());
    ClickCloseDialog();
}

void RegionRankingDialog::ClickPlayFree() {
    const UserDailyModeDatas* daily = UserDailyModeDatas::Instance();
    if (!daily || !daily->IsWonToday()) return Join();
    if (!panelComeBack || !txtComeBack) return;
    auto* panelImage = panelComeBack->GetComponent<engine::Image>();
    // Both colours are read before the fade so that the last callback can put them back; otherwise
    // the next hint would start fully transparent.
    const engine::Color panelColor = panelImage ? panelImage->color() : engine::Color(1, 1, 1, 1);
    const engine::Color textColor = txtComeBack->color();
    engine::Ref<RegionRankingDialog> self(this);
    engine::Sequence hint = engine::DOTween::Sequence();
    hint.AppendInterval(0.5f);
    hint.AppendCallback([self] {
        BlockerEveryThing::Block(true);
        if (self && self->panelComeBack) self->panelComeBack->SetActive(true);
    });
    if (panelImage) hint.Append(engine::DOFade(panelImage, 0.0f, 1.5f));
    // This Join belongs to the sequence and runs the text fade beside the panel fade; it isn't the
    // dialog method that starts the game.
    hint.Join(engine::DOFade(txtComeBack.Get(), 0.0f, 1.5f));
    hint.AppendCallback([self, panelImage, panelColor, textColor] {
        // Unblocking comes before the check on the dialog, so input is released even if the dialog
        // was destroyed during the fade.
        BlockerEveryThing::Block(false);
        if (!self) return;
        if (panelImage) panelImage->SetColor(panelColor);
        if (self->txtComeBack) self->txtComeBack->SetColor(textColor);
        if (self->panelComeBack) self->panelComeBack->SetActive(false);
    });
}

void RegionRankingDialog::ClickPlayCoins() {
    if (CoinCost().IsCanUse()) {
        engine::Ref<RegionRankingDialog> self(this);
        CoinCost().Use("Retry_Game_Rank", [self](bool paid) {
            // The game starts only on a successful payment, and the reference is tested because
            // the dialog may be gone when the result arrives.
            if (paid && self) self->Join();
        });
        return;
    }
    MessageBox* box = MessageBox::Instance();
    if (!box) return;
    engine::Ref<RegionRankingDialog> self(this);
    box->ShowMessageBox("Opps!", "Enough Coin!, Go to store")
        .SetEvent(
            [self] {
                if (JoinGameManager* launcher = JoinGameManager::Instance()) launcher->JoinHome();
                if (self) self->ClickCloseDialog();
            },
            [] {});
}

// Unlike the coin path, nothing is tested beforehand; the result passed to the callback alone
// decides whether the game starts.
void RegionRankingDialog::ClickPlayAds() {
    engine::Ref<RegionRankingDialog> self(this);
    AdsCost().Use("Retry_Game_Rank", [self](bool paid) {
        if (paid && self) self->Join();
    });
}
