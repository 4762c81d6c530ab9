// A server on loopback ports of its own, with private folders, and a small libcurl client.
#pragma once

#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/crypto.h"
#include "server/log.h"
#include "server/service.h"

namespace lm3::test {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const fs::path& p, const std::string& data) { std::ofstream(p, std::ios::binary) << data; }

struct Reply {
  long status = 0;
  std::string body;
  std::multimap<std::string, std::string> headers;  // names in lower case
  std::string error;
  std::string Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
};

struct Call {
  std::string method = "GET";
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::string body;
  bool hasBody = false;
  curl_mime* (*mime)(CURL*, void*) = nullptr;
  void* mimeArg = nullptr;
  long timeoutSeconds = 120;
};

inline Reply Do(const Call& c) {
  Reply r;
  CURL* curl = curl_easy_init();
  curl_slist* hs = nullptr;
  for (const auto& h : c.headers) hs = curl_slist_append(hs, h.c_str());
  hs = curl_slist_append(hs, "Expect:");
  curl_easy_setopt(curl, CURLOPT_URL, c.url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, hs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, c.timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
  curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
  if (c.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  else curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, c.method.c_str());
  curl_mime* mime = nullptr;
  if (c.mime) {
    mime = c.mime(curl, c.mimeArg);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, c.method.c_str());
  } else if (c.hasBody) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, c.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(c.body.size()));
  }
  auto onBody = +[](char* p, size_t s, size_t n, void* u) {
    static_cast<std::string*>(u)->append(p, s * n);
    return s * n;
  };
  auto onHeader = +[](char* p, size_t s, size_t n, void* u) {
    std::string line(p, s * n);
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
      std::string name = line.substr(0, colon);
      for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      std::string value = line.substr(colon + 1);
      while (!value.empty() && (value.front() == ' ')) value.erase(0, 1);
      while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
      static_cast<std::multimap<std::string, std::string>*>(u)->emplace(name, value);
    }
    return s * n;
  };
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &r.headers);
  CURLcode rc = curl_easy_perform(curl);
  if (rc != CURLE_OK) r.error = curl_easy_strerror(rc);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  if (mime) curl_mime_free(mime);
  curl_slist_free_all(hs);
  curl_easy_cleanup(curl);
  return r;
}

inline Reply Get(const std::string& url, std::vector<std::string> headers = {}) {
  Call c;
  c.url = url;
  c.headers = std::move(headers);
  return Do(c);
}

inline Reply Post(const std::string& url, const std::string& body, std::vector<std::string> headers = {}) {
  Call c;
  c.method = "POST";
  c.url = url;
  c.body = body;
  c.hasBody = true;
  c.headers = std::move(headers);
  return Do(c);
}

// A multipart print upload: the file "data" (unless null) and text fields.
struct Upload {
  const std::string* data = nullptr;
  std::vector<std::pair<std::string, std::string>> fields;
};

inline curl_mime* MakeMime(CURL* curl, void* arg) {
  auto* u = static_cast<Upload*>(arg);
  curl_mime* mime = curl_mime_init(curl);
  for (const auto& [name, value] : u->fields) {
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, value.data(), value.size());
  }
  if (u->data) {
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_name(part, "data");
    curl_mime_filename(part, "doc.lmd");
    curl_mime_data(part, u->data->data(), u->data->size());
  }
  return mime;
}

inline Reply PostForm(const std::string& url, Upload upload, std::vector<std::string> headers = {}) {
  Call c;
  c.method = "POST";
  c.url = url;
  c.headers = std::move(headers);
  c.mime = MakeMime;
  c.mimeArg = &upload;
  return Do(c);
}

// A raw TCP client, for requests that an HTTP library would not send.
class Raw {
 public:
  // `receiveBuffer` set: the socket's receive buffer, in bytes, before it connects.
  explicit Raw(int port, int receiveBuffer = 0) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~Raw() { Close(); }
  Raw(const Raw&) = delete;
  Raw& operator=(const Raw&) = delete;
  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // False when the server no longer takes bytes.
  bool Send(const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
      ssize_t n = ::send(fd_, s.data() + done, s.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
  // Sends what the socket takes until `until`; the bytes sent.
  size_t SendFor(const std::string& s, std::chrono::steady_clock::time_point until) {
    size_t done = 0;
    while (done < s.size() && std::chrono::steady_clock::now() < until) {
      pollfd p{fd_, POLLOUT, 0};
      if (::poll(&p, 1, 50) < 0) break;
      if (!(p.revents & POLLOUT)) continue;
      ssize_t n = ::send(fd_, s.data() + done, s.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) done += static_cast<size_t>(n);
      else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) break;
    }
    return done;
  }
  // Reads until `done` holds for what was read, the server closes, or `seconds` pass.
  template <typename Done>
  std::string ReadUntil(Done done, int seconds = 20) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done(in_) && !closed_) {
      int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
      if (left <= 0) break;
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, left) <= 0) break;
      char buf[65536];
      ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) closed_ = true;
      else in_.append(buf, static_cast<size_t>(n));
    }
    return in_;
  }
  // The next whole answer (head and a Content-Length body); empty when none came.
  std::string Answer(int seconds = 20) {
    auto whole = [](const std::string& s) {
      size_t end = s.find("\r\n\r\n");
      if (end == std::string::npos) return false;
      size_t cl = s.find("Content-Length: ");
      size_t len = cl < end ? std::stoul(s.substr(cl + 16)) : 0;
      return s.size() >= end + 4 + len;
    };
    ReadUntil(whole, seconds);
    if (!whole(in_)) return {};
    size_t end = in_.find("\r\n\r\n");
    size_t cl = in_.find("Content-Length: ");
    size_t len = cl < end ? std::stoul(in_.substr(cl + 16)) : 0;
    std::string a = in_.substr(0, end + 4 + len);
    in_.erase(0, a.size());
    return a;
  }
  // True when the server closed the connection within `seconds`.
  bool ClosedWithin(int seconds) {
    ReadUntil([](const std::string&) { return false; }, seconds);
    return closed_;
  }
  static long Status(const std::string& answer) {
    return answer.size() > 12 ? std::strtol(answer.c_str() + 9, nullptr, 10) : 0;
  }
  static std::string BodyOf(const std::string& answer) {
    size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
  }

 private:
  int fd_ = -1;
  std::string in_;
  bool closed_ = false;
};

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/lm3testXXXXXX";
    root_ = ::mkdtemp(tmpl);
    fs::create_directories(root_ / "data" / "lmd");
    fs::create_directories(root_ / "temp");
    fs::create_directories(root_ / "upload");
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    log::Open(root_ / "data" / "lmd" / "lm3.log");
    options_.plainPort = 0;
    options_.tlsPort = 0;
    options_.dataDir = root_ / "data" / "lmd";
    options_.tempDir = root_ / "temp";
    options_.bodyDir = root_ / "bodies";
    options_.uploadDir = root_ / "upload";
    options_.uploadMarkDir = root_ / "marks";
    options_.printProgram = fs::path(LMD_BIN_DIR) / "lm3_stub_program";
    options_.listerProgram = fs::path(LMD_BIN_DIR) / "lm3_stub_program";
    options_.printPause = std::chrono::milliseconds(0);
    static std::string cert, key;
    if (cert.empty()) MakeSelfSignedPair(cert, key);
    options_.certPem = cert;
    options_.keyPem = key;
  }

  // Starts the server with the options as the test left them.
  void Start() {
    service_ = std::make_unique<Service>(options_);
    ASSERT_EQ("", service_->Start());
    runner_ = std::thread([this] { service_->Run(); });
  }

  void TearDown() override {
    if (service_) {
      service_->Stop();
      runner_.join();
      service_.reset();
    }
    log::Close();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(service_->plainPort()) + path;
  }
  std::string TlsUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(service_->tlsPort()) + path;
  }
  // The log once the requests under way have ended (their entries go out after their answers).
  std::string LogText() const {
    if (service_) service_->WaitIdle(std::chrono::seconds(5));
    log::Sync();
    return ReadAll(root_ / "data" / "lmd" / "lm3.log");
  }
  bool Logged(const std::string& text) const { return LogText().find(text) != std::string::npos; }
  // The files of a folder, or those whose names begin with `prefix`.
  std::vector<fs::path> Files(const fs::path& dir, const std::string& prefix = {}) const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
  }

  fs::path root_;
  Options options_;
  std::unique_ptr<Service> service_;
  std::thread runner_;
};

}  // namespace lm3::test
