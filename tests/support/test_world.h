#pragma once
// A fresh engine on a virtual clock with an in-memory settings store, a temporary data folder and
// the shipped content.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/core/application.h"
#include "platform/core/engine.h"

namespace testing_support {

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
    TestWorld() {
        engine::Application::Settings settings;
        settings.data_dir = data_.path();
        settings.content_dir = ContentFolder();
        engine::Application::Configure(settings);
        engine_ = std::make_unique<engine::Engine>();
    }
    ~TestWorld() override { engine_.reset(); }

    engine::Engine& world() { return *engine_; }
    // Frames at 60 fps until the given real seconds have passed.
    void Run(float seconds, float dt = 1.0f / 60.0f) { engine_->RunFor(seconds, dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) { engine_->RunFrames(n, dt); }
    const std::filesystem::path& dataDir() const { return data_.path(); }

private:
    TempFolder data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
