// A printer whose RTN driver is served by the data-manager module double, on a fixture machine: the driver's
// registration with its main file, the module in the printer-driver directory and the module's store.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"
#include "platform/spool/winspool.h"
#include "settingslib/legacy/tests/rtn_machine.h"

namespace ddmtest {

struct ModuleMachine {
  rtntest::Machine machine;
  std::string printer = "Module";

  // `mainFile` chooses the driver class (rtnpg6.dll: class 6 on the later NT systems).
  ModuleMachine(const std::string& driver, const std::string& mainFile, const nlohmann::json& store,
                const plat::MachineInfo& system = legacytest::Nt())
      : machine(system) {
    rtntest::Printer p;
    p.name = printer;
    p.driver = driver;
    p.mainFile = mainFile;
    p.version = "2.0.0.0";
    machine.Add(p);
    const bool nt = system.platformId == 2;
    std::filesystem::path dir = machine.m.folder() / (nt ? "windows/system32" : "windows/system");
    if (nt) dir = dir / "spool/drivers/w32x86" / (system.major == 4 ? "2" : "3");
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(LMD_BIN_DIR) + "/libddm_double_full.so", dir / "QVZDDMIF.DLL",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(machine.m.folder() / "ddm");
    Store(store);
    HANDLE h = nullptr;  // an open registers the driver for the version lookup
    if (OpenPrinterA(const_cast<char*>(printer.c_str()), &h, nullptr)) ClosePrinter(h);
  }
  std::filesystem::path File() const { return machine.m.folder() / "ddm" / (plat::EscapeName(printer) + ".json"); }
  void Store(const nlohmann::json& store) const { plat::WriteJsonFileAtomic(File(), store); }
  nlohmann::json Stored() const { return plat::ReadJsonFile(File()); }
  LONG Value(int id) const { return Stored()["values"][std::to_string(id)].get<LONG>(); }
  std::string Text(int id) const { return Stored()["strings"][std::to_string(id)]["text"].get<std::string>(); }
};

}  // namespace ddmtest
