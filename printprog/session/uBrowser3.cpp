/*
 * Sends HTTP GET requests to the local server and hands back the answer as bytes, text or a cached
 * file. An action builds its URL from apiUrl_, the encoded arguments and the session id, then
 * request() picks the token and requestWith() runs the transfer through libcurl, which curl()
 * binds once. accessToLocalServer() adds the retries, while a file download makes one attempt and
 * stores its result in a folder that the destructor removes. The session id and base URL are
 * command-line globals, so the arguments must be parsed before the first request.
 */
#include "printprog/session/uBrowser3.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/machine/machine.h"
#include "platform/text/text.h"
#include "platform/ui/event_loop.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uStrUtils.h"
#include "printprog/session/uTypeConv.h"
#include "printprog/session/uUrl.h"
#include "settingslib/common/decimal_text.h"

namespace lmp {

// Has no trailing slash, because the request paths appended to it begin with one.
const std::u16string APIURL = u"http://localhost:2070/inapi/lmd/1";

namespace {

namespace fs = std::filesystem;

// 101 attempts have 100 pauses between them, so at the default 100 ms a silent server costs about
// ten seconds plus the time of the attempts.
constexpr int kAttempts = 101;
constexpr int kTellAfter = 10;  // failed attempts, about a second, before a person is told why it waits

// Starts as Failed, so an early return in requestWith() needs to set only the code and, where it
// applies, permanent. The status has a meaning only when the transfer itself completed.
struct Answer {
  enum Kind { Ok, HttpError, Failed } kind = Failed;
  bool permanent = false;  // a failure that a retry cannot mend
  long status = 0;
  long code = 0;           // the transfer's error code when Failed
  std::string body;
};

// The HTTP client library, loaded at the first request: many jobs make none, and loading it with its own
// libraries costs more at start than drawing a simple page.
struct CurlApi {
  bool loaded = false;
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_url) url = nullptr;
  decltype(&::curl_url_set) url_set = nullptr;
  decltype(&::curl_url_get) url_get = nullptr;
  decltype(&::curl_url_cleanup) url_cleanup = nullptr;
  decltype(&::curl_free) free = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

// The target type comes from the member, which is declared from curl's own header, so a binding
// cannot drift from the prototype it is called with.
template <class F>
bool bindSymbol(void* lib, F& f, const char* name) {
  f = reinterpret_cast<F>(dlsym(lib, name));
  return f != nullptr;
}

// The static is initialised once and a failure is kept as well: later calls get the same table
// with loaded false and do not search for the library again. Callers must test loaded first, since
// the pointers may be null. The library is never unloaded, because the table points into it.
const CurlApi& curl() {
  static const CurlApi api = [] {
    CurlApi a;
    // RTLD_NOW resolves the library's own references here, so a broken installation shows up as a
    // load failure and not in the middle of a transfer.
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      const char* why = dlerror();
      log.error(u"CBrowser3", u"no HTTP client", plat::Utf8ToUtf16(why ? why : "libcurl.so.4"));
      return a;
    }
    // Each function is bound, whatever an earlier one gave.
    a.loaded = true;
    a.loaded &= bindSymbol(lib, a.global_init, "curl_global_init");
    a.loaded &= bindSymbol(lib, a.url, "curl_url");
    a.loaded &= bindSymbol(lib, a.url_set, "curl_url_set");
    a.loaded &= bindSymbol(lib, a.url_get, "curl_url_get");
    a.loaded &= bindSymbol(lib, a.url_cleanup, "curl_url_cleanup");
    a.loaded &= bindSymbol(lib, a.free, "curl_free");
    a.loaded &= bindSymbol(lib, a.easy_init, "curl_easy_init");
    a.loaded &= bindSymbol(lib, a.easy_setopt, "curl_easy_setopt");
    a.loaded &= bindSymbol(lib, a.easy_getinfo, "curl_easy_getinfo");
    a.loaded &= bindSymbol(lib, a.easy_cleanup, "curl_easy_cleanup");
    a.loaded &= bindSymbol(lib, a.multi_init, "curl_multi_init");
    a.loaded &= bindSymbol(lib, a.multi_add_handle, "curl_multi_add_handle");
    a.loaded &= bindSymbol(lib, a.multi_perform, "curl_multi_perform");
    a.loaded &= bindSymbol(lib, a.multi_info_read, "curl_multi_info_read");
    a.loaded &= bindSymbol(lib, a.multi_poll, "curl_multi_poll");
    a.loaded &= bindSymbol(lib, a.multi_remove_handle, "curl_multi_remove_handle");
    a.loaded &= bindSymbol(lib, a.multi_cleanup, "curl_multi_cleanup");
    a.loaded &= bindSymbol(lib, a.slist_append, "curl_slist_append");
    a.loaded &= bindSymbol(lib, a.slist_free_all, "curl_slist_free_all");
    if (!a.loaded) {
      log.error(u"CBrowser3", u"no HTTP client", u"libcurl.so.4 lacks a function");
      return a;
    }
    // Runs inside the static's initialiser, so it happens once and before any handle can be made
    // from the table.
    a.global_init(CURL_GLOBAL_DEFAULT);
    return a;
  }();
  return api;
}

bool isLoopbackHost(std::string host) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (host == "localhost" || host == "::1") return true;
  in_addr a4{};
  if (inet_pton(AF_INET, host.c_str(), &a4) == 1) return (ntohl(a4.s_addr) >> 24) == 127;
  return false;
}

// Lets libcurl's parser split the URL, so the host tested here is found by the same rules as the
// host connected to. Only the http scheme passes, and text that does not parse gives false.
bool isLoopbackUrl(const std::string& url) {
  const CurlApi& api = curl();
  if (!api.loaded) return false;
  CURLU* u = api.url();
  bool ok = false;
  if (api.url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (api.url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        api.url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK)
      ok = std::string(scheme) == "http" && isLoopbackHost(host);
    // Both pointers start as null, so freeing them is right even when one of the parts could not
    // be read.
    api.free(scheme);
    api.free(host);
  }
  api.url_cleanup(u);
  return ok;
}

// Connections go to loopback addresses only, whatever a name resolves to.
curl_socket_t openLoopbackSocket(void*, curlsocktype, curl_sockaddr* address) {
  bool loopback = false;
  if (address->family == AF_INET) {
    const auto* sa = reinterpret_cast<const sockaddr_in*>(&address->addr);
    loopback = (ntohl(sa->sin_addr.s_addr) >> 24) == 127;
  } else if (address->family == AF_INET6) {
    const auto* sa = reinterpret_cast<const sockaddr_in6*>(&address->addr);
    loopback = IN6_IS_ADDR_LOOPBACK(&sa->sin6_addr) ||
               (IN6_IS_ADDR_V4MAPPED(&sa->sin6_addr) && sa->sin6_addr.s6_addr[12] == 127);
  }
  if (!loopback) return CURL_SOCKET_BAD;
  // SOCK_CLOEXEC keeps a program started during the transfer from inheriting the connection.
  return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

// The data has no terminating null, so the length is passed along. libcurl aborts the transfer
// when the returned count differs from what it delivered.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// The local server's per-user secret, from its private folder: this user's file, mode 0600, 64 characters.
std::string serverSecret() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  fs::path dir = runtime && *runtime ? fs::path(runtime) / "com.lumeq"
                                     : plat::SystemTempFolder() / ("com.lumeq-" + std::to_string(::getuid()));
  // O_NOFOLLOW makes the open fail when the last path component is a symbolic link.
  int fd = ::open((dir / "server-secret").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return {};
  struct stat st {};
  char buf[64];
  // The checks use the open descriptor and not the path, so the file that is checked is the file
  // that is read. Mode bits 077 must be clear, meaning no access for group or others; a failed
  // check takes the same way out as a failed read.
  ssize_t n = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0
                  ? ::read(fd, buf, sizeof buf)
                  : -1;
  ::close(fd);
  // A short or failed read gives an empty secret, which callers treat as having none. The next
  // line also demands lowercase hexadecimal digits, so the value cannot break the header it is put
  // into.
  std::string secret = n == 64 ? std::string(buf, 64) : std::string();
  return secret.find_first_not_of("0123456789abcdef") == std::string::npos ? secret : std::string();
}

Answer requestWith(const std::string& url, const std::string& token);

// One HTTP GET with the job token of the environment, else the server secret; a job token the server
// no longer knows (it was restarted) is followed by one try with the server secret.
Answer request(const std::string& url) {
  const char* env = std::getenv("LMD_JOB_TOKEN");
  std::string token = env ? env : "";
  // A line break would end the header line early, so such a token is dropped and the server secret
  // takes its place.
  if (token.find_first_of("\r\n") != std::string::npos) token.clear();
  if (token.empty()) return requestWith(url, serverSecret());
  Answer a = requestWith(url, token);
  if (a.kind == Answer::HttpError && a.status == 403) {
    std::string secret = serverSecret();
    // A second try makes sense only with a different, non-empty credential; otherwise the first
    // 403 stands as the answer.
    if (!secret.empty() && secret != token) a = requestWith(url, secret);
  }
  return a;
}

// One HTTP GET; the event loop keeps turning while it runs.
Answer requestWith(const std::string& url, const std::string& token) {
  Answer a;
  const CurlApi& api = curl();
  // A missing library and an address outside loopback stay the same on the next attempt, so both
  // are marked permanent and end the retry loop at once.
  if (!api.loaded) {
    a.permanent = true;
    a.code = CURLE_FAILED_INIT;
    return a;
  }
  if (!isLoopbackUrl(url)) {
    a.permanent = true;
    a.code = CURLE_URL_MALFORMAT;
    return a;
  }
  CURL* easy = api.easy_init();
  CURLM* multi = api.multi_init();
  // Either handle may exist without the other, so each is released separately. This failure is not
  // permanent, so the caller may try again.
  if (!easy || !multi) {
    if (easy) api.easy_cleanup(easy);
    if (multi) api.multi_cleanup(multi);
    a.code = CURLE_FAILED_INIT;
    return a;
  }
  curl_slist* headers = nullptr;
  // With no token the header is left out altogether. libcurl keeps only a pointer to this list, so
  // it must live until the transfer is over.
  if (!token.empty()) headers = api.slist_append(headers, ("X-Lmd-Job-Token: " + token).c_str());
  api.easy_setopt(easy, CURLOPT_URL, url.c_str());
  api.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
  api.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // The "*" here and the empty proxy on the next line keep libcurl from taking a proxy out of the
  // environment, which would send local requests elsewhere.
  api.easy_setopt(easy, CURLOPT_NOPROXY, "*");
  api.easy_setopt(easy, CURLOPT_PROXY, "");
  // Keeps libcurl from using signals for its timeouts, which could disturb other threads of the
  // program.
  api.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  api.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 10L);
  api.easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, openLoopbackSocket);
  api.easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
  // libcurl writes straight into this local object, so it must stay in place until the handle is
  // removed.
  api.easy_setopt(easy, CURLOPT_WRITEDATA, &a.body);
  if (headers) api.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  api.multi_add_handle(multi, easy);

  CURLcode result = CURLE_OK;
  bool done = false;
  // The multi interface is used for a single transfer because it returns between steps, which
  // leaves room to serve the event loop. The handles are local to the call, so a request begun by
  // an event handler works on its own pair.
  while (!done) {
    int running = 0;
    if (api.multi_perform(multi, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    int queued = 0;
    // The message belongs to the multi handle, so its result is copied out before that handle is
    // touched again.
    while (CURLMsg* m = api.multi_info_read(multi, &queued)) {
      if (m->msg == CURLMSG_DONE) {
        result = m->data.result;
        done = true;
      }
    }
    if (done || running == 0) break;
    plat::ui::ProcessPendingEvents();
    // Waits for network activity, but at most 20 ms, so pending events are served about fifty
    // times a second even when the server is slow.
    api.multi_poll(multi, nullptr, 0, 20, nullptr);
  }

  // CURLE_OK says only that an answer arrived in full; the status then decides. Redirects are not
  // followed, so a 302 counts as an HttpError.
  if (result == CURLE_OK) {
    api.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &a.status);
    a.kind = (a.status >= 200 && a.status < 300) ? Answer::Ok : Answer::HttpError;
  } else {
    a.code = result;
    // Drops what a broken transfer had delivered, so a partial body never passes for an answer.
    a.body.clear();
  }
  // The easy handle must leave the multi handle before either is cleaned up, and the headers go
  // last because the easy handle refers to them. Freeing a null list does nothing.
  api.multi_remove_handle(multi, easy);
  api.easy_cleanup(easy);
  api.multi_cleanup(multi);
  api.slist_free_all(headers);
  return a;
}


bool isWebAddress(std::u16string_view url) {
  return CString::startsWith(url, u"http://") || CString::startsWith(url, u"https://");
}

// Mixes in one byte at a time, first by exclusive or and then by a multiplication that wraps at 64
// bits. Bytes are taken as unsigned, so those above 127 are not sign-extended into the upper bits.
uint64_t fnv1a(std::string_view s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// The file name of a resource in the cache: a hash of its URL and its own file name.
std::string cacheName(std::u16string_view url) {
  const std::string u = plat::Utf16ToUtf8(url);
  std::string name = u.substr(0, u.find_first_of("?#"));
  // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole name is kept.
  name = name.substr(name.find_last_of('/') + 1);
  std::string safe;
  for (char c : name) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.')
      safe += c;
    if (safe.size() >= 64) break;
  }
  if (safe.empty() || safe.find_first_not_of('.') == std::string::npos) safe = "file";
  char hash[20];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(u)));
  return std::string(hash) + "-" + safe;
}

// Writes the bytes through a private temporary file renamed into place.
bool writePrivateFile(const fs::path& file, const std::string& bytes) {
  std::string tmp = file.string() + ".XXXXXX";
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    // write may take fewer bytes than it was offered, so the loop goes on from where the last call
    // stopped.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  // close stands first so that the descriptor is released even after a failed write; its own error
  // counts too, since some file systems report a write failure only then.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(tmp.c_str(), file.c_str()) == 0;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

// The server that started the program names its plain port in LMD_HTTP_PORT; without it, 2070.
std::u16string serverApiUrl() {
  const char* v = std::getenv("LMD_HTTP_PORT");
  const std::string port = v ? v : "";
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return APIURL;
  const int64_t n = decimal::Read(port, {decimal::Blanks::None, decimal::Past::Clamp32}).value;
  if (n < 1 || n > 65535) return APIURL;
  return u"http://localhost:" + plat::Utf8ToUtf16(std::to_string(n)) + u"/inapi/lmd/1";
}

}  // namespace

// Works on UTF-8 bytes, not on characters: "a b" becomes "a%20b", and U+00E9, the bytes C3 A9,
// becomes "%C3%A9".
std::u16string queryValue(std::u16string_view text) {
  static const char* digits = "0123456789ABCDEF";
  std::u16string out;
  for (unsigned char c : plat::Utf16ToUtf8(text)) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char16_t>(c);
    } else {
      out += u'%';
      out += static_cast<char16_t>(digits[c >> 4]);
      out += static_cast<char16_t>(digits[c & 15]);
    }
  }
  return out;
}

CBrowser::CBrowser() : apiUrl_(serverApiUrl()) {}

CBrowser::~CBrowser() {
  if (cacheDir_.empty()) return;
  // With an error code, a file that cannot be removed raises no exception, which must not leave a
  // destructor.
  std::error_code ec;
  fs::remove_all(cacheDir_, ec);
}

// A private folder per object under the data folder's "lmd-cache", so that programs running at the same time
// never replace or delete each other's files.
fs::path CBrowser::cacheFile(std::u16string_view url) {
  if (cacheDir_.empty()) {
    const fs::path base = plat::LocalAppDataFolder() / "lmd" / "lmd-cache";
    if (!plat::EnsurePrivateFolder(base)) return fs::path();
    std::string t = (base / "run-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the folder with mode 0700, hence
    // the writable string.
    if (!::mkdtemp(t.data())) return fs::path();
    cacheDir_ = t;
  }
  return cacheDir_ / cacheName(url);
}

void CBrowser::setLocationURL_path(std::u16string_view path) {
  // "C:\docs\a.lmd" gives "C:\docs\", and a bare "a.lmd" gives an empty string. A forward slash is
  // no separator here.
  const size_t p = path.find_last_of(u"\\:");
  locationUrlPath_ = p == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, p + 1));
}

// Three bytes become four characters: "abc" is 0x616263 and gives "YWJj". One byte left over gives
// two characters ("a" becomes "YQ") and two give three ("ab" becomes "YWI").
std::u16string CBrowser::encodeUrl(std::u16string_view url) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  const std::string bytes = plat::Utf16ToAnsi(url);
  std::u16string out;
  size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8) |
                       static_cast<uint8_t>(bytes[i + 2]);
    out += static_cast<char16_t>(alphabet[(v >> 18) & 63]);
    out += static_cast<char16_t>(alphabet[(v >> 12) & 63]);
    out += static_cast<char16_t>(alphabet[(v >> 6) & 63]);
    out += static_cast<char16_t>(alphabet[v & 63]);
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    out += static_cast<char16_t>(alphabet[(v >> 18) & 63]);
    out += static_cast<char16_t>(alphabet[(v >> 12) & 63]);
    if (rest == 2) out += static_cast<char16_t>(alphabet[(v >> 6) & 63]);
  }
  return out;
}

std::u16string CBrowser::downloadRequest(std::u16string_view url) const {
  // The Base64 text needs no percent-encoding, since its alphabet holds only unreserved
  // characters; the session id may hold others.
  return apiUrl_ + u"/download?url=" + encodeUrl(url) + u"&s=" + queryValue(sessionId);
}

std::optional<TStream> CBrowser::accessToLocalServer(std::u16string_view url) {
  log.start(u"browser.accessToLocalServer.", url);
  const std::string u = plat::Utf16ToUtf8(url);
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    Answer a = request(u);
    if (a.kind == Answer::Ok) {
      log.fin(u"browser.accessToLocalServer.");
      return TStream(a.body.begin(), a.body.end());
    }
    log.error(u"browser.webstream.", url);
    // The sign tells the two kinds apart in the log: a 404 from the server is logged as 404, a
    // refused connection, curl error 7, as -7.
    log.error(u"browser.webstream.code : ", vstr(a.kind == Answer::HttpError ? a.status : -a.code));
    if (a.kind == Answer::HttpError || a.permanent) break;
    if (attempt == kTellAfter) tellNoServer();
    // No pause follows the last attempt, since nothing would come after it.
    if (attempt < kAttempts) std::this_thread::sleep_for(std::chrono::milliseconds(retryPauseMs_));
  }
  log.fin(u"browser.accessToLocalServer.", u"failed");
  return std::nullopt;
}

// A person who started the program by hand sees why it waits, once, and once that the job has printed.
void CBrowser::tellNoServer() {
  if (toldPrinted_ || (toldNoServer_ && !printed_)) return;
  const std::string server = plat::Utf16ToUtf8(apiUrl_);
  const std::string tries = std::to_string(kAttempts) + " times, " + std::to_string(retryPauseMs_) + " ms apart";
  if (printed_)
    std::fprintf(stderr, "lmprint: the job has printed; no print server answers at %s, so each report to it is "
                 "tried %s before the program ends\n", server.c_str(), tries.c_str());
  else
    std::fprintf(stderr, "lmprint: no print server answers at %s; each request to it is tried %s\n",
                 server.c_str(), tries.c_str());
  std::fflush(stderr);
  toldNoServer_ = true;
  toldPrinted_ = printed_;
}

std::optional<TStream> CBrowser::downloadStreamFromBrowser(std::u16string_view url) {
  log.start(u"browser.webstream.", url);
  std::u16string target(url);
  if (!baseurl.empty() && !isWebAddress(url)) target = CUrl(baseurl).getRealPath(url);
  const std::u16string req = downloadRequest(target);
  log.trace(u"url: ", req);
  std::optional<TStream> stream = accessToLocalServer(req);
  log.fin(u"browser.webstream.");
  return stream;
}

// An empty resource and a failed request both return an empty string, so callers cannot tell them
// apart.
std::u16string CBrowser::downloadString(std::u16string_view url) {
  log.start(u"browser.downloadString.", url);
  std::optional<TStream> stream = downloadStreamFromBrowser(url);
  if (!stream) {
    log.fin(u"browser.downloadString.null.");
    return std::u16string();
  }
  std::u16string text = vstr(*stream);
  log.fin(u"browser.downloadString.", text);
  return text;
}

// Calls request() directly and so skips the retries. With neither -s nor -bu given, a name that is
// no web address is returned as it stands, without a request.
std::u16string CBrowser::downloadFileFromBrowser(std::u16string_view url) {
  log.start(u"browser.downloadFromLocalServer.", url);
  if (!isFromWeb && !isWebAddress(url)) {
    log.fin(u"browser.downloadFromLocalServer.", url);
    return std::u16string(url);
  }
  const std::u16string req = downloadRequest(url);
  log.trace(u"url: ", req);
  const fs::path file = cacheFile(url);
  std::error_code ec;
  // The old copy goes first, so a failed download leaves no earlier file under this name.
  if (!file.empty()) fs::remove(file, ec);
  std::u16string result;
  Answer a = request(plat::Utf16ToUtf8(req));
  if (a.kind == Answer::Ok) {
    // An empty path means that the cache folder could not be made; the request has been sent by
    // then, but its answer is not kept.
    if (!file.empty() && writePrivateFile(file, a.body))
      result = plat::Utf8ToUtf16(file.string());
    else
      log.error(u"browser.downloadFromLocalServer.", u"cannot write ", plat::Utf8ToUtf16(file.string()));
  } else {
    log.error(u"browser.downloadFromLocalServer.code : ",
              vstr(a.kind == Answer::HttpError ? a.status : -a.code), url);
  }
  log.fin(u"browser.downloadFromLocalServer.", url);
  return result;
}

// The answer's body is ignored, but the call still returns only after success, a final error or
// the last attempt.
void CBrowser::go(std::u16string_view url, std::u16string_view target) {
  const std::u16string req = apiUrl_ + u"/action?url=" + encodeUrl(url) + u"&s=" + queryValue(sessionId) +
                             u"&target=" + queryValue(target);
  log.trace(u"url: ", req);
  accessToLocalServer(req);
}

void CBrowser::goBack() {
  const std::u16string req = apiUrl_ + u"/actionBack?s=" + queryValue(sessionId);
  log.trace(u"url: ", req);
  accessToLocalServer(req);
}

void CBrowser::close() {
  const std::u16string req = apiUrl_ + u"/actionClose?s=" + queryValue(sessionId);
  log.trace(u"url: ", req);
  accessToLocalServer(req);
}

void CBrowser::jobFailed(std::u16string_view reason) {
  // The reason takes the same form as a URL, Base64 over ANSI bytes, and not the percent-encoding
  // used for the session id.
  const std::u16string req = apiUrl_ + u"/jobFailed?s=" + queryValue(sessionId) + u"&reason=" + encodeUrl(reason);
  log.trace(u"url: ", req);
  accessToLocalServer(req);
}

}  // namespace lmp
