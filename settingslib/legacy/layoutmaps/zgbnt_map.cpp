/*
 * Reaches the fields of the NT 4 device mode and printer-data record, whose places depend on the
 * layout code stored for the current thread. A driver must be classified, or a layout set, on that
 * thread first, because the accessors, the total size and the user-paper functions look the code
 * up themselves. The field lists are included repeatedly under changing macros: to number the
 * rows, to fill the row table and to define the accessors. Paper codes go straight to the shared
 * tables and do not depend on the stored layout.
 */
#include "settingslib/legacy/layoutmaps/zgb_map.h"

#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/wide_field.h"
#include "settingslib/legacy/layoutmaps/zgb_internal.h"

namespace {

ZgbStores g_stores;

int32_t MapCode() { return *g_stores.layout.Get(); }
LMAP_SHARED_SINKS

// The printer-data record of a layout: up to the end of its last field, the user papers' unit flag (at 1196,
// or 1192 in layouts 201, 202 and 300); 0 for a layout without the record.
size_t PdRecordSize(int32_t code) {
  // The unit flag takes two bytes, so the record ends at 1196 + 2 = 1198, or at 1192 + 2 = 1194 in
  // the shorter layouts.
  if (code == 2 || code == 101 || code == 102 || code == 400) return 1198;
  if (code == 201 || code == 202 || code == 300) return 1194;
  return 0;
}

// For the enum and the row table, all four accessor kinds shrink to a plain row; the fallback is
// dropped.
#define LMAP_GET(name, row, fallback) LMAP_FIELD(name, row)
#define LMAP_SET(name, row, fallback) LMAP_FIELD(name, row)
#define LMAP_WTEXT_GET(name, row) LMAP_FIELD(name, row)
#define LMAP_WTEXT_SET(name, row, fallback) LMAP_FIELD(name, row)
// The enum and kRows include the same lists in the same order, which makes k_ plus a name the
// index of its row. Changing the order in one place alone would pair names with wrong rows.
enum RowId {
#define LMAP_FIELD(name, row) k_##name,
#include "settingslib/legacy/layoutmaps/zgbnt_fields.inc"
#include "settingslib/legacy/layoutmaps/zgbnt_values.inc"
#undef LMAP_FIELD
};

constexpr lmap::Row kRows[] = {
#define LMAP_FIELD(name, row) LMAP_ID row,
#include "settingslib/legacy/layoutmaps/zgbnt_fields.inc"
#include "settingslib/legacy/layoutmaps/zgbnt_values.inc"
#undef LMAP_FIELD
};
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_WTEXT_GET
#undef LMAP_WTEXT_SET

}  // namespace

#define LMAP_FIELD(name, row) LMAP_DEFINE_ADDR(name, row)
#include "settingslib/legacy/layoutmaps/zgbnt_fields.inc"
#undef LMAP_FIELD
#define LMAP_GET(name, row, fallback) LMAP_DEFINE_GET(name, row, fallback)
#define LMAP_SET(name, row, fallback) LMAP_DEFINE_SET(name, row, fallback)
#define LMAP_WTEXT_GET(name, row) LMAP_DEFINE_WTEXT_GET_IN(name, row, PdRecordSize)
#define LMAP_WTEXT_SET(name, row, fallback) LMAP_DEFINE_WTEXT_SET(name, row, fallback)
#include "settingslib/legacy/layoutmaps/zgbnt_values.inc"
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_WTEXT_GET
#undef LMAP_WTEXT_SET

int NT40ClassifyDriverZgb2(const char* driverName, const char* versionText, int driverType, int* codeOut) {
  return ZgbClassify(g_stores, driverName, versionText, driverType, codeOut);
}
int NT40GetDmLayoutZgb2() { return MapCode(); }
int NT40GetDmLayout2Zgb2() { return MapCode(); }
void NT40SetDmLayoutZgb2(int code) { *g_stores.layout.Get() = code; }
int NT40GetDriverTypeZgb2() { return *g_stores.driverType.Get(); }
void NT40SetDriverTypeZgb2(int type) { *g_stores.driverType.Get() = type; }
void NT40SetDeviceOptionFlagsZgb2(DWORD flags) { *g_stores.optionFlags.Get() = static_cast<int32_t>(flags); }
// Writing through the pointer changes the thread's stored flags directly, without a call to the
// setter.
DWORD* NT40GetDeviceOptionFlagsPtrZgb2() { return reinterpret_cast<DWORD*>(g_stores.optionFlags.Get()); }
int NT40GetDmTotalSizeZgb2() {
  // In the order ZgbTotalSize expects: layouts 2, 101 and 102 give 2120, 201 gives 2008, 202 and
  // 300 give 2064, and 400 gives 1996.
  static constexpr int kSizes[4] = {2120, 2008, 2064, 1996};
  return ZgbTotalSize(MapCode(), kSizes);
}

int NT40MapPaperSourceCodeZgb2(int code) { return ZgbMapPaperSource(code); }
int NT40MapOutPaperCodeZgb2(int code, int driverType) { return ZgbMapOutPaperNT(code, driverType); }

namespace {

// How far the user-paper entries lie before those of layouts 2, 101, 102 and 400; -1 for a layout without them.
int UserPaperShiftNT(int code) {
  // Zero is a valid shift, so callers test for a negative value to find a layout without entries.
  if (code == 2 || code == 101 || code == 102 || code == 400) return 0;
  if (code == 201 || code == 202 || code == 300) return 4;
  return -1;
}

}  // namespace

int NT40SetUserPaperZgb2(void* record, int index, int valueA, int valueB, DWORD valueC, DWORD valueD,
                         const char* name, int unit) {
  int shift = UserPaperShiftNT(MapCode());
  BYTE* pd = static_cast<BYTE*>(record);
  if (shift < 0 || !pd || index < 1 || index > 5) return 0;
  // One flag serves all five entries, so setting one paper in another unit changes how the other
  // four are read. Unit 1 writes 0 and unit 2 writes 1.
  if (unit == 1 || unit == 2) lmap::Write16(pd + (1196 - shift), unit == 1 ? 0 : 1);
  // The bases lie one entry early because index starts at 1: entry 1 is at 982 + 2 = 984, or at
  // 980 when the shift is 4, and entry 5 is at 992.
  lmap::Write16(pd + (982 - shift) + 2 * index, static_cast<uint16_t>(valueB));
  lmap::Write16(pd + (992 - shift) + 2 * index, static_cast<uint16_t>(valueA));
  lmap::Write32(pd + (1152 - shift) + 4 * index, valueC);
  lmap::Write32(pd + (1172 - shift) + 4 * index, valueD);
  // Names have 30 bytes each, which is 15 wide characters. A null or empty name leaves the stored
  // one in place.
  if (name && *name) lmap::AnsiToWideField(pd + (1004 - shift) + 30 * (index - 1), name, 15);
  return 1;
}

DWORD NT40GetPdField0x3D8ValueZgb2(void* record, WORD* valuesB, WORD* valuesA) {
  int shift = UserPaperShiftNT(MapCode());
  const BYTE* pd = static_cast<const BYTE*>(record);
  if (shift < 0 || !pd) return 0;
  for (int i = 1; i <= 5; ++i) {
    // Either array may be null and is then skipped; one that is given needs room for five values.
    if (valuesB) valuesB[i - 1] = lmap::Read16(pd + (982 - shift) + 2 * i);
    if (valuesA) valuesA[i - 1] = lmap::Read16(pd + (992 - shift) + 2 * i);
  }
  return 1;
}
