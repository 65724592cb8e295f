/*
 * Boots the data layer for a test and turns what it reports into counts and lists the test can
 * read. The constructor sets locale and assets, drives the save run to its first write, and only
 * then hooks in the recorders. From there each report passes through a lambda holding the
 * fixture's address into one of the public lists. A test arranges its state, calls ClearRecords,
 * acts, and compares the lists.
 */
#pragma once
// A running game data layer for the wallet, reward and ladder tests: the save manager's fresh
// profile over a data folder of the test's own, the shipped designer data, and recorders for
// what the data layer reports outward (save requests, wallet events, mission steps, income
// reports, reward pop-ups). Everything it installs is taken down with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/BaseUserData.h"
#include "data/FeatureSeams.h"
#include "data/IAPConfigs.h"
#include "data/RewardConfig.h"
#include "data/UserBoosters.h"
#include "platform/core/Assets.h"
#include "platform/services/DeviceLocale.h"
#include "tests/data/SaveRun.h"

namespace economytest {

// The callback fills this by position, so the members must stay in the order of its arguments.
// Equality compares the value exactly, without tolerance.
struct Income {
    std::string where, currencyType, specificID;
    double value = 0;
    bool operator==(const Income&) const = default;
};

struct MissionStep {
    MissionType type;
    int64_t value;
    bool operator==(const MissionStep&) const = default;
};

class EconomyTest : public savetest::SaveFolderTest {
protected:
    // Locale and asset root are set before the run is created, so its start-up already works with
    // them.
    EconomyTest() {
        engine::DeviceLocale::SetOverride("en_US");
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        run_ = std::make_unique<savetest::SaveRun>();
        run_->UntilFirstWrite();
        BaseUserData::SetSaveHook([this] { ++saves; });
        MissionRouter::Install(
            [this](MissionType t, int64_t v) {
                missions.push_back({t, v});
            },
            [this](MissionType t, int64_t v) {
                missionValues.push_back({t, v});
            });
        RewardDisplay::Install([this](const RewardList& list) { shown.push_back(list); },
                               [this](const std::string& name, std::shared_ptr<engine::Sprite> icon,
                                      const std::string& description) {
                                   details.push_back({name, icon != nullptr, description});
                               });
        UserBoosters::callbackBoosters.Add(engine::EventKey::Tag(this),
                                           [this](BoosterCommodity entry) { walletEvents.push_back(entry); });
        RewardConfig::_onRewardsIncomeCallback.Add(
            engine::EventKey::Tag(this),
            [this](std::string where, std::string currency, std::string id, double value) {
                incomes.push_back({where, currency, id, value});
            });
        // Messages logged during start-up are dropped, so a test's log checks see only what
        // follows.
        log().Clear();
    }
    // The callbacks hold this object's address, so they are removed under the same keys before the
    // run ends and its shutdown can no longer reach the lists.
    ~EconomyTest() override {
        RewardConfig::_onRewardsIncomeCallback.Remove(engine::EventKey::Tag(this));
        UserBoosters::callbackBoosters.Remove(engine::EventKey::Tag(this));
        RewardDisplay::Install({}, {});
        MissionRouter::Install({}, {});
        run_.reset();
    }

    // Only the records are emptied; wallet and profile keep their state.
    void ClearRecords() {
        saves = 0;
        walletEvents.clear();
        missions.clear();
        missionValues.clear();
        incomes.clear();
        shown.clear();
        details.clear();
        log().Clear();
    }

    // Gives -1 when the wallet has no entry, which keeps a missing booster apart from one held at
    // 0.
    static double Held(BoosterType kind) {
        BoosterCommodity* entry = nullptr;
        return UserBoosters::Instance()->TryGetBoosterCommodityByType(kind, entry) ? entry->value : -1;
    }
    engine::LogCapture& log() { return run_->kit.log(); }
    testkit::HeadlessApp& kit() { return run_->kit; }

    int saves = 0;
    std::vector<BoosterCommodity> walletEvents;
    std::vector<MissionStep> missions;
    std::vector<MissionStep> missionValues;
    std::vector<Income> incomes;
    std::vector<RewardList> shown;
    std::vector<std::tuple<std::string, bool, std::string>> details;

private:
    // Held by pointer so that it can start after the locale is set and end at a chosen point in
    // the destructor; log() and kit() need it alive.
    std::unique_ptr<savetest::SaveRun> run_;
};

}  // namespace economytest
