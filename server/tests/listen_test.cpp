#include <ifaddrs.h>
#include <sys/sysmacros.h>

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

// An address of this machine other than the loopback, or empty when it has none.
std::string OtherAddress() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return {};
  std::string found;
  for (ifaddrs* i = list; i && found.empty(); i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    const in_addr a = reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr;
    if ((ntohl(a.s_addr) >> 24) == 127) continue;
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &a, text, sizeof text)) found = text;
  }
  ::freeifaddrs(list);
  return found;
}

// The server serves this machine's own programs only: a connection whose peer is not on the loopback is closed
// unanswered, on either port, even when the server was made to listen on another address.
TEST_F(ListenTest, OnlyLoopbackPeersAreServed) {
  const std::string other = OtherAddress();
  if (other.empty()) GTEST_SKIP() << "no address besides the loopback";
  struct Case {
    std::string host;
    bool served;
  };
  const Case cases[] = {{"127.0.0.1", true}, {other, false}};
  for (const auto& c : cases) {
    options_.host = c.host;
    Start();
    for (bool tls : {false, true}) {
      const int port = tls ? service_->tlsPort() : service_->plainPort();
      Reply r = Get(std::string(tls ? "https://" : "http://") + c.host + ":" + std::to_string(port) + "/api/lmd/1/version",
                    {"Origin: https://shop.example"});
      EXPECT_EQ(c.served ? 200 : 0, r.status) << c.host << " tls " << tls;
      EXPECT_EQ(c.served, r.error.empty()) << c.host << " tls " << tls << ": " << r.error;
    }
    service_->Stop();
    runner_.join();
    service_.reset();
  }
  EXPECT_TRUE(Logged("the peer " + other + " is not on the loopback"));
  EXPECT_FALSE(Logged("the peer 127.0.0.1"));
  // Only the loopback's two requests reached a handler.
  const std::string log = LogText();
  size_t handled = 0;
  for (size_t at = log.find("msg=9517282 "); at != std::string::npos; at = log.find("msg=9517282 ", at + 1)) ++handled;
  EXPECT_EQ(2u, handled);
}

// The process that holds a data folder's lock, as the table of locks tells it: only a line whose every field is as
// the kernel writes it names one.
TEST(FolderLockTest, TheHolderIsReadFromTheTableOfLocks) {
  const dev_t dev = makedev(0x103, 0x2a);
  const ino_t ino = 131074;
  const std::string lock = " FLOCK  ADVISORY  WRITE ";
  struct Case {
    std::string name, line;
    long holder;
  };
  const Case cases[] = {
      {"the holder", "1:" + lock + "4242 103:2a:131074 0 EOF", 4242},
      {"a process waiting for it", "1: ->" + lock + "4243 103:2a:131074 0 EOF", 0},
      {"a lock of another kind", "2: POSIX  ADVISORY  WRITE 4244 103:2a:131074 0 EOF", 0},
      {"another file", "3:" + lock + "4245 103:2a:131075 0 EOF", 0},
      {"another device", "3:" + lock + "4245 103:2b:131074 0 EOF", 0},
      {"a process number with more after it", "4:" + lock + "4246x 103:2a:131074 0 EOF", 0},
      {"a signed process number", "5:" + lock + "+4247 103:2a:131074 0 EOF", 0},
      {"a process number past any process", "6:" + lock + "99999999999 103:2a:131074 0 EOF", 0},
      {"an inode with more after it", "7:" + lock + "4248 103:2a:131074x 0 EOF", 0},
      {"a device that is not hexadecimal", "8:" + lock + "4249 10g:2a:131074 0 EOF", 0},
  };
  for (const auto& c : cases) {
    std::istringstream table(c.line + "\n");
    EXPECT_EQ(c.holder, LockHolderIn(table, dev, ino)) << c.name;
  }
  // The first line that names the holder, past those that do not.
  std::istringstream table(cases[5].line + "\n" + cases[1].line + "\n" + cases[0].line + "\n");
  EXPECT_EQ(4242, LockHolderIn(table, dev, ino));
}

}  // namespace
}  // namespace lm3::test
