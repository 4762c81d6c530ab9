// The OEM-brand NT layout that shares table A, with the shorter item 233 and the fields behind it moved down.
#include "settingslib/layouts/winnt/oem_nt_table_a.h"

namespace ddm::layouts {
namespace {

constexpr auto kRowsRZ1170 = [] {
  std::array<LayoutRow, table_a::kRows.size()> out = table_a::kRows;
  for (LayoutRow& row : out) {
    if (row.d.accessId == 273)
      row.d.position = 1784;
    else
      row.d = table_a::ShorterText233(row.d);
  }
  return out;
}();
static_assert(kRowsRZ1170.size() == 258);

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    RegisterLayoutDrivers(catalogue::kLayoutRZ1170, 0, 1, 7, Version(1, 0, 0, 0), CreateRZ1170Data,
                          ZorvekNtLocationCallback, kDdmPlatformNt);
    RegisterLayoutDrivers(catalogue::kLayoutRZ1170, 1, 1, 8, Version(1, 0, 0, 0), CreateRZ1170Data,
                          ZorvekNtLocationCallback, kDdmPlatformNt);
  });
  return true;
}();

}  // namespace

const LayoutTable kZorvekNtTableRZ1170{PackedRows<kRowsRZ1170>(), nullptr, false, nullptr};

CDdmDataBase* CreateRZ1170Data(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ1170Data>(printerName, registration);
}

}  // namespace ddm::layouts
