// The sample files in corpus/ (also the fuzzer's seeds) read, write back and read again equal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/formats/nrbf_compare.h"
#include "platform/formats/nrbf_reader.h"
#include "platform/formats/nrbf_writer.h"

namespace engine::nrbf {
namespace {

std::filesystem::path CorpusFolder() {
    if (const char* source = std::getenv("STUNT_SOURCE_DIR")) {
        return std::filesystem::path(source) / "tests/platform/formats/corpus";
    }
    return std::filesystem::path(__FILE__).parent_path() / "corpus";
}

std::vector<uint8_t> Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(NrbfCorpus, EverySampleRoundTrips) {
    size_t samples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder())) {
        SCOPED_TRACE(entry.path().filename().string());
        ++samples;
        Result<Graph, Error> read = Read(Load(entry.path()));
        ASSERT_TRUE(read) << read.error().message;
        Result<std::vector<uint8_t>, Error> written = Write(*read);
        ASSERT_TRUE(written) << written.error().message;
        Result<Graph, Error> again = Read(*written);
        ASSERT_TRUE(again) << again.error().message;
        EXPECT_EQ(GraphDifference(*read, *again), std::nullopt);
    }
    EXPECT_GE(samples, 5u);
}

}  // namespace
}  // namespace engine::nrbf
