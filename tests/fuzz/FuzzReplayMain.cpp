// The replay driver of the fuzz smoke runs: every file of the corpus folders given, then a fixed
// number of seeded mutations of each (bytes flipped, inserted, removed, cut off), through the
// target's entry point. A crash or an abort is the failure; the run is the same every time.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr int kMutationsPerFile = 2000;

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Lcg {
    uint64_t state;
    uint32_t Next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state >> 33);
    }
};

void Mutate(std::vector<uint8_t>& bytes, Lcg& random) {
    const uint32_t kind = random.Next() % 4;
    const std::size_t at = bytes.empty() ? 0 : random.Next() % bytes.size();
    if (kind == 0 && !bytes.empty()) bytes[at] ^= static_cast<uint8_t>(1u << (random.Next() % 8));
    if (kind == 1)
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(random.Next()));
    if (kind == 2 && !bytes.empty()) bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
    if (kind == 3) bytes.resize(at);
}

}  // namespace

int main(int argc, char** argv) {
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::vector<uint8_t> original = ReadFile(file);
            LLVMFuzzerTestOneInput(original.data(), original.size());
            ++inputs;
            Lcg random{std::hash<std::string>{}(file.filename().string())};
            std::vector<uint8_t> bytes = original;
            for (int m = 0; m < kMutationsPerFile; ++m) {
                // Mostly small steps away from the file, now and then a fresh start from it.
                if (m % 50 == 0) bytes = original;
                Mutate(bytes, random);
                LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
                ++inputs;
            }
        }
    }
    std::printf("%d inputs\n", inputs);
    return inputs > 0 ? 0 : 1;
}
