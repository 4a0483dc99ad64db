#pragma once
// A long operation that completes on a later frame: scene loads and unloads, asset loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Runs once when the operation completes (at once when it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Driven by the engine.
    void SetProgress(float p) { progress_ = p; }
    void Complete();
    void Fail(std::string error);

private:
    bool done_ = false;
    float progress_ = 0;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
