/*
 * Checks how PostScript font names are read from a font's name table and mapped back to family
 * names. nameTable builds small tables byte by byte, so that record order, odd lengths and
 * truncation can be tested without a font file. The lookup tests pass a hand-made TFontNameList to
 * GetFontNameWindows, which keeps them independent of the machine. The last test uses the
 * installed fonts and is skipped where DejaVu Sans is not found.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "printprog/render/uPostScriptLib.h"

namespace {

// One name record. Platform 1 is Macintosh, with one byte per character in these tests, and
// platform 3 is Windows, with two. Name id 6 is the PostScript name.
struct Record {
  uint16_t platform, encoding, nameId;
  std::vector<uint8_t> bytes;
};

// A name table: header, records, then the strings one after the other.
std::vector<uint8_t> nameTable(const std::vector<Record>& records) {
  std::vector<uint8_t> t;
  auto put = [&](uint16_t v) {
    // Font tables are big-endian, so the high byte goes first.
    t.push_back(uint8_t(v >> 8));
    t.push_back(uint8_t(v));
  };
  put(0);
  put(uint16_t(records.size()));
  // Where the strings begin: after a header of 6 bytes and 12 bytes per record, so at 18 for one
  // record.
  put(uint16_t(6 + 12 * records.size()));
  uint16_t offset = 0;
  for (const Record& r : records) {
    put(r.platform);
    put(r.encoding);
    put(0);
    put(r.nameId);
    put(uint16_t(r.bytes.size()));
    // String offsets count from the start of the string area and not from the start of the table.
    put(offset);
    offset = uint16_t(offset + r.bytes.size());
  }
  for (const Record& r : records) t.insert(t.end(), r.bytes.begin(), r.bytes.end());
  return t;
}

std::vector<uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<uint8_t> wide(const std::string& s) {
  std::vector<uint8_t> b;
  for (char c : s) {
    b.push_back(0x30);  // a high byte that the reader drops
    b.push_back(uint8_t(c));
  }
  return b;
}

TEST(PostScriptNames, ReadFromTheNameTable) {
  struct Case {
    const char* name;
    std::vector<uint8_t> table;
    std::u16string expected;
  };
  const std::vector<uint8_t> full = nameTable({{3, 1, 6, wide("Win-Name")}});
  // The first record with name id 6 wins, whichever platform it has, and other ids are ignored.
  // The full table is 34 bytes long: 10 bytes end inside its record and give no name, while losing
  // the last 4 bytes costs two wide characters, although the record still states a length of 16.
  const Case cases[] = {
      {"macintosh first", nameTable({{1, 0, 1, bytes("Family")}, {1, 0, 6, bytes("Mac-Name")}, {3, 1, 6, wide("Win")}}),
       u"Mac-Name"},
      {"windows first", nameTable({{3, 1, 6, wide("Win-Name")}, {1, 0, 6, bytes("Mac")}}), u"Win-Name"},
      {"odd length", nameTable({{3, 1, 6, {0, 'A', 0, 'B', 0}}}), u"AB"},
      {"none", nameTable({{1, 0, 1, bytes("Family")}, {3, 1, 4, wide("Full")}}), u""},
      {"empty table", {}, u""},
      {"cut records", std::vector<uint8_t>(full.begin(), full.begin() + 10), u""},
      {"cut string", std::vector<uint8_t>(full.begin(), full.end() - 4), u"Win-Na"},
  };
  for (const Case& c : cases) EXPECT_EQ(postscriptNameOfTable(c.table), c.expected) << c.name;
}

TEST(PostScriptNames, TableTags) {
  // The first character lands in the lowest byte: n is 0x6E and e, the last, is 0x65. A tag that
  // is not four characters long gives 0.
  EXPECT_EQ(fontTableTag(u"name"), 0x656D616Eu);
  EXPECT_EQ(fontTableTag(u"OS/2"), 0x322F534Fu);
  EXPECT_EQ(fontTableTag(u"nam"), 0u);
  EXPECT_EQ(fontTableTag(u""), 0u);
}

TEST(PostScriptNames, FamilyNameLookup) {
  // An entry holds the family name, its PostScript name, which may be empty, and the family's
  // names in other languages.
  const TFontNameList list({{u"Plain", u"", {}},
                            {u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF", u"MS-Gothic", {}},
                            {u"IPAGothic", u"IPAGothic", {u"IPA\u30B4\u30B7\u30C3\u30AF"}},
                            {u"Other", u"", {}}});
  struct Case {
    const char16_t* name;
    const char16_t* family;
  };
  // A PostScript name gives its family. A name that matches nothing comes back unchanged, so
  // callers get a usable string for unknown fonts too.
  const Case cases[] = {
      {u"MS-Gothic", u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF"},
      {u"IPAGothic", u"IPAGothic"},
      {u"IPA\u30B4\u30B7\u30C3\u30AF", u"IPA\u30B4\u30B7\u30C3\u30AF"},
      {u"ms-gothic", u"ms-gothic"},  // letter case counts
      {u"Nothing", u"Nothing"},
      {u"", u"Plain"},  // the first family without a PostScript name
  };
  for (const Case& c : cases) EXPECT_EQ(GetFontNameWindows(c.name, list), c.family);
  EXPECT_EQ(list.getSize(), 4);
  EXPECT_EQ(list.getPostscriptName(1), u"MS-Gothic");
  EXPECT_EQ(list.getWindowsFontName(2), u"IPAGothic");
  // Indexes run from 0 to 3 here, so 4 and -1 are the nearest values outside the range.
  EXPECT_THROW(list.getWindowsFontName(4), std::out_of_range);
  EXPECT_THROW(list.getPostscriptName(-1), std::out_of_range);
  // A family's name in another language is not its family name: a family carrying it as PostScript name wins.
  const TFontNameList named({{u"IPAGothic", u"IPAGothic", {u"IPA\u30B4\u30B7\u30C3\u30AF"}},
                             {u"Odd", u"IPA\u30B4\u30B7\u30C3\u30AF", {}}});
  EXPECT_EQ(GetFontNameWindows(u"IPA\u30B4\u30B7\u30C3\u30AF", named), u"Odd");
}

TEST(PostScriptNames, InstalledFonts) {
  if (getPostscriptName(u"DejaVu Sans") != u"DejaVuSans") GTEST_SKIP() << "DejaVu Sans not installed";
  EXPECT_EQ(GetFontNameWindows(u"DejaVuSans"), u"DejaVu Sans");
  EXPECT_EQ(GetFontNameWindows(u"DejaVu Sans"), u"DejaVu Sans");
  EXPECT_EQ(GetFontNameWindows(u"dejavusans"), u"dejavusans");
  // A null buffer of length 0 asks for the size of the table; the second call then fills a buffer
  // of that size. More than 6 bytes means that there is something after the table header.
  const long size = GetFontData(u"DejaVu Sans", u"name", 0, nullptr, 0);
  ASSERT_GT(size, 6);
  std::vector<uint8_t> table(static_cast<size_t>(size), 0);
  EXPECT_EQ(GetFontData(u"DejaVu Sans", u"name", 0, table.data(), uint32_t(size)), size);
  EXPECT_EQ(postscriptNameOfTable(table), u"DejaVuSans");
  // A table that the font does not have is reported as -1, which cannot be mistaken for a size.
  EXPECT_EQ(GetFontData(u"DejaVu Sans", u"zzzz", 0, nullptr, 0), -1);
  // Tag 0 is the whole file, which begins with the sfnt version.
  uint8_t head[4] = {};
  EXPECT_EQ(GetFontData(u"DejaVu Sans", u"", 0, head, 4), 4);
  EXPECT_EQ(head[0], 0);
  EXPECT_EQ(head[1], 1);
}

}  // namespace
