#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "settingslib/catalogue/rtn_ddm_drivers.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/rtn/rtn_user_paper.h"
#include "settingslib/legacy/tests/legacy_test_family.h"
#include "settingslib/legacy/tests/spooler_forms.h"

using nlohmann::json;

namespace {

// The driver of each module code.
std::string DriverOfCode(int code) {
  for (const auto& d : catalogue::kRtnDdmDrivers)
    if (d.code == code) return d.name;
  return "";
}

// A printer served by the module double, with the given items in its store.
struct ModulePrinter {
  plat::testing::MachineFixture m;
  std::string driver;
  bool nt;
  ModulePrinter(int code, const json& store, const plat::MachineInfo& system = legacytest::Nt()) {
    m.SetMachine(system);
    nt = system.platformId == 2;
    std::filesystem::path dir = m.folder() / (nt ? "windows/system32" : "windows/system");
    if (nt) dir = dir / "spool/drivers/w32x86" / (system.major == 4 ? "2" : "3");
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(LMD_BIN_DIR) + "/libddm_double_full.so", dir / "QVZDDMIF.DLL",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(m.folder() / "ddm");
    Use(code, store);
  }
  // The printer with the driver of another code and a new store, on the same machine.
  void Use(int code, const json& store) {
    driver = DriverOfCode(code);
    m.AddPrinter(plat::testing::PrinterSetup("Module")
                     .Driver(driver, "2.0.0.0", nt ? "Windows NT x86" : "Windows 4.0")
                     .Private(std::vector<BYTE>(40, 0x5A)));
    plat::WriteJsonFileAtomic(File(), store);
    HANDLE printer = nullptr;  // an open registers the driver
    if (OpenPrinterA(const_cast<char*>("Module"), &printer, nullptr)) ClosePrinter(printer);
  }
  std::filesystem::path File() const { return m.folder() / "ddm" / (plat::EscapeName("Module") + ".json"); }
  json Stored() const { return plat::ReadJsonFile(File()); }
  LONG Value(int id) const { return Stored()["values"][std::to_string(id)].get<LONG>(); }
};

void SetField(DeviceInfo& info, size_t offset, SHORT v) {
  std::memcpy(reinterpret_cast<BYTE*>(&info) + offset, &v, 2);
}

DeviceInfo Options(const std::vector<std::pair<size_t, SHORT>>& fields) {
  DeviceInfo info{};
  for (const auto& [at, v] : fields) SetField(info, at, v);
  return info;
}

}  // namespace

TEST(DdmDeviceOps, OptionSetRulesByDriverClass) {
  plat::testing::MachineFixture m;
  m.SetMachine(legacytest::Nt());
  struct Case {
    int driverClass;
    std::vector<std::pair<size_t, SHORT>> fields;
    UINT message;  // 0: accepted
  } cases[] = {
      {0, {{278, 1}, {286, 2}}, 4615},
      {0, {{278, 1}, {296, 1}, {286, 1}}, 4616},
      {0, {{286, 1}, {296, 1}}, 4616},
      {0, {{396, 1}, {286, 2}}, 4799},
      {0, {{278, 1}, {286, 1}, {396, 1}}, 0},
      {1, {{376, 1}, {296, 2}}, 4835},
      {1, {{404, 1}, {296, 2}}, 4836},
      {1, {{406, 1}, {296, 2}}, 4837},
      {1, {{376, 1}, {404, 1}, {406, 1}, {296, 1}}, 0},
      {7, {{298, 2}, {272, 1}}, 4819},
      {7, {{298, 1}, {300, 1}, {314, 1}}, 4651},
      {7, {{298, 2}, {300, 1}}, 0},
      {6, {{290, 2}, {296, 1}}, 4820},  // the first rule decides
      {6, {{298, 2}, {290, 1}}, 4819},
      {6, {{298, 2}, {296, 1}, {290, 1}}, 4819},
      {6, {{300, 1}, {318, 1}}, 4652},
      {6, {{314, 1}, {318, 1}}, 4653},
      {6, {{298, 1}, {290, 1}, {296, 1}, {272, 1}}, 0},
      {8, {{772, 1}, {768, 1}, {770, 1}}, 4856},
      {8, {{768, 1}, {770, 2}}, 4855},
      {8, {{768, 1}, {770, 1}}, 0},
  };
  for (const Case& c : cases) {
    NT40SetDriverTypeRtn(c.driverClass);
    DeviceInfo info = Options(c.fields);
    SinkScope sink;
    SetLibraryLastError(0);
    EXPECT_EQ(CheckRtnDeviceInfo(&info, kLogWarning), c.message ? 0 : 1) << c.driverClass << " " << c.message;
    EXPECT_EQ(GetLibraryLastError(), 0u);
    if (c.message) {
      ASSERT_EQ(sink.sink.Texts().size(), 1u) << c.message;
      EXPECT_EQ(sink.sink.Texts()[0], plat::Utf16ToUtf8(LoadMessageTextW(c.message)));
      EXPECT_FALSE(sink.sink.Texts()[0].empty()) << c.message;
    }
  }
  // Classes without rules refuse every set without a message; without the flag a refusal is silent too.
  for (int driverClass : {2, 3, 4, 5}) {
    NT40SetDriverTypeRtn(driverClass);
    DeviceInfo info{};
    SinkScope sink;
    EXPECT_EQ(CheckRtnDeviceInfo(&info, kLogWarning), 0) << driverClass;
    EXPECT_TRUE(sink.sink.Texts().empty());
  }
  NT40SetDriverTypeRtn(0);
  DeviceInfo bad = Options({{278, 1}, {286, 2}});
  SinkScope sink;
  EXPECT_EQ(CheckRtnDeviceInfo(&bad, 0), 0);
  EXPECT_TRUE(sink.sink.Texts().empty());
}

TEST(DdmDeviceOps, UpdateResetsSettingsOfMissingOptions) {
  struct Case {
    int code;
    std::vector<std::pair<size_t, SHORT>> options;
    std::map<int, LONG> before, after;
  } cases[] = {
      // Code 1 without the finisher: bin 12 back to 1, no staple; without the duplex unit: simplex.
      {1, {{296, 2}, {272, 2}, {300, 1}, {314, 1}, {318, 1}},
       {{266, 12}, {320, 4}, {16, 2}, {321, 1}, {265, 11}, {389, 2}, {333, 3}},
       {{266, 1}, {320, 0}, {16, 1}, {321, 0}, {265, 7}, {389, 7}, {333, 3}}},
      // Code 1 with the finisher and all tray units missing: the tray-unit reset; module bin 15 without its tray.
      {1, {{296, 1}, {272, 1}, {300, 2}, {314, 2}, {318, 2}, {276, 2}},
       {{266, 15}, {320, 4}, {16, 2}, {265, 3}, {389, 4}, {333, 4}},
       {{266, 1}, {320, 4}, {16, 2}, {265, 7}, {389, 7}, {333, 4}}},
      // Code 19: no hard disk, sources of missing trays, output selection 2 without option 766.
      {19, {{290, 2}, {288, 1}, {768, 2}, {770, 2}, {766, 2}, {272, 1}},
       {{334, 3}, {265, 1}, {389, 261}, {333, 262}, {444, 2}, {266, 5}, {331, 2}},
       {{334, 0}, {265, 7}, {389, 7}, {333, 3}, {444, 0}, {266, 1}, {331, 0}}},
      // Code 20: the sort rule once the hard disk is missing and the offset tray is installed.
      {20, {{290, 2}, {286, 1}, {288, 2}, {768, 2}, {770, 2}, {766, 1}},
       {{803, 1}, {444, 0}, {331, 2}, {18, 1}, {265, 4}},
       {{803, 1}, {444, 0}, {331, 2}, {18, 0}, {265, 7}}},
      // Code 5 without the finisher: finisher reset keeps the rotation of staple 9 with punch 5.
      {5, {{296, 2}, {294, 2}, {376, 1}, {336, 1}},
       {{265, 11}, {266, 12}, {444, 3}, {320, 9}, {341, 5}, {437, 2}, {404, 1}},
       {{265, 7}, {266, 1}, {444, 0}, {320, 0}, {341, 0}, {437, 2}, {404, 1}}},
      // Code 5 with the finisher but without option 336: bin clean-up, rotation off, covers off.
      {5, {{296, 1}, {336, 2}}, {{266, 12}, {320, 4}, {341, 1}, {437, 2}, {405, 1}, {406, 0}},
       {{266, 1}, {320, 0}, {341, 1}, {437, 0}, {405, 0}, {406, 0}}},
      // Code 6: no tri-fold tray clears folds 1-3; no booklet tray clears the saddle stapler.
      {6, {{296, 1}, {376, 1}, {404, 2}, {406, 2}}, {{4097, 2}, {496, 1}}, {{4097, 0}, {496, 0}}},
      {23, {{296, 1}, {376, 1}, {404, 1}, {406, 2}}, {{4097, 4}, {496, 0}}, {{4097, 0}, {496, 0}}},
      // Code 7: no offset tray with the finisher installed stops there.
      {7, {{278, 2}, {296, 1}}, {{266, 5}, {444, 4}, {320, 3}}, {{266, 5}, {444, 4}, {320, 3}}},
      {8, {{278, 2}, {296, 2}}, {{266, 5}, {444, 4}, {320, 3}}, {{266, 1}, {444, 0}, {320, 0}}},
      {8, {{278, 1}, {296, 2}}, {{266, 12}, {444, 1}, {320, 3}}, {{266, 1}, {444, 0}, {320, 0}}},
      // Code 9: without the offset tray but with the finisher only the duplex rule follows.
      {9, {{278, 2}, {296, 1}, {272, 2}}, {{266, 5}, {16, 3}, {321, 1}}, {{266, 5}, {16, 1}, {321, 0}}},
      {9, {{278, 1}, {296, 2}, {396, 2}, {272, 1}}, {{266, 12}, {341, 3}, {320, 2}, {16, 3}},
       {{266, 1}, {341, 0}, {320, 0}, {16, 3}}},
  };
  ModulePrinter p(1, json::object());
  for (const Case& c : cases) {
    json values = json::object();  // every item the rules touch is kept by the module
    for (int id : {16, 18, 265, 266, 320, 321, 331, 333, 334, 341, 389, 404, 405, 406, 437, 444, 496, 803, 4097})
      values[std::to_string(id)] = 0;
    for (const auto& [id, v] : c.before) values[std::to_string(id)] = v;
    p.Use(c.code, json{{"values", values}});
    DeviceInfo info = Options(c.options);
    EXPECT_EQ(UpdateRtnDeviceInfoDdm("Module", p.driver.c_str(), &info), 1) << c.code;
    for (const auto& [id, v] : c.after) EXPECT_EQ(p.Value(id), v) << "code " << c.code << " item " << id;
  }
}

TEST(DdmDeviceOps, UpdateFailures) {
  DeviceInfo info = Options({{296, 2}});
  {  // driver code 0: nothing is opened
    ModulePrinter p(1, json{{"values", {{"266", 12}}}});
    EXPECT_EQ(UpdateRtnDeviceInfoDdm("Module", "Other Driver", &info), 0);
    EXPECT_EQ(p.Value(266), 12);
  }
  {  // a write the module refuses: nothing saved
    ModulePrinter p(1, json{{"values", {{"266", 12}, {"320", 3}}}, {"faults", {{"DdmDLL_SetValue", -3}}}});
    EXPECT_EQ(UpdateRtnDeviceInfoDdm("Module", p.driver.c_str(), &info), 0);
    EXPECT_EQ(p.Value(266), 12);
  }
  {  // a failed save
    ModulePrinter p(1, json{{"values", {{"266", 12}, {"320", 3}}}, {"faults", {{"DdmDLL_SaveData", -1}}}});
    EXPECT_EQ(UpdateRtnDeviceInfoDdm("Module", p.driver.c_str(), &info), 0);
    EXPECT_EQ(p.Value(266), 12);
  }
  {  // no module
    plat::testing::MachineFixture m;
    m.SetMachine(legacytest::Nt());
    m.AddPrinter(plat::testing::PrinterSetup("Module").Driver(DriverOfCode(1), "2.0.0.0"));
    EXPECT_EQ(UpdateRtnDeviceInfoDdm("Module", DriverOfCode(1).c_str(), &info), 0);
  }
}

TEST(DdmDeviceOps, UserFormsGoToTheirSlotItems) {
  json values = json::object();
  json strings = json::object();
  for (int id : {1320, 1330, 1430, 1536}) values[std::to_string(id)] = 0;
  for (int id : {1340, 1546}) strings[std::to_string(id)] = {{"size", 15}, {"text", ""}};
  ModulePrinter p(1, json{{"values", values}, {"strings", strings}});
  EXPECT_EQ(SetRtnUserFormDdm("Module", 10, 2970, 2100, "Long"), 1);
  EXPECT_EQ(SetRtnUserFormDdm("Module", 11, 4200, 1480, "Other"), 1);
  json s = p.Stored();
  EXPECT_EQ(s["values"]["1320"], 2100);
  EXPECT_EQ(s["values"]["1330"], 2970);
  EXPECT_EQ(s["strings"]["1340"]["text"], "Long");
  EXPECT_EQ(s["values"]["1430"], 1480);
  EXPECT_EQ(s["values"]["1536"], 4200);
  EXPECT_EQ(s["strings"]["1546"]["text"], "Other");
  // The spooler form of the slot, in thousandths of a millimetre.
  HANDLE printer = nullptr;
  ASSERT_TRUE(OpenPrinterA(const_cast<char*>("Module"), &printer, nullptr));
  std::string name = RtnUserFormName(10);
  DWORD needed = 0;
  GetFormA(printer, name.c_str(), 1, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed ? needed : 1);
  ASSERT_TRUE(GetFormA(printer, name.c_str(), 1, buffer.data(), needed, &needed));
  const auto* form = reinterpret_cast<const FORM_INFO_1A*>(buffer.data());
  EXPECT_EQ(form->Size.cx, 210000);
  EXPECT_EQ(form->Size.cy, 297000);
  ClosePrinter(printer);
  // A slot outside 1-20, a name that does not fit 15 bytes and a refused write store nothing, in the spooler's
  // forms neither.
  const std::vector<std::string> forms = legacytest::SpoolerForms("Module");
  EXPECT_EQ(SetRtnUserFormDdm("Module", 21, 100, 100, "x"), 0);
  EXPECT_EQ(SetRtnUserFormDdm("Module", 10, 1000, 1000, "fifteen chars!!"), 0);
  EXPECT_EQ(SetRtnUserFormDdm("Module", 12, 1000, 1000, "x"), 0);  // items of slot 12 are not kept
  EXPECT_EQ(p.Stored()["values"]["1320"], 2100);
  EXPECT_EQ(legacytest::SpoolerForms("Module"), forms);
}

// A text the module does not hand out fails the read (an empty name set back would clear the stored one).
TEST(DdmDeviceOps, JobOwnerTextNotHandedOut) {
  json strings = {{"1025", {{"size", 4}, {"text", "a longer name"}}}};
  ModulePrinter p(7, json{{"values", {{"1026", 1}, {"1027", 1}}}, {"strings", strings}});
  DdmDllBinding b;
  ASSERT_TRUE(BindDdmDll(&b) && DdmOpen(&b, "Module", 1));
  int kind = -1;
  char text[33] = {};
  EXPECT_EQ(GetRtnJobOwnerDdm(&b, &kind, text), 0);
  DdmClose(&b);
  UnbindDdmDll(&b);
  EXPECT_EQ(p.Stored()["strings"]["1025"]["text"], "a longer name");
}

TEST(DdmDeviceOps, JobOwnerKindsAndTexts) {
  json strings = {{"1025", {{"size", 33}, {"text", "user"}}}, {"1054", {{"size", 33}, {"text", "account"}}}};
  ModulePrinter p(7, json{{"values", {{"1026", 0}, {"1027", 0}}}, {"strings", strings}});
  DdmDllBinding b;
  ASSERT_TRUE(BindDdmDll(&b) && DdmOpen(&b, "Module", 1));
  struct Read {
    LONG stored;
    int kind;
    const char* text;
  } reads[] = {{0, 1, ""}, {1, 2, "user"}, {2, 0, ""}, {3, 3, ""}, {4, 4, "user"}, {5, 5, "account"}, {6, 6, "account"}};
  for (const Read& r : reads) {
    DdmSetValueRaw(&b, 1027, r.stored);
    int kind = -1;
    char text[33] = "stale";
    EXPECT_EQ(GetRtnJobOwnerDdm(&b, &kind, text), 1) << r.stored;
    EXPECT_EQ(kind, r.kind) << r.stored;
    EXPECT_STREQ(text, r.text) << r.stored;
  }
  DdmSetValueRaw(&b, 1027, 7);
  int kind = -1;
  char text[33] = "";
  EXPECT_EQ(GetRtnJobOwnerDdm(&b, &kind, text), 0);
  EXPECT_EQ(kind, -1);

  const std::string thirty(30, 'a');
  struct Write {
    int code, kind;
    LONG moduleKind;  // -1: refused
    WORD textItem;
    size_t kept;
  } writes[] = {
      {7, 4, 4, 1025, 16}, {7, 2, 1, 1025, 25}, {7, 6, 6, 1054, 16}, {7, 5, 5, 1054, 25}, {7, 0, 2, 0, 0},
      {7, 7, -1, 0, 0},    {1, 2, 1, 1025, 30}, {1, 5, 5, 1054, 30}, {1, 1, 0, 0, 0},    {1, 0, -1, 0, 0},
      {1, 4, -1, 0, 0},
  };
  for (const Write& w : writes) {
    std::string driver = DriverOfCode(w.code);
    DdmSetValueRaw(&b, 1026, 99);
    DdmSetStringRaw(&b, 1025, "", 33);
    DdmSetStringRaw(&b, 1054, "", 33);
    EXPECT_EQ(SetRtnJobOwnerDdm(&b, w.kind, thirty.c_str(), driver.c_str()), w.moduleKind < 0 ? 0 : 1)
        << w.code << " " << w.kind;
    EXPECT_EQ(DdmGetValueCell(&b, 1026), w.moduleKind < 0 ? 99 : w.moduleKind) << w.code << " " << w.kind;
    char back[33] = {};
    for (WORD item : {WORD{1025}, WORD{1054}}) {
      DdmGetStringRaw(&b, item, back, sizeof back);
      EXPECT_EQ(std::string(back), item == w.textItem ? thirty.substr(0, w.kept) : "") << w.code << " " << w.kind;
    }
  }
  // A text that still holds what the module hands out keeps the stored one whole (kind 2 of code 7 cuts at 25).
  DdmSetStringRaw(&b, 1025, thirty.c_str(), 33);
  EXPECT_EQ(SetRtnJobOwnerDdm(&b, 2, thirty.c_str(), DriverOfCode(7).c_str()), 1);
  char kept[33] = {};
  DdmGetStringRaw(&b, 1025, kept, sizeof kept);
  EXPECT_EQ(std::string(kept), thirty);
  // A text of more than 32 characters is refused.
  DdmSetValueRaw(&b, 1026, 99);
  EXPECT_EQ(SetRtnJobOwnerDdm(&b, 2, std::string(33, 'b').c_str(), DriverOfCode(1).c_str()), 0);
  EXPECT_EQ(DdmGetValueCell(&b, 1026), 99);
  DdmClose(&b);
  UnbindDdmDll(&b);
}

namespace {

// A handle of the module printer: its work device mode as the module gives it, an option block with the model
// code and a settings block.
struct StatusHandle {
  LegacyPrinterHandle h{};
  PrnAPIEntry e{};
  BYTE block[16] = {};
  LegacySettings settings{};
  std::vector<BYTE> devmode = std::vector<BYTE>(4096, 0);
  explicit StatusHandle(int16_t model) {
    std::memcpy(block, &model, 2);
    e.optionBlock = block;
    e.settings = reinterpret_cast<BYTE*>(&settings);
    h.entry = &e;
    std::strcpy(h.printerName, "Module");
    auto* dm = reinterpret_cast<DEVMODEA*>(devmode.data());
    dm->dmSize = sizeof(DEVMODEA);
    DdmDllBinding b;
    if (BindDdmDll(&b) && DdmOpen(&b, "Module", 1)) DdmExtractDevmode(&b, devmode.data(), devmode.size());
    if (b.connection) DdmClose(&b);
    UnbindDdmDll(&b);
    h.workDevmode = devmode.data();
  }
};

}  // namespace

TEST(DdmDeviceOps, StatusFromTheModule) {
  json values = {{"8", 9},     {"262", 0},    {"265", 4},    {"266", 14},  {"295", 8},    {"264", 5},
                 {"20", 450},  {"472", 0},    {"473", 1},    {"401", 1},   {"402", 16384}, {"403", 3},
                 {"384", 8768}, {"496", 1},   {"444", 12},   {"4097", 2},  {"336", 0},    {"339", 1},
                 {"18", 7},    {"345", 1}};
  for (int id = 415; id <= 434; ++id) values[std::to_string(id)] = id - 400;
  json strings = {{"289", {{"size", 129}, {"text", "old.icc"}}}, {"329", {{"size", 49}, {"text", "job"}}},
                  {"338", {{"size", 9}, {"text", "FORM1"}}}};
  ModulePrinter p(1, json{{"values", values}, {"strings", strings}});
  struct Case {
    int driverClass;
    int16_t model;
  } cases[] = {{1, 6}, {6, 7}};
  for (const Case& c : cases) {
    NT40SetDriverTypeRtn(c.driverClass);
    StatusHandle sh(c.model);
    std::strcpy(sh.settings.iccProfileMonitorFile, "new.icc");
    SetChange(sh.settings, rtnbits::kIccProfileMonitorFile);
    PrintStatus s;
    std::memset(&s, 0xEE, sizeof s);
    ASSERT_EQ(ReadRtnStatusThroughModule(&sh.h, &s), 1) << c.driverClass;
    EXPECT_EQ(StatusCode(s, 2), 1);     // OutPaper 0 reads as 1
    EXPECT_EQ(StatusCode(s, 24), 12);   // source 4 in the table of the second kind
    EXPECT_EQ(StatusCode(s, 22), 31);   // bin 14
    EXPECT_EQ(StatusCode(s, 16), 10);   // mode 8, value 5
    EXPECT_EQ(StatusCode(s, 18), 10);
    EXPECT_EQ(StatusCode(s, 216), 0);   // resolution 450 is not listed
    EXPECT_EQ(StatusCode(s, 188), 1);   // item 472 at 0 whatever item 473 holds
    EXPECT_EQ(StatusCode(s, 134), -3);  // object adjustments
    EXPECT_EQ(StatusCode(s, 142), 3);  // item 402 at 64 times 256
    EXPECT_EQ(StatusCode(s, 150), 0);  // item 403 at 3 is not a listed bit
    EXPECT_EQ(StatusCode(s, 28), 2);    // collate 7 is not 1
    EXPECT_EQ(StatusCode(s, 236), 2);
    EXPECT_EQ(StatusCode(s, 238), 1);
    EXPECT_EQ(StatusCode(s, 248), c.model == 6 ? 1 : 0);  // the older font code only for the older models
    EXPECT_STREQ(StatusText(s, 520), "new.icc");           // the pending name, not the module's
    EXPECT_STREQ(StatusText(s, 832), "job");
    EXPECT_STREQ(StatusText(s, 488), "FORM1");
    EXPECT_EQ(StatusCode(s, 1000), 0);  // the record was zeroed
    if (c.driverClass == 1) {
      EXPECT_EQ(StatusCode(s, 338), 1);
      EXPECT_EQ(StatusCode(s, 344), 13);
      EXPECT_EQ(StatusCode(s, 352), 3);
      EXPECT_EQ(StatusCode(s, 318), 2);
      EXPECT_EQ(sh.settings.insertPositions[0], 15);
      EXPECT_EQ(sh.settings.insertPositions[19], 34);
    } else {
      for (size_t at = 338; at <= 352; at += 2) EXPECT_EQ(StatusCode(s, at), 0) << at;
      EXPECT_EQ(StatusCode(s, 318), 0);
      EXPECT_EQ(sh.settings.insertPositions[0], 0);
    }
  }
  // A pending insert page stays where the module's list would go.
  {
    NT40SetDriverTypeRtn(1);
    StatusHandle sh(6);
    sh.settings.insertPositions[0] = 9;
    sh.settings.insertPositionCount = 1;
    SetChange(sh.settings, rtnbits::kInsertPaperPos);
    PrintStatus s;
    ASSERT_EQ(ReadRtnStatusThroughModule(&sh.h, &s), 1);
    EXPECT_EQ(sh.settings.insertPositions[0], 9);
    EXPECT_EQ(sh.settings.insertPositionCount, 1);
  }
  // A module that refuses the device mode gives no status.
  ModulePrinter q(1, json{{"values", values}, {"faults", {{"DdmDLL_ReplaceDevmode", -2}}}});
  StatusHandle sh(6);
  PrintStatus s;
  EXPECT_EQ(ReadRtnStatusThroughModule(&sh.h, &s), 0);
}
