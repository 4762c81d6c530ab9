// Shared pieces of the driver data manager tests: printers with versioned drivers on a fixture machine and a
// table-driven layout over any storage variant.
#pragma once

#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

}  // namespace ddmtest
