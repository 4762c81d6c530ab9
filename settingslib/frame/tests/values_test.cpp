/*
 * Checks the attribute value classes, the set that holds them and the value map with its range
 * check, on small tables and blocks built in place. The value tests go through sizes, types and
 * bounds, including blocks and indexes that claim too much. The map tests share one table, whose
 * row order matters because the first matching row answers.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "settingslib/frame/attr.h"
#include "settingslib/frame/value_map.h"

namespace {

TEST(AttrValues, TypesAndSizes) {
  CAttrStringValue s("Tray1");
  EXPECT_EQ(s.GetType(), kAttrString);
  EXPECT_EQ(s.GetSize(), 5u);
  CAttrPasswordValue p("pw");
  EXPECT_EQ(p.GetType(), kAttrPassword);
  CAttrStringValue copy("x");
  // Assign takes over the type along with the text, so a string value becomes a password value.
  copy.Assign(p);
  EXPECT_EQ(copy.GetType(), kAttrPassword);
  EXPECT_EQ(copy.text(), "pw");
  CAttrIntValue i(7);
  EXPECT_EQ(i.GetSize(), 4u);
  EXPECT_EQ(i.Equals(7), 1);
}

TEST(AttrValues, MarginList) {
  CAttrMarginList m;
  EXPECT_EQ(m.GetSize(), 8u);
  EXPECT_EQ(m.count(), 0u);
  BYTE item[18] = {1, 2, 3};
  EXPECT_EQ(m.AddItem(item), 1u);
  // An 8-byte header, holding total size and item count, plus one 18-byte item makes 26.
  EXPECT_EQ(m.GetSize(), 26u);
  DWORD header[2];
  std::memcpy(header, m.GetData(), 8);
  EXPECT_EQ(header[0], 26u);
  EXPECT_EQ(header[1], 1u);
  EXPECT_EQ(m.GetItem(0)[2], 3);
  EXPECT_EQ(m.GetItem(1), nullptr);
  // A block whose header claims more than it holds is clamped.
  BYTE block[26] = {};
  DWORD bad[2] = {1000, 9};
  std::memcpy(block, bad, 8);
  // The header claims 1000 bytes and 9 items, but 26 bytes have room for (26 - 8) / 18 = 1 item.
  CAttrMarginList clamped(block, sizeof block);
  EXPECT_EQ(clamped.GetSize(), 26u);
  EXPECT_EQ(clamped.count(), 1u);
}

TEST(AttrValues, RecordArray) {
  std::vector<BYTE> data(50 * 378);
  // The first byte of each 378-byte record is its number from 1, which shows where a record went
  // after a removal.
  for (int r = 0; r < 50; ++r) data[r * 378] = static_cast<BYTE>(r + 1);
  CAttrRecordArray a(data.data(), static_cast<DWORD>(data.size()), 50);
  EXPECT_EQ(a.RemoveItem(0), 0);
  EXPECT_EQ(a.GetItem(0)[0], 2);
  EXPECT_EQ(a.GetItem(48)[0], 50);
  // The later records move down by one and the freed last slot reads as zero; index 49 stays
  // valid.
  EXPECT_EQ(a.GetItem(49)[0], 0);
  EXPECT_EQ(a.RemoveItem(50), -1);
  EXPECT_EQ(a.GetItem(-1), nullptr);
  EXPECT_EQ(a.GetItem(50), nullptr);
  // No records: the data is not copied anywhere.
  for (LONG none : {0, -3}) {
    CAttrRecordArray empty(data.data(), static_cast<DWORD>(data.size()), none);
    EXPECT_EQ(empty.GetItem(0), nullptr);
    EXPECT_EQ(empty.RemoveItem(0), -1);
  }
}

TEST(AttrSet, FindFirstClearAndSync) {
  CAttrSet set(true);
  set.Add(5, std::make_unique<CAttrIntValue>(1));
  set.Add(5, std::make_unique<CAttrIntValue>(2));
  // Two entries may share a key, and Find gives the one added first.
  EXPECT_EQ(static_cast<CAttrIntValue*>(set.Find(5)->value)->GetValue(), 1);
  EXPECT_EQ(set.Find(6), nullptr);
  CAttrSet other(true);
  other.Add(5, std::make_unique<CAttrStringValue>("s"));
  set.SyncFrom(other);
  EXPECT_EQ(set.Find(5)->value->GetType(), kAttrString);
  set.Clear();
  EXPECT_TRUE(set.empty());
}

// A row holds a driver pair, then an interface pair. 0xFACEFACE stands for any value in its
// column.
constexpr ValueMapEntry kRows[] = {{1, 0, 10, 0}, {2, 0, 10, 0}, {static_cast<LONG>(0xFACEFACE), 7, 3, 0},
                                   {4, static_cast<LONG>(0xFACEFACE), 9, 0}, {6, 2, 11, 2}};

TEST(ValueMap, Lookups) {
  CValueMap m(0x200, kRows, sizeof kRows);
  LONG out = -99, out2 = -99;
  // Rows one and two both have interface value 10; the first wins, giving 1.
  EXPECT_EQ(m.ToDriverValue(10, &out), 1);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(m.ToInterfaceValue(2, &out), 1);
  EXPECT_EQ(out, 10);
  out = -99;
  // The wildcard in row three does not answer this single-value lookup, and a miss leaves the
  // output as it was.
  EXPECT_EQ(m.ToInterfaceValue(77, &out), 0);
  EXPECT_EQ(out, -99);
  EXPECT_EQ(m.PairToInterfaceValue(5, 7, &out), 1);
  EXPECT_EQ(out, 3);
  out = -99;
  EXPECT_EQ(m.PairToInterfaceValue(5, 8, &out), 0);
  EXPECT_EQ(m.PairToInterfaceValue(4, 123, &out), 1);
  EXPECT_EQ(out, 9);
  EXPECT_EQ(m.PairToDriverValue(kValueMapAny, 2, &out), 1);
  EXPECT_EQ(out, 6);
  EXPECT_EQ(m.PairToInterfacePair(6, kValueMapAny, &out, &out2), 1);
  EXPECT_EQ(out2, 2);
  EXPECT_EQ(m.PairToDriverPair(11, 2, &out, &out2), 1);
  EXPECT_EQ(out, 6);
}

TEST(ValueMap, RowCountAndNoTable) {
  CValueMap twoRows(0, kRows, 40);  // the last 8 bytes are ignored
  LONG out = 0;
  // Value 6 sits in the fifth row, beyond the two whole 16-byte rows that 40 bytes hold.
  EXPECT_EQ(twoRows.ToInterfaceValue(6, &out), 0);
  EXPECT_EQ(twoRows.ToInterfaceValue(2, &out), 1);
  CValueMap none(0, nullptr, 0);
  LONG a = 0, b = 0;
  // Without a table the values pass through unchanged and the lookup counts as a success.
  EXPECT_EQ(none.PairToDriverPair(5, 6, &a, &b), 1);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 6);
}

TEST(ValueMap, CheckRectInRange) {
  // Each bound packs the largest margin in the high word (0x01F4 is 500) and the smallest in the
  // low word, so 501 fails, and so does 4 against the last bound's 5.
  const DWORD bounds[4] = {0x01F40000, 0x01F40000, 0x01F40000, 0x01F40005};
  struct Case {
    LONG w, l, m0, m1, m2, m3;
    int want;
  } cases[] = {
      {2100, 2970, 50, 50, 50, 50, 1},  {2100, 2970, 501, 50, 50, 50, 0}, {2100, 2970, 50, 50, 50, 4, 0},
      {100, 2970, 50, 50, 50, 50, 0},   {101, 2970, 50, 50, 50, 50, 1},   {2100, 100, 50, 50, 50, 50, 0},
      {2100, 2970, -1, 50, 50, 50, 0},
  };
  // Margins of 50 and 50 use up a width of 100, which is refused, while 101 leaves 1 and passes.
  for (const auto& c : cases)
    EXPECT_EQ(CheckRectInRange(0, 0, c.w, c.l, c.m0, c.m1, c.m2, c.m3, bounds), c.want) << c.w << " " << c.m0;
}

}  // namespace
