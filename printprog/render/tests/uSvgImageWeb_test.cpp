// Pictures fetched through the local server's download relay.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "printprog/render/tests/paintTestUtil.h"
#include "printprog/render/uImageFailure.h"
#include "printprog/session/uBrowser3.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"

namespace {

using namespace painttest;
namespace fs = std::filesystem;

// Each character adds six bits to v, and a byte leaves as soon as eight are held. "aHQ" gives 26,
// 7 and 16: after two characters twelve bits are held and the top eight are 104, 'h'; the third
// brings the count from four to ten, and the next byte is 116, 't'. Leftover bits are dropped, so
// no padding is needed, and the input must come without any because the alphabet has no '='.
std::string decodeBase64Url(std::string s) {
  static const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  uint32_t v = 0;
  int bits = 0;
  for (char c : s) {
    // v is never cleared: unsigned shifts push the old bits out at the top, and the mask below
    // keeps just the byte wanted.
    v = (v << 6) | uint32_t(abc.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += char((v >> bits) & 0xFF);
    }
  }
  return out;
}

// A 2 by 2 red PNG.
std::string redPng() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 2);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::string out;
  // Cairo delivers the PNG in pieces, so the callback appends to the string behind the closure
  // pointer.
  cairo_surface_write_to_png_stream(
      s,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  cairo_surface_destroy(s);
  return out;
}

// The relay: answers every URL naming "pic" with the picture, others with 404.
class Relay {
 public:
  // The order matters: the handler is registered and the port bound before the thread starts, so
  // port_ is already known to api(). The constructor then waits until the server runs, so no test
  // sends a request, and no destructor calls stop(), too early.
  Relay() {
    server_.Get(R"(/inapi/lmd/1/download)", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string url = decodeBase64Url(req.get_param_value("url"));
      {
        // The handler runs on a server thread while the test reads urls(), hence the lock. The URL
        // is noted before the "pic" check, so refused requests are recorded too.
        std::lock_guard<std::mutex> lock(mutex_);
        urls_.push_back(url);
      }
      if (url.find("pic") == std::string::npos) {
        res.status = 404;
        return;
      }
      res.set_content(redPng(), "image/png");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // stop() makes listen_after_bind() return; without it join() would wait forever. Joining here
  // also ends the thread before the members it uses are destroyed.
  ~Relay() {
    server_.stop();
    thread_.join();
  }
  std::u16string api() const { return plat::Utf8ToUtf16("http://127.0.0.1:" + std::to_string(port_) + "/inapi/lmd/1"); }
  // Returns a copy made under the lock, so the caller can look through it while further requests
  // arrive.
  std::vector<std::string> urls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return urls_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> urls_;
};

// Registers itself for its own lifetime. The destructor sets the sink to null and does not restore
// an earlier one, so two of these must not overlap.
struct RecordingSink : TImageFailureSink {
  RecordingSink() { setImageFailureSink(this); }
  ~RecordingSink() override { setImageFailureSink(nullptr); }
  void imageLoadFailed(int, const std::u16string& reference) override { failures.push_back(reference); }
  std::vector<std::u16string> failures;
};

// Gives each test its own data folder, relay and browser. The relay is declared before the
// browser, so it is already listening when SetUp asks for its address and outlives the browser at
// the end.
class WebImage : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "lmdimgXXXXXX").string();
    // mkdtemp overwrites the six X characters in place, which is why t is a modifiable local
    // string.
    data_ = ::mkdtemp(t.data());
    ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
    // Clearing comes first, so that the two values set next are the ones the test starts with;
    // TearDown clears again so they do not reach later tests.
    lmp::clearCommandParams();
    lmp::isFromWeb = true;
    lmp::baseurl = u"http://site.test/docs/";
    browser_.setApiUrl(relay_.api());
    browser_.setRetryPause(0);
  }
  void TearDown() override {
    lmp::clearCommandParams();
    ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(data_);
  }
  // href goes into the markup unescaped, so it must not hold quotes, '&' or '<'. The scope lasts
  // until the picture is rendered, and both are given the number 7.
  Surface draw(const std::string& href) {
    TImageBrowserScope scope(7, &browser_);
    return render(svgDoc("<image xlink:href=\"" + href + "\" width=\"20\" height=\"20\"/>", 30, 30), 30, 30, 7);
  }
  // Counts regular files at any depth; folders left behind do not count.
  size_t cachedFiles() const {
    size_t n = 0;
    for (const auto& e : fs::recursive_directory_iterator(data_))
      if (e.is_regular_file()) ++n;
    return n;
  }

  plat::testing::MachineFixture machine_;
  fs::path data_;
  Relay relay_;
  lmp::CBrowser browser_;
};

TEST_F(WebImage, FetchesThroughTheRelay) {
  const struct {
    const char* href;
    double version;
    const char* fetched;  // the URL the relay was asked for last
  } cases[] = {
      {"http://other.test/pic.png", 3, "http://other.test/pic.png"},
      {"img/pic.png", 3, "http://site.test/docs/img/pic.png"},  // the base URL resolves it
      // Older documents encode a web address.
      {"http://other.test/my pic.png", 2, "http://other.test/my%20pic.png"},
      {"img/pic.png", 2, "http://site.test/docs/img/pic.png"},  // no page location: the base URL resolves it
  };
  RecordingSink sink;
  for (const auto& c : cases) {
    lmp::versionDouble = c.version;
    Surface s = draw(c.href);
    EXPECT_EQ(pixel(s.get(), 10, 10), 0xFF0000u) << c.href;
    // back() on an empty list is undefined, so the test stops here if the relay was never asked.
    ASSERT_FALSE(relay_.urls().empty());
    EXPECT_EQ(relay_.urls().back(), c.fetched) << c.href;
  }
  EXPECT_TRUE(sink.failures.empty());
  EXPECT_EQ(cachedFiles(), 0u);  // the file of a web address is deleted after use
}

TEST_F(WebImage, MissingPicturesAreReported) {
  const struct {
    const char* href;
    const char16_t* logged;
  } cases[] = {
      {"http://other.test/missing.png", u"cannot get image file.(absolute) "},
      {"img/missing.png", u"cannot get image file.(related cache) "},  // stream, then file, both refused
  };
  RecordingSink sink;
  for (const auto& c : cases) {
    // The log may already hold such lines, so the test compares the count before and after the
    // drawing.
    size_t before = 0;
    for (const std::u16string& line : lmp::log.list().lines()) before += line.find(c.logged) != std::u16string::npos;
    Surface s = draw(c.href);
    EXPECT_EQ(pixel(s.get(), 10, 10), 0xFFFFFFu) << c.href;
    size_t after = 0;
    for (const std::u16string& line : lmp::log.list().lines()) after += line.find(c.logged) != std::u16string::npos;
    // Exactly one line is added per picture, also for the relative reference that is tried in two
    // ways.
    EXPECT_EQ(after, before + 1) << c.href;
  }
  ASSERT_EQ(sink.failures.size(), 2u);
  // The sink gets the reference as the document wrote it, not the address resolved against the
  // base URL.
  EXPECT_EQ(sink.failures[1], u"img/missing.png");
}

// A local document's reference that resolves to no name at all is a picture that could not be got.
TEST_F(WebImage, ALocalReferenceResolvingToNoNameIsNotFetched) {
  // Overrides the web setting made in SetUp.
  lmp::isFromWeb = false;
  lmp::versionDouble = 2;
  const std::u16string logged = u"cannot get image file.(related) ";
  const auto count = [&] {
    size_t n = 0;
    for (const std::u16string& line : lmp::log.list().lines()) n += line.find(logged) != std::u16string::npos;
    return n;
  };
  RecordingSink sink;
  const size_t before = count();
  Surface s = draw("  ");  // no page location: the blank reference resolves to the empty text
  EXPECT_EQ(pixel(s.get(), 10, 10), 0xFFFFFFu);
  EXPECT_EQ(count(), before + 1);
  ASSERT_EQ(sink.failures.size(), 1u);
  // Here the sink gets the resolved, empty text and not the two blanks of the href.
  EXPECT_EQ(sink.failures[0], u"");
}

}  // namespace
