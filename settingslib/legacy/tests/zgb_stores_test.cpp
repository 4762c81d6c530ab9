/*
 * Checks the two places where the ZGB code keeps printer items: on NT the numbered registry pieces
 * under the printer's key, on Windows 95 the stored default device mode. The tests set up a
 * Machine, add a printer and classify it before the first store call. They then write through the
 * library and look at the raw bytes with the registry helpers below, so a reader and a writer that
 * share a wrong offset cannot hide it. The last two tests change the stored device mode to match a
 * set of installed options and compare the fields afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/tests/zgb_machine.h"
#include "settingslib/legacy/zgb/zgb_device_info.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_stores.h"

namespace {

using zgbtest::Machine;
using zgbtest::Printer;

// The NT printer key of a printer, found by its "Name" as the spooler keeps it.
std::string NtPrinterKey(const std::string& printer) {
  const std::string root = "System\\CurrentControlSet\\Control\\Print\\Printers";
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, root.c_str(), 0, KEY_READ, &k) != 0) return {};
  std::string found;
  // An empty result keeps the loop going, so it ends at the first match or when the enumeration
  // runs out; in the second case the caller gets an empty string.
  for (DWORD i = 0; found.empty(); ++i) {
    char sub[260] = {};
    // Set again on each turn, because RegEnumKeyExA replaces it with the length of the name it
    // returned and a longer next name would then not fit.
    DWORD len = sizeof sub;
    if (RegEnumKeyExA(k, i, sub, &len, nullptr, nullptr, nullptr, nullptr) != 0) break;
    HKEY h = nullptr;
    if (RegOpenKeyExA(k, sub, 0, KEY_READ, &h) != 0) continue;
    char name[260] = {};
    DWORD size = sizeof name;
    // The std::string comparison is case-sensitive, so "zgb" does not match a key named "ZGB".
    if (RegQueryValueExA(h, "Name", nullptr, nullptr, reinterpret_cast<BYTE*>(name), &size) == 0 && printer == name)
      found = root + "\\" + sub;
    RegCloseKey(h);
  }
  RegCloseKey(k);
  return found;
}

// The stored pieces "PrinterData1", "PrinterData2", ... as they are.
std::vector<std::vector<BYTE>> StoredPieces(const std::string& printer) {
  std::vector<std::vector<BYTE>> pieces;
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, (NtPrinterKey(printer) + "\\PrinterDriverData").c_str(), 0, KEY_READ, &h) != 0)
    return pieces;
  // Counts up from 1 and stops at the first value that cannot be read, so a gap in the numbering
  // would hide the pieces after it.
  for (int i = 1;; ++i) {
    std::vector<BYTE> v(2048);
    DWORD size = static_cast<DWORD>(v.size());
    if (RegQueryValueExA(h, ("PrinterData" + std::to_string(i)).c_str(), nullptr, nullptr, v.data(), &size) != 0) break;
    // An existing value of no bytes becomes an empty piece and still counts, which is how the
    // first test can see three pieces.
    v.resize(size);
    pieces.push_back(v);
  }
  RegCloseKey(h);
  return pieces;
}

// Changes only the recorded size and leaves the pieces as they are. The ASSERT ends just this
// helper, not the calling test.
void SetDataSize(const std::string& printer, DWORD size) {
  HKEY h = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, (NtPrinterKey(printer) + "\\PrinterDriverData").c_str(), 0,
                          KEY_ALL_ACCESS, &h),
            0);
  RegSetValueExA(h, "PrinterDataSize", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&size), sizeof size);
  RegCloseKey(h);
}

std::vector<BYTE> Joined(const std::vector<std::vector<BYTE>>& pieces) {
  std::vector<BYTE> all;
  for (const auto& p : pieces) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Copies the bytes instead of casting, so the offset need not be aligned. Nothing checks the
// range: at + 4 must lie within the vector.
DWORD Dword(const std::vector<BYTE>& b, size_t at) {
  DWORD v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
WORD Word(const std::vector<BYTE>& b, size_t at) {
  WORD v = 0;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

// NT 4: items written through the writers land in the stored pieces (1536 bytes: three pieces, the last empty)
// and read back.
TEST(ZgbStores, NtItemsLandInThePieces) {
  Machine machine(zgbtest::Xp());
  machine.Add(Printer{});
  ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
  ASSERT_EQ(GetDmLayoutZgb2(), 2);
  EXPECT_EQ(GetPrinterDataSizeZgb2("ZGB"), 1536u);
  ASSERT_EQ(NT40WriteOptionFlagsZgb2("ZGB", 0x3040), 1);
  ASSERT_EQ(NT40WriteJobOwnerNameZgb2("ZGB", "Owner"), 1);
  ASSERT_EQ(NT40WritePdField0x384Zgb2("ZGB", 45), 1);
  const auto pieces = StoredPieces("ZGB");
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].size(), 768u);
  EXPECT_EQ(pieces[1].size(), 768u);
  EXPECT_EQ(pieces[2].size(), 0u);
  // Joined because the offsets count across piece borders: 900 falls in the second piece, at byte
  // 900 - 768 = 132.
  const std::vector<BYTE> data = Joined(pieces);
  EXPECT_EQ(Dword(data, 8), 0x3040u);
  // The name starts at byte 20 with two bytes a letter, so the fifth letter, 'r', is at 20 + 4 * 2
  // = 28.
  EXPECT_EQ(Word(data, 20), 'O');
  EXPECT_EQ(Word(data, 28), 'r');
  EXPECT_EQ(Word(data, 900), 45);
  EXPECT_EQ(NT40ReadOptionFlagsZgb2("ZGB"), 0x3040u);
  EXPECT_EQ(NT40ReadPdField0x384Zgb2("ZGB"), 45u);
  char text[260] = {};
  ASSERT_EQ(NT40ReadJobOwnerNameZgb2("ZGB", text), 1);
  EXPECT_STREQ(text, "Owner");
}

// A "PrinterDataSize" below what the pieces hold makes the store unreadable, so no writer cuts the pieces to
// it; a printer key whose "Name" differs in case is not found.
TEST(ZgbStores, UnderstatedSizeAndOtherCase) {
  Machine machine(zgbtest::Xp());
  machine.Add(Printer{});
  ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
  ASSERT_EQ(NT40WriteOptionFlagsZgb2("ZGB", 0x40), 1);
  const auto before = StoredPieces("ZGB");
  // Both sizes are below the 1536 bytes stored: 700 ends inside the first piece, 1000 inside the
  // second.
  for (DWORD size : {700u, 1000u}) {
    SetDataSize("ZGB", size);
    // Room for whole pieces: 700 / 768 + 1 gives one piece, 1000 / 768 + 1 gives two.
    std::vector<BYTE> buffer((size / 768 + 1) * 768, 0);
    EXPECT_EQ(ReadPrinterDataChunksZgb2("ZGB", buffer.data(), size / 768 + 1), 0) << size;
    // The flags reader answers 0 for an unreadable store, the same as for flags that are clear, so
    // the refused write and the unchanged pieces are checked as well.
    EXPECT_EQ(NT40ReadOptionFlagsZgb2("ZGB"), 0u) << size;
    EXPECT_EQ(NT40WriteOptionFlagsZgb2("ZGB", 0x80), 0) << size;
    EXPECT_EQ(StoredPieces("ZGB"), before) << size;
  }
  // With the true size back, the first value 0x40 reads again, which shows that the refused 0x80
  // never reached the store.
  SetDataSize("ZGB", 1536);
  EXPECT_EQ(NT40ReadOptionFlagsZgb2("ZGB"), 0x40u);
  EXPECT_EQ(GetPrinterDataSizeZgb2("zgb"), 0u);
  std::vector<BYTE> buffer(768, 0);
  EXPECT_EQ(ReadPrinterDataChunksZgb2("zgb", buffer.data(), 1), 0);
  EXPECT_EQ(NT40ReadOptionFlagsZgb2("zgb"), 0u);
  // A failed read must leave the caller's buffer untouched, hence the text put in beforehand.
  char text[260] = "kept";
  EXPECT_EQ(NT40ReadJobOwnerNameZgb2("zgb", text), 0);
  EXPECT_STREQ(text, "kept");
  EXPECT_EQ(NT40WritePageSaveZgb2("zgb", 1), 0);
}

// Windows 95: the items live in the default device mode; without it every writer answers 0 and writes nothing.
TEST(ZgbStores, Windows95DefaultDevMode) {
  Machine machine(zgbtest::Win98());
  machine.Add(Printer{});
  ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
  const size_t before = Machine::StoredDefaultDevMode("ZGB").size();
  ASSERT_EQ(W95WritePageSaveZgb2("ZGB", 1), 1);
  ASSERT_EQ(W95WriteOptionFlagsZgb2("ZGB", 0x0800), 1);
  ASSERT_EQ(W95WriteJobOwnerNameZgb2("ZGB", "Nine"), 1);
  const std::vector<BYTE> dm = Machine::StoredDefaultDevMode("ZGB");
  // The writers change items in place; a different length would mean that the device mode had been
  // rebuilt.
  ASSERT_EQ(dm.size(), before);
  EXPECT_EQ(Word(dm, Machine::kPublic95 + 0x6D9), 1);
  EXPECT_EQ(W95ReadPageSaveZgb2("ZGB"), 1u);
  EXPECT_EQ(W95ReadOptionFlagsZgb2("ZGB"), 0x0800u);
  // Here the name is kept with one byte a letter, unlike the two-byte text in the NT pieces.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(dm.data()) + Machine::kPublic95 + 0x4F8), "Nine");

  HKEY k = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, Machine::Key95("ZGB").c_str(), 0, KEY_ALL_ACCESS, &k), 0);
  RegDeleteValueA(k, "Default DevMode");
  RegCloseKey(k);
  EXPECT_EQ(W95WriteOptionFlagsZgb2("ZGB", 0x40), 0);
  EXPECT_EQ(W95WritePageSaveZgb2("ZGB", 1), 0);
  EXPECT_EQ(W95WriteJobOwnerNameZgb2("ZGB", "x"), 0);
  // The refused writers must not bring the deleted value back.
  EXPECT_TRUE(Machine::StoredDefaultDevMode("ZGB").empty());
  // The item was 1 before the value was deleted, so 0 shows that the reader goes to the store and
  // not to a remembered value.
  EXPECT_EQ(W95ReadPageSaveZgb2("ZGB"), 0u);
}

// The default device mode brought in line with removed options (Windows 95 store).
TEST(ZgbStores, AdjustDefaultDevModeToOptions) {
  struct Case {
    const char* what;
    int model;
    std::vector<std::pair<size_t, SHORT>> info;  // option fields of the record
    SHORT duplex, source, ohp, outPaper, outBin, paperSize;
    SHORT wantDuplex, wantSource, wantOhp, wantOutBin, wantMsi;
  };
  using namespace zgbinfo;
  // Output paper 267 follows the paper size: on 9 the source stays 1, on 261 it becomes 4 and the
  // last field drops from 3 to 0, as with output paper 261 itself. Bins 12 and 13 both go back to
  // 1, with the sorter or without.
  const Case cases[] = {
      {"model 1, duplex and tray-2 modules removed", 1,
       {{kA3Tray, 1}, {kDuplex, 2}, {kTray2Of250, 2}, {kTray2Of500, 2}, {kTray3Of250, 1}},
       2, 3, 5, 267, 1, 9, 1, 7, 1, 1, 3},
      {"special A3 tray removed, output paper 261", 2, {{kA3Tray, 2}}, 2, 2, 0, 261, 1, 9, 2, 4, 0, 1, 0},
      {"special A3 tray removed, output paper 267 on A4", 2, {{kA3Tray, 2}}, 2, 1, 0, 267, 1, 9, 2, 1, 0, 1, 3},
      {"special A3 tray removed, output paper 267 on 261", 2, {{kA3Tray, 2}}, 2, 1, 0, 267, 1, 261, 2, 4, 0, 1, 0},
      {"model 4 with the sorter, output paper 260", 4, {{kA3Tray, 1}, {kSorter, 1}}, 2, 1, 0, 260, 12, 9, 2, 1, 0, 1, 3},
      {"model 4 without the sorter", 4, {{kA3Tray, 1}, {kSorter, 2}}, 2, 1, 0, 9, 13, 9, 2, 1, 0, 1, 3},
  };
  for (const Case& c : cases) {
    Machine machine(zgbtest::Win98());
    Printer p;
    p.model = c.model;
    machine.Add(p);
    ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
    std::vector<BYTE> dm = Machine::DefaultDevMode();
    auto* d = reinterpret_cast<DEVMODEA*>(dm.data());
    d->dmDuplex = c.duplex;
    d->dmPaperSize = c.paperSize;
    // Each field function returns the field's address inside the given device mode, so the value
    // is written straight into the local copy.
    auto put = [&](BYTE* (*f)(void*), SHORT v) { std::memcpy(f(dm.data()), &v, 2); };
    put(&W95GetDmPaperSourceZgb2, c.source);
    put(&W95GetDmOHPInsertSheetBinZgb2, c.ohp);
    put(&W95GetDmOutPaperAt0x28Zgb2, c.outPaper);
    put(&W95GetDmOutBinZgb2, c.outBin);
    // This field and the next start at values other than 0, so that a reset to 0 shows.
    put(&W95GetDmField0x52Zgb2, 3);
    put(&W95GetDmPageComposeTypeZgb2, 2);
    // Must come before the adjustment, which receives only the printer name, model and option
    // record and so works on the stored device mode.
    Machine::SetDefaultDevMode("ZGB", dm);
    DeviceInfo info{};
    for (auto [at, v] : c.info) Put(&info, at, v);
    ASSERT_EQ(W95AdjustDefaultDevModeToOptionsZgb2("ZGB", c.model, &info), 1) << c.what;
    std::vector<BYTE> after = Machine::StoredDefaultDevMode("ZGB");
    ASSERT_EQ(after.size(), dm.size());
    auto get = [&](BYTE* (*f)(void*)) {
      SHORT v = 0;
      std::memcpy(&v, f(after.data()), 2);
      return v;
    };
    EXPECT_EQ(reinterpret_cast<DEVMODEA*>(after.data())->dmDuplex, c.wantDuplex) << c.what;
    // The page composition is reset only where duplex itself was switched off: the first case goes
    // from 2 to 1 and expects 0, the others keep 2.
    EXPECT_EQ(get(&W95GetDmPageComposeTypeZgb2), c.wantDuplex == 1 && c.duplex != 1 ? 0 : 2) << c.what;
    EXPECT_EQ(get(&W95GetDmPaperSourceZgb2), c.wantSource) << c.what;
    EXPECT_EQ(get(&W95GetDmOHPInsertSheetBinZgb2), c.wantOhp) << c.what;
    EXPECT_EQ(get(&W95GetDmOutBinZgb2), c.wantOutBin) << c.what;
    EXPECT_EQ(get(&W95GetDmField0x52Zgb2), c.wantMsi) << c.what;
  }
}

// NT 4: output paper 267 counts as the special A3 size when the printer has the 328x453 form.
TEST(ZgbStores, NtAdjustLooksForTheA3Form) {
  for (bool form : {false, true}) {
    Machine machine(zgbtest::Xp());
    machine.Add(Printer{});
    ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
    HANDLE h = nullptr;
    ASSERT_TRUE(OpenPrinterA("ZGB", &h, nullptr));
    if (form) {
      // AddFormA takes ANSI text, so the name is converted first. The form record points into this
      // string, which has to outlive the call.
      std::string name = plat::Utf16ToAnsi(plat::Utf8ToUtf16("328×453mm"));
      FORM_INFO_1A f{};
      f.pName = name.data();
      // Form sizes are in thousandths of a millimetre: 328000 is 328 mm.
      f.Size = {328000, 453000};
      f.ImageableArea = {0, 0, 328000, 453000};
      ASSERT_TRUE(AddFormA(h, 1, reinterpret_cast<LPBYTE>(&f)));
    }
    ClosePrinter(h);
    HGLOBAL memory = 0;
    BYTE* dm = nullptr;
    ASSERT_EQ(ReadPrinterDevModeZgb2("ZGB", &memory, &dm, 0), 1);
    SHORT v = 267;
    std::memcpy(NT40GetDmPaperSizeAt0x4CZgb2(dm), &v, 2);
    v = 1;
    std::memcpy(NT40GetDmPaperSourceZgb2(dm), &v, 2);
    ASSERT_EQ(NT40SetPrinterDefaultDevModeZgb2("ZGB", reinterpret_cast<DEVMODEA*>(dm), nullptr, 0), 1);
    // The changed copy is already stored, so the block can go; dm points into it and is not used
    // again until the next read sets it.
    FreeGlobalBlock(memory);
    DeviceInfo info{};
    zgbinfo::Put(&info, zgbinfo::kA3Tray, 2);
    ASSERT_EQ(NT40AdjustDefaultDevModeToOptionsZgb2("ZGB", 2, &info), 1);
    ASSERT_EQ(ReadPrinterDevModeZgb2("ZGB", &memory, &dm, 0), 1);
    std::memcpy(&v, NT40GetDmPaperSourceZgb2(dm), 2);
    // With the form, 267 counts as the special size and source 1 moves to 4; without it the source
    // stays 1.
    EXPECT_EQ(v, form ? 4 : 1) << form;
    FreeGlobalBlock(memory);
  }
}

}  // namespace
