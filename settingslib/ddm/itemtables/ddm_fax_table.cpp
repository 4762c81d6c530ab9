// The fax rows of the driver-module fax drivers (69 access IDs); after them every fax driver runs the print
// table of its item set. An END here only skips the remaining fax rows.
#include <iterator>

#include "settingslib/ddm/callbacks/ddm_callbacks_9x.h"
#include "settingslib/ddm/itemtables/ddm_item_rows.h"
#include "settingslib/ddm/itemtables/ddm_item_tables.h"
#include "settingslib/ddm/locations/ddm_fax_locations.h"

namespace {

using ddmtab::Row;
using ddmtab::TableRow;

// Each row holds the access ID, the kind and, for texts, the byte size that AccessRows passes to
// ModuleText; the last two members have no use in this table.
#define I(id) TableRow{id, Row::Int, 0, 0, nullptr}
#define T(id, n) TableRow{id, Row::Text, n, 0, nullptr}

// Rows of every item set.
constexpr TableRow kHead[] = {
    I(0x178), I(0x179), T(0x17A, 128), I(0x17B), I(0x17C), I(0x17D), I(0x202), T(0x203, 129), I(0x204),
    T(0x205, 41), T(0x206, 83), T(0x207, 261), I(0x208), I(0x209), I(0x20A), I(0x20B), I(0x20C), T(0x20D, 5),
    T(0x20E, 29), I(0x20F), I(0x210), I(0x211), I(0x212), I(0x213), I(0x214), T(0x215, 5), I(0x216), I(0x217),
    T(0x218, 60), T(0x219, 21), T(0x21A, 21), T(0x21B, 41), T(0x21C, 41), T(0x21D, 209), T(0x21E, 31),
    T(0x21F, 31), I(0x30F), I(0x310), I(0x311), I(0x413), I(0x414),
};
static_assert(std::size(kHead) == 41);

// Item sets of the watermark fax drivers, and their rows before the print table.
constexpr const char* kWatermarkSets = "337, 344, 347";
// These three rows and the block rows in RunFaxItemTable take the place of FaxRows, so a watermark
// driver gets none of the rows below.
constexpr TableRow kWatermarkTexts[] = {I(0x22E), I(0x22F), T(0x230, 0)};

constexpr TableRow kRows1[] = {T(0x415, 6), I(0x416), T(0x417, 6), I(0x418), I(0x419), I(0x51E)};
// Each kEnd list names the item sets that stop after the rows tested before it, and FaxRows goes
// through the lists in numeric order. Set 9 is not in kEnd1 and stops at kEnd2, so it has 0xCF02
// but not 0xCF03; set 73 gets kRows4 and kRows5 and stops before 0x3D4.
constexpr const char* kEnd1 = "1-8";
constexpr const char* kEnd2 = "9";
constexpr const char* kEnd3 = "10-12, 17, 20, 21, 23, 25, 26, 28, 30-33, 35-37, 39-42, 44, 48, 49, 51, 55, 60-64";
constexpr TableRow kRows4[] = {I(0x33B), T(0x238, 129)};
constexpr const char* kEnd4 = "66-70";
constexpr TableRow kRows5[] = {I(0x33A), I(0x23C)};
constexpr const char* kEnd5 = "73";
constexpr const char* kEnd6 = "75, 76, 78, 79, 84";
constexpr TableRow kRows7[] = {I(0x45A), I(0x45B), I(0x45C)};

#undef I
#undef T

// Runs the rows in array order and goes on after a failure: Access gives 0 or 1, so the & leaves 1
// only when no row failed.
int AccessRows(CDdmDllAdapter* data, int accessType, DdmItemList* list, const TableRow* rows, size_t n) {
  int result = 1;
  for (size_t i = 0; i < n; ++i)
    result &= ddmtab::Access(data, accessType, list,
                             rows[i].kind == Row::Text ? ddmtab::ModuleText(rows[i].id, rows[i].size)
                                                       : ddmtab::ModuleInt(rows[i].id));
  return result;
}

// Takes the length from the array type; the five-argument call inside picks the pointer overload,
// so it does not call itself.
template <size_t N>
int AccessRows(CDdmDllAdapter* data, int accessType, DdmItemList* list, const TableRow (&rows)[N]) {
  return AccessRows(data, accessType, list, rows, N);
}

// The fax rows after the head for the item sets other than the watermark drivers'.
int FaxRows(CDdmDllAdapter* data, int accessType, DdmItemList* list) {
  using ddmtab::Access;
  using ddmtab::InItemSets;
  using ddmtab::LocationRow;
  const int set = data->itemSet();
  const bool nt = data->IsNt();
  int result = AccessRows(data, accessType, list, kRows1);
  if (InItemSets(set, kEnd1)) return result;
  result &= Access(data, accessType, list, ddmtab::ModuleInt(0x439));
  // When IsModuleItem accepts the ID, the text comes from the module; otherwise it comes from
  // block 6, with a converter that depends on the platform. The same choice follows for 0xA002
  // with block 7.
  result &= Access(data, accessType, list,
                   data->IsModuleItem(0xA001)
                       ? ddmtab::ModuleText(0xA001, 40)
                       : LocationRow(0xA001, 6, kDdmClassText,
                                     nt ? DdmItemCallback(ConvertDirectFaxText) : DdmItemCallback(CopySenderText9x)));
  result &= Access(data, accessType, list,
                   data->IsModuleItem(0xA002)
                       ? ddmtab::ModuleText(0xA002, 670)
                       : LocationRow(0xA002, 7, kDdmClassText,
                                     nt ? DdmItemCallback(ConvertDirectFaxTextArea) : DdmItemCallback(CopySenderBlock9x)));
  result &= Access(data, accessType, list,
                   LocationRow(0xCF02, 8, kDdmClassBlock,
                               nt ? DdmItemCallback(ConvertFaxAddresses) : DdmItemCallback(ConvertFaxEntries9x)));
  if (InItemSets(set, kEnd2)) return result;
  if (data->capabilities().kind3) {
    result &= Access(data, accessType, list,
                     LocationRow(0xCF03, 2, kDdmClassBlock,
                                 nt ? DdmItemCallback(ConvertFaxSenders) : DdmItemCallback(CopyBlockBySize)));
    if (nt) result &= Access(data, accessType, list, LocationRow(0xCF05, 1100, kDdmClassBlock, ConvertFaxSenderTexts));
  }
  if (InItemSets(set, kEnd3)) return result;
  result &= AccessRows(data, accessType, list, kRows4);
  if (InItemSets(set, kEnd4)) return result;
  result &= AccessRows(data, accessType, list, kRows5);
  if (InItemSets(set, kEnd5)) return result;
  result &= Access(data, accessType, list, ddmtab::ModuleInt(0x3D4));
  if (nt) result &= Access(data, accessType, list, LocationRow(0xCF07, 1102, kDdmClassBlock, CopyFaxAddressHistory));
  if (InItemSets(set, kEnd6)) return result;
  return result & AccessRows(data, accessType, list, kRows7);
}

}  // namespace

// Returns 0 without running a row when there is no data object or the signature check fails;
// otherwise 1 only if the fax rows and the print table all succeed.
int RunFaxItemTable(CDdmDllAdapter* data, int accessType, DdmItemList* list, int clear) {
  using namespace ddmtab;
  if (!data || !BeginWalk(data, accessType, list, clear)) return 0;
  int result = AccessRows(data, accessType, list, kHead);
  if (InItemSets(data->itemSet(), kWatermarkSets)) {
    result &= AccessRows(data, accessType, list, kWatermarkTexts);
    // Four integers share block 11: Access loads it for 0xC005 and, once the data object lists the
    // location, the other three find it there.
    for (DWORD id = 0xC005; id <= 0xC008; ++id)
      result &= Access(data, accessType, list, LocationRow(id, 11, kDdmClassInt, CopyValue32));
    result &= Access(data, accessType, list, LocationRow(0xCF02, 8, kDdmClassBlock, ConvertFaxEntries6));
  } else {
    result &= FaxRows(data, accessType, list);
  }
  // The print table runs even after a failed fax row. It gets clear 0 because a 1 would make its
  // own BeginWalk clear the access log of the fax rows just run.
  return result & RunPrintItemTable(data, accessType, list, 0);
}
