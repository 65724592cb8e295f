// Which joins the launcher counts in the player's profile statistics: the star challenge and the
// win streak count a game of their own mode (and so of all modes, which analytics reports as the
// matches started); a normal level and a bracket game count none.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "data/UserProfileDatas.h"
#include "data/UserStatsDatas.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/GameObject.h"
#include "tests/data/EconomyTestKit.h"

namespace {

class JoinStatsTest : public economytest::EconomyTest {
protected:
    static std::string Games(StatsMode mode) {
        return UserProfileDatas::Instance()->GetStatByModeAndField(
            mode, StatsFieldActionType::USER_PROFILE_TOTAL_GAMES);
    }
};

TEST_F(JoinStatsTest, EventJoinsCountAGameOfTheirModeAndOfAllModes) {
    auto* launcher = engine::GameObject::Create("Launcher")->AddComponent<JoinGameManager>();
    struct Case {
        const char* what;
        void (*join)(JoinGameManager*);
        StatsMode mode;  // NONE: no mode counts it
    };
    const Case cases[] = {
        {"star", [](JoinGameManager* l) { l->JoinStarEvent(nullptr); },
         StatsMode::USER_PROFILE_STAR_CHALLENGE},
        {"win streak", [](JoinGameManager* l) { l->JoinWinstreakEvent(nullptr); },
         StatsMode::USER_PROFILE_WIN_STREAK},
        {"bracket", [](JoinGameManager* l) { l->JoinBracketEvent(nullptr); }, StatsMode::NONE},
        {"normal level", [](JoinGameManager* l) { l->JoinGameNormal(1); }, StatsMode::NONE},
    };
    const StatsMode modes[] = {StatsMode::USER_PROFILE_ALL_MODES, StatsMode::USER_PROFILE_STAGE,
                               StatsMode::USER_PROFILE_STAR_CHALLENGE, StatsMode::USER_PROFILE_BRACKET,
                               StatsMode::USER_PROFILE_WIN_STREAK};
    for (const Case& c : cases) {
        std::vector<double> before;
        for (StatsMode m : modes) before.push_back(std::stod(Games(m)));
        c.join(launcher);
        for (std::size_t i = 0; i < std::size(modes); ++i) {
            const bool counted = c.mode != StatsMode::NONE &&
                                 (modes[i] == c.mode || modes[i] == StatsMode::USER_PROFILE_ALL_MODES);
            EXPECT_EQ(std::stod(Games(modes[i])), before[i] + (counted ? 1 : 0))
                << c.what << " mode " << static_cast<int>(modes[i]);
        }
    }
}

}  // namespace
