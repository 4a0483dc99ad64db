// Stand-in for libFuzzer where clang's fuzzer runtime is missing: feeds the fuzz target every
// truncation and single-byte change of each seed, then a fixed-seed stream of random mutations
// until the time is up. Same seeds and seconds, same inputs.
//   nrbf_mutation_driver <seconds> <seed folder>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

void Run(const Bytes& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

struct Random {
    uint64_t state = 0x9E3779B97F4A7C15u;
    uint64_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }
};

void Mutate(Bytes& input, Random& random) {
    static const uint32_t kInteresting[] = {0, 1, 0x7F, 0x80, 0xFF, 0x100, 0xFFFF, 0x10000,
                                            0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    const size_t at = random.Below(input.size() + 1);
    switch (random.Below(6)) {
        case 0:
            if (at < input.size()) input[at] ^= static_cast<uint8_t>(1u << random.Below(8));
            break;
        case 1:
            if (at < input.size()) input[at] = static_cast<uint8_t>(random.Next());
            break;
        case 2:
            if (at + 4 <= input.size()) {
                const uint32_t value = kInteresting[random.Below(std::size(kInteresting))];
                for (int i = 0; i < 4; ++i) input[at + i] = static_cast<uint8_t>(value >> (8 * i));
            }
            break;
        case 3: input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(random.Next())); break;
        case 4:
            if (at < input.size()) input.erase(input.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        default: input.resize(at); break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <seconds> <seed folder>\n", argv[0]);
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[1]));
    std::vector<Bytes> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2])) {
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds in %s\n", argv[2]);
        return 2;
    }

    size_t runs = 0;
    for (const Bytes& seed : seeds) {
        for (size_t size = 0; size <= seed.size(); ++size, ++runs) Run(Bytes(seed.begin(), seed.begin() + size));
        for (size_t at = 0; at < seed.size(); ++at) {
            for (const uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, static_cast<uint8_t>(seed[at] ^ 0x80)}) {
                Bytes changed = seed;
                changed[at] = value;
                Run(changed);
                ++runs;
            }
        }
    }
    Random random;
    while (std::chrono::steady_clock::now() < deadline) {
        Bytes input = seeds[random.Below(seeds.size())];
        for (size_t n = 1 + random.Below(4); n > 0; --n) Mutate(input, random);
        Run(input);
        ++runs;
    }
    std::printf("nrbf_mutation_driver: %zu inputs, no findings\n", runs);
    return 0;
}
