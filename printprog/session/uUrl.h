// One parsed URL and the resolution of references against it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "printprog/session/uStringList.h"

namespace lmp {

class CUrl {
 public:
  explicit CUrl(std::u16string_view url);

  // The absolute form of a reference: "" gives the URL without query, "/x" the root plus "x", web addresses
  // stay, "../x" one folder up (one level only), anything else the URL's folder plus the reference.
  std::u16string getRealPath(std::u16string_view reference) const;
  // Level 0: the URL up to and including the last "/" of its path; 1: the one before, ...; beyond the
  // number of parents, the URL without query.
  std::u16string getParentUrl(size_t level) const;
  const std::u16string& getRootUrl() const { return rootUrl; }
  CUrl getNewUrl(std::u16string_view reference) const { return CUrl(getRealPath(reference)); }
  size_t getParentsSize() const { return parents.size(); }
  // The text with "/" appended when missing; an empty text changes nothing.
  void setRoot(std::u16string_view root);
  void addParameter(std::u16string_view name, std::u16string_view value);
  // Folder segments and file name joined with "/".
  std::u16string toString() const;

  std::u16string fullUrl;
  std::u16string rootUrl;
  std::u16string simpleUrl;
  std::vector<size_t> parents;  // 1-based positions of the path's "/"
  size_t queryPos = 0;          // 1-based position of the first "?", 0 when none
  std::u16string protocol;
  std::u16string query;         // from "?" on
  TStringList parameters;       // "name=value" pairs, not decoded
  std::vector<std::u16string> paths;
  std::u16string fileName;
};

}  // namespace lmp
