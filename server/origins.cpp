#include "server/origins.h"

#include <arpa/inet.h>
#include <libpsl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/machine/journal.h"
#include "platform/registry/registry.h"
#include "server/log.h"
#include "platform/text/text.h"

namespace lm3 {

namespace {

constexpr const char16_t* kKey = u"Software\\\\lmd3";
constexpr const char16_t* kValue = u"allowedOrigins";

// Every request asks for the list: it is read again at most once a second (sooner when the server changes
// it), for the registry that the environment names.
struct Cache {
  std::mutex mutex;
  bool valid = false;
  uint64_t changes = 0;  // by SetAllowedOrigins
  std::chrono::steady_clock::time_point readAt;
  std::string where;
  OriginList list;
};
Cache& TheCache() {
  static Cache c;
  return c;
}
constexpr std::chrono::seconds kReadAgain{1};

std::string RegistryPlace() {
  std::string where;
  for (const char* name : {"LMD_MACHINE", "XDG_DATA_HOME", "HOME"}) {
    const char* v = std::getenv(name);
    where += v ? v : "";
    where += '\0';
  }
  return where;
}

// The list, or why it cannot be read. Only a missing key or value means "*".
OriginList ReadAllowedOrigins() {
  OriginList out;
  auto unreadable = [&](const char* what, LONG rc) {
    out.readable = false;
    out.why = std::string(what) + " (error " + std::to_string(rc) + ")";
    return out;
  };
  HKEY key = nullptr;
  LONG rc = RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &key);
  if (rc == ERROR_FILE_NOT_FOUND) {
    out.list = {"*"};
    return out;
  }
  if (rc != ERROR_SUCCESS) return unreadable("the key cannot be opened", rc);
  DWORD type = 0, size = 0;
  std::u16string buf;
  rc = RegQueryValueExW(key, kValue, nullptr, &type, nullptr, &size);
  if (rc == ERROR_SUCCESS && type != REG_SZ) rc = ERROR_INVALID_DATA;
  if (rc == ERROR_SUCCESS) {
    buf.assign(size / sizeof(char16_t) + 1, u'\0');
    DWORD cb = static_cast<DWORD>(buf.size() * sizeof(char16_t));
    rc = RegQueryValueExW(key, kValue, nullptr, &type, reinterpret_cast<LPBYTE>(buf.data()), &cb);
    if (rc == ERROR_SUCCESS && type != REG_SZ) rc = ERROR_INVALID_DATA;
    buf.resize(cb / sizeof(char16_t));
  }
  RegCloseKey(key);
  if (rc == ERROR_FILE_NOT_FOUND) {
    out.list = {"*"};
    return out;
  }
  if (rc != ERROR_SUCCESS) return unreadable("the value cannot be read", rc);
  std::string text = plat::Utf16ToUtf8(buf);
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find_first_of(" \t\r\n,\0", i, 6);
    if (end == std::string::npos) end = text.size();
    if (end > i) out.list.push_back(text.substr(i, end - i));
    i = end + 1;
  }
  return out;
}

}  // namespace

OriginList ReadOrigins() {
  Cache& c = TheCache();
  const auto now = std::chrono::steady_clock::now();
  std::string where = RegistryPlace();
  uint64_t changes;
  {
    std::lock_guard lock(c.mutex);
    if (c.valid && c.where == where && now - c.readAt < kReadAgain) return c.list;
    changes = c.changes;
  }
  OriginList list = ReadAllowedOrigins();
  if (!list.readable)
    log::Warning({7310533, " allowed origins cannot be read, every site but the settings pages is refused: ",
                  list.why});
  std::lock_guard lock(c.mutex);
  // A list read while the server changed it is not kept.
  if (c.changes != changes) return list;
  c.valid = true;
  c.readAt = now;
  c.where = std::move(where);
  c.list = list;
  return list;
}

std::vector<std::string> AllowedOrigins() { return ReadOrigins().list; }

bool SetAllowedOrigins(const std::vector<std::string>& origins) {
  std::string text;
  for (const auto& o : origins) text += (text.empty() ? "" : " ") + o;
  std::u16string wide = plat::Utf8ToUtf16(text);
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  bool ok = RegSetValueExW(key, kValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                           static_cast<DWORD>((wide.size() + 1) * sizeof(char16_t))) == ERROR_SUCCESS;
  RegCloseKey(key);
  std::lock_guard lock(TheCache().mutex);
  TheCache().valid = false;
  ++TheCache().changes;
  return ok;
}

OriginChange ChangeAllowedOrigins(const std::string& entry, bool add) {
  static std::mutex changing;
  std::lock_guard serial(changing);
  OriginChange out;
  bool ok = false;
  {
    // Read and write under the store's write lock, so that no other writer comes between them.
    plat::StoreCall call;
    out.list = ReadAllowedOrigins();
    if (out.list.readable) {
      std::erase(out.list.list, entry);
      if (add) out.list.list.push_back(entry);
      ok = SetAllowedOrigins(out.list.list);
    }
    ok = call.Finish(!ok) && ok;
  }
  // A request that read the list before the commit must not keep it.
  std::lock_guard lock(TheCache().mutex);
  TheCache().valid = false;
  ++TheCache().changes;
  out.stored = ok;
  return out;
}

std::string OriginKey(const std::string& origin) {
  std::string o = origin;
  for (auto& c : o)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  size_t sep = o.find("://");
  if (sep == std::string::npos) return o;
  size_t hostStart = sep + 3;
  size_t colon = o.rfind(':');
  if (colon != std::string::npos && colon > hostStart && o.find(']', colon) == std::string::npos) {
    const std::string_view scheme(o.data(), sep), port(o.data() + colon + 1, o.size() - colon - 1);
    if ((scheme == "http" && port == "80") || (scheme == "https" && port == "443")) o.erase(colon);
  }
  return o;
}

namespace {

const psl_ctx_t* PublicSuffixes() {
  // The newer of the list built into the library and the system's copy.
  static const psl_ctx_t* psl = [] {
    const psl_ctx_t* p = psl_latest(nullptr);
    return p ? p : psl_builtin();
  }();
  return psl;
}

bool IsLoopbackOrIpHost(const std::string& host) {
  if (!host.empty() && host.front() == '[') return true;  // an IPv6 literal
  in_addr v4{};
  if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) return true;
  return host == "localhost" || (host.size() > 10 && host.compare(host.size() - 10, 10, ".localhost") == 0);
}

}  // namespace

namespace {

std::string FindSite(const std::string& origin) {
  std::string o = OriginKey(origin);
  size_t sep = o.find("://");
  if (sep == std::string::npos) return o;
  std::string scheme = o.substr(0, sep);
  std::string host = o.substr(sep + 3);
  host.erase(std::min(host.size(), host.find_first_of("/?#")));
  if (size_t at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
  if (!host.empty() && host.front() == '[') {
    host.erase(std::min(host.size(), host.find(']') + 1));
  } else {
    host.erase(std::min(host.size(), host.find(':')));
  }
  // Both schemes of a host are one site: a page over one frames or opens its twin over the other.
  if (host.empty() || IsLoopbackOrIpHost(host)) return host.empty() ? scheme + "://" : host;
  // A trailing dot names the same host.
  std::string name = host.back() == '.' ? host.substr(0, host.size() - 1) : host;
  const psl_ctx_t* psl = PublicSuffixes();
  const char* domain = psl && !name.empty() ? psl_registrable_domain(psl, name.c_str()) : nullptr;
  // A host that is a public suffix itself has no registrable domain: it is its own site.
  return domain ? std::string(domain) : name;
}

}  // namespace

std::string SiteOf(const std::string& origin) {
  // The last few origins of this thread and their sites: a page's requests name one origin again and again.
  struct Seen {
    std::string origin, site;
  };
  constexpr size_t kSeen = 8;
  thread_local Seen seen[kSeen];
  thread_local size_t next = 0;
  for (const Seen& s : seen)
    if (!s.origin.empty() && s.origin == origin) return s.site;
  std::string site = FindSite(origin);
  if (!origin.empty() && origin.size() <= 256) {
    seen[next] = {origin, site};
    next = (next + 1) % kSeen;
  }
  return site;
}

std::string StripScheme(std::string origin) {
  for (const char* scheme : {"http://", "https://"}) {
    size_t at = origin.find(scheme);
    if (at != std::string::npos) origin.erase(at, std::strlen(scheme));
  }
  return origin;
}

bool OriginAllowed(const std::vector<std::string>& list, const std::string& origin) {
  // "*" lets every origin in: its key is made only for a list without it.
  if (std::find(list.begin(), list.end(), "*") != list.end()) return true;
  std::string key = OriginKey(origin);
  return std::any_of(list.begin(), list.end(), [&](const std::string& e) { return OriginKey(e) == key; });
}

std::optional<std::string> ListEntry(const std::string& text) {
  if (text == "*") return text;
  std::string site = OriginKey(text);
  size_t sep = site.find("://");
  if (sep == std::string::npos) return std::nullopt;
  std::string scheme = site.substr(0, sep), rest = site.substr(sep + 3);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  if (rest.empty() || rest.find_first_of("/?#@ \\") != std::string::npos) return std::nullopt;
  for (unsigned char c : rest) {
    bool ok = std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']' || c == '_';
    if (!ok) return std::nullopt;
  }
  return site;
}

}  // namespace lm3
