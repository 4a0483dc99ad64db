#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

class Routines : public testing_support::TestWorld {
protected:
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> trace;
};

Routine Steps(std::vector<std::string>& trace) {
    trace.push_back("start");
    co_await NextFrame{};
    trace.push_back("frame");
    co_await Seconds{0.5f};
    trace.push_back("game 0.5");
    co_await RealSeconds{0.5f};
    trace.push_back("real 0.5");
}

TEST_F(Routines, RunsAtOnceUpToFirstWaitThenEachAwaitable) {
    host->StartCoroutine(Steps(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    Frames(1);
    EXPECT_EQ(trace.back(), "frame");
    Run(0.45f);
    EXPECT_EQ(trace.back(), "frame");
    Run(0.1f);
    EXPECT_EQ(trace.back(), "game 0.5");
    Run(0.6f);
    EXPECT_EQ(trace.back(), "real 0.5");
}

TEST_F(Routines, GameTimeWaitsStopAtTimeScaleZeroWhileRealTimeRuns) {
    bool game_done = false, real_done = false;
    host->StartCoroutine([](bool& done) -> Routine {
        co_await Seconds{1};
        done = true;
    }(game_done));
    host->StartCoroutine([](bool& done) -> Routine {
        co_await RealSeconds{1};
        done = true;
    }(real_done));
    Time::SetTimeScale(0);
    Run(3);
    EXPECT_FALSE(game_done);
    EXPECT_TRUE(real_done);
    Time::SetTimeScale(1);
    Run(1.1f);
    EXPECT_TRUE(game_done);
}

TEST_F(Routines, ZeroSecondsStillWaitsOneFrame) {
    bool done = false;
    host->StartCoroutine([](bool& d) -> Routine {
        co_await Seconds{0};
        d = true;
    }(done));
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(Routines, UntilWhileEndOfFrameAndFixedStep) {
    int gate = 0;
    host->StartCoroutine([](int& g, std::vector<std::string>& t) -> Routine {
        co_await Until{[&] { return g == 1; }};
        t.push_back("until");
        co_await While{[&] { return g == 1; }};
        t.push_back("while");
        co_await EndOfFrame{};
        t.push_back("end of frame");
        co_await FixedStep{};
        t.push_back("fixed");
        EXPECT_TRUE(Time::inFixedTimeStep());
    }(gate, trace));
    Frames(3);
    EXPECT_TRUE(trace.empty());
    gate = 1;
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"until"}));
    gate = 2;
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"until", "while", "end of frame"}));
    Frames(2);
    EXPECT_EQ(trace.back(), "fixed");
}

Routine CountFrames(int& resumed) {
    for (;;) {
        co_await NextFrame{};
        ++resumed;
    }
}

TEST_F(Routines, EndWithOwnerDeactivationOrDestructionAndNeverResume) {
    int resumed = 0;
    host->StartCoroutine(CountFrames(resumed));
    Frames(2);
    EXPECT_EQ(resumed, 2);
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(resumed, 2);

    host->StartCoroutine(CountFrames(resumed));
    Destroy(&host->gameObject());
    Frames(3);
    EXPECT_EQ(resumed, 3);  // resumed once more in the frame that ends with the destruction
}

TEST_F(Routines, StartOnInactiveObjectIsRefused) {
    host->gameObject().SetActive(false);
    LogCapture capture;
    auto handle = host->StartCoroutine(Steps(trace));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

Routine Child(std::vector<std::string>& t) {
    t.push_back("child start");
    co_await Seconds{0.1f};
    t.push_back("child end");
}

Routine Parent(std::vector<std::string>& t) {
    t.push_back("parent start");
    co_await Child(t);
    t.push_back("parent after child");
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheOuterOneGoesOn) {
    auto handle = host->StartCoroutine(Parent(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start"}));
    Run(0.2f);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, StoppingTheOuterRoutineStopsTheNestedOne) {
    auto handle = host->StartCoroutine(Parent(trace));
    host->StopCoroutine(handle);
    Run(0.5f);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start"}));
}

// It runs on to its next wait and ends there; when that wait is a nested routine, it never starts.
TEST_F(Routines, RoutineThatStopsItselfRunsToItsNextWait) {
    for (bool nested_next : {false, true}) {
        SCOPED_TRACE(nested_next ? "nested routine next" : "next frame next");
        trace.clear();
        auto handle = std::make_shared<RoutineHandle>();
        *handle = host->StartCoroutine([](Host& h, std::shared_ptr<RoutineHandle> self, bool nested,
                                          std::vector<std::string>& t) -> Routine {
            co_await NextFrame{};
            h.StopCoroutine(*self);
            t.push_back("after stop");
            if (nested) {
                co_await Child(t);
            } else {
                co_await NextFrame{};
            }
            t.push_back("never");
        }(*host, handle, nested_next, trace));
        Frames(3);
        EXPECT_EQ(trace, (std::vector<std::string>{"after stop"}));
        EXPECT_FALSE(handle->IsRunning());
    }
}

// A handle names one run: once that run ends, it stays ended even when a new routine takes its place.
TEST_F(Routines, HandleOfAnEndedRunNeverNamesALaterRoutine) {
    int resumed = 0;
    RoutineHandle first = host->StartCoroutine(CountFrames(resumed));
    host->StopCoroutine(first);
    RoutineHandle second = host->StartCoroutine(CountFrames(resumed));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    host->StopCoroutine(first);
    Frames(2);
    EXPECT_EQ(resumed, 2);
    host->StopAllCoroutines();
    EXPECT_FALSE(second.IsRunning());
}

class StartsInUpdate : public Behaviour {
public:
    std::vector<std::string>* trace = nullptr;
    bool started = false;
    void Update() override {
        if (std::exchange(started, true)) return;
        StartCoroutine([](std::vector<std::string>& t) -> Routine {
            co_await NextFrame{};
            t.push_back("next frame");
        }(*trace));
    }
};

TEST_F(Routines, NextFrameWaitedDuringTheFrameResumesInTheFollowingOne) {
    auto* starter = GameObject::Create("starter")->AddComponent<StartsInUpdate>();
    starter->trace = &trace;
    Frames(1);  // Start, then Update starts the routine, whose wait is from this frame
    EXPECT_TRUE(trace.empty());
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"next frame"}));
}

TEST_F(Routines, RoutineThatDestroysItsOwnerEndsAtItsNextWait) {
    host->StartCoroutine([](Host& h, std::vector<std::string>& t) -> Routine {
        co_await NextFrame{};
        DestroyImmediate(&h.gameObject());
        t.push_back("after destroy");
        co_await NextFrame{};
        t.push_back("never");
    }(*host, trace));
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"after destroy"}));
}

TEST_F(Routines, StartOnceTaskAwaitedByTwoRoutinesRunsOnce) {
    int runs = 0;
    OnceTask task(*host, [&runs]() -> Routine {
        ++runs;
        co_await Seconds{0.2f};
    });
    auto runner = [](OnceTask& t, std::vector<std::string>& log, std::string name) -> Routine {
        co_await t.Run();
        log.push_back(name);
    };
    host->StartCoroutine(runner(task, trace, "first"));
    host->StartCoroutine(runner(task, trace, "second"));
    EXPECT_EQ(runs, 1);
    Run(0.1f);
    EXPECT_TRUE(trace.empty());
    Run(0.2f);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(task.done());
    host->StartCoroutine(runner(task, trace, "late"));
    EXPECT_EQ(trace.back(), "late");
    EXPECT_EQ(runs, 1);
}

TEST_F(Routines, ExceptionEndsTheRoutineAndIsLogged) {
    LogCapture capture;
    auto handle = host->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    }());
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "bad step"));
}

TEST_F(Routines, DelayedCallsByNameInGameTime) {
    int a = 0, b = 0;
    host->Invoke("A", 1.0f, [&] { ++a; });
    host->Invoke("A", 2.0f, [&] { ++a; });
    host->Invoke("B", 1.0f, [&] { ++b; });
    EXPECT_TRUE(host->IsInvoking("A"));
    host->CancelInvoke("B");
    EXPECT_FALSE(host->IsInvoking("B"));
    Run(1.1f);
    EXPECT_EQ(a, 1);
    Run(1.0f);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(Routines, DelayedCallOfADestroyedOwnerDoesNothing) {
    int called = 0;
    host->Invoke("Later", 0.5f, [&] { ++called; });
    Destroy(&host->gameObject());
    Run(1.0f);
    EXPECT_EQ(called, 0);
}

}  // namespace
