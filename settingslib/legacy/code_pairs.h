// Settings code to driver value pairs that the legacy setters share.
#pragma once

#include <cstddef>
#include <span>

#include "platform/win/types.h"

namespace legacy_codes {

struct CodePair {
  int code;
  LONG value;
};
using CodeTable = std::span<const CodePair>;

// The yes/no settings: 1 on, 2 off.
inline constexpr CodePair kOnOff[] = {{1, 1}, {2, 0}};
// Codes 1 and 2 kept as they are.
inline constexpr CodePair kOneTwo[] = {{1, 1}, {2, 2}};

inline constexpr CodePair kCountedFrom0[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}};
// Codes 1 to n as the values 0 to n - 1.
consteval CodeTable From0(size_t n) {
  if (n == 0 || n > std::size(kCountedFrom0)) throw "From0: 1 to 8 codes";
  return CodeTable(kCountedFrom0).first(n);
}

}  // namespace legacy_codes
