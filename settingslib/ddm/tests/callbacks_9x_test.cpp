#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "callback_test_support.h"
#include "ddm_test_support.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/testing/printer_setup.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_9x.h"

using namespace ddmtest;

namespace {

class DdmCallbacks9xTest : public ::testing::Test {
 protected:
  void SetUp() override { qvMFAPI_SetLastError(0); }
  plat::testing::MachineFixture machine;
};

Bytes SizedBlock(DWORD word, size_t room) {
  Bytes b(room, 0);
  if (room >= 4) Put32(b, 0, word);
  for (size_t i = 4; i < room; ++i) b[i] = static_cast<BYTE>(i);
  return b;
}

Bytes MarginBlock(DWORD count, size_t records, size_t recordSize) {
  Bytes b(8 + records * recordSize, 0);
  Put32(b, 0, static_cast<DWORD>(8 + count * recordSize));
  Put32(b, 4, count);
  for (size_t i = 8; i < b.size(); ++i) b[i] = static_cast<BYTE>(i);
  return b;
}

// ANSI send list with `entries` entries and a header count of `count`.
Bytes SendList9x(WORD count, size_t entries) {
  Bytes b(4 + 722 + entries * 378, 0);
  Put32(b, 0, static_cast<DWORD>(b.size()));
  PutText(b, 4, "TFAX001");
  Put16(b, 4 + 8, count);
  return b;
}

TEST_F(DdmCallbacks9xTest, SizesOnWholeAndTruncatedData) {
  struct Case {
    const char* name;
    DdmItemCallback7 cb;
    int op;
    Bytes stored, value;
    int size;
  };
  Bytes none;
  const Case cases[] = {
      {"paper16", CopyPaperSize16, 0, none, none, 2},
      {"font item", ConvertFontRecord9x, 0, none, none, 60},
      {"font stored", ConvertFontRecord9x, 1, none, none, 50},
      {"sender text", CopySenderText9x, 0, none, none, 41},
      {"sender block", CopySenderBlock9x, 1, none, none, 671},
      {"value32", CopyValue32, 1, none, none, 4},
      {"switched", ConvertSwitchedText9x, 0, none, none, 129},
      {"block", CopyBlockBySize, 0, SizedBlock(10, 10), none, 10},
      {"block word past end", CopyBlockBySize, 0, SizedBlock(100, 10), none, 10},
      {"block word below 4", CopyBlockBySize, 0, SizedBlock(1, 10), none, 4},
      {"block without word", CopyBlockBySize, 0, Bytes(3, 0), none, 0},
      {"block item", CopyBlockBySize, 1, none, SizedBlock(12, 12), 12},
      {"margins", CopyMarginBlock9x, 0, MarginBlock(2, 2, 18), none, 44},
      {"margins count past end", CopyMarginBlock9x, 0, MarginBlock(9, 1, 18), none, 26},
      {"margins item", CopyMarginBlock9x, 1, none, MarginBlock(1, 1, 18), 26},
      {"margins6 item", ConvertMarginRecords6, 0, MarginBlock(2, 2, 20), none, 44},
      {"margins6 count past end", ConvertMarginRecords6, 0, MarginBlock(7, 1, 20), none, 26},
      {"margins6 stored", ConvertMarginRecords6, 1, none, MarginBlock(1, 1, 18), 28},
      {"margins6 no header", ConvertMarginRecords6, 0, Bytes(6, 0), none, 0},
      {"send list empty", ConvertFaxSendList9x, 0, SizedBlock(4, 4), none, 4},
      {"send list", ConvertFaxSendList9x, 0, SendList9x(2, 2), none, 2 * 742 + 1446},
      {"send list count past end", ConvertFaxSendList9x, 0, SendList9x(5, 1), none, 742 + 1446},
      {"send list short header", ConvertFaxSendList9x, 0, Bytes(100, 1), none, 0},
  };
  for (const Case& c : cases) {
    Bytes stored = c.stored, value = c.value;
    EXPECT_EQ(Call(c.cb, c.op, stored, value), c.size) << c.name;
  }
}

TEST_F(DdmCallbacks9xTest, CopiesOnWholeAndTruncatedData) {
  struct Case {
    const char* name;
    DdmItemCallback7 cb;
    int op;
    Bytes stored, value;
    int result;
    Bytes expectStored, expectValue;  // empty: not checked
  };
  Bytes none;
  Bytes block8 = SizedBlock(8, 8);
  Bytes cut = SizedBlock(8, 8);
  Put32(cut, 0, 12);
  Bytes sender(41, 'a'), senderShort(10, 'b'), senderShortOut(41, 0);
  std::fill(senderShortOut.begin(), senderShortOut.begin() + 10, 'b');
  Bytes margin = MarginBlock(1, 1, 18), marginCut = MarginBlock(3, 1, 18);
  Bytes marginOwnLength = margin;  // a length word the count does not give is copied as it stands
  Put32(marginOwnLength, 0, 40);
  const Case cases[] = {
      {"paper16 read", CopyPaperSize16, 2, {9, 1}, Int32(-1), 1, none, Int32(0x109)},
      {"paper16 write", CopyPaperSize16, 3, {0, 0}, Int32(0x1234), 1, {0x34, 0x12}, none},
      {"paper16 stored too short", CopyPaperSize16, 2, {9}, Int32(0), 0, none, none},
      {"value32 read", CopyValue32, 2, Int32(77), Int32(0), 1, none, Int32(77)},
      {"value32 short", CopyValue32, 3, Bytes(3, 0), Int32(5), 0, none, none},
      {"block read", CopyBlockBySize, 2, block8, Bytes(8, 0), 1, none, block8},
      {"block word past end", CopyBlockBySize, 2, cut, Bytes(8, 0), 1, none, block8},
      {"block item too small", CopyBlockBySize, 2, block8, Bytes(6, 0), 0, none, none},
      {"block write", CopyBlockBySize, 3, Bytes(8, 0), block8, 1, block8, none},
      {"sender read", CopySenderText9x, 2, sender, Bytes(41, 1), 1, none, sender},
      {"sender short source", CopySenderText9x, 2, senderShort, Bytes(41, 1), 1, none, senderShortOut},
      {"sender short target", CopySenderText9x, 3, Bytes(40, 0), sender, 0, none, none},
      {"margins read", CopyMarginBlock9x, 2, margin, Bytes(26, 0), 1, none, margin},
      {"margins count past end", CopyMarginBlock9x, 2, marginCut, Bytes(26, 0), 1, none, margin},
      {"margins write", CopyMarginBlock9x, 3, Bytes(26, 0), margin, 1, margin, none},
      {"margins read own length", CopyMarginBlock9x, 2, marginOwnLength, Bytes(26, 0), 1, none, marginOwnLength},
      {"margins write own length", CopyMarginBlock9x, 3, Bytes(26, 0), marginOwnLength, 1, marginOwnLength, none},
      {"font stored short", ConvertFontRecord9x, 2, Bytes(49, 0), Bytes(60, 0), 0, none, none},
      {"font item short", ConvertFontRecord9x, 3, Bytes(50, 0), Bytes(59, 0), 0, none, none},
  };
  for (const Case& c : cases) {
    Bytes stored = c.stored, value = c.value;
    EXPECT_EQ(Call(c.cb, c.op, stored, value), c.result) << c.name;
    if (!c.expectStored.empty()) {
      EXPECT_EQ(stored, c.expectStored) << c.name;
    }
    if (!c.expectValue.empty()) {
      EXPECT_EQ(value, c.expectValue) << c.name;
    }
  }
}

TEST_F(DdmCallbacks9xTest, FontRecordBothWays) {
  Bytes stored(50, 0);
  const SHORT nums[5] = {-12, 6, 900, 0, 700};
  for (int i = 0; i < 5; ++i) Put16(stored, 2 * i, static_cast<WORD>(nums[i]));
  for (int i = 0; i < 8; ++i) stored[10 + i] = static_cast<BYTE>(i + 1);
  PutText(stored, 18, "MS Gothic");
  Bytes font(60, 0xEE);
  ASSERT_EQ(Call(ConvertFontRecord9x, 2, stored, font), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<LONG>(Get32(font, 4 * i)), nums[i]);
  EXPECT_EQ(font[20], 1);
  EXPECT_EQ(font[27], 8);
  EXPECT_EQ(TextAt(font, 28), "MS Gothic");
  EXPECT_EQ(font[59], 0);
  Bytes back(50, 0xEE);
  ASSERT_EQ(Call(ConvertFontRecord9x, 3, back, font), 1);
  EXPECT_EQ(back, stored);
}

TEST_F(DdmCallbacks9xTest, SendListConvertsBothWays) {
  Bytes stored = SendList9x(1, 1);
  PutText(stored, 4 + 10, plat::Utf16ToAnsi(u"送信者"));
  PutText(stored, 4 + 51, "block text");
  size_t e = 4 + 722;
  Put16(stored, e, 3);
  PutText(stored, e + 2, plat::Utf16ToAnsi(u"山田"));
  Put16(stored, e + 261, 9);
  PutText(stored, e + 357, "0312345678");
  Bytes item(742 + 1446, 0);
  ASSERT_EQ(Call(ConvertFaxSendList9x, 2, stored, item), 1);
  EXPECT_EQ(Get32(item, 0), 742u + 1446u);
  EXPECT_EQ(WideAt(item, 4), u"TFAX001");
  EXPECT_EQ(Get16(item, 4 + 16), 1);
  EXPECT_EQ(WideAt(item, 4 + 18), u"送信者");
  EXPECT_EQ(WideAt(item, 4 + 100), u"block text");
  size_t w = 4 + 1442;
  EXPECT_EQ(Get16(item, w), 3);
  EXPECT_EQ(WideAt(item, w + 2), u"山田");
  EXPECT_EQ(Get16(item, w + 514), 9);
  EXPECT_EQ(WideAt(item, w + 700), u"0312345678");

  Bytes back(726 + 378, 0xEE);
  ASSERT_EQ(Call(ConvertFaxSendList9x, 1, back, item), static_cast<int>(back.size()));
  ASSERT_EQ(Call(ConvertFaxSendList9x, 3, back, item), 1);
  EXPECT_EQ(back, stored);

  Bytes empty = SizedBlock(4, 4), emptyItem(4, 0);
  ASSERT_EQ(Call(ConvertFaxSendList9x, 2, empty, emptyItem), 1);
  EXPECT_EQ(Get32(emptyItem, 0), 4u);
}

TEST_F(DdmCallbacks9xTest, SwitchedTextsFollowTheirSwitches) {
  struct Case {
    DdmItemCallback7 cb;
    LONG s471, s472, s473;
    bool written;
  } cases[] = {
      {ConvertSwitchedText9x, 1, 0, 0, true},   {ConvertSwitchedText9x, 0, 1, 0, false},
      {ConvertSwitchedText9x2, 1, 1, 1, true},  {ConvertSwitchedText9x2, 0, 1, 0, true},
      {ConvertSwitchedText9x2, 0, 1, 1, false}, {ConvertSwitchedText9x2, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    DdmItemList list;
    list.AppendInt(471, c.s471);
    list.AppendInt(472, c.s472);
    list.AppendInt(473, c.s473);
    Bytes stored(129, 'x'), text(6, 0);
    PutText(text, 0, "hello");
    ASSERT_EQ(Call(c.cb, 3, stored, text, &list), 1);
    EXPECT_EQ(TextAt(stored, 0), c.written ? "hello" : "") << c.s471 << c.s472 << c.s473;
    EXPECT_EQ(stored[128], 0);
  }
  DdmItemList without;
  Bytes stored(129, 0), text(2, 0);
  EXPECT_EQ(Call(ConvertSwitchedText9x, 3, stored, text, &without), 0);
  Bytes readBack(129, 0);
  EXPECT_EQ(Call(ConvertSwitchedText9x2, 2, stored, readBack, &without), 1);
}

TEST_F(DdmCallbacks9xTest, FaxEntriesFillDefaultsAndStayInBounds) {
  DdmItemList list;
  list.AppendInt(380, 2);
  list.AppendInt(532, 5);
  list.AppendInt(534, 6);
  Bytes item(50 * 378, 0);
  Put16(item, 261, 0);
  Put16(item, 272, 4);
  PutText(item, 2, "first");
  Put16(item, 378 + 261, 8);
  PutText(item, 378 + 2, "second");
  Bytes stored(50 * 378, 0xEE);
  EXPECT_EQ(Call(ConvertFaxEntries9x, 1, stored, item, &list), 50 * 378);
  ASSERT_EQ(Call(ConvertFaxEntries9x, 3, stored, item, &list), 1);
  EXPECT_EQ(Get16(stored, 261), 5);
  EXPECT_EQ(Get16(stored, 272), 4);
  EXPECT_EQ(Get16(stored, 378 + 261), 8);
  EXPECT_EQ(Get16(stored, 378 + 272), 6);
  EXPECT_EQ(TextAt(stored, 378 + 2), "second");
  EXPECT_EQ(stored[2 * 378], 0);

  // Reading copies the entries in use; a count beyond the stored bytes stops at their end.
  Bytes shortStored(stored.begin(), stored.begin() + 378);
  list.RemoveItems(380);
  list.AppendInt(380, 40);
  Bytes back(50 * 378, 0xEE);
  ASSERT_EQ(Call(ConvertFaxEntries9x, 2, shortStored, back, &list), 1);
  EXPECT_EQ(TextAt(back, 2), "first");
  EXPECT_EQ(back[378 + 2], 0);

  DdmItemList noCount;
  EXPECT_EQ(Call(ConvertFaxEntries9x, 2, stored, back, &noCount), 0);
  DdmItemList noDefaults;
  noDefaults.AppendInt(380, 1);
  EXPECT_EQ(Call(ConvertFaxEntries9x, 3, stored, item, &noDefaults), 0);
}

// A write that fails for a missing count or default leaves the stored entries as they were.
TEST_F(DdmCallbacks9xTest, FailedFaxEntryWritesKeepTheStoredEntries) {
  struct Case {
    const char* name;
    std::vector<std::pair<DWORD, LONG>> items;
    int result;
    bool cleared;
  } cases[] = {
      {"no count", {{532, 5}, {534, 6}}, 0, false},
      {"no first default", {{380, 1}, {534, 6}}, 0, false},
      {"no second default", {{380, 1}, {532, 5}}, 0, false},
      {"no entries, no defaults", {{380, 0}}, 1, true},
      {"all items", {{380, 1}, {532, 5}, {534, 6}}, 1, true},
  };
  for (const Case& c : cases) {
    DdmItemList list;
    for (const auto& [id, v] : c.items) list.AppendInt(id, v);
    Bytes item(50 * 378, 0), stored(50 * 378, 0xEE);
    EXPECT_EQ(Call(ConvertFaxEntries9x, 3, stored, item, &list), c.result) << c.name;
    EXPECT_EQ(stored == Bytes(50 * 378, 0xEE), !c.cleared) << c.name;
    EXPECT_EQ(stored[377] == 0, c.cleared) << c.name;
  }
}

TEST_F(DdmCallbacks9xTest, MarginRecords6SwapTheLastTwoValues) {
  Bytes stored(28, 0);
  Put32(stored, 0, 28);
  Put32(stored, 4, 1);
  const DWORD rec[5] = {9, 10, 20, 30, 40};
  for (int i = 0; i < 5; ++i) Put32(stored, 8 + 4 * i, rec[i]);
  Bytes item(26, 0xEE);
  ASSERT_EQ(Call(ConvertMarginRecords6, 2, stored, item), 1);
  EXPECT_EQ(Get32(item, 0), 26u);
  EXPECT_EQ(Get32(item, 4), 1u);
  EXPECT_EQ(Get16(item, 8), 9);
  EXPECT_EQ(Get32(item, 10), 10u);
  EXPECT_EQ(Get32(item, 14), 20u);
  EXPECT_EQ(Get32(item, 18), 40u);
  EXPECT_EQ(Get32(item, 22), 30u);
  Bytes back(28, 0xEE);
  ASSERT_EQ(Call(ConvertMarginRecords6, 3, back, item), 1);
  EXPECT_EQ(back, stored);
  // A count past the stored bytes reads only the records they hold.
  Put32(stored, 4, 1000);
  Bytes clamped(26, 0);
  ASSERT_EQ(Call(ConvertMarginRecords6, 2, stored, clamped), 1);
  EXPECT_EQ(Get32(clamped, 4), 1u);
}

TEST_F(DdmCallbacks9xTest, FaxEntries6EntrySizeFollowsTheDriverVersion) {
  struct Case {
    const char* version;
    size_t entry;
  } cases[] = {{"6.7.0.6", 742}, {"3.0.0.0", 768}, {"2.8.0.0", 742}, {"2.9.0.0", 768}};
  int n = 0;
  for (const Case& c : cases) {
    std::string printer = "Wm" + std::to_string(n);
    std::string file = "WM" + std::to_string(n) + ".DLL";
    std::string driver = "Wm Driver " + std::to_string(n++);
    machine.AddPrinter(DriverPrinter(printer, catalogue::DriverRow{driver, "Wm", "1", "PCL"}, c.version, {}, file));
    AddDriverFile(machine, file, c.version);
    DdmItemList list;
    list.AppendInt(0xC005, 2);
    Bytes none;
    EXPECT_EQ(Call(ConvertFaxEntries6, 1, none, none, &list, printer.c_str()), static_cast<int>(50 * c.entry));
    Bytes stored(50 * c.entry, 0);
    PutWide(stored, 2, u"東京");
    Put16(stored, c.entry, 7);
    PutWide(stored, c.entry + 262, u"abc");
    Bytes item(18900, 0xEE);
    ASSERT_EQ(Call(ConvertFaxEntries6, 2, stored, item, &list, printer.c_str()), 1) << c.version;
    EXPECT_EQ(TextAt(item, 2), plat::Utf16ToAnsi(u"東京")) << c.version;
    EXPECT_EQ(Get16(item, 378), 7) << c.version;
    EXPECT_EQ(TextAt(item, 378 + 133), "abc") << c.version;
    Bytes back(50 * c.entry, 0xEE);
    ASSERT_EQ(Call(ConvertFaxEntries6, 3, back, item, &list, printer.c_str()), 1) << c.version;
    EXPECT_EQ(back, stored) << c.version;
  }
}

TEST_F(DdmCallbacks9xTest, PaperTable6RowsByModelCode) {
  struct Case {
    WORD model;
    size_t count;
  } cases[] = {{0x800, 59}, {0x805, 59}, {0x840, 48}, {0xC70, 57}, {0x1290, 24}, {0x1575, 31}, {0x0123, 59}};
  for (const Case& c : cases) EXPECT_EQ(PaperTable6(c.model).count, c.count) << std::hex << c.model;
  // Two pairs share the ID 88; the first names it.
  DdmPaperRow s1 = PaperTable6(0x800);
  EXPECT_STREQ(s1.pairs[3].form, "B6 (JIS)");
  EXPECT_EQ(s1.pairs[58].paper, 301);
  EXPECT_STREQ(s1.pairs[58].form, "ユーザー定義20");
}

TEST_F(DdmCallbacks9xTest, PaperByForm6ReadsAndWritesSpoolerForms) {
  plat::testing::PrinterSetup p("Forms6");
  p.Paper(311, "長尺紙A", 2970, 9000);
  machine.AddPrinter(p);
  // The position of the printer's own form among the spooler forms.
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterW(u"Forms6", &h, nullptr));
  DWORD need = 0, count = 0;
  EnumFormsW(h, 1, nullptr, 0, &need, &count);
  Bytes buf(need);
  ASSERT_TRUE(EnumFormsW(h, 1, buf.data(), need, &need, &count));
  ClosePrinter(h);
  int index = -1;
  auto* forms = reinterpret_cast<const FORM_INFO_1W*>(buf.data());
  for (DWORD i = 0; i < count; ++i)
    if (std::u16string(forms[i].pName) == u"長尺紙A") index = static_cast<int>(i) + 1;
  ASSERT_GT(index, 66);

  struct Case {
    WORD model;
    WORD stored;
    int result;
    LONG item;
  } reads[] = {{0x840, static_cast<WORD>(index), 1, 311}, {0x800, static_cast<WORD>(index), 1, 0}, {0x840, 66, 1, 66}};
  for (const Case& c : reads) {
    DdmItemList list;
    list.AppendInt(0x411, c.model);
    Bytes stored(2);
    Put16(stored, 0, c.stored);
    Bytes item = Int32(-1);
    EXPECT_EQ(Call(ConvertPaperByForm6, 2, stored, item, &list, "Forms6"), c.result);
    EXPECT_EQ(static_cast<LONG>(Get32(item, 0)), c.item) << std::hex << c.model << " " << std::dec << c.stored;
  }

  DdmItemList list;
  list.AppendInt(0x411, 0x845);
  Bytes stored(2, 0), item = Int32(311);
  ASSERT_EQ(Call(ConvertPaperByForm6, 3, stored, item, &list, "Forms6"), 1);
  EXPECT_EQ(Get16(stored, 0), index);
  ASSERT_NE(FindItemValue(&list, 0x13), nullptr);
  // A paper whose form is not installed, and a printer that does not exist, fail.
  DdmItemList other;
  other.AppendInt(0x411, 0x845);
  item = Int32(312);
  EXPECT_EQ(Call(ConvertPaperByForm6, 3, stored, item, &other, "Forms6"), 0);
  EXPECT_EQ(Call(ConvertPaperByForm6, 2, stored, item, &other, "Missing"), 0);
  DdmItemList noModel;
  EXPECT_EQ(Call(ConvertPaperByForm6, 2, stored, item, &noModel, "Forms6"), 0);
}

}  // namespace
