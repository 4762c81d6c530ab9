// The frame's conversion between data-manager items and attribute values, in both directions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "settingslib/ddm/ddm_items.h"
#include "settingslib/frame/attr.h"
#include "settingslib/frame/printer_object.h"

namespace {

DWORD IntOf(const CAttrValue* v) { return static_cast<DWORD>(static_cast<const CAttrIntValue*>(v)->GetValue()); }

TEST(AttributeItems, ValuesByClassAndBlockId) {
  CDrvQvBase object(0, "P", "D", 1, 0, 1, 0x01000000, 46);
  DdmItemList items;
  items.AppendInt(7, 2);
  items.AppendInt(7, 5);  // one id twice: both pairs, the first found
  items.AppendText(8, "Tray1");
  items.AppendText(9, "pw", kDdmClassWriteOnlyText);
  items.AppendInt(19, 1);
  const BYTE block[12] = {12, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
  items.Append(0xC003, kDdmClassBlock, block, sizeof block);  // a block id with no value
  items.Append(0xC000, kDdmClassBlock, block, sizeof block);
  CAttrSet set(true);
  const LONG ignore[] = {19, -1};
  ASSERT_EQ(object.LoadAttributeSet(&items, &set, ignore), 1);
  ASSERT_EQ(set.size(), 5u);
  std::vector<DWORD> ids;
  for (const AttrPair& p : set) ids.push_back(p.id);
  EXPECT_EQ(ids, (std::vector<DWORD>{7, 7, 8, 9, 0xC000}));
  EXPECT_EQ(IntOf(set.Find(7)->value), 2u);
  EXPECT_EQ(set.Find(8)->value->GetType(), kAttrString);
  EXPECT_EQ(set.Find(8)->value->GetSize(), 5u);
  EXPECT_EQ(set.Find(9)->value->GetType(), kAttrPassword);
  EXPECT_EQ(set.Find(19), nullptr);
  EXPECT_EQ(set.Find(0xC003), nullptr);
  EXPECT_EQ(set.Find(0xC000)->value->GetSize(), 12u);

  // Back to items: the first of one id only, a text with its zero.
  DdmItemList back;
  ASSERT_EQ(object.StoreAttributeSet(&set, &back), 1);
  ASSERT_EQ(back.Count(), 4u);
  EXPECT_EQ(back.Find(7)->Int(), 2);
  const DdmItemValue* tray = back.Find(8);
  EXPECT_EQ(tray->valueClass, static_cast<DWORD>(kDdmClassText));
  EXPECT_EQ(tray->size(), 6u);
  EXPECT_EQ(std::memcmp(tray->bytes.data(), "Tray1", 6), 0);
  EXPECT_EQ(back.Find(9)->valueClass, static_cast<DWORD>(kDdmClassWriteOnlyText));
  EXPECT_EQ(back.Find(0xC000)->valueClass, static_cast<DWORD>(kDdmClassBlock));
  EXPECT_EQ(back.Find(0xC000)->size(), 12u);
}

TEST(AttributeItems, AnEmptySetStoresNothing) {
  CDrvQvBase object(0, "P", "D", 1, 0, 1, 0x01000000, 46);
  CAttrSet set(true);
  DdmItemList items;
  EXPECT_EQ(object.StoreAttributeSet(&set, &items), 1);
  EXPECT_EQ(items.Count(), 0u);
}

}  // namespace
