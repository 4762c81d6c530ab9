/*
 * Covers the Windows NT layouts of three related OEM driver models: their registrations, and how
 * items are read from the public devmode, its private part and the printer data. The fixture
 * installs a printer whose fields each hold a value that can be recognised, then creates the data
 * object on it. Tests run the item table for reading or writing and compare items with stored
 * bytes in both directions, including value maps, shared words and callbacks that update several
 * blocks. Each object belongs to the test, which must release it.
 */
#include "nt_layout_support.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/layouts/winnt/oem_nt_mono.h"

using namespace layouttest;

namespace {

constexpr DWORD kVersion = ddm::layouts::Version(1, 0, 0, 0);
const std::string kRZ2380 = catalogue::DriverName(catalogue::kLayoutRZ2380, 0);
const std::string kRZ3150 = catalogue::DriverName(catalogue::kLayoutRZ3150, 0);
const std::string kRZ2410 = catalogue::DriverName(catalogue::kLayoutRZ2410, 0);
constexpr size_t kPrivateBytes = 2000;

class NtOemMonoTest : public MachineNt {
 protected:
  // Blocks: DAT_GROUPA 7, DEV_Duplex 9, DEV_Feeder3 13, DEV_Feeder4 14, DEV_LCH 20, DAT_CompatibleMargin 42,
  // TBL_OutPaperTable 32.
  CDdmDataBase* Install(const std::string& printer, const std::string& driver, const Bytes& priv,
                        DWORD feeder = 0x00030008, std::vector<BYTE> outPapers = {}) {
    // The printer is filled in completely and added to the machine before Create, which needs to
    // find its data there.
    auto p = LayoutPrinter(printer, driver, "1.0.0.0", priv.v);
    p.Driver(driver, "1.0.0.0");
    p.Devmode("orientation", 2);
    p.Devmode("paper", 186);
    p.DataDword("DAT_GROUPA", 0x1234);
    // Two independent halves: the high word 9 reads as 1 through item 639, and the low word 1 must
    // survive when that item is written.
    p.DataDword("DEV_Duplex", 0x00090001);
    // By default the low word is 8, which item 627 reads as 1, and the high word is 3, which item
    // 626 reads as it is.
    p.DataDword("DEV_Feeder3", feeder);
    p.DataDword("DEV_Feeder4", feeder);
    p.DataDword("DEV_LCH", 1u << 19);
    p.DataDword("DAT_CompatibleMargin", 512);
    // An empty argument stands for the default table and not for an empty value. The default has
    // two UTF-16 names of 6 bytes each with their zeros, then 2 zero bytes that end the list, 14
    // in all.
    if (outPapers.empty()) {
      Bytes table(14);
      Wide(table, 0, "A4");
      Wide(table, 6, "B5");
      outPapers = table.v;
    }
    p.Data("TBL_OutPaperTable", REG_BINARY, outPapers);
    machine.AddPrinter(p);
    return Create(printer, driver, kVersion);
  }
  // The first model's private layout; `shift` is 8 for the third model from position 564 on.
  static Bytes Private(size_t shift = 0) {
    Bytes b(kPrivateBytes);
    // The word 0x0009 sets bits 0 and 3 for items 95 and 98. In 0x00200801, bit 0 is the inverted
    // item 173, bit 11 is item 151, and bit 21 set with bit 22 clear gives 1 for item 168. The
    // DWORDs at 408 and 412 pack two 16-bit items each.
    b.U16(0, 0x0009).Text(2, "user").U32(176, 0x00200801).U32(408, 0x0002FFFE).U32(412, 0x00070003);
    // The third model has these later fields 8 bytes further on, so the same items read the same
    // numbers in both models.
    b.U16(196, 'E').U16(268, 4).U16(564 + shift, 0x0008).U16(576 + shift, 77).U16(682 + shift, 12);
    // This byte does not follow the shift of 8: it moves by only 6, from 686 to 692, and is item
    // 329 in the first model but item 327 in the third.
    b.U8(shift ? 692 : 686, 200);
    return b;
  }
};

}  // namespace

// Both driver names of a model share one table and one item set, so their expected rows are equal.
TEST_F(NtOemMonoTest, RegistrationsAndRowCounts) {
  struct Case {
    const catalogue::DriverNameRange* names;
    int index;
    LONG itemSet;
    DdmCreator creator;
    const ddm::layouts::LayoutTable* table;
    size_t rows;
  } cases[] = {
      {&catalogue::kLayoutRZ2380, 0, 1, CreateRZ2380Data, &ddm::layouts::kRZ2380NtTable, 168},
      {&catalogue::kLayoutRZ3150, 0, 2, CreateRZ3150Data, &ddm::layouts::kRZ3150NtTable, 189},
      {&catalogue::kLayoutRZ3150, 1, 2, CreateRZ3150Data, &ddm::layouts::kRZ3150NtTable, 189},
      {&catalogue::kLayoutRZ2410, 0, 1, CreateRZ2410Data, &ddm::layouts::kRZ2410NtTable, 201},
      {&catalogue::kLayoutRZ2410, 1, 1, CreateRZ2410Data, &ddm::layouts::kRZ2410NtTable, 201},
  };
  for (const Case& c : cases) {
    const std::string driver = catalogue::DriverName(*c.names, c.index);
    const DdmDriverRegistration* reg = RegistrationFor(driver, kVersion);
    ASSERT_NE(reg, nullptr) << driver;
    EXPECT_EQ(reg->platform, kDdmPlatformNt);
    EXPECT_EQ(reg->minVersion, 0x01000000u);
    EXPECT_EQ(reg->itemSet, c.itemSet) << driver;
    EXPECT_EQ(reg->creator, c.creator) << driver;
    EXPECT_EQ(reg->locationCallback, &LocateOemLanguageDriverDataNt) << driver;
    EXPECT_EQ(ddm::layouts::CountRows(*c.table, kDdmAccessRegister, c.itemSet), c.rows) << driver;
  }
}

TEST_F(NtOemMonoTest, ReadsEachKindOfItem) {
  struct Case {
    // This has to remain a reference to the named constant, because the loop below picks its cases
    // by comparing addresses. With a copied string no case would match and nothing would be
    // checked.
    const std::string& driver;
    DWORD id;
    LONG value;
  } cases[] = {
      {kRZ2380, 7, 2},         // public
      {kRZ2380, 8, 258},       // stored paper codes mapped first
      {kRZ2410, 8, 258},
      {kRZ2380, 95, 1},        // word bit 0
      {kRZ2380, 98, 1},        // word bit 3
      {kRZ2380, 173, 0},       // bit 0 set, inverted
      {kRZ2380, 151, 4},       // bit 11 through 0->1, 1->4
      {kRZ2380, 168, 1},       // bits 21-22 = 01
      {kRZ2380, 115, 272},     // 'E'
      {kRZ2380, 120, 3},       // tray map 4 -> 3
      {kRZ2380, 230, 0xFFFE},  // low 16 bits
      {kRZ2380, 231, 3},
      {kRZ2380, 232, 7},       // high 16 bits
      {kRZ2380, 336, 0},       // word at 564 = 8: bit 0 clear
      {kRZ2380, 339, 1},       // bit 3
      {kRZ2380, 310, 77},
      {kRZ2380, 326, 120},     // tenths
      {kRZ2380, 329, 200},
      {kRZ2380, 613, 0x1234},  // DAT_GROUPA
      {kRZ2380, 639, 1},       // DEV_Duplex high word 9
      {kRZ2380, 627, 1},       // DEV_Feeder3 low word 8
      {kRZ2380, 626, 3},       // its high word
      {kRZ2380, 633, 1},       // DEV_LCH bit 19
      {kRZ2380, 603, 1},       // 512 -> 1
      {kRZ2410, 336, 0},
      {kRZ2410, 339, 1},
      {kRZ2410, 310, 77},
      {kRZ2410, 326, 120},
      {kRZ2410, 327, 200},
      {kRZ2410, 120, 3},
  };
  for (const std::string* driver : {&kRZ2380, &kRZ2410}) {
    // Only the third model has the later fields moved, so it alone gets the shifted private part.
    CDdmDataBase* d = Install("R" + *driver, *driver, Private(*driver == kRZ2410 ? 8 : 0));
    ASSERT_NE(d, nullptr) << *driver << std::hex << qvMFAPI_GetLastError();
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    for (const Case& c : cases) {
      if (&c.driver != driver) continue;
      EXPECT_EQ(IntOf(list, c.id), c.value) << c.driver << " item " << c.id;
    }
    EXPECT_EQ(TextOf(list, 99), "user");
    d->Release();
  }
}

// Writing looks the item up in the map and stores its code, and reading goes the other way, so
// item 7 is stored as 15 and returns as 7. Codes without a pair, such as 282 and 300, pass
// unchanged in both directions.
TEST_F(NtOemMonoTest, BinCodesMapBothWays) {
  struct Case {
    WORD stored;
    LONG item;
  } cases[] = {{15, 7}, {256, 1}, {259, 257}, {262, 4}, {282, 282}, {300, 300}};
  CDdmDataBase* d = Install("B", kRZ2380, Private());
  ASSERT_NE(d, nullptr);
  for (const Case& c : cases) {
    DdmItemList change;
    change.AppendInt(13, c.item);
    EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &change, 1), 1);
    Bytes dm(0);
    dm.v = DevmodeOf(d);
    // Offset 56 is the default source field of the public ANSI devmode, so this sees the code as
    // stored, before the read map is applied.
    EXPECT_EQ(dm.Get16(56), c.stored) << c.item;
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 13), c.item) << c.stored;
  }
  d->Release();
}

// Covers the two stages of a write: RunItemTable changes the devmode and blocks held by the
// object, and Save then takes the blocks to the printer data.
TEST_F(NtOemMonoTest, WritesFieldsAndSavesBlocks) {
  CDdmDataBase* d = Install("W", kRZ2380, Private());
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  changes.AppendInt(173, 1);     // inverted: clears bit 0
  // The field holds the item divided by ten, so the last digit of 1234 is lost and reading it
  // again would give 1230.
  changes.AppendInt(326, 1234);  // stored 123
  changes.AppendInt(232, 0x55);
  changes.AppendInt(613, 0x4321);
  changes.AppendInt(639, 0);  // high word 1
  changes.AppendText(99, "new user");
  changes.AppendText(133, "Form");  // UTF-16 on Windows NT
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  const std::vector<BYTE> dm = DevmodeOf(d);
  Bytes out(0);
  // The WORD at 36 of the devmode is the size of its public part, and the private part begins
  // right behind it. From here on, offsets are those used in Private().
  out.v.assign(dm.begin() + (dm.at(36) | dm.at(37) << 8), dm.end());
  EXPECT_EQ(out.Get16(176) & 1, 0);
  EXPECT_EQ(out.Get16(682), 123);
  // Item 232 is the high half of the DWORD at 412, which lies at 414 in little-endian order.
  EXPECT_EQ(out.Get16(414), 0x55);
  EXPECT_EQ(out.Get16(412), 3) << "the low half of the shared word stays";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&out.v.at(2))), "new user");
  // Item 99 above is kept as ANSI, but this name is stored as wide characters at 302, so the two
  // need different ways of reading.
  EXPECT_EQ(WideAt(out.v, 302, 16), "Form");
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  const std::vector<BYTE> group = PrinterData("W", "DAT_GROUPA");
  ASSERT_EQ(group.size(), 4u);
  EXPECT_EQ(group[0] | group[1] << 8, 0x4321);
  const std::vector<BYTE> duplex = PrinterData("W", "DEV_Duplex");
  ASSERT_EQ(duplex.size(), 4u);
  // Writing 0 to item 639 stores 1 in the high word, the reverse of the map that reads 9 as 1.
  EXPECT_EQ(duplex[2] | duplex[3] << 8, 1);
  EXPECT_EQ(duplex[0] | duplex[1] << 8, 1) << "the other half stays";
}

TEST_F(NtOemMonoTest, FirstDescriptorOfAnIdWins) {
  // Stored low word 2: the first model's map (8->1, 2->0) reads 0; the second model's own descriptor
  // (1->0, 8->1) has no pair and reads 2; the third model walks its first 627 and 630 (8->1, 2->0).
  struct Case {
    const std::string& driver;
    LONG item627, item630;
  } cases[] = {{kRZ2380, 0, -999999}, {kRZ3150, 2, 2}, {kRZ2410, 0, 0}};
  int n = 0;
  for (const Case& c : cases) {
    CDdmDataBase* d = Install("D" + std::to_string(n++), c.driver, Private(c.driver == kRZ2410 ? 8 : 0), 2);
    ASSERT_NE(d, nullptr) << c.driver;
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    // The value -999999 is what IntOf returns for an item the list does not have: the first model
    // delivers no item 630.
    EXPECT_EQ(IntOf(list, 627), c.item627) << c.driver;
    EXPECT_EQ(IntOf(list, 630), c.item630) << c.driver;
    size_t count627 = 0;
    // Further descriptors with the same id must not add a second entry, so the list holds item 627
    // exactly once.
    for (size_t i = 0; i < list.Count(); ++i) count627 += list.At(i)->accessId == 627;
    EXPECT_EQ(count627, 1u) << c.driver;
    d->Release();
  }
}

// Item 455 is a block of nine WORDs, one for each source. Writing it together with items 13 and
// 120 puts the stored tray code into the entry of the chosen source and leaves the rest as given.
TEST_F(NtOemMonoTest, SourceTableTakesTheTrayOfTheChosenSource) {
  // Item 13 = 257 is the fifth source; item 120 goes in as its stored code.
  struct Case {
    const std::string& driver;
    LONG source, tray;
    WORD fifth;
  } cases[] = {{kRZ3150, 257, 3, 4}, {kRZ3150, 257, 7, 0x5555}, {kRZ2410, 257, 7, 7},
               {kRZ2410, 5, 3, 0x5555}, {kRZ2410, 257, 4, 5}};
  CDdmDataBase* objects[] = {Install("S1", kRZ3150, Private()), Install("S2", kRZ2410, Private(8))};
  ASSERT_NE(objects[0], nullptr);
  ASSERT_NE(objects[1], nullptr);
  for (const Case& c : cases) {
    // The comparison gives 0 or 1 and so picks the second or third model's object.
    CDdmDataBase* d = objects[c.driver == kRZ2410];
    // The filling 0x55 makes an untouched entry read 0x5555. Each case sends a fresh table, so the
    // result of the previous one cannot leak in.
    Bytes table(18, 0x55);
    DdmItemList changes;
    changes.Append(455, kDdmClassBlock, table.v.data(), 18);
    changes.AppendInt(13, c.source);
    changes.AppendInt(120, c.tray);
    d->RunItemTable(kDdmAccessWrite, &changes, 1);
    DdmItemList back;
    d->RunItemTable(kDdmAccessRead, &back, 1);
    const DdmItemValue* v = back.Find(455);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->size(), 18u);
    // The fifth entry lies at bytes 8 and 9. Tray 3 arrives there as code 4 and tray 4 as code 5.
    // Tray 7 leaves the entry alone in the second model but is stored as 7 in the third, and
    // source 5 does not touch it.
    EXPECT_EQ(v->bytes[8] | v->bytes[9] << 8, c.fifth) << c.driver << " " << c.tray;
    EXPECT_EQ(v->bytes[0] | v->bytes[1] << 8, 0x5555);
  }
  CDdmDataBase* d = objects[0];
  Bytes table(18);
  // The tray callback depends on the source in the same change list, so the write fails as a whole
  // when item 13 is left out.
  DdmItemList without13;
  without13.Append(455, kDdmClassBlock, table.v.data(), 18);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &without13, 1), 0) << "item 13 is needed";
  objects[0]->Release();
  objects[1]->Release();
}
TEST_F(NtOemMonoTest, HalftoneValuesReachEveryResolution) {
  struct Case {
    const std::string& driver;
    DWORD id;
    size_t position;
    DWORD own;  // 608 (block 5) or 607 (block 38)
  } cases[] = {{kRZ2380, 769, 4, 608}, {kRZ2380, 772, 92, 608}, {kRZ2410, 832, 4, 607}, {kRZ2410, 833, 96, 607}};
  CDdmDataBase* objects[] = {Install("H1", kRZ2380, Private()), Install("H2", kRZ2410, Private(8))};
  ASSERT_NE(objects[0], nullptr);
  ASSERT_NE(objects[1], nullptr);
  LONG value = 0x0BADCAF0;
  for (const Case& c : cases) {
    CDdmDataBase* d = objects[c.driver == kRZ2410];
    DdmItemList changes;
    // Each case writes a new number, so a value left over from an earlier case cannot make the
    // check pass.
    changes.AppendInt(c.id, ++value);
    EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1) << c.id;
    DdmItemList back;
    d->RunItemTable(kDdmAccessRead, &back, 1);
    EXPECT_EQ(IntOf(back, c.id), value);
    // Four blocks are common to both models; the fifth is the one the model itself uses, 608 for
    // the first and 607 for the third.
    for (DWORD block : {612u, 611u, 610u, 609u, c.own}) {
      const DdmItemValue* v = back.Find(block);
      ASSERT_NE(v, nullptr) << block;
      ASSERT_GE(v->size(), c.position + 4) << block;
      LONG got = 0;
      // The four bytes are copied out because a byte vector must not be read through a LONG
      // pointer.
      std::memcpy(&got, v->bytes.data() + c.position, 4);
      EXPECT_EQ(got, value) << c.id << " into " << block;
    }
  }
  objects[0]->Release();
  objects[1]->Release();
}

// The stored UTF-16 list becomes ANSI strings that each end in a zero. The extra zero that closes
// the stored list is not carried over, so 14 stored bytes give 6.
TEST_F(NtOemMonoTest, OutPaperTableReadsAsAnsiStringsWithinTheValue) {
  struct Case {
    std::vector<BYTE> stored;
    // Expected strings are built with an explicit length, because the zeros inside them would
    // otherwise end the literal early. In the second case the lone fifth byte is half a character
    // and is dropped.
    std::string item;
  } cases[] = {
      {{'A', 0, '4', 0, 0, 0, 'B', 0, '5', 0, 0, 0, 0, 0}, std::string("A4\0B5\0", 6)},
      {{'A', 0, '4', 0, 'B'}, std::string("A4\0", 3)},  // no terminator, odd length: cut at the value's end
  };
  int n = 0;
  for (const Case& c : cases) {
    CDdmDataBase* d = Install("T" + std::to_string(n++), kRZ2380, Private(), 0x00030008, c.stored);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    const DdmItemValue* v = list.Find(658);
    ASSERT_NE(v, nullptr) << n;
    EXPECT_EQ(std::string(v->bytes.begin(), v->bytes.end()), c.item) << n;
    d->Release();
  }
}
