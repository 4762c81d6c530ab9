#include "settingslib/legacy/code_pairs.h"

#include <gtest/gtest.h>

namespace {

using legacy_codes::CodeTable;
using legacy_codes::From0;

// Codes 1 to n, each one above its value, and nothing beyond n.
TEST(LegacyCodePairs, CountedFrom0TakesExactlyTheFirstCodes) {
  for (const CodeTable t : {From0(1), From0(2), From0(3), From0(5), From0(8)}) {
    int next = 1;
    for (const auto& p : t) {
      EXPECT_EQ(p.code, next);
      EXPECT_EQ(p.value, next - 1);
      ++next;
    }
    EXPECT_EQ(static_cast<size_t>(next - 1), t.size());
  }
  EXPECT_EQ(From0(3).size(), 3u);
  EXPECT_EQ(From0(8).size(), 8u);
}

}  // namespace
