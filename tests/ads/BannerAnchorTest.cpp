// The room kept for the banner: the anchored rectangle and the strip behind the banner follow the
// show rule and the hidden state, and the shipped screens and mediation settings agree that the
// banner sits at the top.
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "ads/AdsBannerAnchor.h"
#include "data/SaveManager.h"
#include "platform/ui/RectTransform.h"
#include "tests/ads/AdsTestKit.h"

namespace {

class BannerAnchorTest : public adstest::AdsFixture {
protected:
    BannerAnchorTest() {
        SaveManager::isLoadDataDone = true;
        CRemoteConfigManager::SetBannerEnable(true);
        auto* holder = engine::GameObject::Create("Managers");
        holder->AddComponent<AdsManager>();
        scheduler = holder->AddComponent<AdBannerScheduler>();
    }
    ~BannerAnchorTest() override { SaveManager::isLoadDataDone = false; }

    // A screen with the anchor and, on its top edge, the strip.
    void MakeScreen() {
        engine::GameObject* screen = engine::CreateUIObject("Screen");
        screenRect = static_cast<engine::RectTransform*>(screen->transform());
        screenRect->SetAnchorMin({0, 0});
        screenRect->SetAnchorMax({1, 1});
        screenRect->SetSizeDelta({0, 0});
        anchor = screen->AddComponent<AdsBannerAnchor>();
        engine::GameObject* strip = engine::CreateUIObject("BannerTopBG", screen);
        stripRect = static_cast<engine::RectTransform*>(strip->transform());
        group = strip->AddComponent<engine::CanvasGroup>();
        strip->AddComponent<AdsBannerAnchorTopBG>()->_canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    }

    AdBannerScheduler* scheduler = nullptr;
    AdsBannerAnchor* anchor = nullptr;
    engine::RectTransform* screenRect = nullptr;
    engine::RectTransform* stripRect = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(BannerAnchorTest, BelowTheBannerLevelNoRoomIsKeptAndTheStripIsTransparentWithNoHeight) {
    CRemoteConfigManager::SetBannerShowAtLevel(50);
    MakeScreen();
    scheduler->ShowBanner();
    EXPECT_FALSE(anchor->isShowingBanner);
    EXPECT_FLOAT_EQ(screenRect->offsetMax().y, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(stripRect->sizeDelta().y, 0);
}

TEST_F(BannerAnchorTest,
       WhileTheRuleHoldsTheTopEdgeMovesDownAndAClosedBannerGivesTheRoomBackButKeepsTheStrip) {
    CRemoteConfigManager::SetBannerShowAtLevel(1);
    MakeScreen();
    EXPECT_TRUE(anchor->isShowingBanner);
    EXPECT_FLOAT_EQ(screenRect->offsetMax().y, -AdsBannerAnchor::BANNER_TRANSFORM_HEIGHT);
    scheduler->HideBanner();
    EXPECT_FALSE(anchor->isShowingBanner);
    EXPECT_FLOAT_EQ(screenRect->offsetMax().y, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FLOAT_EQ(stripRect->sizeDelta().y, AdsBannerAnchor::BANNER_TRANSFORM_HEIGHT);  // as high as the banner
    AdBannerScheduler::onChangeStateHiddenBanner.Invoke(false);
    EXPECT_FLOAT_EQ(screenRect->offsetMax().y, -AdsBannerAnchor::BANNER_TRANSFORM_HEIGHT);
}

nlohmann::json Resource(const std::string& path) {
    std::ifstream in(std::string(KELVORA_SOURCE_DIR) + "/resources/" + path);
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
}

bool Has(const nlohmann::json& node, const std::string& type) {
    for (const auto& c : node.value("components", nlohmann::json::array()))
        if (c.value("type", "") == type) return true;
    return false;
}

// The anchors only keep room at the top, so a banner loaded at the bottom would cover the
// booster bar and the home tabs.
TEST(BannerPlacement, TheScreensKeepTheirRoomAtTheTopWhereTheMediationSettingsPutTheBanner) {
    EXPECT_EQ(Resource("OrvexMediationSettings.json")["_bannerPosition"], "TOP");
    const auto home = Resource("Scenes/PuzzleHomeScene.json");
    EXPECT_TRUE(Has(home, "AdsBannerAnchor"));
    for (const char* path : {"Scenes/PuzzleHomeScene.json", "Prefabs/Gameplay/GameplayHud.json"}) {
        const auto screen = Resource(path);
        bool strip = false;
        for (const auto& child : screen["children"]) strip = strip || Has(child, "AdsBannerAnchorTopBG");
        EXPECT_TRUE(strip) << path;
    }
}

}  // namespace
