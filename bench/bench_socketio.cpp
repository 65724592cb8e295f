// Socket.IO emit-with-acknowledgement round trip on the loopback against the npm test server:
// our client (median of 1,000 sequential exchanges, the main thread asleep on its queue until the
// answer is posted) beside the official JavaScript client doing the same from Node. The process's
// processor time over the exchanges is reported too: waiting costs none.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <time.h>

#include "platform/net/SocketIoClient.h"
#include "platform/threads/MainThreadQueue.h"

// Starts a Node server as a child process, connects a client to it and measures exchanges from
// this process. The server is shared: the first benchmark to ask for its port starts it, and port
// 0 makes each benchmark skip with an error. Callbacks set local flags, and the waiting loops
// drain the main thread's queue until the flag is set or a deadline passes. The benchmarks run in
// order of registration, which matters because the last prints the median the first left in
// g_ourMedian.
extern char** environ;

namespace {

using namespace std::chrono_literals;
constexpr int kExchanges = 1000;
constexpr int kWarmup = 50;

const std::string kPeers = std::string(KELVORA_SOURCE_DIR) + "/tests/peers/";

// The test server as a child process; its standard input stays open for as long as it should live.
class Server {
public:
    Server() {
        int in[2], out[2];
        // Close-on-exec keeps the parent's pipe ends out of the child; the two copies made below
        // as descriptors 0 and 1 do not inherit the flag. Returning here leaves port_ at 0, which
        // callers read as "not started".
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        std::string script = kPeers + "sio-test-server.js";
        // The port passed is 0; the number in use is learnt from the server's LISTENING line.
        std::vector<std::string> args{"node", script, "--quiet", "--port", "0"};
        std::vector<char*> argv;
        // argv points into the strings of args, so args must stay alive and unchanged until the
        // spawn call has returned.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int rc = posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        stdin_ = in[1];
        if (rc != 0) {
            // After a failed spawn the value of pid_ is unspecified, so it is reset to keep the
            // destructor from signalling an unrelated process.
            pid_ = -1;
            ::close(out[0]);
            return;
        }
        FILE* lines = fdopen(out[0], "r");
        char buf[256];
        // Blocks until the server announces itself. If it exits first, the read meets end of file,
        // since the parent has closed its own copy of the write end, and port_ stays 0.
        while (lines && std::fgets(buf, sizeof buf, lines)) {
            std::string line(buf);
            if (line.rfind("LISTENING ", 0) == 0) {
                // The prefix is ten characters long, so "LISTENING 40123" yields 40123; stoi stops
                // at the newline.
                port_ = std::stoi(line.substr(10));
                break;
            }
        }
        // Kept open after the port is known: closing the read end would make the server's later
        // writes to its output fail.
        output_ = lines;
    }
    ~Server() {
        // The child is killed and then reaped, so that no zombie remains, before its pipes are
        // closed.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (stdin_ >= 0) ::close(stdin_);
        if (output_) std::fclose(output_);
    }
    int Port() const { return port_; }

private:
    pid_t pid_ = -1;
    int stdin_ = -1;
    FILE* output_ = nullptr;
    int port_ = 0;
};

Server& SharedServer() {
    // Started on the first call and destroyed at normal process exit, so the benchmarks share one
    // server.
    static Server server;
    return server;
}

std::string Url() {
    return "http://127.0.0.1:" + std::to_string(SharedServer().Port()) + "/kelvora/";
}

// Takes a copy, so the caller's order survives the sort. An even count gives the upper middle
// value: index 500 of 1,000. The list must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    // For 1,000 values and q = 0.9 this picks index 900; the min keeps q = 1 on the last element.
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

// Set by the round-trip benchmark and printed beside the JavaScript figure; stays 0 if a filter
// leaves that benchmark out.
double g_ourMedian = 0;

double ProcessCpuSeconds() {
    timespec t{};
    // Counts the time of all threads of this process, but not that of the server, which is a
    // separate process.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

bool ConnectTo(engine::SocketIoClient& client) {
    bool connected = false;
    client.OnConnect([&] { connected = true; });
    client.Connect();
    // Fixed once before the loop, so unrelated jobs arriving on the queue do not extend the wait.
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!connected && engine::MainThreadQueue::Main().WaitForJob(deadline)) engine::MainThreadQueue::Main().Drain();
    return connected;
}

// One emit and the wait for its acknowledgement; false when none came within a second.
bool RoundTrip(engine::SocketIoClient& client, int n) {
    bool acked = false;
    // Only an acknowledgement with ok set ends the wait as a success; a failed one leaves the flag
    // false.
    client.Emit("bench", {{"n", n}}, {}, [&](const engine::SocketIoAck& a) { acked = a.ok; });
    auto deadline = std::chrono::steady_clock::now() + 1s;
    while (!acked && engine::MainThreadQueue::Main().WaitForJob(deadline)) engine::MainThreadQueue::Main().Drain();
    return acked;
}

void BM_SocketIoEmitAckRoundTrip(benchmark::State& state) {
    if (SharedServer().Port() == 0) return state.SkipWithError("the test server did not start (tests/peers)");
    engine::SocketIoOptions options;
    options.url = Url();
    engine::SocketIoClient client(options);
    if (!ConnectTo(client)) return state.SkipWithError("no connection");

    // Warm-up results are dropped, and the processor time is first read after them.
    for (int i = 0; i < kWarmup; ++i) RoundTrip(client, i);
    std::vector<double> micros;
    // Room for every sample up front, so the vector does not reallocate between timed exchanges.
    micros.reserve(kExchanges);
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        for (int i = 0; i < kExchanges; ++i) {
            auto start = std::chrono::steady_clock::now();
            if (!RoundTrip(client, i)) return state.SkipWithError("an acknowledgement did not come");
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // Divides by the exchanges of one iteration, which is right only while the registration below
    // fixes Iterations(1). For example, 0.05 s over 1,000 exchanges is 50 us each.
    state.counters["cpu_us_per_exchange"] = 1e6 * (ProcessCpuSeconds() - cpuBefore) / kExchanges;
    g_ourMedian = Median(micros);
    state.counters["median_us"] = g_ourMedian;
    state.counters["p90_us"] = Quantile(micros, 0.9);
    state.counters["min_us"] = *std::min_element(micros.begin(), micros.end());
}
BENCHMARK(BM_SocketIoEmitAckRoundTrip)->Iterations(1)->Unit(benchmark::kMillisecond);

// A second's wait for an answer that does not come (the server never acknowledges "ignore"; the
// client's own time-out answers): the process's processor time over it, every thread's.
void BM_SocketIoIdleWait(benchmark::State& state) {
    if (SharedServer().Port() == 0) return state.SkipWithError("the test server did not start (tests/peers)");
    engine::SocketIoOptions options;
    options.url = Url();
    engine::SocketIoClient client(options);
    if (!ConnectTo(client)) return state.SkipWithError("no connection");
    double cpu = 0;
    for (auto _ : state) {
        bool answered = false;
        const double before = ProcessCpuSeconds();
        client.Emit("ignore", 0, {engine::WhenDisconnected::Refuse, 1000ms},
                    [&](const engine::SocketIoAck&) { answered = true; });
        // Longer than the client's own 1000 ms limit, so that the client's answer ends the wait
        // and this deadline is only a backstop.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!answered && engine::MainThreadQueue::Main().WaitForJob(deadline))
            engine::MainThreadQueue::Main().Drain();
        cpu = ProcessCpuSeconds() - before;
        if (!answered) return state.SkipWithError("the time-out did not answer");
    }
    // The wait lasts about one second, so the seconds used times 1000 read as milliseconds per
    // second waited: 0.002 s gives 2.
    state.counters["cpu_ms_per_second_waited"] = 1000 * cpu;
}
BENCHMARK(BM_SocketIoIdleWait)->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs the Node script and reads the figures it prints.
std::optional<std::vector<double>> JsFigures() {
    // Passes the same exchange and warm-up counts as our own run uses, so the two medians are
    // comparable.
    std::string command = "node " + kPeers + "sio-bench-client.js --url " + Url() + " --count " +
                          std::to_string(kExchanges) + " --warmup " + std::to_string(kWarmup) + " </dev/null";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return std::nullopt;
    // -1 marks a figure that has not been read.
    std::vector<double> figures(3, -1);
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) {
        std::string line(buf);
        if (line.rfind("MEDIAN_US ", 0) == 0) figures[0] = std::stod(line.substr(10));
        if (line.rfind("P90_US ", 0) == 0) figures[1] = std::stod(line.substr(7));
        if (line.rfind("MIN_US ", 0) == 0) figures[2] = std::stod(line.substr(7));
    }
    // pclose stands first so that the child is reaped in every case; a non-zero exit or a missing
    // median discards the figures.
    if (pclose(p) != 0 || figures[0] < 0) return std::nullopt;
    return figures;
}

void BM_OfficialJsClientEmitAckRoundTrip(benchmark::State& state) {
    if (SharedServer().Port() == 0) return state.SkipWithError("the test server did not start (tests/peers)");
    std::optional<std::vector<double>> figures;
    // The benchmark's own time includes starting Node; the counters come from what the script
    // measured itself.
    for (auto _ : state) figures = JsFigures();
    if (!figures) return state.SkipWithError("the Node client failed");
    state.counters["median_us"] = (*figures)[0];
    state.counters["p90_us"] = (*figures)[1];
    state.counters["min_us"] = (*figures)[2];
    std::printf(
        "Socket.IO emit-with-ack round trip, median of %d: ours %.1f us, official JS client %.1f us\n",
        kExchanges, g_ourMedian, (*figures)[0]);
}
BENCHMARK(BM_OfficialJsClientEmitAckRoundTrip)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
