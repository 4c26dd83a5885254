// The hand-over to a sound worker: the newest request wins, a request made while one is
// served is seen, and a waiting worker wakes for a request, a nudge or the stop.
#include "platform/newest_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

using platform::NewestRequest;
using platform::SoundPlayed;
using namespace std::chrono_literals;

// A wait that must return at once: its deadline is already past.
NewestRequest::Wake Poll(NewestRequest& q) { return q.Wait(NewestRequest::Clock::now()); }

TEST(NewestRequest, OfRequestsNotYetTakenTheWorkerGetsOnlyTheNewest) {
  NewestRequest q;
  q.Ask("a.wav");
  q.Ask("b.wav");
  q.Ask("c.wav");
  const NewestRequest::Wake wake = q.Wait();
  ASSERT_TRUE(wake.request);
  EXPECT_EQ(wake.request->path, "c.wav");
  EXPECT_EQ(wake.request->number, 3u);
  EXPECT_FALSE(wake.stop);
  EXPECT_FALSE(wake.nudged);
  // Taken once: the older ones are gone, not queued behind it.
  EXPECT_FALSE(Poll(q).request);
}

TEST(NewestRequest, ARequestMadeWhileOneIsServedIsSeenAndTheOlderIsNoLongerTheNewest) {
  NewestRequest q;
  q.Ask("a.wav");
  const std::uint64_t a = q.Wait().request->number;
  EXPECT_TRUE(q.Newest(a));
  q.Ask("b.wav");
  EXPECT_FALSE(q.Newest(a)) << "serving a must see that b was asked for";
  // The older one is not started, and does not count as the newest done.
  bool started = false;
  EXPECT_FALSE(q.DoneIfNewest(a, [&] {
    started = true;
    return SoundPlayed::kFile;
  }));
  EXPECT_FALSE(started);
  const NewestRequest::Wake next = Poll(q);
  ASSERT_TRUE(next.request);
  EXPECT_EQ(next.request->path, "b.wav");
  EXPECT_TRUE(q.DoneIfNewest(next.request->number, [] { return SoundPlayed::kDefault; }));
  EXPECT_EQ(q.AwaitDone(), SoundPlayed::kDefault);
}

TEST(NewestRequest, AwaitingTheDoneWaitsForTheNewestNotAnOlderOne) {
  NewestRequest q;
  EXPECT_EQ(q.LastDone(), SoundPlayed::kNothing);
  q.Ask("a.wav");
  const std::uint64_t a = q.Wait().request->number;
  q.Ask("b.wav");
  q.Done(a, SoundPlayed::kFile);  // a worker that serves what it took, however old
  EXPECT_EQ(q.LastDone(), SoundPlayed::kFile);
  std::future<SoundPlayed> awaited = std::async(std::launch::async, [&] { return q.AwaitDone(); });
  EXPECT_EQ(awaited.wait_for(50ms), std::future_status::timeout) << "b is not done yet";
  q.Done(q.Wait().request->number, SoundPlayed::kDefault);
  ASSERT_EQ(awaited.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(awaited.get(), SoundPlayed::kDefault);
}

TEST(NewestRequest, AWaitingWorkerWakesForARequestANudgeOrTheStop) {
  NewestRequest q;
  const auto waiting = [&] { return std::async(std::launch::async, [&] { return q.Wait(); }); };

  std::future<NewestRequest::Wake> wake = waiting();
  q.Ask("a.wav");
  ASSERT_EQ(wake.wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(wake.get().request);

  wake = waiting();
  q.Nudge();
  ASSERT_EQ(wake.wait_for(10s), std::future_status::ready);
  const NewestRequest::Wake nudged = wake.get();
  EXPECT_TRUE(nudged.nudged);
  EXPECT_FALSE(nudged.request);
  EXPECT_FALSE(Poll(q).nudged) << "a nudge is told once";

  wake = waiting();
  q.Stop();
  ASSERT_EQ(wake.wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(wake.get().stop);
  // Stopped for good: a request after it is not served, and nothing is the newest.
  q.Ask("b.wav");
  const NewestRequest::Wake after = q.Wait();
  EXPECT_TRUE(after.stop);
  EXPECT_FALSE(after.request);
  EXPECT_FALSE(q.Newest(2));
}

TEST(NewestRequest, AWaitWithADeadlineReturnsEmptyWhenNothingCame) {
  NewestRequest q;
  const NewestRequest::Wake wake = q.Wait(NewestRequest::Clock::now() + 20ms);
  EXPECT_FALSE(wake.stop);
  EXPECT_FALSE(wake.nudged);
  EXPECT_FALSE(wake.request);
}

}  // namespace
