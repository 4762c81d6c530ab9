/*
 * Checks how the layout classes load, change and save a printer's data in its device mode, its
 * printer-data values, the registry and files. Each test sets up a printer with known bytes,
 * attaches a layout through Attach with an item table of its own, reads or writes items by id, and
 * then compares the stored bytes with what the layout should have left. Written items stay in the
 * object until a save, so tests of stored results save first and then look at the stores or attach
 * again. The later tests make values short, unreadable or locked and require that stored data is
 * neither taken for a default nor written over.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ddm_test_support.h"
#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/registry/registry.h"
#include "platform/spool/printerdata_calls.h"
#include "platform/spool/winspool.h"
#include "platform/testing/store_faults.h"
#include "platform/testing/write_sweep.h"
#include "platform/text/text.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/ddm_sys.h"
#include "settingslib/ddm/locations/ddm_locations.h"

using ddmtest::Item;
using ddmtest::TableLayout;

namespace {

// The registration handed to the layouts directly, without a lookup by driver name. Attach works
// on a copy and sets the location callback there, so this one stays unchanged between tests.
const DdmDriverRegistration kReg{std::string(catalogue::kFixtel42Pcl.name), kDdmPlatformNt, 0x02000000, nullptr,
                                 nullptr, 1};

// Makes a run of bytes that count up from the seed and wrap after 255, so a byte tells its
// position within 256. For example Bytes(1000, 1)[800] is 801 - 768 = 33.
std::vector<BYTE> Bytes(size_t n, BYTE seed) {
  std::vector<BYTE> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<BYTE>(seed + i);
  return v;
}

// Reads a stored value afresh through its own handle, independent of the layout object under test.
// A missing value or printer comes back as the single byte 0xEE, so a value stored with no bytes
// can be told from none. No test may store exactly that one byte.
std::vector<BYTE> PrinterData(const std::string& printer, const std::string& name) {
  HANDLE h = ddm::OpenPrinterAnsi(printer, 0, false);
  std::vector<BYTE> v;
  DWORD type = 0;
  DWORD rc = h ? ddm::GetPrinterDataAnsi(h, name, &type, v) : ERROR_INVALID_HANDLE;
  if (h) ClosePrinter(h);
  if (rc != ERROR_SUCCESS) v = {0xEE};  // marks a missing value
  return v;
}

// Spells a number as it is stored, low byte first: 1000 is 0x3E8 and becomes E8 03 00 00.
std::vector<BYTE> Dword(DWORD v) { return {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)}; }

// Attaches a layout to a printer and returns null if the attach fails; otherwise the caller must
// Release it. The table and the locations are static members of the variant, so they must be set
// before CreateLayout, and a later Attach of the same variant replaces them for objects that are
// still alive. As they stay set, a test can pass Variant::table again to reopen a printer with the
// same items.
template <class Variant>
Variant* Attach(const std::string& printer, std::vector<DdmItemDescriptor> table, DdmLocationCallback cb = nullptr,
                std::vector<int> locations = {}) {
  Variant::table = std::move(table);
  Variant::locations = std::move(locations);
  DdmDriverRegistration reg = kReg;
  reg.locationCallback = cb;
  return static_cast<Variant*>(CreateLayout<Variant>(printer.c_str(), &reg));
}

// Clears the last error before each test, so that an error code checked later was set within the
// test itself.
class DdmStorageTest : public ::testing::Test {
 protected:
  void SetUp() override { qvMFAPI_SetLastError(0); }
  plat::testing::MachineFixture machine;
};

using Chunked = TableLayout<CDdmChunkedPrinterData>;
using Chunked2 = TableLayout<CDdmChunkedPrinterData2>;
using Single = TableLayout<CDdmSinglePrinterData>;
using Single2 = TableLayout<CDdmSinglePrinterData2>;
using DevOnly = TableLayout<CDdmDevmodeOnly>;
using DevOnly3 = TableLayout<CDdmDevmodeOnly3>;

}  // namespace

// Takes one item from each of the three places: position 46 of the device mode is the paper size,
// position 10 of the private bytes, and positions in the extra block that the two PrinterData
// chunks form together.
TEST_F(DdmStorageTest, ChunkedExtraBlockAndPrivateBytes) {
  std::vector<BYTE> extra = Bytes(1000, 1);
  machine.AddPrinter(ddmtest::DriverPrinter("C", catalogue::kFixtel42Pcl, "2.0.0.0")
                         .Private(Bytes(64, 0x40), 7)
                         .DataDword("PrinterDataSize", 1000)
                         .Data("PrinterData1", REG_BINARY, {extra.begin(), extra.begin() + 768})
                         .Data("PrinterData2", REG_BINARY, {extra.begin() + 768, extra.end()}));
  auto* d = Attach<Chunked2>("C", {Item(1, -1, 1, kDdmClassInt, 46, 2, kStInt16),
                                   Item(2, -1, 2, kDdmClassInt, 10, 2, kStUInt16),
                                   Item(3, -1, 3, kDdmClassInt, 800, 1, kStUInt8),
                                   Item(3, -1, 4, kDdmClassBlock, 990, 10, kStNone)});
  ASSERT_NE(d, nullptr);
  // The buffer has room for whole chunks: 1000 bytes need two of 768, which makes 1536. The stored
  // size stays 1000, as the check after the save shows.
  EXPECT_EQ(d->extra().size(), 1536u);
  DdmItemList list;
  ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  EXPECT_EQ(list.Find(1)->Int(), 9);
  // The private bytes count up from 0x40, so positions 10 and 11 hold 0x4A and 0x4B, read low byte
  // first as 0x4B4A.
  EXPECT_EQ(list.Find(2)->Int(), 0x4B4A);
  EXPECT_EQ(list.Find(3)->Int(), extra[800]);
  // Bytes 990 to 999 are the last ten of the stored size, so this item ends exactly where the data
  // ends and lies wholly in the second chunk.
  EXPECT_EQ(list.Find(4)->bytes, std::vector<BYTE>(extra.begin() + 990, extra.end()));

  DdmItemList changes;
  changes.AppendInt(1, 1);
  changes.AppendInt(2, 0x1234);
  changes.AppendInt(3, 0xAB);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();

  EXPECT_EQ(PrinterData("C", "PrinterDataSize"), Dword(1000));
  EXPECT_EQ(PrinterData("C", "PrinterData1").size(), 768u);
  // Position 800 of the block is byte 32 of the second chunk. The chunk is saved with 1000 - 768 =
  // 232 bytes, not with its full room.
  EXPECT_EQ(PrinterData("C", "PrinterData2")[800 - 768], 0xAB);
  EXPECT_EQ(PrinterData("C", "PrinterData2").size(), 232u);

  // Reopens the printer with the table left in the static member. The new object loads from the
  // store, so the values read are the saved ones and not those held by the first object.
  auto* again = Attach<Chunked2>("C", Chunked2::table);
  ASSERT_NE(again, nullptr);
  DdmItemList back;
  again->RunItemTable(kDdmAccessRead, &back, 1);
  EXPECT_EQ(back.Find(1)->Int(), 1);
  EXPECT_EQ(back.Find(2)->Int(), 0x1234);
  EXPECT_EQ(back.Find(3)->Int(), 0xAB);
  again->Release();
}

// The extra block is read once per value: each chunk with room for 768 bytes, the single value with room for
// the stored size.
TEST_F(DdmStorageTest, ExtraBlockValuesAreReadOnceWithTheirRoom) {
  const std::vector<BYTE> extra = Bytes(1000, 1);
  machine.AddPrinter(ddmtest::DriverPrinter("C", catalogue::kFixtel42Pcl, "2.0.0.0")
                         .Private(Bytes(64, 0x40), 7)
                         .DataDword("PrinterDataSize", 1000)
                         .Data("PrinterData1", REG_BINARY, {extra.begin(), extra.begin() + 768})
                         .Data("PrinterData2", REG_BINARY, {extra.begin() + 768, extra.end()})
                         .Data("PrinterData", REG_BINARY, extra));
  // Returns the read sizes recorded for a value after the given count. The counts are taken after
  // the printer is set up and before the attach, so reads made earlier do not enter the
  // comparison.
  const auto readsSince = [](const char16_t* name, size_t before) {
    const std::vector<DWORD> all = plat::testing::PrinterDataReadSizes(name);
    return std::vector<DWORD>(all.begin() + static_cast<long>(before), all.end());
  };
  const size_t one = plat::testing::PrinterDataReadSizes(u"PrinterData1").size();
  const size_t two = plat::testing::PrinterDataReadSizes(u"PrinterData2").size();
  const size_t single = plat::testing::PrinterDataReadSizes(u"PrinterData").size();
  auto* chunked = Attach<Chunked2>("C", {Item(3, -1, 3, kDdmClassInt, 990, 1, kStUInt8)});
  ASSERT_NE(chunked, nullptr);
  // The buffer is 1536 bytes long but the stored data ends at 1000, so just that part is compared.
  // The single-value layout below holds exactly the 1000 bytes and is compared whole.
  EXPECT_EQ(std::vector<BYTE>(chunked->extra().begin(), chunked->extra().begin() + 1000), extra);
  chunked->Release();
  EXPECT_EQ(readsSince(u"PrinterData1", one), std::vector<DWORD>{768});
  // The second chunk holds 232 bytes but is still asked for with room for 768. The braces make a
  // list of one element, so this also checks that there was one read and not two.
  EXPECT_EQ(readsSince(u"PrinterData2", two), std::vector<DWORD>{768});
  auto* whole = Attach<Single>("C", {Item(3, -1, 1, kDdmClassInt, 0, 1, kStUInt8)});
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->extra(), extra);
  whole->Release();
  EXPECT_EQ(readsSince(u"PrinterData", single), std::vector<DWORD>{1000});
}

// Pins which values a save creates. A size that is a whole number of chunks gets one more value
// with no bytes: 1536 gives 768, 768 and 0. With size 0 the two classes differ: the first writes
// nothing, not even the size, while the second writes an empty PrinterData1 and the size.
TEST_F(DdmStorageTest, ChunkSizesOnSave) {
  struct Case {
    bool second;  // CDdmChunkedPrinterData2 rather than CDdmChunkedPrinterData
    DWORD size;
    std::vector<size_t> chunks;  // sizes of PrinterData1, 2, ... (0xEE marks none)
    bool sizeWritten;
  } cases[] = {{false, 1536, {768, 768, 0}, true}, {true, 1536, {768, 768, 0}, true},
               {false, 0, {}, false},               {true, 0, {0}, true}};
  int n = 0;
  for (const Case& c : cases) {
    std::string printer = "S" + std::to_string(n++);
    std::vector<BYTE> extra = Bytes(c.size, 3);
    auto setup = ddmtest::DriverPrinter(printer, catalogue::kFixtel42Pcl, "2.0.0.0").DataDword("PrinterDataSize", c.size);
    // Cuts the block into values of up to 768 bytes, numbered from 1. The end is clamped to the
    // size, and for size 0 the loop seeds no chunk at all.
    for (DWORD off = 0, k = 1; off < c.size; off += 768, ++k)
      setup.Data("PrinterData" + std::to_string(k), REG_BINARY,
                 {extra.begin() + off, extra.begin() + std::min<DWORD>(off + 768, c.size)});
    machine.AddPrinter(setup);
    // Clear the seeded values, so the save alone makes them.
    HANDLE h = ddm::OpenPrinterAnsi(printer, PRINTER_ALL_ACCESS, true);
    ASSERT_NE(h, nullptr);
    CDdmDataBase* d = c.second ? static_cast<CDdmDataBase*>(Attach<Chunked2>(printer, {}))
                               : static_cast<CDdmDataBase*>(Attach<Chunked>(printer, {}));
    ASSERT_NE(d, nullptr) << printer;
    // The layout must be attached before the values go, since an attach needs the stored size.
    // From here on the object alone holds the data.
    for (int k = 1; k <= 3; ++k) DeletePrinterDataW(h, ddm::Wide("PrinterData" + std::to_string(k)).c_str());
    DeletePrinterDataW(h, u"PrinterDataSize");
    ClosePrinter(h);
    ASSERT_EQ(d->Save(), 1) << printer;
    d->Release();
    for (size_t k = 0; k < 3; ++k) {
      std::vector<BYTE> v = PrinterData(printer, "PrinterData" + std::to_string(k + 1));
      // Entries in the list are expected to exist with that size, 0 included; chunks beyond the
      // list must not exist, which the 0xEE mark shows.
      if (k < c.chunks.size())
        EXPECT_EQ(v.size(), c.chunks[k]) << printer << " chunk " << k + 1;
      else
        EXPECT_EQ(v, std::vector<BYTE>{0xEE}) << printer << " chunk " << k + 1;
    }
    EXPECT_EQ(PrinterData(printer, "PrinterDataSize") != std::vector<BYTE>{0xEE}, c.sizeWritten) << printer;
  }
}

// A missing size value and a size of 0 are different things. Without the value the attach fails
// with a fatal read error; with 0 it succeeds with an empty block and needs no PrinterData value.
TEST_F(DdmStorageTest, MissingExtraSizeFailsAttach) {
  machine.AddPrinter(ddmtest::DriverPrinter("N", catalogue::kFixtel42Pcl, "2.0.0.0"));
  EXPECT_EQ(Attach<Chunked2>("N", {}), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrRead);
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(Attach<Single2>("N", {}), nullptr);
  machine.AddPrinter(ddmtest::DriverPrinter("Z", catalogue::kFixtel42Pcl, "2.0.0.0").DataDword("PrinterDataSize", 0));
  auto* d = Attach<Single2>("Z", {});
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->extra().empty());
  d->Release();
  EXPECT_EQ(Attach<DevOnly>("Nowhere", {}), nullptr);
}

TEST_F(DdmStorageTest, LocationMappingsOfTheVariants) {
  std::vector<BYTE> value = Bytes(300, 0x10);
  machine.AddPrinter(ddmtest::DriverPrinter("M", catalogue::kFixtel42Pcl, "2.0.0.0")
                         .Private(Bytes(600, 0x80), 7)
                         .DataDword("PrinterDataSize", 300)
                         .Data("PrinterData", REG_BINARY, value));
  // CDdmDevmodeOnly: location 2 counts from the device mode's start.
  auto* only = Attach<DevOnly>("M", {Item(2, -1, 1, kDdmClassInt, 46, 2, kStInt16)});
  ASSERT_NE(only, nullptr);
  DdmItemList a;
  only->RunItemTable(kDdmAccessRead, &a, 1);
  EXPECT_EQ(a.Find(1)->Int(), 9);
  only->Release();

  // CDdmSinglePrinterData: location 3 starts 104 bytes into the value.
  auto* single = Attach<Single>("M", {Item(3, -1, 1, kDdmClassInt, 0, 1, kStUInt8),
                                      Item(3, -1, 2, kDdmClassInt, 195, 1, kStUInt8)});
  ASSERT_NE(single, nullptr);
  DdmItemList b;
  single->RunItemTable(kDdmAccessRead, &b, 1);
  EXPECT_EQ(b.Find(1)->Int(), value[104]);
  EXPECT_EQ(b.Find(2)->Int(), value[299]);
  single->Release();
  EXPECT_EQ(Attach<Single>("M", {Item(3, -1, 1, kDdmClassInt, 196, 1, kStUInt8)}), nullptr);

  // CDdmSinglePrinterData2: private positions go on into the value from dmDriverExtra.
  auto* single2 = Attach<Single2>("M", {Item(2, -1, 1, kDdmClassInt, 100, 1, kStUInt8),
                                        Item(3, -1, 2, kDdmClassInt, 600, 1, kStUInt8)});
  ASSERT_NE(single2, nullptr);
  DdmItemList c;
  single2->RunItemTable(kDdmAccessRead, &c, 1);
  EXPECT_EQ(c.Find(1)->Int(), static_cast<BYTE>(0x80 + 100));
  EXPECT_EQ(c.Find(2)->Int(), value[0]);
  single2->Release();
  // A location-3 position before dmDriverExtra would lie before the value.
  EXPECT_EQ(Attach<Single2>("M", {Item(3, -1, 1, kDdmClassInt, 100, 1, kStUInt8)}), nullptr);
}

// A device mode of the held size is taken over, a larger one is refused and leaves the held copy
// alone. The refused one is consistent in itself, with 4 more bytes and a dmDriverExtra of 20
// instead of 16, so it is the total size that decides.
TEST_F(DdmStorageTest, SetDevmodeNeedsTheSameTotalSize) {
  machine.AddPrinter(ddmtest::DriverPrinter("D", catalogue::kFixtel42Pcl, "2.0.0.0").Private(Bytes(16, 1), 7));
  auto* d = Attach<DevOnly3>("D", {});
  ASSERT_NE(d, nullptr);
  std::vector<BYTE> dm(d->GetDevmodeSize());
  ASSERT_EQ(d->GetDevmode(dm.data(), static_cast<int>(dm.size())), 1);
  auto* a = reinterpret_cast<DEVMODEA*>(dm.data());
  EXPECT_EQ(a->dmDriverExtra, 16);
  a->dmPaperSize = 11;
  EXPECT_EQ(d->SetDevmode(a, 0), 1);
  std::vector<BYTE> bigger(dm.size() + 4);
  std::memcpy(bigger.data(), dm.data(), dm.size());
  reinterpret_cast<DEVMODEA*>(bigger.data())->dmDriverExtra = 20;
  EXPECT_EQ(d->SetDevmode(reinterpret_cast<DEVMODEA*>(bigger.data()), 0), 0);
  // 11 came in with the accepted call, so the held copy has kept that change and taken nothing
  // from the refused one.
  EXPECT_EQ(reinterpret_cast<const DEVMODEA*>(d->devmode().data())->dmPaperSize, 11);
  d->Release();
}

TEST_F(DdmStorageTest, TheSavedDevmodeIsTheHeldCopyMergedByTheDriver) {
  // A colour setting on a monochrome printer: the driver's merge of the second pass corrects it, in the held
  // copy as in the printer's default.
  struct Case {
    const char* printer;
    bool chunked;  // CDdmChunkedPrinterData (through one handle) rather than CDdmDevmodeOnly3
  } cases[] = {{"M3", false}, {"MC", true}};
  for (const Case& c : cases) {
    auto setup = ddmtest::DriverPrinter(c.printer, catalogue::kFixtel42Pcl, "2.0.0.0").Private(Bytes(16, 1), 7);
    // The chunked class cannot attach without a size value, and 0 gives it an empty extra block,
    // which leaves the device mode as the thing under test.
    if (c.chunked) setup.DataDword("PrinterDataSize", 0);
    machine.AddPrinter(setup);
    // Position 60 of the device mode is dmColor, the field compared after the save.
    const std::vector<DdmItemDescriptor> color = {Item(1, -1, 1, kDdmClassInt, 60, 2, kStInt16)};
    CDdmDevmodeData* d = c.chunked ? static_cast<CDdmDevmodeData*>(Attach<Chunked>(c.printer, color))
                                   : static_cast<CDdmDevmodeData*>(Attach<DevOnly3>(c.printer, color));
    ASSERT_NE(d, nullptr) << c.printer;
    DdmItemList l;
    l.AppendInt(1, DMCOLOR_COLOR);
    ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &l, 1), 1);
    ASSERT_EQ(d->Save(), 1) << c.printer;
    EXPECT_EQ(reinterpret_cast<const DEVMODEA*>(d->devmode().data())->dmColor, DMCOLOR_MONOCHROME) << c.printer;
    // The sizes and the private part are the held ones.
    const WORD dmSize = reinterpret_cast<const DEVMODEA*>(d->devmode().data())->dmSize;
    EXPECT_EQ(d->GetDevmodeSize(), dmSize + 16);
    EXPECT_EQ(std::vector<BYTE>(d->devmode().begin() + dmSize, d->devmode().begin() + dmSize + 16), Bytes(16, 1))
        << c.printer;
    d->Release();
  }
}

// Without the right to change the printer, the save still answers 1 but leaves the write error as
// the last error. The changed paper size is found again by a new attach, so it was stored for the
// user.
TEST_F(DdmStorageTest, UserWithoutChangeRightsSavesTheUserDefault) {
  machine.AddPrinter(ddmtest::DriverPrinter("U", catalogue::kFixtel42Pcl, "2.0.0.0")
                         .UseOnly()
                         .DataDword("PrinterDataSize", 200)
                         .Data("PrinterData", REG_BINARY, Bytes(200, 0)));
  auto* d = Attach<Single>("U", {Item(1, -1, 1, kDdmClassInt, 46, 2, kStInt16)});
  ASSERT_NE(d, nullptr);
  DdmItemList l;
  l.AppendInt(1, 1);
  d->RunItemTable(kDdmAccessWrite, &l, 1);
  EXPECT_EQ(d->Save(), 1);
  EXPECT_EQ(qvMFAPI_GetLastError(), static_cast<DWORD>(kDdmErrWrite));
  d->Release();
  auto* back = Attach<Single>("U", Single::table);
  DdmItemList r;
  back->RunItemTable(kDdmAccessRead, &r, 1);
  EXPECT_EQ(r.Find(1)->Int(), 1);
  back->Release();
}

namespace {

// The path that the callback below gives for location 12. A test must set it before it attaches a
// layout that lists this location, because the callback is asked then.
std::string g_file;

// Location 11: a registry value; 12: a file; 13: a printer-data value.
int Locations(const char*, void* devmode, void*, DWORD, DdmDataLocation* l) {
  if (!devmode) return 0;
  if (l->number == 11) {
    l->kind = kDdmKindRegistry;
    l->root = HKEY_CURRENT_USER;
    l->keyPath = "Software\\Halvern Pellago\\QV Printer Driver Data\\T1\\N_Dev";
    l->valueName = "Options";
    l->size = 8;
    l->saveCode = 4;
  } else if (l->number == 12) {
    l->kind = kDdmKindFile;
    l->keyPath = g_file;
    l->size = 16;
  } else if (l->number == 13) {
    l->kind = kDdmKindPrinterData;
    l->valueName = "FaxInfo";
    l->size = 8;
    l->saveCode = 4;
  } else {
    return 0;
  }
  return 1;
}

}  // namespace

// Reads and writes one block in each kind of store. It starts with no registry value, no file and
// a printer-data value shorter than its block, then checks the bytes each one holds after the
// save.
TEST_F(DdmStorageTest, DataBlocksInRegistryFilesAndPrinterData) {
  // Puts the parent key in place while N_Dev and its value stay absent, so the save has to create
  // them.
  machine.SetRegistryString(HKEY_CURRENT_USER, "Software\\Halvern Pellago\\QV Printer Driver Data\\T1", "x", "");
  machine.AddPrinter(ddmtest::DriverPrinter("B", catalogue::kFixtel42Pcl, "2.0.0.0").Data("FaxInfo", REG_BINARY, {5, 6}));
  g_file = (machine.folder() / "fax.bin").string();
  std::vector<DdmItemDescriptor> table = {Item(5, 11, 1, kDdmClassInt, 4, 4, kStInt32),
                                          Item(5, 12, 2, kDdmClassText, 0, 16, kStAnsi),
                                          Item(5, 13, 3, kDdmClassInt, 1, 1, kStUInt8),
                                          Item(5, 13, 4, kDdmClassInt, 6, 1, kStUInt8)};
  auto* d = Attach<DevOnly3>("B", table, Locations, {11, 12, 13, 14});
  ASSERT_NE(d, nullptr);
  // A refused location leaves this error code but does not fail the attach; the other three blocks
  // are there and usable.
  EXPECT_EQ(qvMFAPI_GetLastError(), static_cast<DWORD>(kDdmErrLocation));  // 14 is refused
  DdmItemList l;
  ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &l, 1), 1);
  EXPECT_EQ(l.Find(1)->Int(), 0);  // the key's value is missing: a zeroed block
  EXPECT_EQ(d->FindDataBlock(11)->present, 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(l.Find(2)->bytes.data()), "");
  EXPECT_EQ(l.Find(3)->Int(), 6);
  EXPECT_EQ(l.Find(4)->Int(), 0);  // the value is 2 bytes; the block keeps the location's 8

  DdmItemList w;
  w.AppendInt(1, 0x01020304);
  w.AppendText(2, "dial 0");
  w.AppendInt(4, 9);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &w, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();

  auto v = plat::RegReadBinary(HKEY_CURRENT_USER, u"Software\\Halvern Pellago\\QV Printer Driver Data\\T1\\N_Dev",
                               u"Options");
  ASSERT_TRUE(v.has_value());
  // The item sits at position 4 of the 8-byte block and is stored low byte first. The four bytes
  // before it come from the zeroed block.
  EXPECT_EQ(*v, (std::vector<BYTE>{0, 0, 0, 0, 4, 3, 2, 1}));
  std::ifstream in(g_file, std::ios::binary);
  std::string file((std::istreambuf_iterator<char>(in)), {});
  // The file gets the whole 16-byte block, the text and then zeros, and not just the 6 characters
  // written.
  EXPECT_EQ(file.size(), 16u);
  EXPECT_EQ(file.substr(0, 7), std::string("dial 0\0", 7));
  // The saved file must not be readable by other users.
  EXPECT_EQ((std::filesystem::status(g_file).permissions() & std::filesystem::perms::others_read),
            std::filesystem::perms::none);
  // Bytes 0 and 1 are the old value and byte 6 is the written 9. As a byte beyond the old end
  // changed, the value grows from 2 bytes to the 8 of its location.
  EXPECT_EQ(PrinterData("B", "FaxInfo"), (std::vector<BYTE>{5, 6, 0, 0, 0, 0, 9, 0}));
}

// A file location below the machine folder that is a link out of it is not read: the block cannot be read,
// with a log line naming the file, and nothing of the outside file is taken.
TEST_F(DdmStorageTest, AFileLocationThroughALinkOutOfTheMachineFolderIsNotRead) {
  namespace fs = std::filesystem;
  machine.AddPrinter(ddmtest::DriverPrinter("B", catalogue::kFixtel42Pcl, "2.0.0.0").Data("FaxInfo", REG_BINARY, {5, 6}));
  // Lies beside the machine folder and not in it, so the test removes it by hand at the end.
  const fs::path outside = machine.folder().string() + "-outside";
  fs::create_directories(outside);
  std::ofstream(outside / "fax.bin", std::ios::binary) << "outside";
  g_file = (machine.folder() / "fax.bin").string();
  fs::create_symlink(outside / "fax.bin", g_file);
  const std::vector<DdmItemDescriptor> table = {Item(5, 12, 2, kDdmClassText, 0, 16, kStAnsi)};
  ::testing::internal::CaptureStderr();
  auto* d = Attach<DevOnly3>("B", table, Locations, {12});
  ASSERT_NE(d, nullptr);
  DdmItemList l;
  const int read = d->RunItemTable(kDdmAccessRead, &l, 1);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(g_file), std::string::npos) << log;
  const DdmDataBlock* block = d->FindDataBlock(12);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->unreadable);
  const DdmItemValue* item = l.Find(2);
  // The read may fail, give no item or give other text. The one result not allowed is the content
  // of the outside file.
  EXPECT_TRUE(read != 1 || !item || std::string(reinterpret_cast<const char*>(item->bytes.data())) != "outside");
  d->Release();
  // The link itself must still stand after the release, so it was not replaced by a file of the
  // layout's own.
  EXPECT_TRUE(fs::is_symlink(g_file));
  fs::remove(g_file);
  fs::remove_all(outside);
}

// Values shorter than their locations, saved with nothing changed (one item written with the value it holds):
// each keeps its bytes and its length.
TEST_F(DdmStorageTest, AnUnchangedSaveLeavesShortValuesAsTheyAre) {
  const std::string key = "Software\\Halvern Pellago\\QV Printer Driver Data\\T1\\N_Dev";
  machine.SetRegistryValue(HKEY_CURRENT_USER, key, "Options", REG_BINARY, {1, 2, 3, 4});
  machine.AddPrinter(ddmtest::DriverPrinter("B", catalogue::kFixtel42Pcl, "2.0.0.0").Data("FaxInfo", REG_BINARY, {5, 6}));
  g_file = (machine.folder() / "fax.bin").string();
  std::ofstream(g_file, std::ios::binary) << "dial";
  const std::vector<DdmItemDescriptor> table = {Item(5, 11, 1, kDdmClassInt, 4, 4, kStInt32),
                                                Item(5, 12, 2, kDdmClassText, 0, 16, kStAnsi),
                                                Item(5, 13, 3, kDdmClassInt, 1, 1, kStUInt8),
                                                Item(5, 13, 4, kDdmClassInt, 6, 1, kStUInt8)};
  auto* d = Attach<DevOnly3>("B", table, Locations, {11, 12, 13});
  ASSERT_NE(d, nullptr);
  DdmItemList w;
  // Item 3 is byte 1 of the value, which already holds 6. The write therefore runs the whole way
  // into the block and the save but changes no byte.
  w.AppendInt(3, 6);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &w, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();

  // In memory the blocks are 8, 8 and 16 bytes long, filled up with zeros. The stored 2, 4 and 4
  // bytes must come back without that filling.
  EXPECT_EQ(PrinterData("B", "FaxInfo"), (std::vector<BYTE>{5, 6}));
  const auto v = plat::RegReadBinary(HKEY_CURRENT_USER, plat::AnsiToUtf16(key), u"Options");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(*v, (std::vector<BYTE>{1, 2, 3, 4}));
  std::ifstream in(g_file, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "dial");
}

// Loads block `location` of `d` while another connection holds the store; LoadBlock's answer.
static int LoadWhileTheStoreIsHeld(CDdmDataBase* d, int location) {
  DdmDataLocation* l = nullptr;
  for (DdmDataLocation& each : d->CDdmDataBase::locations())
    if (each.number == location) l = &each;
  EXPECT_NE(l, nullptr);
  if (!l) return -1;
  // With no waiting time the load fails at once instead of waiting for the holder. The wait is set
  // back after the block, so later steps are not refused early.
  plat::testing::SetStoreLockWait(0);
  int loaded = -1;
  {
    // Declared before the store call and so destroyed after it: the call is finished and gone
    // while the other connection still holds the store.
    plat::testing::StoreLockHolder other;
    EXPECT_TRUE(other.ok());
    plat::StoreCall call;
    ::testing::internal::CaptureStderr();
    loaded = d->LoadBlock(l);
    ::testing::internal::GetCapturedStderr();
    call.Finish(true);
  }
  plat::testing::SetStoreLockWait(10000);
  return loaded;
}

// A value that is there but cannot be read (another program holds the store) is no default: its load fails,
// and a save after a write to its block fails as well, leaving the stored value as it was.
TEST_F(DdmStorageTest, AStoredValueThatCannotBeReadIsNeitherADefaultNorWrittenOver) {
  const std::string key = "Software\\Halvern Pellago\\QV Printer Driver Data\\T1\\N_Dev";
  const std::vector<BYTE> options = {1, 2, 3, 4, 5, 6, 7, 8}, fax = {5, 6};
  machine.SetRegistryValue(HKEY_CURRENT_USER, key, "Options", REG_BINARY, options);
  machine.AddPrinter(ddmtest::DriverPrinter("B", catalogue::kFixtel42Pcl, "2.0.0.0").Data("FaxInfo", REG_BINARY, fax));
  const std::vector<DdmItemDescriptor> table = {Item(5, 11, 1, kDdmClassInt, 4, 4, kStInt32),
                                                Item(5, 13, 4, kDdmClassInt, 6, 1, kStUInt8)};
  struct Case {
    const char* name;
    int location;
    DWORD item;
  };
  for (const Case& c : {Case{"registry value", 11, 1}, Case{"printer data", 13, 4}}) {
    SCOPED_TRACE(c.name);
    // Attached while the store is free, so the block loads normally at first. The failed load that
    // follows is what must mark it as not to be saved.
    auto* d = Attach<DevOnly3>("B", table, Locations, {11, 13});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(LoadWhileTheStoreIsHeld(d, c.location), 0);
    EXPECT_EQ(qvMFAPI_GetLastError(), static_cast<DWORD>(kDdmFatal | kDdmErrRead));
    DdmItemList w;
    w.AppendInt(c.item, 9);
    d->RunItemTable(kDdmAccessWrite, &w, 1);
    // By now the store is free again, so a write could succeed. The save must refuse because of
    // the earlier failed load, not because of a lock.
    EXPECT_EQ(d->SaveAllBlocks(), 0);
    d->Release();
    // Both values are compared in each round, so a refused save may not have changed the block
    // that was not under test either.
    EXPECT_EQ(plat::RegReadBinary(HKEY_CURRENT_USER, plat::Utf8ToUtf16(key), u"Options"), options);
    EXPECT_EQ(PrinterData("B", "FaxInfo"), fax);
  }
}

// A file that is there but cannot be opened (here a socket) is no default either: the load fails and the save
// does not put a file of zeros in its place.
TEST_F(DdmStorageTest, AFileThatCannotBeOpenedIsNeitherADefaultNorReplaced) {
  machine.AddPrinter(ddmtest::DriverPrinter("B", catalogue::kFixtel42Pcl, "2.0.0.0"));
  g_file = (machine.folder() / "fax.sock").string();
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The path of a socket address has a fixed length, and the copy below also needs room for the
  // closing zero, hence less than and not equal.
  ASSERT_LT(g_file.size(), sizeof addr.sun_path);
  std::strcpy(addr.sun_path, g_file.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  auto* d = Attach<DevOnly3>("B", {Item(5, 12, 2, kDdmClassText, 0, 16, kStAnsi)}, Locations, {12});
  ASSERT_NE(d, nullptr);
  // The attach succeeds even though the file cannot be opened. The failure is kept on the block as
  // a mark and in the last error.
  EXPECT_TRUE(d->FindDataBlock(12)->unreadable);
  EXPECT_EQ(qvMFAPI_GetLastError(), static_cast<DWORD>(kDdmFatal | kDdmErrRead));
  DdmItemList w;
  w.AppendText(2, "dial 0");
  d->RunItemTable(kDdmAccessWrite, &w, 1);
  EXPECT_EQ(d->SaveAllBlocks(), 0);
  d->Release();
  ::close(sock);
  // Closing the socket does not remove its file, so the path still exists. symlink_status looks at
  // the entry itself, and a replaced file would show as a regular one.
  EXPECT_EQ(std::filesystem::symlink_status(g_file).type(), std::filesystem::file_type::socket);
}

// A user setting record or sender records that cannot be read (another program holds the store) load as a zero
// block, but are no default: a save after a write to the block fails, leaving what is stored as it was.
TEST_F(DdmStorageTest, RecordsThatCannotBeReadAreNotWrittenOver) {
  // The last part of the key is the printer's PRNID bytes AB 01 written in hexadecimal, so the id
  // set below and this key must be changed together.
  const std::string user = "Software\\Halvern Pellago\\QV Printer Driver Data\\ab01",
                    senders = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo";
  machine.AddPrinter(
      ddmtest::DriverPrinter("U", catalogue::kFixtel42Pcl, "2.0.0.0").Data("PRNID", REG_BINARY, {0xAB, 0x01}));
  struct Case {
    const char* name;
    DdmLocationCallback locations;
    int location;
    // Held by reference, so the strings named in the case list must be declared outside it and
    // live as long as the loop.
    const std::string& key;
    const char16_t* value;
    size_t size;
    // Where the written item lies in the record. The default 4 would lie beyond a record of 4
    // bytes, so those cases give 0.
    int position = 4;
  };
  const std::string history = user + "\\Telvane\\AddressHistory", uiOpen = "Software\\Zorvek\\TRAVUSK\\U",
                    senderTexts = senders + "2", stamps = "Software\\Zorvek\\STAMP\\U";
  for (const Case& c : {Case{"NT user setting", LocateModuleDriverDataNt, 3, user, u"UserSettingInfo", 484},
                        Case{"9x user setting", LocateModuleDriverData9x, 3, user, u"UserSettingInfo", 248},
                        Case{"NT senders", LocateModuleDriverDataNt, 2, senders, u"RTN_FAX_SENDER1", 706},
                        Case{"9x senders", LocateModuleDriverData9x, 2, senders, u"RTN_FAX_SENDER1", 353},
                        Case{"address history", LocateModuleDriverDataNt, 1102, history, u"USE_ADDRESS_HISTORY", 4, 0},
                        Case{"UI open switch", LocateOemLanguageDriverDataNt, 37, uiOpen, u"TRAVUSK_UIOpen", 4, 0},
                        // The texts of the senders above, matched by their first text.
                        Case{"sender texts", LocateModuleDriverDataNt, 1100, senderTexts, u"RTN_FAX_SENDER1", 968},
                        Case{"stamp list", LocateOemLanguageDriverDataNt, 45, stamps, u"STAMP_Info", 20},
                        Case{"job owner", LocateOemLanguageDriverDataNt, 58, stamps, u"DAT_Set_UserID", 72, 20}}) {
    SCOPED_TRACE(c.name);
    // The pattern counts up from 7, so no four bytes in a row spell the number 9 that is written
    // below, and a write that went through would show in the comparison.
    const std::vector<BYTE> record = Bytes(c.size, 7);
    machine.SetRegistryValue(HKEY_CURRENT_USER, c.key, plat::Utf16ToUtf8(c.value), REG_BINARY, record);
    auto* d = Attach<DevOnly3>("U", {Item(5, c.location, 1, kDdmClassInt, c.position, 4, kStInt32)}, c.locations,
                               {c.location});
    ASSERT_NE(d, nullptr);
    // Unlike the plain registry and printer-data locations in the test above, these loads answer 1
    // with a block of zeros. The failure shows only when the block is to be saved.
    EXPECT_EQ(LoadWhileTheStoreIsHeld(d, c.location), 1);
    DdmItemList w;
    w.AppendInt(1, 9);
    d->RunItemTable(kDdmAccessWrite, &w, 1);
    EXPECT_EQ(d->SaveAllBlocks(), 0);
    d->Release();
    EXPECT_EQ(plat::RegReadBinary(HKEY_CURRENT_USER, plat::Utf8ToUtf16(c.key), c.value), record);
  }
}

// A save of blocks in the registry, a file and printer data, with each of its writes failing once inside an
// export's journal: a failed save leaves every store as it was, the file included.
TEST_F(DdmStorageTest, AFailedSaveLeavesEveryBlockAsItWas) {
  machine.SetRegistryString(HKEY_CURRENT_USER, "Software\\Halvern Pellago\\QV Printer Driver Data\\T1", "x", "");
  machine.AddPrinter(ddmtest::DriverPrinter("B", catalogue::kFixtel42Pcl, "2.0.0.0").Data("FaxInfo", REG_BINARY, {5, 6}));
  g_file = (machine.folder() / "fax.bin").string();
  const std::vector<DdmItemDescriptor> table = {Item(5, 11, 1, kDdmClassInt, 4, 4, kStInt32),
                                                Item(5, 12, 2, kDdmClassText, 0, 16, kStAnsi),
                                                Item(5, 13, 4, kDdmClassInt, 6, 1, kStUInt8)};
  // Declared outside the steps, because one step attaches the layout, the next saves it and the
  // last releases it.
  DevOnly3* d = nullptr;
  plat::testing::WriteSweep s;
  // Runs the attach and the item writes apart from the save, so that the call under test consists
  // of the save's writes alone.
  s.before = [&] {
    d = Attach<DevOnly3>("B", table, Locations, {11, 12, 13});
    ASSERT_NE(d, nullptr);
    DdmItemList w;
    w.AppendInt(1, 7);
    w.AppendText(2, "dial 0");
    w.AppendInt(4, 9);
    d->RunItemTable(kDdmAccessWrite, &w, 1);
  };
  s.call = [&] {
    plat::StoreCall call;
    const int answer = d->Save();
    // The argument is true when the save failed. Save and finish belong to one store call, so the
    // writes made before a failure can be taken back together.
    call.Finish(answer != 1);
    return answer == 1;
  };
  s.after = [&] {
    // An assertion in the first step leaves that step alone and not the test, so the pointer may
    // still be null here.
    if (d) d->Release();
    d = nullptr;
  };
  const auto r = plat::testing::SweepFailingWrites(s);
  EXPECT_FALSE(r.refused);
  // Joins the faults into one text, so that a failure prints all of them at once and not just
  // their number.
  std::string report;
  for (const auto& f : r.faults) report += f + "\n";
  EXPECT_EQ(report, "");
}

TEST_F(DdmStorageTest, StoredSizesThatDisagreeWithTheData) {
  // The size value promises more than the value holds, and less: the block has the promised size either way,
  // and nothing is read beyond what the value holds.
  machine.AddPrinter(ddmtest::DriverPrinter("Long", catalogue::kFixtel42Pcl, "2.0.0.0")
                         .DataDword("PrinterDataSize", 300)
                         .Data("PrinterData", REG_BINARY, Bytes(10, 1)));
  // Position 195 plus the 104 bytes skipped is byte 299, the last one of the promised size and far
  // beyond the 10 stored bytes. It must read as 0.
  auto* longer = Attach<Single>("Long", {Item(3, -1, 1, kDdmClassInt, 195, 1, kStUInt8)});
  ASSERT_NE(longer, nullptr);
  EXPECT_EQ(longer->extraSize(), 300u);
  DdmItemList a;
  longer->RunItemTable(kDdmAccessRead, &a, 1);
  EXPECT_EQ(a.Find(1)->Int(), 0);
  longer->Release();

  machine.AddPrinter(ddmtest::DriverPrinter("Short", catalogue::kFixtel42Pcl, "2.0.0.0")
                         .DataDword("PrinterDataSize", 120)
                         .Data("PrinterData", REG_BINARY, Bytes(400, 1)));
  // A value longer than its size does not fit the buffer of that size: the attach fails, as for a chunk longer
  // than its 768-byte slot (the later chunks still read) and a missing chunk.
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(Attach<Single>("Short", {}), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrRead);
  machine.AddPrinter(ddmtest::DriverPrinter("Chunks", catalogue::kFixtel42Pcl, "2.0.0.0")
                         .DataDword("PrinterDataSize", 800)
                         .Data("PrinterData1", REG_BINARY, Bytes(2000, 1))
                         .Data("PrinterData2", REG_BINARY, Bytes(40, 9)));
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(Attach<Chunked2>("Chunks", {Item(3, -1, 1, kDdmClassInt, 768, 1, kStUInt8)}), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrRead);
  machine.AddPrinter(ddmtest::DriverPrinter("Whole", catalogue::kFixtel42Pcl, "2.0.0.0")
                         .DataDword("PrinterDataSize", 800)
                         .Data("PrinterData1", REG_BINARY, Bytes(768, 1))
                         .Data("PrinterData2", REG_BINARY, Bytes(40, 9)));
  // The size 800 leaves 32 bytes for the second chunk, which holds 40. That is still within its
  // 768-byte slot, so the attach succeeds, and position 768 reads the first byte of that chunk, 9.
  auto* chunks = Attach<Chunked2>("Whole", {Item(3, -1, 1, kDdmClassInt, 768, 1, kStUInt8)});
  ASSERT_NE(chunks, nullptr);
  DdmItemList c;
  chunks->RunItemTable(kDdmAccessRead, &c, 1);
  EXPECT_EQ(c.Find(1)->Int(), 9);
  chunks->Release();
  // A size of 5000 needs seven chunks, as six hold 4608 bytes, and just the first one is stored.
  machine.AddPrinter(ddmtest::DriverPrinter("Gap", catalogue::kFixtel42Pcl, "2.0.0.0")
                         .DataDword("PrinterDataSize", 5000)
                         .Data("PrinterData1", REG_BINARY, Bytes(768, 1)));
  EXPECT_EQ(Attach<Chunked2>("Gap", {}), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrRead);
}
