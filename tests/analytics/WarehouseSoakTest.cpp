// The sender under a flapping endpoint: 10,000 records over two minutes of stepped clock while
// the endpoint goes up, answers 500 and goes down in turn, with records enqueued while batches are
// in flight. Every acknowledged record arrives once, and the queue stays within its bound.
#include <gtest/gtest.h>

#include <map>

#include "tests/analytics/WarehouseTestKit.h"

namespace {

using namespace warehousetest;

TEST_F(WarehouseTest, FlappingEndpointAcknowledgesEachRecordOnceAndTheQueueStaysBounded) {
    LogEndpoint endpoint;
    const Mode cycle[] = {Mode::Up, Mode::Error500, Mode::Up,  Mode::Down,
                          Mode::Up, Mode::Error500, Mode::Down};
    constexpr int kRecords = 10'000;
    constexpr int kSteps = 120;  // one second of clock each
    int made = 0;
    std::size_t largest = 0;
    for (int step = 0; step < kSteps; ++step) {
        endpoint.SetMode(cycle[(step / 5) % std::size(cycle)]);
        const int due = (step + 1) * kRecords / kSteps;
        // Half of this second's records go in before the frame, half while its flush may be posting.
        for (; made < due - (due - made) / 2; ++made) FPropertyLog("soak", std::to_string(made), 0, 0).Send();
        app().Step();
        for (; made < due; ++made) FPropertyLog("soak", std::to_string(made), 0, 0).Send();
        largest = std::max(largest, LogSendService::Instance().Count());
        Settle();
        engine::Clock::Advance(1);
    }
    endpoint.SetMode(Mode::Up);
    for (int i = 0; i < 40 && LogSendService::Instance().Count() > 0; ++i) {
        engine::Clock::Advance(16);
        FlushPass();
    }
    EXPECT_EQ(made, kRecords);
    EXPECT_LE(largest, static_cast<std::size_t>(LogSendService::MaxSize + 1));
    EXPECT_EQ(LogSendService::Instance().Count(), 0u);
    std::map<std::string, int> seen;
    for (const auto& uuid : endpoint.Acknowledged()) ++seen[uuid];
    for (const auto& [uuid, times] : seen) ASSERT_EQ(times, 1) << uuid;
    EXPECT_GT(seen.size(), 300u);  // about seven windows of at most 101 records each
    std::cout << "acknowledged " << seen.size() << " of " << kRecords << " records in "
              << endpoint.Batches().size() << " batches\n";
}

}  // namespace
