/*
 * Checks TimerManager frame by frame: when timers fire, how they leave the list and what happens
 * when handlers add or stop timers while the list is being walked. Init hooks the manager to the
 * runtime's frame updates, so time passes only through RunFrames. Handlers record the frame number
 * they fire in, and the tests compare those numbers with the frame in which the timer was added.
 * Three rules explain most of the results: time must exceed the period, the walk runs from the
 * last timer to the first, and a finished one-shot leaves one frame later.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/TimerManager.h"
#include "engine/runtime/Runtime.h"

using namespace Tovik::Pigmora;

namespace {

class TimerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { timers.Init(); }
  // Runs after a test that has already disposed the manager too, so a second Dispose has to be
  // harmless.
  void TearDown() override { timers.Dispose(); }

  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  // Inside a handler this is the frame now running; between frames it is the last one that ran.
  std::int64_t Frame() const { return runtime.GetClock().FrameCount(); }
  // A handler that records the frames it fires in.
  TimerHandler Recorder(std::vector<std::int64_t>& frames, const void* owner, std::string key = "Tick") {
    // The list is captured by reference and must outlive the timer. Owner and key together
    // identify the handler when it is to be stopped.
    return {owner, std::move(key), [this, &frames](std::vector<std::any>&) { frames.push_back(Frame()); }};
  }

  Engine::Runtime runtime;
  TimerManager timers;
  ITimerManager& contract = timers;
};

TEST_F(TimerManagerTest, HalfSecondOneShotFiresOnceInTheFirstFrameExceedingItAndGoesOneFrameLater) {
  RunFrames(3);
  const auto added = Frame();
  std::vector<std::int64_t> fired;
  contract.AddTimer(Recorder(fired, this), {}, 0.5f);
  std::vector<std::size_t> pending;
  for (int i = 0; i < 40; ++i) {
    RunFrames(1);
    // Entry i is taken after frame added + i + 1, so pending[30] belongs to the very frame in
    // which the timer fires.
    pending.push_back(timers.Timers().size());
    if (Frame() == added + 31) {
      EXPECT_TRUE(timers.Timers().at(0)->finished);
    }
  }
  // 30 frames of 1/60 s are exactly 0.5 s, which does not exceed it: the 31st frame does.
  EXPECT_EQ(fired, (std::vector<std::int64_t>{added + 31}));
  EXPECT_EQ(pending[29], 1u);
  EXPECT_EQ(pending[30], 1u);  // fired, finished, still listed
  EXPECT_EQ(pending[31], 0u);  // removed by the next frame's walk
}

TEST_F(TimerManagerTest, DefaultsAreAOneSecondOneShot) {
  // No frame has run yet, so the first update carries the number added + 1. Sixty updates only
  // reach the full second; the 61st goes past it.
  const auto added = Frame();
  std::vector<std::int64_t> fired;
  contract.AddTimer(Recorder(fired, this));
  RunFrames(200);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{added + 61}));
}

TEST_F(TimerManagerTest, LoopingTimerFiresEachTimeItsPeriodRunsOut) {
  const auto added = Frame();
  std::vector<std::int64_t> fired;
  contract.AddTimer(Recorder(fired, this), {}, 0.5f, true);
  RunFrames(100);
  // The overshoot is dropped: each period starts afresh in the frame that fired.
  EXPECT_EQ(fired, (std::vector<std::int64_t>{added + 31, added + 62, added + 93}));
  EXPECT_EQ(timers.Timers().size(), 1u);
}

TEST_F(TimerManagerTest, AFrameLongerThanThePeriodFiresOnlyOnce) {
  std::vector<std::int64_t> looping, once;
  contract.AddTimer(Recorder(looping, this, "Loop"), {}, 0.5f, true);
  contract.AddTimer(Recorder(once, this, "Once"), {}, 0.5f);
  // One frame now spans four periods of 0.5 s. The looping timer does not catch up on the missed
  // ones but fires once per update; frames count from 0 here because none ran before.
  runtime.GetClock().SetDelta(2.0f);
  RunFrames(3);
  EXPECT_EQ(looping, (std::vector<std::int64_t>{0, 1, 2}));
  EXPECT_EQ(once, (std::vector<std::int64_t>{0}));
}

TEST_F(TimerManagerTest, StoreTimerAppendsTheTimersNumberToItsParameters) {
  std::vector<std::vector<std::any>> received;
  // Keeps a copy of the parameters, since the reference is into data the handler does not own.
  auto keep = [&](std::vector<std::any>& parameters) { received.push_back(parameters); };
  contract.AddTimer({this, "Plain", keep}, {std::string("plain")}, 0.1f);
  contract.AddTimer({this, "Alone", keep}, {}, 0.1f, false, true);
  // Every timer takes the next number whether or not it asks to receive it: Plain is 0, Alone 1
  // and After 2. After therefore gets "x", 7 and then 2.
  contract.AddTimer({this, "After", keep}, {std::string("x"), 7}, 0.1f, false, true);
  RunFrames(10);
  ASSERT_EQ(received.size(), 3u);
  // The walk goes from the last timer added to the first.
  ASSERT_EQ(received[0].size(), 3u);
  EXPECT_EQ(std::any_cast<std::string>(received[0][0]), "x");
  EXPECT_EQ(std::any_cast<int>(received[0][1]), 7);
  EXPECT_EQ(std::any_cast<int>(received[0][2]), 2);
  ASSERT_EQ(received[1].size(), 1u);
  EXPECT_EQ(std::any_cast<int>(received[1][0]), 1);
  ASSERT_EQ(received[2].size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(received[2][0]), "plain");
  EXPECT_EQ(timers.timersCount, 3);
}

TEST_F(TimerManagerTest, StopTimerRemovesEveryTimerWithTheSameOwnerAndKey) {
  int ownerA = 0, ownerB = 0;
  std::vector<std::int64_t> sharedFired, otherKey, otherOwner;
  contract.AddTimer(Recorder(sharedFired, &ownerA), {}, 0.5f, true);
  contract.AddTimer(Recorder(otherKey, &ownerA, "Other"), {}, 0.5f);
  // Same owner and key as the first timer but another period and no loop: those differences do not
  // matter for stopping.
  contract.AddTimer(Recorder(sharedFired, &ownerA), {}, 0.2f);
  contract.AddTimer(Recorder(otherOwner, &ownerB), {}, 0.5f);
  contract.AddTimer(Recorder(sharedFired, &ownerA), {}, 1.0f);
  // Five frames are about 0.08 s, less than the shortest period of 0.2 s, so none has fired when
  // the stop comes.
  RunFrames(5);
  // Three of the five timers match. Of the two that stay, one differs in its key and the other in
  // its owner.
  contract.StopTimer({&ownerA, "Tick"});  // no callback needed to name a handler
  EXPECT_EQ(timers.Timers().size(), 2u);
  RunFrames(100);
  EXPECT_TRUE(sharedFired.empty());
  EXPECT_EQ(otherKey.size(), 1u);
  EXPECT_EQ(otherOwner.size(), 1u);
}

TEST_F(TimerManagerTest, TimerAddedByAHandlerIsFirstUpdatedInTheNextFrame) {
  std::vector<std::int64_t> outer, inner;
  // The handler grows the list while it is being walked. The new timer must wait for the next
  // walk, or it would fire in the same frame as its creator.
  contract.AddTimer({this, "Outer",
                     [&](std::vector<std::any>&) {
                       outer.push_back(Frame());
                       // Any frame's time exceeds this one: it fires in its first update.
                       contract.AddTimer(Recorder(inner, this, "Inner"), {}, 0.001f);
                     }},
                    {}, 0.1f);
  RunFrames(20);
  ASSERT_EQ(outer.size(), 1u);
  EXPECT_EQ(inner, (std::vector<std::int64_t>{outer[0] + 1}));
}

TEST_F(TimerManagerTest, HandlerStoppingATimerAheadOfTheWalkKeepsItFromFiring) {
  int victim = 0;
  std::vector<std::int64_t> victimFired, stopperFired;
  auto stopper = TimerHandler{this, "Stopper", [&](std::vector<std::any>&) {
                                stopperFired.push_back(Frame());
                                contract.StopTimer({&victim, "Tick"});
                              }};
  // Added first, walked last: the stopper, walked before it in the same frame, removes it.
  contract.AddTimer(Recorder(victimFired, &victim), {}, 0.1f);
  // Listed at index 1, with the victim at 0; the walk goes downwards, so the victim is removed
  // before its turn although its time has also run out.
  contract.AddTimer(stopper, {}, 0.1f);
  RunFrames(20);
  EXPECT_EQ(stopperFired.size(), 1u);
  EXPECT_TRUE(victimFired.empty());
  EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(TimerManagerTest, HandlerStoppingATimerBehindTheWalkComesTooLateForThisFrame) {
  int victim = 0;
  std::vector<std::int64_t> victimFired, stopperFired;
  auto stopper = TimerHandler{this, "Stopper", [&](std::vector<std::any>&) {
                                stopperFired.push_back(Frame());
                                contract.StopTimer({&victim, "Tick"});
                              }};
  // Added last, walked first: it has fired already when the stopper runs.
  contract.AddTimer(stopper, {}, 0.1f);
  contract.AddTimer(Recorder(victimFired, &victim), {}, 0.1f);
  RunFrames(20);
  // Both fire in the same frame, the victim first. The stop then finds a timer that has already
  // done its work.
  EXPECT_EQ(victimFired, stopperFired);
  EXPECT_EQ(victimFired.size(), 1u);
}

TEST_F(TimerManagerTest, LoopingHandlerThatStopsItsOwnTimerFiresOnce) {
  int fired = 0;
  contract.AddTimer({this, "Self",
                     [&](std::vector<std::any>&) {
                       ++fired;
                       // The timer removes itself from the list during its own call, so the walk
                       // must cope with the entry vanishing and must not start another period for
                       // it.
                       contract.StopTimer({this, "Self"});
                     }},
                    {}, 0.1f, true);
  RunFrames(60);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(TimerManagerTest, DisposeDropsEveryTimerAndTheFrameSubscription) {
  std::vector<std::int64_t> fired;
  contract.AddTimer(Recorder(fired, this), {}, 0.1f, true);
  timers.Dispose();
  EXPECT_TRUE(timers.Timers().empty());
  // The manager was the one subscriber, so a count of zero proves that its subscription went along
  // with the timers.
  EXPECT_EQ(runtime.UpdateStream().Count(), 0u);
  RunFrames(20);
  EXPECT_TRUE(fired.empty());
}

TEST_F(TimerManagerTest, TimerWithoutACallbackIsRefused) {
  // Refused when it is added and not when it would fire, and nothing is left in the list.
  EXPECT_THROW(contract.AddTimer({this, "Nothing"}), std::invalid_argument);
  EXPECT_TRUE(timers.Timers().empty());
}

}  // namespace
