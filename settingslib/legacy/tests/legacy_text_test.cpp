/*
 * Runs IsAllDigits over a table of texts, where empty text gives 1 but a null pointer 0.
 */
#include <gtest/gtest.h>

#include "settingslib/legacy/legacy_text.h"

TEST(LegacyText, IsAllDigits) {
  struct {
    const char* text;
    int want;
  } cases[] = {{"", 1}, {"0123456789", 1}, {"12a", 0}, {" 1", 0}, {"-1", 0}, {nullptr, 0}};
  for (const auto& c : cases) EXPECT_EQ(IsAllDigits(c.text), c.want) << (c.text ? c.text : "(null)");
}
