// The local server's report relay for print tests: records the reports' URLs and answers "ok", or "ng" for a URL
// that contains "refuse".
#pragma once

#include <httplib.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/text/text.h"

namespace report_server {

inline std::string decodeBase64Url(const std::string& s) {
  static const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  uint32_t v = 0;
  int bits = 0;
  for (char c : s) {
    v = (v << 6) | static_cast<uint32_t>(abc.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((v >> bits) & 0xFF);
    }
  }
  return out;
}

class Reports {
 public:
  Reports() {
    server_.Get("/inapi/lmd/1/download", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string url = decodeBase64Url(req.get_param_value("url"));
      {
        std::lock_guard<std::mutex> lock(mutex_);
        urls_.push_back(url);
      }
      res.set_content(url.find("refuse") == std::string::npos ? "ok" : "ng", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~Reports() {
    server_.stop();
    thread_.join();
  }
  std::u16string api() const { return plat::Utf8ToUtf16("http://127.0.0.1:" + std::to_string(port_) + "/inapi/lmd/1"); }
  // The URLs recorded since the last take, without their query unless `withQuery`.
  std::vector<std::string> take(bool withQuery = false) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    out.swap(urls_);
    if (!withQuery)
      for (std::string& u : out) u = u.substr(0, u.find('?'));
    return out;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> urls_;
};

}  // namespace report_server
