/*
 * Turns game events into changes of numeric profile fields, held in one block per configured mode.
 * An event enters through UserStatsDatas, which applies the same update to the all-modes block
 * first, then to the block of the named mode, and then calls Save. A block finds a field by kind
 * through an index of raw pointers into its own list, so the index must be emptied whenever that
 * list is replaced. Kinds that a block doesn't carry are skipped, which lets modes show different
 * fields. An opponent's statistics come from copies of a player's blocks plus one simulated game
 * per mode.
 */
#include "data/UserStatsDatas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/FeatureSeams.h"
#include "data/ProfileConfigs.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Random.h"
#include "platform/core/TextFormat.h"

using Kind = StatsFieldActionType;

namespace {
// A value held in single precision (the win percentage) is written with the float's own shortest
// digits, so 66.66f reads "66.66" and not the widened double's 66.66000366210938.
std::string NumberText(double value) {
    const auto narrow = static_cast<float>(value);
    // The round trip through float loses nothing only when the double started as a float or fits
    // one exactly, as whole numbers up to 2^24 do. A double such as 0.1, an infinity or a NaN goes
    // to PlainNumber instead.
    if (std::isfinite(value) && static_cast<double>(narrow) == value) {
        char buffer[32];
        const auto done = std::to_chars(buffer, buffer + sizeof buffer, narrow);
        // to_chars writes no terminating zero, so the string is built from the start and end
        // pointers.
        return std::string(buffer, done.ptr);
    }
    return engine::PlainNumber(value);
}
}  // namespace

// ---------------------------------------------------------------- fields

std::string StatsFieldAction::GetFieldName() const {
    return std::string(engine::EnumName(fieldType));
}

std::string StatsFieldAction::GetFieldValue() const {
    const std::string number = NumberText(value);
    return fieldType == Kind::USER_PROFILE_WIN_PERCENTAGE ? number + "%" : number;
}

void StatsFieldAction::CreateOpponentData() {
    // Only the three point kinds are redrawn, each without looking at the others. Games, wins,
    // streaks and the percentage keep the copied value.
    if (fieldType != Kind::USER_PROFILE_TOTAL_POINTS && fieldType != Kind::USER_PROFILE_HIGHEST_POINTS &&
        fieldType != Kind::USER_PROFILE_HIGHEST_SINGLE_POINTS)
        return;
    const auto v = static_cast<float>(value);
    const float drawn = engine::Random::Range(std::min(v - 30.0f, 0.0f), v + 30.0f);
    // The draw has a fraction and points are whole, so it is cut toward zero: 57.9 becomes 57.
    value = std::trunc(static_cast<double>(drawn));
}

// ---------------------------------------------------------------- one mode's block

UserStatsModeData::UserStatsModeData(std::shared_ptr<const StatsModeConfig> config)
    : _config(std::move(config)) {
    // The mode is copied out because it is saved and the config is not. With a null config it
    // stays at its default, the all-modes value.
    if (_config) _statsMode = _config->statsMode;
}

// The index is left out because its pointers lead to the other block's fields. Following them
// would change the original, or freed memory once that is gone.
UserStatsModeData::UserStatsModeData(const UserStatsModeData& other)
    : BaseUserData(other), _statsMode(other._statsMode), _isOpponent(other._isOpponent) {
    // An absent list stays absent instead of becoming an empty one.
    if (!other._statsFieldActions) return;
    _statsFieldActions.emplace();
    for (const auto& field : *other._statsFieldActions)
        _statsFieldActions->push_back(field ? std::make_unique<StatsFieldAction>(*field) : nullptr);
}

// Builds the fields from scratch, in the config's order and then the hidden extras. Replacing the
// list destroys the old fields, so the index goes with them. Fields of games and percentage alone,
// for example, give four entries: those two shown, then hidden wins and hidden complete games.
void UserStatsModeData::Init() {
    BaseUserData::Init();
    _statsFieldActions.emplace();
    _dicStatsField.clear();
    bool hasPercentage = false;
    bool hasWins = false;
    if (_config) {
        for (Kind kind : _config->fields) {
            _statsFieldActions->push_back(std::make_unique<StatsFieldAction>(kind, true));
            hasPercentage = hasPercentage || kind == Kind::USER_PROFILE_WIN_PERCENTAGE;
            hasWins = hasWins || kind == Kind::USER_PROFILE_TOTAL_WIN_GAMES;
        }
    }
    // UpdateEndGame works the percentage out from the win count, and without a wins field it would
    // never change it. A config that shows the percentage but no wins therefore gets a hidden
    // counter.
    if (hasPercentage && !hasWins)
        _statsFieldActions->push_back(
            std::make_unique<StatsFieldAction>(Kind::USER_PROFILE_TOTAL_WIN_GAMES, false));
    _statsFieldActions->push_back(
        std::make_unique<StatsFieldAction>(Kind::USER_PROFILE_TOTAL_COMPLETE_GAMES, false));
}

void UserStatsModeData::OpenGame() {
    BaseUserData::OpenGame();
    _dicStatsField.clear();
}

// Fills the index on demand: a hit is remembered, a miss scans the list again next time. If a kind
// is listed twice, the first entry is the one found. The block keeps ownership, and the pointer
// holds only until the list is replaced.
StatsFieldAction* UserStatsModeData::GetStatsFieldAction(Kind kind) {
    if (auto it = _dicStatsField.find(kind); it != _dicStatsField.end()) return it->second;
    if (!_statsFieldActions) return nullptr;
    for (const auto& field : *_statsFieldActions)
        if (field && field->fieldType == kind) {
            _dicStatsField[kind] = field.get();
            return field.get();
        }
    return nullptr;
}

bool UserStatsModeData::TryGetStatsFieldAction(Kind kind, StatsFieldAction*& field) {
    field = GetStatsFieldAction(kind);
    return field != nullptr;
}

// The pointers are borrowed from the block and follow list order; a block without a list gives an
// empty result.
std::vector<StatsFieldAction*> UserStatsModeData::StatsFieldActionsShow() {
    std::vector<StatsFieldAction*> shown;
    if (!_statsFieldActions) return shown;
    for (const auto& field : *_statsFieldActions)
        if (field && field->isShow) shown.push_back(field.get());
    return shown;
}

std::string UserStatsModeData::GetModeName() const {
    return std::string(engine::EnumName(_statsMode));
}

void UserStatsModeData::UpdateJoinGame(double addValue) {
    if (StatsFieldAction* games = GetStatsFieldAction(Kind::USER_PROFILE_TOTAL_GAMES))
        games->AddFieldValue(addValue);
}

// Expects the game to have been counted already by UpdateJoinGame. The percentage needs a wins
// field, while the streak part runs without one.
void UserStatsModeData::UpdateEndGame(bool isWin) {
    StatsFieldAction* games = GetStatsFieldAction(Kind::USER_PROFILE_TOTAL_GAMES);
    StatsFieldAction* wins = GetStatsFieldAction(Kind::USER_PROFILE_TOTAL_WIN_GAMES);
    if (wins) {
        if (isWin) wins->AddFieldValue(1);
        if (games) {
            // A game that ends with nothing counted is counted here, which also keeps the division
            // below away from zero.
            if (games->value == 0) games->AddFieldValue(1);
            // Games never fall below wins, so the percentage can't pass 100.
            if (games->value < wins->value) games->SetFieldValue(wins->value);
            if (StatsFieldAction* percentage = GetStatsFieldAction(Kind::USER_PROFILE_WIN_PERCENTAGE)) {
                // Cuts to two decimals instead of rounding: 2 wins in 3 games give 6666.67, cut to
                // 6666, then 66.66. The last division is done in float so that NumberText
                // recognises the value and prints its short digits.
                const auto scaled = static_cast<float>(std::trunc(wins->value / games->value * 10000.0));
                percentage->SetFieldValue(static_cast<double>(scaled / 100.0f));
            }
        }
    }
    StatsFieldAction* streak = GetStatsFieldAction(Kind::USER_PROFILE_CURRENT_WIN_STREAK);
    if (!streak) return;
    // A loss ends the current streak only; the highest one stays.
    if (!isWin) {
        streak->SetFieldValue(0);
        return;
    }
    streak->AddFieldValue(1);
    StatsFieldAction* best = GetStatsFieldAction(Kind::USER_PROFILE_HIGHEST_WIN_STREAK);
    // The mission hears of a streak only when it beats the block's record. With a best of 5, going
    // from 3 to 4 reports nothing, and going from 5 to 6 reports 6.
    if (best && best->value < streak->value) {
        best->SetFieldValue(streak->value);
        if (!_isOpponent)
            MissionRouter::SetMissionValue(MissionType::WIN_STREAK, static_cast<int64_t>(streak->value));
    }
}

// The highest total follows the running total, while the single record compares this game's points
// alone. From total 100, highest 100 and single 60, a game of 50 gives 150, 150 and 60.
void UserStatsModeData::UpdatePointGame(double point) {
    if (StatsFieldAction* total = GetStatsFieldAction(Kind::USER_PROFILE_TOTAL_POINTS)) {
        total->AddFieldValue(point);
        StatsFieldAction* highest = GetStatsFieldAction(Kind::USER_PROFILE_HIGHEST_POINTS);
        if (highest && highest->value < total->value) highest->SetFieldValue(total->value);
    }
    StatsFieldAction* single = GetStatsFieldAction(Kind::USER_PROFILE_HIGHEST_SINGLE_POINTS);
    if (single && point > single->value) single->SetFieldValue(point);
}

void UserStatsModeData::UpdateEndGameWithPoint(bool isWin, double point) {
    UpdateEndGame(isWin);
    UpdatePointGame(point);
}

void UserStatsModeData::SetStatsByModeAndField(Kind kind, double value) {
    if (StatsFieldAction* field = GetStatsFieldAction(kind)) field->SetFieldValue(value);
}

void UserStatsModeData::SetMaxStatsByModeAndField(Kind kind, double value) {
    if (StatsFieldAction* field = GetStatsFieldAction(kind)) field->SetMaxFieldValue(value);
}

// Carries a raised streak or total into its highest field, which SetStatsByModeAndField does not.
// A negative amount lowers the field but leaves the highest as it was. No mission is informed on
// this path.
void UserStatsModeData::AddStatsByModeAndField(Kind kind, double addValue) {
    StatsFieldAction* field = GetStatsFieldAction(kind);
    if (!field) return;
    field->AddFieldValue(addValue);
    if (kind == Kind::USER_PROFILE_CURRENT_WIN_STREAK)
        SetMaxStatsByModeAndField(Kind::USER_PROFILE_HIGHEST_WIN_STREAK, field->value);
    else if (kind == Kind::USER_PROFILE_TOTAL_POINTS)
        SetMaxStatsByModeAndField(Kind::USER_PROFILE_HIGHEST_POINTS, field->value);
}

// Empties this block, so it is meant for a throwaway copy, as in CreateOpponentDatas. The index is
// cleared because its pointers now lead to fields that belong to the receiver.
engine::save::List<StatsFieldAction> UserStatsModeData::CreateOpponentStatsData() {
    engine::save::List<StatsFieldAction> fields = std::move(_statsFieldActions);
    _statsFieldActions.reset();
    _dicStatsField.clear();
    if (fields)
        for (const auto& field : *fields)
            if (field) field->CreateOpponentData();
    return fields;
}

// ---------------------------------------------------------------- all blocks

void UserStatsDatas::Init() {
    BaseUserData::Init();
    _statsModeDatas.emplace();
    auto configs = StatsModeConfigs::Instance();
    // Without a catalogue the list is present but empty, so later lookups find no block.
    if (!configs) return;
    for (const StatsModeConfig& config : configs->statsConfigs) {
        // The block keeps its config alive with the catalogue it came from.
        auto block =
            std::make_unique<UserStatsModeData>(std::shared_ptr<const StatsModeConfig>(configs, &config));
        block->Init();
        _statsModeDatas->push_back(std::move(block));
    }
}

void UserStatsDatas::OpenGame() {
    BaseUserData::OpenGame();
    if (!_statsModeDatas) return;
    for (const auto& block : *_statsModeDatas)
        if (block) block->OpenGame();
}

UserStatsModeData* UserStatsDatas::GetStatsModeData(StatsMode mode) {
    if (!_statsModeDatas) return nullptr;
    for (const auto& block : *_statsModeDatas)
        if (block && block->_statsMode == mode) return block.get();
    return nullptr;
}

bool UserStatsDatas::TryGetStatsModeData(StatsMode mode, UserStatsModeData*& block) {
    block = GetStatsModeData(mode);
    return block != nullptr;
}

// False does not mean that nothing happened. Without an all-modes block nothing is changed or
// saved; for an unknown mode, or the all-modes value itself, the all-modes block is updated once
// and saved, and the result is still false.
template <class Update>
bool UserStatsDatas::AlongAllModes(StatsMode mode, Update update) {
    UserStatsModeData* all = GetStatsModeData(StatsMode::USER_PROFILE_ALL_MODES);
    if (!all) return false;
    update(*all);
    bool result = false;
    if (mode != StatsMode::USER_PROFILE_ALL_MODES) {
        if (UserStatsModeData* block = GetStatsModeData(mode)) {
            update(*block);
            result = true;
        }
    }
    Save();
    return result;
}

bool UserStatsDatas::SetStatsWhenJoinGame(StatsMode mode, double value) {
    return AlongAllModes(mode, [&](UserStatsModeData& b) { b.UpdateJoinGame(value); });
}

bool UserStatsDatas::SetStatsWhenEndGame(StatsMode mode, bool winGame) {
    return AlongAllModes(mode, [&](UserStatsModeData& b) { b.UpdateEndGame(winGame); });
}

bool UserStatsDatas::SetStatsWhenEndGameWithPoint(StatsMode mode, bool winGame, int point) {
    return AlongAllModes(mode, [&](UserStatsModeData& b) { b.UpdateEndGameWithPoint(winGame, point); });
}

bool UserStatsDatas::SetStatsByModeAndFieldAlongAllModes(StatsMode mode, Kind kind, double value) {
    return AlongAllModes(mode, [&](UserStatsModeData& b) { b.SetStatsByModeAndField(kind, value); });
}

bool UserStatsDatas::AddStatsByModeAndField(StatsMode mode, Kind kind, double addValue) {
    return AlongAllModes(mode, [&](UserStatsModeData& b) { b.AddStatsByModeAndField(kind, addValue); });
}

// Changes the named block alone and refuses the all-modes one. True means the block exists, even
// if it has no field of this kind.
bool UserStatsDatas::SetStatsByModeAndField(StatsMode mode, Kind kind, double value) {
    if (mode == StatsMode::USER_PROFILE_ALL_MODES) return false;
    UserStatsModeData* block = GetStatsModeData(mode);
    if (!block) return false;
    block->SetStatsByModeAndField(kind, value);
    Save();
    return true;
}

// Accepts the all-modes block too, and makes no save request of its own.
bool UserStatsDatas::SetMaxStatsByModeAndField(StatsMode mode, Kind kind, double value) {
    UserStatsModeData* block = GetStatsModeData(mode);
    if (!block) return false;
    block->SetMaxStatsByModeAndField(kind, value);
    return true;
}

std::string UserStatsDatas::GetStatByModeAndField(StatsMode mode, Kind kind) {
    UserStatsModeData* block = GetStatsModeData(mode);
    StatsFieldAction* field = block ? block->GetStatsFieldAction(kind) : nullptr;
    // A missing block or field reads as empty text, which differs from a field that stands at 0.
    return field ? field->GetFieldValue() : std::string();
}

// Works on copies, so the player's own fields stay untouched. With a null player the blocks are
// only marked as an opponent's.
void UserStatsDatas::CreateOpponentDatas(UserStatsDatas* player) {
    std::vector<std::unique_ptr<UserStatsModeData>> copies;
    if (player && player->_statsModeDatas)
        for (const auto& block : *player->_statsModeDatas)
            if (block) copies.push_back(std::make_unique<UserStatsModeData>(*block));
    if (!_statsModeDatas) return;
    // Every block of a generated opponent, the all-modes one too, stays away from the missions.
    for (const auto& block : *_statsModeDatas)
        if (block) block->_isOpponent = true;
    // Blocks are paired by position, not by mode, so both lists need the same order. Blocks beyond
    // the shorter list keep their initial fields.
    const std::size_t pairs = std::min(copies.size(), _statsModeDatas->size());
    for (std::size_t i = 0; i < pairs; ++i) {
        UserStatsModeData* bot = (*_statsModeDatas)[i].get();
        if (!bot) continue;
        bot->_statsFieldActions = copies[i]->CreateOpponentStatsData();
        bot->OpenGame();  // empties the index
        // Each other mode's simulated game already reaches the all-modes block, so it plays none
        // itself. It has to come before them in the list, or its copied fields would replace their
        // results.
        if (bot->_statsMode == StatsMode::USER_PROFILE_ALL_MODES) continue;
        const bool win = engine::Random::Range(0, 100) >= 50;
        const int point = engine::Random::Range(100, 300);
        // Joining comes first so that the percentage sees the new game: 2 wins in 3 games plus a
        // win make 3 in 4, which is 75.
        SetStatsWhenJoinGame(bot->_statsMode, 1);
        SetStatsWhenEndGameWithPoint(bot->_statsMode, win, point);
    }
}
