// Every location of the data manager, saved as the data object saves it inside an export: the save is run once
// to count its writes, then once per write with that write failing. A failed save leaves the stored state as
// it was (the export's journal puts back what it wrote); a save that answers success made every write.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "location_test_support.h"
#include "platform/machine/journal.h"
#include "platform/testing/write_sweep.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/layouts/win9x/locations_9x.h"
#include "settingslib/layouts/win9x/veld_layout.h"
#include "settingslib/layouts/win9x/zorvek_color_layouts.h"
#include "settingslib/layouts/winnt/veld_nt_layout.h"

namespace {

using ddmtest::Loaded;
using plat::testing::SweepFailingWrites;
using plat::testing::WriteSweep;

const std::string kMaker = "Software\\Halvern Pellago\\QV Printer Driver Data\\";
constexpr const char* kSenders = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo";

struct Location {
  const char* locator;
  DdmLocationCallback cb;
  int number;
  const char* printer = "P";
};

// The locators and the numbers each describes.
const Location kLocations[] = {
    {"NT", LocateModuleDriverDataNt, 1},     {"NT", LocateModuleDriverDataNt, 2},
    {"NT", LocateModuleDriverDataNt, 3},     {"NT", LocateModuleDriverDataNt, 4},
    {"NT", LocateModuleDriverDataNt, 5},     {"NT", LocateModuleDriverDataNt, 6},
    {"NT", LocateModuleDriverDataNt, 7},     {"NT", LocateModuleDriverDataNt, 8},
    {"NT", LocateModuleDriverDataNt, 101},   {"NT", LocateModuleDriverDataNt, 102},
    {"NT", LocateModuleDriverDataNt, 1000},  {"NT", LocateModuleDriverDataNt, 1100},
    {"NT", LocateModuleDriverDataNt, 1102},  {"NT2", LocateModuleDriverDataNt2, 4},
    {"NT2", LocateModuleDriverDataNt2, 1600}, {"NT6", LocateModuleDriverDataNt6, 4},
    {"NT6", LocateModuleDriverDataNt6, 8},   {"NT6", LocateModuleDriverDataNt6, 11},
    {"NT6", LocateModuleDriverDataNt6, 1500}, {"NT6", LocateModuleDriverDataNt6, 1600},
    {"ZGB", LocateZgbDriverDataNt, 1},       {"OEM", LocateOemLanguageDriverDataNt, 6},
    {"OEM", LocateOemLanguageDriverDataNt, 36}, {"OEM", LocateOemLanguageDriverDataNt, 37},
    {"OEM", LocateOemLanguageDriverDataNt, 45}, {"OEM", LocateOemLanguageDriverDataNt, 46},
    {"OEM", LocateOemLanguageDriverDataNt, 58}, {"9x", LocateModuleDriverData9x, 1},
    {"9x", LocateModuleDriverData9x, 2},     {"9x", LocateModuleDriverData9x, 3},
    {"9x", LocateModuleDriverData9x, 4},     {"9x", LocateModuleDriverData9x, 5},
    {"9x", LocateModuleDriverData9x, 6},     {"9x", LocateModuleDriverData9x, 7},
    {"9x", LocateModuleDriverData9x, 8},     {"9x", LocateModuleDriverData9x, 102},
    // A printer whose user-setting key does not exist yet.
    {"9x", LocateModuleDriverData9x, 102, "Q"},
    {"OEM 9x", LocateOemLanguageDriverData9x, 39}, {"OEM 9x", LocateOemLanguageDriverData9x, 40},
    {"OEM 9x", LocateOemLanguageDriverData9x, 41}, {"OEM 9x", LocateOemLanguageDriverData9x, 42},
    {"OEM 9x", LocateOemLanguageDriverData9x, 43}, {"ZGB 9x", LocateZgbDriverData9x, 1},
    // The layouts' own readers and writers.
    {"VELD 9x", VeldLocationCallback, 2},    {"RZ4020 9x", RZ4020LocationCallback, 5},
    {"RZ4020 9x", RZ4020LocationCallback, 6}, {"RZ4190 9x", RZ4190LocationCallback, 5},
    {"RZ4190 9x", RZ4190LocationCallback, 6}, {"VELD NT", VeldNtLocationCallback, 3},
    {"VELD NT", VeldNtLocationCallback, 5},
};

// The locations whose save makes no write from the sweep's start, or is refused, each with why.
struct NoWrite {
  const char* locator;
  int number;
  const char* why;
  const char* printer = "P";
  bool refused = false;
};

const NoWrite kNoWrite[] = {
    {"NT2", 4, "the data object fills the font block itself; the location stores nothing"},
    {"NT2", 1600, "the watermark list is kept by the data object; the location stores nothing"},
    {"NT6", 1600, "the watermark list is kept by the data object; the location stores nothing"},
    {"NT6", 8, "the watermark addresses are a zero block sized by the driver version, never stored"},
    {"NT6", 11, "a block the adapter fills; the location stores nothing"},
    {"NT6", 1500, "a block the adapter fills; the location stores nothing"},
    {"OEM 9x", 40, "the substitution table is read, never saved"},
    {"OEM 9x", 41, "the output-paper table is read, never saved"},
    {"OEM 9x", 43, "an 8-byte block that is never read or written"},
    {"9x", 102, "the record is changed in place: a printer without one is refused before anything is made", "Q",
     true},
};

const NoWrite* NoWriteRow(const Location& l) {
  for (const NoWrite& n : kNoWrite)
    if (n.number == l.number && std::string(n.locator) == l.locator && std::string(n.printer) == l.printer) return &n;
  return nullptr;
}

bool For9x(const Location& l) { return std::string(l.locator).find("9x") != std::string::npos; }

// A font table of two wide pairs, as the stores keep it packed.
std::vector<BYTE> FontTable() {
  std::vector<BYTE> t;
  for (const char16_t* s : {u"Arial", u"Helvetica", u"Times", u"Roman"}) {
    for (const char16_t* p = s; *p; ++p) t.insert(t.end(), {static_cast<BYTE>(*p), 0});
    t.insert(t.end(), {0, 0});
  }
  return t;
}

// The direct-fax blob of the fax drivers: its header (the entry's offset 0) and one entry after it.
std::vector<BYTE> FaxBlob(bool nt) {
  std::vector<BYTE> blob(nt ? 24 + 1442 : 16 + 722, 0);
  for (size_t i = nt ? 24 : 16; i < blob.size(); i += 2) blob[i] = 'a';
  return blob;
}

// A block of `bytes` after its 32-bit length.
void Block(Loaded& loaded, const std::vector<BYTE>& bytes, DWORD length) {
  loaded.block.buffer.assign(4 + bytes.size(), 0);
  std::memcpy(loaded.block.buffer.data(), &length, 4);
  std::memcpy(loaded.block.buffer.data() + 4, bytes.data(), bytes.size());
  loaded.block.size = static_cast<DWORD>(loaded.block.buffer.size());
}

// The block changed as a caller changes it. Font tables: a longer table. Send lists: a list of 16 bytes.
// The SP information record: its tag and a payload of 8 bytes. Elsewhere other bytes after the head.
void Change(const Location& l, Loaded& loaded) {
  const std::string locator = l.locator;
  if (l.number == 4 || locator.rfind("ZGB", 0) == 0 || (locator == "VELD NT" && l.number == 3)) {
    std::vector<BYTE> t = FontTable();
    const std::vector<BYTE> more = FontTable();
    t.insert(t.end(), more.begin(), more.end());
    Block(loaded, t, static_cast<DWORD>(t.size() + 4));
  } else if ((locator == "NT" || locator == "9x") && l.number == 1) {
    Block(loaded, std::vector<BYTE>(16, 0x22), 20);
  } else if (locator == "NT" && l.number == 1000) {
    std::vector<BYTE> record(28, 0x33);
    const char16_t tag[] = u"SPINFO";
    std::memcpy(record.data(), tag, 12);
    const DWORD payload = 8;
    std::memcpy(record.data() + 16, &payload, 4);
    loaded.block.buffer = record;
    loaded.block.size = static_cast<DWORD>(record.size());
  } else {
    for (size_t i = 8; i < loaded.block.buffer.size(); ++i) loaded.block.buffer[i] ^= 0x11;
  }
}

class DdmFailedWrites : public ::testing::TestWithParam<bool> {
 protected:
  plat::testing::MachineFixture machine;
  void SetUp() override {
    const std::vector<BYTE> table = FontTable();
    machine.AddPrinter(ddmtest::DriverPrinter("P", catalogue::kFixtel42Pcl, "2.5.0.0")
                           .Data("PRNID", REG_BINARY, {0xAB, 0x01})
                           .DataDword("FontSubTableSize", static_cast<DWORD>(table.size()))
                           .Data("FontSubTable", REG_BINARY, table)
                           .Data("FontSubTable1", REG_BINARY, table)
                           .Data("TBL_TTSubstTable", REG_BINARY, {1, 2, 3, 4, 5, 6})
                           .Data("FormHistory", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8})
                           .Data("SubstTable", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8})
                           .Data("OutputPaperTable", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8})
                           .Data("STAMP_Info", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8})
                           .Data("STAMPLIST", REG_BINARY, {'C', 'o', 'p', 'y', 0, 0})
                           .Data("Copy", REG_BINARY, std::vector<BYTE>(340, 2))
                           .DataDword("TTFontSubTableSize", static_cast<DWORD>(table.size()))
                           .Data("TTFontSubTable", REG_BINARY, table)
                           .Data("DAT_FormHistory", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8})
                           .DataDword("N_DevSize", static_cast<DWORD>(FaxBlob(false).size()))
                           .Data("N_Dev1", REG_BINARY, FaxBlob(false)));
    machine.SetRegistryValue(HKEY_CURRENT_USER, kMaker + "ab01", "UserSettingInfo", REG_BINARY,
                             std::vector<BYTE>(484, 3));
    // The fax drivers' direct-fax blob in the user's key, their senders and the senders' second texts.
    const std::vector<BYTE> blob = FaxBlob(true);
    machine.SetRegistryValue(HKEY_CURRENT_USER, kMaker + "ab01", "N_DevSize", REG_DWORD,
                             ddmtest::DwordBytes(static_cast<DWORD>(blob.size())));
    machine.SetRegistryValue(HKEY_CURRENT_USER, kMaker + "ab01", "N_Dev", REG_BINARY, blob);
    machine.SetRegistryValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER1", REG_BINARY,
                             ddmtest::WideField("Sender", 706));
    machine.SetRegistryValue(HKEY_CURRENT_USER, std::string(kSenders) + "2", "RTN_FAX_SENDER1", REG_BINARY,
                             ddmtest::WideField("Sender", 968));
    // The OEM drivers' stamp key of the user: the stamp list and a job owner.
    machine.SetRegistryValue(HKEY_CURRENT_USER, "Software\\Zorvek\\STAMP\\P", "STAMP_Info", REG_BINARY,
                             {1, 2, 3, 4, 5, 6, 7, 8});
    machine.SetRegistryValue(HKEY_CURRENT_USER, "Software\\Zorvek\\STAMP\\P", "DAT_JobOwnerType", REG_DWORD,
                             ddmtest::DwordBytes(1));
    machine.SetRegistryValue(HKEY_CURRENT_USER, "Software\\Zorvek\\STAMP\\P", "DAT_Set_UserID", REG_BINARY,
                             ddmtest::WideField("Owner", 72));
    std::vector<BYTE> margin(20, 0);
    margin[0] = 9;
    machine.SetRegistryValue(HKEY_CURRENT_USER, kMaker + "ab01\\Paper Margin", "9", REG_BINARY, margin);
    // The layouts' own stores: a substitution of the VELD key, a preset of each colour driver.
    machine.SetRegistryValue(HKEY_LOCAL_MACHINE,
                             "System\\CurrentControlSet\\Control\\Print\\Printers\\P\\PrinterDriverData\\sub",
                             "Arial", REG_SZ, {'H', 'e', 'l', 'v', 0});
    DdmDataLocation values, keys;
    values.number = keys.number = 6;
    ASSERT_EQ(RZ4190LocationCallback("P", nullptr, nullptr, 0, &values), 1);
    machine.SetRegistryValue(HKEY_CURRENT_USER, values.keyPath, "Mine", REG_BINARY, std::vector<BYTE>(309, 1));
    ASSERT_EQ(RZ4020LocationCallback("P", nullptr, nullptr, 0, &keys), 1);
    machine.SetRegistryValue(HKEY_CURRENT_USER, keys.keyPath + "\\0", "Type", REG_DWORD, {1, 0, 0, 0});
    // "Q": an identifier without a user-setting record.
    machine.AddPrinter(ddmtest::DriverPrinter("Q", catalogue::kFixtel42Pcl, "2.5.0.0").Data("PRNID", REG_BINARY, {0xCD, 0x02}));
    for (const char* name : {"P", "Q"}) {
      HANDLE h = nullptr;
      ASSERT_TRUE(OpenPrinterA(const_cast<char*>(name), &h, nullptr));
      ClosePrinter(h);
    }
  }
};

// A save refused for want of its stored record leaves nothing behind (no key made for it).
TEST_F(DdmFailedWrites, ARefusedUserSettingSaveMakesNoKey) {
  ddmtest::SystemSwitch system(machine, 1, 4, 10);
  Loaded loaded;
  WriteSweep s;
  s.refuses = true;
  s.before = [&] {
    loaded = ddmtest::LoadLocation(LocateModuleDriverData9x, "Q", 102);
    loaded.block.buffer.assign(256, 0x41);
    loaded.block.size = 256;
  };
  // The save alone, without a journal that would put back what it made.
  s.call = [&] { return loaded.described && loaded.location.readerWriter && loaded.Save() != 0; };
  std::string report;
  for (const auto& f : SweepFailingWrites(s).faults) report += f + "\n";
  EXPECT_EQ(report, "");
}

TEST_P(DdmFailedWrites, EveryLocationSave) {
  const bool win9x = GetParam();
  std::unique_ptr<ddmtest::SystemSwitch> system;
  if (win9x) {
    system = std::make_unique<ddmtest::SystemSwitch>(machine, 1, 4, 10);
    // The Windows 9x drivers' user-setting record.
    machine.SetRegistryValue(HKEY_CURRENT_USER, kMaker + "ab01", "UserSettingInfo", REG_BINARY,
                             std::vector<BYTE>(248, 3));
  }
  int locations = 0, writes = 0, refused = 0, reached = 0, named = 0;
  std::string report;
  for (const Location& l : kLocations) {
    if (For9x(l) != win9x) continue;
    Loaded loaded;
    WriteSweep s;
    s.mayRefuse = true;
    s.before = [&] {
      loaded = ddmtest::LoadLocation(l.cb, l.printer, l.number);
      Change(l, loaded);
    };
    s.call = [&] {
      if (!loaded.described || !loaded.location.readerWriter) return false;
      plat::StoreCall call;  // the export's journal around the save
      const int answer = loaded.Save();
      call.Finish(answer == 0);
      return answer != 0;
    };
    const auto r = SweepFailingWrites(s);
    ++locations;
    writes += r.runs;
    refused += r.refused;
    const std::string label =
        std::string(l.locator) + " location " + std::to_string(l.number) + " of " + l.printer;
    for (const auto& f : r.faults) report += label + ": " + f + "\n";
    // Reached: the save answered success and wrote the store.
    const bool reach = !r.refused && r.writes > 0;
    const NoWrite* row = NoWriteRow(l);
    if (reach) ++reached;
    if (row) ++named;
    if (!reach && !row)
      report += label + ": " + (r.refused ? "refused" : "no write") + " and no row names why\n";
    if (reach && row) report += label + ": reaches the store, yet a row says it cannot: " + row->why + "\n";
    if (!reach && row && row->refused != r.refused)
      report += label + ": " + (r.refused ? "refused" : "makes no write") + ", yet its row says otherwise: " + row->why + "\n";
    // A save its row has refused makes nothing first (which the export's journal would only put back).
    if (row && row->refused && r.writes > 0)
      report += label + ": refused after " + std::to_string(r.writes) + " writes, yet its row says: " + row->why + "\n";
    if (std::getenv("LMD_SWEEP_VERBOSE"))
      std::printf("  %s: %s, %d writes\n", label.c_str(), r.refused ? "refused" : "success", r.writes);
  }
  std::printf("%s: %d locations, %d reached, %d named as making no write, %d refused, %d failing writes swept\n",
              win9x ? "9x" : "NT", locations, reached, named, refused, writes);
  EXPECT_EQ(report, "");
}

INSTANTIATE_TEST_SUITE_P(Systems, DdmFailedWrites, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Win9x" : "Nt"; });

}  // namespace
