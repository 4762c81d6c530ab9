#include "platform/ui/event_loop.h"

#include <gtest/gtest.h>

#include <string>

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
