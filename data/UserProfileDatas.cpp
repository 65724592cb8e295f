/*
 * Keeps the lists of owned avatars and frames and passes statistics calls on to a statistics part
 * that is created on demand. An unlock appends a record, raises the event for that kind and then
 * the general one, advances a collection mission and saves. Changing a new mark goes through the
 * same events and save, but no mission. Opponent profiles start from the same Init, then swap
 * their lists for random catalogue draws without raising events.
 */
#include "data/UserProfileDatas.h"

#include <algorithm>
#include <charconv>

#include "data/FeatureSeams.h"
#include "data/ProfileConfigs.h"
#include "platform/core/Random.h"

engine::Event<int32_t> UserProfileDatas::_onUnlockAvatarCb;
engine::Event<int32_t> UserProfileDatas::_onUnlockAvatarFrameCb;
engine::Event<> UserProfileDatas::onAnyUserDataChange;

namespace {
// The two default ids also serve as the lower bounds of the id ranges, so changing either one
// moves the border that lookups use.
constexpr int32_t kFirstAvatar = AvatarFrameConfigs::DEFAULT_AVATAR_ID;
constexpr int32_t kFirstFrame = AvatarFrameConfigs::DEFAULT_FRAME_ID;

using Entries = engine::save::List<UserAvatarFrameData>;

// Linear scan that skips null entries. The list keeps ownership; since it holds pointers, a
// returned record stays put when the list grows, but dies when the list is rebuilt.
UserAvatarFrameData* Find(const Entries& list, int32_t id) {
    if (!list) return nullptr;
    for (const auto& entry : *list)
        if (entry && entry->_id == id) return entry.get();
    return nullptr;
}

std::vector<int32_t> Ids(const Entries& list, bool onlyNew) {
    std::vector<int32_t> ids;
    if (!list) return ids;
    for (const auto& entry : *list)
        if (entry && (!onlyNew || entry->isNew)) ids.push_back(entry->_id);
    return ids;
}

// Never returns null: without a catalogue or a drawn entry the record gets id 0, which lies below
// the avatar range.
std::unique_ptr<UserAvatarFrameData> RandomOf(AvatarConfigType type) {
    auto catalogue = AvatarFrameConfigs::GetInstance(type);
    const AvatarFrameConfig* entry = catalogue ? catalogue->GetRandomConfig() : nullptr;
    return std::make_unique<UserAvatarFrameData>(entry ? entry->Id : 0);
}

// Draws with replacement and drops repeats, so the result can be shorter than the number of draws:
// 101, 105, 101 gives 101, 105. Zero draws give an empty set.
UserAvatarFrameData::OrderedSet RandomSet(AvatarConfigType type, int times) {
    UserAvatarFrameData::OrderedSet set;
    for (int i = 0; i < times; ++i) {
        auto drawn = RandomOf(type);
        drawn->ViewNew(false);
        const int32_t id = drawn->_id;
        if (std::none_of(set.begin(), set.end(), [id](const auto& e) { return e->_id == id; }))
            set.push_back(std::move(drawn));
    }
    return set;
}

int CatalogueSize(AvatarConfigType type) {
    auto catalogue = AvatarFrameConfigs::GetInstance(type);
    return catalogue ? static_cast<int>(catalogue->avatarFrameConfigs.size()) : 0;
}

// The owned set becomes the drawn one, with the first owned entry kept when it was not drawn.
void ReplaceWithRandom(Entries& list, UserAvatarFrameData::OrderedSet drawn) {
    if (list && !list->empty() && list->front()) {
        // With 100 owned first and 104, 101 drawn, the new list is 104, 101, 100. The kept record
        // moves over with its own new mark, whereas drawn ones arrive with theirs cleared.
        const int32_t first = list->front()->_id;
        if (std::none_of(drawn.begin(), drawn.end(), [first](const auto& e) { return e->_id == first; }))
            drawn.push_back(std::move(list->front()));
    }
    // Emplacing destroys the old list, so the first record has to be moved out before this.
    list.emplace();
    for (auto& entry : drawn) list->push_back(std::move(entry));
}
}  // namespace

// ---------------------------------------------------------------- owned entries

std::unique_ptr<UserAvatarFrameData> UserAvatarFrameData::CreateRandomAvatar() {
    return RandomOf(AvatarConfigType::AVATARCONFIG);
}
std::unique_ptr<UserAvatarFrameData> UserAvatarFrameData::CreateRandomAvatarFrame() {
    return RandomOf(AvatarConfigType::FRAMECONFIG);
}
UserAvatarFrameData::OrderedSet UserAvatarFrameData::GetDicRandomAvatar(int randomTimes) {
    return RandomSet(AvatarConfigType::AVATARCONFIG, randomTimes);
}
UserAvatarFrameData::OrderedSet UserAvatarFrameData::GetDicRandomAvatarFrame(int randomTimes) {
    return RandomSet(AvatarConfigType::FRAMECONFIG, randomTimes);
}

// ---------------------------------------------------------------- the part

void UserProfileDatas::Init() {
    BaseUserData::Init();
    // Starting from empty lists keeps a repeated Init from duplicating entries. The records below
    // are pushed directly instead of through the unlock methods, so no events or mission steps are
    // triggered.
    avatarDatas.emplace();
    frameDatas.emplace();
    if (auto avatars = AvatarFrameConfigs::GetInstance(AvatarConfigType::AVATARCONFIG))
        for (const AvatarFrameConfig* entry : avatars->GetAvatarFrameConfigByUnlocked({}))
            avatarDatas->push_back(std::make_unique<UserAvatarFrameData>(entry->Id));
    if (auto frames = AvatarFrameConfigs::GetInstance(AvatarConfigType::FRAMECONFIG))
        for (const AvatarFrameConfig* entry : frames->GetAvatarFrameConfigByUnlocked({}))
            frameDatas->push_back(std::make_unique<UserAvatarFrameData>(entry->Id));
    statsDatas = std::make_unique<UserStatsDatas>();
    statsDatas->Init();
}

void UserProfileDatas::OpenGame() {
    BaseUserData::OpenGame();
    // Uses the accessor rather than the field, so a profile without statistics gets initialised
    // ones before they are opened.
    StatsDatas()->OpenGame();
}

// The profile keeps ownership of the result. Statistics made here are initialised but not opened;
// only OpenGame does that.
UserStatsDatas* UserProfileDatas::StatsDatas() {
    if (!statsDatas) {
        statsDatas = std::make_unique<UserStatsDatas>();
        statsDatas->Init();
    }
    return statsDatas.get();
}

// The id alone picks the list: 99 gives null, 150 searches the avatars, 300 searches the frames.
UserAvatarFrameData* UserProfileDatas::GetAvatarNFrameDataById(int32_t avatarId) {
    if (avatarId < kFirstAvatar) return nullptr;
    return avatarId < kFirstFrame ? Find(avatarDatas, avatarId) : Find(frameDatas, avatarId);
}

bool UserProfileDatas::TryGetAvatarFrame(int32_t avatarId, UserAvatarFrameData*& entry) {
    // The caller's pointer is overwritten even on failure, when it becomes null.
    entry = GetAvatarNFrameDataById(avatarId);
    return entry != nullptr;
}

// Returns false without event, mission step or save when the lookup already finds the id.
bool UserProfileDatas::UnlockAvatar(int32_t avatarId) {
    if (GetAvatarNFrameDataById(avatarId)) return false;
    if (!avatarDatas) avatarDatas.emplace();
    avatarDatas->push_back(std::make_unique<UserAvatarFrameData>(avatarId));
    // Raised after the record is in the list, so a listener can already look the new avatar up.
    OnUnlockAvatarInvoke(avatarId);
    MissionRouter::DoMissionStep(MissionType::COLLECT_AVATAR, 1);
    Save();
    return true;
}

// Same order as UnlockAvatar: record first, then events, mission step and save.
bool UserProfileDatas::UnlockAvatarFrame(int32_t frameId) {
    if (GetAvatarNFrameDataById(frameId)) return false;
    if (!frameDatas) frameDatas.emplace();
    frameDatas->push_back(std::make_unique<UserAvatarFrameData>(frameId));
    OnUnlockAvatarFrameInvoke(frameId);
    MissionRouter::DoMissionStep(MissionType::COLLECT_FRAME, 1);
    Save();
    return true;
}

// Also raised when only a new mark changes, so listeners must not take each call as a newly gained
// avatar. The specific event runs before the general one.
void UserProfileDatas::OnUnlockAvatarInvoke(int32_t avatarId) {
    _onUnlockAvatarCb.Invoke(avatarId);
    onAnyUserDataChange.Invoke();
}

void UserProfileDatas::OnUnlockAvatarFrameInvoke(int32_t frameID) {
    _onUnlockAvatarFrameCb.Invoke(frameID);
    onAnyUserDataChange.Invoke();
}

bool UserProfileDatas::IsHasAvatarNew() const {
    return !Ids(avatarDatas, true).empty();
}
bool UserProfileDatas::IsHasFrameNew() const {
    return !Ids(frameDatas, true).empty();
}
std::vector<int32_t> UserProfileDatas::GetNewAvatarIds() const {
    return Ids(avatarDatas, true);
}
std::vector<int32_t> UserProfileDatas::GetNewFrameIds() const {
    return Ids(frameDatas, true);
}

bool UserProfileDatas::SetAvatarFrameNew(int32_t avatarNFrameId, bool isNew) {
    UserAvatarFrameData* entry = GetAvatarNFrameDataById(avatarNFrameId);
    if (!entry) return false;
    // No comparison with the old mark is made: setting the same value again still raises the
    // events and saves.
    entry->ViewNew(isNew);
    if (avatarNFrameId < kFirstFrame)
        OnUnlockAvatarInvoke(avatarNFrameId);
    else
        OnUnlockAvatarFrameInvoke(avatarNFrameId);
    Save();
    return true;
}

// The text is expected to be an avatar id in decimal, despite the parameter's name. An id already
// owned under the same text is refused before parsing.
bool UserProfileDatas::TryAddAvatar(const std::string& _avatarUrl) {
    for (int32_t id : Ids(avatarDatas, false))
        if (std::to_string(id) == _avatarUrl) return false;
    int32_t id = 0;
    // The whole text must be consumed: "101" parses, while "101x", " 101" and a number too large
    // for 32 bits are refused.
    const auto parsed = std::from_chars(_avatarUrl.data(), _avatarUrl.data() + _avatarUrl.size(), id);
    if (_avatarUrl.empty() || parsed.ec != std::errc() || parsed.ptr != _avatarUrl.data() + _avatarUrl.size())
        return false;
    if (!avatarDatas) avatarDatas.emplace();
    auto entry = std::make_unique<UserAvatarFrameData>(id);
    // The constructor marks each record new, so the mark has to be cleared explicitly.
    entry->ViewNew(false);
    avatarDatas->push_back(std::move(entry));
    return true;
}

// Returns false and leaves the existing record, including its new mark, untouched when the frame
// is already owned.
bool UserProfileDatas::TryAddFrame(int32_t _avatarFrameId) {
    if (Find(frameDatas, _avatarFrameId)) return false;
    if (!frameDatas) frameDatas.emplace();
    auto entry = std::make_unique<UserAvatarFrameData>(_avatarFrameId);
    entry->ViewNew(false);
    frameDatas->push_back(std::move(entry));
    return true;
}

// This and the forwarders below go through StatsDatas(), so missing statistics are created before
// the call. The result is passed back unchanged, and no save is asked for here.
bool UserProfileDatas::SetStatsWhenEndGameWithPoint(StatsMode mode, bool winGame, int point) {
    return StatsDatas()->SetStatsWhenEndGameWithPoint(mode, winGame, point);
}
bool UserProfileDatas::SetStatsWhenJoinGame(StatsMode mode, double value) {
    return StatsDatas()->SetStatsWhenJoinGame(mode, value);
}
bool UserProfileDatas::SetStatsByModeAndFieldAlongAllModes(StatsMode mode, StatsFieldActionType kind,
                                                           double value) {
    return StatsDatas()->SetStatsByModeAndFieldAlongAllModes(mode, kind, value);
}
bool UserProfileDatas::SetStatsByModeAndField(StatsMode mode, StatsFieldActionType kind, double value) {
    return StatsDatas()->SetStatsByModeAndField(mode, kind, value);
}
bool UserProfileDatas::SetMaxStatsByModeAndField(StatsMode mode, StatsFieldActionType kind, double value) {
    return StatsDatas()->SetMaxStatsByModeAndField(mode, kind, value);
}
bool UserProfileDatas::AddStatsByModeAndField(StatsMode mode, StatsFieldActionType kind, double addValue) {
    return StatsDatas()->AddStatsByModeAndField(mode, kind, addValue);
}
std::string UserProfileDatas::GetStatByModeAndField(StatsMode mode, StatsFieldActionType kind) {
    return StatsDatas()->GetStatByModeAndField(mode, kind);
}

std::unique_ptr<UserProfileDatas> UserProfileDatas::CreateRandomBotData() {
    auto bot = std::make_unique<UserProfileDatas>();
    bot->Init();
    UserProfileDatas* player = UserProfileDatas::Instance();
    // The opponent's statistics are built from the player's; before the root exists there is no
    // player and null is passed instead.
    bot->StatsDatas()->CreateOpponentDatas(player ? player->StatsDatas() : nullptr);
    // Must follow Init, which fills the lists whose first entries are carried over.
    bot->CreateOpponentAvatarFrameDatas();
    return bot;
}

// Draw counts are random and bounded by the catalogue size. When the count is zero, only the first
// entry owned so far remains.
void UserProfileDatas::CreateOpponentAvatarFrameDatas() {
    const int avatarDraws = engine::Random::Range(0, CatalogueSize(AvatarConfigType::AVATARCONFIG));
    ReplaceWithRandom(avatarDatas, UserAvatarFrameData::GetDicRandomAvatar(avatarDraws));
    const int frameDraws = engine::Random::Range(0, CatalogueSize(AvatarConfigType::FRAMECONFIG));
    ReplaceWithRandom(frameDatas, UserAvatarFrameData::GetDicRandomAvatarFrame(frameDraws));
}
