#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/object_pool.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class Owner : public Behaviour {};

class Events : public testing_support::TestWorld {};

TEST_F(Events, HandlersMayUnsubscribeSubscribeAndDestroyWhileRaised) {
    Event<int> event;
    std::vector<std::string> calls;
    EventHandle second = 0;
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    Ref<Owner> owner_ref(owner);
    event.Subscribe([&](int) {
        calls.push_back("first");
        event.Unsubscribe(second);               // removed during the raise: not called after
        event.Subscribe([&](int) { calls.push_back("added"); });  // waits for the next raise
        if (owner_ref) DestroyImmediate(&owner_ref->gameObject());  // its bound handler is skipped
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Subscribe(*owner, [&](int) { calls.push_back("owned"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(Events, OwnedHandlersGoWithTheirOwnerAndAnEmptyHandlerIsNeverCalled) {
    Event<> event;
    int calls = 0;
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    event.Subscribe(*owner, [&] { ++calls; });
    event.Subscribe(Event<>::Handler{});
    event.Subscribe([&] { ++calls; });
    EXPECT_EQ(event.count(), 2u);
    event.Invoke();
    DestroyImmediate(owner);
    EXPECT_EQ(event.count(), 1u);
    event.Invoke();
    EXPECT_EQ(calls, 3);
}

TEST_F(Events, ScopedSubscriptionOutlivingItsEventIsSafe) {
    Subscription sub;
    int n = 0;
    {
        Event<> event;
        sub = event.Scoped([&] { ++n; });
        event.Invoke();
        {
            Subscription inner = event.Scoped([&] { n += 10; });
            event.Invoke();
        }
        event.Invoke();
    }
    sub.Reset();  // the event is gone: nothing to do, nothing to crash
    EXPECT_EQ(n, 13);
}

TEST_F(Events, PostsFromSeveralThreadsRunOnTheMainThreadInOrder) {
    std::vector<int> seen;
    std::atomic<int> started{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &started, &seen] {
            ++started;
            for (int i = 0; i < 100; ++i) MainThreadQueue::Post([t, i, &seen] { seen.push_back(t * 1000 + i); });
        });
    for (auto& th : threads) th.join();
    EXPECT_TRUE(seen.empty());  // nothing runs before the frame drains the queue
    Frames(1);
    ASSERT_EQ(seen.size(), 400u);
    for (int t = 0; t < 4; ++t) {  // each thread's posts keep their order
        int last = -1;
        for (int v : seen)
            if (v / 1000 == t) {
                EXPECT_GT(v, last);
                last = v;
            }
    }
}

TEST_F(Events, QueuedRoutinesRunOnTheEngineRunner) {
    bool done = false;
    MainThreadQueue::PostRoutine([&done]() -> Routine {
        co_await Seconds{0.1f};
        done = true;
    });
    Frames(1);
    EXPECT_FALSE(done);
    Run(0.2f);
    EXPECT_TRUE(done);
}

TEST(ObjectPoolTest, ReusesReleasedItemsAndDestroysPastMaximum) {
    int created = 0, destroyed = 0;
    ObjectPool<int> pool([&] { return ++created; }, {}, {}, [&](int&) { ++destroyed; }, 2, 1);
    int a = pool.Get();
    int b = pool.Get();
    EXPECT_EQ(pool.CountAll(), 2u);
    pool.Release(a);
    pool.Release(b);  // over the maximum of one kept item
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(pool.CountActive(), 1u);
}

}  // namespace
