#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "settingslib/common/decimal_text.h"

namespace {

using decimal::Blanks;
using decimal::Past;

// Each rule on the same texts: blanks, signs, trailing text, no digits and values past 32 bits.
TEST(DecimalText, EachRuleReadsTheSameTextsItsOwnWay) {
  struct Case {
    Blanks blanks;
    Past past;
    const char* text;
    int64_t value;
    bool negative;
    bool refused;
  };
  constexpr int64_t kMax32 = INT32_MAX, kMin32 = INT32_MIN;
  const Case cases[] = {
      // No blanks skipped; digits stop being added before 64 bits would overflow.
      {Blanks::None, Past::StopAdding, " 5", 0, false, false},
      {Blanks::None, Past::StopAdding, "+5", 5, false, false},
      {Blanks::None, Past::StopAdding, "-5", -5, true, false},
      {Blanks::None, Past::StopAdding, "5x", 5, false, false},
      {Blanks::None, Past::StopAdding, "", 0, false, false},
      {Blanks::None, Past::StopAdding, "-", 0, true, false},
      {Blanks::None, Past::StopAdding, "99999999999", 99999999999, false, false},
      {Blanks::None, Past::StopAdding, "-99999999999", -99999999999, true, false},
      {Blanks::None, Past::StopAdding, "99999999999999999999", 999999999999999999, false, false},
      // Blanks skipped; the value saturates at 64 bits.
      {Blanks::All, Past::Saturate, " 5", 5, false, false},
      {Blanks::All, Past::Saturate, "\t\n+5", 5, false, false},
      {Blanks::All, Past::Saturate, "-5", -5, true, false},
      {Blanks::All, Past::Saturate, "5x", 5, false, false},
      {Blanks::All, Past::Saturate, "", 0, false, false},
      {Blanks::All, Past::Saturate, "99999999999", 99999999999, false, false},
      {Blanks::All, Past::Saturate, "-99999999999", -99999999999, true, false},
      {Blanks::All, Past::Saturate, "99999999999999999999", INT64_MAX, false, false},
      {Blanks::All, Past::Saturate, "-9223372036854775808", INT64_MIN, true, false},
      {Blanks::All, Past::Saturate, "-99999999999999999999", INT64_MIN, true, false},
      // Blanks skipped; the value is clamped to 32 bits.
      {Blanks::All, Past::Clamp32, " 5", 5, false, false},
      {Blanks::All, Past::Clamp32, "+5", 5, false, false},
      {Blanks::All, Past::Clamp32, "-5", -5, true, false},
      {Blanks::All, Past::Clamp32, "5x", 5, false, false},
      {Blanks::All, Past::Clamp32, "", 0, false, false},
      {Blanks::All, Past::Clamp32, "99999999999", kMax32, false, false},
      {Blanks::All, Past::Clamp32, "-99999999999", kMin32, true, false},
      {Blanks::All, Past::Clamp32, "-2147483648", kMin32, true, false},
      {Blanks::All, Past::Clamp32, "99999999999999999999999", kMax32, false, false},
      // Blanks skipped; a value beyond 32 bits is refused.
      {Blanks::All, Past::Refuse32, " 5", 5, false, false},
      {Blanks::All, Past::Refuse32, "+5", 5, false, false},
      {Blanks::All, Past::Refuse32, "-5", -5, true, false},
      {Blanks::All, Past::Refuse32, "5x", 5, false, false},
      {Blanks::All, Past::Refuse32, "", 0, false, false},
      {Blanks::All, Past::Refuse32, "99999999999", 0, false, true},
      {Blanks::All, Past::Refuse32, "-99999999999", 0, true, true},
      {Blanks::All, Past::Refuse32, "2147483647", kMax32, false, false},
      {Blanks::All, Past::Refuse32, "2147483648", 0, false, true},
      {Blanks::All, Past::Refuse32, "-2147483648", kMin32, true, false},
      {Blanks::All, Past::Refuse32, "-2147483649", 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" rule " + std::to_string(static_cast<int>(c.blanks)) + "/" +
                 std::to_string(static_cast<int>(c.past)));
    const decimal::Reading r = decimal::Read(c.text, {c.blanks, c.past});
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(r.negative, c.negative);
    EXPECT_EQ(r.refused, c.refused);
  }
}

// Only the given length is read: a field need not end in a zero.
TEST(DecimalText, ReadsNoFurtherThanTheView) {
  EXPECT_EQ(decimal::Read(std::string_view("12345", 3), {Blanks::None, Past::StopAdding}).value, 123);
  EXPECT_EQ(decimal::Read(std::string_view("   7", 2), {Blanks::All, Past::Clamp32}).value, 0);
}

}  // namespace
