// The lines one trace scope writes itself, read from a recording sink.
#pragma once

#include <string>
#include <vector>

#include "settingslib/frame/tests/trace_support.h"

// `depth` is the trace depth before the scope opened. A row's indent is its depth less one, so the scope's
// braces have indent `depth` and its own result lines `depth + 1`, where nested scopes only open and close.
inline std::vector<std::string> OwnTraceLines(const RecordingSink& sink, int depth) {
  std::vector<std::string> own;
  for (const TraceRow& r : sink.rows) {
    const std::string t = plat::Utf16ToUtf8(r.text);
    if (r.indent == depth || (r.indent == depth + 1 && t.starts_with("Result"))) own.push_back(t);
  }
  return own;
}
