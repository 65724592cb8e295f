/*
 * Implements the reward kinds other than boosters: what a claim changes in the player's data, and
 * which text and icon stand for it. A typical claim stops without a record, finds the saved part
 * it feeds, adds to it and then raises the income report under a fixed currency label. Saved parts
 * and catalogues are looked up on each call and may be absent, so each lookup is tested before
 * use. Piggy-bank claims also leave a copy of their record in a process-wide queue for later
 * display.
 */
#include "data/RewardKinds.h"

#include "data/FeatureConfigs.h"
#include "data/FeatureSeams.h"
#include "data/GameAssetsConfigs.h"
#include "data/LevelConfigs.h"
#include "data/ProfileConfigs.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserCardsDatas.h"
#include "data/UserChestPointDatas.h"
#include "data/UserDailyModeDatas.h"
#include "data/UserGameDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserPiggyBankData.h"
#include "data/UserProfileDatas.h"
#include "data/UserStoreDatas.h"
#include "data/UserVIPDatas.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

namespace {

// An empty path means that no icon is configured, so the asset system is not asked for it.
std::shared_ptr<engine::Sprite> SpriteAt(const std::string& path) {
    return path.empty() ? nullptr : engine::Assets::Get<engine::Sprite>(path);
}

// The member pointer picks the sprite, so one null check serves every caller:
// GameAsset(&GameAssetsConfigs::sprLive) reads sprLive from the loaded asset, or gives null
// without one.
std::shared_ptr<engine::Sprite> GameAsset(SpriteRef GameAssetsConfigs::*field) {
    auto assets = GameAssetsConfigs::Instance();
    return assets ? ((*assets).*field).Get() : nullptr;
}

std::shared_ptr<engine::Sprite> PassIcon() {
    auto pass = BattlePassConfigs::Instance();
    return pass ? SpriteAt(pass->passIcon) : nullptr;
}

std::string Times(int64_t value) {
    return "x" + GameUtils::ToIddleUnitString(value);
}

// The entry stays null when the catalogue is absent or has no such id. The pointer remains good
// after the local shared_ptr goes because the asset loader keeps the catalogue.
const AvatarFrameConfig* CatalogueEntry(AvatarConfigType type, int32_t id) {
    auto catalogue = AvatarFrameConfigs::GetInstance(type);
    const AvatarFrameConfig* entry = nullptr;
    if (catalogue) catalogue->TryGetAvatarFrameConfig(id, entry);
    return entry;
}

std::shared_ptr<engine::Sprite> SpriteOf(const AvatarFrameConfig* entry) {
    return entry ? entry->Spr() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the piggy-bank entries

namespace {
// A function-local static is built on first use, so the queue is ready even if it is reached while
// other globals are still being set up.
std::deque<RewardConfig>& PiggyEntries() {
    static std::deque<RewardConfig> entries;
    return entries;
}
}  // namespace

void PiggyBankAnimationQueue::AddAction(const RewardConfig& record) {
    // Stores a copy, so the entry stays valid after the claimed record is changed or destroyed.
    PiggyEntries().push_back(record);
}

std::deque<RewardConfig> PiggyBankAnimationQueue::TakeAll() {
    // Hands over the entries and leaves the queue empty in one step, so each is delivered once.
    // One added while the caller works through the batch waits for the next call.
    return std::exchange(PiggyEntries(), {});
}

std::size_t PiggyBankAnimationQueue::Count() {
    return PiggyEntries().size();
}

// ---------------------------------------------------------------- Bag

int32_t RewardBag::BagId() const {
    return config ? config->id : 0;
}

// The leading :: is needed because this method has the same name as the type and hides it inside
// the class.
const ::BagConfig* RewardBag::BagConfig() const {
    auto bags = BagConfigs::Instance();
    return bags ? bags->GetBagConfigById(BagId()) : nullptr;
}

std::optional<RewardList> RewardBag::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    // The count is read again before each bag: opening one may change the record's owner.
    for (int64_t opened = 0; config && opened < config->value; ++opened)
        BagHandler::OpenBag(config->id, *config);
    // One report covers the whole claim: a record of 3 bags opens three and reports a single 3.
    // The amount is read after the loop, so it is the record's count at that moment.
    if (config) ReportIncome(where, "Bag", std::to_string(config->id), static_cast<double>(config->value));
    return std::nullopt;
}

std::string RewardBag::GetRewardName() {
    const ::BagConfig* bag = BagConfig();
    return bag ? bag->bagName : std::string();
}

std::string RewardBag::GetRewardValue() {
    return config ? Times(config->value) : std::string();
}

std::shared_ptr<engine::Sprite> RewardBag::GetRewardIcon() {
    const ::BagConfig* bag = BagConfig();
    return bag ? SpriteAt(bag->sprIcon) : nullptr;
}

// ---------------------------------------------------------------- Exp

std::optional<RewardList> RewardExp::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    if (UserLevelDatas* track = UserLevelDatas::Instance()) track->AddExp(expEarn());
    ReportIncome(where, "Exp", "Exp", static_cast<double>(expEarn()));
    return std::nullopt;
}

std::shared_ptr<engine::Sprite> RewardExp::GetRewardIcon() {
    auto levels = LevelConfigs::Instance();
    return levels ? SpriteAt(levels->sprIcon) : nullptr;
}

// ---------------------------------------------------------------- BattlePass

std::optional<RewardList> RewardBattlePass::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    // TICKET_INGAME feeds the same pass points through the same call, so a change to how points
    // are added affects both kinds.
    if (UserBattlePassDatas* pass = UserBattlePassDatas::Instance()) pass->AddBattlePassPoint(Point());
    ReportIncome(where, "PassPts", "PassPts", static_cast<double>(Point()));
    return std::nullopt;
}

std::string RewardBattlePass::GetRewardName() {
    // A fixed text: it does not go through the language tables and does not depend on the record.
    return "PassXP";
}

std::string RewardBattlePass::GetRewardValue() {
    return config ? Times(config->value) : std::string();
}

std::shared_ptr<engine::Sprite> RewardBattlePass::GetRewardIcon() {
    return PassIcon();
}

// ---------------------------------------------------------------- CardTier

const ::CardTierConfig* RewardCardTier::TierConfig() const {
    auto tiers = CardTierConfigs::Instance();
    // Without a tier the name is empty, the icon null and the colour white, so callers of the
    // colour need no check of their own.
    return tiers ? tiers->GetCardTier(TierId()) : nullptr;
}

std::optional<RewardList> RewardCardTier::OnClaim(const std::string& /*where*/) {
    engine::Log::Info(
        "This will generate a sample id 100 and 101. In the game, implement RNG system to get actually "
        "cards ");
    const auto amount = static_cast<int32_t>(config ? config->value : 0);
    // The second share is the remainder, not another half, so an odd amount keeps its total: 5
    // splits into 2 and 3.
    const int32_t half = amount / 2;
    return RewardList{RewardConfig(RewardType::CardSpecific, 100, half, 0),
                      RewardConfig(RewardType::CardSpecific, 101, amount - half, 0)};
}

std::string RewardCardTier::GetRewardName() {
    const ::CardTierConfig* tier = TierConfig();
    return tier ? tier->_cardTierName : std::string();
}

std::string RewardCardTier::GetRewardValue() {
    return config ? Times(config->value) : std::string();
}

std::shared_ptr<engine::Sprite> RewardCardTier::GetRewardIcon() {
    const ::CardTierConfig* tier = TierConfig();
    return tier ? tier->_sprReward.Get() : nullptr;
}

engine::Color RewardCardTier::GetRewardColor() const {
    const ::CardTierConfig* tier = TierConfig();
    return tier ? tier->_colorMain : engine::Color::white;
}

// ---------------------------------------------------------------- Avatar, Avatar_Frame

const ::AvatarFrameConfig* RewardAvatar::avatarConfig() const {
    return CatalogueEntry(AvatarConfigType::AVATARCONFIG, avatarId());
}

std::optional<RewardList> RewardAvatar::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    // An id of -1 stands for no avatar, so nothing is unlocked for it.
    if (avatarId() != -1)
        if (UserProfileDatas* profile = UserProfileDatas::Instance()) profile->UnlockAvatar(avatarId());
    // An avatar is unlocked, not counted, so the report carries 1 whatever the record's value is.
    ReportIncome(where, "Avatar", std::to_string(avatarId()), 1);
    return std::nullopt;
}

std::shared_ptr<engine::Sprite> RewardAvatar::GetRewardIcon() {
    return SpriteOf(avatarConfig());
}

const ::AvatarFrameConfig* RewardAvatarFrame::frameConfig() const {
    // The type has to be the frame one: the id lookup only rejects ids below 100, so a frame id
    // sought among the avatars would simply not be found.
    return CatalogueEntry(AvatarConfigType::FRAMECONFIG, frameId());
}

std::optional<RewardList> RewardAvatarFrame::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    // As with avatars, -1 unlocks nothing.
    if (frameId() != -1)
        if (UserProfileDatas* profile = UserProfileDatas::Instance()) profile->UnlockAvatarFrame(frameId());
    ReportIncome(where, "AvatarFr", std::to_string(frameId()), 1);
    return std::nullopt;
}

std::shared_ptr<engine::Sprite> RewardAvatarFrame::GetRewardIcon() {
    return SpriteOf(frameConfig());
}

// ---------------------------------------------------------------- No_Ads

std::optional<RewardList> RewardNoAds::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    if (UserStoreDatas* store = UserStoreDatas::Instance()) store->RemoveAds(true);
    // Removing ads is a switch without an amount; the record's value is not read and the report
    // carries 0.
    ReportIncome(where, "NoAds", "NoAds", 0);
    return std::nullopt;
}

std::shared_ptr<engine::Sprite> RewardNoAds::GetRewardIcon() {
    return GameAsset(&GameAssetsConfigs::sprNoAds);
}

// ---------------------------------------------------------------- Piggy_Bank

const BoosterConfig* RewardPiggyBank::Config() const {
    auto boosters = BoosterConfigs::Instance();
    // The bank is filled with gems, so the reward borrows the gem's catalogue record for its icon.
    return boosters ? boosters->GetBooster(BoosterType::Gem) : nullptr;
}

std::optional<RewardList> RewardPiggyBank::OnClaim(const std::string& /*where*/) {
    if (!config) return std::nullopt;
    if (UserPiggyBankData* bank = UserPiggyBankData::Instance())
        bank->AddGem(static_cast<int32_t>(config->value));
    // Queued after the gems are added, so whoever takes the entry finds the bank already updated.
    // This claim raises no income report.
    PiggyBankAnimationQueue::AddAction(*config);
    return std::nullopt;
}

std::string RewardPiggyBank::GetRewardValue() {
    return config ? Times(config->value) : std::string();
}

std::shared_ptr<engine::Sprite> RewardPiggyBank::GetRewardIcon() {
    const BoosterConfig* gem = Config();
    return gem ? gem->spr.Get() : nullptr;
}

// ---------------------------------------------------------------- Point_Chest

std::optional<RewardList> PointChessRewardAction::OnClaim(const std::string& /*where*/) {
    if (!config) return std::nullopt;
    // The points go to the chest track alone; no income report is raised, which is why the place
    // of the claim is unused.
    if (UserChestPointDatas* chest = UserChestPointDatas::Instance()) chest->AddPoint(pointValue());
    return std::nullopt;
}

// ---------------------------------------------------------------- CardSpecific

int32_t RewardCardSpecific::Amount() const {
    // Narrowed to int32 for the card store, so the record's value has to fit that range. The claim
    // and its report both use this number.
    return config ? static_cast<int32_t>(config->value) : 0;
}

std::optional<RewardList> RewardCardSpecific::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    if (UserCardsDatas* cards = UserCardsDatas::Instance()) cards->AddCard(CardID(), Amount(), true, {});
    ReportIncome(where, "Card", std::to_string(CardID()), Amount());
    return std::nullopt;
}

// ---------------------------------------------------------------- VIP_Point

std::optional<RewardList> RewardVIPPoint::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    // Points go in through AddVP, and the same pointEarn() is reported, so the two amounts cannot
    // drift apart.
    if (UserVIPDatas* vip = UserVIPDatas::Instance()) vip->AddVP(pointEarn());
    ReportIncome(where, "VIP", "VIP", static_cast<double>(pointEarn()));
    return std::nullopt;
}

std::shared_ptr<engine::Sprite> RewardVIPPoint::GetRewardIcon() {
    auto vip = VIPConfigs::Instance();
    return vip ? SpriteAt(vip->sprIcon) : nullptr;
}

// ---------------------------------------------------------------- LIVE, LIVE_UNLIMITED

std::optional<RewardList> RewardLive::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    // Takes the whole record, not an amount. RewardLiveUnlimited makes the same call, so the
    // record is all that tells plain lives from unlimited time.
    if (UserLiveDatas* lives = UserLiveDatas::Instance()) lives->Reward(*config);
    ReportIncome(where, "Live", "Live", static_cast<double>(config->value));
    return std::nullopt;
}

std::string RewardLive::GetRewardValue() {
    // Written out in full, without the unit shortening that Times applies to other amounts.
    return config ? engine::FormatText("x{0}", {config->value}) : std::string();
}

std::shared_ptr<engine::Sprite> RewardLive::GetRewardIcon() {
    return GameAsset(&GameAssetsConfigs::sprLive);
}

std::optional<RewardList> RewardLiveUnlimited::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    if (UserLiveDatas* lives = UserLiveDatas::Instance()) lives->Reward(*config);
    // Reports the record's value as it stands, in seconds, not the minutes that GetRewardValue
    // shows.
    ReportIncome(where, "UnlimitLive", "UnlimitLive", static_cast<double>(config->value));
    return std::nullopt;
}

std::string RewardLiveUnlimited::GetRewardValue() {
    // The value is in seconds and the division drops the rest: 1800 shows as "+30min", 90 as
    // "+1min" and 45 as "+0min".
    return config ? engine::FormatText("+{0}min", {config->value / 60}) : std::string();
}

std::shared_ptr<engine::Sprite> RewardLiveUnlimited::GetRewardIcon() {
    return GameAsset(&GameAssetsConfigs::sprLiveUnlimited);
}

// ---------------------------------------------------------------- TICKET_INGAME

std::optional<RewardList> RewardTicketInGame::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    if (UserBattlePassDatas* pass = UserBattlePassDatas::Instance()) pass->AddBattlePassPoint(Point());
    // The separate label is what tells tickets from RewardBattlePass in the income report, since
    // both end up as pass points.
    ReportIncome(where, "CarTicket", "CarTicket", static_cast<double>(Point()));
    return std::nullopt;
}

std::shared_ptr<engine::Sprite> RewardTicketInGame::GetRewardIcon() {
    return PassIcon();
}

// ---------------------------------------------------------------- Double_PassPoint

std::optional<RewardList> RewardDoublePassPoint::OnClaim(const std::string& /*where*/) {
    if (!config) return std::nullopt;
    // Passes the record itself, whose value is a time in seconds and not a number of points. No
    // income report is raised.
    if (UserBattlePassDatas* pass = UserBattlePassDatas::Instance()) pass->AddTimeDoublePoint(*config);
    return std::nullopt;
}

std::string RewardDoublePassPoint::GetRewardValue() {
    // Whole minutes, rounded down: 3600 gives "+60m" and 119 gives "+1m".
    return config ? engine::FormatText("+{0}m", {config->value / 60}) : std::string();
}

std::shared_ptr<engine::Sprite> RewardDoublePassPoint::GetRewardIcon() {
    auto pass = BattlePassConfigs::Instance();
    return pass ? SpriteAt(pass->x2PointRewardIcon) : nullptr;
}

void RewardDoublePassPoint::ShowDetail() {
    // Name and description come from the language tables, so the pop-up opens even without the
    // pass config; only its icon is then null.
    RewardDisplay::ShowRewardDetail(LanguageManager::GetString("X2PASSPOINT_NAME", LanguageCategory::Common),
                                    GetRewardIcon(),
                                    LanguageManager::GetString("X2PASSPOINT_DES", LanguageCategory::Common));
}

// ---------------------------------------------------------------- Ranking_Point, Daily_Challenge

std::optional<RewardList> RewardRankingPoint::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    if (UserRankingDatas* rankings = UserRankingDatas::Instance())
        rankings->TryAddPointToExistRank_FakeRank(Rank(), Point());
    // The monthly daily rank also moves the daily mode on by exactly 1, whatever the points are: a
    // reward of 50 adds 50 to the ranking and 1 here.
    if (Rank() == RankingID::MonthDailyRank)
        if (UserDailyModeDatas* daily = UserDailyModeDatas::Instance()) daily->AddPoint(1);
    // A rank without a name is reported by the record's id number, so the report's specificID is
    // not left empty.
    const std::string_view name = engine::EnumName(Rank());
    ReportIncome(where, "RankPoint", name.empty() ? std::to_string(config->id) : std::string(name),
                 static_cast<double>(Point()));
    return std::nullopt;
}

std::shared_ptr<engine::Sprite> RewardRankingPoint::GetRewardIcon() {
    return GameAsset(&GameAssetsConfigs::sprMonthRanking);
}

std::shared_ptr<engine::Sprite> RewardDailyChallenge::GetRewardIcon() {
    // Shares the monthly ranking sprite with RewardRankingPoint, so replacing that asset changes
    // both icons.
    return GameAsset(&GameAssetsConfigs::sprMonthRanking);
}
