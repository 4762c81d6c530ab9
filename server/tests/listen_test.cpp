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

}  // namespace
}  // namespace lm3::test
