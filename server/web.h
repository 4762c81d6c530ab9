// The local settings pages under "/lmd/": the embedded page map and the static folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "server/service.h"

namespace lm3 {

// One file built into the program (made at build time from server/web and the npm packages).
struct EmbeddedFile {
  const char* path;  // request path
  const unsigned char* data;
  size_t size;
};
extern const EmbeddedFile kEmbeddedFiles[];
extern const size_t kEmbeddedFileCount;

// Request path -> embedded text.
const std::map<std::string, std::string_view, std::less<>>& PageMap();

// The last segment begins with an upper-case Latin-1 letter.
bool IsPublicPage(std::string_view path);
// The path is "/lmd/" or the Referer is one of the local settings pages (plain or HTTPS).
bool IsLocalReferer(const Context& ctx, const httplib::Request& req);
// "index.html" appended to a path that ends in "/".
std::string GetPath(std::string path);
std::string ContentTypeOf(std::string_view path);

// The bytes of the file that `path` names under `docDir`/_static, or nothing when the path leaves
// the folder, names no regular file or cannot be read.
std::optional<std::string> ReadStaticFile(const fs::path& docDir, std::string_view path);

// The handler of "/lmd/"; static files come from `docDir`/_static.
RouteHandler MakeWebHandler(fs::path docDir);

}  // namespace lm3
