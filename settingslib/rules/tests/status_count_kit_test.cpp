#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "settingslib/rules/status_count_kit.h"

namespace {

SHORT WordAt(const std::array<BYTE, 64>& r, size_t offset) {
  SHORT w = 0;
  std::memcpy(&w, r.data() + offset, 2);
  return w;
}
void PutWord(std::array<BYTE, 64>& r, size_t offset, SHORT w) { std::memcpy(r.data() + offset, &w, 2); }

// Only the fields of the run count, each by its signed value against the least one; the count replaces what
// stood at its place.
TEST(StatusCountKit, CountsTheFieldsAtLeastTheLeastValue) {
  std::array<BYTE, 64> r{};
  PutWord(r, 0, 99);
  const SHORT values[] = {1, 2, 5, 0, -3, 2};
  for (size_t k = 0; k < std::size(values); ++k) PutWord(r, 4 + 2 * k, values[k]);
  PutWord(r, 4 + 2 * 6, 7);  // the field after the run
  CountRecordWordsAtLeast(r.data(), 0, 4, 6);
  EXPECT_EQ(WordAt(r, 0), 3);
  CountRecordWordsAtLeast(r.data(), 2, 4, 7, 1);
  EXPECT_EQ(WordAt(r, 2), 5);
  CountRecordWordsAtLeast(r.data(), 0, 20, 20);
  EXPECT_EQ(WordAt(r, 0), 0);
  CountRecordWordsAtLeast(nullptr, 0, 4, 6);  // nothing to count
}

// Position k (0 to 19) is item 415 + k at offset 266 + 2k, a 16-bit field read as it is.
TEST(StatusCountKit, InsertPositionFields) {
  const auto& f = status_fields::kInsertPositionFields;
  ASSERT_EQ(f.size(), 20u);
  for (size_t k = 0; k < f.size(); ++k) {
    EXPECT_EQ(f[k].offset, 266 + 2 * k) << k;
    EXPECT_EQ(f[k].id, 415 + k) << k;
    EXPECT_EQ(f[k].pairId, 0u) << k;
    EXPECT_TRUE(f[k].table.empty()) << k;
    EXPECT_EQ(f[k].bytes, 2u) << k;
  }
}

}  // namespace
