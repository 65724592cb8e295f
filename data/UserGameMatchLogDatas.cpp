/*
 * Turns gameplay events into one record per match and files each closed match under the history of
 * its level and level type. onStartGame makes the playing record and hooks up the per-match
 * events, which then add taps, boosters, slots, results and snapshots to it. onEndGame copies that
 * record into its history, hands the stored entry to listeners, takes the per-match hooks down and
 * saves. A loss only sends listeners a copy; the playing record stays open. A record's lists and a
 * history's matches are cut to a bound, oldest first, so pointers to stored matches are
 * short-lived.
 */
#include "data/UserGameMatchLogDatas.h"

#include <charconv>
#include <exception>

#include <nlohmann/json.hpp>

#include "data/GameplaySignals.h"
#include "data/UserBoosters.h"
#include "data/UserGameDatas.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

engine::Event<LogMatchData&, const std::string&> UserGameMatchLogDatas::_onGameLogComplete;
engine::Event<LogMatchData&, const std::string&> UserGameMatchLogDatas::_onGameFailLogComplete;

namespace {

float FrameClock() {
    return static_cast<float>(engine::Time::time());
}

// The records are held by value, so copying the list copies each of them (a nil stays nil).
template <class T>
engine::save::ValueList<T> CloneRecords(const engine::save::ValueList<T>& origin) {
    // An absent list comes back as an empty one, so a clone's lists are written by ToJson as []
    // and not as null.
    return origin ? origin : engine::save::ValueList<T>{std::in_place};
}

template <class L>
auto& Ensure(std::optional<L>& list) {
    // A list can be nil here, for instance after a save that held none, so each writer goes
    // through this before it appends.
    if (!list) list.emplace();
    return *list;
}

// Drops the oldest entries past the bound.
template <class V>
void KeepNewest(V& list, std::size_t bound) {
    // The test also keeps the unsigned subtraction from wrapping. With a bound of 2000, a list of
    // 2001 loses its first entry and one of 2000 is left alone.
    if (list.size() > bound)
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - bound));
}

// Keeps unset and empty apart: no value gives null, an empty string gives "". A fresh record's
// _finalResult is set but empty, so it is written as "".
nlohmann::ordered_json Text(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

// The frame clock is single precision: written with the digits that read back as that float, not
// the widened double's (0.1f is "0.1", not "0.10000000149011612").
nlohmann::ordered_json Seconds(float value) {
    char buffer[32];
    // The shortest form of a float fits well within 32 characters, so the error code is not looked
    // at. to_chars writes no terminator; done.ptr marks where the digits end.
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, done.ptr, widened);
    return widened;
}

}  // namespace

// ---------------------------------------------------------------- records

std::string LogMatch_AttempResultDetail::GetStringResult(EndGameStatus status) {
    // A status other than these two gives an empty string. UserTempporaryEndGame still records it,
    // so an empty _result means play ended in some other way.
    switch (status) {
        case EndGameStatus::FULL_PARKINGLOT:
            return LOSE;
        case EndGameStatus::WIN:
            return WIN;
        default:
            return {};
    }
}

engine::save::ValueList<LogMatch_AttempResultDetail> LogMatch_AttempResultDetail::CloneList(
    const engine::save::ValueList<LogMatch_AttempResultDetail>& origin) {
    return CloneRecords<LogMatch_AttempResultDetail>(origin);
}

std::string LogMatch_BoosterUsage::HelperGetSink(CostType costType) {
    if (costType != CostType::ADS) return Sink_Owning;
    UserBoosters* wallet = UserBoosters::Instance();
    BoosterCommodity* ticket = nullptr;
    // Looked up without creating the entry: asking how a price is paid changes nothing.
    const bool hasTicket = wallet &&
                           wallet->TryGetBoosterCommodityByType(BoosterType::SkipadsTicket, ticket) &&
                           ticket && ticket->value >= 1;
    // A missing wallet counts as no ticket. Asked before the last ticket is spent, value is 1 and
    // the answer is "Own"; asked afterwards, value is 0 and the same use would be logged as
    // "Monetize".
    return hasTicket ? Sink_Owning : Sink_Monetize;
}

engine::save::ValueList<LogMatch_BoosterUsage> LogMatch_BoosterUsage::CloneList(
    const engine::save::ValueList<LogMatch_BoosterUsage>& origin) {
    return CloneRecords<LogMatch_BoosterUsage>(origin);
}

engine::save::ValueList<LogMatch_ParkingSlotUnlock> LogMatch_ParkingSlotUnlock::CloneList(
    const engine::save::ValueList<LogMatch_ParkingSlotUnlock>& origin) {
    return CloneRecords<LogMatch_ParkingSlotUnlock>(origin);
}

std::unique_ptr<LogMatchData> LogMatchData::CreateInitial(int level, int attemp, LevelType levelType,
                                                          int /*addingSlot*/) {
    auto record = std::make_unique<LogMatchData>();
    record->_level = level;
    record->_attemp = attemp;
    record->_levelType = levelType;
    record->_timeStart = FrameClock();
    return record;
}

// Copies field by field, the two unsaved times included, so listeners can read the duration from a
// copy. A field added to the class must be added here too, or it falls back to its default in
// every stored match.
std::unique_ptr<LogMatchData> LogMatchData::Clone(const LogMatchData& data) {
    auto copy = std::make_unique<LogMatchData>();
    copy->_level = data._level;
    copy->_finalResult = data._finalResult;
    copy->_passengerIndexWhenResult = data._passengerIndexWhenResult;
    copy->_detailedResult = LogMatch_AttempResultDetail::CloneList(data._detailedResult);
    copy->_attemp = data._attemp;
    copy->_levelType = data._levelType;
    copy->_boosterUsage = LogMatch_BoosterUsage::CloneList(data._boosterUsage);
    copy->_slotsAdding = LogMatch_ParkingSlotUnlock::CloneList(data._slotsAdding);
    copy->_histroyVehicleClick =
        data._histroyVehicleClick ? data._histroyVehicleClick : engine::save::List<int32_t>{std::in_place};
    copy->_gameSnapshot = data._gameSnapshot;
    copy->_timeStart = data._timeStart;
    copy->_gameDurationTimespan = data._gameDurationTimespan;
    return copy;
}

void LogMatchData::SetDuration() {
    // Counts from the creation of the record in StartGame, not from BeginGamePlay. Each call
    // overwrites the last: created at 12.5, an end of play at 40 gives 27.5 and a close at 42
    // makes it 29.5.
    _gameDurationTimespan = static_cast<double>(FrameClock()) - static_cast<double>(_timeStart);
}

void LogMatchData::SetResultTemporary(const std::string& result, int passengerIndex) {
    _finalResult = result;
    // A negative index means no passenger was available, and the last known one is kept. A loss at
    // passenger 7 followed by a win with -1 leaves 7 here, while the two detail entries hold 7 and
    // -1.
    if (passengerIndex >= 0) _passengerIndexWhenResult = passengerIndex;
    // The entries are optionals: std::in_place makes one that holds a default record, where a
    // plain emplace_back() would add a nil and the writes below would have nothing to write to.
    auto& detail = Ensure(_detailedResult).emplace_back(std::in_place);
    detail->_result = result;
    detail->_passengerIndexWhenResult = passengerIndex;
    // Trimmed last, because erasing from the front shifts the entries and the reference in detail
    // no longer names the new one.
    KeepNewest(*_detailedResult, MAX_LIST_ENTRIES);
}

void LogMatchData::AddSuccessVehicleClickRecord(int busID) {
    // Taps stay in the order they came, and a bus that moves twice is listed twice.
    Ensure(_histroyVehicleClick).push_back(busID);
    KeepNewest(*_histroyVehicleClick, MAX_LIST_ENTRIES);
}

void LogMatchData::AddBoosterUsageRecord(const std::string& boostingType, int passengerIndex,
                                         const std::string& reason, const std::string& sink) {
    auto& usage = Ensure(_boosterUsage).emplace_back(std::in_place);
    usage->_boostType = boostingType;
    usage->_passengerIndex = passengerIndex;
    usage->_reason = reason;
    usage->_sink = sink;
    KeepNewest(*_boosterUsage, MAX_LIST_ENTRIES);
}

void LogMatchData::UnlockNewParkingSlot(int slotIndex, int passengerIndex) {
    auto& slot = Ensure(_slotsAdding).emplace_back(std::in_place);
    slot->_slotIndex = slotIndex;
    // Stored as given, so -1 stands here when no passenger was available; SetResultTemporary
    // treats its own top-level index differently.
    slot->_passengetIndex = passengerIndex;
    KeepNewest(*_slotsAdding, MAX_LIST_ENTRIES);
}

void LogMatchData::TakeSnapshotOfGame(const std::string& jsonSnapShot) {
    // Each snapshot replaces the one before, so a closed match carries only the latest.
    _gameSnapshot = jsonSnapShot;
}

std::string LogMatchData::ToJson() const {
    using J = nlohmann::ordered_json;
    // ordered_json writes keys in the order they are assigned, so the order of the statements
    // below is the order of the output. Absent lists and nil entries become null, which keeps the
    // other entries at their positions.
    J out = J::object();
    out["_level"] = _level;
    out["_finalResult"] = Text(_finalResult);
    out["_passengerIndexWhenResult"] = _passengerIndexWhenResult;
    J details = nullptr;
    if (_detailedResult) {
        details = J::array();
        for (const auto& d : *_detailedResult) {
            if (!d) {
                details.push_back(nullptr);
                continue;
            }
            J item = J::object();
            item["_result"] = Text(d->_result);
            item["_passengerIndexWhenResult"] = d->_passengerIndexWhenResult;
            details.push_back(std::move(item));
        }
    }
    out["_detailedResult"] = std::move(details);
    out["_attemp"] = _attemp;
    out["_levelType"] = static_cast<int32_t>(_levelType);
    J boosters = nullptr;
    if (_boosterUsage) {
        boosters = J::array();
        for (const auto& b : *_boosterUsage) {
            if (!b) {
                boosters.push_back(nullptr);
                continue;
            }
            J item = J::object();
            item["_boostType"] = Text(b->_boostType);
            item["_passengerIndex"] = b->_passengerIndex;
            item["_reason"] = Text(b->_reason);
            item["_sink"] = Text(b->_sink);
            boosters.push_back(std::move(item));
        }
    }
    out["_boosterUsage"] = std::move(boosters);
    J slots = nullptr;
    if (_slotsAdding) {
        slots = J::array();
        for (const auto& s : *_slotsAdding) {
            if (!s) {
                slots.push_back(nullptr);
                continue;
            }
            J item = J::object();
            item["_slotIndex"] = s->_slotIndex;
            item["_passengetIndex"] = s->_passengetIndex;
            slots.push_back(std::move(item));
        }
    }
    out["_slotsAdding"] = std::move(slots);
    out["_histroyVehicleClick"] = _histroyVehicleClick ? J(*_histroyVehicleClick) : J(nullptr);
    // The snapshot goes in as a string, so JSON inside it is escaped and a reader has to parse it
    // a second time.
    out["_gameSnapshot"] = Text(_gameSnapshot);
    out["_timeStart"] = Seconds(_timeStart);
    // An indent of -1 gives the compact form. With the replace handler, bytes that are not valid
    // UTF-8 become the replacement character, where the default handler would throw.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::unique_ptr<LogLevelData> LogLevelData::Create(int level, LevelType type, int attempTried) {
    auto history = std::make_unique<LogLevelData>();
    history->_level = level;
    history->_levelType = type;
    history->_attemp = attempTried;
    return history;
}

LogMatchData* LogLevelData::LogNewMatch(std::unique_ptr<LogMatchData> record) {
    // Goes up for each call, even with a null record, and is not lowered by the trim: after the
    // 101st match the list holds 100 entries and _attemp reads 101.
    _attemp += 1;
    auto& matches = Ensure(_detailedAttemps);
    auto& kept = matches.emplace_back();
    // A null record leaves a nil entry behind, and that is the one case where the return value is
    // null.
    if (record) kept.emplace(std::move(*record));
    KeepNewest(matches, MAX_DETAILED_ATTEMPS);
    // Taken after the trim: the records live in the list, and dropping the oldest moves the rest.
    auto& newest = matches.back();
    return newest ? &*newest : nullptr;
}

// ---------------------------------------------------------------- the part

UserGameMatchLogDatas* UserGameMatchLogDatas::Instance() {
    ::UserGameDatas* game = ::UserGameDatas::Instance();
    return game ? game->UserGameMatchLogDatas() : nullptr;
}

UserGameMatchLogDatas::~UserGameMatchLogDatas() {
    UnsubscribeAll();
}

void UserGameMatchLogDatas::Init() {
    BaseUserData::Init();
    // Replaces whatever list was there with an empty one, so this belongs to a fresh profile and
    // would wipe a loaded history.
    logLevelData.emplace();
}

void UserGameMatchLogDatas::OpenGame() {
    BaseUserData::OpenGame();
    const auto key = engine::EventKey::Tag(this);
    // Names differing only in case are separate events: onStartGame brings the level and makes the
    // record, OnStartGame marks the beginning of play, OnEndGame reports a status, and onEndGame
    // closes the match. Removing before adding keeps a second OpenGame from doubling the hooks.
    GameplaySignals::onStartGame.Remove(key);
    GameplaySignals::onStartGame.Add(
        key, [this](int level, LevelType type, int extra) { StartGame(level, type, extra); });
    GameplaySignals::onEndGame.Remove(key);
    GameplaySignals::onEndGame.Add(key, [this] { CompleteLevel(); });
    GameplaySignals::OnEndGame.Remove(key);
    GameplaySignals::OnEndGame.Add(key, [this](EndGameStatus s) { FailLevel(s); });
    GameplaySignals::OnStartGame.Remove(key);
    GameplaySignals::OnStartGame.Add(key, [this] { BeginGamePlay(); });
}

// The per-match hooks are filed under a key of their own: FailLevel and UserTempporaryEndGame
// share an event, and the one subscribed at the opening must stay first.
void UserGameMatchLogDatas::SubscribeMatchHooks() {
    // A match left without CompleteLevel still has its hooks in place; without this step the next
    // match would log every tap and booster twice.
    UnsubscribeMatchHooks();
    // The address of the member serves as the identity, not the record it points to, so the key
    // stays the same when StartGame swaps the record.
    const auto key = engine::EventKey::Tag(&_playingMatchInstance);
    GameplaySignals::OnEndGame.Add(key, [this](EndGameStatus s) { UserTempporaryEndGame(s); });
    GameplaySignals::OnBusStartMove.Add(key,
                                        [this](std::optional<int> bus, bool ok) { UserClickCar(bus, ok); });
    GameplaySignals::OnParkingLotOpen.Add(key, [this](int slot) { UserOpenExtraSlot(slot); });
    GameplaySignals::OnBoostingUsed.Add(
        key, [this](int levelID, LevelType type, const std::string& booster, int passenger,
                    const std::string& reason, const std::string& sink) {
            UserUseBoosting(levelID, type, booster, passenger, reason, sink);
        });
    GameplaySignals::OnCaptureGameSnapshot.Add(key, [this](const std::string& s) { SaveGameSnapshot(s); });
}

// FailLevel listens to OnEndGame under the other key, so it stays subscribed between matches.
void UserGameMatchLogDatas::UnsubscribeMatchHooks() {
    const auto key = engine::EventKey::Tag(&_playingMatchInstance);
    GameplaySignals::OnEndGame.Remove(key);
    GameplaySignals::OnBusStartMove.Remove(key);
    GameplaySignals::OnParkingLotOpen.Remove(key);
    GameplaySignals::OnBoostingUsed.Remove(key);
    GameplaySignals::OnCaptureGameSnapshot.Remove(key);
}

void UserGameMatchLogDatas::UnsubscribeAll() {
    // The handlers capture this, so none may be left in the static events once the part is
    // destroyed.
    UnsubscribeMatchHooks();
    const auto key = engine::EventKey::Tag(this);
    GameplaySignals::onStartGame.Remove(key);
    GameplaySignals::onEndGame.Remove(key);
    GameplaySignals::OnEndGame.Remove(key);
    GameplaySignals::OnStartGame.Remove(key);
}

std::pair<bool, LogLevelData*> UserGameMatchLogDatas::GetLogLevel(int level, LevelType levelType) {
    Ensure(logLevelData);
    // Both level and type must match, since one level number can have a history per type. The
    // pointer leads into the list; use it before another history is added.
    for (auto& history : *logLevelData)
        if (history && history->_level == level && history->_levelType == levelType) return {true, &*history};
    return {false, nullptr};
}

LogLevelData* UserGameMatchLogDatas::CreateASaveNewLogLevelInstance(int level, LevelType levelType) {
    // Does not look for an existing pair. Call GetLogLevel first: it returns the first match, so a
    // second history for the same pair would never be found.
    return &Ensure(logLevelData).emplace_back(std::move(*LogLevelData::Create(level, levelType, 0))).value();
}

LogMatchData* UserGameMatchLogDatas::PlayingMatchInstance() {
    if (!_playingMatchInstance) {
        engine::Log::Error("WORKING MATCH NULLLLLLL");
        _playingMatchInstance = LogMatchData::CreateInitial(-1, -1, LevelType::NONE, 0);
    }
    return _playingMatchInstance.get();
}

void UserGameMatchLogDatas::SetPlayingMatchInstance(std::unique_ptr<LogMatchData> record) {
    _playingMatchInstance = std::move(record);
}

int UserGameMatchLogDatas::TryGetPassengerIndex() {
    const std::optional<std::vector<int>> indices = GameplaySignals::GetAvailablePassengerVisualIndices();
    // -1 is the mark for no passenger, which SetResultTemporary relies on.
    if (!indices || indices->empty()) return -1;
    return indices->front();
}

void UserGameMatchLogDatas::StartGame(int level, LevelType levelType, int /*openExtraSlot*/) {
    auto [found, history] = GetLogLevel(level, levelType);
    if (!found) history = CreateASaveNewLogLevelInstance(level, levelType);
    // The attempt number is the count of matches closed so far: 0 for the first, 1 after one
    // close. An unclosed match is replaced here without entering the history or raising the count,
    // so the next one gets the same number.
    _playingMatchInstance = LogMatchData::CreateInitial(level, history->_attemp, levelType, 0);
    SubscribeMatchHooks();
    Save();
}

void UserGameMatchLogDatas::BeginGamePlay() {
    // Kept apart from the record's own _timeStart, which was set earlier in StartGame and is the
    // one durations use.
    _timeStartGame = FrameClock();
}

void UserGameMatchLogDatas::FailLevel(EndGameStatus s) {
    if (s != EndGameStatus::FULL_PARKINGLOT) return;
    // Runs before UserTempporaryEndGame on the same event, so the copy does not yet hold this
    // loss's result or duration. Being a copy, it leaves the playing record untouched by
    // listeners, and nothing is added to the history.
    std::unique_ptr<LogMatchData> copy = LogMatchData::Clone(*PlayingMatchInstance());
    const std::string snapshot = copy->_gameSnapshot.value_or(std::string());
    _onGameFailLogComplete.Invoke(*copy, snapshot);
}

void UserGameMatchLogDatas::UserTempporaryEndGame(EndGameStatus status) {
    const std::string result = LogMatch_AttempResultDetail::GetStringResult(status);
    const int passenger = TryGetPassengerIndex();
    LogMatchData* record = PlayingMatchInstance();
    record->SetResultTemporary(result, passenger);
    record->SetDuration();
}

void UserGameMatchLogDatas::UserClickCar(std::optional<int> busID, bool isMoveSuccess) {
    // Only taps that named a bus and set it moving are logged.
    if (!busID || !isMoveSuccess) return;
    PlayingMatchInstance()->AddSuccessVehicleClickRecord(*busID);
}

void UserGameMatchLogDatas::UserUseBoosting(int /*levelID*/, LevelType /*levelType*/,
                                            const std::string& boostingType, int passengerIndex,
                                            const std::string& reason, const std::string& sink) {
    // The level and type sent with the event are ignored; the use goes to whichever match is being
    // played.
    PlayingMatchInstance()->AddBoosterUsageRecord(boostingType, passengerIndex, reason, sink);
}

void UserGameMatchLogDatas::UserOpenExtraSlot(int slotIndex) {
    PlayingMatchInstance()->UnlockNewParkingSlot(slotIndex, TryGetPassengerIndex());
}

void UserGameMatchLogDatas::SaveGameSnapshot(const std::string& gameSnapshot) {
    PlayingMatchInstance()->TakeSnapshotOfGame(gameSnapshot);
}

void UserGameMatchLogDatas::CompleteLevel() {
    LogMatchData* playing = PlayingMatchInstance();
    const int level = playing->_level;
    const LevelType type = playing->_levelType;
    playing->SetDuration();
    std::unique_ptr<LogMatchData> clone = LogMatchData::Clone(*playing);
    // Copied out before the clone is moved into the history, so the text passed to listeners does
    // not depend on the stored record.
    const std::string snapshot = clone->_gameSnapshot.value_or(std::string());

    auto [found, history] = GetLogLevel(level, type);
    if (!found) {
        engine::Log::Error("CÓ LỖI XẢY RA: CompleteLevel");
        // The record goes to a catch-all history under level -1 but keeps its own _level. For the
        // placeholder (-1, NONE) the first close lands here and creates that history; later ones
        // find it in the lookup above.
        auto [errorFound, errorHistory] = GetLogLevel(LEVEL_ERROR, type);
        history = errorFound ? errorHistory : CreateASaveNewLogLevelInstance(LEVEL_ERROR, type);
    }
    LogMatchData* stored = history->LogNewMatch(std::move(clone));
    // The pointer is set because the clone was not null. Listeners run before Save, so what they
    // change in the stored record is part of what gets saved.
    _onGameLogComplete.Invoke(*stored, snapshot);
    UnsubscribeMatchHooks();
    Save();
}
