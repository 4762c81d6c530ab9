#include "settingslib/layouts/winnt/oem_nt_page2.h"

#include <iterator>
#include <vector>

#include "settingslib/catalogue/oemd_drivers.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"

namespace ddm::layouts {
namespace {

// Table A3: table A2 with a 170-byte item 233 and every private field from position 920 on 40 bytes higher.
std::vector<LayoutRow> MakeA3(const LayoutTable& a2) {
  std::vector<LayoutRow> rows(a2.rows.begin(), a2.rows.end());
  for (LayoutRow& r : rows) {
    DdmItemDescriptor& d = r.d;
    if (d.location != kDdmLocPrivate) continue;
    if (d.accessId == 233)
      d.size = 170;
    else if (d.position >= 920)
      d.position += 40;
  }
  return rows;
}

}  // namespace

const LayoutTable& RZ1910AltNtTable() {
  static const std::vector<LayoutRow> rows = MakeA3(kZorvekNtTableA2);
  static const LayoutTable table{rows, nullptr, false, nullptr};
  return table;
}

int FiveBinPaperSourceItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  static constexpr DdmValuePair kBins[] = {{15, 7}, {256, 1}, {257, 3}, {258, 2}, {270, 4}};
  constexpr LONG kCount = static_cast<LONG>(std::size(kBins));
  switch (operation) {
    case kCbItemSize:
      return 4;
    case kCbStoredSize:
      return 2;
    case kCbRead: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = static_cast<SHORT>(Get16(stored));
      MapItemValue(0, kBins, kCount, &v);
      *static_cast<LONG*>(value) = v;
      return 1;
    }
    case kCbWrite: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = *static_cast<const LONG*>(value);
      MapItemValue(1, kBins, kCount, &v);
      Put16(stored, static_cast<WORD>(v));
      return 1;
    }
    default:
      return 0;
  }
}

namespace {

const bool kRegistered = [] {
  const DWORD v = Version(1, 0, 0, 0);
  RegisterLayoutDrivers(catalogue::kLayoutNtRZ1910Alt, 0, 1, 6, v, CreateRZ1910AltData, ZorvekNtLocationCallback,
                        kDdmPlatformNt);
  return true;
}();

}  // namespace
}  // namespace ddm::layouts
