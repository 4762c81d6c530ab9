#include <cstring>

#include <gtest/gtest.h>

#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_items.h"

namespace {

std::vector<DWORD> Ids(const DdmItemList& l) {
  std::vector<DWORD> v;
  for (size_t i = 0; i < l.Count(); ++i) v.push_back(l.At(i)->accessId);
  return v;
}

}  // namespace

TEST(DdmItemList, FindAppendRemove) {
  DdmItemList l;
  EXPECT_EQ(l.Find(5), nullptr);
  l.AppendInt(0x10005, 1);
  l.AppendInt(5, 2);
  l.AppendInt(6, 3);
  l.AppendInt(5, 4);
  ASSERT_NE(l.Find(5), nullptr);
  EXPECT_EQ(l.Find(5)->Int(), 1);  // the first, compared on 16 bits
  EXPECT_EQ(l.Append(7, kDdmClassBlock, nullptr, 0), 1);
  EXPECT_EQ(l.Find(7)->size(), 0u);

  DdmItemValue dup;
  dup.accessId = 6;
  dup.valueClass = kDdmClassInt;
  dup.bytes = {9, 0, 0, 0};
  EXPECT_EQ(AddItemValueIfAbsent(&l, dup), 1);
  EXPECT_EQ(l.Count(), 5u);
  EXPECT_EQ(l.Find(6)->Int(), 3);

  l.RemoveItems(5);
  EXPECT_EQ(Ids(l), (std::vector<DWORD>{6, 7}));
}

TEST(DdmItemList, RemoveSeveralIdsKeepsTheOthersInOrder) {
  DdmItemList l;
  for (DWORD id : {1u, 0x10002u, 3u, 2u, 4u, 1u, 5u}) l.AppendInt(id, static_cast<LONG>(id));
  l.RemoveItems({1, 2, 9});
  EXPECT_EQ(Ids(l), (std::vector<DWORD>{3, 4, 5}));
}

// The appender adds what AddItemValueIfAbsent adds, value for value, over a list that holds some ids already.
TEST(DdmItemList, AbsentItemsAddWhatAddItemValueIfAbsentAdds) {
  auto fill = [](DdmItemList& l) {
    l.AppendInt(0x10005, 1);
    l.AppendInt(6, 2);
  };
  DdmItemList one, many;
  fill(one);
  fill(many);
  DdmAbsentItems absent(&many);
  LONG n = 10;
  for (DWORD id : {5u, 0x20006u, 7u, 0x10007u, 8u, 7u, 0xFFFFu, 0x1FFFFu}) {
    DdmItemValue v;
    v.accessId = id;
    v.valueClass = kDdmClassInt;
    ++n;
    v.bytes.assign(reinterpret_cast<const BYTE*>(&n), reinterpret_cast<const BYTE*>(&n) + 4);
    EXPECT_EQ(AddItemValueIfAbsent(&one, v), 1);
    EXPECT_EQ(absent.Add(v), 1);
  }
  ASSERT_EQ(Ids(many), Ids(one));
  EXPECT_EQ(Ids(many), (std::vector<DWORD>{0x10005, 6, 7, 8, 0xFFFF}));
  for (size_t i = 0; i < one.Count(); ++i) EXPECT_EQ(many.At(i)->Int(), one.At(i)->Int()) << i;
}

TEST(DdmItems, MapItemValue) {
  constexpr DdmValuePair map[] = {{1, 7}, {2, 7}, {3, 9}};
  LONG v = 7;
  EXPECT_EQ(MapItemValue(1, map, 3, &v), 1);
  EXPECT_EQ(v, 1);
  v = 3;
  EXPECT_EQ(MapItemValue(0, map, 3, &v), 1);
  EXPECT_EQ(v, 9);
  v = 42;
  EXPECT_EQ(MapItemValue(0, map, 3, &v), 0);
  EXPECT_EQ(v, 42);
  EXPECT_EQ(MapItemValue(0, nullptr, 0, &v), 0);
}

TEST(DdmItems, TranslateLeavesSpaceTwoAlone) {
  DdmItemList l;
  l.AppendInt(2584, 0x030201);
  TranslateItemIds(&l);
  EXPECT_EQ(Ids(l), (std::vector<DWORD>{2584}));
  l.AppendInt(kDdmIdSpace, 2);
  TranslateItemIds(&l);
  EXPECT_EQ(Ids(l), (std::vector<DWORD>{2584, kDdmIdSpace}));
}

TEST(DdmItems, TranslateSpaceOne) {
  DdmItemList l;
  l.AppendInt(kDdmIdSpace, 1);
  l.AppendInt(2584, 0x00332211);  // S3
  l.AppendInt(309, 5);            // renumbered once: 12288, never 49152
  l.AppendInt(2570, 6);           // range 2568-2581 -> 272-285
  l.AppendText(19, "");           // S4: empty text drops
  l.AppendInt(2819, 0x5);         // S1: bits to 769..792
  l.AppendInt(1234, 8);           // no row
  TranslateItemIds(&l);

  EXPECT_EQ(l.Find(kDdmIdSpace)->Int(), 2);
  EXPECT_EQ(l.Find(392)->Int(), 0x11);
  EXPECT_EQ(l.Find(393)->Int(), 0x2200);
  EXPECT_EQ(l.Find(394)->Int(), 0x330000);
  EXPECT_EQ(l.Find(12288)->Int(), 5);
  EXPECT_EQ(l.Find(49152), nullptr);
  EXPECT_EQ(l.Find(274)->Int(), 6);
  EXPECT_EQ(l.Find(19), nullptr);
  EXPECT_EQ(l.Find(769)->Int(), 1);
  EXPECT_EQ(l.Find(770)->Int(), 0);
  EXPECT_EQ(l.Find(771)->Int(), 1);
  EXPECT_NE(l.Find(792), nullptr);
  EXPECT_EQ(l.Find(1234)->Int(), 8);
  // 769 + 2 = 771 has no row of its own to be renumbered by; appended items are not visited anyway.
  EXPECT_EQ(l.Count(), 7u + 2u + 24u);
}

TEST(DdmItems, TranslateSplitsRecordsWithinTheirBytes) {
  DdmItemList l;
  l.AppendInt(kDdmIdSpace, 1);
  std::vector<BYTE> recs(190, 0);
  for (int i = 0; i < 10; ++i) {
    recs[19 * i] = static_cast<BYTE>(i + 1);
    recs[19 * i + 2] = static_cast<BYTE>(0x20 + i);
    std::memcpy(&recs[19 * i + 4], "NAME", 4);
  }
  // The last text fills its record to the end: no terminator inside the value.
  std::memset(&recs[19 * 9 + 4], 'Z', 15);
  l.Append(2855, kDdmClassBlock, recs.data(), 190);
  TranslateItemIds(&l);
  EXPECT_EQ(l.Find(1311)->Int() & 0xFFFF, 1);
  EXPECT_EQ(l.Find(1321)->Int() & 0xFFFF, 0x20);
  EXPECT_STREQ(reinterpret_cast<const char*>(l.Find(1331)->bytes.data()), "NAME");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(l.Find(1340)->bytes.data())), std::string(15, 'Z'));
}
