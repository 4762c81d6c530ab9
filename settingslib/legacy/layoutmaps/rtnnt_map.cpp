#include "settingslib/legacy/layoutmaps/rtnnt_map.h"

#include <cstring>
#include <string>

#include "platform/text/codepage.h"
#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/rtn_internal.h"

namespace {

RtnStores g_stores;
RtnStaticText g_staticText;

int32_t MapCode() { return *g_stores.layout.Get(); }
LMAP_SHARED_SINKS

#define LMAP_GET(name, row, fallback) LMAP_FIELD(name, row)
#define LMAP_SET(name, row, fallback) LMAP_FIELD(name, row)
#define LMAP_WTEXT_GET(name, row) LMAP_FIELD(name, row)
#define LMAP_WTEXT_SET(name, row, fallback) LMAP_FIELD(name, row)
enum RowId {
#define LMAP_FIELD(name, row) k_##name,
#include "settingslib/legacy/layoutmaps/rtnnt_fields.inc"
#undef LMAP_FIELD
};

constexpr lmap::Row kRows[] = {
#define LMAP_FIELD(name, row) LMAP_ID row,
#include "settingslib/legacy/layoutmaps/rtnnt_fields.inc"
#undef LMAP_FIELD
};
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_WTEXT_GET
#undef LMAP_WTEXT_SET

// A wide field (little-endian, any alignment) as ANSI text in `buffer` of `room` bytes, cut at a whole character.
void WideFieldToAnsi(const BYTE* field, char* buffer, size_t room) {
  std::u16string wide;
  for (size_t i = 0; i < room; ++i) {
    char16_t ch = lmap::Read16(field + 2 * i);
    if (!ch) break;
    wide.push_back(ch);
  }
  int n = static_cast<int>(wide.size());
  while (n > 0 && WideCharToMultiByte(CP_ACP, 0, wide.data(), n, nullptr, 0, nullptr, nullptr) >
                      static_cast<int>(room) - 1)
    --n;
  int written = n > 0 ? WideCharToMultiByte(CP_ACP, 0, wide.data(), n, buffer, static_cast<int>(room) - 1, nullptr,
                                            nullptr)
                      : 0;
  buffer[written > 0 ? written : 0] = 0;
}

// ANSI text into a wide field of `chars` characters, terminator included.
void AnsiToWideField(BYTE* field, const char* text, size_t chars) {
  if (chars == 0) return;
  std::u16string wide;
  if (text && *text) {
    int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n > 0) {
      wide.resize(static_cast<size_t>(n));
      MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
      wide.resize(std::char_traits<char16_t>::length(wide.c_str()));
    }
  }
  size_t count = wide.size() < chars - 1 ? wide.size() : chars - 1;
  for (size_t i = 0; i < count; ++i) lmap::Write16(field + 2 * i, wide[i]);
  lmap::Write16(field + 2 * count, 0);
}

// Five-entry tables: widths, lengths, then names of 15 wide characters.
int FiveStart(int code) {
  if (code == 1) return 892;
  if ((code >= 2 && code <= 10) || code == 100 || code == 200 || code == 300 || code == 400) return 896;
  return -1;
}
bool HasTenEntries(int code) { return code == 11 || code == 500; }
constexpr int kTenStart = 1608;
constexpr int kTenRecordSize = 34;
constexpr size_t kNameChars = 15;

}  // namespace

#define LMAP_WTEXT_GET_DEF(name, row)                               \
  void name(void* area, char* buffer) {                             \
    const lmap::Row& r = kRows[k_##name];                           \
    if (!buffer) return;                                            \
    buffer[0] = 0;                                                  \
    if (BYTE* p = lmap::PlaceOf(r, MapCode(), area)) WideFieldToAnsi(p, buffer, r.width); \
  }
#define LMAP_WTEXT_SET_DEF(name, row, fallback)                     \
  int name(void* area, const char* text) {                          \
    const lmap::Row& r = kRows[k_##name];                           \
    int32_t code = MapCode();                                       \
    BYTE* p = lmap::PlaceOf(r, code, area);                         \
    if (!p) return LMAP_ID fallback.For(code);                      \
    AnsiToWideField(p, text, r.width);                              \
    return 1;                                                       \
  }

#define LMAP_FIELD(name, row) LMAP_DEFINE_ADDR(name, row)
#define LMAP_GET(name, row, fallback) LMAP_DEFINE_GET(name, row, fallback)
#define LMAP_SET(name, row, fallback) LMAP_DEFINE_SET(name, row, fallback)
#define LMAP_WTEXT_GET(name, row) LMAP_WTEXT_GET_DEF(name, row)
#define LMAP_WTEXT_SET(name, row, fallback) LMAP_WTEXT_SET_DEF(name, row, fallback)
#include "settingslib/legacy/layoutmaps/rtnnt_fields.inc"
#undef LMAP_FIELD
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_WTEXT_GET
#undef LMAP_WTEXT_SET

int16_t NT40ClassifyDriverVersionRtn(const char* versionText, int driverClass, int* codeOut, int modelId) {
  return static_cast<int16_t>(RtnClassifyVersion(g_stores, versionText, driverClass, codeOut, modelId));
}
int NT40ClassifyType2ModelRtn(int a, int b, int c, int driverClass, int* codeOut, int modelId) {
  (void)driverClass;
  return RtnClassifyType2(g_stores, a, b, c, codeOut, modelId);
}
int NT40GetDmLayoutRtn() { return MapCode(); }
int NT40GetDriverTypeRtn() { return *g_stores.driverClass.Get(); }
int32_t* NT40SetDriverTypeRtn(int driverClass) {
  int32_t* v = g_stores.driverClass.Get();
  *v = driverClass;
  return v;
}
DWORD* NT40SetDeviceOptionFlagsRtn(DWORD flags) {
  DWORD* v = g_stores.optionFlags.Get();
  *v = flags;
  return v;
}
WORD* NT40SetDeviceOptionWordRtn(DWORD word) {
  WORD* v = g_stores.optionWord.Get();
  *v = static_cast<WORD>(word);
  return v;
}
WORD* NT40SetOptionWordBRtn(DWORD word) {
  WORD* v = g_stores.optionWordB.Get();
  *v = static_cast<WORD>(word);
  return v;
}
WORD* NT40SetOptionWordCRtn(DWORD word) {
  WORD* v = g_stores.optionWordC.Get();
  *v = static_cast<WORD>(word);
  return v;
}
DWORD* NT40GetDeviceOptionFlagsPtrRtn() { return g_stores.optionFlags.Get(); }
WORD* NT40GetDeviceOptionWordPtrRtn() { return g_stores.optionWord.Get(); }
WORD* NT40GetOptionWordBPtrRtn() { return g_stores.optionWordB.Get(); }
WORD* NT40GetOptionWordCPtrRtn() { return g_stores.optionWordC.Get(); }
int NT40IsLayoutNot1Rtn() { return MapCode() != 1; }
int NT40IsLayoutAbove2Rtn() { return MapCode() > 2; }
int NT40IsLayoutAbove2bRtn() { return MapCode() == 1 || MapCode() == 2 ? 0 : 1; }
void NT40SetStaticTextRtn(const char* text) { g_staticText.Set(text); }
const char* NT40GetStaticTextRtn() { return g_staticText.Get(); }

int NT40MapPaperSourceCodeRtn(int driverCode) { return RtnMapPaperSource(driverCode); }
int NT40MapOutPaperCodeRtn(int driverCode) { return driverCode == 0 ? 1 : RtnMapOutPaper(driverCode, 1, true, false); }
int NT40MapOutPaperCode3Rtn(int driverCode) { return RtnMapOutPaper(driverCode, 1, true, true); }

int NT40GetDmTotalSizeRtn() {
  switch (MapCode()) {
    case 1: return 936;
    case 2: return 1268;
    case 3: return 1472;
    case 4: return 1728;
    case 5: case 6: return 1988;
    case 7: return 1788;
    case 8: return 1804;
    case 100: return 4852;
    case 9: case 10: case 11: case 200: case 300: case 400: case 500: return 152;
    default: return 0;
  }
}

int NT40SetUserPaperRtn(void* record, int index, int length, int width, const char* name) {
  int code = MapCode();
  BYTE* pd = static_cast<BYTE*>(record);
  if (!pd) return 0;
  BYTE *w = nullptr, *l = nullptr, *n = nullptr;
  if (int start = FiveStart(code); start >= 0) {
    if (index < 1 || index > 5) return 0;
    w = pd + start + 2 * (index - 1);
    l = pd + start + 10 + 2 * (index - 1);
    n = pd + start + 20 + 2 * kNameChars * (index - 1);
  } else if (HasTenEntries(code)) {
    if (index < 1 || index > 10) return 0;
    w = pd + kTenStart + kTenRecordSize * (index - 1);
    l = w + 2;
    n = w + 4;
  } else {
    return 0;
  }
  lmap::Write16(w, static_cast<uint16_t>(width));
  lmap::Write16(l, static_cast<uint16_t>(length));
  if (name && *name) AnsiToWideField(n, name, kNameChars);
  return 1;
}

BYTE* NT40GetPdField0x380ValueRtn(void* record, int unused, WORD* widths, WORD* lengths) {
  (void)unused;
  int code = MapCode();
  BYTE* pd = static_cast<BYTE*>(record);
  if (!pd) return nullptr;
  if (int start = FiveStart(code); start >= 0) {
    for (int i = 0; i < 5; ++i) {
      if (widths) widths[i] = lmap::Read16(pd + start + 2 * i);
      if (lengths) lengths[i] = lmap::Read16(pd + start + 10 + 2 * i);
    }
    return pd + start + 20;
  }
  if (HasTenEntries(code))
    for (int i = 0; i < 10; ++i) {
      if (widths) widths[i] = lmap::Read16(pd + kTenStart + kTenRecordSize * i);
      if (lengths) lengths[i] = lmap::Read16(pd + kTenStart + kTenRecordSize * i + 2);
    }
  return nullptr;
}
