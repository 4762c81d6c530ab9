#include "settingslib/legacy/rtn/rtn_values.h"

#include <cstdint>
#include <cstring>
#include <span>

#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtn_aliases.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_handle.h"

namespace {

struct Pair {
  int code, value;
};
// One setting: its field per generation with the width in bits, its code-to-value list and its warning.
struct ValueRow {
  BYTE* (*nt)(void*);
  BYTE* (*w95)(void*);
  uint8_t ntWidth, w95Width;
  std::span<const Pair> map;
  const char16_t* warning;
  const char16_t* name;
};

// The field's address when it lies inside the work device mode; null for a layout without it.
BYTE* FieldIn(BYTE* devmode, BYTE* (*accessor)(void*), size_t bytes) {
  if (!devmode) return nullptr;
  BYTE* p = accessor(devmode);
  const auto* dm = reinterpret_cast<const DEVMODEA*>(devmode);
  const auto start = reinterpret_cast<uintptr_t>(devmode), at = reinterpret_cast<uintptr_t>(p);
  const uintptr_t end = start + dm->dmSize + dm->dmDriverExtra;
  return p && at >= start && at + bytes <= end ? p : nullptr;
}

void Write(BYTE* p, uint8_t width, int value) {
  if (width == 32) {
    const int32_t v = value;
    std::memcpy(p, &v, 4);
  } else {
    const uint16_t v = static_cast<uint16_t>(value);
    std::memcpy(p, &v, 2);
  }
}

int SetValue(LegacyPrinterHandle* h, int code, const ValueRow& r, bool nt) {
  if (!h) return 0;
  const Pair* found = nullptr;
  for (const Pair& p : r.map)
    if (p.code == code) found = &p;
  if (!found) {
    ReportWarningText(h->logFlags, r.warning, r.name);
    SetLibraryLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const uint8_t width = nt ? r.ntWidth : r.w95Width;
  BYTE* field = FieldIn(h->workDevmode, nt ? r.nt : r.w95, width / 8);
  if (!field) return 0;
  Write(field, width, found->value);
  return 1;
}

constexpr Pair kPaperSourceMap[] = {
    {1, 7}, {2, 1}, {3, 3}, {4, 2}, {5, 257}, {6, 4}, {7, 260}, {8, 11}, {13, 261}, {14, 262}, {17, 258}, {19, 265},
    {20, 266}, {21, 267}
};
constexpr ValueRow kPaperSource{&NT40GetDmPaperSourceRtn, &W95GetDmPaperSourceRtn,
                              16, 16, kPaperSourceMap,
                              u"PaperSource:Unknown Parameter", u"SetPaperSourceValue"};
constexpr Pair kNupOrientationMap[] = {{1, 0}, {2, 1}, {3, 2}};
constexpr ValueRow kNupOrientation{&NT40GetDmNupOrientationRtn, &W95GetDmNupOrientationRtn,
                              16, 16, kNupOrientationMap,
                              u"NupOrientation:Unknown Parameter", u"SetNupOrientationValue"};
constexpr Pair kPageRotateMap[] = {{1, 1}, {2, 0}};
constexpr ValueRow kPageRotate{&NT40GetDmPageRotateRtn, &W95GetDmPageRotateRtn,
                              32, 16, kPageRotateMap,
                              u"PageRotate:Unknown Parameter", u"SetPageRotateValue"};
constexpr Pair kPosterDivisionMap[] = {{1, 0x0202}, {2, 0x0303}, {3, 0x0404}};
constexpr ValueRow kPosterDivision{&NT40GetDmPosterDivisionRtn, &W95GetDmPosterDivisionRtn,
                              16, 16, kPosterDivisionMap,
                              u"PosterDivision:Unknown Parameter", u"SetPosterDivisionValue"};
constexpr Pair kPosterTonboMap[] = {{1, 1}, {2, 0}};
constexpr ValueRow kPosterTonbo{&NT40GetDmPosterTonboRtn, &W95GetDmPosterTonboRtn,
                              32, 16, kPosterTonboMap,
                              u"PosterTonbo:Unknown Parameter", u"SetPosterTonboValue"};
constexpr Pair kAutoScaleMap[] = {{1, 1}, {2, 0}};
constexpr ValueRow kAutoScale{&NT40GetDmAutoScaleRtn, &W95GetDmAutoScaleRtn,
                              32, 16, kAutoScaleMap,
                              u"AutoScale:Unknown Parameter", u"SetAutoScaleValue"};
constexpr Pair kPaperTypeMap[] = {
    {1, 0}, {2, 1}, {3, 7}, {4, 2}, {5, 8}, {6, 3}, {7, 5}, {8, 6}, {9, 4}, {10, 9}, {11, 10}, {12, 11}, {13, 12},
    {14, 13}, {15, 14}, {16, 15}, {17, 16}, {18, 17}, {20, 20}
};
constexpr ValueRow kPaperType{&NT40GetDmPaperTypeRtn, &W95GetDmPaperTypeRtn,
                              16, 16, kPaperTypeMap,
                              u"PaperType:Unknown Parameter", u"SetPaperTypeValue"};
constexpr Pair kPrintPosMap[] = {{1, 0}, {2, 1}, {3, 3}, {4, 2}, {5, 4}};
constexpr ValueRow kPrintPos{&NT40GetDmPrintPosRtn, &W95GetDmPrintPosRtn,
                              16, 16, kPrintPosMap,
                              u"PrintPos:Unknown Parameter", u"SetPrintPosValue"};
constexpr Pair kPrintAreaMap[] = {{1, 0}, {2, 1}};
constexpr ValueRow kPrintArea{&NT40GetDmPrintAreaRtn, &W95GetDmPrintAreaRtn,
                              16, 16, kPrintAreaMap,
                              u"PrintArea:Unknown Parameter", u"SetPrintAreaValue"};
constexpr Pair kPrintTypeMap[] = {{1, 1}, {2, 0}, {3, 2}, {4, 3}, {5, 4}};
constexpr ValueRow kPrintType{&NT40GetDmPrintTypeRtn, &W95GetDmPrintTypeRtn,
                              16, 16, kPrintTypeMap,
                              u"PrintType:Unknown Parameter", u"SetPrintTypeValue"};
constexpr Pair kCoverTypeMap[] = {{1, 0}, {2, 1}, {3, 2}};
constexpr ValueRow kCoverType{&NT40GetDmCoverTypeRtn, &W95GetDmCoverTypeRtn,
                              16, 16, kCoverTypeMap,
                              u"CoverType:Unknown Parameter", u"SetCoverTypeValue"};
constexpr Pair kFaceCoverMap[] = {{1, 1}, {2, 0}};
constexpr ValueRow kFaceCover{&NT40GetDmFaceCoverRtn, &W95GetDmFaceCoverRtn,
                              16, 16, kFaceCoverMap,
                              u"FaceCover:Unknown Parameter", u"SetFaceCoverValue"};
constexpr Pair kReverceCoverMap[] = {{1, 1}, {2, 0}};
constexpr ValueRow kReverceCover{&NT40GetDmReverceCoverRtn, &W95GetDmReverceCoverRtn,
                              16, 16, kReverceCoverMap,
                              u"ReverceCover:Unknown Parameter", u"SetReverceCoverValue"};
constexpr Pair kInsertSheetCoverMap[] = {{1, 1}, {2, 0}};
constexpr ValueRow kInsertSheetCover{&NT40GetDmInsertSheetCoverRtn, &W95GetDmInsertSheetCoverRtn,
                              16, 16, kInsertSheetCoverMap,
                              u"InsertSheetCover:Unknown Parameter", u"SetInsertSheetCoverValue"};
constexpr Pair kFaceCoverTrayMap[] = {{6, 4}, {18, 264}};
constexpr ValueRow kFaceCoverTray{&NT40GetDmField0x6F2Rtn, &W95GetDmField0x3F5Rtn,
                              16, 16, kFaceCoverTrayMap,
                              u"FaceCoverTray:Unknown Parameter", u"FaceCoverTrayValue"};
constexpr Pair kReverceCoverTrayMap[] = {{6, 4}, {18, 264}};
constexpr ValueRow kReverceCoverTray{&NT40GetDmField0x6F4Rtn, &W95GetDmField0x3F7Rtn,
                              16, 16, kReverceCoverTrayMap,
                              u"ReverceCoverTray:Unknown Parameter", u"ReveraceCoverTrayValue"};
constexpr Pair kInsertSheetTrayMap[] = {{6, 4}, {18, 264}};
constexpr ValueRow kInsertSheetTray{&NT40GetDmField0x6F6Rtn, &W95GetDmField0x3F9Rtn,
                              16, 16, kInsertSheetTrayMap,
                              u"InsertSheetTray:Unknown Parameter", u"InsertSheetTrayValue"};
constexpr Pair kInsertPaperKindMap[] = {{1, 0}, {2, 1}, {4, 2}};
constexpr ValueRow kInsertPaperKind{&NT40GetDmField0x700Rtn, &W95GetDmField0x403Rtn,
                              16, 16, kInsertPaperKindMap,
                              u"InsertPaperKind:Unknown Parameter", u"InsertPaperKindValue"};
constexpr Pair kInsertPaperManualDirMap[] = {{1, 1}, {2, 2}};
constexpr ValueRow kInsertPaperManualDir{&NT40GetDmField0x6FCRtn, &W95GetDmField0x3FFRtn,
                              16, 16, kInsertPaperManualDirMap,
                              u"InsertPaperManualDir:Unknown Parameter", u"InsertPaperManualDirValue"};
constexpr Pair kInsertPaperInterposerDirMap[] = {{1, 1}, {2, 2}};
constexpr ValueRow kInsertPaperInterposerDir{&NT40GetDmField0x6FERtn, &W95GetDmField0x401Rtn,
                              16, 16, kInsertPaperInterposerDirMap,
                              u"InsertPaperInterposerDir:Unknown Parameter", u"InterposerDirValue"};
constexpr Pair kOutBinMap[] = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 15},
    {18, 19}, {19, 12}, {20, 13}, {21, 18}, {27, 17}
};
constexpr ValueRow kOutBin{&NT40GetDmOutBinRtn, &W95GetDmOutBinRtn,
                              16, 16, kOutBinMap,
                              u"OutBin:Unknown Parameter", u"SetOutBinValue"};
constexpr Pair kCoverBinNtMap[] = {
    {1, 1}, {2, 3}, {3, 2}, {4, 257}, {5, 261}, {6, 262}, {7, 4}, {8, 265}, {9, 266}, {10, 266}, {11, 11}
};
constexpr ValueRow kCoverBinNt{&NT40GetDmCoverBinRtn, &W95GetDmCoverBinRtn,
                              16, 16, kCoverBinNtMap,
                              u"CoverBin:Unknown Parameter", u"SetCoverBinValue"};
constexpr Pair kCoverBin95Map[] = {
    {1, 1}, {2, 3}, {3, 2}, {4, 257}, {5, 261}, {6, 262}, {7, 4}, {8, 265}, {9, 266}, {10, 267}
};
constexpr ValueRow kCoverBin95{&NT40GetDmCoverBinRtn, &W95GetDmCoverBinRtn,
                              16, 16, kCoverBin95Map,
                              u"CoverBin:Unknown Parameter", u"SetCoverBinValue"};

}  // namespace

int NT40SetPaperSourceValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kPaperSource, true);
}
int Win95SetPaperSourceValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kPaperSource, false);
}
int SetNupOrientationValue(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kNupOrientation, true); }
int Win95SetNupOrientationValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kNupOrientation, false);
}
int SetPageRotateValue(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kPageRotate, true); }
int Win95SetPageRotateValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kPageRotate, false);
}
int SetPosterDivisionValue(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kPosterDivision, true); }
int Win95SetPosterDivisionValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kPosterDivision, false);
}
int SetPosterTonboValue(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kPosterTonbo, true); }
int Win95SetPosterTonboValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kPosterTonbo, false);
}
int NT40SetAutoScaleValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kAutoScale, true); }
int Win95SetAutoScaleValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kAutoScale, false); }
int NT40SetPaperTypeValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kPaperType, true); }
int Win95SetPaperTypeValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kPaperType, false); }
int SetPrintPosValue(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kPrintPos, true); }
int Win95SetPrintPosValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kPrintPos, false); }
int NT40SetPrintAreaValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kPrintArea, true); }
int Win95SetPrintAreaValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kPrintArea, false); }
int NT40SetPrintTypeValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kPrintType, true); }
int Win95SetPrintTypeValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kPrintType, false); }
int NT40SetCoverTypeValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kCoverType, true); }
int Win95SetCoverTypeValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kCoverType, false); }
int NT40SetFaceCoverValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kFaceCover, true); }
int Win95SetFaceCoverValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kFaceCover, false); }
int SetReverceCoverValue(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kReverceCover, true); }
int Win95SetReverceCoverValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kReverceCover, false);
}
int SetInsertSheetCoverValue(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kInsertSheetCover, true);
}
int Win95SetInsertSheetCoverValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kInsertSheetCover, false);
}
int NT40SetFaceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kFaceCoverTray, true);
}
int Win95SetFaceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kFaceCoverTray, false);
}
int NT40SetReverceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kReverceCoverTray, true);
}
int Win95SetReverceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kReverceCoverTray, false);
}
int InsertSheetTrayValue(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kInsertSheetTray, true); }
int Win95SetInsertSheetTrayValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kInsertSheetTray, false);
}
int InsertPaperKindValue(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kInsertPaperKind, true); }
int Win95SetInsertPaperKindValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kInsertPaperKind, false);
}
int InsertPaperManualDirValue(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kInsertPaperManualDir, true);
}
int Win95SetInsertPaperManualDirValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kInsertPaperManualDir, false);
}
int NT40SetInsertPaperInterposerDirValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kInsertPaperInterposerDir, true);
}
int Win95SetInsertPaperInterposerDirValueRtn(LegacyPrinterHandle* h, int value, int) {
  return SetValue(h, value, kInsertPaperInterposerDir, false);
}
int NT40SetOutBinValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kOutBin, true); }
int Win95SetOutBinValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kOutBin, false); }
int SetCoverBinValue(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kCoverBinNt, true); }
int Win95SetCoverBinValueRtn(LegacyPrinterHandle* h, int value, int) { return SetValue(h, value, kCoverBin95, false); }
