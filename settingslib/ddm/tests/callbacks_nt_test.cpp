#include <memory>

#include <gtest/gtest.h>

#include "callback_test_support.h"
#include "ddm_test_support.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/testing/printer_setup.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"
#include "settingslib/ddm/callbacks/ddm_paper_tables_nt.h"
#include "settingslib/ddm/ddm_storage.h"

using namespace ddmtest;

namespace {

class DdmCallbacksNtTest : public ::testing::Test {
 protected:
  void SetUp() override { qvMFAPI_SetLastError(0); }

  // A data object made on a machine of the given Windows NT major version (4: NT 4.0).
  std::unique_ptr<CDdmDevmodeOnly> DataOn(DWORD major) {
    plat::MachineInfo info;
    info.major = major;
    machine.SetMachine(info);
    return std::make_unique<CDdmDevmodeOnly>(0, nullptr);
  }

  // 1-based position of a spooler form of the printer; 0 when it has none of that name.
  static int FormPosition(const std::u16string& printer, const std::u16string& name) {
    HANDLE h = nullptr;
    if (!OpenPrinterW(printer.c_str(), &h, nullptr)) return 0;
    DWORD need = 0, count = 0;
    EnumFormsW(h, 1, nullptr, 0, &need, &count);
    Bytes buf(need);
    int pos = 0;
    if (EnumFormsW(h, 1, buf.data(), need, &need, &count)) {
      auto* f = reinterpret_cast<const FORM_INFO_1W*>(buf.data());
      for (DWORD i = 0; i < count && !pos; ++i)
        if (std::u16string(f[i].pName) == name) pos = static_cast<int>(i) + 1;
    }
    ClosePrinter(h);
    return pos;
  }

  plat::testing::MachineFixture machine;
};

TEST_F(DdmCallbacksNtTest, Nt4GuardsKeepTheStoredValue) {
  struct Case {
    const char* name;
    DdmItemCallback7 cb;
    DWORD major;
    size_t width;
    LONG item;
    DWORD other;  // item of the list that the guard reads (0 none)
    LONG otherValue;
    int result;
    bool written;
  } cases[] = {
      {"value 2 on NT 4.0", CopyUnlessNt4Value, 4, 4, 2, 0, 0, 1, false},
      {"value 2 on 2000", CopyUnlessNt4Value, 5, 4, 2, 0, 0, 1, true},
      {"value 1 on NT 4.0", CopyUnlessNt4Value, 4, 4, 1, 0, 0, 1, true},
      {"item 22 is 2", CopyUnlessNt4Item22, 4, 4, 7, 22, 2, 1, false},
      {"item 22 is 1", CopyUnlessNt4Item22, 4, 4, 7, 22, 1, 1, true},
      {"item 22 missing", CopyUnlessNt4Item22, 4, 4, 7, 0, 0, 0, false},
      {"item 22 on 2000", CopyUnlessNt4Item22, 5, 4, 7, 22, 2, 1, true},
      {"short value 3", CopyShortUnlessNt4Value, 4, 2, 3, 0, 0, 1, false},
      {"short value 3 on 2000", CopyShortUnlessNt4Value, 5, 2, 3, 0, 0, 1, true},
      {"item 293 is 3", CopyShortUnlessNt4Item293, 4, 2, 5, 293, 3, 1, false},
      {"item 293 is 0", CopyShortUnlessNt4Item293, 4, 2, 5, 293, 0, 1, true},
      {"zgb value 2", CopyZgbUnlessNt4Value, 4, 4, 2, 0, 0, 1, false},
      {"zgb item 22 missing", CopyZgbUnlessNt4Item22, 4, 2, 9, 0, 0, 0, false},
      {"zgb item 22 is 0", CopyZgbUnlessNt4Item22, 4, 2, 9, 22, 0, 1, true},
  };
  for (const Case& c : cases) {
    auto data = DataOn(c.major);
    DdmItemList list;
    if (c.other) list.AppendInt(c.other, c.otherValue);
    Bytes stored(c.width, 0x11), item = Int32(c.item);
    EXPECT_EQ(Call(c.cb, 3, stored, item, &list, "P", 0, data.get()), c.result) << c.name;
    LONG now = c.width == 2 ? Get16(stored, 0) : static_cast<LONG>(Get32(stored, 0));
    LONG before = c.width == 2 ? 0x1111 : 0x11111111;
    EXPECT_EQ(now, c.written ? c.item : before) << c.name;
    // Reads always copy.
    Bytes back = Int32(-1);
    EXPECT_EQ(Call(c.cb, 2, stored, back, &list, "P", 0, data.get()), 1) << c.name;
    EXPECT_EQ(static_cast<LONG>(Get32(back, 0)), now) << c.name;
  }
  Bytes shortStored(1, 0), item = Int32(1);
  EXPECT_EQ(Call(CopyShortUnlessNt4Value, 2, shortStored, item), 0);
}

TEST_F(DdmCallbacksNtTest, TwoBitFieldAndPackedBytes) {
  struct Case {
    DWORD stored;
    LONG item;
  } reads[] = {{0, 0}, {1u << 21, 1}, {1u << 22, 2}, {(1u << 21) | (1u << 22), 0}, {0xFF9FFFFF, 0}};
  for (const Case& c : reads) {
    Bytes stored(4), item = Int32(-1);
    Put32(stored, 0, c.stored);
    ASSERT_EQ(Call(ConvertTwoBitField, 2, stored, item), 1);
    EXPECT_EQ(static_cast<LONG>(Get32(item, 0)), c.item) << std::hex << c.stored;
  }
  const std::pair<LONG, DWORD> writes[] = {{0, 0x1}, {1, 0x200001}, {2, 0x400001}};
  for (const auto& [v, want] : writes) {
    Bytes stored(4), item = Int32(v);
    Put32(stored, 0, 0x600001);
    ASSERT_EQ(Call(ConvertTwoBitField, 3, stored, item), 1);
    EXPECT_EQ(Get32(stored, 0), want) << v;
  }
  Bytes stored(4), three = Int32(3);
  EXPECT_EQ(Call(ConvertTwoBitField, 3, stored, three), 0);

  DdmItemList list;
  Bytes packed(4), item = Int32(0);
  Put32(packed, 0, 0x030201);
  ASSERT_EQ(Call(SplitPackedBytes, 2, packed, item, &list, "P", 392), 1);
  EXPECT_EQ(Get32(item, 0), 1u);
  ASSERT_NE(FindItemValue(&list, 393), nullptr);
  EXPECT_EQ(FindItemValue(&list, 393)->Int(), 512);
  EXPECT_EQ(FindItemValue(&list, 394)->Int(), 196608);
  Bytes out(4, 0), low = Int32(0x1FF);
  ASSERT_EQ(Call(SplitPackedBytes, 3, out, low, &list, "P", 392), 1);
  EXPECT_EQ(Get32(out, 0), 0x0302FFu);
  EXPECT_EQ(Call(SplitPackedBytes, 3, out, low, &list, "P", 395), 0);
  EXPECT_EQ(Call(SplitPackedBytes, 2, packed, item, &list, "P", 393), 0);
}

Bytes MultiString(const std::vector<std::u16string>& strings, size_t extra = 0) {
  Bytes b(4);
  for (const std::u16string& s : strings) {
    for (char16_t c : s) b.insert(b.end(), {static_cast<BYTE>(c), static_cast<BYTE>(c >> 8)});
    b.insert(b.end(), {0, 0});
  }
  b.insert(b.end(), {0, 0});
  Put32(b, 0, static_cast<DWORD>(b.size() + extra));
  return b;
}

TEST_F(DdmCallbacksNtTest, MultiStringTablesConvertBothWays) {
  struct Case {
    const char* name;
    Bytes stored;
    int itemSize;
    std::vector<std::string> strings;
    Bytes back;  // the stored form written back
  };
  std::string gothic = plat::Utf16ToAnsi(u"ＭＳ ゴシック");
  const Case cases[] = {
      {"no strings", MultiString({}), 5, {}, MultiString({})},
      {"length 4", Bytes{4, 0, 0, 0}, 4, {}, Bytes{4, 0, 0, 0}},
      {"two", MultiString({u"Arial", u"ＭＳ ゴシック"}), static_cast<int>(5 + 6 + gothic.size() + 1), {"Arial", gothic},
       MultiString({u"Arial", u"ＭＳ ゴシック"})},
      {"length past end", MultiString({u"Arial"}, 100), 5 + 6, {"Arial"}, MultiString({u"Arial"})},
  };
  for (const Case& c : cases) {
    Bytes stored = c.stored, none;
    ASSERT_EQ(Call(ConvertMultiStringToAnsi, 0, stored, none), c.itemSize) << c.name;
    Bytes item(static_cast<size_t>(c.itemSize), 0xEE);
    ASSERT_EQ(Call(ConvertMultiStringToAnsi, 2, stored, item), 1) << c.name;
    EXPECT_EQ(Get32(item, 0), static_cast<DWORD>(c.itemSize)) << c.name;
    size_t at = 4;
    for (const std::string& s : c.strings) {
      EXPECT_EQ(TextAt(item, at), s) << c.name;
      at += s.size() + 1;
    }
    if (!c.strings.empty()) {
      EXPECT_EQ(item[at], 0) << c.name;
    }
    int storedSize = Call(ConvertMultiStringToAnsi, 1, none, item);
    Bytes back(static_cast<size_t>(storedSize), 0xEE);
    ASSERT_EQ(Call(ConvertMultiStringToAnsi, 3, back, item), 1) << c.name;
    EXPECT_EQ(back, c.back) << c.name;
  }
  Bytes small(3, 0), none;
  EXPECT_EQ(Call(ConvertMultiStringToAnsi, 0, small, none), 0);
}

TEST_F(DdmCallbacksNtTest, FontRecordAndSwitchedTexts) {
  Bytes stored(92, 0);
  Put32(stored, 0, static_cast<DWORD>(-16));
  Put32(stored, 16, 400);
  stored[20] = 1;
  stored[27] = 0x31;
  PutWide(stored, 28, u"ＭＳ 明朝");
  Bytes font(60, 0xEE);
  ASSERT_EQ(Call(ConvertLogFont, 2, stored, font), 1);
  EXPECT_EQ(static_cast<LONG>(Get32(font, 0)), -16);
  EXPECT_EQ(font[27], 0x31);
  EXPECT_EQ(TextAt(font, 28), plat::Utf16ToAnsi(u"ＭＳ 明朝"));
  Bytes back(92, 0xEE);
  ASSERT_EQ(Call(ConvertLogFont, 3, back, font), 1);
  EXPECT_EQ(back, stored);
  Bytes shortFont(59, 0);
  EXPECT_EQ(Call(ConvertLogFont, 2, stored, shortFont), 0);

  struct Case {
    DdmItemCallback7 cb;
    LONG s471, s472, s473;
    bool written;
  } cases[] = {
      {ConvertSwitchedText, 1, 0, 0, true},   {ConvertSwitchedText, 0, 0, 0, false},
      {ConvertSwitchedText2, 0, 1, 0, true},  {ConvertSwitchedText2, 0, 1, 1, false},
      {ConvertSwitchedText2, 1, 0, 1, false}, {ConvertSwitchedText2, 1, 1, 1, true},
  };
  for (const Case& c : cases) {
    DdmItemList list;
    list.AppendInt(471, c.s471);
    list.AppendInt(472, c.s472);
    list.AppendInt(473, c.s473);
    Bytes text(129, 0), field(258, 0x55);
    PutText(text, 0, "note");
    ASSERT_EQ(Call(c.cb, 3, field, text, &list), 1);
    EXPECT_EQ(WideAt(field, 0), c.written ? u"note" : u"");
    EXPECT_EQ(field[257], 0);
    Bytes read(129, 0xEE);
    ASSERT_EQ(Call(c.cb, 2, field, read, &list), 1);
    EXPECT_EQ(TextAt(read, 0), c.written ? "note" : "");
  }
}

TEST_F(DdmCallbacksNtTest, MarginsAndSpInformation) {
  Bytes stored(8 + 2 * 20, 0);
  Put32(stored, 0, 48);
  Put32(stored, 4, 2);
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 5; ++i) Put32(stored, 8 + 20 * r + 4 * i, static_cast<DWORD>(10 * r + i + 1));
  Bytes none;
  ASSERT_EQ(Call(ConvertPaperMargins, 0, stored, none), 44);
  Bytes item(44, 0xEE);
  ASSERT_EQ(Call(ConvertPaperMargins, 2, stored, item), 1);
  EXPECT_EQ(Get16(item, 8 + 18), 11);
  EXPECT_EQ(Get32(item, 8 + 18 + 2 + 12), 15u);
  Bytes back(48, 0xEE);
  ASSERT_EQ(Call(ConvertPaperMargins, 1, none, item), 48);
  ASSERT_EQ(Call(ConvertPaperMargins, 3, back, item), 1);
  EXPECT_EQ(back, stored);
  Put32(stored, 4, 50);  // a count past the stored records
  EXPECT_EQ(Call(ConvertPaperMargins, 0, stored, none), 44);

  Bytes sp(20 + 3, 0);
  PutWide(sp, 0, u"SPINFO");
  Put32(sp, 16, 3);
  sp[20] = 7;
  struct Case {
    const char* name;
    Bytes stored;
    int size;
  } sizes[] = {{"record", sp, 23}, {"header only", Bytes(19, 0), 0}, {"payload past end", Bytes(sp.begin(), sp.end() - 1), 22}};
  for (const Case& c : sizes) {
    Bytes s = c.stored;
    EXPECT_EQ(Call(ConvertSpInfo, 0, s, none), c.size) << c.name;
  }
  Bytes spItem(23, 0);
  ASSERT_EQ(Call(ConvertSpInfo, 2, sp, spItem), 1);
  EXPECT_EQ(spItem, sp);
}

TEST_F(DdmCallbacksNtTest, PaperByFormFollowsTheSpoolerForms) {
  plat::testing::PrinterSetup p("Office");
  p.Paper(270, "A1", 5940, 8410);
  p.Paper(900, "Poster", 5000, 7000);
  machine.AddPrinter(p);
  int a1 = FormPosition(u"Office", u"A1"), poster = FormPosition(u"Office", u"Poster");
  ASSERT_GT(a1, 66);
  ASSERT_GT(poster, 66);

  struct Read {
    const char* name;
    DdmItemCallback7 cb;
    WORD stored;
    int result;
    LONG item;
  } reads[] = {
      {"named form", ConvertPaperByForm, static_cast<WORD>(a1), 1, 270},
      {"form without paper", ConvertPaperByForm, static_cast<WORD>(poster), 0, -2},
      {"66th form", ConvertPaperByForm, 66, 1, 66},
      {"flat list", ConvertPaperByFlatList, static_cast<WORD>(poster), 0, -2},
      {"oem keeps unknown", ConvertPaperByForm3, static_cast<WORD>(poster), 1, poster},
      {"oem low index", ConvertPaperByForm3, 9, 1, 9},
      {"oem mapped", ConvertPaperByForm3Mapped, 186, 1, 258},
  };
  for (const Read& r : reads) {
    DdmItemList list;
    list.AppendInt(0x411, 0x205);
    Bytes stored(2), item = Int32(-2);
    Put16(stored, 0, r.stored);
    EXPECT_EQ(Call(r.cb, 2, stored, item, &list, "Office"), r.result) << r.name;
    // A failed read leaves the item as it was.
    EXPECT_EQ(static_cast<LONG>(Get32(item, 0)), r.result ? r.item : -2) << r.name;
  }

  struct Write {
    const char* name;
    DdmItemCallback7 cb;
    LONG paper;
    int result;
    WORD stored;
  } writes[] = {
      {"installed form", ConvertPaperByForm, 270, 1, static_cast<WORD>(a1)},
      {"form not installed", ConvertPaperByForm, 311, 0, 7},
      {"oem form not installed", ConvertPaperByForm3, 274, 1, 274},
      {"low paper unchanged", ConvertPaperByForm, 9, 1, 9},
      {"flat list form not installed", ConvertPaperByFlatList, 311, 0, 7},
  };
  for (const Write& w : writes) {
    DdmItemList list;
    list.AppendInt(0x411, 0x205);
    // A failed write leaves the stored form as it was (7).
    Bytes stored(2, 0), item = Int32(w.paper);
    Put16(stored, 0, 7);
    EXPECT_EQ(Call(w.cb, 3, stored, item, &list, "Office"), w.result) << w.name;
    EXPECT_EQ(Get16(stored, 0), w.result ? w.stored : 7) << w.name;
  }
  // The form name item wins over the paper table and is kept.
  DdmItemList named;
  named.AppendInt(0x411, 0x205);
  named.AppendText(0x13, "Poster");
  Bytes stored(2, 0), item = Int32(300);
  ASSERT_EQ(Call(ConvertPaperByForm, 3, stored, item, &named, "Office"), 1);
  EXPECT_EQ(Get16(stored, 0), poster);
  DdmItemList noModel;
  EXPECT_EQ(Call(ConvertPaperByForm, 2, stored, item, &noModel, "Office"), 0);
  EXPECT_EQ(Call(ConvertPaperByForm3, 2, stored, item, &noModel, "Nowhere"), 0);
}

TEST_F(DdmCallbacksNtTest, TrayPapersAddTheirNameItems) {
  plat::testing::PrinterSetup p("Trays");
  p.Paper(274, "長尺紙", 2100, 9000);
  machine.AddPrinter(p);
  int pos = FormPosition(u"Trays", u"長尺紙");
  ASSERT_GT(pos, 0);
  DdmItemList list;
  Bytes stored(2), item = Int32(0);
  Put16(stored, 0, static_cast<WORD>(pos));
  ASSERT_EQ(Call(ConvertTrayPaperA, 2, stored, item, &list, "Trays"), 1);
  EXPECT_EQ(Get32(item, 0), 274u);
  Put16(stored, 0, 'E');
  ASSERT_EQ(Call(ConvertTrayPaperB, 2, stored, item, &list, "Trays"), 1);
  EXPECT_EQ(Get32(item, 0), 272u);

  Bytes out(2, 0), paper = Int32(274);
  ASSERT_EQ(Call(ConvertTrayPaperA, 3, out, paper, &list, "Trays"), 1);
  EXPECT_EQ(Get16(out, 0), pos);
  std::string name;
  ASSERT_NE(FindItemValue(&list, 134), nullptr);
  ASSERT_NE(FindItemValue(&list, 186), nullptr);
  EXPECT_EQ(TextAt(FindItemValue(&list, 186)->bytes, 0), plat::Utf16ToAnsi(u"長尺紙"));
  DdmItemList other;
  Bytes unknown = Int32(500);
  ASSERT_EQ(Call(ConvertTrayPaperB, 3, out, unknown, &other, "Trays"), 1);
  EXPECT_EQ(Get16(out, 0), 500);
  EXPECT_EQ(FindItemValue(&other, 118), nullptr);
}

TEST_F(DdmCallbacksNtTest, UserFormSizes) {
  machine.AddPrinter(plat::testing::PrinterSetup("Forms"));
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterW(u"Forms", &h, nullptr));
  std::u16string name = u"ユーザー定義2";
  FORM_INFO_1W f{0, name.data(), {123400, 56700}, {0, 0, 123400, 56700}};
  ASSERT_TRUE(AddFormW(h, 1, reinterpret_cast<BYTE*>(&f)));
  ClosePrinter(h);
  struct Case {
    DdmItemCallback7 cb;
    DWORD id;
    int result;
    LONG item;
  } cases[] = {{ConvertUserFormWidth, 1312, 1, 1234}, {ConvertUserFormLength, 1322, 1, 567},
               {ConvertUserFormWidth, 1311, 1, 77},   {ConvertUserFormWidth, 1321, 0, 0}};
  for (const Case& c : cases) {
    Bytes stored(2), item = Int32(0);
    Put16(stored, 0, 77);
    EXPECT_EQ(Call(c.cb, 2, stored, item, nullptr, "Forms", c.id), c.result) << c.id;
    if (c.result) {
      EXPECT_EQ(static_cast<LONG>(Get32(item, 0)), c.item) << c.id;
    }
  }
}

TEST_F(DdmCallbacksNtTest, ZgbPaperByMapRowsAndUserForms) {
  plat::testing::PrinterSetup p("Zgb");
  p.Paper(400, "ZGB8100 ユーザー定義3", 1000, 2000);
  machine.AddPrinter(p);
  int pos = FormPosition(u"Zgb", u"ZGB8100 ユーザー定義3");
  ASSERT_GT(pos, 0);
  DdmItemList list;
  list.AppendText(kDdmIdDriverName, "Varendo ZGB 8100 PCL");
  list.AppendText(0x13, "SRA3");
  Bytes stored(2), item = Int32(0);
  Put16(stored, 0, 9);
  ASSERT_EQ(Call(ConvertZgbPaper, 2, stored, item, &list, "Zgb"), 1);
  EXPECT_EQ(Get32(item, 0), 9u);
  Put16(stored, 0, 77);
  ASSERT_EQ(Call(ConvertZgbPaper, 2, stored, item, &list, "Zgb"), 1);
  EXPECT_EQ(Get32(item, 0), 261u);
  Bytes user = Int32(264);
  ASSERT_EQ(Call(ConvertZgbPaper, 3, stored, user, &list, "Zgb"), 1);
  EXPECT_EQ(Get16(stored, 0), pos);
  Bytes missing = Int32(265);
  EXPECT_EQ(Call(ConvertZgbPaper, 3, stored, missing, &list, "Zgb"), 0);
}

// The printer object writes its items without the session's driver-name item: the printer's driver names the
// row then.
TEST_F(DdmCallbacksNtTest, ZgbPaperWithoutTheDriverNameItemTakesThePrintersDriver) {
  plat::testing::PrinterSetup p("Zgb2");
  p.Driver("Varendo ZGB 8100 PCL").Paper(400, "ZGB8100 ユーザー定義3", 1000, 2000);
  machine.AddPrinter(p);
  const int pos = FormPosition(u"Zgb2", u"ZGB8100 ユーザー定義3");
  ASSERT_GT(pos, 0);
  DdmItemList list;
  Bytes stored(2), user = Int32(264);
  ASSERT_EQ(Call(ConvertZgbPaper, 3, stored, user, &list, "Zgb2"), 1);
  EXPECT_EQ(Get16(stored, 0), pos);
  list.AppendText(0x13, "SRA3");
  Bytes item = Int32(0);
  Put16(stored, 0, 77);
  ASSERT_EQ(Call(ConvertZgbPaper, 2, stored, item, &list, "Zgb2"), 1);
  EXPECT_EQ(Get32(item, 0), 261u);
}

}  // namespace

namespace {

int CallRecord(DdmItemCallbackRecord cb, int op, DWORD id, Bytes& stored, Bytes& value, DdmItemList* list,
               CDdmDataBase* data, const char* printer = "P", int storedSize = -1) {
  DdmCallbackViewScope scope({stored.data(), stored.size(), value.data(), value.size(), data});
  DdmItemCallbackArgs a{printer, list, op, id, stored.empty() ? nullptr : stored.data(),
                        storedSize >= 0 ? storedSize : static_cast<int>(stored.size()), kKindInt,
                        value.empty() ? nullptr : value.data(), static_cast<int>(value.size()), 1, data};
  return cb(&a);
}

TEST_F(DdmCallbacksNtTest, HalftoneValuesReachTheirNeighbours) {
  auto data = DataOn(5);
  DdmDataBlock block;
  block.id = 5;
  block.buffer.assign(500, 0);
  block.size = 500;
  block.valid = 1;
  data->blocks().push_back(block);
  // Items 609 to 612 at 0, 100, 200, 300 of block 5; item 612's place is too close to the end for offset 96.
  const std::pair<DWORD, LONG> places[] = {{609, 0}, {610, 100}, {611, 200}, {612, 420}};
  for (const auto& [id, pos] : places)
    ASSERT_EQ(data->AccessItem(kDdmAccessRegister, nullptr,
                               Item(kDdmLocBlock, 5, id, kDdmClassInt, pos, 4, kStInt32)), 1);
  struct Case {
    DWORD id;
    size_t offset;
  } cases[] = {{0x301, 4}, {0x302, 96}, {0x303, 8}, {0x344 - 1, 92}};
  for (const Case& c : cases) {
    BYTE* b = data->blocks()[0].buffer.data();
    std::fill(b, b + 500, 0);
    Bytes stored(4, 0), value = Int32(0x55);
    ASSERT_EQ(CallRecord(PropagateHalftoneValue, 3, c.id, stored, value, nullptr, data.get()), 1) << std::hex << c.id;
    EXPECT_EQ(Get32(stored, 0), 0x55u);
    for (const auto& [id, pos] : places) {
      size_t at = static_cast<size_t>(pos) + c.offset;
      DWORD got = 0;
      if (at + 4 <= 500) std::memcpy(&got, b + at, 4);
      EXPECT_EQ(got, at + 4 <= 500 ? 0x55u : 0u) << std::hex << c.id << " " << std::dec << id;
    }
  }
  Bytes stored = Int32(9), value = Int32(0);
  ASSERT_EQ(CallRecord(PropagateHalftoneValue519, 2, 0x254, stored, value, nullptr, data.get()), 1);
  EXPECT_EQ(Get32(value, 0), 9u);
}

// Writing the user paper needs the model code: without it the write fails and the stored value stays.
TEST_F(DdmCallbacksNtTest, UserPaperWriteWithoutTheModelCodeFails) {
  DdmItemList none;
  Bytes stored = Int32(0x1111), value = Int32(7), item = Int32(0);
  EXPECT_EQ(Call(GuardUserPaperWow64, 3, stored, value, &none), 0);
  EXPECT_EQ(Get32(stored, 0), 0x1111u);
  EXPECT_EQ(Call(GuardUserPaperWow64, 2, stored, item, &none), 1);  // a read needs none
  EXPECT_EQ(Get32(item, 0), 0x1111u);
}

// Without the session's driver-name item the printer's driver decides: the one model's driver sends the value
// to item 522 alone.
TEST_F(DdmCallbacksNtTest, ModelHalftoneValueWithoutTheDriverNameItemTakesThePrintersDriver) {
  machine.AddPrinter(plat::testing::PrinterSetup("Ht").Driver(ddmcb::HalftoneSingleTargetDriver()));
  auto data = DataOn(5);
  DdmDataBlock block;
  block.id = 5;
  block.buffer.assign(400, 0);
  block.size = 400;
  block.valid = 1;
  data->blocks().push_back(block);
  const std::pair<DWORD, LONG> places[] = {{521, 0}, {522, 100}, {523, 200}, {524, 300}};
  for (const auto& [id, pos] : places)
    ASSERT_EQ(data->AccessItem(kDdmAccessRegister, nullptr,
                               Item(kDdmLocBlock, 5, id, kDdmClassInt, pos, 4, kStInt32)), 1);
  DdmItemList list;
  Bytes stored(4, 0), value = Int32(0x55);
  ASSERT_EQ(CallRecord(PropagateModelHalftoneValue, 3, 0x250, stored, value, &list, data.get(), "Ht"), 1);
  const BYTE* b = data->blocks()[0].buffer.data();
  for (const auto& [id, pos] : places) {
    DWORD got = 0;
    std::memcpy(&got, b + pos + 4, 4);
    EXPECT_EQ(got, id == 522 ? 0x55u : 0u) << id;
  }
}

TEST_F(DdmCallbacksNtTest, UiOpenSwitchFromPrinterData) {
  machine.AddPrinter(plat::testing::PrinterSetup("Ui").DataDword("TRAVUSK_UIOpen", 3));
  machine.AddPrinter(plat::testing::PrinterSetup("NoUi"));
  struct Case {
    const char* printer;
    int storedSize;
    int result;
    LONG item;
  } cases[] = {{"Ui", 0, 1, 3}, {"NoUi", 0, 0, 0}, {"NoUi", 4, 1, 8}};
  for (const Case& c : cases) {
    Bytes stored = Int32(8), value = Int32(0);
    EXPECT_EQ(CallRecord(ReadUiOpenSwitch, 2, 0x200, stored, value, nullptr, nullptr, c.printer, c.storedSize), c.result)
        << c.printer << c.storedSize;
    if (c.result) {
      EXPECT_EQ(static_cast<LONG>(Get32(value, 0)), c.item) << c.printer << c.storedSize;
    }
  }
}

TEST_F(DdmCallbacksNtTest, MultiStringRecordWithoutLength) {
  Bytes stored(32, 0);
  PutWide(stored, 0, u"ab");
  PutWide(stored, 6, u"cde");
  Bytes none;
  ASSERT_EQ(CallRecord(ConvertMultiStringRecord, 0, 0x292, stored, none, nullptr, nullptr), 7);
  Bytes item(7, 0xEE);
  ASSERT_EQ(CallRecord(ConvertMultiStringRecord, 2, 0x292, stored, item, nullptr, nullptr), 7);
  EXPECT_EQ(TextAt(item, 0), "ab");
  EXPECT_EQ(TextAt(item, 3), "cde");
  Bytes back(14, 0xEE);
  ASSERT_EQ(CallRecord(ConvertMultiStringRecord, 3, 0x292, back, item, nullptr, nullptr), 14);
  EXPECT_EQ(WideAt(back, 6), u"cde");
  Bytes empty(8, 0), out(4, 0);
  EXPECT_EQ(CallRecord(ConvertMultiStringRecord, 2, 0x292, empty, out, nullptr, nullptr), 0);
  Bytes tooSmall(3, 0);
  EXPECT_EQ(CallRecord(ConvertMultiStringRecord, 2, 0x292, stored, tooSmall, nullptr, nullptr), 0);
}

TEST_F(DdmCallbacksNtTest, ZgbTraysShiftOnNt4ForListedDrivers) {
  machine.AddPrinter(ddmtest::DriverPrinter("Shift", catalogue::DriverRow{"Varendo ZGB 8100 PCL", "V", "1", "PCL"}, "1.0.0.0"));
  machine.AddPrinter(ddmtest::DriverPrinter("Plain", catalogue::DriverRow{"Varendo ZGB 9900 PCL", "V", "2", "PCL"}, "1.0.0.0"));
  struct Case {
    const char* printer;
    DWORD major;
    WORD stored;
    LONG item;
  } reads[] = {{"Shift", 4, 8, 9}, {"Shift", 4, 7, 7}, {"Shift", 5, 8, 8}, {"Plain", 4, 8, 8}};
  for (const Case& c : reads) {
    auto data = DataOn(c.major);
    Bytes stored(2), value = Int32(0);
    Put16(stored, 0, c.stored);
    ASSERT_EQ(Call(ShiftZgbTray, 2, stored, value, nullptr, c.printer, 0x11B, data.get()), 1);
    EXPECT_EQ(static_cast<LONG>(Get32(value, 0)), c.item) << c.printer << c.major << " " << c.stored;
  }
  auto nt4 = DataOn(4);
  DdmItemList list;
  list.AppendInt(22, 1);
  Bytes stored(2), value = Int32(9);
  ASSERT_EQ(Call(ShiftZgbTray, 3, stored, value, &list, "Shift", 0x11B, nt4.get()), 1);
  EXPECT_EQ(Get16(stored, 0), 8);
  DdmItemList none;
  EXPECT_EQ(Call(ShiftZgbTray, 3, stored, value, &none, "Shift", 0x11B, nt4.get()), 0);
}

}  // namespace

namespace {

TEST_F(DdmCallbacksNtTest, Form256KeepsItsValueForListedModels) {
  plat::testing::PrinterSetup p("Many");
  // Enough papers of the printer's own that the spooler lists more than 256 forms.
  for (int i = 0; i < 160; ++i) p.Paper(1000 + i, "Sheet " + std::to_string(i), 1000 + i, 2000);
  machine.AddPrinter(p);
  ASSERT_GT(FormPosition(u"Many", u"Sheet 159"), 257);
  struct Case {
    const char* name;
    WORD model;
    int result;
  } cases[] = {
      {"listed model keeps 256", 1155, 1},
      {"other model of a listed family looks the form up", 0x48A, 0},
      {"family without the rule looks the form up", 0x105, 0},
  };
  for (const Case& c : cases) {
    DdmItemList list;
    list.AppendInt(0x411, c.model);
    Bytes stored(2), item = Int32(0);
    Put16(stored, 0, 256);
    EXPECT_EQ(Call(ConvertPaperByForm, 2, stored, item, &list, "Many"), c.result) << c.name;
    if (c.result) {
      EXPECT_EQ(Get32(item, 0), 256u) << c.name;
    }
  }
}

}  // namespace
