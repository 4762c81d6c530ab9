// Shared pieces of the driver data manager tests: printers with versioned drivers on a fixture machine and a
// table-driven layout over any storage variant.
#pragma once

#include <cctype>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_errors.h"

namespace ddmtest {

inline const std::string kDriverFolder = "windows/system32/spool/drivers/w32x86/3/";

// A printer whose driver file carries `version`; extra dependent files are listed after the main file.
inline plat::testing::PrinterSetup DriverPrinter(const std::string& printer, const catalogue::DriverRow& driver,
                                                 const std::string& version,
                                                 const std::vector<std::string>& dependentFiles = {},
                                                 const std::string& file = "QVDRV.DLL") {
  plat::testing::PrinterSetup p(printer);
  nlohmann::json d = {{"name", std::string(driver.name)},
                      {"version", version},
                      {"platform", "Windows NT x86"},
                      {"file", file},
                      {"dependentFiles", dependentFiles}};
  p.Set("driver", d);
  return p;
}

inline void AddDriverFile(plat::testing::MachineFixture& m, const std::string& file, const std::string& version) {
  m.AddDriverFile(kDriverFolder + file, version);
}

// Installs the data-manager module double (the built file `library`) in the driver folder under the first
// module name of the catalogue, with `store` as the state of `printer` (see the double for its form); the
// module's file name.
inline std::string InstallModuleDouble(plat::testing::MachineFixture& m, const std::string& library,
                                       const std::string& printer, const nlohmann::json& store) {
  std::string module(catalogue::kDdmModuleNames[0]);
  for (char& c : module) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::filesystem::path dir = m.folder() / kDriverFolder;
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(library, dir / module,
                             std::filesystem::copy_options::overwrite_existing);
  plat::WriteJsonFileAtomic(dir / (module + ".version.json"), nlohmann::json{{"fileVersion", "1.1.0.4"}});
  std::filesystem::create_directories(m.folder() / "ddm");
  plat::WriteJsonFileAtomic(m.folder() / "ddm" / (plat::EscapeName(printer) + ".json"), store);
  return module;
}

// A layout whose item table is the given descriptors; the listed locations are loaded before registering.
template <class Base>
class TableLayout : public Base {
 public:
  TableLayout(int itemSet, DdmLocationCallback cb) : Base(itemSet, cb) {}

  static inline std::vector<DdmItemDescriptor> table;
  static inline std::vector<int> locations;

  int RunItemTable(int accessType, DdmItemList* list, int clear) override {
    if (clear == 1) this->ClearAccessLog();
    if (accessType == kDdmAccessWrite) TranslateItemIds(list);
    if (accessType == kDdmAccessRegister)
      for (int n : locations) {
        DdmDataLocation l;
        l.number = n;
        this->LoadLocation(l);
      }
    int result = 1;
    for (const DdmItemDescriptor& d : table) result &= this->AccessItem(accessType, list, d);
    return result;
  }
};

inline DdmItemDescriptor Item(int location, int blockId, DWORD id, DWORD cls, int position, int size, int type,
                              const DdmValuePair* map = nullptr, int mapCount = 0, DdmItemCallback cb = {}) {
  return DdmItemDescriptor{0, location, blockId, id, cls, position, size, type, map, mapCount, cb};
}

// Bytes as the module double stores them in its file: two lower-case hex digits each.
inline std::string Hex(const std::vector<BYTE>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s;
  for (BYTE b : bytes) s += {kDigits[b >> 4], kDigits[b & 15]};
  return s;
}

inline std::vector<BYTE> Unhex(const std::string& s) {
  std::vector<BYTE> bytes;
  for (size_t i = 0; i + 1 < s.size(); i += 2) bytes.push_back(static_cast<BYTE>(std::stoi(s.substr(i, 2), nullptr, 16)));
  return bytes;
}

}  // namespace ddmtest
