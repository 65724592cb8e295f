// A whole eight-player bracket settled a thousand times: seeding, every match readied, started
// and decided by the engine generator's coin flip, winners moving up to the final. The lobby's
// waits are left out; what is measured is the tournament's own work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "events/bracket/BracketModel.h"
#include "platform/core/Random.h"

namespace {

std::vector<BracketParticipantPtr> Field() {
    std::vector<BracketParticipantPtr> list;
    for (int i = 0; i < BracketModel::TOTAL_PARTICIPANTS; ++i)
        list.push_back(std::make_shared<BracketParticipantModel>(
            "ID_" + std::to_string(i), "Player " + std::to_string(i), "100", 300, i * 10));
    return list;
}

// Plays one tournament to its winner; the number of matches decided.
int PlayOut(const std::vector<BracketParticipantPtr>& field) {
    std::vector<int> ready;
    BracketModel bracket(engine::Random::Range(0, 1 << 30), [&ready](int id, BracketMatchStatus status) {
        if (status == BracketMatchStatus::READY) ready.push_back(id);
    });
    bracket.PropagateParticipants(field);
    int decided = 0;
    while (!ready.empty()) {
        BracketMatchModel* match = bracket.GetMatch(ready.front());
        ready.erase(ready.begin());
        match->Start();
        match->OnMatchCompleted(match->Participants()[engine::Random::Range(0, 2)]->ParticipantId());
        ++decided;
    }
    return decided;
}

void BM_BracketSimulatedThousandTimes(benchmark::State& state) {
    engine::Random::InitState(7);
    const auto field = Field();
    for (auto _ : state) {
        int decided = 0;
        for (int run = 0; run < 1000; ++run) decided += PlayOut(field);
        benchmark::DoNotOptimize(decided);
    }
}
BENCHMARK(BM_BracketSimulatedThousandTimes)->Unit(benchmark::kMillisecond);

}  // namespace
