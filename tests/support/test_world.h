#pragma once
// A fresh engine on a virtual clock with an empty in-memory settings store, a seeded random source,
// a temporary data folder and the shipped content. The process-wide state of the platform (the
// store, the random source, the prefab and resource registries) and of the layers a test program
// links (see ResetBetweenTests) is put back before and after every test, so no test depends on the
// order the tests run in.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"

namespace testing_support {

// Resets of process-wide state that TestWorld runs around every test. A layer's test support
// registers its own with an inline variable, so the programs that link the layer run them:
//   inline const testing_support::ResetBetweenTests kFoundationStatics{[] { ... }};
inline std::vector<std::function<void()>>& ProcessStateResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

struct ResetBetweenTests {
    explicit ResetBetweenTests(std::function<void()> reset) { ProcessStateResets().push_back(std::move(reset)); }
};

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("stunt-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The shipped content, read from the source tree (the build names it).
inline std::filesystem::path ContentFolder() { return STUNT_CONTENT_DIR; }

class TestWorld : public ::testing::Test {
protected:
    static constexpr uint64_t kSeed = 1;

    TestWorld() {
        ResetProcessState();
        engine::Application::Settings settings;
        settings.data_dir = data_.path();
        settings.content_dir = ContentFolder();
        engine::Application::Configure(settings);
        engine_ = std::make_unique<engine::Engine>();
    }
    ~TestWorld() override {
        engine_.reset();
        ResetProcessState();
    }

    engine::Engine& world() { return *engine_; }
    // Frames at 60 fps until the given real seconds have passed.
    void Run(float seconds, float dt = 1.0f / 60.0f) { engine_->RunFor(seconds, dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) { engine_->RunFrames(n, dt); }
    const std::filesystem::path& dataDir() const { return data_.path(); }

private:
    static void ResetProcessState() {
        engine::Prefs::UseMemory();
        engine::Random::SetGlobalSeed(kSeed);
        engine::Prefabs::Clear();
        engine::Resources::Clear();
        for (const auto& reset : ProcessStateResets()) reset();
    }

    TempFolder data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
