// Fuzz target of the server's request path: the input is one raw HTTP request, read by the HTTP layer and
// answered through the router (public and internal interfaces, the settings pages and their static files).
// The print program and the lister do not exist here and no wait lasts. Property: no answer carries a file
// from outside the settings pages' _static folder. A redirect repeats the request's path and query, so
// requests that hold the secret text themselves (also percent-encoded) are left out.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <httplib.h>

#include "platform/testing/fuzz/fuzz_check.h"
#include "server/body.h"
#include "server/service.h"
#include "server/web.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSecret[] = "LMD-FUZZ-SECRET-7f3a";

// The router behind the HTTP layer's parser, as the listeners install it.
class RequestServer : public httplib::Server {
 public:
  explicit RequestServer(lm3::Context& ctx, lm3::RouteHandler web) : ctx_(ctx), web_(std::move(web)) {
    auto plain = [this](const httplib::Request& req, httplib::Response& res) {
      lm3::Body body(req, nullptr);
      lm3::Route(ctx_, web_, req, res, body);
    };
    auto streamed = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
      lm3::Body body(req, &reader);
      lm3::Route(ctx_, web_, req, res, body);
      body.Drain();
    };
    Get(".*", plain);
    Options(".*", plain);
    Post(".*", streamed);
    Put(".*", streamed);
    Patch(".*", streamed);
    Delete(".*", streamed);
    set_payload_max_length(1 << 20);
  }
  // The answer as written to the connection.
  std::string Serve(const std::string& request) {
    httplib::detail::BufferStream stream;
    stream.write(request.data(), request.size());
    bool closed = false;
    process_request(stream, true, closed, nullptr);
    return stream.get_buffer().substr(request.size());
  }

 private:
  lm3::Context& ctx_;
  lm3::RouteHandler web_;
};

fs::path root;
std::unique_ptr<lm3::Context> context;
std::unique_ptr<RequestServer> server;

// The text with every %XX sequence decoded.
std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/lmd-server-fuzz-XXXXXX";
  root = ::mkdtemp(pattern);
  for (const char* d : {"doc/_static/lmd/img", "data", "temp", "upload", "home"}) fs::create_directories(root / d);
  std::ofstream(root / "doc/_static/lmd/img/logo.png") << "static-file";
  std::ofstream(root / "doc/_static/lmd/index.html") << "<html>static page</html>";
  // Files the settings pages must never hand out.
  std::ofstream(root / "doc/secret.txt") << kSecret;
  std::ofstream(root / "secret.txt") << kSecret;
  fs::create_symlink(root / "secret.txt", root / "doc/_static/lmd/link.txt");
  ::setenv("XDG_DATA_HOME", (root / "home").c_str(), 1);
  ::setenv("TMPDIR", (root / "temp").c_str(), 1);
  context = std::make_unique<lm3::Context>();
  lm3::Options& o = context->options;
  o.dataDir = root / "data";
  o.tempDir = root / "temp";
  o.bodyDir = root / "temp";
  o.uploadDir = root / "upload";
  o.printProgram = root / "no-print-program";
  o.listerProgram = root / "no-lister";
  o.pollTimeout = o.downloadTimeout = o.putTimeout = o.listerTimeout = o.printPause = std::chrono::milliseconds(0);
  server = std::make_unique<RequestServer>(*context, lm3::MakeWebHandler(root / "doc"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 16)) return 0;
  const std::string request(reinterpret_cast<const char*>(data), size);
  if (PercentDecoded(request).find(kSecret) != std::string::npos || request.find(kSecret) != std::string::npos)
    return 0;
  const std::string answer = server->Serve(request);
  LMD_FUZZ_CHECK(answer.find(kSecret) == std::string::npos);
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(root / "upload", ec)) fs::remove_all(e.path(), ec);
  return 0;
}
