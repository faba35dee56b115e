#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/FrameStream.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"

using namespace Engine;

namespace {

class RuntimeTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  std::int64_t Frame() const { return runtime.GetClock().FrameCount(); }
};

TEST_F(RuntimeTest, PhasesRunInFrameOrder) {
  std::vector<std::string> order;
  SubscriptionSet set;
  set += runtime.Phase(FramePhase::Input).Subscribe([&] { order.push_back("input"); });
  set += runtime.FixedUpdateStream().Subscribe([&] { order.push_back("fixed"); });
  set += runtime.Phase(FramePhase::PhysicsWorldStep).Subscribe([&] { order.push_back("world"); });
  set += runtime.UpdateStream().Subscribe([&] { order.push_back("update"); });
  set += runtime.LateUpdateStream().Subscribe([&] { order.push_back("late"); });
  set += runtime.Phase(FramePhase::Tweens).Subscribe([&] { order.push_back("tweens"); });
  set += runtime.Phase(FramePhase::Render).Subscribe([&] { order.push_back("render"); });
  auto routine = [&]() -> Routine {
    co_await NextFrame{};
    order.push_back("routine");
  };
  set += Routines::Start(routine());
  runtime.RunFrame();
  EXPECT_EQ(order,
            (std::vector<std::string>{"input", "fixed", "world", "update", "routine", "late", "tweens", "render"}));
}

TEST_F(RuntimeTest, HalfSecondTimerFiresInFirstFrameWhoseSummedTimeExceedsIt) {
  SubscriptionSet set;
  RunFrames(3);  // start part-way into a run
  const auto created = Frame();
  std::vector<std::int64_t> fired;
  set += Frames::Timer(0.5f, [&] { fired.push_back(Frame()); });
  RunFrames(40);
  // 30 frames of 1/60 s sum to exactly 0.5 s, which does not exceed it; the 31st does.
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], created + 31);
}

TEST_F(RuntimeTest, DisposedSetEndsPendingTimersRoutinesAndStreams) {
  SubscriptionSet set;
  int timer = 0, routine = 0, update = 0;
  set += Frames::Timer(0.1f, [&] { ++timer; });
  auto body = [&]() -> Routine {
    co_await WaitSeconds{0.1f};
    ++routine;
  };
  set += Routines::Start(body());
  set += Frames::EveryUpdate([&] { ++update; });
  RunFrames(2);
  set.Dispose();
  RunFrames(20);
  EXPECT_EQ(timer, 0);
  EXPECT_EQ(routine, 0);
  EXPECT_EQ(update, 2);
  EXPECT_EQ(runtime.Routines().Count(), 0u);

  // Anything added to a disposed set ends at once.
  set += Frames::EveryUpdate([&] { ++update; });
  RunFrames(1);
  EXPECT_EQ(update, 2);
}

TEST_F(RuntimeTest, ClearedSetStaysUsable) {
  SubscriptionSet set;
  int count = 0;
  set += Frames::EveryUpdate([&] { ++count; });
  set.Clear();
  set += Frames::EveryUpdate([&] { count += 10; });
  RunFrames(1);
  EXPECT_EQ(count, 10);
}

TEST_F(RuntimeTest, RoutineWaitsAndNestsAcrossFrames) {
  SubscriptionSet set;
  std::vector<std::pair<std::string, std::int64_t>> log;
  auto child = [&]() -> Routine {
    log.emplace_back("child-start", Frame());
    co_await NextFrame{};
    log.emplace_back("child-end", Frame());
  };
  runtime.RunFrame();  // frame 0
  auto parent = [&]() -> Routine {
    log.emplace_back("start", Frame());
    co_await WaitSeconds{0.05f};  // 3 frames sum to 0.05 exactly: resumes on the 4th
    log.emplace_back("waited", Frame());
    co_await child();
    log.emplace_back("after-child", Frame());
  };
  set += Routines::Start(parent());
  RunFrames(8);
  std::vector<std::pair<std::string, std::int64_t>> expected{
      {"start", 0}, {"waited", 4}, {"child-start", 4}, {"child-end", 5}, {"after-child", 5}};
  EXPECT_EQ(log, expected);
}

TEST_F(RuntimeTest, RoutineDisposingItsOwnSetEndsAfterCurrentStep) {
  SubscriptionSet set;
  int steps = 0;
  auto body = [&]() -> Routine {
    ++steps;
    co_await NextFrame{};
    ++steps;
    set.Dispose();
    co_await NextFrame{};
    ++steps;
  };
  set += Routines::Start(body());
  RunFrames(5);
  EXPECT_EQ(steps, 2);
}

TEST_F(RuntimeTest, StreamHandlerMayUnsubscribeItselfAndAddOthers) {
  SubscriptionSet set;
  Subscription self;
  int a = 0, b = 0;
  self = Frames::EveryUpdate([&] {
    ++a;
    self.Dispose();
    set += Frames::EveryUpdate([&] { ++b; });
  });
  RunFrames(3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);  // added in frame 0, runs from frame 1
}

// Removals are only marked and swept later: whatever the order of removals (inside a run or
// between runs), the entries left run in their order, each once per run, and are counted.
TEST_F(RuntimeTest, StreamKeepsOrderAndCountThroughManyRemovals) {
  FrameStream stream;
  std::vector<int> ran;
  std::vector<Subscription> entries;
  for (int i = 0; i < 10; ++i) entries.push_back(stream.Subscribe([&ran, i] { ran.push_back(i); }));
  for (int i : {0, 2, 3, 5, 6, 8}) entries[i].Dispose();
  EXPECT_EQ(stream.Count(), 4u);
  Subscription removesLater = stream.Subscribe([&] { entries[9].Dispose(); });
  stream.Run();
  EXPECT_EQ(ran, (std::vector<int>{1, 4, 7, 9}));  // 9 was removed after it ran
  EXPECT_EQ(stream.Count(), 4u);
  ran.clear();
  stream.Run();
  EXPECT_EQ(ran, (std::vector<int>{1, 4, 7}));
  removesLater.Dispose();
  for (int i : {1, 4, 7}) entries[i].Dispose();
  EXPECT_EQ(stream.Count(), 0u);
  ran.clear();
  stream.Run();
  EXPECT_TRUE(ran.empty());
}

// Idle entries are passed by and keep their place: woken during a run ahead of the running
// entry they run in that same run, and a sweep of removed entries leaves the idle ones idle and
// their switches on the right entries.
TEST_F(RuntimeTest, StreamEntriesSittingOutKeepTheirPlace) {
  FrameStream stream;
  std::vector<int> ran;
  FrameStream::IdleSwitch idle1, idle2;
  int run = 0;
  Subscription e0 = stream.Subscribe([&] {
    ran.push_back(0);
    if (run == 2) idle1.Set(false);
  });
  Subscription e1 = stream.Subscribe([&] { ran.push_back(1); }, idle1);
  Subscription e2 = stream.Subscribe([&] { ran.push_back(2); }, idle2);
  Subscription e3 = stream.Subscribe([&] {
    ran.push_back(3);
    if (run == 2) e0.Dispose();
  });
  idle1.Set(true);
  idle2.Set(true);
  EXPECT_EQ(stream.Count(), 4u);  // idle entries are still subscribed
  auto runOnce = [&] {
    ++run;
    ran.clear();
    stream.Run();
    return ran;
  };
  EXPECT_EQ(runOnce(), (std::vector<int>{0, 3}));
  EXPECT_EQ(runOnce(), (std::vector<int>{0, 1, 3}));  // 0 woke 1; 3 removed 0, swept after the run
  EXPECT_EQ(runOnce(), (std::vector<int>{1, 3}));
  idle2.Set(false);
  EXPECT_EQ(runOnce(), (std::vector<int>{1, 2, 3}));
}

TEST(EventTest, RaisingWithoutHandlersDoesNothingAndASubscriptionEndsItsHandler) {
  Event<int> event;
  event.Invoke(1);
  int sum = 0;
  Subscription first = event.Add([&](int v) { sum += v; });
  Subscription second = event.Add([&](int v) { sum += 10 * v; });
  event.Invoke(1);
  first.Dispose();
  event.Invoke(1);
  EXPECT_EQ(sum, 21);
  second.Dispose();
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, HandlerRemovedDuringRaiseIsSkipped) {
  Event<> event;
  int second = 0;
  Subscription later;
  Subscription first = event.Add([&] { later.Dispose(); });
  later = event.Add([&] { ++second; });
  event.Invoke();
  EXPECT_EQ(second, 0);
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, AHandlerMayRemoveItselfAndAddOthersWhoWaitForTheNextRaise) {
  Event<> event;
  SubscriptionSet set;
  Subscription self;
  int once = 0, added = 0;
  self = event.Add([&] {
    ++once;
    self.Dispose();
    set += event.Add([&] { ++added; });
  });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(added, 1);
}

// A listener that keeps its subscription in its own set, as every owner of a handler does.
struct Listener {
  explicit Listener(Event<int>& event, std::vector<int>& heard) : heard(heard) {
    lifetime += event.Add([this](int v) { this->heard.push_back(v); });
  }
  std::vector<int>& heard;
  SubscriptionSet lifetime;
};

TEST(EventTest, ADestroyedListenerIsNeverCalled) {
  Event<int> event;
  std::vector<int> heard;
  auto listener = std::make_unique<Listener>(event, heard);
  Listener stays(event, heard);
  event.Invoke(1);
  listener.reset();
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, AListenerMayOutliveItsEvent) {
  std::vector<int> heard;
  auto event = std::make_unique<Event<int>>();
  Listener listener(*event, heard);
  event->Invoke(1);
  event.reset();
  listener.lifetime.Dispose();  // the event is gone: nothing to end, nothing touched
  EXPECT_EQ(heard, std::vector<int>{1});
}

TEST(EventTest, AHandlerThatDestroysTheEventEndsTheRaise) {
  auto event = std::make_unique<Event<>>();
  int after = 0;
  SubscriptionSet set;
  set += event->Add([&] { event.reset(); });
  set += event->Add([&] { ++after; });
  event->Invoke();
  EXPECT_EQ(event, nullptr);
  EXPECT_EQ(after, 0) << "the handlers of a destroyed event are not called";
  set.Dispose();
}

}  // namespace
