#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "settingslib/common/le_fields.h"
#include "settingslib/common/text_fields.h"

namespace {

// A UTF-16 field as stored: little-endian, zero-padded to `chars`.
std::vector<BYTE> WideField(const std::u16string& text, size_t chars) {
  std::vector<BYTE> field(2 * chars + 1, 0);
  for (size_t i = 0; i < text.size() && i < chars; ++i) le::Put16(field.data() + 1 + 2 * i, text[i]);
  return field;  // at an odd offset, as fields of packed records lie
}

// A UTF-16 field read as ANSI is cut at a whole character, in a double-byte code page and in UTF-8.
TEST(TextFields, WideFieldsAreCutAtWholeCharacters) {
  plat::testing::MachineFixture machine;
  struct Case {
    UINT codePage;
    std::u16string text;
    size_t chars, maxBytes;
    std::string want;
  } cases[] = {
      {932, u"日本語", 3, 5, plat::Utf16ToAnsi(u"日本")},
      {932, u"日本語", 3, 6, plat::Utf16ToAnsi(u"日本語")},
      {932, u"日本語", 2, 6, plat::Utf16ToAnsi(u"日本")},
      {932, u"a日", 2, 2, "a"},
      {65001, u"日本", 2, 5, "\xE6\x97\xA5"},
      {65001, u"a\U0001F600", 3, 4, "a"},
      {65001, u"a\U0001F600", 3, 5, "a\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    plat::MachineInfo info;
    info.ansiCodePage = c.codePage;
    machine.SetMachine(info);
    SCOPED_TRACE(testing::Message() << c.codePage << " " << c.chars << " " << c.maxBytes);
    const std::vector<BYTE> field = WideField(c.text, c.chars);
    EXPECT_EQ(textfield::WideAsAnsi(field.data() + 1, c.chars, c.maxBytes), c.want);
  }
}

TEST(TextFields, BoundedAnsiTexts) {
  plat::testing::MachineFixture machine;
  const char bytes[] = {'a', 'b', 'c', 'd'};  // no terminator within the field
  EXPECT_EQ(textfield::Ansi(bytes, 3), "abc");
  EXPECT_EQ(textfield::Ansi(nullptr, 3), "");
  const std::string twoByte = plat::Utf16ToAnsi(u"a日");  // 932: one byte, then a lead and a trail byte
  ASSERT_EQ(twoByte.size(), 3u);
  EXPECT_EQ(textfield::AnsiPrefix(twoByte.c_str(), 2), "a");
  EXPECT_EQ(textfield::AnsiPrefix(twoByte.c_str(), 3), twoByte);
  char out[4] = {'x', 'x', 'x', 'x'};
  textfield::CopyAnsi(out, "hello", sizeof out);
  EXPECT_STREQ(out, "hel");
  textfield::CopyAnsi(out, nullptr, sizeof out);
  EXPECT_STREQ(out, "");
}

}  // namespace
