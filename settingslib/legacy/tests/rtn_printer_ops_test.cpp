#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"
#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/rtn/rtn_classify.h"
#include "settingslib/legacy/rtn/rtn_device_info.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/rtn/rtn_user_settings.h"
#include "settingslib/legacy/tests/rtn_machine.h"

using nlohmann::json;

namespace {

constexpr DWORD kLogs = kLogError | kLogWarning;

rtntest::Printer PrinterOf(bool nt, const char* name, const char* driver, const char* file, const char* version,
                           int w95Layout = 0) {
  rtntest::Printer p;
  p.name = name;
  p.driver = driver;
  p.mainFile = std::string(file) + (nt ? ".dll" : ".drv");
  p.version = version;
  p.dataSize = 2000;
  if (w95Layout) p.privateWords = {{922, static_cast<int16_t>(w95Layout)}};
  return p;
}

// Opening a printer once lets the spooler place its driver's keys.
void Open(const char* printer) {
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterA(printer, &h, nullptr)) << printer;
  ClosePrinter(h);
}

std::vector<BYTE> PrinterData(const char* printer, bool nt) {
  DWORD size = nt ? NT40GetPrinterDataSizeRtn(printer) : Win95GetPrinterDataSizeRtn(printer);
  std::vector<BYTE> data(RtnPrinterDataPieces(size) * kRtnPrinterDataPiece, 0);
  if (!(nt ? NT40ReadPrinterDataChunksRtn : Win95ReadPrinterDataChunksRtn)(printer, data.data(),
                                                                           RtnPrinterDataPieces(size)))
    data.clear();
  return data;
}

bool Form(const char* printer, const char* name, SIZEL* size) {
  HANDLE h = nullptr;
  if (!OpenPrinterA(printer, &h, nullptr)) return false;
  std::vector<BYTE> buffer(512);
  DWORD needed = 0;
  BOOL ok = GetFormA(h, name, 1, buffer.data(), static_cast<DWORD>(buffer.size()), &needed);
  ClosePrinter(h);
  if (ok) *size = reinterpret_cast<FORM_INFO_1A*>(buffer.data())->Size;
  return ok;
}

// A printer "Module" whose driver is served by the data-manager module double, with the given store.
struct ModuleMachine {
  rtntest::Machine machine{rtntest::Xp()};
  explicit ModuleMachine(const json& store, const char* mainFile = "rtnpg7") {
    std::filesystem::path dir = machine.m.folder() / "windows/system32/spool/drivers/w32x86/3";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(LMD_BIN_DIR) + "/libddm_double_full.so", dir / "QVZDDMIF.DLL",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(machine.m.folder() / "ddm");
    machine.Add(PrinterOf(true, "Module", "RTN Color 2100", mainFile, "2.1.0"));
    plat::WriteJsonFileAtomic(File(), store);
    Open("Module");
  }
  std::filesystem::path File() const { return machine.m.folder() / "ddm" / (plat::EscapeName("Module") + ".json"); }
  json Stored() const { return plat::ReadJsonFile(File()); }
};

}  // namespace

// User papers through the core's form operation: the stores of each generation and layout, the unit
// conversion, and the form check's refusals (nothing stored, the check's code as the last error).
TEST(RtnPrinterOps, UserPapersThroughTheFormOperation) {
  {  // NT: the spooler form and the printer data; 0.01 inch becomes 0.1 mm on layouts above 4.
    rtntest::Machine m(rtntest::Xp());
    m.Add(PrinterOf(true, "RTN", "RTN Color 900", "rtnpg2", "1.6.0"));
    Open("RTN");
    ASSERT_EQ(LO_SetFormDispatch("RTN", kLogs, 3, 2970, 2100, "Mine", 1), 1);
    SIZEL size{};
    ASSERT_TRUE(Form("RTN", "ユーザー定義3", &size));
    EXPECT_EQ(size.cx, 297000);
    EXPECT_EQ(size.cy, 210000);
    ASSERT_EQ(LO_SetFormDispatch("RTN", kLogs, 4, 1169, 827, "Inch", 2), 1);
    ASSERT_TRUE(Form("RTN", "ユーザー定義4", &size));
    EXPECT_EQ(size.cx, 297000);
    EXPECT_EQ(size.cy, 210000);
    std::vector<BYTE> data = PrinterData("RTN", true);
    WORD widths[10] = {}, lengths[10] = {};
    NT40GetPdField0x380ValueRtn(data.data(), 0, widths, lengths);
    EXPECT_EQ(widths[2], 2100);
    EXPECT_EQ(lengths[2], 2970);
    EXPECT_EQ(widths[3], 2100);

    struct Refusal {
      int form;
      LONG first, second;
      DWORD lastError;
    } refusals[] = {{0, 2970, 2100, 4322}, {11, 2970, 2100, 4322}, {5, 2100, 2970, 4325}};
    for (const Refusal& r : refusals) {
      SetLastError(0);
      EXPECT_EQ(LO_SetFormDispatch("RTN", kLogs, r.form, r.first, r.second, "No", 1), 0) << r.form;
      EXPECT_EQ(GetLastError(), r.lastError) << r.form;
    }
    EXPECT_FALSE(Form("RTN", "ユーザー定義5", &size));
    EXPECT_EQ(PrinterData("RTN", true), data);
  }
  {  // Driver data too short for the layout's paper table: refused, nothing written.
    rtntest::Machine m(rtntest::Xp());
    rtntest::Printer shortData = PrinterOf(true, "Short", "RTN Color 900", "rtnpg2", "1.12.0");
    shortData.dataSize = 1500;  // layout 11 keeps paper 10 at byte 1914
    m.Add(shortData);
    m.Add(PrinterOf(true, "Enough", "RTN Color 900", "rtnpg2", "1.12.0"));
    Open("Short");
    Open("Enough");
    const std::vector<BYTE> before = PrinterData("Short", true);
    EXPECT_EQ(LO_SetFormDispatch("Short", kLogs, 10, 2970, 2100, "Ten", 1), 0);
    EXPECT_EQ(PrinterData("Short", true), before);
    EXPECT_EQ(LO_SetFormDispatch("Enough", kLogs, 10, 2970, 2100, "Ten", 1), 1);
    EXPECT_EQ(NT40GetDmLayoutRtn(), 11);
  }
  {  // Windows 95 on a later layout: the printer data only.
    rtntest::Machine m(rtntest::Win98());
    m.Add(PrinterOf(false, "RTN", "RTN Color 900", "rtnpg2", "1.6.0", 9));
    Open("RTN");
    // The printer's default device mode in the registry, which the registration's default check reads.
    HGLOBAL block = 0;
    BYTE* dm = nullptr;
    ASSERT_EQ(GetPrinterDevModeBlockRtn("RTN", &block, &dm, 0), 1);
    const auto* pub = reinterpret_cast<const DEVMODEA*>(dm);
    ASSERT_EQ(Win95WriteDefaultDevModeValueRtn("RTN", dm, pub->dmSize + pub->dmDriverExtra), 1);
    FreeGlobalBlock(block);
    const std::vector<BYTE> before = PrinterData("RTN", false);
    ASSERT_EQ(LO_SetFormDispatch("RTN", kLogs, 2, 2970, 2100, "Two", 1), 1);
    EXPECT_NE(PrinterData("RTN", false), before);
  }
}

// The job owner through the core: the kinds as stored and read back, the class's name limit, and the
// refusals (0 with last error 87, the stored owner kept).
TEST(RtnPrinterOps, JobOwnerRoundTrips) {
  struct Case {
    bool nt;
    const char* file;  // the driver's class
    int kind;
    std::string name;
    int result;
    int kindBack;
    std::string nameBack;  // after the call (the earlier owner after a refusal)
  } cases[] = {
      {true, "rtnpg0", 0, "Owner", 1, 0, "Owner"},
      {true, "rtnpg0", 2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 1, 2, "ABCDEFGHIJKLMNOPQRSTUVWXY"},  // class 0: 25
      {true, "rtnpg0", 5, "Five", 0, 1, "First"},              // class 0 keeps no kind 5
      {true, "rtnpg0", 1, std::string(33, 'N'), 0, 1, "First"},  // over 32 characters
      {true, "rtnpg0", 6, "Six", 0, 1, "First"},
      {true, "rtnfx3", 5, "Kind Five", 1, 5, "Kind Five"},      // NT keeps kind 5 on class 3
      {false, "rtnfx3", 5, "Kind Five", 0, 1, "First"},        // Windows 95 does not
      {false, "rtnfx3", 2, "Two", 1, 2, "Two"},
  };
  for (const Case& c : cases) {
    rtntest::Machine m(c.nt ? rtntest::Xp() : rtntest::Win98());
    m.Add(PrinterOf(c.nt, "RTN", "RTN Page 7700", c.file, "1.3.0", 7));
    Open("RTN");
    ASSERT_EQ(LO_SetJobOwnerDispatch("RTN", 1, "First", kLogs), 1) << c.file;
    SetLibraryLastError(0);
    EXPECT_EQ(LO_SetJobOwnerDispatch("RTN", c.kind, c.name.c_str(), kLogs), c.result) << c.nt << c.file << c.kind;
    if (!c.result) {
      EXPECT_EQ(GetLibraryLastError(), 87u) << c.kind;
    }
    int kind = -1;
    char name[64] = {};
    EXPECT_EQ(LO_GetJobOwnerDispatch("RTN", &kind, name, kLogs), 1);
    EXPECT_EQ(kind, c.kindBack) << c.nt << c.file << c.kind;
    EXPECT_EQ(std::string(name), c.nameBack) << c.nt << c.file << c.kind;
  }
  rtntest::Machine m(rtntest::Win98());
  int kind = -1;
  char name[64] = {};
  EXPECT_EQ(LO_GetJobOwnerDispatch("Nobody", &kind, name, kLogs), 0);
}

// Paper margins of a handle: written through the registry and the work device mode, read back for the same
// paper word with its output-paper index; Hagaki without a printable area and unknown papers are refused.
TEST(RtnPrinterOps, PaperMarginsThroughTheHandle) {
  for (bool nt : {true, false}) {
    rtntest::Machine m(nt ? rtntest::Xp() : rtntest::Win98());
    m.Add(PrinterOf(nt, "RTN", "RTN Page 7700", "rtnfx3", "1.0.0", 100));
    Open("RTN");
    LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "RTN", kLogs);
    ASSERT_NE(h, nullptr) << nt;
    ASSERT_EQ(LO_SetPaperMargin(h, "10,20,30,40,A4"), 1) << nt;
    SHORT record[5] = {};
    ASSERT_EQ(LO_GetPaperMargin(h, "A4", record), 1);
    EXPECT_EQ(record[0], static_cast<SHORT>(nt ? NT40MapOutPaperCode2Rtn("RTN", 9) : W95MapOutPaperCode2Rtn(9)));
    EXPECT_NE(record[0], 0);
    // The text lists the fourth, third, first and second value of the record.
    EXPECT_EQ(record[1], 30);
    EXPECT_EQ(record[2], 40);
    EXPECT_EQ(record[3], 20);
    EXPECT_EQ(record[4], 10);
    // A paper never stored reads the device mode's fields: they hold A4's margins, so 46 each.
    ASSERT_EQ(LO_GetPaperMargin(h, "B5", record), 1);
    EXPECT_EQ(record[1], 46);
    EXPECT_EQ(record[4], 46);
    SetLastError(0);
    EXPECT_EQ(LO_SetPaperMargin(h, "60,60,50,50,Hagaki"), 0);  // margins 1 + 2 of 100 in portrait
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(LO_SetPaperMargin(h, "60,60,49,50,Hagaki"), 1);
    EXPECT_EQ(LO_SetPaperMargin(h, "1,2,3,4,Nothing"), 0);
    EXPECT_EQ(LO_DestroyDispatch(h), 1);
  }
}

// Drivers served by their data-manager module: the option check and the module's follow-up of a device
// information set, the user paper and the job owner in the module's items.
TEST(RtnPrinterOps, ModuleServedDrivers) {
  json values = json::object();
  for (int id = 769; id <= 800; ++id) values[std::to_string(id)] = 0;
  for (int id : {16, 18, 265, 266, 320, 321, 331, 333, 334, 389, 444, 803, 1026, 1027, 1311, 1321}) values[std::to_string(id)] = 0;
  values["266"] = 12;
  values["320"] = 3;
  json strings = {{"1025", {{"size", 33}, {"text", ""}}}, {"1054", {{"size", 33}, {"text", ""}}},
                  {"1331", {{"size", 15}, {"text", ""}}}};
  ModuleMachine x(json{{"values", values}, {"strings", strings}});
  {  // class 7: the one-tray and the three-tray unit together are refused with its warning, nothing written
    SinkScope sink;
    DeviceInfo info{};
    std::strcpy(reinterpret_cast<char*>(info.printerName), "Module");
    info.logFlags = kLogs;
    SHORT on = 1, off = 2;
    std::memcpy(reinterpret_cast<BYTE*>(&info) + 300, &on, 2);
    std::memcpy(reinterpret_cast<BYTE*>(&info) + 314, &on, 2);
    std::memcpy(reinterpret_cast<BYTE*>(&info) + 296, &off, 2);
    EXPECT_EQ(LO_SetDeviceInfoDispatch(&info), 0);
    ASSERT_EQ(sink.sink.Texts().size(), 1u);
    EXPECT_EQ(sink.sink.Texts()[0], plat::Utf16ToUtf8(LoadMessageTextW(4651)));
    EXPECT_EQ(x.Stored()["values"]["266"], 12);
    // Without the one-tray unit the finisher's absence is stored and the module drops what needed it.
    std::memcpy(reinterpret_cast<BYTE*>(&info) + 300, &off, 2);
    EXPECT_EQ(LO_SetDeviceInfoDispatch(&info), 1);
    EXPECT_EQ(x.Stored()["values"]["266"], 1);
    EXPECT_EQ(x.Stored()["values"]["320"], 0);
  }
  ASSERT_EQ(LO_SetFormDispatch("Module", kLogs, 1, 2970, 2100, "Paper", 1), 1);
  EXPECT_EQ(x.Stored()["values"]["1311"], 2100);
  EXPECT_EQ(x.Stored()["values"]["1321"], 2970);
  EXPECT_EQ(x.Stored()["strings"]["1331"]["text"], "Paper");
  ASSERT_EQ(LO_SetJobOwnerDispatch("Module", 2, "Owner", kLogs), 1);
  EXPECT_EQ(x.Stored()["values"]["1026"], 1);
  EXPECT_EQ(x.Stored()["strings"]["1025"]["text"], "Owner");
  json s = x.Stored();
  s["values"]["1027"] = 1;  // the module reports the kind it keeps in its own item
  plat::WriteJsonFileAtomic(x.File(), s);
  int kind = -1;
  char name[64] = {};
  ASSERT_EQ(LO_GetJobOwnerDispatch("Module", &kind, name, kLogs), 1);
  EXPECT_EQ(kind, 2);
  EXPECT_STREQ(name, "Owner");
  EXPECT_EQ(LO_SetJobOwnerDispatch("Module", 2, std::string(33, 'x').c_str(), kLogs), 0);
  EXPECT_EQ(x.Stored()["strings"]["1025"]["text"], "Owner");
}

// NT 4, a later layout: the kind-5 owner set through the core also renames the user's per-user setting record,
// and the record keeps its other texts.
TEST(RtnPrinterOps, KindFiveOwnerRenamesThePerUserRecord) {
  rtntest::Machine m(rtntest::Xp());
  m.Add(PrinterOf(true, "RTN", "RTN Color 900", "rtnpg2", "1.6.0"));
  Open("RTN");
  HKEY k = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Print\\Printers\\RTN\\PrinterDriverData",
                            0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), 0);
  BYTE id[16] = {0x0A, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  RegSetValueExA(k, "PRNID", 0, REG_BINARY, id, sizeof id);
  RegCloseKey(k);
  std::vector<BYTE> block(5580, 0);
  std::strcpy(reinterpret_cast<char*>(block.data() + 679), "Before");
  std::strcpy(reinterpret_cast<char*>(block.data() + 550), "Kept text");
  ASSERT_EQ(NT40WriteUserSettingInfoRtn("RTN", block.data()), 1);

  ASSERT_EQ(LO_SetJobOwnerDispatch("RTN", 5, "After", kLogs), 1);
  const int layout = NT40GetDmLayoutRtn();
  ASSERT_TRUE(layout >= 9 && layout <= 11) << layout << ": a layout that keeps kind 5 in its own field";
  RtnUserSetting s;
  ASSERT_EQ(NT40ReadUserSettingInfoRtn("RTN", &s), 1);
  EXPECT_EQ(s.userName, "After");
  EXPECT_EQ(s.text128, "Kept text");
  int kind = -1;
  char name[64] = {};
  ASSERT_EQ(LO_GetJobOwnerDispatch("RTN", &kind, name, kLogs), 1);
  EXPECT_EQ(kind, 5);
  EXPECT_STREQ(name, "After");
}

// An option item the module cannot read fails the device information: the get hands out no record, and the
// set writes nothing, so the options that were installed stay installed.
TEST(RtnPrinterOps, AnOptionItemTheModuleCannotReadFailsTheDeviceInformation) {
  json values = json::object();
  for (int id = 769; id <= 800; ++id) values[std::to_string(id)] = 0;
  values["771"] = 1;     // the hard disk
  values.erase("785");   // an option item the module does not answer
  ModuleMachine x(json{{"values", values}});
  ASSERT_EQ(ClassifyPrinterRtn("Module", 0), 1);
  const int layout = NT40GetDmLayoutRtn();
  ASSERT_GE(layout, 600);
  DeviceInfo info{};
  std::strcpy(reinterpret_cast<char*>(info.printerName), "Module");
  EXPECT_EQ(GetDeviceInfoRtn("Module", &info, layout), 0);
  SHORT hardDisk = 0;
  std::memcpy(&hardDisk, reinterpret_cast<BYTE*>(&info) + 290, 2);
  EXPECT_EQ(hardDisk, 0);  // not reported as absent
  DeviceInfo leave{};    // every field 0: nothing to change
  std::strcpy(reinterpret_cast<char*>(leave.printerName), "Module");
  EXPECT_EQ(SetDeviceInfoRtn("Module", &leave, layout), 0);
  EXPECT_EQ(x.Stored()["values"]["771"], 1);
  EXPECT_EQ(x.Stored()["values"]["769"], 0);
}

// A job-owner kind the module does not hand out is no job owner: 0, the caller's kind and name kept.
TEST(RtnPrinterOps, AJobOwnerKindTheModuleCannotReadGivesNoOwner) {
  json values = json::object();
  for (int id = 769; id <= 800; ++id) values[std::to_string(id)] = 0;
  ModuleMachine x(json{{"values", values}, {"strings", {{"1025", {{"size", 33}, {"text", "Owner"}}}}}});
  int kind = -1;
  char name[64] = "kept";
  EXPECT_EQ(LO_GetJobOwnerDispatch("Module", &kind, name, kLogs), 0);
  EXPECT_EQ(kind, -1);
  EXPECT_STREQ(name, "kept");
}

// Module-served printers report the job-owner kind of item 1027 in the device information (0 -> 2, 1 -> 3,
// 2 -> 1, 3 -> 4, 4 -> 5, 5 -> 6, 6 -> 7); a kind the module does not hand out, or one outside 0 to 6, is not
// reported. A set stores a reported code back into item 1027; 0 and unknown codes keep the stored kind.
TEST(RtnPrinterOps, TheModuleFamilyReportsAndStoresItsJobOwnerKind) {
  struct Case {
    int stored;   // item 1027; -1: the module does not answer it
    SHORT field;  // sJobOwner reported
  } gets[] = {{0, 2}, {1, 3}, {2, 1}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 0}, {-1, 0}};
  for (const Case& c : gets) {
    SCOPED_TRACE(c.stored);
    json values = json::object();
    for (int id = 769; id <= 800; ++id) values[std::to_string(id)] = 0;
    if (c.stored >= 0) values["1027"] = c.stored;
    ModuleMachine x(json{{"values", values}});
    ASSERT_EQ(ClassifyPrinterRtn("Module", 0), 1);
    const int layout = NT40GetDmLayoutRtn();
    ASSERT_GE(layout, 600);
    DeviceInfo info{};
    std::strcpy(reinterpret_cast<char*>(info.printerName), "Module");
    ASSERT_EQ(GetDeviceInfoRtn("Module", &info, layout), 1);
    EXPECT_EQ(info.sJobOwner, c.field);
  }
  struct Set {
    SHORT field;  // sJobOwner handed to the set
    int before;   // item 1027 before; -1: the module has no such item
    int stored;   // item 1027 afterwards
  } sets[] = {{1, 3, 2}, {2, 3, 0}, {3, 3, 1}, {4, 3, 3}, {5, 3, 4}, {6, 3, 5}, {7, 3, 6}, {0, 3, 3}, {8, 3, 3},
              {2, -1, -1}};
  for (const Set& s : sets) {
    SCOPED_TRACE(testing::Message() << s.field << " over " << s.before);
    json values = json::object();
    for (int id = 769; id <= 800; ++id) values[std::to_string(id)] = 0;
    if (s.before >= 0) values["1027"] = s.before;
    ModuleMachine x(json{{"values", values}});
    ASSERT_EQ(ClassifyPrinterRtn("Module", 0), 1);
    DeviceInfo info{};
    std::strcpy(reinterpret_cast<char*>(info.printerName), "Module");
    info.sJobOwner = s.field;
    info.sHardDisk = 1;
    // A module without the item keeps no kind: the set stores the rest and succeeds.
    ASSERT_EQ(SetDeviceInfoRtn("Module", &info, NT40GetDmLayoutRtn()), 1);
    if (s.stored >= 0) {
      EXPECT_EQ(x.Stored()["values"]["1027"], s.stored);
    } else {
      EXPECT_FALSE(x.Stored()["values"].contains("1027"));
    }
    EXPECT_EQ(x.Stored()["values"]["771"], 1);  // the hard disk stored with it
  }
}
