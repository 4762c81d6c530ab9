// Fuzz target of the setting-string exports on the demo machine's printers. The first byte picks the printer;
// the rest is a setting string for qvPAPI_SetEX and a keyword list for qvPAPI_Reset. Property: settings that
// are only applied (no qvPAPI_SetDefaultPrinter) change nothing of the printer's stored state.
#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/testing/fixture.h"
#include "platform/testing/store_snapshot.h"
#include "platform/testing/fuzz/fuzz_check.h"
#include "platform/testing/fuzz/fuzz_store.h"
#include "settingslib/ddm/ddm_module_choice.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/trace.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_Reset(ApiHandle*, const char*);
int qvPAPI_Destroy(ApiHandle*);
}

namespace {

namespace fs = std::filesystem;

const char* const kPrinters[] = {"Lorvan MFP", "Lorvan 5200", "Office Laser A4", "Multi Paper Color"};

std::unique_ptr<plat::testing::MachineFixture> machine;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plat::testing::fuzz::UseMemoryTempFolder();  // the machine and its database
  machine = std::make_unique<plat::testing::MachineFixture>();
  plat::CopyMachineFolder(fs::path(LMD_BIN_DIR) / "demo" / "machine", machine->folder());
  // The drivers' data modules are loaded and freed by every handle. libFuzzer keeps the coverage counters of
  // each module it has seen, so a module must stay mapped for the whole run once loaded.
  for (const char* printer : kPrinters) {
    std::string module;
    FindDdmInterfaceDll(printer, module);
    if (!module.empty()) (void)dlopen(module.c_str(), RTLD_NOW | RTLD_NODELETE);
  }
  // The first handle of a printer records what it finds; only later ones are held to the property.
  for (const char* printer : kPrinters)
    if (ApiHandle* h = qvPAPI_Create(nullptr, printer, 0)) qvPAPI_Destroy(h);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 2048) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string settings = text.substr(0, text.find('\0'));
  const auto before = plat::testing::StoreSnapshot::TakeRows();
  ApiHandle* h = qvPAPI_Create(nullptr, kPrinters[data[0] % 4], data[0] & 0x80 ? 3 : 0);
  if (!h) return 0;
  const int set = qvPAPI_SetEX(h, settings.c_str());
  LMD_FUZZ_CHECK(set == 0 || set == 1);
  (void)qvPAPI_Reset(h, settings.c_str());
  LMD_FUZZ_CHECK(qvPAPI_Destroy(h) == 1);
  const auto after = plat::testing::StoreSnapshot::TakeRows();
  if (!after.SameRows(before)) std::fprintf(stderr, "changed:\n%s\n", after.RowsDiffFrom(before).c_str());
  LMD_FUZZ_CHECK(after.SameRows(before));
  // The trace window keeps its rows for the process; emptied here, an input that leaks nothing frees what it
  // took, and the leak check runs only for inputs that do leak.
  if (CMessageWindow* w = MessageWindow()) w->Clear();
  return 0;
}
