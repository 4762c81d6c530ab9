// The items an object read, in order, as its verbose trace shows them.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "settingslib/frame/tests/trace_support.h"

namespace modeltest {

// The access ids of the typed reads in `lines` from the first line holding `from` on (all lines when empty).
inline std::vector<unsigned> ItemReads(const std::vector<std::string>& lines, const std::string& from = {}) {
  std::vector<unsigned> ids;
  bool on = from.empty();
  for (const std::string& l : lines) {
    on = on || l.find(from) != std::string::npos;
    const auto at = l.find("値の取得 (0x");
    unsigned id = 0;
    if (on && at != std::string::npos && std::sscanf(l.c_str() + at + std::string("値の取得 (").size(), "0x%x", &id) == 1)
      ids.push_back(id);
  }
  return ids;
}

// The ids of `reads` that are in `kept`, in order.
inline std::vector<unsigned> Only(const std::vector<unsigned>& reads, const std::vector<unsigned>& kept) {
  std::vector<unsigned> out;
  for (unsigned id : reads)
    for (unsigned k : kept)
      if (id == k) out.push_back(id);
  return out;
}

// The rows of a traced method's scope: the texts one level inside the first row holding `caption` up to its own
// closing "}", and every text after that row; `found` is false without such a scope.
struct ScopeRows {
  bool found = false;
  std::vector<std::string> own, after;
};
inline ScopeRows RowsOfScope(const std::vector<TraceRow>& rows, std::string_view caption) {
  ScopeRows out;
  size_t open = 0;
  while (open < rows.size() && plat::Utf16ToUtf8(rows[open].text).find(caption) == std::string::npos) ++open;
  if (open == rows.size()) return out;
  size_t close = open + 1;
  while (close < rows.size() && !(rows[close].indent == rows[open].indent && rows[close].text == u"}")) ++close;
  if (close == rows.size()) return out;
  out.found = true;
  for (size_t i = open + 1; i < close; ++i)
    if (rows[i].indent == rows[open].indent + 1) out.own.push_back(plat::Utf16ToUtf8(rows[i].text));
  for (size_t i = close + 1; i < rows.size(); ++i) out.after.push_back(plat::Utf16ToUtf8(rows[i].text));
  return out;
}

}  // namespace modeltest
