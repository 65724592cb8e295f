#pragma once
// The country ranking: a leaderboard of countries by trophies, simulated on the device (every
// score is a random number kept in the stored settings and raised a little on every later
// showing of the same day), and the entry to the daily ranking game: one free game a day, then
// a retry for 900 coins or a rewarded ad.
//
// Three things differ from a plain reading of the rules, all to keep the scores sound: the
// reset time is stored as 64-bit ticks in text (a 32-bit float holds it only to about a quarter
// of an hour), it is stored on the first draw so that later days reset, days are compared as
// calendar dates (a day-of-year test never resets after 31 December), and an unlisted player
// country is read, written and pinned under the player's own code.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/CostConfig.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"

class CountryConfig {
public:
    int id = 0;
    std::string officialName, iso2Name, iso3Name, region;
    std::string flag;  // sprite path

    int Id() const { return id; }
    const std::string& Name() const { return officialName; }
    const std::string& Iso2Name() const { return iso2Name; }
    const std::string& Iso3Name() const { return iso3Name; }
    const std::string& Region() const { return region; }
};

class RegionConfigs {
public:
    static constexpr const char* PATH = "Configs/RegionConfigs";
    std::vector<CountryConfig> regionConfigs;

    static std::shared_ptr<RegionConfigs> Instance();
    const std::vector<CountryConfig>& GetRegionConfigs() const { return regionConfigs; }
    const CountryConfig* GetRegionConfig(int id) const;
    const CountryConfig* GetRegionConfig(const std::string& iso2) const;
    bool TryGetRegionConfig(int id, const CountryConfig*& config) const;
    bool TryGetRegionConfig(const std::string& iso2, const CountryConfig*& config) const;
};

void from_json(const nlohmann::json& json, CountryConfig& config);
void from_json(const nlohmann::json& json, RegionConfigs& configs);

class RegionRankingModel {
public:
    int RegionId = 0;
    int RankIndex = 0;
    int Score = 0;
    const CountryConfig* Config = nullptr;  // an entry of the kept catalogue
    std::string playerCode;                 // the code of an unlisted player country

    std::string Name() const { return Config ? Config->Name() : ""; }
    std::string Iso2Name() const;
    std::string Iso3Name() const { return Config ? Config->Iso3Name() : ""; }
    std::string Flag() const { return Config ? Config->flag : ""; }
    std::string Region() const { return Config ? Config->Region() : ""; }
};

class RegionRankingUtils {
public:
    static constexpr const char* kRefreshKey = "Region_Ranking_Refresh";
    static std::string GetPlayerRegion();
    static std::vector<RegionRankingModel> FakeNewRegionsRanking(bool isNewDay);
    static void FakeUpdateRegionRanking(std::vector<RegionRankingModel>& rows);
    // Whether the player has not played a daily game yet on this calendar date.
    static bool IsNewDay();
};

class RegionRankingItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtRank, txtName, txtIso2, txtTrophy;
    engine::Ref<engine::Image> imgFlag;
    engine::Ref<engine::GameObject> frameDefault, frameGold, frameSilver, frameBronze;

    FIELDS(RegionRankingItem, engine::Behaviour, txtRank, txtName, txtIso2, txtTrophy, imgFlag, frameDefault,
           frameGold, frameSilver, frameBronze)

    const RegionRankingModel* model = nullptr;
    const RegionRankingModel* Model() const { return model; }
    int RegionId() const { return model ? model->RegionId : -1; }
    int Score() const { return model ? model->Score : 0; }
    std::string Iso2Name() const { return model ? model->Iso2Name() : ""; }
    std::string Iso3Name() const { return model ? model->Iso3Name() : ""; }
    void ParseData(const RegionRankingModel* row);
};

class RegionRankingDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/RegionRankingDialog";

    engine::Ref<engine::Transform> rowContainer;
    engine::Ref<engine::GameObject> rowTemplate;
    engine::Ref<RegionRankingItem> pinnedRow;
    engine::Ref<engine::Text> txtRemainTime;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::Transform> viewport, lowestMarker, highestMarker;
    engine::Ref<engine::Button> btnPlayFree, btnPlayCoins, btnPlayAds;
    engine::Ref<engine::Text> txtCoinCost, txtAdsCost;
    engine::Ref<engine::GameObject> trophyIcon, panelComeBack;
    engine::Ref<engine::Text> txtComeBack;

    FIELDS(RegionRankingDialog, BaseDialog, rowContainer, rowTemplate, pinnedRow, txtRemainTime, scrollView,
           viewport, lowestMarker, highestMarker, btnPlayFree, btnPlayCoins, btnPlayAds, txtCoinCost,
           txtAdsCost, trophyIcon, panelComeBack, txtComeBack)

    std::vector<engine::Ref<RegionRankingItem>> rankingItems;
    std::vector<RegionRankingModel> models;
    double timer = 0;

    static const CostConfig& CoinCost();
    static const CostConfig& AdsCost();

    // Opened and filled, as the home page does.
    static RegionRankingDialog* ShowDialog();
    void ParseData();
    void ClickPlayFree();
    void ClickPlayCoins();
    void ClickPlayAds();
    void OnUserScroll();
    static double SecondsToMidnight();

    void OnCompleteShow() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ParseRankingItems();
    void ParseActions();
    void Join();
};
