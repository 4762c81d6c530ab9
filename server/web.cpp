#include "server/web.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <httplib.h>

#include <cerrno>
#include <vector>

#include "server/handlers.h"
#include "server/log.h"

namespace lm3 {

namespace {

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

void WriteGoTop(const httplib::Request& req, httplib::Response& res) {
  res.status = 302;
  res.set_header("Location", "/lmd/");
  res.set_header("Content-Type", "text/html; charset=UTF-8");
  if (req.method == "GET" || req.method == "HEAD") res.body = "<a href=\"/lmd/\">Found</a>.\n\n";
}

// Reads a regular file whole; nothing when it is anything else or cannot be read.
std::optional<std::string> ReadRegularFile(const fs::path& file) {
  // O_NONBLOCK: a FIFO must not hold the request.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> out;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      if (n == 0) {
        out = std::move(bytes);
        break;
      }
      bytes.append(buf, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return out;
}

// The built-in pages call the plain port as "http://localhost:2070/"; a server on another port names its own.
void NameOwnPort(const Context& ctx, std::string& text) {
  static const std::string kProduct = "http://localhost:2070/";
  if (ctx.plainPort == 2070) return;
  const std::string own = "http://localhost:" + std::to_string(ctx.plainPort) + "/";
  for (size_t at = text.find(kProduct); at != std::string::npos; at = text.find(kProduct, at + own.size()))
    text.replace(at, kProduct.size(), own);
}

}  // namespace

const std::map<std::string, std::string_view, std::less<>>& PageMap() {
  static const auto* map = [] {
    auto* m = new std::map<std::string, std::string_view, std::less<>>;
    for (size_t i = 0; i < kEmbeddedFileCount; ++i) {
      const EmbeddedFile& f = kEmbeddedFiles[i];
      m->emplace(f.path, std::string_view(reinterpret_cast<const char*>(f.data), f.size));
    }
    return m;
  }();
  return *map;
}

bool IsPublicPage(std::string_view path) {
  size_t slash = path.rfind('/');
  std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (last.empty()) return false;
  unsigned char c = static_cast<unsigned char>(last[0]);
  // Latin-1 capitals: A-Z, and À-Þ without the multiplication sign.
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

bool IsLocalReferer(const Context& ctx, const httplib::Request& req) {
  return req.path == "/lmd/" || IsLocalPageReferer(ctx, req.get_header_value("Referer"));
}

std::string GetPath(std::string path) {
  if (EndsWith(path, "/")) path += "index.html";
  return path;
}

std::string ContentTypeOf(std::string_view path) {
  if (EndsWith(path, ".css")) return "text/css";
  if (EndsWith(path, ".js")) return "text/javascript";
  if (EndsWith(path, ".png")) return "image/png";
  if (EndsWith(path, ".jpg") || EndsWith(path, ".jpeg")) return "image/jpeg";
  if (EndsWith(path, ".gif")) return "image/gif";
  return "text/html; charset=UTF-8";
}

std::optional<std::string> ReadStaticFile(const fs::path& docDir, std::string_view path) {
  // Every segment after the leading empty one names a folder or the file.
  if (path.empty() || path[0] != '/') return std::nullopt;
  std::vector<std::string_view> segments;
  size_t start = 1;
  for (;;) {
    size_t slash = path.find('/', start);
    std::string_view seg = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (seg.empty() || seg == "." || seg == ".." || seg.find('\0') != std::string_view::npos) return std::nullopt;
    segments.push_back(seg);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  std::error_code ec;
  const fs::path root = fs::canonical(docDir / "_static", ec);
  if (ec) return std::nullopt;
  fs::path file = root;
  for (auto seg : segments) file /= fs::path(std::string(seg));
  // Symbolic links may point anywhere inside the static folder, never out of it.
  const fs::path real = fs::canonical(file, ec);
  if (ec) return std::nullopt;
  const fs::path rel = real.lexically_relative(root);
  if (rel.empty() || *rel.begin() == ".." || rel == ".") return std::nullopt;
  return ReadRegularFile(real);
}

RouteHandler MakeWebHandler(fs::path docDir) {
  return [docDir = std::move(docDir)](Context& ctx, const httplib::Request& req, httplib::Response& res, Body&) {
    // No other site may show the settings pages in a frame of its own.
    res.set_header("Content-Security-Policy", "frame-ancestors 'none'");
    res.set_header("X-Frame-Options", "DENY");
    // The Sites page opens when its address is typed too (it changes nothing by itself; its requests
    // need the settings pages' Referer).
    if (!IsPublicPage(req.path) && !IsLocalReferer(ctx, req) && req.path != "/lmd/sites.html") {
      WriteGoTop(req, res);
      return;
    }
    const std::string path = GetPath(req.path);
    res.status = 200;
    res.set_header("Content-Type", ContentTypeOf(path));
    const auto& pages = PageMap();
    if (auto it = pages.find(path); it != pages.end()) {
      res.body.assign(it->second);
      NameOwnPort(ctx, res.body);
      return;
    }
    if (auto bytes = ReadStaticFile(docDir, path)) {
      res.body = std::move(*bytes);
      return;
    }
    res.status = 404;
  };
}

}  // namespace lm3
