/*
 * Runs splitCommaText over a table of texts: commas and blanks both separate items, quotes hold
 * them together, and blank text gives none.
 */
#include <gtest/gtest.h>

#include "printprog/render/uCommaText.h"

namespace {

using Items = std::vector<std::u16string>;

TEST(CommaText, Splitting) {
  struct Case {
    const char16_t* text;
    char16_t quote;
    Items items;
  };
  // Two commas in a row, or one at the end, make an empty item.
  const Case cases[] = {
      {u"1,2 3", u'"', {u"1", u"2", u"3"}},
      {u"  1 ,  2  ", u'"', {u"1", u"2"}},
      {u"1,,2", u'"', {u"1", u"", u"2"}},
      {u"1,2,", u'"', {u"1", u"2", u""}},
      {u"\"a b\",c", u'"', {u"a b", u"c"}},
      {u"'a''b',c", u'\'', {u"a'b", u"c"}},
      {u"'a#b',#c", u'\'', {u"a#b", u"#c"}},
      {u"\"open", u'"', {u"open"}},
      {u"", u'"', {}},
      {u"   ", u'"', {}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitCommaText(c.text, c.quote), c.items);
}

}  // namespace
