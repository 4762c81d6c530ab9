// Connections: pipelined requests, slow and oversized heads, idle connections that hold no worker.
#include "server/tests/harness.h"

namespace lm3::test {
namespace {

const std::string kVersion = "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n\r\n";

class ConnTest : public ServerTest {};

TEST_F(ConnTest, PipelinedRequestsAreAnsweredInOrder) {
  Start();
  Raw c(service_->plainPort());
  ASSERT_TRUE(c.ok());
  const std::string other = "GET /api/lmd/1/other HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n\r\n";
  const std::string missing = "GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n";
  ASSERT_TRUE(c.Send(kVersion + other + missing + kVersion));
  std::string a1 = c.Answer(), a2 = c.Answer(), a3 = c.Answer(), a4 = c.Answer();
  EXPECT_EQ(200, Raw::Status(a1));
  EXPECT_NE(std::string::npos, Raw::BodyOf(a1).find("\"name\":\"lumeq\""));
  EXPECT_EQ("{}", Raw::BodyOf(a2));
  EXPECT_EQ(404, Raw::Status(a3));
  EXPECT_NE(std::string::npos, Raw::BodyOf(a4).find("\"name\":\"lumeq\""));
  // The connection stays usable.
  ASSERT_TRUE(c.Send(kVersion));
  EXPECT_EQ(200, Raw::Status(c.Answer()));
  // A body of a pipelined POST does not spill into the next request.
  const std::string post =
      "POST /api/lmd/1/other HTTP/1.1\r\nHost: x\r\nOrigin: https://a.example\r\nContent-Length: 5\r\n\r\nhello";
  ASSERT_TRUE(c.Send(post + kVersion));
  EXPECT_EQ("{}", Raw::BodyOf(c.Answer()));
  EXPECT_EQ(200, Raw::Status(c.Answer()));
}

TEST_F(ConnTest, AHeadMustArriveWithinItsDeadline) {
  options_.headTimeout = std::chrono::milliseconds(300);
  Start();
  // Silent, and a head sent one byte at a time but never finished: both are closed.
  Raw silent(service_->plainPort());
  Raw slow(service_->plainPort());
  ASSERT_TRUE(slow.Send("GET /api/lmd/1/version HTTP/1.1\r\nHo"));
  EXPECT_TRUE(silent.ClosedWithin(20));
  std::string answer = slow.ReadUntil([](const std::string&) { return false; }, 20);
  EXPECT_EQ(408, Raw::Status(answer)) << answer;
  EXPECT_TRUE(slow.ClosedWithin(1));

  // A kept-alive connection may wait between requests; its next head has the deadline again.
  Raw kept(service_->plainPort());
  ASSERT_TRUE(kept.Send(kVersion));
  EXPECT_EQ(200, Raw::Status(kept.Answer()));
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  ASSERT_TRUE(kept.Send(kVersion));
  EXPECT_EQ(200, Raw::Status(kept.Answer()));
  ASSERT_TRUE(kept.Send("GET / HTTP/1.1\r\n"));
  EXPECT_TRUE(kept.ClosedWithin(20));
}

TEST_F(ConnTest, IdleConnectionsHoldNoWorker) {
  options_.maxWorkers = 4;
  Start();
  std::vector<std::unique_ptr<Raw>> idle;
  for (int i = 0; i < 100; ++i) {
    idle.push_back(std::make_unique<Raw>(service_->plainPort()));
    ASSERT_TRUE(idle.back()->ok());
    // Every other one has been answered once and is now kept alive.
    if (i % 2) {
      ASSERT_TRUE(idle.back()->Send(kVersion));
      ASSERT_EQ(200, Raw::Status(idle.back()->Answer()));
    }
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(200, Get(Url("/api/lmd/1/version"), {"Origin: https://a.example"}).status);
  EXPECT_EQ(200, Get(TlsUrl("/api/lmd/1/version"), {"Origin: https://a.example"}).status);
}

TEST_F(ConnTest, OversizedHeadsAreRefusedWhileReading) {
  Start();
  struct Case {
    std::string name;
    std::string head;
    long status;
  };
  std::string many = "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n";
  for (int i = 0; i < 101; ++i) many += "X-H" + std::to_string(i) + ": v\r\n";
  std::string huge = "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n";
  for (int i = 0; i < 20; ++i) huge += "X-Big" + std::to_string(i) + ": " + std::string(4096, 'b') + "\r\n";
  const Case cases[] = {
      {"101 header lines", many + "\r\n", 431},
      {"80 KiB of headers", huge + "\r\n", 431},
      // Never finished: refused once the limit is passed, without waiting for the end.
      {"endless headers", huge, 431},
  };
  for (const auto& c : cases) {
    Raw r(service_->plainPort());
    r.Send(c.head);
    std::string answer = r.Answer();
    EXPECT_EQ(c.status, Raw::Status(answer)) << c.name << ": " << answer.substr(0, 80);
    EXPECT_TRUE(r.ClosedWithin(20)) << c.name;
  }
  // 100 header lines are still taken.
  std::string hundred = "GET /api/lmd/1/version HTTP/1.1\r\nOrigin: https://a.example\r\n";
  for (int i = 0; i < 99; ++i) hundred += "X-H" + std::to_string(i) + ": v\r\n";
  Raw r(service_->plainPort());
  ASSERT_TRUE(r.Send(hundred + "\r\n"));
  EXPECT_EQ(200, Raw::Status(r.Answer()));
}

TEST_F(ConnTest, TlsConnectionsAreServedThroughTheHub) {
  Start();
  // Several requests over one kept-alive TLS connection, a large body among them.
  CURL* curl = curl_easy_init();
  std::string body;
  auto onBody = +[](char* p, size_t s, size_t n, void* u) {
    static_cast<std::string*>(u)->append(p, s * n);
    return s * n;
  };
  curl_slist* hs = curl_slist_append(nullptr, "Origin: https://a.example");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, hs);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  const std::string big(3u << 20, 'q');
  for (const std::string path : {"/api/lmd/1/version", "/api/lmd/1/other", "/api/lmd/1/version"}) {
    body.clear();
    curl_easy_setopt(curl, CURLOPT_URL, TlsUrl(path).c_str());
    if (path == "/api/lmd/1/other") {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, big.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(big.size()));
    } else {
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    EXPECT_EQ(CURLE_OK, curl_easy_perform(curl)) << path;
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    EXPECT_EQ(200, code) << path;
    if (path == "/api/lmd/1/other") EXPECT_EQ("{}", body);
    else EXPECT_NE(std::string::npos, body.find("\"name\":\"lumeq\"")) << body;
  }
  long connects = 0;
  curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connects);
  EXPECT_EQ(0, connects) << "the last request reused the connection";
  curl_slist_free_all(hs);
  curl_easy_cleanup(curl);
}

}  // namespace
}  // namespace lm3::test
