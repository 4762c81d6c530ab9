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
      // No blanks skipped; the magnitude wraps at 64 bits.
      {Blanks::None, Past::Wrap64, " 5", 0, false, false},
      {Blanks::None, Past::Wrap64, "4294967297", 4294967297, false, false},
      {Blanks::None, Past::Wrap64, "18446744073709551621", 5, false, false},
      {Blanks::None, Past::Wrap64, "99999999999999999999", 7766279631452241919, false, false},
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

// The signs a rule takes, and where the digits end (past the range too).
TEST(DecimalText, SignsAndTheEndOfTheDigits) {
  struct Case {
    decimal::Signs signs;
    const char* text;
    int64_t value;
    bool digits;
    size_t end;
  };
  const Case cases[] = {
      {decimal::Signs::Both, "+7x", 7, true, 2},         {decimal::Signs::Both, "-7", -7, true, 2},
      {decimal::Signs::MinusOnly, "+7", 0, false, 0},    {decimal::Signs::MinusOnly, "-7", -7, true, 2},
      {decimal::Signs::None, "-7", 0, false, 0},         {decimal::Signs::None, "7-", 7, true, 1},
      {decimal::Signs::Both, "-", 0, false, 1},          {decimal::Signs::Both, "", 0, false, 0},
      {decimal::Signs::None, "99999999999999999999!", INT32_MAX, true, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const decimal::Reading r = decimal::Read(c.text, {Blanks::None, Past::Clamp32, c.signs});
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(r.digits, c.digits);
    EXPECT_EQ(r.end, c.end);
  }
  EXPECT_EQ(decimal::Read("99999999999999999999999x", {Blanks::None, Past::StopAdding}).end, 23u);
}

// A whole text: a sign, then digits to its end, within 32 bits.
TEST(DecimalText, WholeTexts) {
  const struct {
    const char* text;
    bool taken;
    int32_t value;
  } cases[] = {{"12", true, 12},          {"+12", true, 12},         {"-12", true, -12},
               {"2147483647", true, INT32_MAX}, {"-2147483648", true, INT32_MIN}, {"2147483648", false, 5},
               {"-2147483649", false, 5}, {"4294967297", false, 5},  {"99999999999999999999", false, 5},
               {"", false, 5},            {"-", false, 5},           {"+-1", false, 5},
               {" 1", false, 5},          {"1 ", false, 5},          {"1x", false, 5}};
  for (const auto& c : cases) {
    int32_t v = 5;
    EXPECT_EQ(decimal::ReadWhole(c.text, &v), c.taken) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

// Only the given length is read: a field need not end in a zero.
TEST(DecimalText, ReadsNoFurtherThanTheView) {
  EXPECT_EQ(decimal::Read(std::string_view("12345", 3), {Blanks::None, Past::StopAdding}).value, 123);
  EXPECT_EQ(decimal::Read(std::string_view("   7", 2), {Blanks::All, Past::Clamp32}).value, 0);
}

}  // namespace
