#include "server/service.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <cstring>
#include <list>

#include "server/body.h"
#include "server/conn.h"
#include "server/form.h"
#include "server/handlers.h"
#include "server/log.h"
#include "server/origins.h"
#include "server/uploads.h"
#include "server/util.h"
#include "platform/machine/machine.h"
#include "settingslib/common/decimal_text.h"

namespace lm3 {

namespace {

constexpr time_t kTimeoutSeconds = 600;
// Header lines a request may carry (the HTTP layer adds four of its own).
constexpr size_t kMaxHeaders = 100;
constexpr size_t kAddedHeaders = 4;
constexpr unsigned long long kMaxHeldBody = 1u << 20;

// A task queue that runs each task at once on the thread that gives it.
class AtOnce : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override {}
};

template <typename Base>
class Listener : public Base {
 public:
  using Base::Base;
  // A deeper accept queue than the library's, and no descriptor for children.
  void Tune() {
    int fd = this->svr_sock_;
    if (fd < 0) return;
    ::listen(fd, SOMAXCONN);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    // A connection is taken once its first bytes have come, so its request goes to a worker at once
    // instead of through the poller.
    int seconds = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_DEFER_ACCEPT, &seconds, sizeof seconds);
  }
  // Accepted connections go to the hub, which reads their heads and serves their requests.
  void UseHub(ConnHub* hub, SSL_CTX* tls) {
    hub_ = hub;
    tls_ = tls;
  }

 private:
  bool process_and_close_socket(socket_t sock) override {
    // Only this machine's programs are served, whatever address the listener was given.
    if (std::string peer; !FromLoopback(sock, peer)) {
      log::Warning({7310571, " connection closed: the peer ", peer, " is not on the loopback"});
      ::close(sock);
      return true;
    }
    hub_->Adopt(sock, tls_, &serve_);
    return true;
  }

  // True when the connection's peer is a loopback address; `peer` is told the address otherwise.
  static bool FromLoopback(int fd, std::string& peer) {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
      peer = "(unknown)";
      return false;
    }
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
      const in_addr& v4 = reinterpret_cast<const sockaddr_in&>(a).sin_addr;
      if ((ntohl(v4.s_addr) >> 24) == 127) return true;
      ::inet_ntop(AF_INET, &v4, text, sizeof text);
    } else if (a.ss_family == AF_INET6) {
      const in6_addr& v6 = reinterpret_cast<const sockaddr_in6&>(a).sin6_addr;
      if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
      if (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127) return true;
      ::inet_ntop(AF_INET6, &v6, text, sizeof text);
    }
    peer = text[0] ? text : "(unknown)";
    return false;
  }

  ConnHub* hub_ = nullptr;
  SSL_CTX* tls_ = nullptr;
  const ServeFn serve_ = [this](httplib::Stream& strm, bool close, bool& closed) {
    return this->process_request(strm, close, closed, nullptr);
  };
};
using PlainListener = Listener<httplib::Server>;
using TlsListener = Listener<httplib::SSLServer>;

int SelectAlpn(SSL*, const unsigned char** out, unsigned char* outlen, const unsigned char* in, unsigned int inlen,
               void*) {
  static const unsigned char kProtocols[] = {8, 'h', 't', 't', 'p', '/', '1', '.', '1'};
  unsigned char* selected = nullptr;
  if (SSL_select_next_proto(&selected, outlen, kProtocols, sizeof kProtocols, in, inlen) != OPENSSL_NPN_NEGOTIATED)
    return SSL_TLSEXT_ERR_NOACK;
  *out = selected;
  return SSL_TLSEXT_ERR_OK;
}

// The key exchange of a handshake: X25519 where the client offers it, else P-256, even when the client's
// first key share is for another group (the machine's default order may put P-384 first, whose key
// exchange costs the server ten times as much). Such a client is asked once more for the cheaper share.
int PreferCheapGroups(SSL* ssl, int*, void*) {
  const unsigned char* ext = nullptr;
  size_t len = 0;
  if (SSL_client_hello_get0_ext(ssl, TLSEXT_TYPE_supported_groups, &ext, &len) != 1 || len < 2)
    return SSL_CLIENT_HELLO_SUCCESS;
  size_t end = std::min(len, 2 + (static_cast<size_t>(ext[0]) << 8 | ext[1]));
  bool x25519 = false, p256 = false;
  for (size_t i = 2; i + 1 < end; i += 2) {
    int group = ext[i] << 8 | ext[i + 1];
    x25519 |= group == 0x001d;
    p256 |= group == 0x0017;
  }
  if (x25519) SSL_set1_groups_list(ssl, "X25519");
  else if (p256) SSL_set1_groups_list(ssl, "P-256");
  return SSL_CLIENT_HELLO_SUCCESS;
}

bool SetupTls(SSL_CTX& ctx, const std::string& certPem, const std::string& keyPem) {
  SSL_CTX_set1_groups_list(&ctx, "X25519:P-256:P-384:P-521");
  SSL_CTX_set_client_hello_cb(&ctx, PreferCheapGroups, nullptr);
  SSL_CTX_set_min_proto_version(&ctx, TLS1_2_VERSION);
  SSL_CTX_set_options(&ctx, SSL_OP_NO_COMPRESSION | SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION);
  BIO* cb = BIO_new_mem_buf(certPem.data(), static_cast<int>(certPem.size()));
  X509* leaf = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
  bool ok = leaf && SSL_CTX_use_certificate(&ctx, leaf) == 1;
  X509_free(leaf);
  while (ok) {
    X509* extra = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
    if (!extra) break;
    if (SSL_CTX_add_extra_chain_cert(&ctx, extra) != 1) {
      X509_free(extra);
      ok = false;
    }
  }
  ERR_clear_error();
  BIO_free(cb);
  BIO* kb = BIO_new_mem_buf(keyPem.data(), static_cast<int>(keyPem.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
  ok = ok && key && SSL_CTX_use_PrivateKey(&ctx, key) == 1 && SSL_CTX_check_private_key(&ctx) == 1;
  EVP_PKEY_free(key);
  BIO_free(kb);
  SSL_CTX_set_alpn_select_cb(&ctx, SelectAlpn, nullptr);
  return ok;
}

std::string EscapePath(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/-._~!$&'()*+,;=:@", c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string HtmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&#34;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

void Redirect(const httplib::Request& req, httplib::Response& res, const std::string& path) {
  std::string url = EscapePath(path);
  size_t q = req.target.find('?');
  if (q != std::string::npos) url += req.target.substr(q);
  res.status = 301;
  res.set_header("Location", url);
  if (req.method == "GET" || req.method == "HEAD")
    res.set_content("<a href=\"" + HtmlEscape(url) + "\">Moved Permanently</a>.\n\n", "text/html; charset=utf-8");
}

// Shuts down the accepted connections of our ports that are still open after a stop.
void CutConnections(const std::vector<int>& ports) {
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return;
  while (dirent* e = ::readdir(dir)) {
    const std::string_view name(e->d_name);
    const decimal::Reading number =
        decimal::Read(name, {decimal::Blanks::None, decimal::Past::Clamp32, decimal::Signs::None});
    if (!number.digits || number.end != name.size()) continue;
    const int64_t fd = number.value;
    sockaddr_storage local{}, peer{};
    socklen_t ll = sizeof local, pl = sizeof peer;
    if (::getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &ll) != 0) continue;
    if (local.ss_family != AF_INET) continue;
    int port = ntohs(reinterpret_cast<sockaddr_in*>(&local)->sin_port);
    if (std::find(ports.begin(), ports.end(), port) == ports.end()) continue;
    if (::getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &pl) != 0) continue;
    ::shutdown(static_cast<int>(fd), SHUT_RDWR);
  }
  ::closedir(dir);
}

// Why a port could not be bound; `taken` is set to the port when another socket holds it.
std::string BindError(const std::string& host, int port, int& taken) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::strerror(errno);
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, host.c_str(), &a.sin_addr);
  std::string err = "listen tcp " + host + ":" + std::to_string(port) + ": ";
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    if (errno == EADDRINUSE) taken = port;
    err += std::strerror(errno);
  } else {
    err += "cannot listen";
  }
  ::close(fd);
  return err;
}

// The access-control headers that the handler of the request's path gives its answers, as header lines.
std::string RefusalHeaders(const Context& ctx, const httplib::Request& head) {
  if (CleanPath(head.path) != head.path) return {};
  if (head.path.rfind("/api/lmd/1/", 0) != 0 && head.path.rfind("/inapi/lmd/1/", 0) != 0) return {};
  httplib::Response res;
  AddAccessControlHeaders(ctx, head, res);
  std::string lines;
  for (const auto& [name, value] : res.headers) lines += name + ": " + value + "\r\n";
  return lines;
}

}  // namespace

uint64_t BodyLimit(const Context& ctx, const httplib::Request& head, std::string& what) {
  const Options& o = ctx.options;
  if (CleanPath(head.path) == head.path) {
    const std::string action = ActionOf(head.path);
    if (head.path.rfind("/api/lmd/1/", 0) == 0 && action == "print") {
      what = "a print request";
      return o.maxPrintBody;
    }
    if (IsDownloadedPath(head.path)) {
      what = "the content of a download";
      return o.maxDownloadedBody;
    }
  }
  what = head.path.size() <= 200 && !HasControl(head.path) ? head.path : "this path";
  return o.maxOtherBody;
}

std::string BodySite(const httplib::Request& head) {
  const std::string& origin = HeaderValueOf(head, "Origin");
  return origin.empty() ? std::string() : SiteOf(origin);
}

bool IsQuick(std::string_view method, std::string_view target) {
  // Answered from memory at once: preflights, the version, polls (which wait without a thread).
  std::string_view path = target.substr(0, target.find('?'));
  if (method == "OPTIONS") return true;
  if (method != "GET") return false;
  return path == "/api/lmd/1/version" || path == "/inapi/lmd/1/event";
}

namespace {

// The HTTP layer's reason phrases, for the statuses of the answers made here.
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
  }
  return nullptr;
}

}  // namespace

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `name` equals `lower` (in lower case) without regard to case.
bool EqualsLower(std::string_view name, std::string_view lower) {
  if (name.size() != lower.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (LowerAscii(name[i]) != lower[i]) return false;
  return true;
}

// The order of the HTTP layer's header map: letters compared without regard to case.
bool LessLower(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(LowerAscii(a[i])), y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

}  // namespace

const std::string& HeaderValueOf(const httplib::Request& req, std::string_view name) {
  // A head holds a few headers: one pass over them, each name's length looked at first.
  static const std::string none;
  for (const auto& [key, value] : req.headers) {
    if (key.size() != name.size()) continue;
    size_t i = 0;
    while (i < key.size() && LowerAscii(key[i]) == LowerAscii(name[i])) ++i;
    if (i == key.size()) return value;
  }
  return none;
}

bool AnswerQuick(Context& ctx, const RouteHandler& web, const httplib::Request& req, bool closeConn,
                 std::string& answer, bool& close) {
  // The version and the interface's preflights: the requests a page sends most, answered from memory.
  const bool version = req.method == "GET" && req.path == "/api/lmd/1/version";
  const bool preflight =
      req.method == "OPTIONS" && (req.path.rfind("/api/lmd/1/", 0) == 0 || req.path.rfind("/inapi/lmd/1/", 0) == 0);
  if ((!version && !preflight) || req.headers.size() + kAddedHeaders > kMaxHeaders + kAddedHeaders) return false;
  if (CleanPath(req.path) != req.path) return false;
  httplib::Response res;
  Body body(req, nullptr);
  Route(ctx, web, req, res, body);
  if (res.status == -1) res.status = 200;
  const char* reason = Reason(res.status);
  if (!reason || res.is_chunked_content_provider_ || res.content_length_) {
    // Not made by these handlers; said plainly rather than through the layer, which did not read the request.
    res.status = 500;
    reason = "Internal Server Error";
    res.body.clear();
  }
  // As the HTTP layer adds them: the connection's end, the body's type and length; headers in its order.
  // Its options are compared without regard to case, as header tokens are (the hub hands them on so).
  std::string connection = HeaderValueOf(req, "Connection");
  for (char& ch : connection) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const bool http10 = req.version == "HTTP/1.0";
  close = connection == "close" || (http10 && connection != "keep-alive");
  // The headers the layer adds go among the handler's where its map would put them (names in order without
  // regard to case, an added one after those of its name), without the map's inserts.
  static const std::string keepAlive =
      "timeout=" + std::to_string(kTimeoutSeconds) + ", max=" + std::to_string(ConnLimits{}.maxRequests);
  bool hasType = false, hasLength = false;
  for (const auto& [name, value] : res.headers) {
    hasType |= EqualsLower(name, "content-type");
    hasLength |= EqualsLower(name, "content-length");
  }
  const std::string length = hasLength ? std::string() : std::to_string(res.body.size());
  // In the map's order: Connection, Content-Length, Content-Type, Date, Keep-Alive. An HTTP/1.0 client is told
  // that its connection stays open, as it keeps it only then.
  std::pair<std::string_view, std::string_view> added[5];
  size_t n = 0;
  const bool closing = closeConn || close;
  const std::string date = HttpDate();
  if (closing) added[n++] = {"Connection", "close"};
  else if (http10) added[n++] = {"Connection", "keep-alive"};
  if (!hasLength) added[n++] = {"Content-Length", length};
  if (!hasType && !res.body.empty()) added[n++] = {"Content-Type", "text/plain"};
  added[n++] = {"Date", date};
  if (!closing) added[n++] = {"Keep-Alive", keepAlive};
  answer.reserve(256 + res.body.size());
  answer = "HTTP/1.1 ";
  answer += std::to_string(res.status);
  answer += ' ';
  answer += reason;
  answer += "\r\n";
  auto line = [&](std::string_view name, std::string_view value) {
    answer += name;
    answer += ": ";
    answer += value;
    answer += "\r\n";
  };
  size_t next = 0;
  for (const auto& [name, value] : res.headers) {
    for (; next < n && LessLower(added[next].first, name); ++next) line(added[next].first, added[next].second);
    line(name, value);
  }
  for (; next < n; ++next) line(added[next].first, added[next].second);
  answer += "\r\n";
  answer += res.body;
  return true;
}

bool Context::SleepFor(std::chrono::milliseconds d) {
  conn::BlockingWait blocking;
  std::unique_lock lock(stopMutex);
  return !stopCv.wait_for(lock, d, [&] { return stopping; });
}

bool Context::Stopping() {
  std::lock_guard lock(stopMutex);
  return stopping;
}

std::string CleanPath(const std::string& path) {
  // Most paths are clean already: from the root, no empty segment but a last one, no "." or "..".
  bool clean = !path.empty() && path[0] == '/';
  for (size_t i = 1; clean && i < path.size();) {
    size_t slash = path.find('/', i);
    if (slash == std::string::npos) slash = path.size();
    std::string_view seg(path.data() + i, slash - i);
    clean = seg != "." && seg != ".." && (!seg.empty() || slash == path.size());
    i = slash + 1;
  }
  if (clean) return path;
  std::string p = path.empty() || path[0] != '/' ? "/" + path : path;
  std::vector<std::string> parts;
  size_t i = 1;
  while (i <= p.size()) {
    size_t slash = p.find('/', i);
    if (slash == std::string::npos) slash = p.size();
    std::string seg = p.substr(i, slash - i);
    if (seg == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!seg.empty() && seg != ".") {
      parts.push_back(seg);
    }
    i = slash + 1;
  }
  std::string out;
  for (const auto& s : parts) out += "/" + s;
  if (out.empty()) return "/";
  if (p.back() == '/') out += '/';
  return out;
}

void Route(Context& ctx, const RouteHandler& web, const httplib::Request& req, httplib::Response& res, Body& body) {
  static const std::pair<const char*, int> kPrefixes[] = {{"/api/lmd/1/", 0}, {"/inapi/lmd/1/", 1}, {"/lmd/", 2}};
  std::string clean = CleanPath(req.path);
  if (clean != req.path) {
    Redirect(req, res, clean);
    return;
  }
  int which = -1;
  size_t best = 0;
  for (const auto& [prefix, id] : kPrefixes) {
    size_t n = std::strlen(prefix);
    if (req.path.compare(0, n, prefix) == 0 && n > best) {
      best = n;
      which = id;
    }
  }
  if (which < 0) {
    for (const auto& [prefix, id] : kPrefixes) {
      if (req.path + "/" == prefix) {
        Redirect(req, res, prefix);
        return;
      }
    }
  }
  ctx.sessions.Sweep();
  if (which == 0) Api1Handler(ctx, req, res, body);
  else if (which == 1) InApi1Handler(ctx, req, res, body);
  else if (which == 2 && web) web(ctx, req, res, body);
  else ErrorAnswer(res, "404 page not found", 404);
}

std::string DataFolderReplaced(Context& ctx) {
  if (!ctx.dataFolder.known) return {};
  if (ctx.dataFolderLost.load()) {
    std::lock_guard lock(ctx.dataFolderMutex);
    return ctx.dataFolderWhy;
  }
  struct stat st {};
  std::string why;
  if (::lstat(ctx.options.dataDir.c_str(), &st) != 0)
    why = "the data folder " + ctx.options.dataDir.string() + " was removed while lm3service ran";
  else if (st.st_dev != ctx.dataFolder.dev || st.st_ino != ctx.dataFolder.ino)
    why = "the data folder " + ctx.options.dataDir.string() + " was replaced while lm3service ran";
  if (why.empty()) return {};
  why += "; restart lm3service";
  // Until the server stops: the folder found now at the path is not the one held, whatever comes there later.
  std::lock_guard lock(ctx.dataFolderMutex);
  if (!ctx.dataFolderLost.load()) {
    ctx.dataFolderWhy = why;
    ctx.dataFolderLost = true;
    log::Error({7310542, " prints and lists stop: ", why});
    std::fprintf(stderr, "lm3service: %s\n", why.c_str());
    // A folder at the path (made again if it is gone) is held too, empty as it is: a second server would
    // take it and clear the uploads and files that this one's print programs still use.
    int fd = -1;
    long holder = 0;
    if (LockFolder(ctx.options.dataDir, fd, holder).empty()) {
      ctx.standInLock = fd;
    }
  }
  return ctx.dataFolderWhy;
}

Options ProductOptions(const Settings& s) {
  Options o;
  o.dataDir = AppDataDir();
  o.tempDir = TempDirPath();
  o.uploadDir = plat::SystemTempFolder();
  o.printProgram = s.printProgram.empty() ? ExeDir() / "lmprint" : fs::path(s.printProgram);
  o.listerProgram = s.listerProgram.empty() ? ExeDir() / "lmn" : fs::path(s.listerProgram);
  o.httpsPageHost = s.httpsPageHost;
  o.starterWord = s.starterWord;
  o.tokenPrefix = s.tokenPrefix;
  o.tokenSuffix = s.tokenSuffix;
  o.plainPort = s.httpPort;
  o.tlsPort = s.httpsPort;
  o.maxPrintPrograms = s.maxPrintPrograms;
  o.maxFailedPrograms = s.maxPrintPrograms;
  return o;
}

struct Service::Impl {
  std::unique_ptr<ConnHub> hub;
  std::unique_ptr<PlainListener> plain;
  std::unique_ptr<TlsListener> tls;
  RouteHandler web;
  std::mutex mutex;
  std::condition_variable cv;
  int running = 0;
  bool listening = false;
  int takenPort = 0;  // a port another socket holds, when that failed the start
  std::string error;
  std::vector<std::thread> threads;

  template <typename S>
  void Configure(S& s, Context& ctx) {
    // The listener's own tasks only hand accepted sockets to the hub: done at once on the accepting thread.
    s.new_task_queue = [] { return new AtOnce; };
    // Address reuse only: a port that another server holds must fail the bind (no SO_REUSEPORT).
    s.set_socket_options([](int sock) {
      int yes = 1;
      ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    s.set_read_timeout(kTimeoutSeconds, 0);
    s.set_write_timeout(kTimeoutSeconds, 0);
    s.set_keep_alive_timeout(kTimeoutSeconds);
    s.set_keep_alive_max_count(ConnLimits{}.maxRequests);
    // Every answer is dated; an HTTP/1.0 client is told whether its connection stays open, as it keeps it
    // only when told so (the layer closes one that did not ask to keep it).
    s.set_post_routing_handler([](const httplib::Request& req, httplib::Response& res) {
      res.set_header("Date", HttpDate());
      if (req.version != "HTTP/1.0" || res.get_header_value("Connection") == "close") return;
      if (req.get_header_value("Connection") == "Keep-Alive") {
        res.set_header("Connection", "keep-alive");
      } else {
        res.set_header("Connection", "close");
        res.headers.erase("Keep-Alive");
      }
    });
    s.set_pre_routing_handler([this, &ctx](const httplib::Request& req, httplib::Response& res) {
      // The layer splits a query pair at every "=" and keeps its last piece; the pairs are taken again,
      // each value all that follows its first "=". The request is the layer's own, not a constant.
      if (size_t q = req.target.find('?'); q != std::string::npos) {
        auto& params = const_cast<httplib::Request&>(req).params;
        params.clear();
        ParseQuery(std::string_view(req.target).substr(q + 1), params);
      }
      // Answers are whole: the hub drops a range asked for, and no answer offers ranges.
      if (req.method == "HEAD") res.set_header("Accept-Ranges", "none");
      if (req.headers.size() > kMaxHeaders + kAddedHeaders) {
        ErrorAnswer(res, "431 Request Header Fields Too Large", 431);
        res.set_header("Connection", "close");
        conn::CloseAfterAnswer();
        return httplib::Server::HandlerResponse::Handled;
      }
      // Methods whose body the HTTP layer would hold in memory: small bodies only.
      bool streamed = req.method == "POST" || req.method == "PUT" || req.method == "PATCH" || req.method == "DELETE";
      // A negative length counts as big, as it would read unsigned.
      const decimal::Reading length =
          decimal::Read(req.get_header_value("Content-Length"), {decimal::Blanks::All, decimal::Past::Clamp32});
      bool big = req.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos ||
                 (length.negative && length.value != 0) ||
                 (length.value > 0 && static_cast<unsigned long long>(length.value) > kMaxHeldBody);
      if (!streamed && big) {
        ErrorAnswer(res, "413 Request Entity Too Large", 413);
        res.set_header("Connection", "close");
        conn::CloseAfterAnswer();
        return httplib::Server::HandlerResponse::Handled;
      }
      // A GET or a preflight without a body goes to its handler here, as the route table would send it,
      // without the table's pattern match.
      if ((req.method == "GET" || req.method == "OPTIONS") && length.value == 0 && !big) {
        Body body(req, nullptr);
        Route(ctx, web, req, res, body);
        return httplib::Server::HandlerResponse::Handled;
      }
      return httplib::Server::HandlerResponse::Unhandled;
    });
    auto plain = [this, &ctx](const httplib::Request& req, httplib::Response& res) {
      Body body(req, nullptr);
      Route(ctx, web, req, res, body);
    };
    auto streamed = [this, &ctx](const httplib::Request& req, httplib::Response& res,
                                 const httplib::ContentReader& reader) {
      Body body(req, &reader);
      Route(ctx, web, req, res, body);
      // The rest of the body is dropped; the answer keeps the status its handler gave.
      const int status = res.status;
      body.Drain();
      res.status = status;
    };
    s.Get(".*", plain);
    s.Options(".*", plain);
    s.Post(".*", plain);
    s.Put(".*", plain);
    s.Patch(".*", plain);
    s.Delete(".*", plain);
    s.Post(".*", streamed);
    s.Put(".*", streamed);
    s.Patch(".*", streamed);
    s.Delete(".*", streamed);
  }
};

Service::Service(Options options) : ctx_(std::make_unique<Context>()), impl_(std::make_unique<Impl>()) {
  ctx_->options = std::move(options);
  ctx_->sessions.SetLimits(ctx_->options.maxSessionsPerSite, ctx_->options.maxSessions);
}

Service::~Service() {
  Stop();
  for (auto& t : impl_->threads)
    if (t.joinable()) t.join();
}

int Service::TakenPort() const { return impl_->takenPort; }

bool Service::WaitIdle(std::chrono::milliseconds d) { return !impl_->hub || impl_->hub->WaitIdle(d); }

void Service::SetWebHandler(RouteHandler handler) { impl_->web = std::move(handler); }

std::string Service::Listen() {
  if (impl_->listening) return {};
  ::signal(SIGPIPE, SIG_IGN);
  // A write past the file size limit fails (and is answered 507) instead of ending the server.
  ::signal(SIGXFSZ, SIG_IGN);
  // Large blocks (bodies, form values) go back to the system when freed, whatever sizes came before.
  ::mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  Options& o = ctx_->options;
  impl_->plain = std::make_unique<PlainListener>();
  impl_->Configure(*impl_->plain, *ctx_);
  if (o.tlsPort >= 0) {
    std::string cert = o.certPem, key = o.keyPem;
    impl_->tls = std::make_unique<TlsListener>([cert, key](SSL_CTX& c) { return SetupTls(c, cert, key); });
    if (!impl_->tls->is_valid()) return "tls: the certificate and the private key do not form a pair";
    impl_->Configure(*impl_->tls, *ctx_);
  }
  auto bind = [&](auto& server, int port, int& bound) -> std::string {
    if (port == 0) {
      bound = server.bind_to_any_port(o.host);
      if (bound <= 0) return BindError(o.host, 0, impl_->takenPort);
    } else {
      if (!server.bind_to_port(o.host, port)) return BindError(o.host, port, impl_->takenPort);
      bound = port;
    }
    server.Tune();
    return {};
  };
  if (auto err = bind(*impl_->plain, o.plainPort, ctx_->plainPort); !err.empty()) return err;
  if (impl_->tls) {
    if (auto err = bind(*impl_->tls, o.tlsPort, ctx_->tlsPort); !err.empty()) {
      impl_->plain->stop();
      return err;
    }
  }
  impl_->listening = true;
  return {};
}

std::string Service::Start() {
  if (std::string err = Listen(); !err.empty()) return err;
  // Only a server that holds both ports touches what an earlier run left: a second start while one runs
  // must leave the running one's files alone.
  Options& o = ctx_->options;
  if (struct stat st {}; o.dataLock >= 0 ? ::fstat(o.dataLock, &st) == 0 : ::stat(o.dataDir.c_str(), &st) == 0)
    ctx_->dataFolder = {st.st_dev, st.st_ino, true};
  if (std::string err = LoadServerSecret(o.tempDir / "server-secret", ctx_->serverSecret); !err.empty())
    log::Warning({7310523, " no server secret: ", err});
  // Uploads and posted bodies that earlier runs left behind, in folders that no other server (on another data
  // folder) uses now: each running server holds a shared lock on them.
  if (std::string err = MakePrivateFolder(UploadMarks(*ctx_)); !err.empty()) log::Warning({7310520, " ", err});
  ShareFolder(UploadMarks(*ctx_), ctx_->folderLocks[0], [&] {
    if (int n = RemoveStaleUploads(o.uploadDir, UploadMarks(*ctx_)); n > 0)
      log::Info({7310521, " stale uploads removed: ", n});
  });
  if (o.bodyDir.empty()) o.bodyDir = plat::SystemTempFolder() / ("com.lumeq-" + std::to_string(::getuid()));
  if (std::string err = MakePrivateFolder(o.bodyDir); !err.empty()) log::Warning({7310527, " ", err});
  std::error_code ec, rm;
  // Content posted for downloads: in the body folder now, in the private folder by earlier runs.
  int lock = 1;
  for (const fs::path& dir : {o.tempDir, o.bodyDir})
    ShareFolder(dir, ctx_->folderLocks[lock++], [&] {
      for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind('z', 0) == 0 && it->is_regular_file(rm)) fs::remove(it->path(), rm);
    });
  if (o.spillRoom == 0) {
    fs::space_info space = fs::space(o.bodyDir, ec);
    o.spillRoom = ec ? size_t(1) << 30 : static_cast<size_t>(std::min<uintmax_t>(space.available / 2, 4ull << 30));
  }
  ConnLimits limits;
  ctx_->bodyMemory = std::make_shared<MemoryBudget>(o.bodyMemory);
  ctx_->spillRoom = std::make_shared<MemoryBudget>(o.spillRoom);
  limits.budget = ctx_->bodyMemory;
  limits.spillRoom = ctx_->spillRoom;
  limits.spillDir = o.bodyDir;
  limits.bodyLimit = [ctx = ctx_.get()](const httplib::Request& head, std::string& what) {
    return BodyLimit(*ctx, head, what);
  };
  limits.siteOf = [](const httplib::Request& head) { return BodySite(head); };
  limits.quick = [](std::string_view method, std::string_view target) { return IsQuick(method, target); };
  if (o.answerQuick) limits.answer = [ctx = ctx_.get(), impl = impl_.get()](const httplib::Request& head, bool closeConn,
                                                         std::string& answer, bool& close) {
    return AnswerQuick(*ctx, impl->web, head, closeConn, answer, close);
  };
  // What the handlers read of a head, and the HTTP layer for bodies: a browser's other headers (its agent,
  // its fetch metadata, what it accepts) would cost the layer's reading and finding and are never looked at.
  limits.headers = {"host",
                    "connection",
                    "origin",
                    "referer",
                    "content-type",
                    "content-encoding",
                    "accept-language",
                    "access-control-request-headers",
                    "access-control-request-method",
                    "access-control-request-private-network",
                    "x-lmd-job-token"};
  limits.headTimeout = o.headTimeout;
  limits.bodyGrace = o.headTimeout;
  limits.idleTimeout = std::chrono::seconds(kTimeoutSeconds);
  limits.ioTimeout = std::chrono::seconds(kTimeoutSeconds);
  limits.maxHeaderLines = kMaxHeaders;
  limits.onBodyRefused = [ctx = ctx_.get()](const std::string& head, int status, const std::string& reason) {
    BodyRefused(*ctx, head, status, reason);
  };
  limits.sinkFor = [ctx = ctx_.get()](const httplib::Request& head) -> std::shared_ptr<BodySink> {
    if (auto sink = UploadSinkFor(*ctx, head)) return sink;
    return DownloadedSinkFor(*ctx, head);
  };
  limits.refusalHeaders = [ctx = ctx_.get()](const httplib::Request& head) { return RefusalHeaders(*ctx, head); };
  impl_->hub = std::make_unique<ConnHub>(limits, o.workers, o.maxWorkers);
  impl_->plain->UseHub(impl_->hub.get(), nullptr);
  if (impl_->tls) impl_->tls->UseHub(impl_->hub.get(), impl_->tls->ssl_context());
  return {};
}

std::string Service::Run() {
  auto serve = [this](httplib::Server* s) {
    // A stop that came before this listener started would otherwise be missed.
    bool ok = ctx_->Stopping() || s->listen_after_bind();
    std::lock_guard lock(impl_->mutex);
    if (!ctx_->Stopping() && impl_->error.empty()) impl_->error = ok ? "serving ended" : "serving failed";
    --impl_->running;
    impl_->cv.notify_all();
  };
  {
    std::lock_guard lock(impl_->mutex);
    if (ctx_->Stopping()) return impl_->error;
    impl_->running = impl_->tls ? 2 : 1;
  }
  impl_->threads.emplace_back(serve, impl_->plain.get());
  if (impl_->tls) impl_->threads.emplace_back(serve, impl_->tls.get());
  std::unique_lock lock(impl_->mutex);
  // Serving ends when both listeners have ended, or when one fails.
  impl_->cv.wait(lock, [&] { return impl_->running == 0 || !impl_->error.empty(); });
  return impl_->error;
}

bool Service::Stop() {
  {
    std::lock_guard lock(ctx_->stopMutex);
    ctx_->stopping = true;
  }
  ctx_->stopCv.notify_all();
  ctx_->sessions.Stop();
  ctx_->downloads.Stop();
  auto ended = [&] { return impl_->running == 0; };
  // A listener between its start and its accept loop ignores a stop, so it is asked again until it ends.
  const auto graceEnd = std::chrono::steady_clock::now() + ctx_->options.stopGrace;
  bool listenersEnded = false;
  {
    std::unique_lock lock(impl_->mutex);
    do {
      lock.unlock();
      if (impl_->plain) impl_->plain->stop();
      if (impl_->tls) impl_->tls->stop();
      lock.lock();
      listenersEnded = impl_->cv.wait_for(lock, std::chrono::milliseconds(50), ended);
    } while (!listenersEnded && std::chrono::steady_clock::now() < graceEnd);
  }
  if (!impl_->hub) return listenersEnded;
  // Idle connections close now; requests under way get the rest of the grace time.
  impl_->hub->StopIdle();
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(graceEnd - std::chrono::steady_clock::now());
  bool requestsEnded = impl_->hub->WaitIdle(std::max(left, std::chrono::milliseconds(0)));
  if (!requestsEnded || !listenersEnded) {
    CutConnections({ctx_->plainPort, ctx_->tlsPort});
    requestsEnded = impl_->hub->WaitIdle(std::chrono::seconds(2));
    std::unique_lock lock(impl_->mutex);
    listenersEnded = impl_->cv.wait_for(lock, std::chrono::seconds(2), ended);
  }
  return listenersEnded && requestsEnded;
}

}  // namespace lm3
