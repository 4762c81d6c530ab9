/*
 * Checks two related OEM layouts for Windows NT, called F and F2 in the tests, which seven drivers
 * share through item sets. F has fixed field positions, whereas F2 puts many of its private rows
 * elsewhere on system version 4 than on version 5. Some tests compare the descriptors of the
 * tables directly; others install a printer, create its data object and run reads and writes
 * through it. The system version has to be chosen before the object is created, because the
 * creation already depends on it.
 */
#include "nt_oem_support.h"
#include "settingslib/catalogue/oemd_drivers.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/layouts/winnt/oem_nt_language.h"

using namespace layouttest;
using ddm::layouts::CountRows;
using ddm::layouts::kRZ3710NtTable;
using ddm::layouts::RZ3740NtTable;

namespace {

// One registered driver with what its registration should hold. NameOf turns the names and index
// into the driver name, and lineF2 tells which of the two creators is expected.
struct Driver {
  const catalogue::DriverNameRange* names;
  int index;
  LONG itemSet;
  bool lineF2;
};

// Tests pick drivers by position, so the order must stay: entries 0 to 2 are F with item sets 1 to
// 3, entries 3 to 6 are F2 with sets 10 to 13.
const Driver kDrivers[] = {
    {&catalogue::kLayoutRZ3710, 0, 1, false},  {&catalogue::kLayoutRZ3710, 1, 2, false},
    {&catalogue::kLayoutRZ3710, 2, 3, false},  {&catalogue::kLayoutRZ3740, 0, 10, true},
    {&catalogue::kLayoutRZ3740, 1, 11, true},  {&catalogue::kLayoutRZ3740, 2, 12, true},
    {&catalogue::kLayoutRZ3740, 3, 13, true},
};

std::string NameOf(const Driver& d) { return catalogue::DriverName(*d.names, d.index); }

class NtOemFTest : public MachineNt {
 protected:
  CDdmDataBase* Install(const std::string& printer, const Driver& d, const Bytes& priv) {
    // Feeder value 0xD0003 reads as 3 through item 535 and 0x50003 as 1 through item 533. Bit 22
    // of DAT_JobOwnerType makes item 557 read 0.
    return InstallOem(machine, printer, NameOf(d), priv,
                      {Dword("DEV_Feeder4", 0xD0003), Dword("DEV_Feeder2", 0x50003),
                       Dword("DAT_JobOwnerType", 0x400000), Dword("DEV_MPCOMPATIBLE", 0xD1F41),
                       Dword("TBL_PresetLanguage", 17)});
  }
  // Bit 16 of the words at 176 and 568, the fields at 278 and 662, item 263 at each place it can lie.
  static Bytes Private(size_t bytes) {
    Bytes b(bytes);
    // Each pair tells the two places of a moved item apart. Bit 16 is set at 176 but clear at 568,
    // and 278 holds 3 where 662 holds 5, so the value read shows which place was used.
    b.U32(176, 0x10800).U32(568, 0x800).U16(278, 3).U16(662, 5);
    b.U32(1944, 0x00020001).U32(1912, 0x00040003);
    // The third place of item 263 exists only in the long form of the private part; a buffer of
    // 3800 bytes ends well before it.
    if (bytes > 6020) b.U32(6016, 0x00060005);
    return b;
  }
};

}  // namespace

TEST_F(NtOemFTest, RegistrationRows) {
  for (const Driver& d : kDrivers) {
    const DdmDriverRegistration* r = RegistrationFor(NameOf(d), ddm::layouts::Version(1, 0, 0, 0));
    ASSERT_NE(r, nullptr) << NameOf(d);
    EXPECT_EQ(r->itemSet, d.itemSet);
    EXPECT_EQ(r->platform, kDdmPlatformNt);
    EXPECT_EQ(r->creator, d.lineF2 ? CreateRZ3740Data : CreateRZ3710Data) << d.itemSet;
    EXPECT_EQ(r->locationCallback, &LocateOemLanguageDriverDataNt);
  }
}

// F2 has nine rows more than F: six halftone blocks and four halftone values come in and item 770
// goes, so 343 + 10 - 1 = 352. A set without the last row counts one row and one block less.
TEST_F(NtOemFTest, DescriptorAndBlockCounts) {
  struct Case {
    const ddm::layouts::LayoutTable* table;
    int itemSet;
    size_t rows, blocks;
  } cases[] = {
      {&kRZ3710NtTable, 1, 343, 41},           {&kRZ3710NtTable, 2, 342, 40},
      {&kRZ3710NtTable, 3, 342, 40},           {&RZ3740NtTable(true, true), 10, 352, 46},
      {&RZ3740NtTable(false, true), 11, 352, 46}, {&RZ3740NtTable(true, false), 12, 351, 45},
      {&RZ3740NtTable(false, false), 13, 351, 45},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountRows(*c.table, kDdmAccessRegister, c.itemSet), c.rows) << c.itemSet;
    EXPECT_EQ(BlocksOf(*c.table, c.itemSet).size(), c.blocks) << c.itemSet;
  }
  EXPECT_TRUE(BlocksOf(kRZ3710NtTable, 1).count(57));
  EXPECT_FALSE(BlocksOf(RZ3740NtTable(false, true)).count(57));
}

TEST_F(NtOemFTest, F2AddsHalftoneRowsBehindTheFormHistoryAndInPlaceOfItem770) {
  // Returns count ids in table order, beginning with the given one, or nothing if that id is
  // missing. The caller must ask for no more ids than the table still has from there on.
  auto around = [](const std::vector<DWORD>& ids, DWORD id, size_t count) {
    auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? std::vector<DWORD>() : std::vector<DWORD>(it, it + static_cast<long>(count));
  };
  const std::vector<DWORD> f = IdsOf(kRZ3710NtTable, 1), f2 = IdsOf(RZ3740NtTable(false, true));
  EXPECT_EQ(around(f, 517, 2), (std::vector<DWORD>{517, 526}));
  EXPECT_EQ(around(f2, 517, 8), (std::vector<DWORD>{517, 520, 521, 522, 523, 524, 525, 526}));
  EXPECT_EQ(around(f, 550, 3), (std::vector<DWORD>{550, 770, 1394}));
  EXPECT_EQ(around(f2, 550, 6), (std::vector<DWORD>{550, 592, 593, 594, 595, 1394}));
  EXPECT_EQ(f.back(), 535u);
  // With the second argument false the table ends with private item 446, as item 535 is left out.
  EXPECT_EQ(IdsOf(RZ3740NtTable(true, false)).back(), 446u);
  struct Halftone {
    DWORD id;
    LONG position;
  } halftone[] = {{592, 4}, {593, 96}, {594, 8}, {595, 92}};
  // The four halftone values are single DWORDs inside block 5 and go through a callback, not a
  // plain field access.
  for (const Halftone& h : halftone) {
    const std::optional<DdmItemDescriptor> d = RowOf(RZ3740NtTable(true, true), h.id);
    ASSERT_TRUE(d) << h.id;
    EXPECT_EQ(d->blockId, 5);
    EXPECT_EQ(d->position, h.position);
    EXPECT_EQ(d->storageType, kStCallbackRecord);
  }
}

// The first argument of RZ3740NtTable selects the version 4 positions. Most moved rows lie 32
// bytes lower than in F there and 4072 bytes higher otherwise, as item 446 shows with 3708, 3676
// and 7780. Items 364 and 298 instead switch to another field on version 4, and item 255 stays
// where it is.
TEST_F(NtOemFTest, F2PlacesItsLastPrivateRowsByTheSystem) {
  struct Case {
    DWORD id;
    LONG f, nt4, other, size, storage;
  } cases[] = {
      {364, 568, 176, 568, 4, kStDwordBit0 + 16},
      {298, 662, 278, 662, 2, kStInt16},
      {274, 1816, 1784, 5888, 4, kStInt32},
      {201, 1834, 1802, 5906, 2, kStWordBit0},
      {227, 1904, 1872, 5976, 4, kStCallback},
      {263, 1944, 1912, 6016, 4, kStInt32},
      {415, 3206, 3174, 7278, 66, kStWide},
      {433, 3378, 3346, 7450, 26, kStWide},
      {446, 3708, 3676, 7780, 512, kStWide},
      {264, 1948, 1916, 6020, 4, kStInt32},
      {255, 1772, 1772, 1772, 4, kStInt32},
  };
  for (const Case& c : cases) {
    const std::optional<DdmItemDescriptor> f = RowOf(kRZ3710NtTable, c.id, 1);
    const std::optional<DdmItemDescriptor> nt4 = RowOf(RZ3740NtTable(true, true), c.id);
    const std::optional<DdmItemDescriptor> other = RowOf(RZ3740NtTable(false, false), c.id);
    ASSERT_TRUE(f && nt4 && other) << c.id;
    EXPECT_EQ(f->position, c.f) << c.id;
    EXPECT_EQ(nt4->position, c.nt4) << c.id;
    EXPECT_EQ(other->position, c.other) << c.id;
    // Size and storage type are compared for F2 alone, because item 263 has another form in F.
    for (const DdmItemDescriptor* d : {&*nt4, &*other}) {
      EXPECT_EQ(d->size, c.size) << c.id;
      EXPECT_EQ(d->storageType, c.storage) << c.id;
    }
  }
  // In F this item is an unsigned 16-bit field, while F2 reads four bytes at its place.
  const std::optional<DdmItemDescriptor> f263 = RowOf(kRZ3710NtTable, 263, 1);
  ASSERT_TRUE(f263);
  EXPECT_EQ(f263->size, 2);
  EXPECT_EQ(f263->storageType, kStUInt16);
}

// On version 4, item 364 takes bit 16 at 176 and reads 1, and item 298 takes the 3 at 278 and
// reads 2. On version 5 they use 568 and 662 and read 0 and 4. F gives the version 5 results for
// both even on version 4.
TEST_F(NtOemFTest, ReadsTheSystemsFormOfTheMovedItems) {
  struct Case {
    int major;
    const Driver* driver;
    size_t bytes;
    LONG item364, item298, item263;
  } cases[] = {
      {4, &kDrivers[3], 3800, 1, 2, 0x40003},  // the fields of items 108 and 141
      {5, &kDrivers[3], 7800, 0, 4, 0x60005},
      {4, &kDrivers[0], 3800, 0, 4, 1},  // table F knows no system
  };
  int n = 0;
  for (const Case& c : cases) {
    // This has to come before Install, since the positions are settled when the object is created.
    UseSystem(static_cast<DWORD>(c.major), 0);
    CDdmDataBase* d = Install("V" + std::to_string(n++), *c.driver, Private(c.bytes));
    ASSERT_NE(d, nullptr) << c.major << " " << std::hex << qvMFAPI_GetLastError();
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 108), 1) << c.major;
    EXPECT_EQ(IntOf(list, 364), c.item364) << c.major;
    EXPECT_EQ(IntOf(list, 298), c.item298) << c.major;
    EXPECT_EQ(IntOf(list, 263), c.item263) << c.major;
    EXPECT_EQ(IntOf(list, 1026), 4) << c.major;  // bit 11 at 176
    EXPECT_EQ(IntOf(list, 1027), 4) << c.major;  // bit 11 at 568
    EXPECT_EQ(IntOf(list, 557), 0) << c.major;
    d->Release();
  }
}

TEST_F(NtOemFTest, LastRowOnlyForItsItemSets) {
  UseSystem(4, 0);
  struct Case {
    const Driver* driver;
    bool lastRow;
  } cases[] = {{&kDrivers[0], true}, {&kDrivers[1], false}, {&kDrivers[4], true}, {&kDrivers[6], false}};
  int n = 0;
  for (const Case& c : cases) {
    CDdmDataBase* d = Install("L" + std::to_string(n++), *c.driver, Private(3800));
    ASSERT_NE(d, nullptr) << c.driver->itemSet;
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    // IntOf gives -999999 for an item that is not in the list, which is how a missing row shows.
    EXPECT_EQ(IntOf(list, 535), c.lastRow ? 3 : -999999) << c.driver->itemSet;
    EXPECT_EQ(IntOf(list, 533), 1) << c.driver->itemSet;
    DdmItemList changes;
    changes.AppendInt(535, 1);
    // The write returns 1 even where the table has no row for item 535; the value is then simply
    // not taken up.
    EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1) << c.driver->itemSet;
    // "DEV_Feeder4" is neither loaded nor written back without the row
    EXPECT_EQ(LoadedBlocks(d).count(14), c.lastRow ? 1u : 0u) << c.driver->itemSet;
    DdmItemList back;
    d->RunItemTable(kDdmAccessRead, &back, 1);
    EXPECT_EQ(IntOf(back, 535), c.lastRow ? 1 : -999999) << c.driver->itemSet;
    d->Release();
  }
}

// The private part must be longer than the position of item 446. That makes 3709 bytes the minimum
// for F, 3677 for F2 on version 4 and 7781 for F2 on version 5.
TEST_F(NtOemFTest, PrivatePartMustReachTheLastPrivateRow) {
  struct Case {
    int major;
    const Driver* driver;
    size_t bytes;
    bool made;
  } cases[] = {
      {5, &kDrivers[1], 3708, false}, {5, &kDrivers[1], 3709, true},  {4, &kDrivers[5], 3676, false},
      {4, &kDrivers[5], 3677, true},  {5, &kDrivers[5], 7780, false}, {5, &kDrivers[5], 7781, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    UseSystem(static_cast<DWORD>(c.major), 0);
    CDdmDataBase* d = Install("S" + std::to_string(n++), *c.driver, Bytes(c.bytes));
    EXPECT_EQ(d != nullptr, c.made) << c.major << " " << c.bytes;
    if (d) d->Release();
  }
}

// Writing one halftone value through block 5 also changes the same position in the blocks of the
// other resolutions.
TEST_F(NtOemFTest, F2HalftoneValuesReachTheOtherHalftoneBlocks) {
  std::vector<OemValue> values;
  // Every byte starts as 1, so an untouched DWORD reads 0x01010101 and any changed one stands out.
  for (const char* ht : {"DAT_CurDevHTInfo200", "DAT_CurDevHTInfo240", "DAT_CurDevHTInfo300", "DAT_CurDevHTInfo400",
                         "DAT_CurDevHTInfo600"})
    values.push_back({ht, REG_BINARY, std::vector<BYTE>(132, 1)});
  // No system version is chosen here; 7800 bytes are enough for either placement of the F2 rows.
  CDdmDataBase* d = InstallOem(machine, "H", NameOf(kDrivers[3]), Private(7800), values);
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList changes;
  changes.AppendInt(593, 0x55AA);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  EXPECT_EQ(IntOf(list, 593), 0x55AA);
  EXPECT_EQ(IntOf(list, 592), 0x01010101);
  for (DWORD id : {520u, 521u, 522u, 523u, 524u}) {
    const DdmItemValue* block = list.Find(id);
    ASSERT_NE(block, nullptr) << id;
    // Item 593 lies at position 96, so the new value must appear there in all five blocks, while
    // the DWORD at 4, which is item 592, keeps its filling.
    EXPECT_EQ(U32At(block->bytes, 96), 0x55AAu) << id;
    EXPECT_EQ(U32At(block->bytes, 4), 0x01010101u) << id;
  }
  d->Release();
}
