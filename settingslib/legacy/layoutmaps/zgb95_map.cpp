#include "settingslib/legacy/layoutmaps/zgb_map.h"

#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/zgb_internal.h"

namespace {

ZgbStores g_stores;

int32_t MapCode() { return *g_stores.layout.Get(); }
LMAP_SHARED_SINKS

#define LMAP_GET(name, row, fallback) LMAP_FIELD(name, row)
#define LMAP_SET(name, row, fallback) LMAP_FIELD(name, row)
#define LMAP_TEXT_GET(name, row) LMAP_FIELD(name, row)
#define LMAP_TEXT_SET(name, row, fallback) LMAP_FIELD(name, row)
enum RowId {
#define LMAP_FIELD(name, row) k_##name,
#include "settingslib/legacy/layoutmaps/zgb95_fields.inc"
#include "settingslib/legacy/layoutmaps/zgb95_values.inc"
#undef LMAP_FIELD
};

constexpr lmap::Row kRows[] = {
#define LMAP_FIELD(name, row) LMAP_ID row,
#include "settingslib/legacy/layoutmaps/zgb95_fields.inc"
#include "settingslib/legacy/layoutmaps/zgb95_values.inc"
#undef LMAP_FIELD
};
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_TEXT_GET
#undef LMAP_TEXT_SET

}  // namespace

#define LMAP_FIELD(name, row) LMAP_DEFINE_ADDR(name, row)
#include "settingslib/legacy/layoutmaps/zgb95_fields.inc"
#undef LMAP_FIELD
#define LMAP_GET(name, row, fallback) LMAP_DEFINE_GET(name, row, fallback)
#define LMAP_SET(name, row, fallback) LMAP_DEFINE_SET(name, row, fallback)
#define LMAP_TEXT_GET(name, row) LMAP_DEFINE_TEXT_GET(name, row)
#define LMAP_TEXT_SET(name, row, fallback) LMAP_DEFINE_TEXT_SET(name, row, fallback)
#include "settingslib/legacy/layoutmaps/zgb95_values.inc"
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_TEXT_GET
#undef LMAP_TEXT_SET

int W95ClassifyDriverZgb2(const char* driverName, const char* versionText, int driverType, int* codeOut) {
  return ZgbClassify(g_stores, driverName, versionText, driverType, codeOut);
}
int W95GetDmLayoutZgb2() { return MapCode(); }
int W95GetDmLayout2Zgb2() { return MapCode(); }
void W95SetDmLayoutZgb2(int code) { *g_stores.layout.Get() = code; }
int W95GetDriverTypeZgb2() { return *g_stores.driverType.Get(); }
void W95SetDriverTypeZgb2(int type) { *g_stores.driverType.Get() = type; }
void W95SetDeviceOptionFlagsZgb2(DWORD flags) { *g_stores.optionFlags.Get() = static_cast<int32_t>(flags); }
DWORD* W95GetDeviceOptionFlagsPtrZgb2() { return reinterpret_cast<DWORD*>(g_stores.optionFlags.Get()); }
int W95GetDmTotalSizeZgb2() {
  static constexpr int kSizes[4] = {2046, 1932, 1985, 1922};
  return ZgbTotalSize(MapCode(), kSizes);
}

int W95MapPaperSourceCodeZgb2(int code) { return ZgbMapPaperSource(code); }
int W95MapOutPaperCodeZgb2(int code, int driverType) { return code == 0 ? 1 : ZgbMapOutPaper95(code, driverType, 1); }
int W95MapOutPaperCode2Zgb2(int code, int driverType) { return ZgbMapOutPaper95(code, driverType, 0); }
