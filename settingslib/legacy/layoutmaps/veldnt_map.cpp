#include "settingslib/legacy/layoutmaps/veldnt_map.h"

#include <cstring>

#include <cstddef>

#include "platform/spool/devmode.h"
#include "platform/text/codepage.h"
#include "settingslib/legacy/layoutmaps/legacy_services.h"
#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/thread_value.h"

namespace {

CThreadInt g_layout;

int32_t MapCode() { return *g_layout.Get(); }
LMAP_SHARED_SINKS

enum RowId {
#define LMAP_FIELD(name, row) k_##name,
#include "settingslib/legacy/layoutmaps/veldnt_fields.inc"
#undef LMAP_FIELD
};

constexpr lmap::Row kRows[] = {
#define LMAP_FIELD(name, row) LMAP_ID row,
#include "settingslib/legacy/layoutmaps/veldnt_fields.inc"
#undef LMAP_FIELD
};

bool Known(int code) { return (code >= 1 && code <= 11) || code == 100; }

BYTE* Private(void* devmode) { return lmap::AreaStart(lmap::Base::Pv, devmode); }

// Group of codes that share one pair of fax records: 1; 2; 3; 4-5; 6; 7; 8-9; 10; 11; 100.
int FaxGroup(int code) {
  static constexpr int kGroups[] = {-1, 0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8};
  if (code == 100) return 9;
  return code >= 1 && code <= 11 ? kGroups[code] : -1;
}

struct FaxRecords {
  BYTE work[10][kVeldFaxWorkSize];
  BYTE entry[10][kVeldFaxEntrySize];
};
FaxRecords& Records() {
  static thread_local FaxRecords records{};
  return records;
}

constexpr lmap::CodePair kTableA[] = {{7, 1}, {4, 2}, {256, 3}, {257, 4}, {258, 5}, {260, 5},
                                      {259, 6}, {261, 6}, {260, 7}, {261, 8}, {262, 9}};
constexpr lmap::CodePair kTableB[] = {{7, 1}, {4, 2}, {257, 3}, {259, 4}, {265, 5}, {264, 5},
                                      {268, 6}, {267, 6}, {260, 7}, {261, 8}, {262, 9}};
constexpr lmap::CodePair kTableC[] = {{7, 1}, {4, 2}, {257, 3}, {258, 4}, {263, 5}, {264, 5},
                                      {266, 6}, {267, 6}, {260, 7}, {261, 8}, {262, 9}};
constexpr lmap::CodePair kTableD[] = {{7, 1},   {4, 2},   {257, 3}, {260, 4},  {261, 4},  {267, 5},  {268, 5},
                                      {271, 6}, {262, 7}, {263, 8}, {264, 9}, {272, 10}, {273, 11}, {258, 3}};
constexpr lmap::CodePair kTableE[] = {{7, 1}, {4, 2}, {256, 3}, {259, 4}, {265, 5}, {266, 5}, {269, 6}, {270, 6}};
constexpr lmap::CodePair kTableF[] = {{2, 2}, {1, 3}, {3, 4}, {15, 12}, {4, 5}, {5, 6},   {16, 13},
                                      {10, 7}, {6, 8}, {9, 9}, {8, 10},  {7, 11}, {17, 14}, {18, 24}};
constexpr lmap::CodePair kTableG[] = {{8, 2},  {9, 3}, {11, 4}, {68, 12}, {70, 12}, {12, 5}, {13, 6}, {86, 13},
                                      {88, 13}, {43, 7}, {3, 11}, {1, 8},   {14, 9},  {5, 10}, {6, 14}};

// Paper-source code of each tray choice: layout 1; layouts 2-7 for models 14-16 / others; layouts 8-11
// and 100 for models 14-16 / 17, 21, 22 / others.
struct TrayCodes {
  WORD l1, mid1416, midOther, late1416, late172122, lateOther;
};
constexpr TrayCodes kTrayCodes[26] = {
    {2, 3, 2, 3, 3, 2},             {2, 3, 3, 4, 4, 4},             {3, 5, 4, 6, 6, 5},
    {0, 0, 0, 7, 7, 7},             {4, 11, 9, 13, 13, 11},         {6, 10, 10, 12, 14, 12},
    {5, 14, 12, 17, 17, 15},        {7, 13, 13, 16, 16, 16},        {256, 257, 256, 257, 257, 256},
    {0, 257, 257, 258, 258, 258},   {257, 259, 258, 260, 260, 259}, {0, 257, 257, 261, 261, 261},
    {0, 260, 260, 262, 262, 262},   {0, 261, 261, 263, 263, 263},   {0, 262, 262, 264, 264, 264},
    {258, 265, 263, 267, 267, 265}, {260, 264, 264, 266, 268, 266}, {259, 268, 266, 271, 271, 269},
    {261, 267, 267, 270, 270, 270}, {272, 272, 272, 272, 272, 272}, {273, 273, 273, 273, 273, 273},
    {6, 6, 6, 8, 8, 8},             {7, 7, 7, 9, 9, 9},             {8, 8, 8, 10, 10, 10},
    {18, 18, 18, 18, 18, 18},       {19, 19, 19, 19, 19, 19},
};

// ANSI text into a wide field of `chars` characters, always terminated.
void PutWide(BYTE* field, const char* text, int chars) {
  std::memset(field, 0, static_cast<size_t>(chars) * 2);
  if (!text || !*text) return;
  char16_t buf[1024] = {};
  int n = MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(strnlen(text, 1023)), reinterpret_cast<LPWSTR>(buf),
                              1023);
  if (n < 0) n = 0;
  if (n > chars - 1) n = chars - 1;
  for (int i = 0; i < n; ++i) lmap::Write16(field + 2 * i, buf[i]);
}

void PutWide(BYTE* field, const char16_t* text, int chars) {
  std::memset(field, 0, static_cast<size_t>(chars) * 2);
  for (int i = 0; i < chars - 1 && text[i]; ++i) lmap::Write16(field + 2 * i, text[i]);
}

}  // namespace

#define LMAP_FIELD(name, row) LMAP_DEFINE_ADDR(name, row)
#include "settingslib/legacy/layoutmaps/veldnt_fields.inc"
#undef LMAP_FIELD

int NT40ClassifyDriverVeld(const char* driverName, const char* versionText, int* generationOut) {
  if (IsLeadingPartOf(driverName, "QV FORM Driver") || IsLeadingPartOf(driverName, "Norvik FORM Driver"))
    return 100;
  unsigned char c0 = VersionChar(versionText, 0), c2 = VersionChar(versionText, 2), c3 = VersionChar(versionText, 3);
  int code, generation = 1;
  if (c0 <= '3') {
    code = 1;
  } else if (c0 == '4') {
    code = 2;
  } else if (c0 == '5') {
    if (c2 < '3') code = 3;
    else if (c2 <= '5') code = 4;
    else if (c2 == '6') code = c3 <= '1' ? 5 : 6;
    else code = 7;
  } else if (c0 == '6') {
    if (c2 < '2' || (c2 == '2' && c3 <= '0')) {
      code = 8;
    } else if (c2 >= '3' && c2 <= '5') {
      code = 9;
    } else {
      generation = 2;
      if (c2 == '6' || c2 == '7' || (c2 == '8' && c3 < '5')) code = 9;
      else if (c2 == '8' && c3 <= '8') code = 10;
      else code = 11;
    }
  } else {
    code = 11;
    generation = 2;
  }
  if (generationOut) *generationOut = generation;
  return code;
}

int NT40SetDmLayoutVeld(const char* driverName, const char* versionText, int* codeOut, int* generationOut) {
  int32_t* code = g_layout.Get();
  *code = NT40ClassifyDriverVeld(driverName, versionText, generationOut);
  if (codeOut) *codeOut = *code;
  return 1;
}

int NT40GetDmLayoutVeld() { return MapCode(); }

BYTE* NT40GetDmFaxDataNameVeld(void* devmode, BYTE** nameOut) {
  if (!Known(MapCode()) || !devmode) return nullptr;
  if (nameOut) *nameOut = Private(devmode) + 152;
  return Private(devmode) + 148;
}

int16_t NT40GetDmField0x2C0ValueVeld(void* devmode) {
  int code = MapCode();
  if (!devmode) return 0;
  if (code >= 1 && code <= 3) return static_cast<int16_t>(lmap::Read16(static_cast<BYTE*>(devmode) + offsetof(DEVMODEA, dmScale)));
  if (code == 4 || code == 5) return static_cast<int16_t>(lmap::Read16(Private(devmode) + 656));
  if ((code >= 6 && code <= 11) || code == 100) return static_cast<int16_t>(lmap::Read16(Private(devmode) + 704));
  return 0;
}

BYTE* NT40GetUserPaperPdVeld(void* record, int index, BYTE** widthOut, BYTE** lengthOut) {
  int code = MapCode();
  if (!((code >= 6 && code <= 11) || code == 100) || !record || index < 0 || index > 4) return nullptr;
  BYTE* r = static_cast<BYTE*>(record);
  if (widthOut) *widthOut = r + 228 + 2 * index;
  if (lengthOut) *lengthOut = r + 238 + 2 * index;
  return r + 238 + 2 * index;
}

int NT40GetDmPrivateSizeVeld() {
  const int code = MapCode();
  if (!Known(code)) return 0;
  int end = 160;  // the fax send-data name ends at private 160
  for (const lmap::Row& r : kRows) {
    const int32_t at = r.base == lmap::Base::Pv ? lmap::OffsetOf(r, code) : lmap::kNoOffset;
    if (at != lmap::kNoOffset && at + r.width > end) end = at + r.width;
  }
  return end;
}

int NT40GetPdRecordSizeVeld() {
  static constexpr int kSizes[] = {0, 176, 176, 176, 228, 228, 248, 252, 252, 252, 260, 264};
  int code = MapCode();
  if (code == 100) return 252;
  return code >= 0 && code <= 11 ? kSizes[code] : 0;
}

BYTE* NT40GetFaxWorkAreaVeld() {
  int g = FaxGroup(MapCode());
  return g < 0 ? nullptr : Records().work[g];
}
void NT40ClearFaxWorkAreaVeld() {
  if (BYTE* p = NT40GetFaxWorkAreaVeld()) std::memset(p, 0, kVeldFaxWorkSize);
}
BYTE* NT40GetFaxListAreaVeld() {
  int g = FaxGroup(MapCode());
  return g < 0 ? nullptr : Records().entry[g];
}
void NT40ClearFaxListAreaVeld() {
  if (BYTE* p = NT40GetFaxListAreaVeld()) std::memset(p, 0, kVeldFaxEntrySize);
}
int NT40GetFaxWorkSizeVeld() { return Known(MapCode()) ? kVeldFaxWorkSize : 0; }
int NT40GetFaxEntrySizeVeld() { return Known(MapCode()) ? kVeldFaxEntrySize : 0; }

int NT40FillFaxWorkAreaVeld(BYTE* header, const VeldFaxSettings& s) {
  if (!header || !Known(MapCode())) return 0;
  std::memset(header, 0, kVeldFaxWorkSize - kVeldFaxEntrySize);
  // The driver version up to 7 characters, cut at the first blank.
  for (int i = 0; i < 7 && s.driverVersion[i] && s.driverVersion[i] != ' '; ++i)
    header[i] = static_cast<BYTE>(s.driverVersion[i]);
  lmap::Write16(header + 10, 0);
  for (int i = 0; i < 13; ++i) lmap::Write16(header + 12 + 2 * i, static_cast<uint16_t>(s.words[i]));
  PutWide(header + 38, s.text38, 41);
  PutWide(header + 120, s.text120, 31);
  PutWide(header + 182, s.text182, 31);
  PutWide(header + 244, s.text244, 211);
  PutWide(header + 666, s.text666, 41);
  PutWide(header + 748, s.text748, 673);
  PutWide(header + 2094, s.text2094, 29);
  lmap::Write16(header + 2152, s.destinationCount);
  return 1;
}

int NT40FillFaxListAreaVeld(BYTE* e, const VeldFaxDestination& d) {
  if (!e || !Known(MapCode())) return 0;
  std::memset(e, 0, kVeldFaxEntrySize);
  e[0] = d.lineKind;
  e[1] = d.byte1;
  PutWide(e + 2, d.number, 106);
  PutWide(e + 214, d.text214, 41);
  PutWide(e + 296, d.text296, 85);
  e[466] = d.comMode;
  lmap::Write16(e + 468, d.box);
  lmap::Write16(e + 470, d.password);
  lmap::Write16(e + 472, d.relayId);
  lmap::Write16(e + 474, d.flags);
  lmap::Write16(e + 476, d.word476);
  PutWide(e + 478, d.shortNumbers, 60);
  return 1;
}

DWORD NT40GetLayoutFlagWordVeld() {
  int code = MapCode();
  if (code == 1) return 0x10000;
  return Known(code) ? 0x1000 : 0;
}

WORD NT40GetPaperSourceCodeVeld(int choice, int model) {
  int code = MapCode();
  if (choice < 1 || choice > 26) return 0;
  const TrayCodes& t = kTrayCodes[choice - 1];
  if (code == 1) return t.l1;
  if (code >= 2 && code <= 7) {
    if (choice == 1 && code != 2) return 0;
    return IsVeldModel14to16(model) ? t.mid1416 : t.midOther;
  }
  if ((code >= 8 && code <= 11) || code == 100) {
    if (IsVeldModel14to16(model)) return t.late1416;
    return IsVeldModel17or21or22(model) ? t.late172122 : t.lateOther;
  }
  return 0;
}

#define LMAP_PAPER_SOURCE_CODE(nn) \
  WORD NT40GetPaperSourceCode##nn##Veld(int model) { return NT40GetPaperSourceCodeVeld(1##nn - 100, model); }
LMAP_PAPER_SOURCE_CODE(01) LMAP_PAPER_SOURCE_CODE(02) LMAP_PAPER_SOURCE_CODE(03) LMAP_PAPER_SOURCE_CODE(04)
LMAP_PAPER_SOURCE_CODE(05) LMAP_PAPER_SOURCE_CODE(06) LMAP_PAPER_SOURCE_CODE(07) LMAP_PAPER_SOURCE_CODE(08)
LMAP_PAPER_SOURCE_CODE(09) LMAP_PAPER_SOURCE_CODE(10) LMAP_PAPER_SOURCE_CODE(11) LMAP_PAPER_SOURCE_CODE(12)
LMAP_PAPER_SOURCE_CODE(13) LMAP_PAPER_SOURCE_CODE(14) LMAP_PAPER_SOURCE_CODE(15) LMAP_PAPER_SOURCE_CODE(16)
LMAP_PAPER_SOURCE_CODE(17) LMAP_PAPER_SOURCE_CODE(18) LMAP_PAPER_SOURCE_CODE(19) LMAP_PAPER_SOURCE_CODE(20)
LMAP_PAPER_SOURCE_CODE(21) LMAP_PAPER_SOURCE_CODE(22) LMAP_PAPER_SOURCE_CODE(23) LMAP_PAPER_SOURCE_CODE(24)
LMAP_PAPER_SOURCE_CODE(25) LMAP_PAPER_SOURCE_CODE(26)
#undef LMAP_PAPER_SOURCE_CODE

int NT40MapPaperSourceCodeVeld(int driverCode, int model) {
  int code = MapCode();
  if (code == 1) return lmap::MapCode(kTableA, driverCode, 0);
  if (code == 2 || code == 3 || (code >= 5 && code <= 7))
    return IsVeldModel14to16(model) ? lmap::MapCode(kTableB, driverCode, 0) : lmap::MapCode(kTableC, driverCode, 0);
  if ((code >= 8 && code <= 11) || code == 100)
    return IsVeldModel14to16(model) || IsVeldModel17or21or22(model) ? lmap::MapCode(kTableD, driverCode, 0)
                                                                      : lmap::MapCode(kTableE, driverCode, 0);
  return 0;
}

int NT40MapOutPaperCodeVeld(int code) { return code == 0 ? 1 : lmap::MapCode(kTableF, code, 0); }
int NT40MapOutPaperCode2Veld(int code) { return lmap::MapCode(kTableG, code, 0); }

BYTE NT40GetOutBinCodeVeld(int choice, int model) {
  if (MapCode() <= 2) return static_cast<BYTE>(choice);
  switch (choice) {
    case 1: case 2: return 0;
    case 19: case 23: return 15;
    case 20: case 24: return IsVeldModel14to16(model) ? 0 : 16;
    case 21: case 25: return 17;
    case 22: case 26: return 18;
    default: return static_cast<BYTE>(choice);
  }
}

int NT40ShiftPaperSourceCodeVeld(int code, int kind) {
  switch (code) {
    case 2: case 5: case 9: case 23: case 26: case 29: case 32:
      return kind == 2 ? code + 1 : kind == 3 ? code + 2 : code;
    default: return code;
  }
}

void NT40SetFitLayoutVeld(void* devmode, BYTE value) {
  if (MapCode() == 2 && devmode) Private(devmode)[124] = value;
}

void NT40SetOffsetCatchTypeVeld(void* devmode, uint16_t value) {
  int code = MapCode();
  if (((code >= 3 && code <= 11) || code == 100) && devmode) lmap::Write16(Private(devmode) + 126, value);
}

int NT40IsLayoutAbove3Veld() { return MapCode() > 3; }
int NT40IsLayoutAbove4Veld() { return MapCode() > 4; }
int NT40IsLayoutAbove6Veld() { return MapCode() > 6; }
int NT40IsLayoutAbove8Veld() { return MapCode() > 8; }

int NT40SetJobOwnerVeld(void* record, int kind, const char* ownerName) {
  static constexpr int kKinds[] = {2, 0, 1, 3, 4};
  if (!record || kind < 0 || kind > 4) return 0;
  BYTE* r = static_cast<BYTE*>(record);
  lmap::Write16(r + 174, static_cast<uint16_t>(kKinds[kind]));
  // 50 bytes: 24 wide characters and the terminator; longer names are cut.
  if (ownerName && *ownerName) PutWide(r + 176, ownerName, 25);
  return 1;
}

int NT40SetUserNameAuthorityVeld(void* record, int flag) {
  if (!record || (flag != 0 && flag != 1)) return 0;
  lmap::Write16(static_cast<BYTE*>(record) + 248, static_cast<uint16_t>(flag));
  return 1;
}
