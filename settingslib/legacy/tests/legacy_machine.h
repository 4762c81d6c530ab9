// A fixture machine of one legacy engine and system kind with its printer "P", reached through the library's
// exports: the VELD, RTN (plain, fax, or served by the data-manager module double) and ZGB drivers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"
#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/records.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/tests/rtn_machine.h"
#include "settingslib/legacy/tests/spooler_forms.h"
#include "settingslib/legacy/tests/veld_machine.h"
#include "settingslib/legacy/tests/zgb_machine.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
ApiHandle* qvPAPI_Create_RTN(HWND, const char*, DWORD);
ApiHandle* qvPAPI_Create_ZGB2(HWND, const char*, DWORD);
DeviceInfo* qvPAPI_CreateDevice(const char*, DWORD);
DeviceInfo* qvPAPI_CreateDevice_RTN(const char*, DWORD);
DeviceInfo* qvPAPI_CreateDevice_ZGB2(const char*, DWORD);
int qvPAPI_SetDefaultDevice(DeviceInfo*);
int qvPAPI_SetDefaultDevice_RTN(DeviceInfo*);
int qvPAPI_SetDefaultDevice_ZGB2(DeviceInfo*);
}

namespace legacytest {

enum class Engine { kVeld, kRtn, kRtnFax, kRtnModule, kZgb };

inline const char* RtnDriverOf(Engine e) {
  return e == Engine::kRtnFax ? "RTN Color 900 FAX" : e == Engine::kRtnModule ? "RTN Color 2500" : "RTN Color 900";
}
inline const char* Name(Engine e) {
  return e == Engine::kVeld     ? "VELD"
         : e == Engine::kRtn    ? "RTN"
         : e == Engine::kRtnFax ? "RTN fax"
         : e == Engine::kRtnModule ? "RTN module"
                                : "ZGB";
}
inline bool IsRtn(Engine e) { return e == Engine::kRtn || e == Engine::kRtnFax || e == Engine::kRtnModule; }

using Create = ApiHandle* (*)(HWND, const char*, DWORD);

// Another RTN driver than the engine's own: its name, main file (its class) and version.
struct RtnDriver {
  const char* name;
  const char* mainFile;  // of the NT kind; ".drv" for Windows 95
  const char* version;
};

// The module double's store: every item the settings' apply step reads or writes (texts not empty), the
// option items, and the job owner of kind 2 with a name of 32 characters.
inline nlohmann::json ModuleStore() {
  nlohmann::json values = nlohmann::json::object();
  for (auto [first, last] : std::vector<std::pair<int, int>>{{7, 8},     {11, 13},   {16, 18},   {20, 21},
                                                             {23, 23},   {262, 288}, {291, 296}, {320, 336},
                                                             {339, 341}, {345, 345}, {351, 356}, {359, 361},
                                                             {373, 373}, {382, 414}, {415, 434}, {437, 453},
                                                             {457, 498}, {1311, 1330}, {4097, 4108}})
    for (int id = first; id <= last; ++id) values[std::to_string(id)] = 0;
  for (int id = 769; id <= 800; ++id) values[std::to_string(id)] = id % 2;  // installed: 1
  values["494"] = values["495"] = 1;  // the gray guarantees the apply step derives from 270 and 271
  for (int id = 351; id <= 356; ++id) values[std::to_string(id)] = 257;  // header and footer positions
  values["359"] = 10;                                                    // and text size
  values["1026"] = 1;
  values["1027"] = 1;
  nlohmann::json strings = {{"1025", {{"size", 33}, {"text", "thirty-two-characters-of-a-name1"}}},
                            {"1054", {{"size", 33}, {"text", "a-user-name-of-twenty-nine-ch"}}}};
  for (auto [id, size] : std::vector<std::pair<int, int>>{
           {289, 129}, {290, 129}, {329, 49}, {337, 128}, {338, 9}, {340, 9}, {347, 25}, {358, 32}})
    strings[std::to_string(id)] = {{"size", size}, {"text", "t" + std::to_string(id)}};
  return {{"values", values}, {"strings", strings}};
}

// `small` gives the printer too little stored printer data for the engine's records; `module` is the module
// double's store (RTN module only).
struct LegacyMachine {
  Engine engine;
  bool nt;
  std::string rtnDriver;
  std::unique_ptr<veldtest::VeldMachine> veld;
  std::unique_ptr<rtntest::Machine> rtn;
  std::unique_ptr<zgbtest::Machine> zgb;

  LegacyMachine(Engine e, bool ntSystem, DWORD small = 0, const nlohmann::json& module = nlohmann::json::object(),
                const RtnDriver* other = nullptr)
      : LegacyMachine(e, ntSystem ? rtntest::Xp() : rtntest::Win98(), small, module, other) {}
  // On a system of its version (Windows NT 4, 2000, XP; Windows 95, 98).
  LegacyMachine(Engine e, const plat::MachineInfo& system, DWORD small = 0,
                const nlohmann::json& module = nlohmann::json::object(), const RtnDriver* other = nullptr)
      : engine(e), nt(system.platformId == 2), rtnDriver(other ? other->name : RtnDriverOf(e)) {
    switch (e) {
      case Engine::kVeld: {
        veld = std::make_unique<veldtest::VeldMachine>(nt);
        veld->m.SetMachine(system);
        veldtest::VeldPrinter p;
        p.name = "P";
        if (nt) p.printerData = std::vector<BYTE>(small ? 16 : 252, 0);
        veld->Add(p);
        break;
      }
      case Engine::kRtn:
      case Engine::kRtnFax:
      case Engine::kRtnModule: {
        rtn = std::make_unique<rtntest::Machine>(system);
        rtntest::Printer p;
        p.name = "P";
        p.driver = rtnDriver;
        p.mainFile = other ? std::string(other->mainFile) : e == Engine::kRtnModule ? "rtnpg6.dll" : "rtnpg2.dll";
        if (!nt) p.mainFile.replace(p.mainFile.size() - 3, 3, "drv");
        if (nt && system.major == 4) p.mainFile.insert(3, "4");  // the NT 4 drivers' files: "rtn4pg2.dll"
        if (other) p.version = other->version;
        if (e == Engine::kRtnModule) p.version = "2.0.0.0";
        p.dataSize = small ? 24 : 2000;
        rtn->Add(p);
        AddSupportedDriver({rtnDriver.c_str(), 0xFFFFFFFF, 0, 0xFFFFFFFF});  // the job-owner and form exports ask
        // The user's sender key, which a fax object makes when it is missing.
        if (e == Engine::kRtnFax) {
          HKEY k = nullptr;
          EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, rtnfax::kSenderKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k,
                                    nullptr),
                    ERROR_SUCCESS);
          RegCloseKey(k);
        }
        if (e == Engine::kRtnModule) AddModule(module, system);
        if (!nt)
          rtn->m.SetRegistryValue(HKEY_LOCAL_MACHINE, std::string(kLegacyPrintersKey95) + "P", "Default DevMode",
                                  REG_BINARY, legacytest::SpoolerDevmode("P"));
        break;
      }
      case Engine::kZgb: {
        zgb = std::make_unique<zgbtest::Machine>(system);
        zgbtest::Printer p;
        p.name = "P";
        p.layoutSized = true;
        if (small) {
          p.model = 2;
          p.position = 5;
          p.dataSize = small;
        }
        zgb->Add(p);
        break;
      }
    }
    // The spooler's keys and driver files of the printer, as an installed printer has them.
    HANDLE h = nullptr;
    EXPECT_TRUE(OpenPrinterA(const_cast<char*>("P"), &h, nullptr));
    ClosePrinter(h);
    if (nt && system.major == 4) AsNt4Driver();
  }
  // Windows NT 4 keeps its drivers as version 2: the driver's key and files where that system has them.
  void AsNt4Driver() {
    std::string driver;
    {
      HANDLE h = nullptr;
      ASSERT_TRUE(OpenPrinterA(const_cast<char*>("P"), &h, nullptr));
      DWORD need = 0;
      GetPrinterA(h, 2, nullptr, 0, &need);
      std::vector<BYTE> info(need + 1);
      if (need && GetPrinterA(h, 2, info.data(), need, &need))
        driver = reinterpret_cast<const PRINTER_INFO_2A*>(info.data())->pDriverName;
      ClosePrinter(h);
    }
    ASSERT_FALSE(driver.empty());
    const std::string base = "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\";
    HKEY from = nullptr, to = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, (base + "Version-3\\" + driver).c_str(), 0, KEY_READ, &from),
              ERROR_SUCCESS);
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, (base + "Version-2\\" + driver).c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &to, nullptr),
              ERROR_SUCCESS);
    for (DWORD i = 0;; ++i) {
      char name[260];
      BYTE data[4096];
      DWORD chars = sizeof name, size = sizeof data, type = 0;
      if (RegEnumValueA(from, i, name, &chars, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
      RegSetValueExA(to, name, 0, type, data, size);
    }
    RegCloseKey(from);
    RegCloseKey(to);
    const std::filesystem::path drivers = Folder() / "windows/system32/spool/drivers/w32x86";
    std::filesystem::create_directories(drivers / "2");
    for (const auto& f : std::filesystem::directory_iterator(drivers / "3"))
      if (f.is_regular_file())
        std::filesystem::copy_file(f.path(), drivers / "2" / f.path().filename(),
                                   std::filesystem::copy_options::skip_existing);
  }
  std::filesystem::path Folder() const { return veld ? veld->m.folder() : rtn ? rtn->m.folder() : zgb->m.folder(); }
  ~LegacyMachine() {
    if (rtn) RemoveSupportedDriver(rtnDriver.c_str());
  }
  LegacyMachine(const LegacyMachine&) = delete;
  LegacyMachine& operator=(const LegacyMachine&) = delete;

  // The module double in the printer-driver directory, with its store.
  void AddModule(const nlohmann::json& store, const plat::MachineInfo& system) {
    std::filesystem::path dir = rtn->m.folder() / (nt ? "windows/system32" : "windows/system");
    if (nt) dir = dir / "spool/drivers/w32x86" / (system.major == 4 ? "2" : "3");
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(LMD_BIN_DIR) + "/libddm_double_full.so", dir / "QVZDDMIF.DLL",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(rtn->m.folder() / "ddm");
    plat::WriteJsonFileAtomic(rtn->m.folder() / "ddm" / (plat::EscapeName("P") + ".json"), store);
  }

  Create create() const {
    return engine == Engine::kVeld ? qvPAPI_Create : engine == Engine::kZgb ? qvPAPI_Create_ZGB2 : qvPAPI_Create_RTN;
  }
  // The device-record exports of the engine: the generic pair for VELD, the twins for the others.
  DeviceInfo* (*createDevice() const)(const char*, DWORD) {
    return engine == Engine::kVeld  ? qvPAPI_CreateDevice
           : engine == Engine::kZgb ? qvPAPI_CreateDevice_ZGB2
                                    : qvPAPI_CreateDevice_RTN;
  }
  int (*setDevice() const)(DeviceInfo*) {
    return engine == Engine::kVeld  ? qvPAPI_SetDefaultDevice
           : engine == Engine::kZgb ? qvPAPI_SetDefaultDevice_ZGB2
                                    : qvPAPI_SetDefaultDevice_RTN;
  }
};

}  // namespace legacytest
