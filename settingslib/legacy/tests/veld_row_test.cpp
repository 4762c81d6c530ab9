#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/testing/store_snapshot.h"
#include "settingslib/catalogue/veld_drivers.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/tests/legacy_test_family.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_owner.h"
#include "settingslib/legacy/veld/veld_row.h"
#include "settingslib/legacy/veld_fax.h"

namespace {

// A VELD printer "Office" with the driver's device mode, and the VELD row in the family table.
struct VeldMachine {
  plat::testing::MachineFixture m;
  legacytest::FamilyScope scope{VeldFamilyRow()};
  VeldMachine(bool nt, const std::string& driver, const std::string& version) {
    m.SetMachine(nt ? legacytest::Nt() : legacytest::W95());
    std::vector<BYTE> priv(1500, 0);
    std::memcpy(priv.data(), "VLDX", 4);
    m.AddPrinter(plat::testing::PrinterSetup("Office")
                     .Driver(driver, version, nt ? "Windows NT x86" : "Windows 4.0")
                     .Private(priv, nt ? 0x600 : 500),
                 true);
  }
};

}  // namespace

TEST(VeldRow, TemplatesServeTheirGenerationsSlots) {
  const PrnAPIEntry& nt = VeldEntryTemplate(true);
  const PrnAPIEntry& w95 = VeldEntryTemplate(false);
  auto served = [](const PrnAPIEntry& e) {
    int n = 0;
    for (LegacySlot s : e.slots) n += s != &IgnoreInvalidKeyword && s != &ReturnTrue;
    return n;
  };
  EXPECT_EQ(std::memcmp(nt.magic, "TRMK", 4), 0);
  EXPECT_EQ(served(nt), 89);
  EXPECT_EQ(served(w95), 89);
  EXPECT_EQ(nt.slots[23], &IgnoreInvalidKeyword);  // MultiJobMode: Windows 95 only
  EXPECT_NE(w95.slots[23], &IgnoreInvalidKeyword);
  EXPECT_EQ(w95.slots[161], &ReturnTrue);  // FaxSendListFile: NT 4 only
  EXPECT_NE(nt.slots[161], &IgnoreInvalidKeyword);
  for (int unserved : {67, 74, 79, 100, 102, 104, 120, 122, 133, 135, 160, 162, 175, 177, 185, 200}) {
    EXPECT_EQ(nt.slots[unserved], &IgnoreInvalidKeyword) << unserved;
    EXPECT_EQ(w95.slots[unserved], &IgnoreInvalidKeyword) << unserved;
  }
}

TEST(VeldRow, DriverTypesAndIds) {
  const std::string print0 = catalogue::DriverName(catalogue::kLayoutVeldPrint, 0);
  const std::string print9 = catalogue::DriverName(catalogue::kLayoutVeldPrint, 9);
  const std::string fax1 = catalogue::DriverName(catalogue::kLayoutVeldFax, 1);
  struct Case {
    std::string driver;
    LONG type, id;
  } cases[] = {{print0, 1, 3001}, {print9 + " (copy)", 1, 3013}, {fax1, 2, 3011}, {"Other Driver", 1000, 0}};
  for (const Case& c : cases) {
    VeldMachine v(true, c.driver, "6.30");
    EXPECT_EQ(LO_GetDriverType("Office", 0), c.type) << c.driver;
    EXPECT_EQ(GetVeldDriverId("Office", 0), c.id) << c.driver;
  }
  std::vector<LONG> ids;
  for (int i = 0; i < catalogue::kLayoutVeldPrint.count; ++i) ids.push_back(VeldDriverIdOf(kVeldPrintDriverIdFirst, i));
  for (int i = 0; i < catalogue::kLayoutVeldFax.count; ++i) ids.push_back(VeldDriverIdOf(kVeldFaxDriverIdFirst, i));
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());  // no two drivers share an id
}

TEST(VeldRow, HandleFaxSettingsAndQueriesThroughTheExports) {
  for (bool nt : {true, false}) {
    VeldMachine v(nt, legacytest::kFaxDriver, "6.30");
    LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", kLogError | kLogWarning);
    ASSERT_NE(h, nullptr) << nt;
    EXPECT_EQ(LegacyOptionModel(h->entry), 9);
    ASSERT_EQ(LO_SetDispatch(h, "FaxToNumber:\"0312[G3]\",FaxTitle:Quarter"), 1);
    // Not served on NT 4; Windows 95 keeps no field for it.
    EXPECT_EQ(LO_SetDispatch(h, "MultiJobMode:First"), nt ? 1 : 0);
    if (nt) {
      auto* block = reinterpret_cast<VeldDeviceOptionsNt*>(h->entry->optionBlock);
      EXPECT_EQ(block->faxSendData->count, 1);
      EXPECT_STREQ(block->faxSendData->title, "Quarter");
    } else {
      auto* block = reinterpret_cast<VeldDeviceOptions95*>(h->entry->optionBlock);
      EXPECT_EQ(block->count, 1);
      EXPECT_STREQ(reinterpret_cast<char*>(block->list + veldfax::list95::kTitle), "Quarter");
    }
    // Nothing is written before the settings are applied: no file, no destinations to report.
    EXPECT_EQ(LO_GetFaxAddressNumDispatch(h), 0);
    EXPECT_EQ(LO_DeleteFaxAddressInfoDispatch(h), 1);
    EXPECT_EQ(LO_DestroyDispatch(h), 1);
  }
}

TEST(VeldRow, JobOwnerAndUserFormsByPrinterName) {
  const std::string driver = catalogue::DriverName(catalogue::kLayoutVeldPrint, catalogue::kVeldJobOwnerDriverRows[0]);
  {  // Windows 95 layout 10: the owner lives in the printer's device mode.
    VeldMachine v(false, driver, "6.60");
    ASSERT_EQ(LO_SetJobOwnerDispatch("Office", 4, "fifteen-chars-1", 0), 1);
    int kind = 0;
    char name[24] = {};
    ASSERT_EQ(LO_GetJobOwnerDispatch("Office", &kind, name, 0), 1);
    EXPECT_EQ(kind, 4);
    EXPECT_STREQ(name, "fifteen-chars-1");
    EXPECT_EQ(LO_SetJobOwnerDispatch("Office", 4, "sixteen-chars-12", 0), 0);  // kind 4 takes 15
    EXPECT_EQ(LO_SetJobOwnerDispatch("Office", 5, "", 0), 0);
    // A user form: entry n-1 of the device mode's user papers, in millimetres (the export's tenths / 10).
    ASSERT_EQ(LO_SetFormDispatch("Office", 0, 2, 2105, 2970, nullptr, 0), 1);
    std::vector<BYTE> dm = LoadVeldPrinterDevmode95("Office", 0);
    BYTE *w = nullptr, *l = nullptr;
    ASSERT_NE(W95GetDmUserPaperVeld(dm.data(), 1, &w, &l), nullptr);
    int16_t width, length;
    std::memcpy(&width, w, 2);
    std::memcpy(&length, l, 2);
    EXPECT_EQ(width, 210);
    EXPECT_EQ(length, 297);
    EXPECT_EQ(LO_SetFormDispatch("Office", 0, 6, 2100, 2970, nullptr, 0), 0);
    EXPECT_EQ(GetLibraryLastError(), 4322u);
  }
  {  // NT 4: kinds 3 and 4 need a layout above 8; a driver off the job-owner list is refused.
    VeldMachine v(true, driver, "6.10");
    std::vector<BYTE> record(252, 0);  // the printer data of layout 8
    PRINTER_DEFAULTSA admin{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE p = nullptr;
    ASSERT_TRUE(OpenPrinterA(const_cast<char*>("Office"), &p, &admin));
    SetPrinterDataA(p, "PrinterData", REG_BINARY, record.data(), static_cast<DWORD>(record.size()));
    ClosePrinter(p);
    EXPECT_EQ(LO_SetJobOwnerDispatch("Office", 3, "", 0), 0);
    EXPECT_EQ(LO_SetJobOwnerDispatch("Office", 2, "owner", 0), 1);
    int kind = 0;
    char name[24] = {};
    ASSERT_EQ(LO_GetJobOwnerDispatch("Office", &kind, name, 0), 1);
    EXPECT_EQ(kind, 2);
    EXPECT_STREQ(name, "owner");
  }
  {
    VeldMachine v(true, catalogue::DriverName(catalogue::kLayoutVeldPrint, 0), "6.30");
    EXPECT_EQ(LO_SetJobOwnerDispatch("Office", 2, "owner", 0), 0);
  }
}

// Setting the user-name authority on NT 4 works on the printer's own layout, whichever layout the thread made
// current before.
TEST(VeldRow, TheUserNameAuthoritySetUsesThePrintersLayout) {
  const std::string driver = catalogue::DriverName(catalogue::kLayoutVeldPrint, catalogue::kVeldJobOwnerDriverRows[0]);
  VeldMachine v(true, driver, "6.10");
  std::vector<BYTE> record(252, 0);
  PRINTER_DEFAULTSA admin{nullptr, nullptr, PRINTER_ALL_ACCESS};
  HANDLE p = nullptr;
  ASSERT_TRUE(OpenPrinterA(const_cast<char*>("Office"), &p, &admin));
  SetPrinterDataA(p, "PrinterData", REG_BINARY, record.data(), static_cast<DWORD>(record.size()));
  int code = 0, generation = 0;
  NT40SetDmLayoutVeld(driver.c_str(), "3.00", &code, &generation);  // an early layout, without the field
  DWORD authority = 1;
  EXPECT_EQ(LO_SetUserNameAuthority("Office", &authority, 0), 1);
  DWORD type = 0, needed = 0;
  std::vector<BYTE> stored(512);
  GetPrinterDataA(p, "PrinterData", &type, stored.data(), static_cast<DWORD>(stored.size()), &needed);
  ClosePrinter(p);
  ASSERT_EQ(needed, 252u);
  EXPECT_EQ(stored[248], 1);
}

// The job owner and the user-name authority read and set back as read leave the stored state, also for a
// name of the longest a kind takes, which reads back a character short (or not at all); a new name is stored.
TEST(VeldRow, TheJobOwnerSetBackAsReadLeavesTheStoredOwner) {
  const std::string driver = catalogue::DriverName(catalogue::kLayoutVeldPrint, catalogue::kVeldJobOwnerDriverRows[0]);
  const struct {
    bool nt;
    const char* version;
    int kind;
    const char* name;
  } cases[] = {{false, "6.60", 2, "twenty-four-characters-1"}, {false, "6.60", 4, "fifteen-chars-1"},
               {false, "6.30", 2, "twenty-four-characters-1"}, {false, "6.30", 4, "fifteen-chars-1"},
               {true, "6.10", 2, "twenty-four-characters-1"},  {true, "6.10", 2, "short"},
               {true, "6.60", 4, "fifteen-chars-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.nt ? "NT " : "95 ") + c.version + " kind " + std::to_string(c.kind) + " " + c.name);
    VeldMachine v(c.nt, driver, c.version);
    {  // NT 4's printer-data record of layout 8 (a record kind with the authority field), Windows 95's owner
       // record; bytes after the names' ends are not the names'
      std::vector<BYTE> record(c.nt ? 252 : kVeldPrivateEnvSize, 0x11);
      std::memset(record.data() + (c.nt ? 104 : 4), 0, 2);
      if (c.nt) std::memcpy(record.data() + 248, "\1\0\0\0", 4);  // authority on
      PRINTER_DEFAULTSA admin{nullptr, nullptr, PRINTER_ALL_ACCESS};
      HANDLE p = nullptr;
      ASSERT_TRUE(OpenPrinterA(const_cast<char*>("Office"), &p, &admin));
      SetPrinterDataA(p, c.nt ? "PrinterData" : "PrivateEnv", REG_BINARY, record.data(),
                      static_cast<DWORD>(record.size()));
      ClosePrinter(p);
    }
    ASSERT_EQ(LO_SetJobOwnerDispatch("Office", c.kind, c.name, 0), 1);
    const plat::testing::StoreSnapshot before = plat::testing::StoreSnapshot::Take();
    int kind = 0;
    char name[24] = {};
    ASSERT_EQ(LO_GetJobOwnerDispatch("Office", &kind, name, 0), 1);
    EXPECT_EQ(kind, c.kind);
    // The stored name as far as reading hands it out (23 characters of a 24-character name at least).
    EXPECT_EQ(std::string(c.name).rfind(name, 0), 0u) << name;
    EXPECT_GE(std::strlen(name), std::min<size_t>(std::strlen(c.name), 23)) << name;
    EXPECT_EQ(LO_SetJobOwnerDispatch("Office", kind, name, 0), 1);
    EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "") << "owner set back as read";
    if (c.nt) {
      DWORD authority = 7;
      ASSERT_EQ(LO_GetUserNameAuthority("Office", &authority, 0), 1);
      EXPECT_EQ(authority, 1u);
      EXPECT_EQ(LO_SetUserNameAuthority("Office", &authority, 0), 1);
      EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "") << "authority set back as read";
    }
    ASSERT_EQ(LO_SetJobOwnerDispatch("Office", c.kind, "Other", 0), 1);
    ASSERT_EQ(LO_GetJobOwnerDispatch("Office", &kind, name, 0), 1);
    EXPECT_STREQ(name, "Other");
  }
}

TEST(VeldRow, ADeviceContextAppliesThePendingSettingsOnWindowsNt4) {
  VeldMachine v(true, legacytest::kFaxDriver, "6.30");
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", kLogError | kLogWarning);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(LO_SetDispatch(h, "FaxTitle:Quarter,FaxToNumber:\"0312[G3]\""), 1);
  HDC dc = LO_CreateDCDispatch(h);
  ASSERT_NE(dc, nullptr);
  // The pending fax data went into the send-data file named in the work device mode, and the block is clear.
  EXPECT_EQ(LO_GetFaxAddressNumDispatch(h), 1);
  FaxSendSheet sheet{};
  ASSERT_EQ(LO_GetFaxSendSheetDispatch(h, &sheet), 1);
  EXPECT_STREQ(sheet.title, "Quarter");
  const auto* s = reinterpret_cast<const uint32_t*>(h->entry->settings + 4);
  for (int w = 0; w < 9; ++w) EXPECT_EQ(s[w], 0u) << w;
  EXPECT_EQ(LO_DeleteDCDispatch(h, dc), 1);
  EXPECT_EQ(LO_DeleteFaxAddressInfoDispatch(h), 1);
  EXPECT_EQ(LO_DestroyDispatch(h), 1);
}

TEST(VeldRow, Windows95DeviceContextsAndStatusThroughTheExports) {
  VeldMachine v(false, legacytest::kPrintDriver, "6.30");
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", kLogError | kLogWarning);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(LO_SetDispatch(h, "Copies:3"), 1);
  PrintStatus status{};
  ASSERT_EQ(LO_GetStatusDispatch(h, &status), 1);
  EXPECT_EQ(StatusCode(status, 26), 1);  // the device mode's copies until the device context is made
  HDC dc = LO_CreateDCDispatch(h);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(reinterpret_cast<DEVMODEA*>(h->workDevmode)->dmCopies, 3);
  ASSERT_EQ(LO_GetStatusDispatch(h, &status), 1);
  EXPECT_EQ(StatusCode(status, 26), 3);
  // A keyword this generation keeps no field for is refused when set, so the reset after it still works.
  {
    SinkScope sink;
    EXPECT_EQ(LO_SetDispatch(h, "Usuzumi:Yes"), 0);
    ASSERT_FALSE(sink.sink.Texts().empty());
    EXPECT_EQ(sink.sink.Texts().back(), "Usuzumi:Not Supported");
  }
  ASSERT_EQ(LO_SetDispatch(h, "Copies:5"), 1);
  EXPECT_EQ(LO_ResetDCDispatch(h, dc), 1);
  EXPECT_EQ(reinterpret_cast<DEVMODEA*>(h->workDevmode)->dmCopies, 5);
  EXPECT_EQ(LO_DeleteDCDispatch(h, dc), 1);
  // The default printer stores the written device mode as the printer's.
  ASSERT_EQ(LO_SetDispatch(h, "Copies:4"), 1);
  ASSERT_EQ(LO_SetDefaultPrinterDispatch(h, 0), 1);
  HANDLE printer = nullptr;
  ASSERT_TRUE(OpenPrinterA(const_cast<char*>("Office"), &printer, nullptr));
  DWORD needed = 0;
  GetPrinterA(printer, 2, nullptr, 0, &needed);
  std::vector<BYTE> info(needed ? needed : 1);
  ASSERT_TRUE(GetPrinterA(printer, 2, info.data(), needed, &needed));
  ClosePrinter(printer);
  const DEVMODEA* stored = reinterpret_cast<PRINTER_INFO_2A*>(info.data())->pDevMode;
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->dmCopies, 4);
  EXPECT_EQ(LO_DestroyDispatch(h), 1);
}

// The keywords whose Windows 95 private field the layout map does not name are refused by the setting itself
// ("<keyword>:Not Supported", last error 50), never accepted and then failing when the device context is made.
TEST(VeldRow, Windows95KeywordsWithoutAFieldAreRefusedWhenSet) {
  const char* const settings[] = {
      "Collate:Yes",      "Usuzumi:Yes",      "TT-Substitute:TrueType", "DocumentMonitor:Yes", "JobID:job-7",
      "UserNameSize:100", "ColorToBlack:Yes", "PageSave:Yes",           "TonerSave:Yes",       "MultiJobMode:First",
      "GrayMode:72",      "Yohaku_left:10",   "Yohaku_right:10",        "Yohaku_top:10",       "Yohaku_bottom:10",
      "HoseiV:10",        "HoseiH:10",
  };
  VeldMachine v(false, legacytest::kPrintDriver, "6.30");
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", kLogError | kLogWarning);
  ASSERT_NE(h, nullptr);
  const std::vector<BYTE> before(h->workDevmode, h->workDevmode + W95GetDmTotalSizeVeld());
  for (const char* setting : settings) {
    SCOPED_TRACE(setting);
    SinkScope sink;
    SetLibraryLastError(0);
    EXPECT_EQ(LO_SetDispatch(h, setting), 0);
    EXPECT_EQ(GetLibraryLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    const std::string keyword(setting, std::strchr(setting, ':'));
    ASSERT_FALSE(sink.sink.Texts().empty());
    EXPECT_EQ(sink.sink.Texts().back(), keyword + ":Not Supported");
    // Nothing is pending: the device context is made and the device mode is the one before.
    HDC dc = LO_CreateDCDispatch(h);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(std::vector<BYTE>(h->workDevmode, h->workDevmode + before.size()), before);
    EXPECT_EQ(LO_DeleteDCDispatch(h, dc), 1);
  }
  EXPECT_EQ(LO_DestroyDispatch(h), 1);
}

// The handle's driver name field takes 257 characters and its zero; a longer name is not cut into it, and
// the printer gets no handle.
TEST(VeldRow, TheHandlesDriverNameStaysInsideItsField) {
  for (bool nt : {true, false}) {
    for (size_t length : {257u, 258u}) {
      SCOPED_TRACE(std::to_string(length) + (nt ? " NT" : " 95"));
      const std::string driver =
          legacytest::kPrintDriver + std::string(length - legacytest::kPrintDriver.size(), 'x');
      VeldMachine v(nt, driver, "6.30");
      LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", 0);
      if (length >= sizeof h->driverName) {
        EXPECT_EQ(h, nullptr);
        if (h) LO_DestroyDispatch(h);
        continue;
      }
      ASSERT_NE(h, nullptr);
      EXPECT_EQ(std::string(h->driverName), driver);
      EXPECT_EQ(LO_DestroyDispatch(h), 1);
    }
  }
}

// The number-valued keywords trace their number: they have no value words, so a word's text would be the
// text of an unrelated message.
TEST(VeldRow, NumberValuedKeywordsTraceTheirNumber) {
  VeldMachine v(true, legacytest::kPrintDriver, "6.30");
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", kLogTrace);
  ASSERT_NE(h, nullptr);
  SinkScope sink;
  ASSERT_EQ(LO_SetDispatch(h, "GrayMode:72,ClipVELDQuality:3,Yohaku_left:100,Yohaku_bottom:25"), 1);
  const std::vector<std::string> lines = sink.sink.Texts();
  for (const char* line : {"Set GrayMode : 72", "Set ClipVELDQuality : 3", "Set Yohaku_left : 100",
                           "Set Yohaku_bottom : 25"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  EXPECT_EQ(LO_DestroyDispatch(h), 1);
}
