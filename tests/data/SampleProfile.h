/*
 * Builds one GameDatas tree in memory, with small helpers making the parts that recur: reward
 * ladders, missions, mission lists and match logs. Each helper returns a unique_ptr that Profile
 * moves into the tree, so the returned root owns everything. The values written here come from
 * constants, loop indexes and scale, with no clock or random source, so equal scales write equal
 * values. Parts reached by dereferencing a member of the root must already exist once its
 * constructor has run, and lists that start absent are emplaced before anything is pushed.
 */
#pragma once
// A root with every saved class present and filled with values other than the constructor's,
// for round trips, truncation tests and the save benchmark. scale sets the length of the lists.
#include <memory>
#include <string>

#include "data/GameDatas.h"

namespace sample {

// Serves classes that can be built without arguments; those whose constructor needs an id, type or
// slot go through std::make_unique directly.
template <class T>
std::unique_ptr<T> Make() {
    return std::make_unique<T>();
}

// The seed sets the progress and is not tied to the number of steps, so the current step may lie
// beyond the list. Ladder(5, 3) gives steps 0 to 4, LOCK at even and CLAIM at odd indexes, current
// step 3 and current value 3007.
inline std::unique_ptr<RewardStepDatas> Ladder(int steps, int seed) {
    auto ladder = Make<RewardStepDatas>();
    for (int i = 0; i < steps; ++i) {
        auto step = Make<RewardStepData>();
        step->step = i;
        step->status = i % 2 ? RewardStepStatus::CLAIM : RewardStepStatus::LOCK;
        ladder->rewards->push_back(std::move(step));
    }
    ladder->currentStep = seed;
    // The added 7 keeps the value from being 0 when the seed is 0, as it is for the first event's
    // ladder.
    ladder->currentValue = 1000LL * seed + 7;
    return ladder;
}

// The result depends on i alone, so lists that each count from 0 hold equal missions. Mission(3)
// has id 1003, type 4, value 5000000003, is unclaimed, and its guid ends in 3. The index must not
// be negative.
inline std::unique_ptr<MissionData> Mission(int i) {
    auto m = Make<MissionData>();
    m->missionId = 1000 + i;
    // Keeps the type within 1 to 25: i = 24 gives 25 and i = 25 starts again at 1.
    m->type = static_cast<MissionType>(1 + i % 25);
    // Too large for 32 bits, so a member or a reader that narrows the value would be noticed.
    m->currentValue = 5000000000LL + i;
    m->isClaim = i % 2 == 0;
    // The remainder adds exactly one digit, which keeps the text at 36 characters for every index.
    m->guidId = "0f8fad5b-d9cb-469f-a165-70867728950" + std::to_string(i % 10);
    return m;
}

inline std::unique_ptr<UserBattlePassMissionDatas> PassMissions(BattlePassMissionType type, int n) {
    auto list = std::make_unique<UserBattlePassMissionDatas>(type);
    for (int i = 0; i < n; ++i) list->missions->push_back(Mission(i));
    // Adding the type's number gives the daily, weekly and purchase lists different start times,
    // so swapped lists can be told apart.
    list->timeStart = 638000000000000000LL + static_cast<int>(type);
    return list;
}

// Even attempts are lost and odd ones won. Profile passes attempts 0 and 1, so each logged level
// holds one of each.
inline std::unique_ptr<LogMatchData> Match(int level, int attempt, int taps) {
    auto match = Make<LogMatchData>();
    match->_level = level;
    match->_finalResult = attempt % 2 ? "Win" : "Lose";
    match->_passengerIndexWhenResult = 17;
    for (int i = 0; i < 2; ++i) {
        // The in_place tag builds the held object at once, so the arrow below has something to
        // reach. The reference is used only within this pass, because a later emplace_back may
        // move the elements.
        auto& detail = match->_detailedResult->emplace_back(std::in_place);
        detail->_result = i ? "Win" : "Lose";
        // Gives -1 and then 0, so a negative index is covered too.
        detail->_passengerIndexWhenResult = i - 1;
    }
    match->_attemp = attempt;
    match->_levelType = LevelType::RANKING;
    auto& usage = match->_boosterUsage->emplace_back(std::in_place);
    usage->_boostType = "SortCar";
    usage->_passengerIndex = 3;
    usage->_reason = "BoostGame";
    usage->_sink = "Own";
    auto& slot = match->_slotsAdding->emplace_back(std::in_place);
    slot->_slotIndex = 5;
    slot->_passengetIndex = -1;
    // Evaluated as (i * 37) % 300, so i = 8 gives 296 and i = 9 gives 33. The mix of values below
    // 128, below 256 and above makes the list use integer forms of different widths.
    for (int i = 0; i < taps; ++i) match->_histroyVehicleClick->push_back(i * 37 % 300);
    match->_gameSnapshot = R"({"board":[1,2,3],"queue":"RGBY"})";
    return match;
}

// Only three lists grow with scale: the battle pass steps, the level ladder and the level log. The
// log is the heavy one, with two matches of 40 taps per level: scale 10 gives 20 matches and 800
// taps. A scale of 0 adds nothing to any of the three.
inline std::unique_ptr<GameDatas> Profile(int scale) {
    auto root = std::make_unique<GameDatas>();

    auto& wallet = *root->userBooster;
    wallet.boosters->push_back(std::make_unique<BoosterCommodity>(BoosterType::Coin, 123456.0));
    wallet.boosters->push_back(std::make_unique<BoosterCommodity>(BoosterType::Gem, 2.5));
    wallet.boosters->push_back(std::make_unique<BoosterCommodity>(BoosterType::NONE, -1.0));
    // A null element is legal in a saved list and is written as nil, so code walking this wallet
    // must check each entry before using it.
    wallet.boosters->push_back(nullptr);

    auto& pass = *root->battelPass;
    pass.currentStep = 12;
    pass.currentValue = 250;
    pass.timeStartPass = 638000000000000000LL;
    for (int i = 0; i < scale; ++i) {
        auto& step = pass.battlePass->emplace_back(std::in_place);
        step->step = i;
        // The free and pro items are optional and are built in place from the step index; only the
        // pro one is marked as such.
        step->free.emplace(i);
        step->free->status = RewardStepStatus::CLAIM;
        step->pro.emplace(i);
        step->pro->status = RewardStepStatus::LOCK;
        step->pro->isPro = true;
    }
    pass.isPurchase = true;
    pass.dailyMissionDatas = PassMissions(BattlePassMissionType::DAILY, 3);
    pass.weekMissionDatas = PassMissions(BattlePassMissionType::WEEK, 4);
    pass.isClaimDaily = true;
    pass.timeClaimDaily = -1;
    pass.dailyRewardBonus = std::make_unique<RewardConfig>(RewardType::Booster, 1, 50, 150);
    pass.isUnlock = true;
    pass.purchaseMissionDatas = PassMissions(BattlePassMissionType::PURCHASE, 2);
    pass.totalTimeX2PassPoint = 1800.5f;
    // One less than the round number used for the pass start. A double cannot hold it, so a detour
    // through floating point would change it.
    pass.currentTimeDoublePoint = 637999999999999999LL;

    // An absent list and an empty one are saved differently, as nil and as an empty array. This
    // list must be made present before the arrow is used on it.
    root->missions->missions.emplace();
    for (int i = 0; i < 4; ++i) root->missions->missions->push_back(Mission(i));
    // Time fields end in different small numbers, so two swapped members show up in a comparison.
    // Doubles of this size lie 128 apart, so the endings also reveal a lossy conversion.
    root->missions->timeLogin = 638000000000000001LL;

    auto& wheels = *root->wheels;
    wheels.userWheelDatas.emplace();
    for (auto type : {EventWheelType::LUCKY_SPIN, EventWheelType::SUPER_SPIN}) {
        auto wheel = Make<UserWheelData>();
        wheel->eventWheelType = type;
        wheel->spinedNumber = 3;
        wheel->maxSpinedNumber = 40000;
        wheel->claimFreeSpinBonus = 2;
        wheel->timeAddSpinFree = 638000000000000002LL;
        wheels.userWheelDatas->push_back(std::move(wheel));
    }
    wheels.timeBeginWheelSection = 638000000000000003LL;
    wheels.isUnlock = true;

    root->bags->bags.emplace();
    for (int slot = 0; slot < 4; ++slot) {
        auto bag = std::make_unique<UserBagData>(slot, 200 + slot);
        bag->timeStartUnlock = 638000000000000004LL;
        // Slots 0 to 3 get states 0, 1, 2 and 0.
        bag->state = static_cast<BagState>(slot % 3);
        bag->timeWatchs = 600.25f;
        root->bags->bags->push_back(std::move(bag));
    }

    root->level->rewardDatas = Ladder(scale, 42);
    for (int i = 0; i < 5; ++i) root->level->lvsNotShowUnlockFeature->push_back(i * 5);

    auto& info = *root->userInfo;
    info.userId = "user-7f3a";
    // A length of 300 no longer fits the one-byte length field, which ends at 255.
    info.nickname = std::string(300, 'n');  // str16 header
    info.avatarUrl = "104";
    info.timeInstall = 638000000000000005LL;
    info.avatarFrame = 302;

    root->achievement->achievements.emplace();
    for (int i = 0; i < 6; ++i) {
        auto a = Make<AchievementData>();
        // Assigns only the MissionData part of the achievement; the step belongs to the derived
        // class and is set separately. The temporary mission is freed at the end of this
        // statement.
        static_cast<MissionData&>(*a) = *Mission(i);
        a->step = i;
        root->achievement->achievements->push_back(std::move(a));
    }

    auto& daily = *root->dailyRewards;
    daily.dailyRewardDatas.emplace();
    for (int i = 0; i < 7; ++i) {
        auto day = Make<DailyRewardData>();
        day->dayIndex = i;
        // Days 0 to 2 are claimed, which agrees with the current day index of 3 set below.
        day->isClaimed = i < 3;
        daily.dailyRewardDatas->push_back(std::move(day));
    }
    daily.currentDayIndex = 3;
    daily.timeLogin = 638000000000000006LL;

    // Assigned as a new object, not dereferenced, so it does not matter whether the root came with
    // one.
    root->roomDatas = Make<UserRoomDatas>();
    root->roomDatas->rooms.emplace();
    for (int i = 0; i < 3; ++i) {
        auto room = Make<UserRoomData>();
        room->roomId = i;
        room->isShowUnlock = i == 2;
        root->roomDatas->rooms->push_back(std::move(room));
    }

    auto& store = *root->storeDatas;
    for (int i = 0; i < 5; ++i) {
        auto item = Make<UserStoreData>();
        item->id = 300 + i;
        item->currentReward = i;
        // There is no emplace for this list: it relies on the store's constructor having made it
        // present.
        store.stores->push_back(std::move(item));
    }
    store.timeLogin = 638000000000000007LL;
    store.isRemoveAds = true;
    store.isUnlock = true;
    store.isShowFxUnlock = true;
    store._adsLossRate = 1.75f;
    store.isPurchased = true;

    auto& profile = *root->profileDatas;
    profile.avatarDatas.emplace();
    profile.frameDatas.emplace();
    for (int i = 0; i < 4; ++i) {
        // Avatars keep the constructor's isNew of true while the frames below clear it, so both
        // states are saved.
        profile.avatarDatas->push_back(std::make_unique<UserAvatarFrameData>(100 + i));
        auto frame = std::make_unique<UserAvatarFrameData>(300 + i);
        frame->isNew = false;
        profile.frameDatas->push_back(std::move(frame));
    }
    profile.statsDatas = Make<UserStatsDatas>();
    profile.statsDatas->_statsModeDatas.emplace();
    for (auto mode : {StatsMode::USER_PROFILE_ALL_MODES, StatsMode::USER_PROFILE_STAGE, StatsMode::NONE}) {
        auto block = Make<UserStatsModeData>();
        block->_statsMode = mode;
        block->_statsFieldActions.emplace();
        for (int f = 0; f < 9; ++f) {
            // The casts run through types 0 to 8, and the flag is true for even ones. The values
            // go from 0 to 12 in steps of 1.5, mixing whole and fractional doubles.
            auto field = std::make_unique<StatsFieldAction>(static_cast<StatsFieldActionType>(f), f % 2 == 0);
            field->value = f * 1.5;
            block->_statsFieldActions->push_back(std::move(field));
        }
        profile.statsDatas->_statsModeDatas->push_back(std::move(block));
    }

    root->adsBonusDatas->currentStep = 4;
    root->adsBonusDatas->timeCreate = 638000000000000008LL;

    auto& events = *root->eventDatas;
    for (int e = 0; e < 3; ++e) {
        auto event = Make<UserEventData>();
        event->eventID = 10 + e;
        event->timeStart = 638000000000000009LL;
        event->isNew = true;
        event->state = EventState::STARTING;
        using engine::AnyValue;
        // One value for each kind, from null to map. The braced types matter: a plain literal
        // would become an int and lose the narrow or unsigned kind. Small values in wide kinds,
        // such as the int32 zero, check that the kind survives and not just the number.
        const AnyValue kinds[] = {
            AnyValue(),
            AnyValue(true),
            AnyValue(int8_t{-5}),
            AnyValue(uint8_t{200}),
            AnyValue(int16_t{-300}),
            AnyValue(uint16_t{60000}),
            AnyValue(int32_t{0}),
            AnyValue(uint32_t{4000000000u}),
            AnyValue(int64_t{-638000000000000000LL}),
            AnyValue(uint64_t{18000000000000000000ULL}),
            AnyValue(0.5f),
            AnyValue(1000.0),
            AnyValue("text"),
            AnyValue(AnyValue::Bytes{1, 2, 3}),
            AnyValue(AnyValue::DateTime{1700000000, 250}),
            AnyValue(AnyValue::Array{AnyValue(int32_t{1}), AnyValue("x")}),
            AnyValue(AnyValue::Map{{AnyValue("k"), AnyValue(int64_t{9})}}),
        };
        int k = 0;
        for (const auto& value : kinds) {
            // Keys follow the position in the array, key0 to key16, so inserting a kind in the
            // middle renames those after it.
            event->values->push_back(std::make_unique<EventValueData>("key" + std::to_string(k++), value));
        }
        event->type = static_cast<GameEventType>(e);
        event->isClaimReward = true;
        event->rewardDatas = Ladder(4, e);
        events.events->push_back(std::move(event));
    }
    events.isUnlock = true;
    events.isFxUnlock = true;

    auto& packages = *root->packageDatas;
    packages.packageDatas.emplace();
    packages.infinitePackageDatas.emplace();
    for (int i = 0; i < 3; ++i) {
        auto package = Make<UserPackageData>();
        package->packageId = 500 + i;
        package->claimedSteps.emplace({0, 1, 2});
        package->timeCreate = 638000000000000010LL;
        package->canShowNoti = true;
        package->packageType = static_cast<PackageType>(i);
        packages.packageDatas->push_back(std::move(package));
    }
    auto rotary = Make<UserInfiniteRotaryPackageData>();
    rotary->packageId = 600;
    // The braces are taken as an initializer list: this is one claimed step, number 0, and not a
    // list of length 0.
    rotary->claimedSteps.emplace({0});
    rotary->timeCreate = 638000000000000011LL;
    rotary->canShowNoti = true;
    rotary->timeStartLastStep = 638000000000000012LL;
    rotary->premiumStepsSkipped.emplace({1, 3});
    rotary->_isPurchased = true;
    rotary->packageType = PackageType::InfiniteRotary;
    packages.infinitePackageDatas->push_back(std::move(rotary));

    root->pointChestDatas->rewardDatas = Ladder(6, 2);
    // The holder has a current step of its own, 1 here against 2 inside its ladder, so mixing up
    // the two fields is noticed.
    root->pointChestDatas->currentStep = 1;
    root->pointChestDatas->dateStartSection = 638000000000000013LL;

    auto& game = *root->userGameDatas;
    game.inGameTut = true;
    // Calling front needs at least one board, which must come from the constructor of the game
    // data.
    auto& board = *game.gameBoardDatas->front();
    board.counterUseBooster.emplace();
    board.counterUseBooster->push_back(std::make_unique<BoosterValueData>(BoosterType::SortCar, 3));
    // Beyond 65535, so the counter needs a form wider than 16 bits.
    board.counterUseBooster->push_back(std::make_unique<BoosterValueData>(BoosterType::Helicopter, 70000));
    game.userLiveDatas->currentLive = 8;
    game.userLiveDatas->timeWaitingAddLive = 638000000000000014LL;
    game.userLiveDatas->totalTimeUnlimited = 3600.0f;
    game.userLiveDatas->currentTimeUnlimited = 638000000000000015LL;
    game.winGameStreak->rewardStep = Ladder(5, 3);
    game.winGameStreak->currentStreak = 9;
    game.winGameStreak->totalStreak = 15;
    game.isUserRate5Stars = true;
    game._userGameLogDatas->logLevelData.emplace();
    for (int level = 1; level <= scale; ++level) {
        auto history = Make<LogLevelData>();
        history->_level = level;
        history->_levelType = LevelType::NORMAL;
        history->_attemp = 2;
        for (int attempt = 0; attempt < 2; ++attempt)
            history->_detailedAttemps->push_back(std::move(*Match(level, attempt, 40)));
        // The list takes the record by value: its contents are moved out, and the emptied original
        // is freed when this pass ends.
        game._userGameLogDatas->logLevelData->push_back(std::move(*history));
    }

    for (const char* key : {"MonthDailyRank", "StarLevelRank"}) {
        auto entry = Make<UserRankingData>();
        entry->key = key;
        entry->value = 77;
        entry->rank = 12;
        entry->startDate = 638000000000000016LL;
        // This is a double literal, so it is rounded to 638000000000000000.0 and the final 17 is
        // not kept. Compare it as a double, not with the integer.
        entry->endTime = 638000000000000017.0;
        root->userRankDatas->rankings->push_back(std::move(entry));
    }

    root->userPiggyBankData->currentGem = 150;
    root->userPiggyBankData->timeStart = 638000000000000018LL;
    root->userPiggyBankData->state = EventState::END;

    root->userIdleIncomeData->lastClaimTimeStamp = 638000000000000019LL;
    root->userIdleIncomeData->isUnlock = true;

    root->userVIPData->rewardDatas = Ladder(10, 5);

    root->userCardsData->_cards.emplace();
    for (int i = 0; i < 8; ++i) {
        auto card = Make<UserCardData>();
        card->_cardID = 100 + i;
        // Starts at 0, so a card that is listed with none owned is included.
        card->_amountOwned = i * 3;
        root->userCardsData->_cards->push_back(std::move(card));
    }

    auto& behavior = *root->userBehaviorData;
    behavior._sessionSinceInstall = 31;
    behavior._totalAdsWatch = 12;
    behavior._sessionFirstWatchAds = 2;
    // The suffix picks the nearest 32-bit value, which is not exactly 24.97. Comparisons should
    // use the same float and not the decimal number.
    behavior._totalIAPMoney = 24.97f;
    behavior._highestIAPInTransaction = 9.99f;
    behavior._totalIAPTransaction = 3;
    behavior._sessionFirstIAP = 5;
    behavior._totalGemSpent = 1200;
    behavior._highestGemInTransaction = 500;
    behavior._totalGemTransaction = 6;
    behavior._sessionFirstGemUsed = 4;

    auto& dailyMode = *root->userDailyModeData;
    dailyMode.isPlayedFree = true;
    dailyMode.totalPoint = 14;
    dailyMode.timeStartMonth = 638000000000000020LL;
    dailyMode.isWonToday = true;
    dailyMode.timeLastPlay = 638000000000000021LL;
    dailyMode.dailyDatas.emplace();
    for (int i = 0; i < 5; ++i) {
        // The timestamp goes in through the constructor; equal spacing gives the five days
        // distinct, rising times.
        auto day = std::make_unique<UserDailyModeData>(638000000000000000LL + i * 864000000000LL);
        // Starts at 2 because the constructor already sets 1, so a count lost on the way cannot
        // pass for a saved one.
        day->clearCount = i + 2;
        dailyMode.dailyDatas->push_back(std::move(day));
    }
    return root;
}

}  // namespace sample
