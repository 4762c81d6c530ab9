// Small helpers of the request handlers and stores.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lm3 {

// Runs a function when the scope ends, on every path.
struct ScopeExit {
  std::function<void()> fn;
  ~ScopeExit() {
    if (fn) fn();
  }
};

// The URL path split at every "/" (the first element is empty for an absolute path).
std::vector<std::string> SplitPath(const std::string& path);
// Element 4 of the split path ("", "api", "lmd", "1", action), empty when the path has fewer elements.
std::string ActionOf(const std::string& path);
// The text holds a control character (below 0x20, or DEL).
bool HasControl(const std::string& s);

// The time now as an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT"), for an answer's Date header.
std::string HttpDate();

// Writes all `n` bytes; 0, or the error number of the write that failed (ENOSPC for one that wrote nothing).
int WriteAll(int fd, const char* data, size_t n);
// The error number says the storage is full (no space, quota, file size limit).
bool IsStorageFull(int err);

}  // namespace lm3
