#include "settingslib/legacy/layoutmaps/zgb_map.h"

#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/zgb_internal.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/common/paper_units.h"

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

namespace {

struct UserPaper95 {
  int unit, b32, a32, b16, a16, names;
};
const UserPaper95* UserPaperPlaces95(int code) {
  static constexpr UserPaper95 kPlaces[] = {{1896, 1852, 1872, 1759, 1769, 1781},
                                            {1778, 1734, 1754, 1641, 1651, 1663},
                                            {1831, 1787, 1807, 1694, 1704, 1716},
                                            {1772, 1728, 1748, 1635, 1645, 1657}};
  switch (code) {
    case 2: case 101: case 102: return &kPlaces[0];
    case 201: return &kPlaces[1];
    case 202: case 300: return &kPlaces[2];
    case 400: return &kPlaces[3];
    default: return nullptr;
  }
}

}  // namespace

int W95SetUserPaperZgb2(void* devmode, int index, int sizeA, int sizeB, const char* name, int unit) {
  const UserPaper95* at = UserPaperPlaces95(MapCode());
  if (!at || !devmode || index < 1 || index > 5) return 0;
  BYTE* pv = lmap::AreaStart(lmap::Base::Pv, devmode);
  if (unit != 1) {
    sizeA = HundredthsInchToTenthsMm(sizeA);
    sizeB = HundredthsInchToTenthsMm(sizeB);
  }
  // The engine's driver type: the store of the running system's map.
  if (GetDriverTypeZgb2() == 5) {
    if (sizeB > 3048) sizeB = 3048;
    if (sizeA > 9000) sizeA = 9000;
  }
  if (unit == 1 || unit == 2) lmap::Write16(pv + at->unit, unit == 1 ? 0 : 1);
  lmap::Write32(pv + at->b32 + 4 * index, static_cast<uint32_t>(int64_t{sizeB} * 100));
  lmap::Write32(pv + at->a32 + 4 * index, static_cast<uint32_t>(int64_t{sizeA} * 100));
  lmap::Write16(pv + at->b16 + 2 * index, static_cast<uint16_t>(sizeB));
  lmap::Write16(pv + at->a16 + 2 * index, static_cast<uint16_t>(sizeA));
  if (name && *name) lmap::CopyText(reinterpret_cast<char*>(pv + at->names + 15 * (index - 1)), name, 15);
  return 1;
}

DWORD W95GetDmField0x6E1ValueZgb2(void* devmode, WORD* sizesB, WORD* sizesA) {
  const UserPaper95* at = UserPaperPlaces95(MapCode());
  if (!at || !devmode) return 0;
  const BYTE* pv = lmap::AreaStart(lmap::Base::Pv, devmode);
  for (int i = 1; i <= 5; ++i) {
    if (sizesB) sizesB[i - 1] = lmap::Read16(pv + at->b16 + 2 * i);
    if (sizesA) sizesA[i - 1] = lmap::Read16(pv + at->a16 + 2 * i);
  }
  return 1;
}
