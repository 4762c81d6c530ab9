#include "server/tests/harness.h"

namespace lm3::test {
namespace {

class ListenTest : public ServerTest {};

TEST_F(ListenTest, APortInUseFailsTheStart) {
  Start();
  Options second = options_;
  second.plainPort = service_->plainPort();
  second.tlsPort = -1;
  Service other(second);
  EXPECT_NE("", other.Start());
  second.plainPort = 0;
  second.tlsPort = service_->tlsPort();
  Service third(second);
  EXPECT_NE("", third.Start());
  EXPECT_EQ(200, Get(Url("/api/lmd/1/version"), {"Origin: http://a.test"}).status);
}

// A stop right after the start must end both listeners, however far they got.
TEST_F(ListenTest, AStopRightAfterTheStartEndsTheService) {
  for (int i = 0; i < 20; ++i) {
    Service service(options_);
    ASSERT_EQ("", service.Start());
    std::thread runner([&] { service.Run(); });
    if (i % 2) std::this_thread::yield();
    EXPECT_TRUE(service.Stop());
    runner.join();
  }
  Service never(options_);
  ASSERT_EQ("", never.Start());
  EXPECT_TRUE(never.Stop());
  EXPECT_EQ("", never.Run());
}

}  // namespace
}  // namespace lm3::test
