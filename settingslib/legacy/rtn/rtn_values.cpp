/*
 * Turns the setting codes of the callers into the driver's own values and stores them in the
 * handle's work device mode, once for NT 4 and once for Windows 95. The exported functions are
 * thin pairs that choose a generation; nearly all run their work inside Guarded, which can undo it
 * as a whole. Inside, a setter notes its warning texts, translates the code through a list, asks
 * FieldIn for the field and writes it. A thread-local SetScope links FieldIn back to Guarded. Some
 * setters read what others stored, so orientation, pages per sheet and form creation need setting
 * before staple, punch and form name.
 */
#include "settingslib/legacy/rtn/rtn_values.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/code_pairs.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtn_aliases.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_covers.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_fax_job.h"

namespace {

using legacy_codes::From0;
using legacy_codes::kOneTwo;
using legacy_codes::kOnOff;
using Pair = legacy_codes::CodePair;
// One setting: its field per generation with the width in bits, its code-to-value list and its warning.
struct ValueRow {
  // Accessors take the device mode and give the field's address. Both generations sit in one row,
  // and the `nt` argument of SetValue picks the accessor together with its width.
  BYTE* (*nt)(void*);
  BYTE* (*w95)(void*);
  uint8_t ntWidth, w95Width;
  // The span does not own its pairs, so the list behind it has to live as long as the row; the
  // lists in use here have static storage.
  std::span<const Pair> map;
  const char16_t* warning;
  const char16_t* name;
};

// The field's address when it lies inside the work device mode; null for a layout without it.
BYTE* FieldFits(BYTE* devmode, BYTE* (*accessor)(void*), size_t bytes) {
  if (!devmode) return nullptr;
  // The result may point outside the device mode altogether, so the comparison is made on integers
  // and not on pointers into one array.
  BYTE* p = accessor(devmode);
  const auto* dm = reinterpret_cast<const DEVMODEA*>(devmode);
  const auto start = reinterpret_cast<uintptr_t>(devmode), at = reinterpret_cast<uintptr_t>(p);
  const uintptr_t end = start + dm->dmSize + dm->dmDriverExtra;
  // The whole field must fit, not just its first byte: a 16-bit field with only one byte left
  // before the end gives null.
  return p && at >= start && at + bytes <= end ? p : nullptr;
}

// One set through an exported setter. A field that the layout places but that runs past the end of the work
// device mode refuses the set: what the set wrote is put back, its warning is reported (a setter without a
// warning of its own reports none) and the library last error is 87.
struct SetScope {
  const char16_t* warning = nullptr;
  const char16_t* name = nullptr;
  // Set by FieldIn and read by Guarded after the set has ended. One cut field is enough to undo
  // the whole set, including fields that did fit.
  bool cut = false;
};
// Null outside a guarded set. Otherwise it points to a local of Guarded, one per thread, so two
// threads setting different handles do not mix their marks.
thread_local SetScope* tScope = nullptr;

void SetTexts(const char16_t* warning, const char16_t* name) {
  // The first texts win, so a helper called later in the same set cannot replace the warning of
  // the setting the caller asked for.
  if (tScope && !tScope->warning) {
    tScope->warning = warning;
    tScope->name = name;
  }
}

// As FieldFits; a placed field that does not fit refuses the set under way. An accessor gives a layout
// without the field as null or as its sink, and only the sink comes back without a device mode.
BYTE* FieldIn(BYTE* devmode, BYTE* (*accessor)(void*), size_t bytes) {
  BYTE* p = FieldFits(devmode, accessor, bytes);
  // The caller sees null both for an absent field and for a cut one; only the mark tells them
  // apart. An optional field that is absent may thus be skipped quietly, while a cut one still
  // refuses the set.
  if (!p && devmode && tScope && accessor(devmode) && !accessor(nullptr)) tScope->cut = true;
  return p;
}

template <typename Set>
int Guarded(LegacyPrinterHandle* h, Set set) {
  // Without a handle or device mode there is nothing to save; the set functions make their own
  // checks and return their own result.
  if (!h || !h->workDevmode) return set();
  const auto* dm = reinterpret_cast<const DEVMODEA*>(h->workDevmode);
  const size_t size = static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra;
  // Copied by the size the header states before the set runs. This covers the public DEVMODE
  // members as well as the driver's part, so changes to both are taken back together.
  const std::vector<BYTE> saved(h->workDevmode, h->workDevmode + size);
  SetScope scope;
  // The previous scope is kept and put back, so that a guarded set may run inside another one
  // without losing the outer one's mark.
  SetScope* outer = tScope;
  tScope = &scope;
  const int result = set();
  tScope = outer;
  // The mark outranks the result: a set that returned 1 but met a cut optional field on the way is
  // undone and gives 0. A set that returned 0 without a mark keeps whatever it wrote.
  if (!scope.cut) return result;
  std::memcpy(h->workDevmode, saved.data(), size);
  if (scope.warning) ReportWarningText(h->logFlags, scope.warning, scope.name);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

void Write(BYTE* p, uint8_t width, int value) {
  // The width must be the one the layout uses: a write that is too wide would change the
  // neighbouring field, one that is too narrow would leave old high bytes.
  if (width == 8) {
    *p = static_cast<BYTE>(value);
  } else if (width == 32) {
    const int32_t v = value;
    // memcpy makes no demand on the field's alignment.
    std::memcpy(p, &v, 4);
  } else {
    // Any width other than 8 and 32 is handled as 16 bits, and only the low 16 bits of the value
    // are kept.
    const uint16_t v = static_cast<uint16_t>(value);
    std::memcpy(p, &v, 2);
  }
}

int SetValue(LegacyPrinterHandle* h, int code, const ValueRow& r, bool nt) {
  // Noted before the first FieldIn, so that Guarded has a text to report if the field turns out to
  // be cut.
  SetTexts(r.warning, r.name);
  if (!h) return 0;
  // The loop runs through to the end, so with a repeated code the last pair would count, whereas
  // Lookup takes the first. Keep codes unique within a list.
  const Pair* found = nullptr;
  for (const Pair& p : r.map)
    if (p.code == code) found = &p;
  // The code is checked before the field: an unknown code is warned about on any layout, while a
  // known code on a layout without the field returns 0 silently.
  if (!found) {
    ReportWarningText(h->logFlags, r.warning, r.name);
    SetLibraryLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const uint8_t width = nt ? r.ntWidth : r.w95Width;
  // Widths are in bits and FieldIn wants bytes: 16 becomes 2, 32 becomes 4.
  BYTE* field = FieldIn(h->workDevmode, nt ? r.nt : r.w95, width / 8);
  if (!field) return 0;
  Write(field, width, found->value);
  return 1;
}

// Codes without a pair are refused: 5 stores 257, but 9 to 12 give the warning. The values do not
// follow the order of the codes, so they cannot be computed.
constexpr Pair kPaperSourceMap[] = {
    {1, 7}, {2, 1}, {3, 3}, {4, 2}, {5, 257}, {6, 4}, {7, 260}, {8, 11}, {13, 261}, {14, 262}, {17, 258}, {19, 265},
    {20, 266}, {21, 267}
};
constexpr ValueRow kPaperSource{&NT40GetDmPaperSourceRtn, &W95GetDmPaperSourceRtn,
                              16, 16, kPaperSourceMap,
                              u"PaperSource:Unknown Parameter", u"SetPaperSourceValue"};
constexpr ValueRow kNupOrientation{&NT40GetDmNupOrientationRtn, &W95GetDmNupOrientationRtn,
                              16, 16, From0(3),
                              u"NupOrientation:Unknown Parameter", u"SetNupOrientationValue"};
// UpdatePageRotate writes the same field as a derived value, with the widths in kNtGen and k95Gen.
// The 32 and 16 here have to agree with those.
constexpr ValueRow kPageRotate{&NT40GetDmPageRotateRtn, &W95GetDmPageRotateRtn,
                              32, 16, kOnOff,
                              u"PageRotate:Unknown Parameter", u"SetPageRotateValue"};
// Code n puts n + 1 into both bytes, so code 2 stores 0x0303.
constexpr Pair kPosterDivisionMap[] = {{1, 0x0202}, {2, 0x0303}, {3, 0x0404}};
constexpr ValueRow kPosterDivision{&NT40GetDmPosterDivisionRtn, &W95GetDmPosterDivisionRtn,
                              16, 16, kPosterDivisionMap,
                              u"PosterDivision:Unknown Parameter", u"SetPosterDivisionValue"};
constexpr ValueRow kPosterTonbo{&NT40GetDmPosterTonboRtn, &W95GetDmPosterTonboRtn,
                              32, 16, kOnOff,
                              u"PosterTonbo:Unknown Parameter", u"SetPosterTonboValue"};
constexpr ValueRow kAutoScale{&NT40GetDmAutoScaleRtn, &W95GetDmAutoScaleRtn,
                              32, 16, kOnOff,
                              u"AutoScale:Unknown Parameter", u"SetAutoScaleValue"};
// Code 19 has no pair and is refused, although 20 is valid; a range check in place of the list
// would let it through.
constexpr Pair kPaperTypeMap[] = {
    {1, 0}, {2, 1}, {3, 7}, {4, 2}, {5, 8}, {6, 3}, {7, 5}, {8, 6}, {9, 4}, {10, 9}, {11, 10}, {12, 11}, {13, 12},
    {14, 13}, {15, 14}, {16, 15}, {17, 16}, {18, 17}, {20, 20}
};
constexpr ValueRow kPaperType{&NT40GetDmPaperTypeRtn, &W95GetDmPaperTypeRtn,
                              16, 16, kPaperTypeMap,
                              u"PaperType:Unknown Parameter", u"SetPaperTypeValue"};
// Codes 3 and 4 are crossed over (3 stores 3, 4 stores 2), which is why a list stands here and not
// a subtraction.
constexpr Pair kPrintPosMap[] = {{1, 0}, {2, 1}, {3, 3}, {4, 2}, {5, 4}};
constexpr ValueRow kPrintPos{&NT40GetDmPrintPosRtn, &W95GetDmPrintPosRtn,
                              16, 16, kPrintPosMap,
                              u"PrintPos:Unknown Parameter", u"SetPrintPosValue"};
constexpr ValueRow kPrintArea{&NT40GetDmPrintAreaRtn, &W95GetDmPrintAreaRtn,
                              16, 16, From0(2),
                              u"PrintArea:Unknown Parameter", u"SetPrintAreaValue"};
// Only the first two codes are exchanged; from 3 on the value is the code less one.
constexpr Pair kPrintTypeMap[] = {{1, 1}, {2, 0}, {3, 2}, {4, 3}, {5, 4}};
constexpr ValueRow kPrintType{&NT40GetDmPrintTypeRtn, &W95GetDmPrintTypeRtn,
                              16, 16, kPrintTypeMap,
                              u"PrintType:Unknown Parameter", u"SetPrintTypeValue"};
constexpr ValueRow kCoverType{&NT40GetDmCoverTypeRtn, &W95GetDmCoverTypeRtn,
                              16, 16, From0(3),
                              u"CoverType:Unknown Parameter", u"SetCoverTypeValue"};
constexpr ValueRow kFaceCover{&NT40GetDmFaceCoverRtn, &W95GetDmFaceCoverRtn,
                              16, 16, kOnOff,
                              u"FaceCover:Unknown Parameter", u"SetFaceCoverValue"};
constexpr ValueRow kReverceCover{&NT40GetDmReverceCoverRtn, &W95GetDmReverceCoverRtn,
                              16, 16, kOnOff,
                              u"ReverceCover:Unknown Parameter", u"SetReverceCoverValue"};
constexpr ValueRow kInsertSheetCover{&NT40GetDmInsertSheetCoverRtn, &W95GetDmInsertSheetCoverRtn,
                              16, 16, kOnOff,
                              u"InsertSheetCover:Unknown Parameter", u"SetInsertSheetCoverValue"};
// One list for the three tray rows that follow. It holds two codes, 6 and 18, so the trays of
// covers and insert sheets accept far fewer codes than the paper source.
constexpr Pair kCoverTrayMap[] = {{6, 4}, {18, 264}};
constexpr ValueRow kFaceCoverTray{&NT40GetDmField0x6F2Rtn, &W95GetDmField0x3F5Rtn,
                              16, 16, kCoverTrayMap,
                              u"FaceCoverTray:Unknown Parameter", u"FaceCoverTrayValue"};
constexpr ValueRow kReverceCoverTray{&NT40GetDmField0x6F4Rtn, &W95GetDmField0x3F7Rtn,
                              16, 16, kCoverTrayMap,
                              u"ReverceCoverTray:Unknown Parameter", u"ReveraceCoverTrayValue"};
constexpr ValueRow kInsertSheetTray{&NT40GetDmField0x6F6Rtn, &W95GetDmField0x3F9Rtn,
                              16, 16, kCoverTrayMap,
                              u"InsertSheetTray:Unknown Parameter", u"InsertSheetTrayValue"};
// Code 3 is missing between 2 and 4 and is refused.
constexpr Pair kInsertPaperKindMap[] = {{1, 0}, {2, 1}, {4, 2}};
constexpr ValueRow kInsertPaperKind{&NT40GetDmField0x700Rtn, &W95GetDmField0x403Rtn,
                              16, 16, kInsertPaperKindMap,
                              u"InsertPaperKind:Unknown Parameter", u"InsertPaperKindValue"};
constexpr ValueRow kInsertPaperManualDir{&NT40GetDmField0x6FCRtn, &W95GetDmField0x3FFRtn,
                              16, 16, kOneTwo,
                              u"InsertPaperManualDir:Unknown Parameter", u"InsertPaperManualDirValue"};
constexpr ValueRow kInsertPaperInterposerDir{&NT40GetDmField0x6FERtn, &W95GetDmField0x401Rtn,
                              16, 16, kOneTwo,
                              u"InsertPaperInterposerDir:Unknown Parameter", u"InterposerDirValue"};
// Codes 1 to 12 are stored unchanged and the later ones are not: 13 gives 15 and 18 gives 19.
// Codes 12 and 19 both store 12, so the field alone does not tell which was set.
constexpr Pair kOutBinMap[] = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 15},
    {18, 19}, {19, 12}, {20, 13}, {21, 18}, {27, 17}
};
constexpr ValueRow kOutBin{&NT40GetDmOutBinRtn, &W95GetDmOutBinRtn,
                              16, 16, kOutBinMap,
                              u"OutBin:Unknown Parameter", u"SetOutBinValue"};
// The generations have separate lists because they accept different codes: 11 is valid here and
// refused by the Windows 95 list.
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

// The pattern of the one-field setters: the row says what to store, `true` means NT 4 and `false`
// Windows 95. The unnamed last parameter is not used. A null handle passes through Guarded and
// ends as 0 in SetValue.
int NT40SetPaperSourceValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPaperSource, true); });
}
int Win95SetPaperSourceValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPaperSource, false); });
}
int SetNupOrientationValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kNupOrientation, true); });
}
int Win95SetNupOrientationValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kNupOrientation, false); });
}
int SetPageRotateValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPageRotate, true); });
}
int Win95SetPageRotateValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPageRotate, false); });
}
int SetPosterDivisionValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPosterDivision, true); });
}
int Win95SetPosterDivisionValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPosterDivision, false); });
}
int SetPosterTonboValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPosterTonbo, true); });
}
int Win95SetPosterTonboValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPosterTonbo, false); });
}
int NT40SetAutoScaleValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kAutoScale, true); });
}
int Win95SetAutoScaleValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kAutoScale, false); });
}
int NT40SetPaperTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPaperType, true); });
}
int Win95SetPaperTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPaperType, false); });
}
int SetPrintPosValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPrintPos, true); });
}
int Win95SetPrintPosValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPrintPos, false); });
}
int NT40SetPrintAreaValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPrintArea, true); });
}
int Win95SetPrintAreaValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPrintArea, false); });
}
int NT40SetPrintTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPrintType, true); });
}
int Win95SetPrintTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPrintType, false); });
}
int NT40SetCoverTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kCoverType, true); });
}
int Win95SetCoverTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kCoverType, false); });
}
int NT40SetFaceCoverValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaceCover, true); });
}
int Win95SetFaceCoverValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaceCover, false); });
}
int SetReverceCoverValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kReverceCover, true); });
}
int Win95SetReverceCoverValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kReverceCover, false); });
}
int SetInsertSheetCoverValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kInsertSheetCover, true); });
}
int Win95SetInsertSheetCoverValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kInsertSheetCover, false); });
}
int NT40SetFaceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaceCoverTray, true); });
}
int Win95SetFaceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaceCoverTray, false); });
}
int NT40SetReverceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kReverceCoverTray, true); });
}
int Win95SetReverceCoverTrayValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kReverceCoverTray, false); });
}
int InsertSheetTrayValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kInsertSheetTray, true); });
}
int Win95SetInsertSheetTrayValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kInsertSheetTray, false); });
}
int InsertPaperKindValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kInsertPaperKind, true); });
}
int Win95SetInsertPaperKindValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kInsertPaperKind, false); });
}
int InsertPaperManualDirValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kInsertPaperManualDir, true); });
}
int Win95SetInsertPaperManualDirValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kInsertPaperManualDir, false); });
}
int NT40SetInsertPaperInterposerDirValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kInsertPaperInterposerDir, true); });
}
int Win95SetInsertPaperInterposerDirValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kInsertPaperInterposerDir, false); });
}
int NT40SetOutBinValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kOutBin, true); });
}
int Win95SetOutBinValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kOutBin, false); });
}
// The two generations name different rows here, not just a different flag, because their code
// lists differ.
int SetCoverBinValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kCoverBinNt, true); });
}
int Win95SetCoverBinValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kCoverBin95, false); });
}

// ---- paper, layout and finishing ----

namespace {

using Accessor = BYTE* (*)(void*);
// The fields a generation's derived values use; widths in bits.
struct Gen {
  // Besides choosing accessors, this decides between generation-specific rules, such as the paper
  // lists and the layout checks for staples.
  bool nt;
  Accessor pageRotate;
  // Separate from onOffWidth although both are 32 on NT 4 and 16 on Windows 95; UpdatePageRotate,
  // SetStaple and SetPunch use this one.
  uint8_t pageRotateWidth;
  // The `...Code` fields hold the driver's staple and punch numbers, and `staplePos` and
  // `punchPos` the position words derived from them. These fields are handled as 16 bits, except
  // departmentSort, which uses onOffWidth.
  Accessor mixPage, stapleCode, punchCode, saddle, punchFlag, staplePos, punchPos, nupVariant, pagesPerSheet,
      outPaper, zoom, nupPaper, bindingPos, bindingSide, place1, place2, departmentSort, formCreate1, formCreate2;
  uint8_t onOffWidth;
};
// Filled by position. The accessors share one type, so the compiler does not notice two that are
// exchanged. Their names do not settle it either: the punch code, for instance, is reached through
// an accessor named after the staple position.
const Gen kNtGen{true, &NT40GetDmPageRotateRtn, 32, &NT40GetDmMixPageOrientation1Rtn,
                 &NT40GetDmStaplePositionAt0x460Rtn, &NT40GetDmStaplePositionAt0x61CRtn,
                 &NT40GetDmStaplePositionAt0x61ERtn, &NT40GetDmPunchPositionAt0x620Rtn,
                 &NT40GetDmStaplePositionAt0x47CRtn, &NT40GetDmPunchPositionAt0x622Rtn,
                 &NT40GetDmFitToOutPaperAt0x58Rtn, &NT40GetDmFitToOutPaperAt0x318Rtn, &NT40GetDmPaperSizeAt0x48Rtn,
                 &NT40GetDmPaperSizeAt0x50Rtn, &NT40GetDmPaperSizeAt0x47ERtn, &NT40GetDmBindingMarginAt0x66Rtn,
                 &NT40GetDmBindingMarginAt0x47ARtn, &NT40GetDmBindingMarginPlace1Rtn,
                 &NT40GetDmBindingMarginPlace2Rtn, &NT40GetDmDepartmentSortRtn, &NT40GetDmFormCreate1Rtn,
                 &NT40GetDmFormCreate2Rtn, 32};
// Must keep the order of the struct just like the table above; only accessors and widths differ.
const Gen k95Gen{false, &W95GetDmPageRotateRtn, 16, &W95GetDmMixPageOrientation1Rtn,
                 &W95GetDmStaplePositionAt0x264Rtn, &W95GetDmStaplePositionAt0x36CRtn,
                 &W95GetDmStaplePositionAt0x36ERtn, &W95GetDmPunchPositionAt0x370Rtn,
                 &W95GetDmStaplePositionAt0x276Rtn, &W95GetDmPunchPositionAt0x372Rtn, &W95GetDmFitToOutPaperAt0x2ERtn,
                 &W95GetDmFitToOutPaperAt0x1B4Rtn, &W95GetDmOutPaperAt0x26Rtn, &W95GetDmOutPaperAt0x2ARtn,
                 &W95GetDmPaperSizeRtn, &W95GetDmBindingMarginAt0x38Rtn, &W95GetDmBindingMarginAt0x274Rtn,
                 &W95GetDmBindingMarginPlace1Rtn, &W95GetDmBindingMarginPlace2Rtn, &W95GetDmDepartmentSortRtn,
                 &W95GetDmFormCreate1Rtn, &W95GetDmFormCreate2Rtn, 16};

// Does not check anything: the handle and its device mode must be known to exist.
DEVMODEA* Dm(LegacyPrinterHandle* h) { return reinterpret_cast<DEVMODEA*>(h->workDevmode); }
// Null means that the field is absent or cut. Code that can live without it passes the result to
// Read16 or Put; code that needs it tests it.
BYTE* F16(LegacyPrinterHandle* h, Accessor a) { return FieldIn(h->workDevmode, a, 2); }
BYTE* FW(LegacyPrinterHandle* h, Accessor a, uint8_t width) { return FieldIn(h->workDevmode, a, width / 8); }
int Read16(BYTE* p) {
  uint16_t v = 0;
  // An absent field reads as 0, which the staple and punch tests take as nothing set.
  if (p) std::memcpy(&v, p, 2);
  return v;
}
void Put(BYTE* p, uint8_t width, int value) {
  // For optional fields: a null address is skipped without an error, though a cut field has
  // already been marked by FieldIn.
  if (p) Write(p, width, value);
}
// Reads logFlags from the handle, so the callers test it for null first. It always returns 0,
// which lets a caller refuse in a single return.
int Refused(LegacyPrinterHandle* h, const char16_t* warning, const char16_t* name) {
  ReportWarningText(h->logFlags, warning, name);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}
int Lookup(std::span<const Pair> map, int code) {
  for (const Pair& p : map)
    if (p.code == code) return p.value;
  // -1 can stand for not found because the lists searched here hold no negative values; 0 is an
  // ordinary value in many of them.
  return -1;
}

// Works out the rotation afresh from orientation, mixed-page setting and paper, which must
// therefore be stored before the call. The old flag plays no part: a combination that does not
// match switches it off.
void UpdatePageRotate(LegacyPrinterHandle* h, const Gen& g) {
  BYTE* rotate = FW(h, g.pageRotate, g.pageRotateWidth);
  if (!rotate || !h->workDevmode) return;
  // Paper sizes are the Windows numbers: A3 is 8, A4 is 9, B4 is 12 and B5 is 13. Portrait A4 with
  // mix 2 gives 1, portrait A3 with mix 2 gives 0, and landscape A3 with mix 1 gives 1. Without a
  // mix field the value is 0 and the flag goes off.
  const int mix = Read16(F16(h, g.mixPage)), o = Dm(h)->dmOrientation, paper = Dm(h)->dmPaperSize;
  const bool on =
      (o == 1 && mix == 2 && (paper == 9 || paper == 13)) || (o == 2 && mix == 1 && (paper == 8 || paper == 12));
  Write(rotate, g.pageRotateWidth, on ? 1 : 0);
}

// The position-word row: 2 x (pages per sheet other than 1 and 4) + (orientation other than 1); rows 0 and 3
// share the first list, rows 1 and 2 the second.
bool SecondList(LegacyPrinterHandle* h, const Gen& g) {
  const int pages = Read16(F16(h, g.pagesPerSheet));
  // One page in landscape gives row 1 and the second list; two pages in landscape give row 3 and
  // the first. A layout without a pages field reads 0, which counts as other than 1 and 4.
  const int row = 2 * (pages != 1 && pages != 4 ? 1 : 0) + (Dm(h)->dmOrientation != 1 ? 1 : 0);
  return row == 1 || row == 2;
}
// The second list is the first one moved on by two places: its entry for code 3 is the first
// list's entry for code 1. A changed word has to change in both.
constexpr uint16_t kStapleWords[2][8] = {{0x0303, 0x0103, 0x0101, 0x0104, 0x0404, 0x0204, 0x0202, 0x0203},
                                         {0x0202, 0x0203, 0x0303, 0x0103, 0x0101, 0x0104, 0x0404, 0x0204}};
// Here the second list is moved on by one place, so its entry for code 2 equals the first list's
// entry for code 1.
constexpr uint16_t kPunchWords[2][4] = {{0x0303, 0x0101, 0x0404, 0x0202}, {0x0202, 0x0303, 0x0101, 0x0404}};

void StoreStapleWord(LegacyPrinterHandle* h, const Gen& g, int code) {
  // `code` is the driver's number, not the caller's. With one page, driver code 1 gives 0x0303 in
  // portrait and 0x0202 in landscape. Driver code 0 leaves the word at 0, which clears an older
  // position.
  int word = 0;
  if (code == 9) word = 0x0606;
  else if (code == 10) word = 0x0707;
  else if (code >= 1 && code <= 8) word = kStapleWords[SecondList(h, g)][code - 1];
  Put(F16(h, g.staplePos), 16, word);
}
void StorePunchWord(LegacyPrinterHandle* h, const Gen& g, int code) {
  // Takes the driver's number as well: code 2 on a portrait sheet with one page gives 0x0101, and
  // 5 does not depend on the orientation.
  int word = 0;
  if (code == 5) word = 0x0606;
  else if (code >= 1 && code <= 4) word = kPunchWords[SecondList(h, g)][code - 1];
  Put(F16(h, g.punchPos), 16, word);
}

// The paper-code table (both generations) and NT 4's pair table for PaperSize.
constexpr Pair kPaperCodes[] = {
    {1, 267},  {2, 8},    {3, 12},   {4, 9},    {5, 13},   {6, 11},   {7, 43},   {8, 261},  {9, 1},    {10, 14},
    {11, 5},   {12, 3},   {13, 259}, {14, 6},   {15, 260}, {16, 257}, {17, 258}, {18, 262}, {19, 263}, {20, 264},
    {21, 265}, {22, 266}, {23, 70},  {24, 88},  {29, 73},  {36, 69},  {37, 268}, {38, 287}, {39, 288}, {40, 289},
    {41, 290}, {42, 291}, {43, 270}, {44, 66},  {45, 274}, {46, 269}, {47, 7}};
// Differs from the common table in both directions: it has no code 1, but has 25 to 28 and 32 to
// 34. Only NT40MapPaperSizeCodeRtn uses it, so on NT 4 the output paper and the insert papers
// still go by the common table.
constexpr Pair kNtPaperSizes[] = {
    {2, 8},    {3, 12},   {4, 9},    {5, 13},   {6, 11},   {7, 43},   {8, 261},  {9, 1},    {10, 14},  {11, 5},
    {12, 3},   {13, 259}, {14, 6},   {15, 260}, {16, 257}, {17, 258}, {18, 262}, {19, 263}, {20, 264}, {21, 265},
    {22, 266}, {23, 70},  {24, 88},  {25, 20},  {26, 37},  {27, 28},  {28, 27},  {29, 73},  {32, 31},  {33, 271},
    {34, 272}, {36, 69},  {37, 268}, {38, 287}, {39, 288}, {40, 289}, {41, 290}, {42, 291}, {43, 270}, {44, 66},
    {45, 274}, {46, 269}, {47, 7}};
int PaperCode(int code) {
  const int v = Lookup(kPaperCodes, code);
  // Turns not found into 0. That is unambiguous because no paper in the table has the number 0.
  return v < 0 ? 0 : v;
}

int SetPaperSize(LegacyPrinterHandle* h, int code, int staple, int punch, const Gen& g) {
  SetTexts(u"PaperSize:Unknown Parameter", u"SetPaperSizeValue");
  if (!h || !h->workDevmode) return 0;
  // On NT 4 a form known for the printer comes before the built-in list; on Windows 95 only the
  // common table counts.
  const int number = g.nt ? NT40MapPaperSizeCodeRtn(code, h) : PaperCode(code);
  if (!number) return Refused(h, u"PaperSize:Unknown Parameter", u"SetPaperSizeValue");
  // Has to be stored before UpdatePageRotate runs below, since that reads the paper from here.
  Dm(h)->dmPaperSize = static_cast<short>(number);
  // `staple` and `punch` are the caller's codes: 10 and 6 are the ones SetStaple and SetPunch
  // store as 9 and 5. On Windows 95 driver class 2 skips this step.
  if ((staple == 10 || punch == 6) && (g.nt || GetRtnDriverClass() != 2)) {
    UpdatePageRotate(h, g);
    // The counterpart of the chosen size: code 2 stores paper 8 (A3) above and 9 (A4) here, code 4
    // the reverse, and 3 and 5 exchange B4 and B5 alike. Other papers leave the field as it was.
    constexpr Pair kNup[] = {{2, 9}, {3, 13}, {4, 8}, {5, 12}};
    if (const int v = Lookup(kNup, code); v >= 0) Put(F16(h, g.nupPaper), 16, v);
  }
  return 1;
}

int SetOutPaper(LegacyPrinterHandle* h, int code, const Gen& g) {
  SetTexts(u"OutPaper:Unknown Parameter", u"SetOutPaperValue");
  if (!h) return 0;
  const int number = PaperCode(code);
  if (!number) return Refused(h, u"OutPaper:Unknown Parameter", u"SetOutPaperValue");
  BYTE* field = F16(h, g.outPaper);
  if (!field) return 0;
  // In the table only code 1 gives 267. It resets the zoom to 100, and other output papers do not
  // touch the zoom. A layout without a zoom field skips this.
  if (number == 267) Put(F16(h, g.zoom), 16, 100);
  Write(field, 16, number);
  return 1;
}

int SetOrientationOf(LegacyPrinterHandle* h, int code, const Gen& g) {
  SetTexts(u"Orientation:Unknown Parameter", u"SetOrientation");
  if (!h || !h->workDevmode) return 0;
  if (code != 1 && code != 2) return Refused(h, u"Orientation:Unknown Parameter", u"SetOrientation");
  // Written first because the rotation below depends on it. Staple and punch words depend on it
  // too but are not redone here, so those setters have to run after this one.
  Dm(h)->dmOrientation = static_cast<short>(code);
  // Driver codes, read from the device mode: 9 is the caller's staple code 10 and 5 the caller's
  // punch code 6. With other finishing the rotation flag stays as it is.
  if (Read16(F16(h, g.stapleCode)) == 9 || Read16(F16(h, g.punchCode)) == 5) UpdatePageRotate(h, g);
  return 1;
}

int SetFitToOutPaper(LegacyPrinterHandle* h, int code, const Gen& g) {
  SetTexts(u"FitToOutPaper:Unknown Parameter", u"SetFitToOutPaperValue");
  if (!h) return 0;
  // Two lists with the same codes. Codes 5 and 21 share variant 4 and differ in the pages, 4
  // against 8, so the variant alone does not describe the setting.
  constexpr Pair kVariant[] = {{1, 0}, {2, 1}, {3, 2},  {4, 3},  {5, 4},  {6, 5},
                               {7, 6}, {20, 3}, {21, 4}, {22, 5}, {23, 6}};
  constexpr Pair kPages[] = {{1, 1}, {2, 2}, {3, 2},  {4, 4},  {5, 4},  {6, 4},
                             {7, 4}, {20, 8}, {21, 8}, {22, 8}, {23, 8}};
  const int variant = Lookup(kVariant, code), pages = Lookup(kPages, code);
  // Testing one of the two lookups is enough only while both lists hold the same codes; a code
  // added to one must be added to the other.
  if (variant < 0) return Refused(h, u"FitToOutPaper:Unknown Parameter", u"SetFitToOutPaperValue");
  BYTE* v = F16(h, g.nupVariant);
  if (!v) return 0;
  Write(v, 16, variant);
  // Windows 95 always stores the page count. NT 4 does so for code 2, and for other codes only
  // when the layout check allows it. SecondList reads this field later, so it also affects the
  // staple and punch words.
  if (!g.nt || code == 2 || NT40IsLayoutNot1Rtn()) Put(F16(h, g.pagesPerSheet), 16, pages);
  return 1;
}

int SetStaple(LegacyPrinterHandle* h, int code, const Gen& g) {
  SetTexts(u"Staple:Unknown Parameter", u"SetStaplePositionValue");
  if (!h) return 0;
  // Caller codes to driver codes: 4 becomes 1 and 10 becomes 9. The rest of the function uses both
  // numberings, so watch which variable a test is on.
  constexpr Pair kCodes[] = {{1, 0}, {2, 2}, {3, 4}, {4, 1},  {5, 5},  {6, 3},
                             {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 10}};
  const int driver = Lookup(kCodes, code);
  if (driver < 0) return Refused(h, u"Staple:Unknown Parameter", u"SetStaplePositionValue");
  BYTE* staple = F16(h, g.stapleCode);
  if (!staple) return 0;
  // Read before the write because the rotation below depends on the setting that is being left.
  const int previous = Read16(staple);
  Write(staple, 16, driver);
  Put(F16(h, g.saddle), 16, code >= 10 ? 1 : 0);  // layouts without the saddle flag keep the code alone
  // Layouts that fail this check get only the code and the saddle flag, with neither rotation nor
  // position word.
  if (!(g.nt ? NT40IsLayoutAbove2bRtn() : W95IsLayoutAbove2bRtn())) return 1;
  const bool punched = Read16(F16(h, g.punchCode)) != 0;
  const bool mixed = driver == 9 || driver == 10;
  // Leaving driver code 9 or 10 takes back the rotation. While a punch is set the flag stays as it
  // is, because the punch may need it.
  if ((previous == 9 || previous == 10) && !mixed && !punched)
    Put(FW(h, g.pageRotate, g.pageRotateWidth), g.pageRotateWidth, 0);
  if (mixed && !punched) UpdatePageRotate(h, g);
  // Stored last and for each driver code, including 0, so that the word follows the code even when
  // the staple is switched off.
  StoreStapleWord(h, g, driver);
  return 1;
}

int SetPunch(LegacyPrinterHandle* h, int code, const Gen& g) {
  SetTexts(u"Punch:Unknown Parameter", u"SetPunchPositionValue");
  if (!h) return 0;
  // Only caller code 6 becomes driver code 5, the one that carries the extra flag and affects the
  // rotation.
  constexpr Pair kCodes[] = {{1, 0}, {2, 1}, {3, 3}, {4, 2}, {5, 4}, {6, 5}};
  const int driver = Lookup(kCodes, code);
  if (driver < 0) return Refused(h, u"Punch:Unknown Parameter", u"SetPunchPositionValue");
  BYTE* punch = F16(h, g.punchCode);
  if (!punch) return 0;
  // As in SetStaple, the old code must be read before it is overwritten.
  const int previous = Read16(punch);
  Write(punch, 16, driver);
  Put(F16(h, g.punchFlag), 16, code == 6 ? 1 : 0);
  const bool stapled = Read16(F16(h, g.stapleCode)) != 0;
  // The mirror of SetStaple: rotation goes off when driver code 5 is left and comes under review
  // when it is chosen, in both cases only if no staple is set. There is no layout check here, and
  // the word is stored on any layout that has the field.
  if (previous == 5 && driver != 5 && !stapled) Put(FW(h, g.pageRotate, g.pageRotateWidth), g.pageRotateWidth, 0);
  if (driver == 5 && !stapled) UpdatePageRotate(h, g);
  StorePunchWord(h, g, driver);
  return 1;
}

int SetMixPage(LegacyPrinterHandle* h, int code, const Gen& g) {
  SetTexts(u"MixPageOrientation:Unknown Parameter", u"SetMixPageOrientationValue");
  if (!h) return 0;
  if (code != 1 && code != 2) return Refused(h, u"MixPageOrientation:Unknown Parameter", u"SetMixPageOrientationValue");
  BYTE* field = F16(h, g.mixPage);
  if (!field) return 0;
  // The code is stored unchanged, and UpdatePageRotate compares against these same numbers 1 and
  // 2, so it has to run after this write.
  Write(field, 16, code);
  UpdatePageRotate(h, g);
  return 1;
}

int SetBindingMargin(LegacyPrinterHandle* h, int code, const Gen& g) {
  SetTexts(u"BindingMargin:Unknown Parameter", u"SetBindingMarginValue");
  if (!h) return 0;
  // One code fills two fields: code 4 stores position 5 and side 1. Codes 2 and 4 share side 1 and
  // are told apart by the position alone.
  constexpr Pair kPos[] = {{1, 0}, {2, 6}, {3, 4}, {4, 5}, {5, 3}, {6, 1}, {7, 2}, {8, 8}, {9, 7}};
  constexpr Pair kSide[] = {{1, 0}, {2, 1}, {3, 2}, {4, 1}, {5, 3}, {6, 3}, {7, 4}, {8, 2}, {9, 4}};
  const int pos = Lookup(kPos, code), side = Lookup(kSide, code);
  // Both lists cover 1 to 9, so one test decides for both. The side field is optional, the
  // position field is not.
  if (pos < 0) return Refused(h, u"BindingMargin:Unknown Parameter", u"SetBindingMarginValue");
  BYTE* p = F16(h, g.bindingPos);
  if (!p) return 0;
  Write(p, 16, pos);
  Put(F16(h, g.bindingSide), 16, side);
  return 1;
}

int SetBindingPlace(LegacyPrinterHandle* h, int selector, int amount, const Gen& g) {
  SetTexts(u"BindingMarginPlace:Unknown Parameter", u"SetBindingMarginPlaceValue");
  if (!h) return 0;
  // 2 is refused; 1 and 3 are the only selectors and go to the first and second place field.
  if (selector != 1 && selector != 3)
    return Refused(h, u"BindingMarginPlace:Unknown Parameter", u"SetBindingMarginPlaceValue");
  BYTE* field = F16(h, selector == 1 ? g.place1 : g.place2);
  if (!field) return 0;
  // The amount is not checked and keeps only its low 16 bits.
  Write(field, 16, amount);
  return 1;
}

int SetDepartmentSort(LegacyPrinterHandle* h, int code, const Gen& g) {
  SetTexts(u"DepartmentSort:Unknown Parameter", u"SetDepartmentSortValue");
  if (!h || !h->workDevmode) return 0;
  if (code != 1 && code != 2) return Refused(h, u"DepartmentSort:Unknown Parameter", u"SetDepartmentSortValue");
  // Looked up before anything is written, so a layout without the field leaves the public collate
  // member alone.
  BYTE* field = FW(h, g.departmentSort, g.onOffWidth);
  if (!field) return 0;
  Write(field, g.onOffWidth, code == 1 ? 1 : 0);
  // The choice is kept twice, in the driver's field and in DEVMODE's collate member, and the two
  // must agree.
  Dm(h)->dmCollate = static_cast<short>(code == 1 ? 1 : 0);
  return 1;
}

int SetFormCreate(LegacyPrinterHandle* h, int code, const Gen& g) {
  SetTexts(u"FormCreate:Unknown Parameter", u"SetFormCreateValue");
  if (!h) return 0;
  if (code < 1 || code > 3) return Refused(h, u"FormCreate:Unknown Parameter", u"SetFormCreateValue");
  // Both fields are fetched before the first write: the setting is a pair, and storing half of it
  // would leave a mixed state.
  BYTE *f1 = F16(h, g.formCreate1), *f2 = F16(h, g.formCreate2);
  if (!f1 || !f2) return 0;
  // Code 1 clears both flags, 2 sets the first and 3 the second, so this setter leaves at most one
  // set. SetFormName reads them to choose its field.
  Write(f1, 16, code == 2 ? 1 : 0);
  Write(f2, 16, code == 3 ? 1 : 0);
  return 1;
}

}  // namespace

int NT40PaperCodeToDriverPaperRtn(int code) { return PaperCode(code); }
int Win95PaperCodeToDriverPaperRtn(int code) { return PaperCode(code); }
int NT40MapPaperSizeCodeRtn(int code, const LegacyPrinterHandle* h) {
  // A nonzero form number is the answer and the list is not consulted. That way a code missing
  // from the list, such as 1, can still succeed. A null handle is allowed and passes an empty
  // printer name.
  if (const int form = NT40GetPaperSizeNameRtn(h ? h->printerName : "", code)) return form;
  const int v = Lookup(kNtPaperSizes, code);
  return v < 0 ? 0 : v;
}
void NT40UpdatePageRotateRtn(LegacyPrinterHandle* h) {
  // Runs without Guarded. Called outside a set there is no scope to mark, so a cut field is just
  // skipped and nothing is reported or undone.
  if (h) UpdatePageRotate(h, kNtGen);
}
void Win95UpdatePageRotateRtn(LegacyPrinterHandle* h) {
  if (h) UpdatePageRotate(h, k95Gen);
}

int NT40SetPaperSizeValueRtn(LegacyPrinterHandle* h, int v, int st, int pu) {
  // `st` and `pu` are the staple and punch codes of the same request, in the caller's numbering.
  // They are passed in and not read from the device mode.
  return Guarded(h, [&] { return SetPaperSize(h, v, st, pu, kNtGen); });
}
int Win95SetPaperSizeValueRtn(LegacyPrinterHandle* h, int v, int st, int pu) {
  return Guarded(h, [&] { return SetPaperSize(h, v, st, pu, k95Gen); });
}
int NT40SetOutPaperValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetOutPaper(h, v, kNtGen); });
}
int Win95SetOutPaperValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetOutPaper(h, v, k95Gen); });
}
int SetOrientation(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetOrientationOf(h, v, kNtGen); });
}
int Win95SetOrientationValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetOrientationOf(h, v, k95Gen); });
}
int NT40SetFitToOutPaperValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetFitToOutPaper(h, v, kNtGen); });
}
int Win95SetFitToOutPaperValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetFitToOutPaper(h, v, k95Gen); });
}
int SetStaplePositionValue(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetStaple(h, v, kNtGen); });
}
int Win95SetStapleValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetStaple(h, v, k95Gen); });
}
int SetPunchPositionValue(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetPunch(h, v, kNtGen); });
}
int Win95SetPunchValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetPunch(h, v, k95Gen); });
}
int SetMixPageOrientationValue(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetMixPage(h, v, kNtGen); });
}
int Win95SetMixPageOrientationValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetMixPage(h, v, k95Gen); });
}
int SetBindingMarginValue(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetBindingMargin(h, v, kNtGen); });
}
int Win95SetBindingMarginValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetBindingMargin(h, v, k95Gen); });
}
int SetBindingMarginPlaceValue(LegacyPrinterHandle* h, int s, int a) {
  // The three-argument form is used in full here: `s` selects the place and `a` is the amount.
  return Guarded(h, [&] { return SetBindingPlace(h, s, a, kNtGen); });
}
int Win95SetBindingMarginPlaceValueRtn(LegacyPrinterHandle* h, int s, int a) {
  return Guarded(h, [&] { return SetBindingPlace(h, s, a, k95Gen); });
}
int SetDepartmentSortValue(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetDepartmentSort(h, v, kNtGen); });
}
int Win95SetDepartmentSortValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetDepartmentSort(h, v, k95Gen); });
}
int SetFormCreateValue(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetFormCreate(h, v, kNtGen); });
}
int Win95SetFormCreateValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetFormCreate(h, v, k95Gen); });
}

// ---- offset output, OHP interleaf, texts, insert sheets, application zoom ----

namespace {

struct MoreFields {
  // `zoomFlag11` and `zoomFlag` are two ways to one setting, tried in this order by SetZoomFlag.
  // `offset1` and `offset2` are alternatives too, chosen by SetOffsetCatch.
  Accessor offset1, offset2, ohpFlag, ohpBin, formName1, formName2, formPath, insertPositions, insertManual,
      insertInterposer, zoomFlag11, zoomFlag;
};
// Filled by position like the Gen tables, so an exchanged pair of accessors would compile and
// store into the wrong field.
const MoreFields kNtMore{&NT40GetDmOffsetCatch1Rtn,    &NT40GetDmOffsetCatch2Rtn, &NT40GetDmOHPInsertSheetBinAt0x74Rtn,
                         &NT40GetDmOHPInsertSheetBinAt0x78Rtn, &NT40GetDmField0x5F0Rtn, &NT40GetDmField0x604Rtn,
                         &NT40GetDmField0x4F0Rtn,      &NT40GetDmField0x702Rtn,   &NT40GetDmField0x6F8Rtn,
                         &NT40GetDmField0x6FARtn,      &NT40GetDmField0x304For11Rtn, &NT40GetDmField0x304Rtn};
const MoreFields k95More{&W95GetDmOffsetCatch1Rtn,    &W95GetDmOffsetCatch2Rtn, &W95GetDmOHPInsertSheetBinAt0x42Rtn,
                         &W95GetDmOHPInsertSheetBinAt0x44Rtn, &W95GetDmField0x354Rtn, &W95GetDmField0x35FRtn,
                         &W95GetDmField0x2D4Rtn,      &W95GetDmField0x405Rtn,   &W95GetDmField0x3FBRtn,
                         &W95GetDmField0x3FDRtn,      &W95GetDmField0x1A6For11Rtn, &W95GetDmField0x1A6Rtn};

// A text into a field of `chars` characters with its terminator: UTF-16 on NT 4, ANSI on Windows 95; cut to
// fit without splitting a double-byte character. 0 when the layout has no such field.
int PutText(LegacyPrinterHandle* h, Accessor a, size_t chars, std::string_view in, bool nt) {
  // Asks for the full field and not just the length of the text, because the fill below clears all
  // of it.
  BYTE* field = FieldIn(h->workDevmode, a, nt ? 2 * chars : chars);
  if (!field) return 0;
  // Whole characters only: a double-byte character takes two bytes of an ANSI field and one unit of a
  // UTF-16 one.
  const UINT cp = GetACP();
  size_t n = 0, units = 0;
  while (n < in.size()) {
    const size_t step = IsDBCSLeadByteEx(cp, static_cast<BYTE>(in[n])) ? 2 : 1;
    // Five double-byte characters for a field of 9: on NT 4 they are 5 units and stay whole, on
    // Windows 95 they are 10 bytes and are cut to 8, that is four characters. A lone lead byte at
    // the end is dropped in both.
    if ((nt ? units + 1 : n + step) > chars - 1 || n + step > in.size()) break;
    n += step;
    ++units;
  }
  const std::string cut(in.substr(0, n));
  if (nt) {
    std::u16string w = plat::AnsiToUtf16(cut);
    // The count above assumes one unit per character; this keeps the copy inside the field if the
    // conversion yields more.
    if (w.size() > chars - 1) w.resize(chars - 1);
    // Clearing the field before the copy supplies the terminator and removes what is left of a
    // longer old text. An empty text thus clears the field.
    std::memset(field, 0, 2 * chars);
    std::memcpy(field, w.data(), 2 * w.size());
  } else {
    std::memset(field, 0, chars);
    std::memcpy(field, cut.data(), cut.size());
  }
  return 1;
}

int SetOffsetCatch(LegacyPrinterHandle* h, int code, const Gen& g, const MoreFields& f) {
  SetTexts(u"OffsetCatch:Unknown Parameter", u"SetOffsetCatchValue");
  if (!h) return 0;
  const bool wide = IsRtnDriverClass2to8() != 0;
  // The third code exists only where the class check succeeds; elsewhere 3 is refused like any
  // unknown code.
  if (code < 1 || code > (wide ? 3 : 2)) return Refused(h, u"OffsetCatch:Unknown Parameter", u"SetOffsetCatchValue");
  // Older layouts, codes up to 4, keep this in a flag of on/off width, the others in a 16-bit
  // word. The width has to follow the field that was chosen.
  const bool first = !wide && h->layoutCode <= 4;
  const uint8_t width = first ? g.onOffWidth : 16;
  BYTE* field = FW(h, first ? f.offset1 : f.offset2, width);
  if (!field) return 0;
  // Codes start at 1 and stored values at 0, so code 3 stores 2.
  Write(field, width, code - 1);
  return 1;
}

int SetOhpBin(LegacyPrinterHandle* h, int code, const Gen& g, const MoreFields& f) {
  SetTexts(u"OHPInsertSheetBin:Unknown Parameter", u"SetOHPInsertSheetBinValue");
  if (!h) return 0;
  constexpr Pair kBins[] = {{2, 1}, {3, 3}, {4, 2}, {5, 257}, {6, 7}, {7, 261}, {8, 262}, {9, 259}};
  const int bin = Lookup(kBins, code);
  // Code 1 is deliberately absent from the list, since it means off and has no bin; without the
  // first test it would be refused.
  if (code != 1 && bin < 0) return Refused(h, u"OHPInsertSheetBin:Unknown Parameter", u"SetOHPInsertSheetBinValue");
  BYTE* flag = FW(h, f.ohpFlag, g.onOffWidth);
  // Looked up for code 1 as well, so a bin field that runs past the end refuses even that.
  BYTE* binField = F16(h, f.ohpBin);
  if (!flag || (code != 1 && !binField)) return 0;
  Write(flag, g.onOffWidth, code == 1 ? 0 : 1);
  // Switching off leaves the last bin in place. Code 5, by contrast, sets the flag and stores bin
  // 257.
  if (code != 1) Write(binField, 16, bin);
  return 1;
}

int SetFormName(LegacyPrinterHandle* h, const char* t, const Gen& g, const MoreFields& f) {
  if (!h) return 0;
  const std::string_view text(t ? t : "");
  // The target depends on what SetFormCreate stored before. With the first flag set the name goes
  // to the first field, with only the second to the second field, and with neither to both.
  const bool create = Read16(F16(h, g.formCreate1)) == 1, overlay = Read16(F16(h, g.formCreate2)) == 1;
  int done = 0;
  // 9 characters, that is 8 and the terminator. Since the results are combined, one stored name is
  // enough for 1.
  if (create || !overlay) done |= PutText(h, f.formName1, 9, text, g.nt);
  if (!create) done |= PutText(h, f.formName2, 9, text, g.nt);
  return done;
}

// The pages go into the first free positions of the device mode's list (as far as it lies inside the
// device mode), not over the first stored ones.
int SetInsertPositions(LegacyPrinterHandle* h, const short* positions, int count, const MoreFields& f) {
  // An empty request counts as done, so it returns 1 even without a handle.
  if (!h || count <= 0 || !positions) return 1;
  int slots = 0;
  while (slots < 20 && FieldFits(h->workDevmode, f.insertPositions, 2 * static_cast<size_t>(slots + 1))) ++slots;
  // The slots were counted with FieldFits and not FieldIn, so a list that is cut short is used as
  // far as it goes and does not refuse the set. Only when not even one 16-bit position fits is the
  // result 0.
  if (!slots) return 0;
  BYTE* field = FieldIn(h->workDevmode, f.insertPositions, 2 * static_cast<size_t>(slots));
  int16_t list[20] = {};
  std::memcpy(list, field, 2 * static_cast<size_t>(slots));
  // Works on a local copy: the helper gets an aligned array, with the stored positions already in
  // it, so that it can find the free ones.
  PlaceInsertPagesRtn(list, slots, positions, count);
  std::memcpy(field, list, 2 * static_cast<size_t>(slots));
  return 1;
}

int SetInsertPaper(LegacyPrinterHandle* h, Accessor a, int code) {
  if (!h) return 0;
  BYTE* field = F16(h, a);
  if (!field) return 0;
  // An unknown paper code is not refused here; PaperCode gives 0 for it and that 0 is stored.
  Write(field, 16, PaperCode(code));
  return 1;
}

int SetZoomFlag(LegacyPrinterHandle* h, int value, const Gen& g, const MoreFields& f) {
  if (!h || !h->workDevmode) return 0;
  // The second accessor is tried only when the first gives nothing. If the first field is placed
  // but cut, the set is already marked and will be undone whatever the second finds.
  BYTE* field = FW(h, f.zoomFlag11, g.onOffWidth);
  if (!field) field = FW(h, f.zoomFlag, g.onOffWidth);
  if (!field) return 0;
  Write(field, g.onOffWidth, value);
  // DM_SCALE tells readers of the device mode that dmScale counts, so it has to follow the flag.
  // Only 1 switches it on, although any value is stored in the field.
  if (value == 1) Dm(h)->dmFields |= DM_SCALE;
  else Dm(h)->dmFields &= ~DM_SCALE;
  return 1;
}

}  // namespace

int SetOffsetCatchValue(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetOffsetCatch(h, v, kNtGen, kNtMore); });
}
int Win95SetOffsetCatchValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetOffsetCatch(h, v, k95Gen, k95More); });
}
int NT40SetOHPInsertSheetBinValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetOhpBin(h, v, kNtGen, kNtMore); });
}
int Win95SetOHPInsertSheetBinValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetOhpBin(h, v, k95Gen, k95More); });
}
int NT40SetFormNameValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetFormName(h, t, kNtGen, kNtMore); });
}
int Win95SetFormNameValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetFormName(h, t, k95Gen, k95More); });
}
int NT40SetFormPathValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  // The handle is tested here because PutText uses it unchecked. The path field takes 127
  // characters and the terminator.
  return Guarded(h, [&] { return h ? PutText(h, kNtMore.formPath, 128, t ? t : "", true) : 0; });
}
int Win95SetFormPathValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return h ? PutText(h, k95More.formPath, 128, t ? t : "", false) : 0; });
}
int NT40SetInsertPaperPosValueRtn(LegacyPrinterHandle* h, const short* p, int n) {
  return Guarded(h, [&] { return SetInsertPositions(h, p, n, kNtMore); });
}
int Win95SetInsertPaperPosValueRtn(LegacyPrinterHandle* h, const short* p, int n) {
  return Guarded(h, [&] { return SetInsertPositions(h, p, n, k95More); });
}
int NT40SetInsertPaperManualValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetInsertPaper(h, kNtMore.insertManual, v); });
}
int Win95SetInsertPaperManualValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetInsertPaper(h, k95More.insertManual, v); });
}
int NT40SetInsertPaperInterposerValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetInsertPaper(h, kNtMore.insertInterposer, v); });
}
int Win95SetInsertPaperInterposerValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetInsertPaper(h, k95More.insertInterposer, v); });
}
int SetApplicationZoomValueRtn(LegacyPrinterHandle* h, int v, int) {
  // No Guarded and no FieldIn, as dmScale is a public DEVMODE member and not a placed driver
  // field. DM_SCALE is left alone; that is the work of the zoom flag setters.
  if (!h || !h->workDevmode) return 0;
  Dm(h)->dmScale = static_cast<short>(v);
  return 1;
}
int NT40SetApplicationZoomFlagValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetZoomFlag(h, v, kNtGen, kNtMore); });
}
int Win95SetApplicationZoomFlagValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetZoomFlag(h, v, k95Gen, k95More); });
}

// ---- one-field settings of colour, image, text, layout and fax ----

namespace {

// The values are a reordering with a gap: 3 stores 4, 6 stores 8, and no code stores 7.
constexpr Pair kQualityTypeValueMap[] = {{1, 0}, {2, 1}, {3, 4}, {4, 5}, {5, 2}, {6, 8}, {7, 3}, {8, 6}};
constexpr ValueRow kQualityTypeValue{&NT40GetDmField0x7ERtn, &W95GetDmField0x4ARtn,
                              16, 16, kQualityTypeValueMap,
                              u"QualityType:Unknown Parameter", u"SetQualityType"};
// Many on/off settings below share this shape: 32 bits on NT 4 and 16 on Windows 95. Copying a row
// for a new setting means checking both widths against the layouts.
constexpr ValueRow kUsuzumiValue{&NT40GetDmUsuzumiRtn, &W95GetDmUsuzumiRtn,
                              32, 16, kOnOff,
                              u"Usuzumi:Unknown Parameter", u"SetUsuzumiValue"};
constexpr ValueRow kVagueAutoValue{&NT40GetDmVagueAutoRtn, &W95GetDmVagueAutoRtn,
                              32, 16, kOnOff,
                              u"VagueAuto:Unknown Parameter", u"SetVagueAutoValue"};
constexpr ValueRow kProfileTypeValue{&NT40GetDmProfileTypeRtn, &W95GetDmProfileTypeRtn,
                              16, 16, From0(3),
                              u"ProfileType:Unknown Parameter", u"SetProfileTypeValue"};
constexpr ValueRow kProfileWhitePointValue{&NT40GetDmWhitePointRtn, &W95GetDmWhitePointRtn,
                              16, 16, From0(3),
                              u"WhitePoint:Unknown Parameter", u"SetWhitePointValue"};
constexpr ValueRow kProfileGammaValue{&NT40GetDmProfileGammaRtn, &W95GetDmProfileGammaRtn,
                              16, 16, From0(5),
                              u"ProfileGamma:Unknown Parameter", u"SetProfileGammaValue"};
constexpr ValueRow kTextGrayGuaranteeValue{&NT40GetDmTextGrayGuaranteeRtn, &W95GetDmTextGrayGuaranteeRtn,
                              32, 16, kOnOff,
                              u"TextGrayGuarantee:Unknown Parameter", u"SetTextGrayGuaranteeValue"};
constexpr ValueRow kTextSmoothingValue{&NT40GetDmTextSmoothingRtn, &W95GetDmTextSmoothingRtn,
                              32, 16, kOnOff,
                              u"TextSmoothing:Unknown Parameter", u"SetTextSmoothingValue"};
constexpr ValueRow kTextColorToBlackValue{&NT40GetDmTextColorToBlackRtn, &W95GetDmTextColorToBlackRtn,
                              32, 16, kOnOff,
                              u"TextColorToBlack:Unknown Parameter", u"SetTextColorToBlackValue"};
constexpr ValueRow kTextTrappingValue{&NT40GetDmTextTrappingRtn, &W95GetDmTextTrappingRtn,
                              32, 16, kOnOff,
                              u"TextTrapping:Unknown Parameter", u"SetTextTrappingValue"};
constexpr ValueRow kGraphGrayGuaranteeValue{&NT40GetDmGraphGrayGuaranteeRtn, &W95GetDmGraphGrayGuaranteeRtn,
                              32, 16, kOnOff,
                              u"GraphGrayGuarantee:Unknown Parameter", u"SetGraphGrayGuaranteeValue"};
constexpr ValueRow kGraphColorToBlackValue{&NT40GetDmGraphColorToBlackRtn, &W95GetDmGraphColorToBlackRtn,
                              32, 16, kOnOff,
                              u"GraphColorToBlack:Unknown Parameter", u"SetGraphColorToBlackValue"};
constexpr ValueRow kImageAutoAdjustValue{&NT40GetDmImageAutoAdjustRtn, &W95GetDmImageAutoAdjustRtn,
                              16, 16, From0(7),
                              u"ImageAutoAdjust:Unknown Parameter", u"SetImageAutoAdjustValue"};
constexpr ValueRow kImageSmoothingValue{&NT40GetDmImageSmoothingRtn, &W95GetDmImageSmoothingRtn,
                              32, 16, kOnOff,
                              u"ImageSmoothing:Unknown Parameter", u"SetImageSmoothingValue"};
constexpr ValueRow kImageEnhancementValue{&NT40GetDmImageEnhanceRtn, &W95GetDmImageEnhanceRtn,
                              32, 16, kOnOff,
                              u"bImageEnhance:Unknown Parameter", u"SetImageEnhanceValue"};
constexpr ValueRow kTonerSaveValue{&NT40GetDmTonerSaveRtn, &W95GetDmTonerSaveRtn,
                              32, 16, kOnOff,
                              u"TonerSave:Unknown Parameter", u"SetTonerSaveValue"};
constexpr ValueRow kPageComposeTypeValue{&NT40GetDmPageComposeTypeRtn, &W95GetDmPageComposeTypeRtn,
                              16, 16, From0(3),
                              u"PageComposeType:Unknown Parameter", u"SetPageComposeTypeValue"};
constexpr ValueRow kBookletDirectionValue{&NT40GetDmBookletDirectionRtn, &W95GetDmBookletDirectionRtn,
                              16, 16, From0(2),
                              u"BookletDirection:Unknown Parameter", u"SetBookletDirectionValue"};
constexpr ValueRow kBookletDivisionValue{&NT40GetDmBookletDivisionRtn, &W95GetDmBookletDivisionRtn,
                              32, 16, kOnOff,
                              u"BookletDivision:Unknown Parameter", u"SetBookletDivisionValue"};
constexpr ValueRow kBookletMarginValue{&NT40GetDmBookletMarginRtn, &W95GetDmBookletMarginRtn,
                              32, 16, kOnOff,
                              u"BookletMargin:Unknown Parameter", u"SetBookletMarginValue"};
constexpr ValueRow kBookletAutoScaleValue{&NT40GetDmBookletAutoScaleRtn, &W95GetDmBookletAutoScaleRtn,
                              32, 16, kOnOff,
                              u"BookletAutoScale:Unknown Parameter", u"SetBookletAutoScaleValue"};
constexpr ValueRow kGraph0PathCloseValue{&NT40GetDmGraph0PathCloseRtn, &W95GetDmGraph0PathCloseRtn,
                              32, 16, kOnOff,
                              u"Graph0PathClose:Unknown Parameter", u"SetGraph0PathCloseValue"};
constexpr ValueRow kImageCompressValue{&NT40GetDmImageCompressRtn, &W95GetDmImageCompressRtn,
                              16, 16, From0(3),
                              u"ImageCompress:Unknown Parameter", u"SetImageCompressValue"};
constexpr ValueRow kGraphThinLineValue{&NT40GetDmGraphThinLineRtn, &W95GetDmGraphThinLineRtn,
                              32, 16, kOnOff,
                              u"GraphThinLine:Unknown Parameter", u"SetGraphThinLineValue"};
// An on/off setting with 16 bits in both generations, unlike the thin-line row above it. The
// on/off list says nothing about the width of the field.
constexpr ValueRow kPatternResolutionValue{&NT40GetDmPatternResolutionRtn, &W95GetDmPatternResolutionRtn,
                              16, 16, kOnOff,
                              u"PatternResolution:Unknown Parameter", u"SetPatternResolutionValue"};
constexpr ValueRow kConfidentialDocumentNameTypeValue{&NT40GetDmConfNameTypeRtn, &W95GetDmConfNameTypeRtn,
                              16, 16, From0(2),
                              u"ConfidentialDocumentNameType:Unknown Parameter", u"SetConfNameTypeValue"};
// Values go up to 9552, well beyond a byte, so the field has to be 16 bits wide.
constexpr Pair kUserNameFontValueMap[] = {{1, 9552}, {2, 9008}};
constexpr ValueRow kUserNameFontValue{&NT40GetDmFontNameRtn, &W95GetDmFontNameRtn,
                              16, 16, kUserNameFontValueMap,
                              u"FontName:Unknown Parameter", u"SetFontNameValue"};
constexpr ValueRow kFaxResValue{&NT40GetDmFaxResRtn, &W95GetDmFaxResRtn,
                              16, 16, From0(4),
                              u"FaxRes:Unknown Parameter", u"SetFaxResValue"};
// On/off again in 16 bits on NT 4 too, as is the send style further down.
constexpr ValueRow kFaxSendSheetValue{&NT40GetDmFaxSendSheetRtn, &W95GetDmFaxSendSheetRtn,
                              16, 16, kOnOff,
                              u"FaxSendSheet:Unknown Parameter", u"SetFaxSendSheetValue"};
constexpr ValueRow kFaxSheetLangValue{&NT40GetDmFaxSheetLangRtn, &W95GetDmFaxSheetLangRtn,
                              16, 16, From0(2),
                              u"FaxSheetLang:Unknown Parameter", u"SetFaxSheetLangValue"};
constexpr ValueRow kFaxNameSuffixValue{&NT40GetDmFaxNameSuffixRtn, &W95GetDmFaxNameSuffixRtn,
                              16, 16, From0(3),
                              u"FaxNameSuffix:Unknown Parameter", u"SetFaxNameSuffixValue"};
// Code 3 is refused, and 2 and 4 store 2 and 1, so the stored order is the reverse of the codes.
constexpr Pair kFaxAddInfoSuffixValueMap[] = {{1, 0}, {2, 2}, {4, 1}};
constexpr ValueRow kFaxAddInfoSuffixValue{&NT40GetDmFaxAddInfoSuffixRtn, &W95GetDmFaxAddInfoSuffixRtn,
                              16, 16, kFaxAddInfoSuffixValueMap,
                              u"FaxAddInfoSuffix:Unknown Parameter", u"SetFaxAddInfoSuffixValue"};
constexpr ValueRow kFaxSendStyleValue{&NT40GetDmFaxSendStyleRtn, &W95GetDmFaxSendStyleRtn,
                              16, 16, kOnOff,
                              u"FaxSendStyle:Unknown Parameter", u"SetFaxSendStyleValue"};
constexpr ValueRow kFaxSendSheetTypeValue{&NT40GetDmFaxSendSheetTypeRtn, &W95GetDmFaxSendSheetTypeRtn,
                              16, 16, From0(2),
                              u"FaxSendSheetType:Unknown Parameter", u"SetFaxSendSheetTypeValue"};

}  // namespace

// From here on the setters differ only in their row. A new one needs a row and a pair of functions
// like these; the checks, the warning and the undoing come with SetValue and Guarded.
int SetQualityType(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kQualityTypeValue, true); });
}
int Win95SetQualityTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kQualityTypeValue, false); });
}
int NT40SetUsuzumiValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kUsuzumiValue, true); });
}
int Win95SetUsuzumiValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kUsuzumiValue, false); });
}
int NT40SetVagueAutoValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kVagueAutoValue, true); });
}
int Win95SetVagueAutoValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kVagueAutoValue, false); });
}
int SetProfileTypeValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kProfileTypeValue, true); });
}
int Win95SetProfileTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kProfileTypeValue, false); });
}
int SetWhitePointValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kProfileWhitePointValue, true); });
}
int Win95SetWhitePointValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kProfileWhitePointValue, false); });
}
int SetProfileGammaValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kProfileGammaValue, true); });
}
int Win95SetProfileGammaValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kProfileGammaValue, false); });
}
int NT40SetTextGrayGuaranteeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kTextGrayGuaranteeValue, true); });
}
int Win95SetTextGrayGuaranteeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kTextGrayGuaranteeValue, false); });
}
int NT40SetTextSmoothingValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kTextSmoothingValue, true); });
}
int Win95SetTextSmoothingValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kTextSmoothingValue, false); });
}
int SetTextColorToBlackValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kTextColorToBlackValue, true); });
}
int Win95SetTextColorToBlackValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kTextColorToBlackValue, false); });
}
int SetTextTrappingValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kTextTrappingValue, true); });
}
int Win95SetTextTrappingValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kTextTrappingValue, false); });
}
int SetGraphGrayGuaranteeValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kGraphGrayGuaranteeValue, true); });
}
int Win95SetGraphGrayGuaranteeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kGraphGrayGuaranteeValue, false); });
}
int NT40SetGraphColorToBlackValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kGraphColorToBlackValue, true); });
}
int Win95SetGraphColorToBlackValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kGraphColorToBlackValue, false); });
}
int SetImageAutoAdjustValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kImageAutoAdjustValue, true); });
}
int Win95SetImageAutoAdjustValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kImageAutoAdjustValue, false); });
}
int SetImageSmoothingValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kImageSmoothingValue, true); });
}
int Win95SetImageSmoothingValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kImageSmoothingValue, false); });
}
int NT40SetImageEnhancementValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kImageEnhancementValue, true); });
}
int Win95SetImageEnhancementValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kImageEnhancementValue, false); });
}
int NT40SetTonerSaveValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kTonerSaveValue, true); });
}
int Win95SetTonerSaveValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kTonerSaveValue, false); });
}
int SetPageComposeTypeValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPageComposeTypeValue, true); });
}
int Win95SetPageComposeTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPageComposeTypeValue, false); });
}
int SetBookletDirectionValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kBookletDirectionValue, true); });
}
int Win95SetBookletDirectionValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kBookletDirectionValue, false); });
}
int SetBookletDivisionValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kBookletDivisionValue, true); });
}
int Win95SetBookletDivisionValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kBookletDivisionValue, false); });
}
int NT40SetBookletMarginOnOffValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kBookletMarginValue, true); });
}
int Win95SetBookletMarginOnOffValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kBookletMarginValue, false); });
}
int SetBookletAutoScaleValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kBookletAutoScaleValue, true); });
}
int Win95SetBookletAutoScaleValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kBookletAutoScaleValue, false); });
}
int SetGraph0PathCloseValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kGraph0PathCloseValue, true); });
}
int Win95SetGraph0PathCloseValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kGraph0PathCloseValue, false); });
}
int NT40SetImageCompressValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kImageCompressValue, true); });
}
int Win95SetImageCompressValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kImageCompressValue, false); });
}
int NT40SetGraphThinLineValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kGraphThinLineValue, true); });
}
int Win95SetGraphThinLineValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kGraphThinLineValue, false); });
}
int NT40SetPatternResolutionValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPatternResolutionValue, true); });
}
int Win95SetPatternResolutionValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kPatternResolutionValue, false); });
}
int NT40SetConfidentialDocumentNameTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kConfidentialDocumentNameTypeValue, true); });
}
int Win95SetConfidentialDocumentNameTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kConfidentialDocumentNameTypeValue, false); });
}
int SetFontNameValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kUserNameFontValue, true); });
}
int Win95SetFontNameValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kUserNameFontValue, false); });
}
int SetFaxResValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxResValue, true); });
}
int Win95SetFaxResValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxResValue, false); });
}
int SetFaxSendSheetValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxSendSheetValue, true); });
}
int Win95SetFaxSendSheetValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxSendSheetValue, false); });
}
int SetFaxSheetLangValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxSheetLangValue, true); });
}
int Win95SetFaxSheetLangValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxSheetLangValue, false); });
}
int SetFaxNameSuffixValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxNameSuffixValue, true); });
}
int Win95SetFaxNameSuffixValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxNameSuffixValue, false); });
}
int SetFaxAddInfoSuffixValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxAddInfoSuffixValue, true); });
}
int Win95SetFaxAddInfoSuffixValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxAddInfoSuffixValue, false); });
}
int SetFaxSendStyleValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxSendStyleValue, true); });
}
int Win95SetFaxSendStyleValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxSendStyleValue, false); });
}
int SetFaxSendSheetTypeValue(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxSendSheetTypeValue, true); });
}
int Win95SetFaxSendSheetTypeValueRtn(LegacyPrinterHandle* h, int value, int) {
  return Guarded(h, [&] { return SetValue(h, value, kFaxSendSheetTypeValue, false); });
}

// ---- settings with a width, a list or a text of their own per generation ----

namespace {

// 32 bits in both generations, so the usual 16 for Windows 95 would leave the upper half of the
// field unwritten.
constexpr ValueRow kGraphicDisposal{&NT40GetDmGraphicDisposalRtn, &W95GetDmGraphicDisposalRtn, 32, 32,
                                    From0(2), u"GraphicDisposal:Unknown Parameter",
                                    u"SetGraphicDisposalValue"};
// The only row with a width of 8: one byte is written and the byte next to it keeps its value.
constexpr ValueRow kImageDisposal{&NT40GetDmImageDisposalRtn, &W95GetDmImageDisposalRtn, 8, 8, kOnOff,
                                  u"ImageDisposal:Unknown Parameter", u"SetImageDisposalValue"};
constexpr ValueRow kDocumentMonitorNt{&NT40GetDmDocumentMonitorRtn, &W95GetDmDocumentMonitorRtn, 32, 16, kOnOff,
                                      u"DocumentMonitor:Unknown Parameter", u"SetMoltraneValue"};
// Same fields, widths and list as the NT 4 row; it exists because the name reported with the
// warning differs.
constexpr ValueRow kDocumentMonitor95{&NT40GetDmDocumentMonitorRtn, &W95GetDmDocumentMonitorRtn, 32, 16, kOnOff,
                                      u"DocumentMonitor:Unknown Parameter", u"SetMoltrane"};
// The same field as the flag in SetColorLevel, which sets it when a level is stored and clears it
// on a bad argument. The order of those calls and this one therefore decides the final state.
constexpr ValueRow kAdjustColorBalance{&NT40GetDmAdjustColorLowAt0xA4Rtn, &W95GetDmAdjustColorLowAt0x6CRtn, 32, 16,
                                       kOnOff, u"AdjustColorBalance:Unknown Parameter", u"SetAdjustColorBalance"};
// Colour capability: class 1 keeps 1 as on, the other classes store it the other way round.
constexpr ValueRow kCapability1{&NT40GetDmColorCapabilityRtn, &W95GetDmColorCapabilityRtn, 16, 16, kOnOff,
                                u"ColorCapability:Unknown Parameter", u"SetColorCapabilityValue"};
constexpr ValueRow kCapabilityOther{&NT40GetDmColorCapabilityRtn, &W95GetDmColorCapabilityRtn, 16, 16,
                                    From0(2), u"ColorCapability:Unknown Parameter",
                                    u"SetColorCapabilityValue"};

int SetTTSubstitute(LegacyPrinterHandle* h, int code, bool nt) {
  // The two generations report different texts, so they are chosen here for a cut field and again
  // below for an unknown code.
  SetTexts(nt ? u"TT-Substitute:Unknown Parameter" : u"TTSubstitute:Unknown Parameter",
           nt ? u"SetTTSubstValue" : u"SetTTSubstituteValue");
  if (!h || !h->workDevmode) return 0;
  // The second list is for the public dmTTOption member. In Windows' numbering 1 is print as
  // bitmaps, 2 download and 3 substitute, so code 1 asks for download and code 2 for bitmaps.
  constexpr Pair kOption[] = {{1, 2}, {2, 1}, {3, 3}};
  const int field = Lookup(From0(3), code);
  if (field < 0)
    return nt ? Refused(h, u"TT-Substitute:Unknown Parameter", u"SetTTSubstValue")
              : Refused(h, u"TTSubstitute:Unknown Parameter", u"SetTTSubstituteValue");
  BYTE* p = F16(h, nt ? &NT40GetDmTTSubstituteRtn : &W95GetDmTTSubstituteRtn);
  if (!p) return 0;
  Write(p, 16, field);
  // Follows the driver's field only after that was found and written, which keeps the two from
  // disagreeing on a layout without it.
  Dm(h)->dmTTOption = static_cast<short>(Lookup(kOption, code));
  return 1;
}

}  // namespace

int SetGraphicDisposalValue(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetValue(h, v, kGraphicDisposal, true); });
}
int Win95SetGraphicDisposalValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetValue(h, v, kGraphicDisposal, false); });
}
int NT40SetImageDisposalValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetValue(h, v, kImageDisposal, true); });
}
int Win95SetImageDisposalValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetValue(h, v, kImageDisposal, false); });
}
int NT40SetDocumentMonitorValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetValue(h, v, kDocumentMonitorNt, true); });
}
int Win95SetDocumentMonitorValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetValue(h, v, kDocumentMonitor95, false); });
}
int SetAdjustColorBalance(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetValue(h, v, kAdjustColorBalance, true); });
}
int Win95SetAdjustColorBalanceValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetValue(h, v, kAdjustColorBalance, false); });
}
int SetColorCapabilityValue(LegacyPrinterHandle* h, int v, int) {
  // The driver class is asked on each call, and the two rows store on and off the opposite way
  // round; the wrong row would invert the setting.
  return Guarded(h, [&] { return SetValue(h, v, GetRtnDriverClass() == 1 ? kCapability1 : kCapabilityOther, true); });
}
int Win95SetColorCapabilityValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetValue(h, v, GetRtnDriverClass() == 1 ? kCapability1 : kCapabilityOther, false); });
}
int SetIntentType(LegacyPrinterHandle* h, int v, int) {
  if (!h || !h->workDevmode) return 0;
  // The three codes are stored as they are, in a public DEVMODE member. With no driver field
  // involved there is nothing that could be cut, and Guarded is not needed.
  if (v < 1 || v > 3) return Refused(h, u"IntentType:Unknown Parameter", u"SetIntentType");
  Dm(h)->dmICMIntent = static_cast<DWORD>(v);
  return 1;
}
int NT40SetTTSubstituteValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetTTSubstitute(h, v, true); });
}
int SetTTSubstituteValue(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetTTSubstitute(h, v, false); });
}

// ---- colour mode, print mode and quality ----

namespace {

int SetColorMode(LegacyPrinterHandle* h, int code, int model, bool nt) {
  SetTexts(u"ColorMode:Unknown Parameter", u"SetColorMode");
  if (!h || !h->workDevmode) return 0;
  if (code < 1 || code > 3) return Refused(h, u"ColorMode:Unknown Parameter", u"SetColorMode");
  BYTE* mode = F16(h, nt ? &NT40GetDmField0x7ARtn : &W95GetDmField0x46Rtn);
  if (!mode) return 0;
  // Fetched for any model, though only some write it: an absent field is skipped by Put, but a cut
  // one refuses the set in any case.
  BYTE* second = F16(h, nt ? &NT40GetDmField0x4C8Rtn : &W95GetDmField0x2B9Rtn);
  const bool old45 = IsRtnModelCode4or5Old(model) != 0;
  if (code == 1) {
    // dmColor uses the Windows numbering, 2 for colour and 1 for monochrome, and the driver's mode
    // takes the same number for these two codes.
    Dm(h)->dmColor = 2;
    Write(mode, 16, 2);
    // The condition is a different one from `old45`, which governs the second field for codes 2
    // and 3. Keep the two model checks apart.
    if (IsRtnModelCode4or5(model)) Put(second, 16, 0);
  } else if (code == 2) {
    Dm(h)->dmColor = 1;
    Write(mode, 16, 1);
    if (old45) Put(second, 16, 1);
  } else if (old45) {
    // Code 3 leaves dmColor as it was. The mode becomes 3 with the second field at 0 for the old
    // models, and simply 0 for the rest.
    Put(second, 16, 0);
    Write(mode, 16, 3);
  } else {
    Write(mode, 16, 0);
  }
  return 1;
}

int SetPrintMode(LegacyPrinterHandle* h, int code, int model, bool nt) {
  SetTexts(u"PrintMode:Unknown Parameter", u"SetPrintMode");
  if (!h) return 0;
  constexpr Pair kOther[] = {{1, 8}, {2, 1}, {4, 1032}};
  constexpr Pair kClass2[] = {{1, 769}, {2, 257}, {3, 513}};
  // Two lists with different codes: 3 is valid only in the class 2 list and 4 only in the other.
  // Code 1 stores 769 in the first case and 8 in the second. The old models use the other list
  // even in class 2.
  const bool class2 = GetRtnDriverClass() == 2 && !IsRtnModelCode4or5Old(model);
  const int value = class2 ? Lookup(kClass2, code) : Lookup(kOther, code);
  if (value < 0) return Refused(h, u"PrintMode:Unknown Parameter", u"SetPrintMode");
  BYTE* field = F16(h, nt ? &NT40GetDmField0x7CRtn : &W95GetDmField0x48Rtn);
  if (!field) return 0;
  Write(field, 16, value);
  return 1;
}

int SetAdjustQuality(LegacyPrinterHandle* h, int code, bool nt) {
  SetTexts(u"AdjustQuality:Unknown Parameter", u"SetAdjustQuality");
  if (!h || !h->workDevmode) return 0;
  // A full reordering: 1 stores 2, 2 stores 3 and 3 stores 1; only 4 keeps its number.
  constexpr Pair kQuality[] = {{1, 2}, {2, 3}, {3, 1}, {4, 4}};
  const int value = Lookup(kQuality, code);
  if (value < 0) return Refused(h, u"AdjustQuality:Unknown Parameter", u"SetAdjustQuality");
  BYTE* field = F16(h, nt ? &NT40GetDmField0x30ARtn : &W95GetDmField0x1AARtn);
  if (!field) return 0;
  Write(field, 16, value);
  // Four neighbouring bits of dmFields, 23 to 26, which are set or cleared together.
  constexpr DWORD kIcmBits = 0x07800000;
  // Only code 2 turns colour matching over to the system (method 2). The other codes switch it off
  // (method 1) and take the bits back, so a change away from 2 leaves no trace of it.
  if (code == 2) {
    Dm(h)->dmFields |= kIcmBits;
    Dm(h)->dmICMMethod = 2;
  } else {
    Dm(h)->dmFields &= ~kIcmBits;
    Dm(h)->dmICMMethod = 1;
  }
  return 1;
}

}  // namespace

int NT40SetColorModeValueRtn(LegacyPrinterHandle* h, int v, int m) {
  return Guarded(h, [&] { return SetColorMode(h, v, m, true); });
}
int Win95SetColorModeValueRtn(LegacyPrinterHandle* h, int v, int m) {
  return Guarded(h, [&] { return SetColorMode(h, v, m, false); });
}
int NT40SetPrintModeValueRtn(LegacyPrinterHandle* h, int v, int m) {
  return Guarded(h, [&] { return SetPrintMode(h, v, m, true); });
}
int Win95SetPrintModeValueRtn(LegacyPrinterHandle* h, int v, int m) {
  return Guarded(h, [&] { return SetPrintMode(h, v, m, false); });
}
int NT40SetAdjustQualityValueRtn(LegacyPrinterHandle* h, int v, int) {
  // Public members and the driver's field change in one set here; if the field is cut, the saved
  // copy brings back dmFields and dmICMMethod as well.
  return Guarded(h, [&] { return SetAdjustQuality(h, v, true); });
}
int Win95SetAdjustQualityValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetAdjustQuality(h, v, false); });
}

// ---- object adjustment and colour balance (a selector before the value) ----

namespace {

struct ObjectKeyword {
  // Indexed by the selector less one, so the order of the four accessors is the order of the
  // selectors 1 to 4.
  Accessor nt[4], w95[4];
  const char16_t* warning;
  const char16_t* name;
};
const ObjectKeyword kLightness{{&NT40GetDmAdjustObjectLightnessAt0x8CRtn, &NT40GetDmAdjustObjectLightnessAt0x8ERtn,
                                &NT40GetDmAdjustObjectLightnessAt0x90Rtn, &NT40GetDmAdjustObjectLightnessAt0x92Rtn},
                               {&W95GetDmAdjustObjectLightnessAt0x54Rtn, &W95GetDmAdjustObjectLightnessAt0x56Rtn,
                                &W95GetDmAdjustObjectLightnessAt0x58Rtn, &W95GetDmAdjustObjectLightnessAt0x5ARtn},
                               u"AdjustObjectLightness:Unknown Parameter", u"SetAdjustObjectLightnessValue"};
const ObjectKeyword kChroma{{&NT40GetDmAdjustObjectChroma1Rtn, &NT40GetDmAdjustObjectChroma2Rtn,
                             &NT40GetDmAdjustObjectChroma3Rtn, &NT40GetDmAdjustObjectChroma4Rtn},
                            {&W95GetDmAdjustObjectChroma1Rtn, &W95GetDmAdjustObjectChroma2Rtn,
                             &W95GetDmAdjustObjectChroma3Rtn, &W95GetDmAdjustObjectChroma4Rtn},
                            u"AdjustObjectChroma:Unknown Parameter", u"SetAdjustObjectChromaValue"};
const ObjectKeyword kContrast{{&NT40GetDmAdjustObjectContrast1Rtn, &NT40GetDmAdjustObjectContrast2Rtn,
                               &NT40GetDmAdjustObjectContrast3Rtn, &NT40GetDmAdjustObjectContrast4Rtn},
                              {&W95GetDmAdjustObjectContrast1Rtn, &W95GetDmAdjustObjectContrast2Rtn,
                               &W95GetDmAdjustObjectContrast3Rtn, &W95GetDmAdjustObjectContrast4Rtn},
                              u"AdjustObjectContrast:Unknown Parameter", u"SetAdjustObjectContrastValue"};

int SetObject(LegacyPrinterHandle* h, int selector, int value, const ObjectKeyword& k, bool nt) {
  SetTexts(k.warning, k.name);
  if (!h) return 0;
  // The range test also protects the array index below; it must stay before the accessor is
  // picked.
  if (selector < 1 || selector > 4) return Refused(h, k.warning, k.name);
  const uint8_t flagWidth = nt ? 32 : 16;
  // Flag, mask and object index are shared by lightness, chroma and contrast; only the value word
  // belongs to the keyword. The last of the three to be set thus decides the shared fields for
  // them all.
  BYTE* flag =
      FW(h, nt ? &NT40GetDmAdjustObjectLightnessAt0x80Rtn : &W95GetDmAdjustObjectLightnessAt0x4CRtn, flagWidth);
  BYTE* mask = FW(h, nt ? &NT40GetDmAdjustObjectLightnessAt0x88Rtn : &W95GetDmAdjustObjectLightnessAt0x50Rtn, 32);
  BYTE* field = F16(h, (nt ? k.nt : k.w95)[selector - 1]);
  // The needed fields are checked together before the first write. The index field is optional and
  // is looked up later, where a cut one still has the whole set undone.
  if (!flag || !mask || !field) return 0;
  // The first mask is the sum of the others, 1 + 2 + 4 = 7. Selector 1 thus covers what 2, 3 and 4
  // name one at a time.
  constexpr int kMasks[4] = {7, 1, 2, 4};
  // Selector 3 traced: flag 1, index 3 - 2 = 1, mask 2, value into the third word. Selector 1 sets
  // flag 0 and mask 7 and leaves the index alone.
  Write(flag, flagWidth, selector == 1 ? 0 : 1);
  if (selector != 1)
    Put(F16(h, nt ? &NT40GetDmAdjustObjectLightnessAt0x84Rtn : &W95GetDmAdjustObjectLightnessAt0x4ERtn), 16,
        selector - 2);
  // The mask is replaced, not added to: after selector 2 and then 3 it is 2.
  Write(mask, 32, kMasks[selector - 1]);
  // The value is not checked against a range; its low 16 bits are stored as given.
  Write(field, 16, value);
  return 1;
}

// The colour balance: range 0 low, 1 middle, 2 high (the byte of the colour's word).
int SetColorLevel(LegacyPrinterHandle* h, int selector, int level, int range, bool nt) {
  if (!h) return 0;
  // `range` indexes these lists without a check, so it has to be 0, 1 or 2, as the exported
  // functions pass it. The texts are not noted through SetTexts, so a cut field is refused without
  // a warning.
  static constexpr const char16_t* kWarnings[3] = {u"AdjustColorLow:Unknown Parameter",
                                                   u"AdjustColorMID:Unknown Parameter",
                                                   u"AdjustColorHIGH:Unknown Parameter"};
  static constexpr const char16_t* kNames[3] = {u"SetAdjustColorLowValue", u"SetAdjustColorMIDValue",
                                                u"SetAdjustColorHIGHValue"};
  const uint8_t flagWidth = nt ? 32 : 16;
  BYTE* flag = FW(h, nt ? &NT40GetDmAdjustColorLowAt0xA4Rtn : &W95GetDmAdjustColorLowAt0x6CRtn, flagWidth);
  // A bad selector or level does more than refuse: it switches the colour balance off first. Since
  // this is not a cut field, Guarded does not take the 0 back.
  if (selector < 1 || selector > 4 || level < -3 || level > 3) {
    Put(flag, flagWidth, 0);
    return Refused(h, kWarnings[range], kNames[range]);
  }
  // The order is by selector and not by address: selector 1 takes the last of the four words and 2
  // to 4 the first three.
  constexpr Accessor kNtWords[4] = {&NT40GetDmAdjustColorLowAt0xB8Rtn, &NT40GetDmAdjustColorLowAt0xACRtn,
                                    &NT40GetDmAdjustColorLowAt0xB0Rtn, &NT40GetDmAdjustColorLowAt0xB4Rtn};
  constexpr Accessor k95Words[4] = {&W95GetDmAdjustColorLowAt0x7CRtn, &W95GetDmAdjustColorLowAt0x70Rtn,
                                    &W95GetDmAdjustColorLowAt0x74Rtn, &W95GetDmAdjustColorLowAt0x78Rtn};
  BYTE* word = FW(h, (nt ? kNtWords : k95Words)[selector - 1], 32);
  BYTE* index = F16(h, nt ? &NT40GetDmAdjustColorLowAt0xA8Rtn : &W95GetDmAdjustColorLowAt0x6ERtn);
  // Checked after the three lookups and before the first write, so a layout lacking one of them
  // keeps its old balance.
  if (!word || !index || !flag) return 0;
  Write(index, 16, selector - 1);
  Write(flag, flagWidth, 1);
  // One bit per level: -3 gives 1, 0 gives 8 and 3 gives 64. Only the byte of this range is
  // replaced, so low, middle and high can be set in separate calls without disturbing each other.
  word[range] = static_cast<BYTE>(1u << (level + 3));
  return 1;
}

}  // namespace

int NT40SetAdjustObjectLightnessValueRtn(LegacyPrinterHandle* h, int s, int v) {
  return Guarded(h, [&] { return SetObject(h, s, v, kLightness, true); });
}
int Win95SetAdjustObjectLightnessValueRtn(LegacyPrinterHandle* h, int s, int v) {
  return Guarded(h, [&] { return SetObject(h, s, v, kLightness, false); });
}
int SetAdjustObjectChromaValue(LegacyPrinterHandle* h, int s, int v) {
  return Guarded(h, [&] { return SetObject(h, s, v, kChroma, true); });
}
int Win95SetAdjustObjectChromaValueRtn(LegacyPrinterHandle* h, int s, int v) {
  return Guarded(h, [&] { return SetObject(h, s, v, kChroma, false); });
}
int SetAdjustObjectContrastValue(LegacyPrinterHandle* h, int s, int v) {
  return Guarded(h, [&] { return SetObject(h, s, v, kContrast, true); });
}
int Win95SetAdjustObjectContrastValueRtn(LegacyPrinterHandle* h, int s, int v) {
  return Guarded(h, [&] { return SetObject(h, s, v, kContrast, false); });
}
int SetAdjustColorLowValue(LegacyPrinterHandle* h, int s, int v) {
  // The fourth argument is the byte within the colour's word; the three NT 4 functions differ in
  // nothing else.
  return Guarded(h, [&] { return SetColorLevel(h, s, v, 0, true); });
}
int SetAdjustColorMIDValue(LegacyPrinterHandle* h, int s, int v) {
  return Guarded(h, [&] { return SetColorLevel(h, s, v, 1, true); });
}
int SetAdjustColorHIGHValue(LegacyPrinterHandle* h, int s, int v) {
  return Guarded(h, [&] { return SetColorLevel(h, s, v, 2, true); });
}
int Win95SetAdjustColorLowValueRtn(LegacyPrinterHandle* h, int s, int v) {
  return Guarded(h, [&] { return SetColorLevel(h, s, v, 0, false); });
}
int Win95SetAdjustColorMIDValueRtn(LegacyPrinterHandle* h, int s, int v) {
  return Guarded(h, [&] { return SetColorLevel(h, s, v, 1, false); });
}
int Win95SetAdjustColorHIGHValueRtn(LegacyPrinterHandle* h, int s, int v) {
  return Guarded(h, [&] { return SetColorLevel(h, s, v, 2, false); });
}

// ---- ICC profiles, free texts, copied numbers, fax job texts and times, senders ----

namespace {

// Constructing a string_view from a null pointer is not allowed, so a missing text becomes an
// empty one, which PutText stores as a cleared field.
std::string_view Str(const char* text) { return text ? text : ""; }

// A copied 16-bit number; no check.
int PutNumber(LegacyPrinterHandle* h, Accessor a, int value) {
  if (!h) return 0;
  BYTE* field = F16(h, a);
  if (!field) return 0;
  // Values beyond 16 bits lose their upper part here without a refusal.
  Write(field, 16, value);
  return 1;
}

int SetText(LegacyPrinterHandle* h, Accessor a, size_t chars, const char* text, bool wide) {
  // `wide` is separate from the generation because some NT 4 fields hold ANSI text. `chars`
  // includes the terminator.
  return h ? PutText(h, a, chars, Str(text), wide) : 0;
}

// The monitor profile: a text sets the flag and names the file ("しない" names none); no text clears both.
int SetMonitorProfile(LegacyPrinterHandle* h, const char* text, bool nt) {
  if (!h) return 0;
  const uint8_t width = nt ? 32 : 16;
  BYTE* flag = FW(h, nt ? &NT40GetDmField0x1C4Rtn : &W95GetDmField0x107Rtn, width);
  const Accessor name = nt ? &NT40GetDmField0xC2Rtn : &W95GetDmField0x86Rtn;
  // The name field is tested before the flag is written, so that a layout without it does not end
  // up with the flag on and no name. The room is 128 characters and the terminator.
  if (!flag || !FieldIn(h->workDevmode, name, nt ? 2 * 129 : 129)) return 0;
  const std::string_view t = Str(text);
  // Compared after conversion to UTF-16, so the test does not depend on how the system code page
  // spells the word in bytes.
  const bool none = plat::AnsiToUtf16(t) == u"\u3057\u306A\u3044";
  // The flag follows the text as given, not the name that is stored: the word for none sets it to
  // 1 and still leaves the name empty.
  Write(flag, width, t.empty() ? 0 : 1);
  return PutText(h, name, 129, none ? std::string_view{} : t, nt);
}

// The image profile's two flags: 1 none, 2 both, 3 the first only; other codes change nothing.
int SetImageProfile(LegacyPrinterHandle* h, int code, bool nt) {
  if (!h) return 0;
  // Unlike the settings with a list, other codes count as success here and give no warning.
  if (code < 1 || code > 3) return 1;
  const uint8_t width = nt ? 32 : 16;
  BYTE* first = FW(h, nt ? &NT40GetDmField0x2CCRtn : &W95GetDmField0x18ARtn, width);
  BYTE* second = FW(h, nt ? &NT40GetDmField0x2D0Rtn : &W95GetDmField0x18CRtn, width);
  // Both flags must be there before either changes, as the code is expressed by the pair: 3 is 1
  // and 0, 2 is 1 and 1.
  if (!first || !second) return 0;
  Write(first, width, code == 1 ? 0 : 1);
  Write(second, width, code == 2 ? 1 : 0);
  return 1;
}

int SetFaxTime(LegacyPrinterHandle* h, int mode, int hour, int minute, bool nt) {
  if (!h) return 0;
  BYTE* flag = F16(h, nt ? &NT40GetDmField0xB38Rtn : &W95GetDmField0x637Rtn);
  if (!flag) return 0;
  // Only mode 2 switches the time off, and it leaves the stored hour and minute alone. Any other
  // mode switches it on.
  if (mode == 2) {
    Write(flag, 16, 0);
    return 1;
  }
  BYTE* hourField = F16(h, nt ? &NT40GetDmField0xB3ARtn : &W95GetDmField0x639Rtn);
  BYTE* minuteField = F16(h, nt ? &NT40GetDmField0xB3CRtn : &W95GetDmField0x63BRtn);
  // Tested before the flag goes on, so that a time is not marked valid on a layout that cannot
  // hold it. Hour and minute themselves are not checked.
  if (!hourField || !minuteField) return 0;
  Write(flag, 16, 1);
  Write(hourField, 16, hour);
  Write(minuteField, 16, minute);
  return 1;
}

int SetPageCount(LegacyPrinterHandle* h, int count, bool nt) {
  // The count is kept as decimal text: 12 becomes "12", in a field with room for four digits and
  // the terminator. Zero and negative counts give an empty text, which clears the field.
  const std::string text = count > 0 ? std::to_string(count) : std::string();
  return h ? PutText(h, nt ? &NT40GetDmField0xC48Rtn : &W95GetDmField0x6C6Rtn, 5, text, nt) : 0;
}

// The five sender texts of the fax job block (entry name, name, additional information, telephone and fax
// number) into the device mode's sender fields.
struct SenderField {
  // Offsets count from the first sender text in the job block, and sizes include the terminator.
  size_t offset, chars;
  Accessor nt, w95;
};
// The texts lie back to back, each offset being the previous one plus its size: 0, 41, 82, 82 +
// 209 = 291, 291 + 31 = 322. A changed size moves those behind it.
constexpr SenderField kSenderFields[] = {
    {0, 41, &NT40GetDmField0xD74Rtn, &W95GetDmField0x765Rtn},   {41, 41, &NT40GetDmField0xDC6Rtn, &W95GetDmField0x78ERtn},
    {82, 209, &NT40GetDmField0xE18Rtn, &W95GetDmField0x7B7Rtn}, {291, 31, &NT40GetDmField0xFBARtn, &W95GetDmField0x888Rtn},
    {322, 31, &NT40GetDmField0xFF8Rtn, &W95GetDmField0x8A7Rtn}};

int SetSenderTexts(LegacyPrinterHandle* h, const BYTE* job, bool nt) {
  if (!h || !job) return 0;
  int done = 0;
  for (const SenderField& f : kSenderFields) {
    // strnlen stops at the end of the text's own slot, so a text that fills it does not run on
    // into the next one.
    const char* at = reinterpret_cast<const char*>(job + rtnfaxjob::kSenderFirst + f.offset);
    // The results are combined, so 1 means that at least one text was stored; fields the layout
    // lacks are passed over. A cut field among the five takes back the others too.
    done |= PutText(h, nt ? f.nt : f.w95, f.chars, std::string_view(at, strnlen(at, f.chars)), nt);
  }
  return done;
}

}  // namespace

int NT40SetICCProfileMonitorFileValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetMonitorProfile(h, t, true); });
}
int Win95SetICCProfileMonitorFileValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetMonitorProfile(h, t, false); });
}
int NT40SetICCProfileImageValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetImageProfile(h, v, true); });
}
int Win95SetICCProfileImageValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetImageProfile(h, v, false); });
}
int NT40SetICCProfileImageFileValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &NT40GetDmField0x1C8Rtn, 129, t, true); });
}
int Win95SetICCProfileImageFileValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &W95GetDmField0x109Rtn, 129, t, false); });
}
// The job id is ANSI in both generations.
int NT40SetJobIDValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  // `false` on NT 4 is intended: the field is read as 49 bytes of ANSI and not as 98 bytes of
  // UTF-16.
  return Guarded(h, [&] { return SetText(h, &NT40GetDmField0x482Rtn, 49, t, false); });
}
int Win95SetJobIDValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &W95GetDmField0x27CRtn, 49, t, false); });
}
int NT40SetConfidentialDocumentNameValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &NT40GetDmField0x62ERtn, 25, t, true); });
}
int Win95SetConfidentialDocumentNameValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &W95GetDmField0x37BRtn, 25, t, false); });
}
int NT40SetSintenBoxNumberValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  // Room for three characters and the terminator; a longer number is cut, not refused.
  return Guarded(h, [&] { return SetText(h, &NT40GetDmField0x1260Rtn, 4, t, true); });
}
int Win95SetSintenBoxNumberValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &W95GetDmField0x9EERtn, 4, t, false); });
}
int NT40SetSintenBoxPasswordValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &NT40GetDmField0x126ARtn, 5, t, true); });
}
int Win95SetSintenBoxPasswordValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &W95GetDmField0x9F3Rtn, 5, t, false); });
}
int NT40SetBookletNumberValueRtn(LegacyPrinterHandle* h, int v, int) {
  // The number goes in as given. These copied settings have no list and note no warning texts, so
  // a failure shows only in the result and, for a cut field, in the library's last error.
  return Guarded(h, [&] { return PutNumber(h, &NT40GetDmField0x46CRtn, v); });
}
int Win95SetBookletNumberValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return PutNumber(h, &W95GetDmField0x26CRtn, v); });
}
int NT40SetBookletMarginAmountValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return PutNumber(h, &NT40GetDmField0x478Rtn, v); });
}
int Win95SetBookletMarginAmountValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return PutNumber(h, &W95GetDmField0x272Rtn, v); });
}
int NT40SetUserNameSizeValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return PutNumber(h, &NT40GetDmField0x1256Rtn, v); });
}
int Win95SetUserNameSizeValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return PutNumber(h, &W95GetDmField0x9E4Rtn, v); });
}
int NT40SetFaxPageCountValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetPageCount(h, v, true); });
}
int Win95SetFaxPageCountValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return SetPageCount(h, v, false); });
}
int NT40SetFaxTimeValueRtn(LegacyPrinterHandle* h, int mode, int hour, int minute) {
  // The extra integers are all used here: mode first, then hour and minute, which count only when
  // the mode is not 2.
  return Guarded(h, [&] { return SetFaxTime(h, mode, hour, minute, true); });
}
int Win95SetFaxTimeValueRtn(LegacyPrinterHandle* h, int mode, int hour, int minute) {
  return Guarded(h, [&] { return SetFaxTime(h, mode, hour, minute, false); });
}
int NT40SetFaxMultiSendNameValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &NT40GetDmField0xC54Rtn, 29, t, true); });
}
int Win95SetFaxMultiSendNameValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &W95GetDmField0x6CDRtn, 29, t, false); });
}
int NT40SetFaxSendFormNameValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &NT40GetDmField0xB44Rtn, 129, t, true); });
}
int Win95SetFaxSendFormNameValueRtn(LegacyPrinterHandle* h, const char* t, int) {
  return Guarded(h, [&] { return SetText(h, &W95GetDmField0x643Rtn, 129, t, false); });
}
int NT40SetFaxDestinationCountValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return PutNumber(h, &NT40GetDmField0x123ARtn, v); });
}
int Win95SetFaxDestinationCountValueRtn(LegacyPrinterHandle* h, int v, int) {
  return Guarded(h, [&] { return PutNumber(h, &W95GetDmField0x9C8Rtn, v); });
}
int NT40SetFaxSenderTextsRtn(LegacyPrinterHandle* h, const BYTE* job, int) {
  // `job` points to the start of the fax job block, not to the sender texts; SetSenderTexts adds
  // their position itself. A null block gives 0.
  return Guarded(h, [&] { return SetSenderTexts(h, job, true); });
}
int Win95SetFaxSenderTextsRtn(LegacyPrinterHandle* h, const BYTE* job, int) {
  return Guarded(h, [&] { return SetSenderTexts(h, job, false); });
}
