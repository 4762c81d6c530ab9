#include "settingslib/legacy/layoutmaps/rtn95_map.h"

#include <cstdio>
#include <cstring>

#include "platform/registry/registry.h"
#include "platform/win/errors.h"
#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/rtn_internal.h"

namespace {

RtnStores g_stores;
RtnStaticText g_staticText;

int32_t MapCode() { return *g_stores.layout.Get(); }
LMAP_SHARED_SINKS

#define LMAP_GET(name, row, fallback) LMAP_FIELD(name, row)
#define LMAP_SET(name, row, fallback) LMAP_FIELD(name, row)
#define LMAP_TEXT_GET(name, row) LMAP_FIELD(name, row)
#define LMAP_TEXT_SET(name, row, fallback) LMAP_FIELD(name, row)
enum RowId {
#define LMAP_FIELD(name, row) k_##name,
#include "settingslib/legacy/layoutmaps/rtn95_fields.inc"
#undef LMAP_FIELD
};

constexpr lmap::Row kRows[] = {
#define LMAP_FIELD(name, row) LMAP_ID row,
#include "settingslib/legacy/layoutmaps/rtn95_fields.inc"
#undef LMAP_FIELD
};
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_TEXT_GET
#undef LMAP_TEXT_SET

// Start of the device-mode user-paper arrays (widths, lengths, names) for layouts 1-4; -1 otherwise.
int DmUserPaperStart(int code) {
  static constexpr int kStart[] = {-1, 886, 1068, 1153, 1346};
  return code >= 1 && code <= 4 ? kStart[code] : -1;
}
bool HasFivePdEntries(int code) { return (code >= 5 && code <= 10) || code == 100 || code == 200 || code == 300 || code == 400; }
bool HasTenPdEntries(int code) { return code == 11 || code == 500; }

constexpr int kPdFiveStart = 456;
constexpr int kPdTenStart = 852;
constexpr int kTenRecordSize = 19;
constexpr size_t kNameRoom = 15;

// Five entries as three arrays at `start`.
void SetFiveEntry(BYTE* start, int index, int length, int width, const char* name) {
  lmap::Write16(start + 2 * (index - 1), static_cast<uint16_t>(width));
  lmap::Write16(start + 10 + 2 * (index - 1), static_cast<uint16_t>(length));
  if (name && *name) lmap::CopyText(reinterpret_cast<char*>(start + 20 + kNameRoom * (index - 1)), name, kNameRoom);
}

void CopyFive(const BYTE* start, WORD* widths, WORD* lengths) {
  for (int i = 0; i < 5; ++i) {
    if (widths) widths[i] = lmap::Read16(start + 2 * i);
    if (lengths) lengths[i] = lmap::Read16(start + 10 + 2 * i);
  }
}

}  // namespace

#define LMAP_FIELD(name, row) LMAP_DEFINE_ADDR(name, row)
#define LMAP_GET(name, row, fallback) LMAP_DEFINE_GET(name, row, fallback)
#define LMAP_SET(name, row, fallback) LMAP_DEFINE_SET(name, row, fallback)
#define LMAP_TEXT_GET(name, row) LMAP_DEFINE_TEXT_GET(name, row)
#define LMAP_TEXT_SET(name, row, fallback) LMAP_DEFINE_TEXT_SET(name, row, fallback)
#include "settingslib/legacy/layoutmaps/rtn95_fields.inc"
#undef LMAP_FIELD
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_TEXT_GET
#undef LMAP_TEXT_SET

int16_t W95ClassifyDriverVersionRtn(const char* versionText, int driverClass, int* codeOut, int modelId) {
  return static_cast<int16_t>(RtnClassifyVersion(g_stores, versionText, driverClass, codeOut, modelId));
}
int W95ClassifyType2ModelRtn(int a, int b, int c, int driverClass, int* codeOut, int modelId) {
  (void)driverClass;
  return RtnClassifyType2(g_stores, a, b, c, codeOut, modelId);
}
int W95GetDmLayoutRtn() { return MapCode(); }
int W95GetDriverTypeRtn() { return *g_stores.driverClass.Get(); }
int32_t* W95SetDriverTypeRtn(int driverClass) {
  int32_t* v = g_stores.driverClass.Get();
  *v = driverClass;
  return v;
}
DWORD* W95SetDeviceOptionFlagsRtn(DWORD flags) {
  DWORD* v = g_stores.optionFlags.Get();
  *v = flags;
  return v;
}
WORD* W95SetDeviceOptionWordRtn(DWORD word) {
  WORD* v = g_stores.optionWord.Get();
  *v = static_cast<WORD>(word);
  return v;
}
WORD* W95SetOptionWordBRtn(DWORD word) {
  WORD* v = g_stores.optionWordB.Get();
  *v = static_cast<WORD>(word);
  return v;
}
WORD* W95SetOptionWordCRtn(DWORD word) {
  WORD* v = g_stores.optionWordC.Get();
  *v = static_cast<WORD>(word);
  return v;
}
DWORD* W95GetDeviceOptionFlagsPtrRtn() { return g_stores.optionFlags.Get(); }
WORD* W95GetDeviceOptionWordPtrRtn() { return g_stores.optionWord.Get(); }
WORD* W95GetOptionWordBPtrRtn() { return g_stores.optionWordB.Get(); }
WORD* W95GetOptionWordCPtrRtn() { return g_stores.optionWordC.Get(); }
int W95IsLayoutNot1Rtn() { return MapCode() != 1; }
int W95IsLayoutAbove2Rtn() { return MapCode() > 2; }
int W95IsLayoutAbove2bRtn() { return MapCode() == 1 || MapCode() == 2 ? 0 : 1; }
void W95SetStaticTextRtn(const char* text) { g_staticText.Set(text); }
const char* W95GetStaticTextRtn() { return g_staticText.Get(); }

int W95MapPaperSourceCodeRtn(int driverCode) { return RtnMapPaperSource(driverCode); }
int W95MapOutPaperCodeRtn(int driverCode) { return driverCode == 0 ? 1 : RtnMapOutPaper(driverCode, 1, false, false); }
int W95MapOutPaperCode2Rtn(int driverCode) { return RtnMapOutPaper(driverCode, 0, false, false); }
int W95MapOutPaperCode3Rtn(int driverCode) { return RtnMapOutPaper(driverCode, 1, false, true); }

int W95SetUserPaperRtn(void* devmode, int index, int length, int width, const char* name) {
  int start = DmUserPaperStart(MapCode());
  if (start < 0 || !devmode || index < 1 || index > 5) return 0;
  SetFiveEntry(lmap::AreaStart(lmap::Base::Pv, devmode) + start, index, length, width, name);
  return 1;
}

int W95SetUserPaperPdRtn(void* record, int index, int length, int width, const char* name) {
  int code = MapCode();
  BYTE* pd = static_cast<BYTE*>(record);
  if (!pd) return 0;
  if (HasFivePdEntries(code)) {
    if (index < 1 || index > 5) return 0;
    SetFiveEntry(pd + kPdFiveStart, index, length, width, name);
    return 1;
  }
  if (HasTenPdEntries(code)) {
    if (index < 1 || index > 10) return 0;
    BYTE* entry = pd + kPdTenStart + kTenRecordSize * (index - 1);
    lmap::Write16(entry, static_cast<uint16_t>(width));
    lmap::Write16(entry + 2, static_cast<uint16_t>(length));
    if (name && *name) lmap::CopyText(reinterpret_cast<char*>(entry + 4), name, kNameRoom);
    return 1;
  }
  return 0;
}

BYTE* W95GetDmField0x376ValueRtn(void* devmode, int unused, WORD* widths, WORD* lengths) {
  (void)unused;
  int start = DmUserPaperStart(MapCode());
  if (start < 0 || !devmode) return nullptr;
  BYTE* table = lmap::AreaStart(lmap::Base::Pv, devmode) + start;
  CopyFive(table, widths, lengths);
  return table + 20;
}

BYTE* W95GetPdField0x1C8ValueRtn(void* record, WORD* widths, WORD* lengths) {
  int code = MapCode();
  BYTE* pd = static_cast<BYTE*>(record);
  if (!pd) return nullptr;
  if (HasFivePdEntries(code)) {
    CopyFive(pd + kPdFiveStart, widths, lengths);
    return pd + kPdFiveStart + 20;
  }
  if (HasTenPdEntries(code)) {
    for (int i = 0; i < 10; ++i) {
      const BYTE* entry = pd + kPdTenStart + kTenRecordSize * i;
      if (widths) widths[i] = lmap::Read16(entry);
      if (lengths) lengths[i] = lmap::Read16(entry + 2);
    }
    return pd + kPdTenStart + 4;
  }
  return nullptr;
}

int ReadDefaultDevModeSize(const char* printerName, DWORD* sizeOut) {
  if (!printerName || !sizeOut) return 0;
  char key[260];
  int n = std::snprintf(key, sizeof key, "System\\CurrentControlSet\\control\\Print\\Printers\\%s", printerName);
  if (n < 0 || static_cast<size_t>(n) >= sizeof key) return 0;
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &h) != static_cast<LONG>(ERROR_SUCCESS)) return 0;
  LONG rc = RegQueryValueExA(h, "Default DevMode", nullptr, nullptr, nullptr, sizeOut);
  RegCloseKey(h);
  return rc == static_cast<LONG>(ERROR_SUCCESS) ? 1 : 0;
}
