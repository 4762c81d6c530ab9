// The items an object read, in order, as its verbose trace shows them.
#pragma once

#include <cstdio>
#include <string>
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

}  // namespace modeltest
