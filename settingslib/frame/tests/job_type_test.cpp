#include <cctype>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/machine/machine.h"
#include "platform/spool/winspool.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/tests/ddm_test_support.h"

using nlohmann::json;

extern "C" LONG qvPAPI_GetJobType(const char*);

namespace {

// A printer whose driver lists the module double, with items 334 and 336 as given (absent for -1).
void InstallModulePrinter(plat::testing::MachineFixture& machine, const std::string& printer, LONG item334,
                          LONG item336) {
  std::string module(catalogue::kDdmModuleNames[0]);
  for (char& c : module) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::filesystem::path dir = machine.folder() / ddmtest::kDriverFolder;
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(LMD_BIN_DIR) + "/libddm_double_full.so", dir / module,
                             std::filesystem::copy_options::overwrite_existing);
  plat::WriteJsonFileAtomic(dir / (module + ".version.json"), json{{"fileVersion", "1.1.0.4"}});
  machine.AddPrinter(ddmtest::DriverPrinter(printer, catalogue::kFixtel42Pcl, "2.5.20.5", {"QVRES.DLL", module}));
  json values = {{"1000", 7}};
  if (item334 >= 0) values["334"] = item334;
  if (item336 >= 0) values["336"] = item336;
  json store = {{"values", values}, {"strings", {{"1", {{"size", 64}, {"text", printer}}}}}};
  std::filesystem::create_directories(machine.folder() / "ddm");
  plat::WriteJsonFileAtomic(machine.folder() / "ddm" / (plat::EscapeName(printer) + ".json"), store);
}

TEST(JobTypeTest, ModuleItemsGiveTheJobType) {
  plat::testing::MachineFixture machine;
  struct Case {
    LONG item334, item336, jobType;
  } cases[] = {
      {0, -1, 0}, {1, 0, 1}, {2, -1, 2}, {3, -1, 5}, {4, -1, 3}, {5, -1, 4}, {6, -1, -1}, {2, 1, 6}, {-1, 1, 6}, {-1, 0, -1},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string printer = "Job" + std::to_string(++n);
    InstallModulePrinter(machine, printer, c.item334, c.item336);
    EXPECT_EQ(qvPAPI_GetJobType(printer.c_str()), c.jobType) << c.item334 << " " << c.item336;
  }
}

}  // namespace
