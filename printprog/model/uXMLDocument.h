// An XML document loaded as the document model reads it: comments and processing instructions kept,
// whitespace-only text dropped, attributes in document order. Documents declared in Shift_JIS, EUC-JP or a
// single-byte code page are converted to UTF-8 first. Document type declarations are skipped: no external
// entity or DTD is ever loaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace lmp {

class TXMLDocument {
 public:
  // Replaces the document by the file's; false with parseError() set when it cannot be read or is not a
  // well-formed document (then the document is empty).
  bool LoadFromFile(const std::filesystem::path& file);
  bool LoadFromBytes(std::string_view bytes);

  bool Active() const { return active_; }
  // The size of the bytes last loaded.
  int64_t bytes() const { return bytes_; }
  // What went wrong in the last load; empty after a successful one.
  const std::u16string& parseError() const { return parseError_; }

  pugi::xml_document document;

 private:
  bool fail(std::u16string message);
  std::u16string parseError_;
  bool active_ = false;
  int64_t bytes_ = 0;
};

// The encoding named in the document's XML declaration (empty without one). Bytes only, before any decoding.
std::string declaredEncoding(std::string_view bytes);

}  // namespace lmp
