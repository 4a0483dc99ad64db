#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/time.h"
#include "tests/platform/sdk/sdk_world.h"

using namespace engine;
using namespace engine::sdk;
using sdk_test::Json;

namespace {

class Owner : public Behaviour {};

class SdkRuntime : public sdk_test::SdkWorld {
protected:
    Dispatcher& dispatcher() { return runtime().dispatcher(); }
};

TEST_F(SdkRuntime, AnswersArriveWhenTheirLatencyHasPassedInTheOrderTheyAreDue) {
    std::vector<std::string> heard;
    auto note = [&](std::string what) { return Callback<>([&heard, what] { heard.push_back(what); }); };
    dispatcher().Answer(0.5, Delivery::MainThread, note("late"), {});
    dispatcher().Answer(0.1, Delivery::MainThread, note("first"), {});
    dispatcher().Answer(0.1, Delivery::MainThread, note("second"), {});
    Frames(5);  // 0.083 s
    EXPECT_TRUE(heard.empty());
    Frames(1);  // 0.1 s
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    Run(0.4);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(SdkRuntime, LatenciesAreRealTimeSoAPausedGameStillHearsItsAnswers) {
    Time::SetTimeScale(0);
    bool heard = false;
    dispatcher().Answer(0.2, Delivery::MainThread, Callback<>([&] { heard = true; }), {});
    Run(0.25);
    EXPECT_TRUE(heard);
}

TEST_F(SdkRuntime, MainThreadAnswersRunOnTheMainThreadAndWorkerAnswersOnAnotherThreadWithinTheFrame) {
    std::atomic<int> main_calls{0}, worker_calls{0}, wrong_thread{0};
    dispatcher().Answer(0, Delivery::MainThread, Callback<>([&] {
                            ++main_calls;
                            if (!OnMainThread()) ++wrong_thread;
                        }),
                        {});
    dispatcher().Answer(0, Delivery::WorkerThread, Callback<>([&] {
                            ++worker_calls;
                            if (OnMainThread()) ++wrong_thread;
                        }),
                        {});
    Frames(1);
    // The worker was joined before the frame ended: its effects are visible right after the tick.
    EXPECT_EQ(main_calls, 1);
    EXPECT_EQ(worker_calls, 1);
    EXPECT_EQ(wrong_thread, 0);
}

TEST_F(SdkRuntime, WorkPostedFromAWorkerRunsOnTheMainThreadInTheNextFrame) {
    std::atomic<bool> ran_on_main{false};
    int64_t posted_in = -1, ran_in = -1;
    dispatcher().Answer(0, Delivery::WorkerThread, Callback<>([&] {
                            posted_in = Time::frameCount();
                            MainThreadQueue::Post([&] {
                                ran_on_main = OnMainThread();
                                ran_in = Time::frameCount();
                            });
                        }),
                        {});
    Frames(2);
    EXPECT_TRUE(ran_on_main);
    EXPECT_EQ(ran_in, posted_in + 1);
}

TEST_F(SdkRuntime, AWorkerCallbackMayCallBackIntoTheServices) {
    std::atomic<bool> second{false};
    dispatcher().Answer(0, Delivery::WorkerThread, Callback<>([&] {
                            Runtime::Get().dispatcher().Answer(0.1, Delivery::WorkerThread,
                                                               Callback<>([&] { second = true; }), {});
                            Runtime::Get().Record(Channel::Ads, "from_worker");
                        }),
                        {});
    Run(0.2);
    EXPECT_TRUE(second);
    EXPECT_EQ(Records(Channel::Ads, "from_worker").size(), 1u);
}

TEST_F(SdkRuntime, ACallbackWhoseOwnerIsGoneDoesNothingOnEitherThread) {
    for (Delivery thread : {Delivery::MainThread, Delivery::WorkerThread}) {
        auto* go = GameObject::Create("owner");
        auto* owner = go->AddComponent<Owner>();
        std::atomic<int> calls{0};
        dispatcher().Answer(0.1, thread, Callback<>(Owned(*owner, [&] { ++calls; })), {});
        Destroy(go);
        Run(0.2);
        EXPECT_EQ(calls, 0);

        auto* kept = GameObject::Create("kept")->AddComponent<Owner>();
        dispatcher().Answer(0.1, thread, Callback<>(Owned(*kept, [&] { ++calls; })), {});
        Run(0.2);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(SdkRuntime, ASettleThatDeclinesStopsTheDelivery) {
    bool delivered = false;
    int settled = 0;
    dispatcher().Answer(0, Delivery::MainThread, Callback<>([&] { delivered = true; }), [&] {
        ++settled;
        return false;
    });
    Frames(2);
    EXPECT_EQ(settled, 1);
    EXPECT_FALSE(delivered);
}

TEST_F(SdkRuntime, AnExceptionInACallbackIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    bool after = false;
    dispatcher().Answer(0, Delivery::WorkerThread, Callback<>([] { throw std::runtime_error("boom"); }), {});
    dispatcher().Answer(0, Delivery::WorkerThread, Callback<>([&] { after = true; }), {});
    Frames(1);
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
}

TEST(RuntimeTeardown, AnEngineDestroyedWithAnswersPendingCallsNothing) {
    testing_support::TempFolder data;
    Application::Settings settings;
    settings.data_dir = data.path();
    Application::Configure(settings);
    std::atomic<int> calls{0};
    {
        Engine engine;
        Runtime::Get().dispatcher().Answer(0.5, Delivery::WorkerThread, Callback<>([&] { ++calls; }), {});
        Runtime::Get().dispatcher().Answer(0, Delivery::WorkerThread, Callback<>([&] { ++calls; }), {});
        // Settled and queued for its worker, but the frame never reaches the worker step.
        Runtime::Get().OnInput();
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(SdkRuntime, RecordsGoToTheDataFolderAsJsonLinesAndStayInMemory) {
    Run(0.5);
    runtime().Record(Channel::Analytics, "LogEvent", {{"name", "screen_home"}});
    runtime().Record(Channel::Analytics, "SetUserProperty", {{"name", "vip"}, {"value", "False"}});
    const auto records = runtime().recorder().Records(Channel::Analytics);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["call"], "LogEvent");
    EXPECT_EQ(records[0]["name"], "screen_home");
    EXPECT_NEAR(records[0]["time"].get<double>(), Time::time(), 1e-6);

    std::ifstream file(dataDir() / "analytics.jsonl");
    std::vector<Json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], records[1]);
    EXPECT_EQ(lines[1].begin().key(), "call");
}

TEST_F(SdkRuntime, AnUnwritableDataFolderKeepsTheRecordsInMemory) {
    std::filesystem::create_directory(dataDir() / "ads.jsonl");  // a folder where the file should be
    LogCapture log;
    runtime().Record(Channel::Ads, "Load", {{"unit", "u"}});
    runtime().Record(Channel::Ads, "Show", {{"unit", "u"}});
    EXPECT_EQ(runtime().recorder().Records(Channel::Ads).size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

}  // namespace
