// Fifty restarts of the game server during play: after each, exactly one new session handshake,
// one login, and every gated report of that run arrives once.
#include "tests/online/server/GameServerKit.h"

namespace servertest {
namespace {

TEST_F(GameServerTest, FiftyServerRestartsEachGiveOneSessionOneLoginAndNoGatedMessageLostOrDoubled) {
    LoggedIn();
    constexpr int kRestarts = 50;
    for (int run = 1; run <= kRestarts; ++run) {
        peer->Kill();
        peer->Start();
        ASSERT_TRUE(UntilEvent("cs_login", static_cast<std::size_t>(run + 1))) << "run " << run;
        ASSERT_TRUE(Until([] { return NetMonobehavior::sessionActive; }));
        CsCompleteLevel(run, 1 + run % 3).Send();
        ASSERT_TRUE(UntilEvent("cs_complete_level", static_cast<std::size_t>(run))) << "run " << run;
    }
    Frames(60);
    EXPECT_EQ(EventsNamed("f_cs_init_session").size(), static_cast<std::size_t>(kRestarts + 1));
    EXPECT_EQ(EventsNamed("cs_login").size(), static_cast<std::size_t>(kRestarts + 1));
    auto reports = EventsNamed("cs_complete_level");
    ASSERT_EQ(reports.size(), static_cast<std::size_t>(kRestarts));
    for (int i = 0; i < kRestarts; ++i) EXPECT_EQ(reports[i]["level"], i + 1);
    EXPECT_EQ(NetMonobehavior::Instance()->ChannelsBuilt(), 1);
}

}  // namespace
}  // namespace servertest
