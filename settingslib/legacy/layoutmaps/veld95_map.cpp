#include "settingslib/legacy/layoutmaps/veld95_map.h"

#include <cstring>

#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/thread_value.h"

namespace {

CThreadInt g_layout;

int32_t MapCode() { return *g_layout.Get(); }
LMAP_SHARED_SINKS

enum RowId {
#define LMAP_FIELD(name, row) k_##name,
#include "settingslib/legacy/layoutmaps/veld95_fields.inc"
#undef LMAP_FIELD
};

constexpr lmap::Row kRows[] = {
#define LMAP_FIELD(name, row) LMAP_ID row,
#include "settingslib/legacy/layoutmaps/veld95_fields.inc"
#undef LMAP_FIELD
};

bool IsModel14to16(int model) { return model >= 14 && model <= 16; }

constexpr lmap::CodePair kSource1416[] = {{7, 1}, {14, 3}, {1, 4}, {3, 5}, {2, 6}, {257, 7}, {258, 8}, {259, 9}, {4, 10}, {262, 11}};
constexpr lmap::CodePair kSourceOther[] = {{7, 1}, {4, 2}, {14, 3}, {1, 4}, {3, 5}, {2, 6}, {267, 5}, {266, 4}};
constexpr lmap::CodePair kOutPaper1[] = {{8, 2},   {9, 3}, {11, 4}, {70, 12}, {12, 5}, {13, 6}, {88, 13},
                                         {257, 7}, {1, 8}, {14, 9}, {5, 10},  {17, 11}, {6, 14}, {263, 24}};
constexpr lmap::CodePair kOutPaper2[] = {{8, 2},    {9, 3},    {11, 4},   {70, 12},  {12, 5},   {13, 6},   {88, 13},
                                         {257, 7},  {17, 11},  {14, 9},   {5, 10},   {1, 8},    {6, 14},   {20, 15},
                                         {37, 16},  {28, 17},  {27, 18},  {258, 19}, {259, 20}, {260, 21}, {261, 22},
                                         {262, 23}, {263, 24}, {264, 25}, {265, 26}};

}  // namespace

#define LMAP_FIELD(name, row) LMAP_DEFINE_ADDR(name, row)
#include "settingslib/legacy/layoutmaps/veld95_fields.inc"
#undef LMAP_FIELD

int W95ClassifyDriverVeld(const char* driverName, const char* versionText) {
  if (IsLeadingPartOf(driverName, "QV FORM Driver") || IsLeadingPartOf(driverName, "Norvik FORM Driver"))
    return 100;
  unsigned char c0 = VersionChar(versionText, 0), c2 = VersionChar(versionText, 2), c3 = VersionChar(versionText, 3);
  if (c0 == '1') return 0;
  if (c0 <= '3') return 1;
  if (c0 == '4') {
    if (c2 != '1') return 4;
    return c3 == '0' || c3 == '2' ? 2 : 3;
  }
  if (c0 == '5') {
    if (c2 == '1' || c2 == '2') return 5;
    if (c2 == '3' || (c2 == '6' && c3 < '2')) return 6;
    return 7;
  }
  if (c0 == '6') {
    if (c2 < '2' || (c2 == '2' && c3 <= '3')) return 8;
    if (c2 == '2' || c2 == '3' || c2 == '4' || (c2 == '5' && c3 < '2')) return 9;
    if (c2 == '6') return 10;
    if (c2 == '7' || (c2 == '8' && c3 < '1')) return 11;
    if (c2 == '8' && c3 <= '5') return 12;
    return 13;
  }
  return 13;
}

int W95SetDmLayoutVeld(const char* driverName, const char* versionText, int* codeOut) {
  int32_t* code = g_layout.Get();
  *code = W95ClassifyDriverVeld(driverName, versionText);
  if (codeOut) *codeOut = *code;
  return 1;
}

int W95GetDmLayoutVeld() { return MapCode(); }

int W95GetDmTotalSizeVeld() {
  static constexpr int kSizes[] = {887, 808, 836, 836, 836, 836, 885, 885, 887, 887, 921, 923, 927, 931};
  int code = MapCode();
  if (code == 100) return 947;
  return code >= 0 && code <= 13 ? kSizes[code] : 0;
}

BYTE* W95GetDmUserPaperVeld(void* devmode, int index, BYTE** widthOut, BYTE** lengthOut) {
  int code = MapCode();
  int start = code == 1 ? 597 : code == 100 ? 637 : (code == 0 || (code >= 2 && code <= 13)) ? 621 : -1;
  int16_t i = static_cast<int16_t>(index);
  if (start < 0 || !devmode || i < 0 || i > 4) return nullptr;
  BYTE* entry = static_cast<BYTE*>(devmode) + start + 36 * i;
  if (widthOut) *widthOut = entry + 32;
  if (lengthOut) *lengthOut = entry + 34;
  return entry;
}

int W95HasPaperSourceOptionVeld(void* devmode, int model) {
  int code = MapCode();
  const BYTE* flags = W95GetDmOptionFlagsVeld(devmode);
  if (!flags) return 0;
  if (code >= 1 && code <= 3) return IsModel14to16(model) ? 0 : (flags[0] >> 7) & 1;
  if (code == 0 || (code >= 4 && code <= 13) || code == 100)
    return (lmap::Read16(flags) >> (model == 16 ? 14 : 7)) & 1;
  return 0;
}

namespace {
// The feeder bit: bit 7 of byte 0 in layouts 2 and 3, bit 3 of byte 1 otherwise.
BYTE* FeederByte(void* devmode, BYTE* mask) {
  int code = MapCode();
  BYTE* flags = W95GetDmOptionFlagsVeld(devmode);
  if (!flags) return nullptr;
  if (code == 2 || code == 3) {
    *mask = 0x80;
    return flags;
  }
  *mask = 0x08;
  return flags + 1;
}
}  // namespace

int W95TestOptionBit7Veld(void* devmode) {
  BYTE mask = 0;
  BYTE* b = FeederByte(devmode, &mask);
  return b && (*b & mask) ? 1 : 0;
}

void W95SetOptionBit7Veld(void* devmode) {
  BYTE mask = 0;
  if (BYTE* b = FeederByte(devmode, &mask)) *b = static_cast<BYTE>(*b | mask);
}

void W95ClearOptionBit7Veld(void* devmode) {
  BYTE mask = 0;
  if (BYTE* b = FeederByte(devmode, &mask)) *b = static_cast<BYTE>(*b & ~mask);
}

int16_t W95GetLayout2PaperSourceVeld(void* devmode, int model) {
  if (MapCode() != 2) return 7;
  return IsModel14to16(model) && W95TestOptionBit7Veld(devmode) ? 1 : 257;
}

int16_t W95AdjustLayout2PaperSourceVeld(void* devmode, int model, int16_t code) {
  if (MapCode() != 2) return code;
  return code == W95GetLayout2PaperSourceVeld(devmode, model) ? 7 : code;
}

int W95MapPaperSourceCodeVeld(int driverCode, int model) {
  return IsModel14to16(model) ? lmap::MapCode(kSource1416, driverCode, 0) : lmap::MapCode(kSourceOther, driverCode, 0);
}

int W95MapOutPaperCodeVeld(int code) { return code == 0 ? 1 : lmap::MapCode(kOutPaper1, code, 0); }
int W95MapOutPaperCode2Veld(int code) { return lmap::MapCode(kOutPaper2, code, 0); }

int W95GetDefaultOutBinCodeVeld() { return MapCode() > 4 ? 15 : 19; }
int W95IsLayoutAbove4Veld() { return MapCode() > 4; }
int W95IsLayoutAbove5Veld() { return MapCode() > 5; }
int W95IsLayoutAbove6Veld() { return MapCode() > 6; }
int W95IsLayoutAbove7Veld() { return MapCode() > 7; }
int W95IsLayoutAbove8Veld() { return MapCode() > 8; }
int W95IsLayoutAbove9Veld() { return MapCode() > 9; }

int W95HasMultiJobModeVeld() {
  int code = MapCode();
  return code == 0 || (code >= 8 && code <= 13) || code == 100;
}

int W95StoreKindAndNameVeld(void* record, int kind, const char* name) {
  BYTE* r = static_cast<BYTE*>(record);
  lmap::Write16(r + 2, static_cast<uint16_t>(kind));
  if ((kind == 2 || kind == 4) && name && *name) {
    std::memset(r + 4, 0, 36);
    // The name keeps its terminator inside the 36 bytes.
    std::memcpy(r + 4, name, strnlen(name, 35));
  }
  return 1;
}
