#include <algorithm>
#include <string>
#include <vector>

#include "nt_layout_support.h"
#include "platform/text/text.h"
#include "settingslib/ddm/callbacks/ddm_paper_tables_nt.h"
#include "settingslib/ddm/tests/callback_test_support.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"

using namespace layouttest;
using namespace ddm::layouts;
using ddmtest::Call;

namespace {

using Raw = std::vector<BYTE>;

Raw SizeWord(DWORD size, Raw tail = {}) {
  Raw b(4 + tail.size());
  ddmtest::Put32(b, 0, size);
  std::copy(tail.begin(), tail.end(), b.begin() + 4);
  return b;
}

// {size, UTF-16 strings, closing zero} of ASCII strings.
Raw WideList(const std::vector<std::string>& strings) {
  Raw tail;
  for (const std::string& s : strings) {
    for (char c : s) tail.insert(tail.end(), {static_cast<BYTE>(c), 0});
    tail.insert(tail.end(), {0, 0});
  }
  tail.insert(tail.end(), {0, 0});
  return SizeWord(static_cast<DWORD>(4 + tail.size()), tail);
}

Raw AnsiList(const std::vector<std::string>& strings) {
  Raw tail;
  for (const std::string& s : strings) {
    tail.insert(tail.end(), s.begin(), s.end());
    tail.push_back(0);
  }
  tail.push_back(0);
  return SizeWord(static_cast<DWORD>(4 + tail.size()), tail);
}

class NtOemCommonTest : public MachineNt {};

}  // namespace

TEST_F(NtOemCommonTest, StringListsReadAsAnsi) {
  struct Case {
    const char* name;
    Raw stored;
    int size, sizeV1;  // operation 0 of the two callbacks
    Raw item;
  } cases[] = {
      {"two strings", WideList({"A4", "B5"}), 11, 11, AnsiList({"A4", "B5"})},
      {"size word 4", SizeWord(4), 4, 4, SizeWord(4)},
      {"size word 2", SizeWord(2, {7, 7}), 4, 4, SizeWord(4)},
      {"size word 0", SizeWord(0), 4, 0, SizeWord(4)},
      {"list ends at the empty string", WideList({"X", "", "Y"}), 7, 7, AnsiList({"X"})},
      // A size word beyond the block: the strings end where the block does.
      {"overlong size word", SizeWord(1000, {'L', 0, 'T', 0}), 8, 8, AnsiList({"LT"})},
  };
  for (const Case& c : cases) {
    Raw stored = c.stored, none;
    EXPECT_EQ(Call(ConvertStringListItem, 0, stored, none), c.size) << c.name;
    EXPECT_EQ(Call(ConvertStringListItemV1, 0, stored, none), c.sizeV1) << c.name;
    Raw item(static_cast<size_t>(c.size), 0xEE);
    ASSERT_EQ(Call(ConvertStringListItem, 2, stored, item), 1) << c.name;
    EXPECT_EQ(item, c.item) << c.name;
    Raw small(static_cast<size_t>(c.size) - 1, 0xEE);
    EXPECT_EQ(Call(ConvertStringListItem, 2, stored, small), 0) << c.name;
  }
}

TEST_F(NtOemCommonTest, StringListsWriteAsUtf16) {
  struct Case {
    const char* name;
    Raw item;
    int size;
    Raw stored;
  } cases[] = {
      {"two strings", AnsiList({"A4", "B5"}), 18, WideList({"A4", "B5"})},
      {"empty list", SizeWord(4), 4, SizeWord(4)},
      {"size word 3", SizeWord(3), 4, SizeWord(4)},
      {"unterminated tail", SizeWord(7, {'a', 'b', 'c'}), 14, WideList({"abc"})},
  };
  for (const Case& c : cases) {
    Raw item = c.item, old(4);
    EXPECT_EQ(Call(ConvertStringListItem, 1, old, item), c.size) << c.name;
    Raw stored(static_cast<size_t>(c.size), 0xEE);
    ASSERT_EQ(Call(ConvertStringListItem, 3, stored, item), 1) << c.name;
    EXPECT_EQ(stored, c.stored) << c.name;
  }
  Raw item = AnsiList({"A4"}), stored(8), none;
  EXPECT_EQ(Call(ConvertStringListItem, 3, stored, item), 0) << "block too small";
  EXPECT_EQ(Call(ConvertStringListItem, 3, none, item), 0) << "no block";
  EXPECT_EQ(Call(ConvertStringListItem, 4, stored, item), 0) << "unknown operation";
}

TEST_F(NtOemCommonTest, StringListsConvertThroughTheCodePage) {
  const std::u16string name = u"ユーザー";
  Raw stored(4 + 2 * (name.size() + 1) + 2, 0);
  ddmtest::Put32(stored, 0, static_cast<DWORD>(stored.size()));
  ddmtest::PutWide(stored, 4, name);
  Raw none;
  const std::string ansi = plat::Utf16ToAnsi(name);
  ASSERT_EQ(ansi.size(), 8u);
  ASSERT_EQ(Call(ConvertStringListItem, 0, stored, none), static_cast<int>(5 + ansi.size() + 1));
  Raw item(5 + ansi.size() + 1);
  ASSERT_EQ(Call(ConvertStringListItem, 2, stored, item), 1);
  EXPECT_EQ(ddmtest::TextAt(item, 4), ansi);
  Raw back(stored.size());
  ASSERT_EQ(Call(ConvertStringListItem, 3, back, item), 1);
  EXPECT_EQ(back, stored);
}

TEST_F(NtOemCommonTest, PaperSourceCodes) {
  struct Case {
    WORD stored;
    LONG item;
  } reads[] = {{15, 7}, {256, 1}, {257, 3}, {258, 2}, {259, 257}, {270, 14}, {271, 4}, {5, 5}, {0xFFFE, -2}};
  for (const Case& c : reads) {
    Raw stored(2), item = ddmtest::Int32(0);
    ddmtest::Put16(stored, 0, c.stored);
    ASSERT_EQ(Call(ConvertPaperSourceItem, 2, stored, item), 1) << c.stored;
    EXPECT_EQ(static_cast<LONG>(ddmtest::Get32(item, 0)), c.item) << c.stored;
  }
  Case writes[] = {{259, 257}, {256, 1}, {15, 7}, {5, 5}, {5, 0x10005}};
  for (const Case& c : writes) {
    Raw stored(2), item = ddmtest::Int32(c.item);
    ASSERT_EQ(Call(ConvertPaperSourceItem, 3, stored, item), 1) << c.item;
    EXPECT_EQ(ddmtest::Get16(stored, 0), c.stored) << c.item;
  }
}

TEST_F(NtOemCommonTest, SizesAndUnknownOperations) {
  struct Case {
    const char* name;
    DdmItemCallback7 cb;
  } cases[] = {{"paper source", ConvertPaperSourceItem}, {"short", ShortAsIntItem}};
  for (const Case& c : cases) {
    Raw stored(2), item(4);
    EXPECT_EQ(Call(c.cb, 0, stored, item), 4) << c.name;
    EXPECT_EQ(Call(c.cb, 1, stored, item), 2) << c.name;
    EXPECT_EQ(Call(c.cb, 5, stored, item), 0) << c.name;
    Raw tooShort(1);
    EXPECT_EQ(Call(c.cb, 2, tooShort, item), 0) << c.name;
  }
}

TEST_F(NtOemCommonTest, ShortAsIntSignExtendsAndKeepsTheLowBits) {
  Raw stored = {0xFF, 0xFF}, item = ddmtest::Int32(0);
  ASSERT_EQ(Call(ShortAsIntItem, 2, stored, item), 1);
  EXPECT_EQ(static_cast<LONG>(ddmtest::Get32(item, 0)), -1);
  item = ddmtest::Int32(0x12345);
  ASSERT_EQ(Call(ShortAsIntItem, 3, stored, item), 1);
  EXPECT_EQ(ddmtest::Get16(stored, 0), 0x2345);
}

TEST_F(NtOemCommonTest, RegistrationRows) {
  // Row 2 is the driver whose halftone values go to one block only.
  EXPECT_EQ(ZorvekNtDriverName(2), ddmcb::HalftoneSingleTargetDriver());
  EXPECT_EQ(ZorvekNtDriverName(0), "");
  EXPECT_EQ(ZorvekNtDriverName(9), "");
  struct Case {
    std::string driver;
    LONG itemSet;
    DWORD version;
    DdmCreator creator;
  } cases[] = {
      {ZorvekNtDriverName(1), 7, 0x01000000, CreateRZ1170AltData},
      {ZorvekNtDriverName(2), 1, 0x01000000, CreateRZ1340Data},
      {ZorvekNtDriverName(3), 2, 0x01000000, CreateRZ1340Data},
      {ZorvekNtDriverName(4), 3, 0x01000000, CreateRZ1630Data},
      {ZorvekNtDriverName(5), 5, 0x01010000, CreateRZ1640Data},
      {ZorvekNtDriverName(6), 6, 0x01000000, CreateRZ1640Data},
      {ZorvekNtDriverName(7), 10, 0x01000000, CreateRZ1680Data},
      {ZorvekNtDriverName(8), 6, 0x01000000, CreateRZ1910Data},
      {catalogue::DriverName(catalogue::kLayoutRZ1170, 0), 7, 0x01000000, CreateRZ1170Data},
      {catalogue::DriverName(catalogue::kLayoutRZ1170, 1), 8, 0x01000000, CreateRZ1170Data},
  };
  for (const Case& c : cases) {
    const DdmDriverRegistration* r = RegistrationFor(c.driver, c.version);
    ASSERT_NE(r, nullptr) << c.driver;
    EXPECT_EQ(r->platform, kDdmPlatformNt) << c.driver;
    EXPECT_EQ(r->itemSet, c.itemSet) << c.driver;
    EXPECT_EQ(r->minVersion, c.version) << c.driver;
    EXPECT_EQ(r->creator, c.creator) << c.driver;
    EXPECT_EQ(r->locationCallback, ZorvekNtLocationCallback) << c.driver;
    EXPECT_EQ(RegistrationFor(c.driver, c.version - 1), nullptr) << c.driver;
  }
}
