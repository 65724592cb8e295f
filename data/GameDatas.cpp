/*
 * Builds, initialises and opens the root of the player's saved data and gives access to its parts.
 * One table of slots drives both Init and OpenGame, so the two passes visit the parts in the same
 * order. Each step on a part in these passes runs under a guard that turns an exception into log
 * entries; the part is then replaced by a fresh one and the pass goes on. The parts' own static
 * accessors go through the save manager to the root and on to the root's accessor, so they return
 * null only while there is no root.
 */
#include "data/GameDatas.h"

#include <array>
#include <exception>
#include <string>
#include <type_traits>

#include "data/SaveManager.h"
#include "platform/core/Log.h"

namespace {

// The new part is stored in its field before its Init runs, so an Init that comes back to the same
// accessor gets this object and does not make a second one. If Init throws, the exception reaches
// the caller and the part stays in the field; a later call returns it without running Init again.
template <class Part>
Part* Ensure(std::unique_ptr<Part>& part) {
    if (!part) {
        part = std::make_unique<Part>();
        part->Init();
    }
    return part.get();
}

// One part of the root, as the opening and the fresh profile see it.
struct PartSlot {
    // Only names the part in the log; the member pointers given to Slot choose the part itself.
    int key;
    BaseUserData* (*field)(GameDatas&);     // the part as it is, possibly none
    BaseUserData* (*accessor)(GameDatas&);  // the part, made fresh when missing
    void (*rebuild)(GameDatas&);            // a newly constructed part in its place (no Init)
};

// Both member pointers are template arguments, so the lambdas capture nothing and convert to the
// plain function pointers of PartSlot. The two must belong to the same part, because OpenPart
// opens through the accessor but rebuilds through the field.
template <auto Member, auto Accessor>
PartSlot Slot(int key) {
    return PartSlot{
        key,
        [](GameDatas& g) -> BaseUserData* { return (g.*Member).get(); },
        [](GameDatas& g) -> BaseUserData* { return (g.*Accessor)(); },
        [](GameDatas& g) {
            using Part = typename std::remove_reference_t<decltype(g.*Member)>::element_type;
            // The assignment destroys the old part, so a pointer taken before it dangles and the
            // field has to be read again.
            g.*Member = std::make_unique<Part>();
        },
    };
}

// The order of construction, Init and opening: the wallet and the user info first, then keys 1 to
// 5, 7, 8 and 10 to 23. The rooms (key 9) take part in none of them.
const std::array<PartSlot, 23>& Parts() {
    using G = GameDatas;
    // Built on the first call. The array size must follow the number of rows: with a row too few,
    // the last slot would be zeroed and InitPart would call its null function pointers.
    static const std::array<PartSlot, 23> parts = {
        Slot<&G::userBooster, &G::UserBoosters>(0),
        Slot<&G::userInfo, &G::UserInfoDatas>(6),
        Slot<&G::battelPass, &G::BattlePassDatas>(1),
        Slot<&G::missions, &G::MissionDatas>(2),
        Slot<&G::wheels, &G::WheelDatas>(3),
        Slot<&G::bags, &G::BagDatas>(4),
        Slot<&G::level, &G::LevelDatas>(5),
        Slot<&G::achievement, &G::AchievementDatas>(7),
        Slot<&G::dailyRewards, &G::DailyRewardDatas>(8),
        Slot<&G::storeDatas, &G::StoreData>(10),
        Slot<&G::profileDatas, &G::ProfileDatas>(11),
        Slot<&G::adsBonusDatas, &G::AdsBonusDatas>(12),
        Slot<&G::eventDatas, &G::EventDatas>(13),
        Slot<&G::packageDatas, &G::PackageDatas>(14),
        Slot<&G::pointChestDatas, &G::PointChestDatas>(15),
        Slot<&G::userGameDatas, &G::UserGameDatas>(16),
        Slot<&G::userRankDatas, &G::UserRankDatas>(17),
        Slot<&G::userPiggyBankData, &G::UserPiggyBankData>(18),
        Slot<&G::userIdleIncomeData, &G::UserIdleData>(19),
        Slot<&G::userVIPData, &G::UserVIPData>(20),
        Slot<&G::userCardsData, &G::UserCardsData>(21),
        Slot<&G::userBehaviorData, &G::UserBehaviorData>(22),
        Slot<&G::userDailyModeData, &G::UserDailyModeData>(23),
    };
    return parts;
}

// Runs one step of one part; a failure is logged with what happens next, and false returned.
template <class Step>
bool Guarded(Step&& step, const std::string& afterFailure) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what());
    } catch (...) {
        // A thrown object that is not a std::exception carries no text that could be logged.
        engine::Log::Exception("unknown exception");
    }
    // The exception's own text is logged first, then the line that says which part failed and what
    // follows.
    engine::Log::Error(afterFailure);
    return false;
}

// Failed("Init", 4, "it is replaced by a fresh part") gives "GameDatas: Init of the part at key 4
// failed; it is replaced by a fresh part". Callers pass the result as an argument, so the text is
// built even when the step succeeds.
std::string Failed(const char* step, int key, const char* then) {
    return std::string("GameDatas: ") + step + " of the part at key " + std::to_string(key) + " failed; " +
           then;
}

// One bad part or configuration must not stop the start of the game: the part that failed is
// replaced by a fresh one, which is tried once more; a second failure leaves it as constructed.
void InitPart(GameDatas& root, const PartSlot& slot) {
    BaseUserData* part = slot.field(root);
    // An empty field stays empty here; the accessor fills it, with an Init of its own, when the
    // part is first asked for.
    if (!part) return;
    if (Guarded([&] { part->Init(); }, Failed("Init", slot.key, "it is replaced by a fresh part"))) return;
    slot.rebuild(root);
    // Reads the field again because rebuild has destroyed the object that part points to. The
    // result is ignored: there is no third try, and the field holds a part either way.
    Guarded([&] { slot.field(root)->Init(); },
            Failed("Init", slot.key, "the fresh part is kept as constructed"));
}

// Goes through the accessor, so a part that a loaded save lacks is constructed and given Init
// before its OpenGame, and an exception from that Init is caught here as well. When OpenGame of
// the bags (key 4) throws, they are rebuilt, given Init by InitPart and opened a second time; if
// that throws too, they stay in place unopened and the pass moves on to key 5.
void OpenPart(GameDatas& root, const PartSlot& slot) {
    if (Guarded([&] { slot.accessor(root)->OpenGame(); },
                Failed("OpenGame", slot.key, "it is replaced by a fresh part")))
        return;
    // Whatever the failed part had loaded is lost here, and the Save at the end of
    // GameDatas::OpenGame asks for a write with the fresh part in its place.
    slot.rebuild(root);
    InitPart(root, slot);
    // The field cannot be empty at this point: rebuild filled it, and InitPart either keeps that
    // part or puts another in its place.
    Guarded([&] { slot.field(root)->OpenGame(); },
            Failed("OpenGame", slot.key, "the fresh part stays unopened"));
}

// With a root present, asking for a part can construct it and run its Init, so the call is more
// than a plain read. Callers have to test for null, which stands for a root that does not exist
// yet.
template <class Part, Part* (GameDatas::*Accessor)()>
Part* FromRoot() {
    GameDatas* root = GameDatas::Instance();
    return root ? (root->*Accessor)() : nullptr;
}

}  // namespace

// Follows the row order of Parts(). A part that has a slot there but no line here would be skipped
// by Init and made later by its accessor.
GameDatas::GameDatas() {
    userBooster = std::make_unique<::UserBoosters>();
    userInfo = std::make_unique<::UserInfoDatas>();
    battelPass = std::make_unique<UserBattlePassDatas>();
    missions = std::make_unique<UserDailyMissionDatas>();
    wheels = std::make_unique<UserWheelDatas>();
    bags = std::make_unique<UserBagDatas>();
    level = std::make_unique<UserLevelDatas>();
    achievement = std::make_unique<UserAchievementDatas>();
    dailyRewards = std::make_unique<UserDailyRewardDatas>();
    storeDatas = std::make_unique<UserStoreDatas>();
    profileDatas = std::make_unique<UserProfileDatas>();
    adsBonusDatas = std::make_unique<UserAdsBonusDatas>();
    eventDatas = std::make_unique<UserEventDatas>();
    packageDatas = std::make_unique<UserPackageDatas>();
    pointChestDatas = std::make_unique<UserChestPointDatas>();
    userGameDatas = std::make_unique<::UserGameDatas>();
    userRankDatas = std::make_unique<UserRankingDatas>();
    userPiggyBankData = std::make_unique<::UserPiggyBankData>();
    userIdleIncomeData = std::make_unique<UserIdleIncomeDatas>();
    userVIPData = std::make_unique<UserVIPDatas>();
    userCardsData = std::make_unique<UserCardsDatas>();
    userBehaviorData = std::make_unique<UserBehaviorDatas>();
    userDailyModeData = std::make_unique<UserDailyModeDatas>();
}

// The root belongs to nobody else while its Init runs, so a part's Init that calls another part's
// static Instance does not reach this root. OpenGame is left to the caller.
std::unique_ptr<GameDatas> GameDatas::Create() {
    auto root = std::make_unique<GameDatas>();
    root->Init();
    return root;
}

void GameDatas::Init() {
    BaseUserData::Init();
    for (const PartSlot& slot : Parts()) InitPart(*this, slot);
}

void GameDatas::OpenGame() {
    BaseUserData::OpenGame();
    for (const PartSlot& slot : Parts()) OpenPart(*this, slot);
    // Comes after the loop so that the write covers the parts made, changed or replaced while
    // opening.
    Save();
}

// Looks the root up anew on each call, so a root that the manager exchanges is seen at once.
GameDatas* GameDatas::Instance() {
    SaveManager* manager = SaveManager::Instance();
    return manager ? manager->GameDatas() : nullptr;
}

::UserBoosters* GameDatas::UserBoosters() {
    // The root keeps ownership. The pointer is good until the field is filled anew, which rebuild
    // does when a step of Init or OpenGame fails.
    return Ensure(userBooster);
}
UserBattlePassDatas* GameDatas::BattlePassDatas() {
    return Ensure(battelPass);
}
UserDailyMissionDatas* GameDatas::MissionDatas() {
    return Ensure(missions);
}
UserWheelDatas* GameDatas::WheelDatas() {
    return Ensure(wheels);
}
UserBagDatas* GameDatas::BagDatas() {
    return Ensure(bags);
}
UserLevelDatas* GameDatas::LevelDatas() {
    return Ensure(level);
}
::UserInfoDatas* GameDatas::UserInfoDatas() {
    return Ensure(userInfo);
}
UserAchievementDatas* GameDatas::AchievementDatas() {
    return Ensure(achievement);
}
UserDailyRewardDatas* GameDatas::DailyRewardDatas() {
    return Ensure(dailyRewards);
}
// The rooms have no slot in Parts(), so the guarded passes do not reach them: they are made by
// this call when the field is empty, and an exception from their Init goes to the caller.
UserRoomDatas* GameDatas::RoomDatas() {
    return Ensure(roomDatas);
}
UserStoreDatas* GameDatas::StoreData() {
    return Ensure(storeDatas);
}
UserProfileDatas* GameDatas::ProfileDatas() {
    return Ensure(profileDatas);
}
UserAdsBonusDatas* GameDatas::AdsBonusDatas() {
    return Ensure(adsBonusDatas);
}
UserEventDatas* GameDatas::EventDatas() {
    return Ensure(eventDatas);
}
UserPackageDatas* GameDatas::PackageDatas() {
    return Ensure(packageDatas);
}
UserChestPointDatas* GameDatas::PointChestDatas() {
    return Ensure(pointChestDatas);
}
::UserGameDatas* GameDatas::UserGameDatas() {
    return Ensure(userGameDatas);
}
UserRankingDatas* GameDatas::UserRankDatas() {
    return Ensure(userRankDatas);
}
::UserPiggyBankData* GameDatas::UserPiggyBankData() {
    return Ensure(userPiggyBankData);
}
UserIdleIncomeDatas* GameDatas::UserIdleData() {
    return Ensure(userIdleIncomeData);
}
UserVIPDatas* GameDatas::UserVIPData() {
    return Ensure(userVIPData);
}
UserCardsDatas* GameDatas::UserCardsData() {
    return Ensure(userCardsData);
}
UserBehaviorDatas* GameDatas::UserBehaviorData() {
    return Ensure(userBehaviorData);
}
UserDailyModeDatas* GameDatas::UserDailyModeData() {
    return Ensure(userDailyModeData);
}

// ---------------------------------------------------------------- the parts' own accessors

::UserBoosters* UserBoosters::Instance() {
    // A part may use another part's Instance while the root is being opened. The other part is
    // then present but not yet opened if its slot comes later, as the level (key 5) does for the
    // wallet (key 0).
    return FromRoot<::UserBoosters, &GameDatas::UserBoosters>();
}
UserBattlePassDatas* UserBattlePassDatas::Instance() {
    return FromRoot<UserBattlePassDatas, &GameDatas::BattlePassDatas>();
}
UserDailyMissionDatas* UserDailyMissionDatas::Instance() {
    return FromRoot<UserDailyMissionDatas, &GameDatas::MissionDatas>();
}
UserWheelDatas* UserWheelDatas::Instance() {
    return FromRoot<UserWheelDatas, &GameDatas::WheelDatas>();
}
UserBagDatas* UserBagDatas::Instance() {
    return FromRoot<UserBagDatas, &GameDatas::BagDatas>();
}
UserLevelDatas* UserLevelDatas::Instance() {
    return FromRoot<UserLevelDatas, &GameDatas::LevelDatas>();
}
::UserInfoDatas* UserInfoDatas::Instance() {
    return FromRoot<::UserInfoDatas, &GameDatas::UserInfoDatas>();
}
UserAchievementDatas* UserAchievementDatas::Instance() {
    return FromRoot<UserAchievementDatas, &GameDatas::AchievementDatas>();
}
UserDailyRewardDatas* UserDailyRewardDatas::Instance() {
    return FromRoot<UserDailyRewardDatas, &GameDatas::DailyRewardDatas>();
}
UserRoomDatas* UserRoomDatas::Instance() {
    return FromRoot<UserRoomDatas, &GameDatas::RoomDatas>();
}
UserStoreDatas* UserStoreDatas::Instance() {
    return FromRoot<UserStoreDatas, &GameDatas::StoreData>();
}
UserProfileDatas* UserProfileDatas::Instance() {
    return FromRoot<UserProfileDatas, &GameDatas::ProfileDatas>();
}
UserAdsBonusDatas* UserAdsBonusDatas::Instance() {
    return FromRoot<UserAdsBonusDatas, &GameDatas::AdsBonusDatas>();
}
UserEventDatas* UserEventDatas::Instance() {
    return FromRoot<UserEventDatas, &GameDatas::EventDatas>();
}
UserPackageDatas* UserPackageDatas::Instance() {
    return FromRoot<UserPackageDatas, &GameDatas::PackageDatas>();
}
UserChestPointDatas* UserChestPointDatas::Instance() {
    return FromRoot<UserChestPointDatas, &GameDatas::PointChestDatas>();
}
::UserGameDatas* UserGameDatas::Instance() {
    return FromRoot<::UserGameDatas, &GameDatas::UserGameDatas>();
}
UserRankingDatas* UserRankingDatas::Instance() {
    return FromRoot<UserRankingDatas, &GameDatas::UserRankDatas>();
}
::UserPiggyBankData* UserPiggyBankData::Instance() {
    return FromRoot<::UserPiggyBankData, &GameDatas::UserPiggyBankData>();
}
UserIdleIncomeDatas* UserIdleIncomeDatas::Instance() {
    return FromRoot<UserIdleIncomeDatas, &GameDatas::UserIdleData>();
}
UserVIPDatas* UserVIPDatas::Instance() {
    return FromRoot<UserVIPDatas, &GameDatas::UserVIPData>();
}
UserCardsDatas* UserCardsDatas::Instance() {
    return FromRoot<UserCardsDatas, &GameDatas::UserCardsData>();
}
UserBehaviorDatas* UserBehaviorDatas::Instance() {
    return FromRoot<UserBehaviorDatas, &GameDatas::UserBehaviorData>();
}
// The last link for a part. A new one needs a field and key in the header, a line in the
// constructor, a slot in Parts() with the array size raised, a root accessor and an Instance like
// this.
UserDailyModeDatas* UserDailyModeDatas::Instance() {
    return FromRoot<UserDailyModeDatas, &GameDatas::UserDailyModeData>();
}
