// Cold start of the executable to the first interactive frame, headless, as a whole process:
// a fresh install (the consent question can be answered) and a returning player (the game screen
// is shown, level 1 not yet cleared). Each run starts the process anew; the figure includes the
// process start, the asset reads and the engine's own set-up.
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path Folder(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("kelvora-bench-" + std::string(name));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Run(const fs::path& data, const fs::path& script) {
    return std::string(KELVORA_EXE) + " --headless --clock 2026-03-02T10:00:00Z --data-dir '" +
           data.string() + "' --script '" + script.string() + "' >/dev/null 2>&1";
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

void BM_ColdStartFreshInstall(benchmark::State& state) {
    const fs::path scripts = Folder("scripts");
    Write(scripts / "fresh.txt", "expect-dialog ConsentAdsDialogs 5\n");
    for (auto _ : state) {
        const fs::path data = Folder("fresh");
        const auto start = std::chrono::steady_clock::now();
        const int rc = Shell(Run(data, scripts / "fresh.txt"));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (rc != 0) state.SkipWithError("the fresh start did not reach the consent question");
    }
}

void BM_ColdStartReturningPlayer(benchmark::State& state) {
    const fs::path scripts = Folder("scripts-returning");
    Write(scripts / "answer.txt",
          "expect-dialog ConsentAdsDialogs 5\nwait 0.5\npress Allow\nexpect-screen GameScene 10\nsave\n");
    Write(scripts / "returning.txt", "expect-screen GameScene 10\n");
    const fs::path data = Folder("returning");
    if (Shell(Run(data, scripts / "answer.txt")) != 0) {
        state.SkipWithError("the first start could not be answered");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int rc = Shell(Run(data, scripts / "returning.txt"));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (rc != 0) state.SkipWithError("the returning start did not reach the game screen");
    }
}

}  // namespace

BENCHMARK(BM_ColdStartFreshInstall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ColdStartReturningPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
