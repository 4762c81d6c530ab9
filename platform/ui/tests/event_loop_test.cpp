#include "platform/ui/event_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace plat::ui;

TEST(EventLoop, TimersFireInDueOrderAndCancelledOnesDoNot) {
  std::string seen;
  SetOneShotTimer(20, [&] { seen += "b"; });
  SetOneShotTimer(1, [&] { seen += "a"; });
  TimerId c = SetOneShotTimer(5, [&] { seen += "x"; });
  CancelTimer(c);
  Post([&] { seen += "p"; });
  SetOneShotTimer(40, [&] { Quit(7); });
  EXPECT_EQ(RunLoop(), 7);
  EXPECT_EQ(seen, "pab");
}

TEST(EventLoop, ProcessPendingEventsRunsOnlyWhatIsDue) {
  int n = 0;
  Post([&] { ++n; });
  TimerId later = SetOneShotTimer(60000, [&] { n += 100; });
  ProcessPendingEvents();
  EXPECT_EQ(n, 1);
  CancelTimer(later);
}

TEST(EventLoop, TheEventSourceSeesWaitsAndIdleTurns) {
  std::vector<std::pair<bool, bool>> turns;  // nested, idle
  SetEventSource([&](const LoopTurn& t) {
    turns.emplace_back(t.nested, t.idle);
    if (!t.nested && t.idle) Quit(3);
    return false;
  });
  Post([] { ProcessPendingEvents(); });
  EXPECT_EQ(RunLoop(), 3);
  SetEventSource(nullptr);
  // The wait inside the posted task, then the loop's own idle turn.
  ASSERT_GE(turns.size(), 2u);
  EXPECT_EQ(turns.front(), std::make_pair(true, true));
  EXPECT_EQ(turns.back(), std::make_pair(false, true));
}

TEST(EventLoop, AnInnerRunEndsAtTheNextQuitAndTheOuterGoesOn) {
  std::string seen;
  Post([&] {
    SetOneShotTimer(1, [&] { Quit(1); });
    seen += "inner" + std::to_string(RunLoop());
    Quit(2);
  });
  EXPECT_EQ(RunLoop(), 2);
  EXPECT_EQ(seen, "inner1");
}
