/*
 * Runs the NT item tables A, A2 and RZ1170, and row 3 of table B, against printers of a simulated
 * Windows 2000 machine. The fixture plants known bytes in the private DEVMODE part and in the
 * printer's values, adds the printer, and only then creates the data object that reads them.
 * RunItemTable fills an item list that the tests compare with the planted bytes. The write test
 * saves, releases its object and creates a second one, so its last checks see what the printer
 * kept.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "nt_layout_support.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"

using namespace layouttest;
using namespace ddm::layouts;

namespace {

// Table B of row 3 (item set 2) only serves the second halftone record's test.
enum class Layout { kA, kA2, kRZ1170, kBRow3 };

// RZ1170 takes the default branch: its driver name comes from the catalogue, the others from their
// row number.
std::string DriverOf(Layout l) {
  switch (l) {
    case Layout::kA:
      return ZorvekNtDriverName(1);
    case Layout::kA2:
      return ZorvekNtDriverName(8);
    case Layout::kBRow3:
      return ZorvekNtDriverName(3);
    default:
      return catalogue::DriverName(catalogue::kLayoutRZ1170, 0);
  }
}

// UTF-16 string list {size, strings, closing zero}.
std::vector<BYTE> WideListValue(const std::vector<std::string>& strings) {
  std::vector<BYTE> tail;
  for (const std::string& s : strings) {
    // Each character becomes two bytes, low byte first. {"A4"} gives 41 00 34 00, the terminator
    // 00 00 and the closing 00 00: 8 bytes, with no size word in front.
    for (char c : s) tail.insert(tail.end(), {static_cast<BYTE>(c), 0});
    tail.insert(tail.end(), {0, 0});
  }
  tail.insert(tail.end(), {0, 0});
  return tail;
}

// Low byte first, as a REG_DWORD is stored: 0x9FFFF becomes FF FF 09 00.
std::vector<BYTE> Dword(DWORD v) { return {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)}; }

class NtOemATest : public MachineNt {
 protected:
  // A printer of the layout's driver; `tail` true places the text fields where table A has them.
  CDdmDataBase* Install(const std::string& printer, Layout l, size_t privateSize = 6000,
                        const std::vector<std::string>& missing = {}) {
    const std::string driver = DriverOf(l);
    auto p = LayoutPrinter(printer, driver, "1.0.0.0", Private(l, privateSize).v);
    p.Driver(driver, "1.0.0.0");
    p.Devmode("source", 259);
    // Values named in `missing` are left out here, which is how MissingPrinterValues takes one
    // value at a time away from an otherwise complete printer.
    auto add = [&](const std::string& name, std::vector<BYTE> bytes, DWORD type = REG_BINARY) {
      if (std::find(missing.begin(), missing.end(), name) == missing.end()) p.Data(name, type, bytes);
    };
    for (const char* ht : {"DAT_CurDevHTInfo200", "DAT_CurDevHTInfo240", "DAT_CurDevHTInfo300",
                           "DAT_CurDevHTInfo400", "DAT_CurDevHTInfo600", "DAT_CurDevHTInfo1200"}) {
      // The first byte is the length of the value's name: 19 for the names with three digits, 20
      // for the one ending in 1200. Item 592 reads it back as 19, at position 4 of the block
      // because a 4-byte header precedes the record.
      std::vector<BYTE> record(132, 0);
      record[0] = static_cast<BYTE>(std::string(ht).size());
      add(ht, record);
    }
    add("TBL_TTSubstTable", WideListValue({"Arial", "Mincho"}));
    add("DAT_FormHistory", WideListValue({"A4"}));
    add("PALMInfo", {1, 2, 3});
    add("TBL_PresetTable", {4, 5});
    add("TBL_OutPaperTable", {6});
    // 0xB0001 tells the maps apart: item 541 reads it as 1 through tables A and RZ1170, while A2
    // has no pair for it and returns the number unchanged.
    add("DEV_Duplex", Dword(0xB0001), REG_DWORD);
    add("DEV_LCS", Dword(0x9138B), REG_DWORD);
    add("DAT_AddForms", Dword(77), REG_DWORD);
    add("DAT_PrinterFontJIS78", Dword(256), REG_DWORD);
    machine.AddPrinter(p);
    // The printer must be on the machine before this call, which reads its DEVMODE. The result is
    // null on failure; otherwise the caller has to Release it.
    return Create(printer, driver, Version(1, 0, 0, 0));
  }
  static Bytes Private(Layout l, size_t size) {
    Bytes b(size);
    const bool a = l == Layout::kA;
    // Word at 176: bits 0 (item 92), 11 (103, 1026), 13 (105), 22 (1024 = 2); word at 564: bit 11 only.
    b.U32(176, 1u << 0 | 1u << 11 | 1u << 13 | 1u << 22).U32(564, 1u << 11);
    // 0xFFFE is -2 as a signed 16-bit number, which is what item 178 must give; zero extension
    // would show 65534.
    b.U16(556, 0xFFFE).U16(278, 3);
    // The 100 characters fill bytes 788 to 987, past the start of the next field. "after" must
    // therefore be written second, over them. No terminator stands between the two, so item 233
    // ends where its own byte limit ends it.
    Wide(b, 788, std::string(100, 'x'));
    Wide(b, a ? 964 : 924, "after");
    // The guard keeps the write inside a short private part, such as the 2000 bytes of
    // TableANeedsTheLongPrivatePart.
    if (size > 5930) b.U16(5928, 42);
    // An RZ1170 part of 6000 bytes holds 42 at 5928 and 43 at 1784, so reading 43 for item 273
    // proves which position its table uses.
    if (l == Layout::kRZ1170) b.U16(1784, 43);
    return b;
  }
  static void Read(CDdmDataBase* d, DdmItemList* list) { EXPECT_EQ(d->RunItemTable(kDdmAccessRead, list, 1), 1); }
};

}  // namespace

TEST_F(NtOemATest, DescriptorAndBlockCounts) {
  struct Case {
    const LayoutTable* table;
    size_t rows;
  } cases[] = {{&kZorvekNtTableA, 258}, {&kZorvekNtTableA2, 262}, {&kZorvekNtTableRZ1170, 258}};
  for (const Case& c : cases)
    for (int access : {kDdmAccessRead, kDdmAccessWrite, kDdmAccessRegister})
      EXPECT_EQ(CountRows(*c.table, access, 7), c.rows) << c.rows;
  // The derived tables keep table A's item callbacks.
  for (const LayoutTable* t : {&kZorvekNtTableA2, &kZorvekNtTableRZ1170})
    for (const LayoutRow& row : t->rows)
      for (const LayoutRow& base : kZorvekNtTableA.rows)
        if (base.d.accessId == row.d.accessId) {
          // Rows are paired by access id, so a row that exists only in the derived table is not
          // compared with anything.
          EXPECT_EQ(row.d.callback.seven, base.d.callback.seven) << row.d.accessId;
          EXPECT_EQ(row.d.callback.record, base.d.callback.record) << row.d.accessId;
        }
  size_t callbacks = 0;
  for (const LayoutRow& row : kZorvekNtTableA.rows) callbacks += row.d.callback ? 1 : 0;
  EXPECT_EQ(callbacks, 22u);
}

TEST_F(NtOemATest, ReadsBitsMapsAndBlocks) {
  struct Case {
    DWORD id;
    LONG a, a2, rz1170;
  } cases[] = {
      {92, 0, 0, 0},              // bit 0 read inverted
      {103, 1, 1, 1},             // bit 11
      {105, 8, 8, 8},             // bit 13 as 8
      {1024, 2, 2, 2},            // bits 21-22
      {1026, 4, 4, 4},            // bit 11 of the word at 176, mapped
      {1027, 4, 4, 4},            // bit 11 of the word at 564
      {359, 1, 1, 1},
      {13, 259, 259, 259},        // dmDefaultSource through ShortAsIntItem
      {178, -2, -2, -2},          // ShortAsIntItem
      {141, 2, 2, 2},             // 3 -> 2 in both maps
      {541, 1, 0xB0001, 1},       // table A2 lacks the last pair
      {551, 1, 1, 1},
      {533, 0, 0, 0},             // no "DEV_Feeder2": zeroed block, no pair
      {513, 77, 77, 77},
      {514, 1, 1, 1},             // 256 -> 1
      {273, 42, -999999, 43},
      {592, 19, 19, 19},          // halftone value at position 4 of block 5
  };
  CDdmDataBase* a = Install("A", Layout::kA);
  CDdmDataBase* a2 = Install("A2", Layout::kA2);
  CDdmDataBase* rz = Install("RZ", Layout::kRZ1170);
  ASSERT_NE(a, nullptr) << std::hex << qvMFAPI_GetLastError();
  ASSERT_NE(a2, nullptr) << std::hex << qvMFAPI_GetLastError();
  ASSERT_NE(rz, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList la, la2, lrz;
  Read(a, &la);
  Read(a2, &la2);
  Read(rz, &lrz);
  // One list of ids serves the three tables, so a row that drifts in a derived table shows up
  // beside table A's value. With bits 0, 11, 13 and 22 set, item 1024 sees bits 21 and 22 as
  // binary 10, hence 2.
  for (const Case& c : cases) {
    EXPECT_EQ(IntOf(la, c.id), c.a) << c.id;
    EXPECT_EQ(IntOf(la2, c.id), c.a2) << c.id;
    EXPECT_EQ(IntOf(lrz, c.id), c.rz1170) << c.id;
  }
  // Item 233: at most 170 (table A) or 130 bytes of UTF-16 text; the fields behind it 40 bytes lower.
  EXPECT_EQ(TextOf(la, 233).size(), 85u);
  // 130 bytes hold 65 two-byte characters, as table A's 170 bytes hold 85.
  EXPECT_EQ(TextOf(la2, 233).size(), 65u);
  EXPECT_EQ(TextOf(lrz, 233).size(), 65u);
  for (const DdmItemList* l : {&la, &la2, &lrz}) EXPECT_EQ(TextOf(*l, 235), "after");
  // Blocks only table A2 names.
  for (DWORD id : {521u, 523u, 524u, 534u, 535u}) {
    EXPECT_NE(la2.Find(id), nullptr) << id;
    EXPECT_EQ(la.Find(id), nullptr) << id;
  }
  // String lists as ANSI items.
  const DdmItemValue* subst = la.Find(528);
  ASSERT_NE(subst, nullptr);
  // 5 is the 4-byte size word plus the closing zero; "Arial" and "Mincho" take 6 and 7 bytes with
  // their terminators, 18 in all.
  ASSERT_EQ(subst->size(), 5u + 6u + 7u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(subst->bytes.data()) + 4, 13), std::string("Arial\0Mincho\0", 13));
  const DdmItemValue* history = la2.Find(517);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->size(), 8u);
  a->Release();
  a2->Release();
  rz->Release();
}

TEST_F(NtOemATest, TableANeedsTheLongPrivatePart) {
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(Install("Short", Layout::kA, 2000), nullptr);
  CDdmDataBase* a2 = Install("Short2", Layout::kA2, 2000);
  CDdmDataBase* rz = Install("Short3", Layout::kRZ1170, 2000);
  EXPECT_NE(a2, nullptr);
  EXPECT_NE(rz, nullptr);
  // EXPECT_NE does not stop the test, so either pointer may still be null here.
  if (a2) a2->Release();
  if (rz) rz->Release();
  // A printer whose DEVMODE cannot be read.
  qvMFAPI_SetLastError(0);
  // The error code was set back to 0 first, since the failed "Short" printer could have left one
  // behind.
  EXPECT_EQ(Create("Nowhere", DriverOf(Layout::kA), Version(1, 0, 0, 0)), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrRead);
}

TEST_F(NtOemATest, WritesFieldsAndBlocksAndSavesThem) {
  CDdmDataBase* d = Install("W", Layout::kA2);
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  changes.AppendInt(92, 1);       // clears bit 0
  changes.AppendInt(1024, 1);     // bit 21 only
  changes.AppendInt(13, 0x10007); // low 16 bits
  changes.AppendInt(541, 1);      // first pair: 0x9FFFF
  changes.AppendInt(592, 0x1234); // also into the halftone blocks of items 521 to 524
  // The length 11 takes in the literal's own terminator, which serves as the closing zero of the
  // list.
  const std::string list("B5\0Letter\0", 11);
  // The size word counts itself, the 11 list bytes and one more zero: 16, the length of the whole
  // item.
  std::vector<BYTE> item = Dword(static_cast<DWORD>(5 + list.size()));
  item.insert(item.end(), list.begin(), list.end());
  item.push_back(0);
  changes.Append(517, kDdmClassBlock, item.data(), static_cast<int>(item.size()));
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  DdmItemList back;
  Read(d, &back);
  EXPECT_EQ(IntOf(back, 92), 1);
  EXPECT_EQ(IntOf(back, 1024), 1);
  // Items 113 and 114 look at the two bits of item 1024 one by one, so they show that writing 1
  // also cleared bit 22, which the fixture had set.
  EXPECT_EQ(IntOf(back, 113), 1);  // bit 21
  EXPECT_EQ(IntOf(back, 114), 0);  // bit 22
  EXPECT_EQ(IntOf(back, 13), 7);
  for (DWORD id : {521u, 522u, 523u, 524u}) {
    const DdmItemValue* block = back.Find(id);
    ASSERT_NE(block, nullptr) << id;
    ASSERT_GE(block->size(), 8u) << id;
    EXPECT_EQ(Get32(block->bytes.data() + 4), 0x1234u) << id;
  }
  // Save has to come before Release; the checks below read the printer's values and then a fresh
  // object, not this one.
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  EXPECT_EQ(PrinterData("W", "DEV_Duplex"), Dword(0x9FFFF));
  EXPECT_EQ(PrinterData("W", "DAT_FormHistory"), WideListValue({"B5", "Letter"}));
  CDdmDataBase* again = Create("W", DriverOf(Layout::kA2), Version(1, 0, 0, 0));
  ASSERT_NE(again, nullptr);
  DdmItemList saved;
  Read(again, &saved);
  EXPECT_EQ(IntOf(saved, 92), 1);
  EXPECT_EQ(IntOf(saved, 13), 7);
  EXPECT_EQ(IntOf(saved, 541), 1);
  again->Release();
}

TEST_F(NtOemATest, MissingPrinterValues) {
  struct Case {
    std::string value;
    bool created;
    DWORD id;
    size_t itemSize;  // 0: the item is not read
  } cases[] = {
      {"DAT_FormHistory", true, 517, 4},  // the empty list
      {"PALMInfo", true, 1394, 0},
      {"DEV_Duplex", true, 541, 4},       // a 32-bit value reads as 0
      {"DAT_CurDevHTInfo300", true, 522, 136},  // default halftone contents
      {"TBL_TTSubstTable", true, 528, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A new printer name for each case keeps the values of an earlier case out of the next one.
    CDdmDataBase* d = Install("M" + std::to_string(n++), Layout::kA, 6000, {c.value});
    EXPECT_EQ(d != nullptr, c.created) << c.value << std::hex << " " << qvMFAPI_GetLastError();
    if (!d) continue;
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    const DdmItemValue* item = list.Find(c.id);
    // An item that was not read counts as size 0. The 136 bytes expected for the halftone block
    // are its 4-byte header and a 132-byte record.
    EXPECT_EQ(item ? item->size() : 0, c.itemSize) << c.value;
    d->Release();
  }
}

TEST_F(NtOemATest, SecondHalftoneRecordReachesItem519) {
  CDdmDataBase* d = Install("H", Layout::kBRow3);
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  struct Case {
    DWORD id;
    size_t at;
  } cases[] = {{596, 4}, {597, 96}, {598, 8}, {599, 92}};
  DdmItemList changes;
  // Each value carries its own offset, for example 0x5060 for item 597 at 96, so two swapped
  // positions cannot go unnoticed.
  for (const Case& c : cases) changes.AppendInt(c.id, static_cast<LONG>(0x5000 + c.at));
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  DdmItemList back;
  Read(d, &back);
  const DdmItemValue* record = back.Find(519);
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->size(), 136u);
  for (const Case& c : cases) {
    EXPECT_EQ(IntOf(back, c.id), static_cast<LONG>(0x5000 + c.at)) << c.id;
    EXPECT_EQ(Get32(record->bytes.data() + c.at), 0x5000 + c.at) << c.id;
  }
  // The first record's blocks keep their values.
  for (DWORD id : {521u, 522u, 523u, 524u}) {
    const DdmItemValue* other = back.Find(id);
    ASSERT_NE(other, nullptr) << id;
    // 0x5004 is what item 596 wrote at offset 4 of item 519; finding it at the same offset here
    // would mean that the write reached the wrong record.
    EXPECT_NE(Get32(other->bytes.data() + 4), 0x5004u) << id;
  }
  d->Release();
}
